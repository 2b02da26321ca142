// The real program on a real X server: Xvfb started on a free display, input from xdotool,
// screenshots from xwd. Each case copies `lumora` into a folder of its own with its
// "lumora.ini", as an installation has it.
#include "badpictures.h"
#include "xwd.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace lumora;

namespace {

constexpr int screenWidth = 1280;
constexpr int screenHeight = 720;

QByteArray number(qint64 n)
{
    return (n < 0 ? QByteArray() : QByteArray(" ")) + QByteArray::number(n) + ' ';
}

QImage solid(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

/// Left half red, right half blue.
QImage halves(QSize size)
{
    QImage image = solid(size, Qt::red);
    for (int y = 0; y < size.height(); ++y)
        for (int x = size.width() / 2; x < size.width(); ++x)
            image.setPixelColor(x, y, Qt::blue);
    return image;
}

bool near(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40
        && qAbs(a.blue() - b.blue()) < 40;
}

} // namespace

class tst_e2e : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void showsSinglePicturesAndEndsOnPointer();
    void tileModeEndsOnKey();
    void inputEndsShowWhileDecoding_data();
    void inputEndsShowWhileDecoding();
    void declinedModesAndSecondCopyMapNoWindow();
    void aboutPanelOverShow();
    void missingSettingsShowsMessage();

private:
    /// A program folder holding a copy of lumora and, unless `ini` is empty, its settings.
    std::unique_ptr<QTemporaryDir> install(const QByteArray& ini);
    QByteArray iniFor(
        const QStringList& pictures, int tile, qint32 colour = 65280, int interval = 1000) const;
    std::unique_ptr<QProcess> start(const QTemporaryDir& folder, const QString& command);
    QImage screenshot();
    /// Waits up to `ms` for a screenshot on which `test` holds; returns the last one taken.
    QImage waitForScreen(const std::function<bool(const QImage&)>& test, int ms = 45000);
    QByteArray xdotool(const QStringList& args, int timeoutMs = 10000);

    QProcess m_xvfb;
    QString m_display;
    QProcessEnvironment m_env;
    QTemporaryDir m_pictures;
    QTemporaryDir m_runtime;
    QString m_wide, m_tall, m_slow;
    QStringList m_colours;
};

void tst_e2e::initTestCase()
{
    for (const char* tool : {"Xvfb", "xdotool", "xwd"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
            "scripts/install-deps installs Xvfb, xdotool and xwd (x11-apps)");
    // Xvfb picks a free display and writes its number to our stdout.
    m_xvfb.start(QStringLiteral("Xvfb"),
        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
            QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(screenWidth).arg(screenHeight),
            QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
    QVERIFY(m_xvfb.waitForStarted(10000));
    QElapsedTimer clock;
    clock.start();
    while (!m_xvfb.canReadLine() && clock.elapsed() < 20000)
        m_xvfb.waitForReadyRead(1000);
    const QByteArray line = m_xvfb.readLine().trimmed();
    QVERIFY2(!line.isEmpty(), "Xvfb did not start");
    m_display = QStringLiteral(":") + QString::fromLatin1(line);

    m_env = QProcessEnvironment::systemEnvironment();
    m_env.insert(QStringLiteral("DISPLAY"), m_display);
    m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());

    m_wide = m_pictures.filePath(QStringLiteral("halves.bmp"));
    QVERIFY(testdata::writeFile(m_wide, testdata::bmpBytes(halves({400, 300}))));
    m_tall = m_pictures.filePath(QStringLiteral("tall.gif"));
    QVERIFY(testdata::writeFile(
        m_tall, testdata::gifBytes({halves({100, 300}).convertToFormat(QImage::Format_Indexed8)})));
    // Half a minute to decode, in 2 MB.
    m_slow = m_pictures.filePath(QStringLiteral("slow.gif"));
    QVERIFY(testdata::writeFile(m_slow, testdata::slowGifBytes(QSize(65535, 65535))));
    for (const QColor c :
        {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue), QColor(Qt::yellow)}) {
        const QString path = m_pictures.filePath(c.name().mid(1) + QStringLiteral(".bmp"));
        QVERIFY(testdata::writeFile(path, testdata::bmpBytes(solid({160, 90}, c))));
        m_colours << path;
    }
}

