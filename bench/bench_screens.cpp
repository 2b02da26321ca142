// What a second screen that shows pictures of its own costs the running show: `lumora /S` over the
// same 4-megapixel photographs every second, on one 1920 x 1080 Xvfb, then with
// OtherScreens=pictures on an Xvfb of 3840 x 1080 shown as two monitors of 1920 x 1080 side by
// side (RandR 1.5 monitors: Qt takes each for a screen). The two take turns. For each, its
// processor time a tick (utime + stime from /proc over a window, divided by the pictures that
// appeared on the main screen), the X server's meanwhile, and its resident memory (the median of
// samples every quarter second) with its anonymous and shared parts. The pictures that appear on
// the second screen are counted too: the show draws there, or the row says it does not.
//
//   bench_screens [SECONDS] [RUNS]    default: a window of 20 s a show, 3 runs

#include "showbench.h"
#include "xscreen.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPoint>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using lumora::bench::median;
using lumora::bench::Resident;
using lumora::bench::XScreen;

constexpr int screenW = 1920, screenH = 1080;
constexpr int intervalMs = 1000;

/// Watches the pictures of one screen: points inside the cell of a 3:2 picture at its left edge
/// (the show's single layout), a new picture when what they show changes and holds for two
/// readings, so that a picture drawn in parts counts once.
class ScreenWatch
{
public:
    explicit ScreenWatch(int left) : m_left(left) { }

    /// Reads the screen again; true when a new picture has appeared on it.
    bool look(XScreen& screen)
    {
        std::array<quint32, 5> now {};
        static constexpr std::array<QPoint, 5> probes {
            {{480, 300}, {960, 540}, {1440, 800}, {700, 900}, {1200, 200}}};
        for (std::size_t i = 0; i < probes.size(); ++i)
            now[i] = screen.pixel(m_left + probes[i].x(), probes[i].y());
        const bool appeared = differs(now, m_shown) && !differs(now, m_candidate);
        if (appeared)
            m_shown = now;
        m_candidate = now;
        return appeared;
    }
    /// True once anything but black is on the screen.
    [[nodiscard]] bool showing() const { return differs(m_candidate, {}); }

private:
    static bool differs(const std::array<quint32, 5>& a, const std::array<quint32, 5>& b)
    {
        for (std::size_t i = 0; i < a.size(); ++i)
            for (int shift = 0; shift < 24; shift += 8)
                if (std::abs(int(a[i] >> shift & 0xff) - int(b[i] >> shift & 0xff)) > 2)
                    return true;
        return false;
    }

    int m_left;
    std::array<quint32, 5> m_shown {}, m_candidate {};
};

/// One show's window of measurement.
struct Turn
{
    double cpuMs = -1;
    double serverCpuMs = -1;
    int ticks = 0; // pictures that appeared on the main screen
    int second = 0; // and on the second screen
    Resident resident;
    [[nodiscard]] double perTick() const { return ticks > 0 && cpuMs >= 0 ? cpuMs / ticks : -1; }
    [[nodiscard]] double serverPerTick() const
    {
        return ticks > 0 && serverCpuMs >= 0 ? serverCpuMs / ticks : -1;
    }
};

/// Runs the show of `pictures` on `screen`, with pictures on its second screen when `twoScreens`,
/// and watches it for `seconds` once its first picture is up and two more ticks have gone.
Turn runShow(XScreen& screen, bool twoScreens, const QStringList& pictures, double seconds)
{
    QTemporaryDir folder;
    QByteArray ini = lumora::bench::settingsFor(pictures, intervalMs, false);
    if (twoScreens)
        ini += "[Lumora]\r\nOtherScreens=pictures\r\n";
    QProcess show;
    Turn turn;
    if (!lumora::bench::startShow(show, folder, screen.name(), ini))
        return turn;
    ScreenWatch main(0), second(screenW);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 30000) {
        main.look(screen);
        if (main.showing())
            break;
        QThread::msleep(20);
    }
    QThread::msleep(2 * intervalMs);
    main.look(screen);
    second.look(screen);
    const qint64 pid = show.processId();
    const double from = lumora::bench::cpuSecondsOf(pid);
    const double serverFrom = lumora::bench::cpuSecondsOf(screen.serverPid());
    std::vector<double> total, anonymous, shared;
    QElapsedTimer window, sampled;
    window.start();
    sampled.start();
    while (window.elapsed() < seconds * 1000) {
        QThread::msleep(10);
        turn.ticks += main.look(screen) ? 1 : 0;
        if (twoScreens)
            turn.second += second.look(screen) ? 1 : 0;
        if (sampled.elapsed() >= 250) {
            const Resident r = lumora::bench::residentOf(pid);
            total.push_back(r.total);
            anonymous.push_back(r.anonymous);
            shared.push_back(r.shared);
            sampled.restart();
        }
    }
    const double to = lumora::bench::cpuSecondsOf(pid);
    const double serverTo = lumora::bench::cpuSecondsOf(screen.serverPid());
    if (from >= 0 && to >= 0 && show.state() == QProcess::Running)
        turn.cpuMs = (to - from) * 1000;
    if (serverFrom >= 0 && serverTo >= 0)
        turn.serverCpuMs = (serverTo - serverFrom) * 1000;
    turn.resident
        = {.total = median(total), .anonymous = median(anonymous), .shared = median(shared)};
    show.terminate();
    if (!show.waitForFinished(5000)) {
        show.kill();
        show.waitForFinished(5000);
    }
    return turn;
}

