// The real program under a real headless sway with two outputs of different sizes: the show
// and the other screen's window full screen each on its own output, above a panel; ended by a
// key, a button or a real pointer movement; outputs that come and go; started by swayidle; and
// the same program forced onto XWayland.
#include "badpictures.h"
#include "swaysession.h"
#include "xsession.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <memory>

using namespace lumora;
using namespace lumora::testing;

namespace {

const QString first = QStringLiteral("HEADLESS-1");
const QString second = QStringLiteral("HEADLESS-2");
const QSize firstSize(800, 600);
const QSize secondSize(640, 480);
const QColor panelColour(0xff, 0x00, 0xff);

QImage solid(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

/// Red on the left half, blue on the right, as a 4:3 picture at an output's height shows.
bool showsHalves(const QImage& shot)
{
    const int w = shot.width(), h = shot.height();
    return near(shot.pixelColor(w / 4, h / 2), Qt::red)
        && near(shot.pixelColor(3 * w / 4, h / 2), Qt::blue)
        && near(shot.pixelColor(w / 4, 10), Qt::red);
}

/// One colour at the corners, the edges' middles and the centre.
bool showsOnly(const QImage& shot, QColor colour)
{
    const int w = shot.width() - 1, h = shot.height() - 1;
    for (const QPoint p : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h), QPoint(w / 2, 0),
             QPoint(w / 2, h), QPoint(0, h / 2), QPoint(w, h / 2), QPoint(w / 2, h / 2)})
        if (!near(shot.pixelColor(p), colour))
            return false;
    return true;
}

/// True when the pointer's image lies at `at`: the arrow's pixels differ from what is around
/// it.
bool showsCursorAt(const QImage& shot, QPoint at)
{
    const QColor around = shot.pixelColor(at + QPoint(-20, -20));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x)
            if (!near(shot.pixelColor(at + QPoint(x, y)), around))
                return true;
    return false;
}

} // namespace

class tst_wayland : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void coversEveryOutput_data();
    void coversEveryOutput();
    void inputEndsShow_data();
    void inputEndsShow();
    void outputsComeAndGo();
    void idleDaemonStartsShow_data();
    void idleDaemonStartsShow();
    void xwaylandCoversEveryOutput_data();
    void xwaylandCoversEveryOutput();

private:
    /// A program folder of the user's with the saver and a "lumora.ini" that shows the halves,
    /// then green, each for 20 s, stretched, without captions.
    [[nodiscard]] std::unique_ptr<QTemporaryDir> install(bool otherScreensPictures = false) const;
    [[nodiscard]] std::unique_ptr<QProcess> startShow(
        const QTemporaryDir& folder, const QProcessEnvironment& env) const;
    /// Waits until `pid` has one full-screen window on each output, exactly its size.
    bool coversEveryOutput(qint64 pid, int ms = 30000) const;
    /// The pointer helper's steps, over the whole layout: started, or run to their end.
    [[nodiscard]] std::unique_ptr<QProcess> startPointer(const QStringList& steps) const;
    bool pointer(const QStringList& steps) const;

    SwaySession m_sway;
    QTemporaryDir m_pictures;
    QString m_halves, m_green, m_pointer;
    std::unique_ptr<QProcess> m_panel;
};