void tst_e2e::cleanupTestCase()
{
    m_xvfb.terminate();
    m_xvfb.waitForFinished(5000);
}

std::unique_ptr<QTemporaryDir> tst_e2e::install(const QByteArray& ini)
{
    auto folder = std::make_unique<QTemporaryDir>();
    const QString exe = folder->filePath(QStringLiteral("lumora"));
    if (!QFile::copy(QStringLiteral(LUMORA_EXE), exe))
        return nullptr;
    if (!ini.isEmpty())
        testdata::writeFile(folder->filePath(QStringLiteral("lumora.ini")), ini);
    return folder;
}

QByteArray tst_e2e::iniFor(const QStringList& pictures, int tile, qint32 colour, int interval) const
{
    QByteArray out = "Holiday\r\n";
    out += number(1) + number(interval) + number(1) + number(pictures.size()) + number(0) + "\r\n";
    out += number(colour) + number(tile) + number(0) + number(0) + number(0) + "\r\n";
    for (const QString& p : pictures)
        out += p.toUtf8() + "\r\n";
    for (qsizetype i = 0; i < pictures.size(); ++i)
        out += "Caption\r\n";
    return out;
}

std::unique_ptr<QProcess> tst_e2e::start(const QTemporaryDir& folder, const QString& command)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(m_env);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList args;
    if (!command.isEmpty())
        args << command;
    process->start(folder.filePath(QStringLiteral("lumora")), args);
    process->waitForStarted(10000);
    return process;
}

QImage tst_e2e::screenshot()
{
    QProcess xwd;
    xwd.setProcessEnvironment(m_env);
    xwd.start(QStringLiteral("xwd"), {QStringLiteral("-root"), QStringLiteral("-silent")});
    if (!xwd.waitForFinished(10000))
        return {};
    return testing::imageFromXwd(xwd.readAllStandardOutput());
}

QImage tst_e2e::waitForScreen(const std::function<bool(const QImage&)>& test, int ms)
{
    QElapsedTimer clock;
    clock.start();
    QImage shot;
    do {
        shot = screenshot();
        if (!shot.isNull() && test(shot))
            return shot;
        QTest::qSleep(200);
    } while (clock.elapsed() < ms);
    return shot;
}

QByteArray tst_e2e::xdotool(const QStringList& args, int timeoutMs)
{
    QProcess tool;
    tool.setProcessEnvironment(m_env);
    tool.start(QStringLiteral("xdotool"), args);
    if (!tool.waitForFinished(timeoutMs)) {
        tool.kill();
        tool.waitForFinished();
    }
    return tool.readAllStandardOutput().trimmed();
}

void tst_e2e::showsSinglePicturesAndEndsOnPointer()
{
    const auto folder = install(iniFor({m_wide, m_tall}, 0));
    QVERIFY(folder);
    const auto saver = start(*folder, QStringLiteral("/S"));
    const int h = screenHeight;
    // 400 x 300 at the screen's height: 960 pixels wide, red then blue, the rest of the window
    // its own colour.
    const auto wideShown = [h](const QImage& s) {
        return near(s.pixelColor(240, h / 2), Qt::red) && near(s.pixelColor(720, h / 2), Qt::blue);
    };
    QImage shot = waitForScreen(wideShown);
    QVERIFY2(wideShown(shot), "the first picture did not appear");
    QVERIFY(near(shot.pixelColor(470, h - 10), Qt::red));
    QVERIFY(near(shot.pixelColor(955, h / 2), Qt::blue));
    const QColor background = shot.pixelColor(1100, h / 2);
    QVERIFY(!near(background, Qt::red) && !near(background, Qt::blue));
    QCOMPARE(shot.pixelColor(965, h / 2), background);
    QCOMPARE(shot.pixelColor(1270, 10), background);
    // The caption is drawn over the picture in its colour (green).
    bool captionSeen = false;
    for (int y = 0; y < 60 && !captionSeen; ++y)
        for (int x = 0; x < 200 && !captionSeen; ++x)
            captionSeen = near(shot.pixelColor(x, y), Qt::green);
    QVERIFY2(captionSeen, "no caption over the picture");

    // The tall picture twice, each copy stretched into its half.
    const auto tallShown = [h](const QImage& s) {
        return near(s.pixelColor(160, h / 2), Qt::red) && near(s.pixelColor(480, h / 2), Qt::blue)
            && near(s.pixelColor(800, h / 2), Qt::red) && near(s.pixelColor(1120, h / 2), Qt::blue);
    };
    shot = waitForScreen(tallShown);
    QVERIFY2(tallShown(shot), "the tall picture was not shown twice");

    QVERIFY2(saver->state() == QProcess::Running, "the show ended by itself");
    // The first movement only records the pointer; the next one ends the show.
    xdotool({QStringLiteral("mousemove"), QStringLiteral("100"), QStringLiteral("100")});
    QTest::qSleep(300);
    xdotool({QStringLiteral("mousemove"), QStringLiteral("300"), QStringLiteral("250")});
    QVERIFY2(saver->waitForFinished(10000), "a pointer movement did not end the show");
    QCOMPARE(saver->exitStatus(), QProcess::NormalExit);
    QCOMPARE(saver->exitCode(), 0);
}

