// The show on a desktop of several screens: an X.Org server with the dummy driver, its outputs
// placed side by side with xrandr, which Qt sees as screens of their own (Xvfb's are one).
// The show on the primary screen, the others black over the windows on them, screens that come
// and go during the show, and the pointer over another screen ending it.
#include "badpictures.h"
#include "xsession.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <unistd.h>

using namespace lumora;
using namespace lumora::testing;

namespace {

constexpr QRgb desktopColour = 0x404040;

// A dummy video card with room for three 1024 x 768 screens; no input devices, as xdotool
// drives the server's own core pointer and keyboard.
constexpr char xorgConf[] = R"(Section "ServerFlags"
  Option "DontVTSwitch" "true"
  Option "AllowMouseOpenFail" "true"
  Option "AutoAddDevices" "false"
  Option "AutoEnableDevices" "false"
EndSection
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 256000
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0 - 1000.0
  VertRefresh 5.0 - 200.0
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual 3072 768
  EndSubSection
EndSection
)";

/// True when every one of a few points of `rect` has `colour`.
bool filled(const QImage& shot, QRect rect, QColor colour)
{
    for (const QPoint p :
        {rect.topLeft() + QPoint(5, 5), rect.center(), rect.bottomRight() - QPoint(5, 5),
            QPoint(rect.left() + 5, rect.bottom() - 5), QPoint(rect.right() - 5, rect.top() + 5)}) {
        if (shot.pixelColor(p) != colour)
            return false;
    }
    return true;
}

} // namespace

class tst_screens : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void showOnPrimaryBlackElsewhere();

private:
    QByteArray xrandr(const QStringList& args);

    QTemporaryDir m_work;
    XServer m_x;
    QString m_halves;
};

void tst_screens::initTestCase()
{
    if (::geteuid() != 0)
        QSKIP("X.Org with a configuration file of our own runs only as root (as CI does)");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("Xorg")).isEmpty()
            && QFile::exists(QStringLiteral("/usr/lib/xorg/modules/drivers/dummy_drv.so")),
        "scripts/install-deps installs xserver-xorg-core and xserver-xorg-video-dummy");
    for (const char* tool : {"xrandr", "xdotool", "xwd"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(), tool);
    const QString conf = m_work.filePath(QStringLiteral("xorg.conf"));
    QVERIFY(testdata::writeFile(conf, xorgConf));
    QString why;
    QVERIFY2(m_x.start(QStringLiteral("Xorg"),
                 {QStringLiteral("-config"), conf, QStringLiteral("-configdir"),
                     m_work.filePath(QStringLiteral("none")), QStringLiteral("-logfile"),
                     m_work.filePath(QStringLiteral("xorg.log")), QStringLiteral("-nolisten"),
                     QStringLiteral("tcp")},
                 &why),
        qPrintable(why));
    // A second screen to the right of the first, which stays the primary one.
    xrandr({QStringLiteral("--addmode"), QStringLiteral("DUMMY1"), QStringLiteral("1024x768")});
    xrandr({QStringLiteral("--output"), QStringLiteral("DUMMY1"), QStringLiteral("--mode"),
        QStringLiteral("1024x768"), QStringLiteral("--pos"), QStringLiteral("1024x0")});
    xrandr({QStringLiteral("--output"), QStringLiteral("DUMMY0"), QStringLiteral("--primary")});
    const QByteArray monitors = xrandr({QStringLiteral("--listmonitors")});
    QVERIFY2(monitors.contains("Monitors: 2"), monitors.constData());

    m_halves = m_work.filePath(QStringLiteral("halves.bmp"));
    QVERIFY(testdata::writeFile(m_halves, testdata::bmpBytes(halves({400, 300}))));
}

QByteArray tst_screens::xrandr(const QStringList& args)
{
    return m_x.run(QStringLiteral("xrandr"), args);
}

void tst_screens::showOnPrimaryBlackElsewhere()
{
    // The desktop's open windows: one grey window across every screen there can be.
    TestHost desktop;
    QVERIFY(desktop.start(m_x, QRect(0, 0, 3072, 768), desktopColour));
    const auto folder = installSaver(iniFor({m_halves}));
    QVERIFY(folder);
    QProcess saver;
    saver.setProcessEnvironment(m_x.environment());
    saver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    saver.start(folder->filePath(QStringLiteral("lumora")), {QStringLiteral("/S")});
    QVERIFY(saver.waitForStarted(10000));

    // 400 x 300 at the height of 768 is 1024 wide: red then blue across the primary screen.
    const QRect primary(0, 0, 1024, 768), second(1024, 0, 1024, 768), third(2048, 0, 1024, 768);
    const auto shown = [&](const QImage& s) {
        return near(s.pixelColor(256, 600), Qt::red) && near(s.pixelColor(768, 600), Qt::blue)
            && filled(s, second, Qt::black);
    };
    QImage shot = m_x.waitForScreen(shown);
    QVERIFY2(shown(shot), "not the show on the primary screen and black on the other");
    QVERIFY(near(shot.pixelColor(1020, 400), Qt::blue));

    // A third screen comes: it is covered too. The second goes: the desktop is seen there again
    // (the server keeps its width for the third).
    xrandr({QStringLiteral("--addmode"), QStringLiteral("DUMMY2"), QStringLiteral("1024x768")});
    xrandr({QStringLiteral("--output"), QStringLiteral("DUMMY2"), QStringLiteral("--mode"),
        QStringLiteral("1024x768"), QStringLiteral("--pos"), QStringLiteral("2048x0")});
    const auto thirdBlack = [&](const QImage& s) {
        return s.width() >= 3072 && filled(s, third, Qt::black) && filled(s, second, Qt::black);
    };
    QVERIFY2(thirdBlack(m_x.waitForScreen(thirdBlack)), "the new screen was not covered");
    xrandr({QStringLiteral("--output"), QStringLiteral("DUMMY1"), QStringLiteral("--off")});
    const auto secondGone = [&](const QImage& s) {
        return filled(s, second, QColor(desktopColour)) && filled(s, third, Qt::black)
            && near(s.pixelColor(256, 600), Qt::red);
    };
    QVERIFY2(secondGone(m_x.waitForScreen(secondGone)), "a black window outlived its screen");

    // The pointer over the black screen: its first movement is recorded, the next one ends.
    QCOMPARE(saver.state(), QProcess::Running);
    m_x.run(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QStringLiteral("2500"), QStringLiteral("300")});
    QVERIFY2(!saver.waitForFinished(1000), "the first movement ended the show");
    m_x.run(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QStringLiteral("2600"), QStringLiteral("400")});
    QVERIFY2(saver.waitForFinished(10000), "moving over the black screen did not end the show");
    QCOMPARE(saver.exitStatus(), QProcess::NormalExit);
    QCOMPARE(saver.exitCode(), 0);
}

QTEST_MAIN(tst_screens)
#include "tst_screens.moc"
