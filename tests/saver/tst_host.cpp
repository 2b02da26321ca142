// The real program drawing inside a window it is given, as XScreenSaver and mate-screensaver
// run it: Xvfb, a stand-in host window (testhost), screenshots inside and outside the host's
// rectangle, the end signals, the host's end of its window and windows that cannot be used.
#include "badpictures.h"
#include "formatfixtures.h"
#include "photolike.h"
#include "xsession.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <csignal>

using namespace lumora;
using namespace lumora::testing;

namespace {

constexpr QRgb hostColour = 0x404040;
const QRect hostRect(100, 50, 400, 300);

/// The arguments with %1 as the host's id in hexadecimal and %d in decimal.
QStringList withId(QStringList args, const QString& id)
{
    bool ok = false;
    const QString decimal = QString::number(id.mid(2).toUInt(&ok, 16));
    for (QString& arg : args)
        arg = arg.replace(QLatin1String("%1"), id).replace(QLatin1String("%d"), decimal);
    return args;
}

/// Does process `pid` have a child process named `name` (as the system shortens it: 15 bytes)?
bool hasChild(qint64 pid, const QByteArray& name)
{
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : processes) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!entry.front().isDigit() || !stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold spaces and parentheses of its own.
        const QByteArray line = stat.readAll();
        const qsizetype open = line.indexOf('('), close = line.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        const QList<QByteArray> rest = line.mid(close + 2).split(' ');
        if (rest.size() > 1 && rest[1].toLongLong() == pid
            && line.mid(open + 1, close - open - 1) == name.left(15))
            return true;
    }
    return false;
}

} // namespace

class tst_host : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void drawsInsideHostFollowsItEndsOnSignal_data();
    void drawsInsideHostFollowsItEndsOnSignal();
    void endsWhenHostDestroysItsWindow();
    void hostWindowGoesWhileDecoding_data();
    void hostWindowGoesWhileDecoding();
    void rootWindowWithoutHost();
    void settingsErrorIsTheCaption();
    void oneCopyInEachHostWindow();
    void unusableWindows_data();
    void unusableWindows();
    void declinedModesUnderHost();
    void showEndsOnSignal_data();
    void showEndsOnSignal();

    void cycleGoesThroughTheList();

private:
    std::unique_ptr<QProcess> start(const QTemporaryDir& folder, const QStringList& args,
        const QString& xscreensaverWindow = {});
    /// The saver's picture fills `rect`: red left half, blue right half.
    static bool pictureIn(const QImage& shot, QRect rect);

    XServer m_x;
    QTemporaryDir m_pictures;
    QString m_halves;
};

void tst_host::initTestCase()
{
    for (const char* tool : {"Xvfb", "xdotool", "xwd"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
            "scripts/install-deps installs Xvfb, xdotool and xwd (x11-apps)");
    QString why;
    QVERIFY2(m_x.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x720x24"),
                     QStringLiteral("-nolisten"), QStringLiteral("tcp")},
                 &why),
        qPrintable(why));
    m_halves = m_pictures.filePath(QStringLiteral("halves.bmp"));
    QVERIFY(testdata::writeFile(m_halves, testdata::bmpBytes(halves({400, 300}))));
}

std::unique_ptr<QProcess> tst_host::start(
    const QTemporaryDir& folder, const QStringList& args, const QString& xscreensaverWindow)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = m_x.environment();
    if (!xscreensaverWindow.isEmpty())
        env.insert(QStringLiteral("XSCREENSAVER_WINDOW"), xscreensaverWindow);
    process->setProcessEnvironment(env);
    process->start(folder.filePath(QStringLiteral("lumora")), args);
    process->waitForStarted(10000);
    return process;
}

bool tst_host::pictureIn(const QImage& shot, QRect rect)
{
    // Below the caption, which is drawn over the picture's top left corner.
    const int y = rect.top() + rect.height() * 3 / 4;
    return near(shot.pixelColor(rect.left() + rect.width() / 4, y), Qt::red)
        && near(shot.pixelColor(rect.left() + rect.width() * 3 / 4, y), Qt::blue);
}