void tst_e2e::tileModeEndsOnKey()
{
    const auto folder = install(iniFor(m_colours, 1));
    QVERIFY(folder);
    const auto saver = start(*folder, QStringLiteral("/S"));
    const int w = screenWidth, h = screenHeight;
    const auto allFour = [=](const QImage& s) {
        return near(s.pixelColor(w / 4, h / 4), Qt::red)
            && near(s.pixelColor(3 * w / 4, h / 4), Qt::green)
            && near(s.pixelColor(w / 4, 3 * h / 4), Qt::blue)
            && near(s.pixelColor(3 * w / 4, 3 * h / 4), Qt::yellow);
    };
    const QImage shot = waitForScreen(allFour);
    if (!allFour(shot)) {
        shot.save(QDir::temp().filePath(QStringLiteral("lumora-e2e-tile.png")));
        const QString state = saver->state() == QProcess::Running
            ? QStringLiteral("lumora still running")
            : QStringLiteral("lumora ended with %1").arg(saver->exitCode());
        QFAIL(qPrintable(QStringLiteral("the quadrants did not fill in order (%1; the screen is "
                                        "lumora-e2e-tile.png in the temporary folder)")
                             .arg(state)));
    }
    QVERIFY2(saver->state() == QProcess::Running, "the show ended by itself");
    xdotool({QStringLiteral("key"), QStringLiteral("a")});
    QVERIFY2(saver->waitForFinished(10000), "a key did not end the show");
    QCOMPARE(saver->exitCode(), 0);
}

void tst_e2e::inputEndsShowWhileDecoding_data()
{
    QTest::addColumn<bool>("key");
    QTest::newRow("a key") << true;
    QTest::newRow("a pointer movement") << false;
}

void tst_e2e::inputEndsShowWhileDecoding()
{
    QFETCH(bool, key);
    // The picture decodes from the start, again and again: each try gives up after its
    // budget of two seconds, and the next one begins.
    const auto folder = install(iniFor({m_slow}, 0, 65280, 1000));
    QVERIFY(folder);
    const auto saver = start(*folder, QStringLiteral("/S"));
    const QByteArray window = xdotool(
        {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
            QStringLiteral("--name"), QStringLiteral("^lumora$")},
        20000);
    QVERIFY2(!window.isEmpty(), "the show's window did not appear");
    QTest::qSleep(1500);
    QCOMPARE(saver->state(), QProcess::Running);
    QElapsedTimer sinceInput;
    sinceInput.start();
    if (key) {
        xdotool({QStringLiteral("key"), QStringLiteral("Tab")});
    } else {
        xdotool({QStringLiteral("mousemove"), QStringLiteral("100"), QStringLiteral("100")});
        QTest::qSleep(300);
        xdotool({QStringLiteral("mousemove"), QStringLiteral("300"), QStringLiteral("250")});
    }
    QVERIFY2(saver->waitForFinished(8000), "the show waited on the decode");
    QCOMPARE(saver->exitCode(), 0);
    qInfo("ended %lld ms after the input", qint64(sinceInput.elapsed()));
}