void tst_wayland::initTestCase()
{
    for (const char* tool : {"sway", "swaymsg", "swayidle", "swaynag", "grim", "wtype"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
            "scripts/install-deps installs sway, swayidle, grim and wtype");
    QString why;
    // The variant at twice the scale runs with the first output at two device pixels a pixel.
    const int firstScale = std::max(1, qEnvironmentVariableIntValue("LUMORA_FIRST_OUTPUT_SCALE"));
    QVERIFY2(m_sway.start({firstSize, secondSize}, &why, firstScale), qPrintable(why));
    // Windows see the output's size; its screenshots have its device pixels.
    QCOMPARE(m_sway.outputs().front().second.size(), firstSize);
    QCOMPARE(m_sway.screenshot(first).size(), firstSize * firstScale);

    m_halves = m_pictures.filePath(QStringLiteral("halves.bmp"));
    QVERIFY(testdata::writeFile(m_halves, testdata::bmpBytes(halves({400, 300}))));
    m_green = m_pictures.filePath(QStringLiteral("green.bmp"));
    QVERIFY(testdata::writeFile(m_green, testdata::bmpBytes(solid({400, 300}, Qt::green))));
    m_pointer = m_sway.userFolder() + QStringLiteral("/wlpointer");
    QVERIFY(QFile::copy(QStringLiteral(LUMORA_WLPOINTER), m_pointer));
    QVERIFY(m_sway.giveToUser(m_pictures.path()) && m_sway.giveToUser(m_pointer));

    // A panel along the first output's top edge, on the layer where bars and notifications
    // live: the show must cover it.
    m_panel = m_sway.startProgram(QStringLiteral("swaynag"),
        {QStringLiteral("--output"), first, QStringLiteral("--layer"), QStringLiteral("top"),
            QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--message"),
            QStringLiteral("panel"), QStringLiteral("--background"), QStringLiteral("ff00ff")},
        m_sway.environment());
    QVERIFY(m_panel);
    QVERIFY2(
        m_sway.waitForOutput(first,
            [](const QImage& s) { return near(s.pixelColor(s.width() / 4, 10), panelColour); }),
        "the panel does not show");
}

void tst_wayland::cleanupTestCase()
{
    if (m_panel) {
        m_panel->terminate();
        m_panel->waitForFinished(10000);
    }
}

void tst_wayland::init()
{
    // Each case starts on a bare desktop.
    QVERIFY2(waitFor([this] { return m_sway.windows().empty(); }), "windows are left");
}

std::unique_ptr<QTemporaryDir> tst_wayland::install(bool otherScreensPictures) const
{
    QByteArray ini = "Holiday\r\n 1  20000  0  2  0 \r\n 65280  0  0  0  0 \r\n";
    ini += m_halves.toUtf8() + "\r\n" + m_green.toUtf8() + "\r\n \r\n \r\n";
    if (otherScreensPictures)
        ini += "[Lumora]\r\nOtherScreens=pictures\r\n";
    auto folder = installSaver(ini);
    if (!folder || !m_sway.giveToUser(folder->path()))
        return nullptr;
    return folder;
}

std::unique_ptr<QProcess> tst_wayland::startShow(
    const QTemporaryDir& folder, const QProcessEnvironment& env) const
{
    return m_sway.startProgram(
        folder.filePath(QStringLiteral("lumora")), {QStringLiteral("/S")}, env);
}

bool tst_wayland::coversEveryOutput(qint64 pid, int ms) const
{
    const auto outputs = m_sway.outputs();
    std::vector<SwayWindow> windows;
    const bool covered = waitFor(
        [&] {
            windows = m_sway.windowsOf(pid);
            if (windows.size() != outputs.size())
                return false;
            return std::all_of(outputs.begin(), outputs.end(), [&](const auto& output) {
                return std::any_of(windows.begin(), windows.end(), [&](const SwayWindow& w) {
                    return w.output == output.first && w.fullScreen && w.rect == output.second;
                });
            });
        },
        ms);
    if (!covered) {
        for (const SwayWindow& w : windows)
            qWarning("window on %s at %d,%d %dx%d, full screen: %d", qPrintable(w.output),
                w.rect.x(), w.rect.y(), w.rect.width(), w.rect.height(), int(w.fullScreen));
    }
    return covered;
}

std::unique_ptr<QProcess> tst_wayland::startPointer(const QStringList& steps) const
{
    const int width = firstSize.width() + secondSize.width();
    const int height = std::max(firstSize.height(), secondSize.height());
    return m_sway.startProgram(m_pointer,
        QStringList {QStringLiteral("%1x%2").arg(width).arg(height)} + steps, m_sway.environment());
}

bool tst_wayland::pointer(const QStringList& steps) const
{
    const auto helper = startPointer(steps);
    return helper && helper->waitForFinished(30000) && helper->exitCode() == 0;
}

void tst_wayland::coversEveryOutput_data()
{
    QTest::addColumn<bool>("pictures");
    QTest::newRow("black beside the show") << false;
    QTest::newRow("pictures beside the show") << true;
}

void tst_wayland::coversEveryOutput()
{
    QFETCH(bool, pictures);
    const auto folder = install(pictures);
    QVERIFY(folder);
    const auto saver = startShow(*folder, m_sway.environment());
    QVERIFY(saver);
    QVERIFY2(coversEveryOutput(saver->processId()), "the outputs are not covered full screen");
    // The first picture over the whole first output, the panel included.
    QVERIFY2(m_sway.waitForOutput(first, showsHalves), "the show's picture is not on screen");
    QVERIFY2(m_sway.waitForOutput(second,
                 [pictures](const QImage& s) {
                     return s.size() == secondSize
                         && showsOnly(s, pictures ? QColor(Qt::green) : QColor(Qt::black));
                 }),
        pictures ? "the second output does not show the next picture"
                 : "the second output is not black");

    QVERIFY(m_sway.key(QStringLiteral("a")));
    QVERIFY2(ends(*saver, 20000), "a key did not end the show");
    QCOMPARE(saver->exitCode(), 0);
    QVERIFY(waitFor([this] { return m_sway.windows().empty(); }));
    QVERIFY2(
        m_sway.waitForOutput(first,
            [](const QImage& s) { return near(s.pixelColor(s.width() / 4, 10), panelColour); }),
        "the panel does not come back");
}

void tst_wayland::inputEndsShow_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("a key") << QStringLiteral("key");
    QTest::newRow("a button") << QStringLiteral("button");
    QTest::newRow("a pointer movement") << QStringLiteral("movement");
}