void tst_host::drawsInsideHostFollowsItEndsOnSignal_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("variable");
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("--window-id hex, SIGTERM") << QStringList {QStringLiteral("--window-id"),
        QStringLiteral("%1")} << QString() << SIGTERM;
    QTest::newRow("-window-id decimal, SIGINT")
        << QStringList {QStringLiteral("-window-id"), QStringLiteral("%d")} << QString() << SIGINT;
    QTest::newRow("/S under XSCREENSAVER_WINDOW, SIGHUP")
        << QStringList {QStringLiteral("/S")} << QStringLiteral("%1") << SIGHUP;
    QTest::newRow("--root under XSCREENSAVER_WINDOW, SIGTERM")
        << QStringList {QStringLiteral("--root")} << QStringLiteral("%d") << SIGTERM;
}

void tst_host::drawsInsideHostFollowsItEndsOnSignal()
{
    QFETCH(QStringList, args);
    QFETCH(QString, variable);
    QFETCH(int, signalNumber);
    TestHost host;
    QVERIFY(host.start(m_x, hostRect, hostColour));
    const auto folder = installSaver(iniFor({m_halves}));
    QVERIFY(folder);
    const auto saver = start(*folder, withId(args, host.id()),
        variable.isEmpty() ? QString() : withId({variable}, host.id()).constFirst());

    // 400 x 300 in a 400 x 300 window: the picture fills the host, and nothing is outside.
    QImage shot = m_x.waitForScreen([](const QImage& s) { return pictureIn(s, hostRect); });
    QVERIFY2(pictureIn(shot, hostRect), "no picture inside the host's window");
    for (const QPoint outside : {QPoint(50, 400), QPoint(90, 40), QPoint(510, 200),
             QPoint(300, 360), QPoint(900, 300), QPoint(1270, 710)})
        QCOMPARE(shot.pixelColor(outside), QColor(Qt::black));
    // No About button: its corner shows the picture.
    QVERIFY(near(shot.pixelColor(hostRect.right() - 25, hostRect.bottom() - 25), Qt::blue));

    // The host owns the input: a key and the pointer do not end the show.
    m_x.run(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QStringLiteral("200"), QStringLiteral("200")});
    m_x.run(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QStringLiteral("300"), QStringLiteral("250"),
            QStringLiteral("click"), QStringLiteral("1")});
    m_x.run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("a")});
    QVERIFY2(!ends(*saver, 2000), "input ended the show in the host's window");

    // 400 x 300 at the new height of 400 is 533 wide: the picture now reaches past the old
    // right edge, and the window's own colour shows beyond it, not the host's.
    QVERIFY(host.resize({600, 400}));
    const QRect grown(hostRect.topLeft(), QSize(533, 400));
    shot = m_x.waitForScreen([&](const QImage& s) { return pictureIn(s, grown); });
    QVERIFY2(pictureIn(shot, grown), "the show did not follow the host's new size");
    const QColor beyond = shot.pixelColor(hostRect.left() + 570, hostRect.top() + 300);
    QVERIFY(!near(beyond, Qt::blue) && !near(beyond, QColor(hostColour)));

    QVERIFY(::kill(static_cast<pid_t>(saver->processId()), signalNumber) == 0);
    QVERIFY2(ends(*saver, 5000), "the signal did not end the saver");
    // Ended by the signal itself, as the host's own savers end: it logs no abnormal exit.
    QCOMPARE(saver->exitStatus(), QProcess::CrashExit);
    QCOMPARE(saver->exitCode(), signalNumber);
    // Our window went with us; the host's is left as it was.
    const auto hostShows
        = [](const QImage& s) { return s.pixelColor(300, 250) == QColor(hostColour); };
    QVERIFY2(hostShows(m_x.waitForScreen(hostShows, 10000)), "the host's window is not back");
}

void tst_host::endsWhenHostDestroysItsWindow()
{
    TestHost host;
    QVERIFY(host.start(m_x, hostRect, hostColour));
    const auto folder = installSaver(iniFor({m_halves}));
    QVERIFY(folder);
    const auto saver = start(*folder, {QStringLiteral("--window-id"), host.id()});
    QVERIFY(pictureIn(
        m_x.waitForScreen([](const QImage& s) { return pictureIn(s, hostRect); }), hostRect));
    QVERIFY(host.destroy());
    QVERIFY2(ends(*saver, 5000), "the host's end of its window did not end the saver");
    QCOMPARE(saver->exitStatus(), QProcess::NormalExit);
    QCOMPARE(saver->exitCode(), 0);
    const QByteArray errors = saver->readAllStandardError();
    QVERIFY2(!errors.contains("XCB error"), errors.constData());
}