void tst_e2e::declinedModesAndSecondCopyMapNoWindow()
{
    // Every window mapped on the screen is reported by xev as a MapNotify on the root window.
    QProcess monitor;
    monitor.setProcessEnvironment(m_env);
    monitor.start(QStringLiteral("stdbuf"),
        {QStringLiteral("-oL"), QStringLiteral("xev"), QStringLiteral("-root"),
            QStringLiteral("-event"), QStringLiteral("substructure")});
    QVERIFY(monitor.waitForStarted(10000));
    // xev listens only once it has connected, and the show's window now maps within a moment
    // of its start: a map before that would be missed.
    QTest::qSleep(1500);
    QByteArray events;
    const auto maps = [&] {
        monitor.waitForReadyRead(200);
        events += monitor.readAllStandardOutput();
        return events.count("MapNotify");
    };

    // A running show, whose window the monitor must see: the check below is then real.
    const auto showing = install(iniFor({m_wide}, 0));
    QVERIFY(showing);
    const auto first = start(*showing, QStringLiteral("/S"));
    const auto shown = [](const QImage& s) { return near(s.pixelColor(240, 360), Qt::red); };
    QVERIFY(shown(waitForScreen(shown)));
    QTRY_VERIFY_WITH_TIMEOUT(maps() > 0, 10000);
    QTest::qSleep(1000);
    const int before = maps();

    const auto declining = install(iniFor({m_wide}, 0));
    QVERIFY(declining);
    for (const QString& command :
        {QStringLiteral("/P"), QStringLiteral("/p 1234"), QStringLiteral("/a"), QString()}) {
        const auto saver = start(*declining, command);
        QVERIFY2(saver->waitForFinished(10000), qPrintable(command));
        QCOMPARE(saver->exitCode(), 0);
    }
    // A second start of the running copy's program ends as well.
    const auto second = start(*showing, QStringLiteral("/S"));
    QVERIFY2(second->waitForFinished(10000), "the second copy did not end");
    QCOMPARE(second->exitCode(), 0);
    QTest::qSleep(1000);
    QCOMPARE(maps(), before);

    QCOMPARE(first->state(), QProcess::Running);
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    QVERIFY(first->waitForFinished(10000));
    monitor.terminate();
    monitor.waitForFinished(5000);
}

void tst_e2e::aboutPanelOverShow()
{
    const auto folder = install(iniFor({m_wide}, 0));
    QVERIFY(folder);
    const auto saver = start(*folder, QStringLiteral("/S"));
    const auto shown = [](const QImage& s) { return near(s.pixelColor(240, 360), Qt::red); };
    QVERIFY(shown(waitForScreen(shown)));
    // The About button has the focus once a picture is shown: Space presses it.
    xdotool({QStringLiteral("key"), QStringLiteral("space")});
    const QByteArray panel = xdotool(
        {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
            QStringLiteral("--name"), QStringLiteral("^About Zorvik Screensaver$")},
        20000);
    QVERIFY2(!panel.isEmpty(), "Space on the About button opened no panel");
    const auto yellowMiddle = [](const QImage& s) {
        return near(s.pixelColor(screenWidth / 2, screenHeight / 2 + 130), Qt::yellow);
    };
    QVERIFY2(yellowMiddle(waitForScreen(yellowMiddle)), "the panel is not centred over the show");
    QCOMPARE(saver->state(), QProcess::Running);
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    QVERIFY2(saver->waitForFinished(10000), "closing the panel did not end the saver");
    QCOMPARE(saver->exitCode(), 0);
}

void tst_e2e::missingSettingsShowsMessage()
{
    const auto folder = install({});
    QVERIFY(folder);
    const auto saver = start(*folder, QStringLiteral("/S"));
    const QByteArray window = xdotool(
        {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
            QStringLiteral("--name"), QStringLiteral("^lumora$")},
        20000);
    QVERIFY2(!window.isEmpty(), "no message box titled lumora");
    const QByteArray id = window.split('\n').constFirst();
    QCOMPARE(
        xdotool({QStringLiteral("getwindowname"), QString::fromLatin1(id)}), QByteArray("lumora"));
    QCOMPARE(saver->state(), QProcess::Running);
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::fromLatin1(id)});
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    QVERIFY2(saver->waitForFinished(10000), "closing the message box did not end the program");
    QCOMPARE(saver->exitCode(), 1);
}

QTEST_MAIN(tst_e2e)
#include "tst_e2e.moc"
