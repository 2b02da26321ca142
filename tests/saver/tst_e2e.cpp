// The real program on a real X server: Xvfb started on a free display, input from xdotool,
// screenshots from xwd. Each case copies `lumora` into a folder of its own with its
// "lumora.ini", as an installation has it.
#include "badpictures.h"
#include "xsession.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

using namespace lumora;
using namespace lumora::testing;

namespace {

constexpr int screenWidth = 1280;
constexpr int screenHeight = 720;

QImage solid(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

class tst_e2e : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void showsSinglePicturesAndEndsOnPointer();
    void tileModeEndsOnKey();
    void inputEndsShowWhileDecoding_data();
    void inputEndsShowWhileDecoding();
    void declinedModesAndSecondCopyMapNoWindow();
    void aboutPanelOverShow();
    void missingSettingsShowsMessage();
    void missingSettingsNoticeEndsOnInput_data();
    void missingSettingsNoticeEndsOnInput();

private:
    std::unique_ptr<QProcess> start(const QTemporaryDir& folder, const QString& command);
    QByteArray xdotool(const QStringList& args) { return m_x.run(QStringLiteral("xdotool"), args); }
    /// Moves the pointer until the show ends: the first movement only records where it is, and
    /// two that come together are one to the show.
    bool pointerEnds(QProcess& saver);

    XServer m_x;
    QTemporaryDir m_pictures;
    QString m_wide, m_tall, m_slow;
    QStringList m_colours;
};

void tst_e2e::initTestCase()
{
    for (const char* tool : {"Xvfb", "xdotool", "xwd", "xev"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
            "scripts/install-deps installs Xvfb, xdotool, xwd and xev (x11-apps, x11-utils)");
    QString why;
    QVERIFY2(m_x.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-screen"), QStringLiteral("0"),
                     QStringLiteral("%1x%2x24").arg(screenWidth).arg(screenHeight),
                     QStringLiteral("-nolisten"), QStringLiteral("tcp")},
                 &why),
        qPrintable(why));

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

std::unique_ptr<QProcess> tst_e2e::start(const QTemporaryDir& folder, const QString& command)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(m_x.environment());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(folder.filePath(QStringLiteral("lumora")),
        command.isEmpty() ? QStringList() : QStringList {command});
    process->waitForStarted(10000);
    return process;
}

bool tst_e2e::pointerEnds(QProcess& saver)
{
    xdotool({QStringLiteral("mousemove"), QStringLiteral("100"), QStringLiteral("100")});
    for (int i = 0; i < 20; ++i) {
        xdotool({QStringLiteral("mousemove"), QString::number(300 + 10 * (i % 2)),
            QStringLiteral("250")});
        if (ends(saver, 1000))
            return true;
    }
    return false;
}

void tst_e2e::showsSinglePicturesAndEndsOnPointer()
{
    const auto folder = installSaver(iniFor({m_wide, m_tall}));
    QVERIFY(folder);
    const auto saver = start(*folder, QStringLiteral("/S"));
    const int h = screenHeight;
    // 400 x 300 at the screen's height: 960 pixels wide, red then blue, the rest of the window
    // its own colour.
    const auto wideShown = [h](const QImage& s) {
        return near(s.pixelColor(240, h / 2), Qt::red) && near(s.pixelColor(720, h / 2), Qt::blue);
    };
    QImage shot = m_x.waitForScreen(wideShown);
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
    shot = m_x.waitForScreen(tallShown);
    QVERIFY2(tallShown(shot), "the tall picture was not shown twice");

    QVERIFY2(saver->state() == QProcess::Running, "the show ended by itself");
    QVERIFY2(pointerEnds(*saver), "a pointer movement did not end the show");
    QCOMPARE(saver->exitStatus(), QProcess::NormalExit);
    QCOMPARE(saver->exitCode(), 0);
}