void tst_host::hostWindowGoesWhileDecoding_data()
{
    QTest::addColumn<bool>("helperStarted");
    QTest::newRow("as the saver starts") << false;
    QTest::newRow("once the helper is decoding") << true;
}

void tst_host::hostWindowGoesWhileDecoding()
{
    // The window goes while the first HEIC decodes in the helper: the saver ends at once, on
    // its own terms, however the decode was caught.
    QFETCH(bool, helperStarted);
    const QString heic = m_pictures.filePath(QStringLiteral("large.heic"));
    if (!QFile::exists(heic))
        QVERIFY(testdata::writeFile(heic, testdata::heicBytes(testdata::photoLike({3000, 2000}))));
    TestHost host;
    QVERIFY(host.start(m_x, hostRect, hostColour));
    const auto folder = installSaver(iniFor({heic, heic}));
    QVERIFY(folder);
    const auto saver = start(*folder, {QStringLiteral("--window-id"), host.id()});
    if (helperStarted)
        QTRY_VERIFY_WITH_TIMEOUT(hasChild(saver->processId(), "lumora-decoder"), 20000);
    QVERIFY(host.destroy());
    QVERIFY2(ends(*saver, 2000), "the saver outlived the host's window");
    QCOMPARE(saver->exitStatus(), QProcess::NormalExit);
    // 1 when the window was gone before the saver looked for it, and it said so.
    const QByteArray errors = saver->readAllStandardError();
    QVERIFY2(saver->exitCode() == 0 || errors.contains("no window"), errors.constData());
}

void tst_host::rootWindowWithoutHost()
{
    // -root with no XSCREENSAVER_WINDOW: the screen's root window is the host.
    const auto folder = installSaver(iniFor({m_halves}));
    QVERIFY(folder);
    const auto saver = start(*folder, {QStringLiteral("-root")});
    // 400 x 300 at the screen's height of 720 is 960 wide.
    const QRect screen(0, 0, 960, 720);
    const auto shown = [&](const QImage& s) {
        return pictureIn(s, screen) && s.pixelColor(1270, 710) != QColor(Qt::black);
    };
    QVERIFY2(shown(m_x.waitForScreen(shown)), "no picture over the root window");
    saver->terminate();
    QVERIFY(ends(*saver, 5000));
    QCOMPARE(saver->exitStatus(), QProcess::CrashExit);
    QCOMPARE(saver->exitCode(), SIGTERM);
}

void tst_host::settingsErrorIsTheCaption()
{
    TestHost host;
    QVERIFY(host.start(m_x, hostRect, hostColour));
    const auto folder = installSaver({});
    QVERIFY(folder);
    const auto saver = start(*folder, {QStringLiteral("--window-id"), host.id()});
    // The notice: white text on a dark ground over the whole window, in place of the host's
    // own colour.
    const auto caption = [](const QImage& s) {
        int white = 0;
        for (int y = hostRect.top(); y <= hostRect.bottom(); ++y)
            for (int x = hostRect.left(); x <= hostRect.right(); ++x)
                white += near(s.pixelColor(x, y), Qt::white) ? 1 : 0;
        return white > 100 && s.pixelColor(hostRect.topLeft() + QPoint(2, 2)) == QColor(0x202020);
    };
    const QImage shot = m_x.waitForScreen(caption);
    QVERIFY2(caption(shot), "no message in the host's window");
    // No message box anywhere else: the screen around the host is bare.
    QCOMPARE(shot.pixelColor(640, 360), QColor(Qt::black));
    QCOMPARE(shot.pixelColor(900, 500), QColor(Qt::black));
    QCOMPARE(saver->state(), QProcess::Running);
    QVERIFY(::kill(static_cast<pid_t>(saver->processId()), SIGTERM) == 0);
    QVERIFY(ends(*saver, 5000));
    QCOMPARE(saver->exitStatus(), QProcess::CrashExit);
    QCOMPARE(saver->exitCode(), SIGTERM);
}