void tst_wayland::inputEndsShow()
{
    QFETCH(QString, input);
    if (input == QLatin1String("movement")) {
        // Over the bare desktop sway draws the pointer where it is, so a screenshot can tell.
        auto still = startPointer({QStringLiteral("to:200,200"), QStringLiteral("wait:4000")});
        QVERIFY(still);
        QVERIFY2(m_sway.waitForOutput(
                     first,
                     [](const QImage& s) {
                         return showsCursorAt(s, {200, 200});
                     },
                     10000, true),
            "sway draws no pointer");
        QVERIFY(still->waitForFinished(20000));
    }
    const auto folder = install();
    QVERIFY(folder);
    const auto saver = startShow(*folder, m_sway.environment());
    QVERIFY(saver);
    QVERIFY(coversEveryOutput(saver->processId()));
    QVERIFY(m_sway.waitForOutput(first, showsHalves));
    if (input == QLatin1String("key")) {
        QVERIFY(m_sway.key(QStringLiteral("Escape")));
    } else if (input == QLatin1String("button")) {
        QVERIFY(pointer({QStringLiteral("click")}));
    } else {
        // The first movement only tells where the pointer is (entering the window under a still
        // pointer tells nothing); the pointer is not drawn over the show, as it is over the
        // desktop.
        auto still = startPointer({QStringLiteral("to:300,300"), QStringLiteral("wait:6000")});
        QVERIFY(still);
        QVERIFY2(m_sway.waitForOutput(
                     first,
                     [](const QImage& s) {
                         return !showsCursorAt(s, {300, 300});
                     },
                     10000, true),
            "the pointer shows over the show");
        QVERIFY2(!ends(*saver, 2000), "the first pointer movement ended the show");
        QVERIFY(still->waitForFinished(20000));
        QVERIFY(pointer({QStringLiteral("by:30,0")}));
    }
    QVERIFY2(ends(*saver, 20000), "the input did not end the show");
    QCOMPARE(saver->exitCode(), 0);
}

void tst_wayland::outputsComeAndGo()
{
    const auto folder = install();
    QVERIFY(folder);
    const auto saver = startShow(*folder, m_sway.environment());
    QVERIFY(saver);
    QVERIFY(coversEveryOutput(saver->processId()));

    const auto before = m_sway.outputs();
    QVERIFY(m_sway.command(QStringLiteral("create_output")));
    QString added;
    QVERIFY(waitFor([&] {
        for (const auto& output : m_sway.outputs())
            if (std::none_of(before.begin(), before.end(),
                    [&](const auto& o) { return o.first == output.first; }))
                added = output.first;
        return !added.isEmpty();
    }));
    QVERIFY2(coversEveryOutput(saver->processId()), "an output added during the show stays bare");
    QVERIFY(m_sway.waitForOutput(added, [](const QImage& s) { return showsOnly(s, Qt::black); }));

    QVERIFY(m_sway.command(QStringLiteral("output %1 disable").arg(added)));
    QVERIFY2(coversEveryOutput(saver->processId()), "the removed output's window stays");
    QCOMPARE(saver->state(), QProcess::Running);
    QVERIFY(m_sway.waitForOutput(first, showsHalves));

    // At twice the scale the second output is half as large for its windows.
    QVERIFY(m_sway.command(QStringLiteral("output %1 scale 2").arg(second)));
    QVERIFY(waitFor([this] {
        for (const auto& [name, rect] : m_sway.outputs())
            if (name == second)
                return rect.size() == secondSize / 2;
        return false;
    }));
    QVERIFY2(coversEveryOutput(saver->processId()), "a rescaled output is not covered");
    QVERIFY(m_sway.waitForOutput(
        second, [](const QImage& s) { return s.size() == secondSize && showsOnly(s, Qt::black); }));

    QVERIFY(m_sway.key(QStringLiteral("a")));
    QVERIFY(ends(*saver, 20000));
    QCOMPARE(saver->exitCode(), 0);
}