void tst_e2e::tileModeEndsOnKey()
{
    const auto folder = installSaver(iniFor(m_colours, true));
    QVERIFY(folder);
    const auto saver = start(*folder, QStringLiteral("/S"));
    const int w = screenWidth, h = screenHeight;
    const auto allFour = [=](const QImage& s) {
        return near(s.pixelColor(w / 4, h / 4), Qt::red)
            && near(s.pixelColor(3 * w / 4, h / 4), Qt::green)
            && near(s.pixelColor(w / 4, 3 * h / 4), Qt::blue)
            && near(s.pixelColor(3 * w / 4, 3 * h / 4), Qt::yellow);
    };
    const QImage shot = m_x.waitForScreen(allFour);
    if (!allFour(shot)) {
        const QString state = ends(*saver, 0)
            ? QStringLiteral("lumora ended with %1").arg(saver->exitCode())
            : QStringLiteral("lumora still running");
        QFAIL(qPrintable(QStringLiteral("the quadrants did not fill in order (%1)").arg(state)));
    }
    QVERIFY2(saver->state() == QProcess::Running, "the show ended by itself");
    xdotool({QStringLiteral("key"), QStringLiteral("a")});
    QVERIFY2(ends(*saver, 10000), "a key did not end the show");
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
    // cap, far beyond the time the input is given.
    const auto folder = installSaver(iniFor({m_slow}));
    QVERIFY(folder);
    const auto saver = start(*folder, QStringLiteral("/S"));
    QVERIFY2(
        !m_x.windowNamed(QStringLiteral("^lumora$")).isEmpty(), "the show's window did not appear");
    QCOMPARE(saver->state(), QProcess::Running);
    QElapsedTimer sinceInput;
    sinceInput.start();
    if (key) {
        xdotool({QStringLiteral("key"), QStringLiteral("Tab")});
        QVERIFY2(ends(*saver, 8000), "the show waited on the decode");
    } else {
        QVERIFY2(pointerEnds(*saver), "the show waited on the decode");
    }
    QCOMPARE(saver->exitCode(), 0);
    qInfo("ended %lld ms after the input", qint64(sinceInput.elapsed()));
}

void tst_e2e::declinedModesAndSecondCopyMapNoWindow()
{
    // Every window mapped on the screen is reported by xev as a MapNotify on the root window.
    QProcess monitor;
    monitor.setProcessEnvironment(m_x.environment());
    monitor.start(QStringLiteral("stdbuf"),
        {QStringLiteral("-oL"), QStringLiteral("xev"), QStringLiteral("-root"),
            QStringLiteral("-event"), QStringLiteral("substructure")});
    QVERIFY(monitor.waitForStarted(10000));
    QByteArray events;
    // The server reports in order: once xev has told the map of a window of ours, it has told
    // every map before it. Until xev listens, probes are mapped unseen and new ones made. The
    // probes are a pixel in a corner.
    std::vector<std::unique_ptr<TestHost>> probes;
    const auto seen = [&](const TestHost& probe) {
        return events.count(QByteArray("window " + probe.id().toLatin1() + ", override"));
    };
    const auto probed = [&] {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 45000) {
            probes.push_back(std::make_unique<TestHost>());
            if (!probes.back()->start(
                    m_x, QRect(screenWidth - 1, screenHeight - 1, 1, 1), 0xFFFFFF))
                return false;
            QElapsedTimer wait;
            wait.start();
            while (seen(*probes.back()) == 0 && wait.elapsed() < 2000) {
                monitor.waitForReadyRead(200);
                events += monitor.readAllStandardOutput();
            }
            if (seen(*probes.back()) > 0)
                return true;
        }
        return false;
    };
    const auto maps = [&] {
        qsizetype ours = 0;
        for (const auto& probe : probes)
            ours += seen(*probe);
        return events.count("MapNotify") - ours;
    };
    QVERIFY2(probed(), "xev reported no map");

    // A running show, whose window the monitor must see: the check below is then real.
    const auto showing = installSaver(iniFor({m_wide}));
    QVERIFY(showing);
    const auto first = start(*showing, QStringLiteral("/S"));
    const auto shown = [](const QImage& s) { return near(s.pixelColor(240, 360), Qt::red); };
    QVERIFY(shown(m_x.waitForScreen(shown)));
    QVERIFY(probed());
    const qsizetype before = maps();
    QVERIFY(before > 0);

    const auto declining = installSaver(iniFor({m_wide}));
    QVERIFY(declining);
    for (const QString& command :
        {QStringLiteral("/P"), QStringLiteral("/p 1234"), QStringLiteral("/a"), QString()}) {
        const auto saver = start(*declining, command);
        QVERIFY2(ends(*saver, 10000), qPrintable(command));
        QCOMPARE(saver->exitCode(), 0);
    }
    // A second start of the running copy's program ends as well.
    const auto second = start(*showing, QStringLiteral("/S"));
    QVERIFY2(ends(*second, 10000), "the second copy did not end");
    QCOMPARE(second->exitCode(), 0);
    QVERIFY(probed());
    QCOMPARE(maps(), before);

    QCOMPARE(first->state(), QProcess::Running);
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    QVERIFY(ends(*first, 10000));
    monitor.terminate();
    monitor.waitForFinished(5000);
}