void tst_host::oneCopyInEachHostWindow()
{
    // A host runs a copy on each screen and one in its preview: no copy declines as a second.
    const QRect other(700, 50, 400, 300);
    TestHost first, second;
    QVERIFY(first.start(m_x, hostRect, hostColour));
    QVERIFY(second.start(m_x, other, hostColour));
    const auto folder = installSaver(iniFor({m_halves}));
    QVERIFY(folder);
    const auto a = start(*folder, {QStringLiteral("--window-id"), first.id()});
    const auto b = start(*folder, {QStringLiteral("-window-id"), second.id()});
    const auto both
        = [&](const QImage& s) { return pictureIn(s, hostRect) && pictureIn(s, other); };
    QVERIFY2(both(m_x.waitForScreen(both)), "not both host windows show the picture");
    for (QProcess* saver : {a.get(), b.get()}) {
        QCOMPARE(saver->state(), QProcess::Running);
        saver->terminate();
        QVERIFY(ends(*saver, 5000));
        QCOMPARE(saver->exitStatus(), QProcess::CrashExit);
        QCOMPARE(saver->exitCode(), SIGTERM);
    }
}

void tst_host::unusableWindows_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("variable");
    QTest::addColumn<bool>("inputOnlyHost");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("message");
    const auto args = [](const char* option, const char* value) {
        return QStringList {QString::fromLatin1(option), QString::fromLatin1(value)};
    };
    QTest::newRow("no such window")
        << args("--window-id", "0x7ffff0") << QString() << false << 1 << QByteArray("0x7ffff0");
    QTest::newRow("not a number") << args("--window-id", "window") << QString() << false << 1
                                  << QByteArray("window");
    QTest::newRow("zero") << args("-window-id", "0") << QString() << false << 1
                          << QByteArray("\"0\"");
    QTest::newRow("input-only window")
        << args("--window-id", "%1") << QString() << true << 1 << QByteArray("input only");
    QTest::newRow("/S, XSCREENSAVER_WINDOW names no window")
        << QStringList {QStringLiteral("/S")} << QStringLiteral("0x7ffff0") << false << 1
        << QByteArray("0x7ffff0");
    QTest::newRow("--root, XSCREENSAVER_WINDOW not a number")
        << QStringList {QStringLiteral("--root")} << QStringLiteral("none") << false << 1
        << QByteArray("none");
    // No display at all: said as plainly, not left to the window system's abort.
    QTest::newRow("no X display") << args("--window-id", "0x7ffff0") << QString() << false << 1
                                  << QByteArray("No X display to open: DISPLAY is not set");
}

void tst_host::unusableWindows()
{
    QFETCH(QStringList, args);
    QFETCH(QString, variable);
    QFETCH(bool, inputOnlyHost);
    QFETCH(int, status);
    QFETCH(QByteArray, message);
    TestHost host;
    if (inputOnlyHost) {
        QVERIFY(host.start(m_x, hostRect, hostColour, {QStringLiteral("--input-only")}));
        args = withId(args, host.id());
    }
    const auto folder = installSaver(iniFor({m_halves}));
    QVERIFY(folder);
    auto saver = std::make_unique<QProcess>();
    QProcessEnvironment env = m_x.environment();
    if (!variable.isEmpty())
        env.insert(QStringLiteral("XSCREENSAVER_WINDOW"), variable);
    if (QByteArray(QTest::currentDataTag()) == "no X display")
        env.remove(QStringLiteral("DISPLAY"));
    saver->setProcessEnvironment(env);
    saver->start(folder->filePath(QStringLiteral("lumora")), args);
    QVERIFY2(ends(*saver, 20000), "the saver did not end");
    QCOMPARE(saver->exitStatus(), QProcess::NormalExit);
    QCOMPARE(saver->exitCode(), status);
    const QByteArray errors = saver->readAllStandardError();
    QVERIFY2(errors.startsWith("lumora: ") && errors.contains(message), errors.constData());
    QVERIFY2(!errors.contains("XCB error"), errors.constData());
}