void tst_wayland::idleDaemonStartsShow_data()
{
    coversEveryOutput_data();
}

void tst_wayland::idleDaemonStartsShow()
{
    QFETCH(bool, pictures);
    const auto folder = install(pictures);
    QVERIFY(folder);
    const QString saverPath = folder->filePath(QStringLiteral("lumora"));
    // The README's line, with a second of idle time.
    auto idle = m_sway.process(QStringLiteral("swayidle"),
        {QStringLiteral("timeout"), QStringLiteral("1"), saverPath + QStringLiteral(" /S")},
        m_sway.environment());
    // It says at length that the test has no login manager to ask.
    idle->setStandardOutputFile(QProcess::nullDevice());
    idle->setStandardErrorFile(QProcess::nullDevice());
    idle->start();
    QVERIFY(idle->waitForStarted(10000));
    qint64 pid = 0;
    // swayidle's child is not ours to end when the case fails.
    const auto endShow = qScopeGuard([&pid] {
        if (pid > 0)
            ::kill(static_cast<pid_t>(pid), SIGTERM);
    });
    QVERIFY2(waitFor([&] {
        const auto windows = m_sway.windows();
        pid = windows.empty() ? 0 : windows.front().pid;
        return pid != 0;
    }),
        "swayidle did not start the show");
    QCOMPARE(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)), saverPath);
    QVERIFY(coversEveryOutput(pid));
    QVERIFY(m_sway.waitForOutput(first, showsHalves));
    QVERIFY(m_sway.waitForOutput(second, [pictures](const QImage& s) {
        return showsOnly(s, pictures ? QColor(Qt::green) : QColor(Qt::black));
    }));
    // No second show once this one ends.
    idle->terminate();
    QVERIFY(idle->waitForFinished(10000));

    QVERIFY(m_sway.key(QStringLiteral("a")));
    QVERIFY2(waitFor([pid] { return !QFile::exists(QStringLiteral("/proc/%1").arg(pid)); }),
        "a key did not end the show that swayidle started");
    pid = 0;
}

void tst_wayland::xwaylandCoversEveryOutput_data()
{
    coversEveryOutput_data();
}

void tst_wayland::xwaylandCoversEveryOutput()
{
    QFETCH(bool, pictures);
    const QString display = m_sway.xDisplay();
    QVERIFY2(!display.isEmpty(), "sway offers no XWayland");
    const auto folder = install(pictures);
    QVERIFY(folder);
    QProcessEnvironment env = m_sway.environment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    const auto saver = startShow(*folder, env);
    QVERIFY(saver);
    // The show is sway's full-screen X window; the other output's window stays out of its
    // hands, so sway lists only the show.
    QVERIFY2(waitFor([&] {
        const auto windows = m_sway.windowsOf(saver->processId());
        return windows.size() == 1 && windows.front().shell == QLatin1String("xwayland")
            && windows.front().output == first && windows.front().fullScreen
            && windows.front().rect == QRect(QPoint(), firstSize);
    }),
        "the show is not full screen on XWayland");
    QVERIFY(m_sway.waitForOutput(first, showsHalves));
    QVERIFY2(m_sway.waitForOutput(second,
                 [pictures](const QImage& s) {
                     return showsOnly(s, pictures ? QColor(Qt::green) : QColor(Qt::black));
                 }),
        "the second output is not covered");
    QVERIFY(m_sway.key(QStringLiteral("a")));
    QVERIFY2(ends(*saver, 20000), "a key did not end the show on XWayland");
    QCOMPARE(saver->exitCode(), 0);
}

QTEST_GUILESS_MAIN(tst_wayland)
#include "tst_wayland.moc"