void tst_e2e::aboutPanelOverShow()
{
    const auto folder = installSaver(iniFor({m_wide}));
    QVERIFY(folder);
    const auto saver = start(*folder, QStringLiteral("/S"));
    const auto shown = [](const QImage& s) { return near(s.pixelColor(240, 360), Qt::red); };
    QVERIFY(shown(m_x.waitForScreen(shown)));
    // The About button has the focus once a picture is shown: Space presses it.
    xdotool({QStringLiteral("key"), QStringLiteral("space")});
    QVERIFY2(!m_x.windowNamed(QStringLiteral("^About Zorvik Screensaver$")).isEmpty(),
        "Space on the About button opened no panel");
    const auto yellowMiddle = [](const QImage& s) {
        return near(s.pixelColor(screenWidth / 2, screenHeight / 2 + 130), Qt::yellow);
    };
    QVERIFY2(
        yellowMiddle(m_x.waitForScreen(yellowMiddle)), "the panel is not centred over the show");
    QCOMPARE(saver->state(), QProcess::Running);
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    QVERIFY2(ends(*saver, 10000), "closing the panel did not end the saver");
    QCOMPARE(saver->exitCode(), 0);
}

void tst_e2e::missingSettingsShowsMessage()
{
    // A declined start still reads the file and says so in a box, and the preview on its
    // standard error; the show says it on screen, and the dialog opens on its defaults
    // (lumora /C is Screen Saver Settings' first contact).
    const auto folder = installSaver({});
    QVERIFY(folder);
    {
        const auto dialog = start(*folder, QStringLiteral("/C"));
        QVERIFY2(!m_x.windowNamed(QStringLiteral("^Zorvik Screensaver setup")).isEmpty(),
            "lumora /C opened no dialog without a settings file");
        QCOMPARE(dialog->state(), QProcess::Running);
        dialog->kill();
        QVERIFY(dialog->waitForFinished(10000));
    }
    {
        // The preview, which the system starts whenever the saver is picked, ends by itself:
        // the reason goes to its standard error.
        QProcess preview;
        preview.setProcessEnvironment(m_x.environment());
        preview.start(folder->filePath(QStringLiteral("lumora")), {QStringLiteral("/P")});
        QVERIFY2(preview.waitForFinished(30000), "lumora /P waited for an answer");
        QCOMPARE(preview.exitCode(), 1);
        const QByteArray said = preview.readAllStandardError();
        QVERIFY2(said.contains("lumora.ini"), said.constData());
    }
    const auto saver = start(*folder, QString());
    const QByteArray id = m_x.windowNamed(QStringLiteral("^lumora$"));
    QVERIFY2(!id.isEmpty(), "no message box titled lumora");
    QCOMPARE(
        xdotool({QStringLiteral("getwindowname"), QString::fromLatin1(id)}), QByteArray("lumora"));
    QCOMPARE(saver->state(), QProcess::Running);
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::fromLatin1(id)});
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    QVERIFY2(ends(*saver, 10000), "closing the message box did not end the program");
    QCOMPARE(saver->exitCode(), 1);
}

void tst_e2e::missingSettingsNoticeEndsOnInput_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("a key") << QStringLiteral("key");
    QTest::newRow("a click") << QStringLiteral("click");
    QTest::newRow("a pointer movement") << QStringLiteral("move");
}

void tst_e2e::missingSettingsNoticeEndsOnInput()
{
    QFETCH(QString, input);
    const auto folder = installSaver({});
    QVERIFY(folder);
    const auto saver = start(*folder, QStringLiteral("/S"));
    // The notice's dark grey from corner to corner: no message box over it.
    const QColor paper(0x20, 0x20, 0x20);
    const auto noticeShown = [&](const QImage& s) {
        return s.pixelColor(2, 2) == paper
            && s.pixelColor(screenWidth - 3, screenHeight - 3) == paper
            && s.pixelColor(screenWidth / 2, 2) == paper;
    };
    QVERIFY2(noticeShown(m_x.waitForScreen(noticeShown)), "no notice over the whole screen");
    QCOMPARE(saver->state(), QProcess::Running);
    if (input == QLatin1String("key")) {
        xdotool({QStringLiteral("key"), QStringLiteral("a")});
        QVERIFY2(ends(*saver, 10000), "a key did not end the notice");
    } else if (input == QLatin1String("click")) {
        xdotool({QStringLiteral("click"), QStringLiteral("1")});
        QVERIFY2(ends(*saver, 10000), "a click did not end the notice");
    } else {
        QVERIFY2(pointerEnds(*saver), "a pointer movement did not end the notice");
    }
    QCOMPARE(saver->exitCode(), 0);
}

QTEST_MAIN(tst_e2e)
#include "tst_e2e.moc"