void tst_host::declinedModesUnderHost()
{
    // XSCREENSAVER_WINDOW turns only /S into the host mode: the other switches still decline.
    TestHost host;
    QVERIFY(host.start(m_x, hostRect, hostColour));
    const auto folder = installSaver(iniFor({m_halves}));
    QVERIFY(folder);
    for (const QString& command :
        {QStringLiteral("/P"), QStringLiteral("/p 1234"), QStringLiteral("/a"), QString()}) {
        const auto saver = start(*folder,
            command.isEmpty() ? QStringList() : command.split(QLatin1Char(' ')), host.id());
        QVERIFY2(ends(*saver, 10000), qPrintable(command));
        QCOMPARE(saver->exitCode(), 0);
    }
    QCOMPARE(m_x.screenshot().pixelColor(300, 250), QColor(hostColour));
}

void tst_host::showEndsOnSignal_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void tst_host::showEndsOnSignal()
{
    QFETCH(int, signalNumber);
    const auto folder = installSaver(iniFor({m_halves}));
    QVERIFY(folder);
    const auto saver = start(*folder, {QStringLiteral("/S")});
    const QRect screen(0, 0, 960, 720);
    QVERIFY(pictureIn(
        m_x.waitForScreen([&](const QImage& s) { return pictureIn(s, screen); }), screen));
    // The lock that tells later copies this one runs: the signal's default action alone would
    // leave it behind.
    const QDir runtime(m_x.environment().value(QStringLiteral("XDG_RUNTIME_DIR")));
    const QStringList lockName {QStringLiteral("lumora-*.lock")};
    QCOMPARE(runtime.entryList(lockName, QDir::Files | QDir::Hidden).size(), 1);
    QVERIFY(::kill(static_cast<pid_t>(saver->processId()), signalNumber) == 0);
    QVERIFY2(ends(*saver, 5000), "the signal did not end the show");
    // Cleaned up first, then ended by the signal itself.
    QCOMPARE(runtime.entryList(lockName, QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(saver->exitStatus(), QProcess::CrashExit);
    QCOMPARE(saver->exitCode(), signalNumber);
}

void tst_host::cycleGoesThroughTheList()
{
    // XScreenSaver's cycle ends the saver with SIGTERM every few minutes and starts it again:
    // each run here shows two pictures, and the next goes on after them, so successive runs
    // go through the whole list and round again.
    const QList<QColor> colours {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta};
    QStringList pictures;
    for (qsizetype i = 0; i < colours.size(); ++i) {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(colours[i]);
        pictures << m_pictures.filePath(QStringLiteral("cycle-%1.bmp").arg(i));
        QVERIFY(testdata::writeFile(pictures.last(), testdata::bmpBytes(image)));
    }
    TestHost host;
    QVERIFY(host.start(m_x, hostRect, hostColour));
    const auto folder = installSaver(iniFor(pictures));
    QVERIFY(folder);
    // Below the caption, which is drawn over the picture's top left corner.
    const QPoint probe = hostRect.center() + QPoint(0, hostRect.height() / 4);
    const auto shown = [&](const QImage& shot) -> int {
        for (qsizetype i = 0; i < colours.size(); ++i)
            if (near(shot.pixelColor(probe), colours[i]))
                return static_cast<int>(i);
        return -1;
    };
    QList<int> seen;
    for (int run = 0; run < 4; ++run) {
        const auto saver = start(*folder, withId({QStringLiteral("--window-id"), "%1"}, host.id()));
        int first = -1;
        m_x.waitForScreen([&](const QImage& s) { return (first = shown(s)) >= 0; });
        QVERIFY2(first >= 0, "no picture of the list on the screen");
        int second = -1;
        m_x.waitForScreen([&](const QImage& s) {
            second = shown(s);
            return second >= 0 && second != first;
        });
        QVERIFY2(second >= 0 && second != first, "the show did not move on");
        QCOMPARE(second, (first + 1) % int(colours.size()));
        QVERIFY(::kill(static_cast<pid_t>(saver->processId()), SIGTERM) == 0);
        QVERIFY2(ends(*saver, 5000), "SIGTERM did not end the saver");
        if (!seen.isEmpty())
            QCOMPARE(first, (seen.last() + 1) % int(colours.size()));
        seen << first << second;
    }
    QCOMPARE(QSet<int>(seen.begin(), seen.end()).size(), colours.size());
}

QTEST_MAIN(tst_host)
#include "tst_host.moc"