/// The median over `turns` of what `what` reads from each.
template<typename Read>
double medianOf(const std::vector<Turn>& turns, Read what)
{
    std::vector<double> v;
    for (const Turn& t : turns)
        if (const double x = what(t); x >= 0)
            v.push_back(x);
    return median(v);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 20;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    if (!(seconds > 0)) {
        std::fprintf(stderr, "usage: bench_screens [SECONDS] [RUNS]\n");
        return 2;
    }
    for (const char* tool : {"Xvfb", "xrandr"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            std::fprintf(stderr, "%s is missing: scripts/install-deps installs it\n", tool);
            return 1;
        }
    QStringList pictures;
    for (int i = 1; i <= 3; ++i)
        pictures << QStringLiteral(LUMORA_BENCH_SAMPLES "/photo-4mp-%1.jpg").arg(i);
    for (const QString& f : pictures)
        if (!QFile::exists(f)) {
            std::fprintf(
                stderr, "no photograph at %s (build the sample_photos target)\n", qPrintable(f));
            return 1;
        }
    XScreen one, two;
    if (!one.start(screenW, screenH) || !two.start(2 * screenW, screenH, 2)) {
        std::fprintf(stderr, "Xvfb did not start, or would not show two monitors\n");
        return 1;
    }

    // The two take turns, so that a busier stretch of the machine falls on both.
    std::vector<Turn> single, both;
    for (int run = 0; run < runs; ++run) {
        single.push_back(runShow(one, false, pictures, seconds));
        both.push_back(runShow(two, true, pictures, seconds));
    }

    std::printf("The running show, %d x %d JPEGs every %d ms, windows of %.0f s, medians of %d "
                "runs\n\n",
        2448, 1632, intervalMs, seconds, runs);
    std::printf("  %-34s %10s %10s %7s %7s %9s %9s %9s\n", "", "CPU/tick", "X server", "ticks",
        "second", "resident", "anon", "shared");
    const auto print = [](const char* who, const std::vector<Turn>& turns) {
        int ticks = 0, second = 0;
        for (const Turn& t : turns) {
            ticks += t.ticks;
            second += t.second;
        }
        std::printf("  %-34s %7.1f ms %7.1f ms %7d %7d %6.1f MB %6.1f MB %6.1f MB\n", who,
            medianOf(turns, [](const Turn& t) { return t.perTick(); }),
            medianOf(turns, [](const Turn& t) { return t.serverPerTick(); }), ticks, second,
            medianOf(turns, [](const Turn& t) { return t.resident.total; }),
            medianOf(turns, [](const Turn& t) { return t.resident.anonymous; }),
            medianOf(turns, [](const Turn& t) { return t.resident.shared; }));
    };
    print("one screen", single);
    print("two screens, OtherScreens=pictures", both);

    std::printf("\nBudgets:\n");
    bool allMet = true;
    const auto budget = [&](const char* what, double value, const char* rule, bool met) {
        std::printf("  %-52s %8.2f  (%s)  %s\n", what, value, rule, met ? "met" : "FAIL");
        allMet &= met;
    };
    const double cpuOne = medianOf(single, [](const Turn& t) { return t.perTick(); });
    const double cpuTwo = medianOf(both, [](const Turn& t) { return t.perTick(); });
    const double ratio = cpuOne > 0 && cpuTwo > 0 ? cpuTwo / cpuOne : -1;
    budget(
        "two screens' CPU a tick / one screen's", ratio, "at most 1.6", ratio > 0 && ratio <= 1.6);
    const double more = medianOf(both, [](const Turn& t) { return t.resident.total; })
        - medianOf(single, [](const Turn& t) { return t.resident.total; });
    budget("two screens' resident memory - one screen's (MB)", more, "at most 10", more <= 10);
    int second = 0, ticks = 0;
    for (const Turn& t : both) {
        second += t.second;
        ticks += t.ticks;
    }
    // Each tick moves the second screen on too.
    budget("pictures on the second screen / on the main one",
        ticks > 0 ? double(second) / ticks : 0, "at least 0.9", ticks > 0 && second >= 0.9 * ticks);
    std::printf("\n%s\n", allMet ? "All budgets met." : "Some budget FAILS.");
    return allMet ? 0 : 1;
}
