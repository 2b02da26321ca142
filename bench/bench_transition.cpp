// The cost of one frame of a transition at 1920 x 1080: a picture on its own (what every
// repaint costs), a crossfade frame (the old picture's still blended over the new one), a
// pan-and-zoom frame (a picture a tenth larger than the screen, scaled from a moving part of it)
// and a pan-and-zoom frame during its blend. Each frame is the show window's whole repaint, drawn
// by the same widgets into an image as the window's backing store gets it, and timed as the
// processor time of every thread of ours (Qt may hand a drawing to its thread pool).
// Then the show itself under an Xvfb of its own: the times at which crossfade frames were
// painted, against the display's refresh period, and the processor time between transitions;
// and pan and zoom on screen: our processor time and the X server's over seconds of it, divided
// by the frames painted, against the frame above.
//
//   bench_transition [FRAMES]    default 300 frames a variant; prints the median and the
//                                95th percentile in ms, and the transition's buffer

#include "badpictures.h"
#include "fadeoverlay.h"
#include "form1.h"
#include "imagecontrol.h"
#include "photolike.h"
#include "picture.h"
#include "screenshow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const QSize screen(1920, 1080);

double processCpuMs()
{
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return (double(u.ru_utime.tv_sec) + double(u.ru_stime.tv_sec)) * 1e3
        + (double(u.ru_utime.tv_usec) + double(u.ru_stime.tv_usec)) / 1e3;
}

/// The processor time every thread of process `pid` has had, in ms; -1 when it cannot be read.
double processRuntimeMs(pid_t pid)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    const QStringList threads = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (threads.isEmpty())
        return -1;
    double ns = 0;
    for (const QString& thread : threads) {
        QFile schedstat(tasks.filePath(thread + QStringLiteral("/schedstat")));
        // Its first field: nanoseconds on a processor, which /proc's clock ticks round to 10 ms.
        if (schedstat.open(QIODevice::ReadOnly))
            ns += schedstat.readAll().split(' ').value(0).toDouble();
    }
    return ns / 1e6;
}

struct Figures
{
    double median = 0;
    double p95 = 0;
};

/// Runs `frame(i)` then repaints `window` into `target`, `count` times.
Figures measure(QWidget& window, QImage& target, int count, const std::function<void(int)>& frame)
{
    std::vector<double> ms;
    ms.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const double start = processCpuMs();
        frame(i);
        window.render(&target);
        ms.push_back(processCpuMs() - start);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 95 / 100)]};
}

/// An Xvfb of our own at 1920 x 1080; its display name, or empty when none could start.
std::string startXvfb(pid_t& pid)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    pid = fork();
    if (pid == 0) {
        close(fds[0]);
        // Its notes on the display numbers it tried are not ours to print.
        if (const int null = open("/dev/null", O_WRONLY); null >= 0)
            dup2(null, STDERR_FILENO);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24",
            "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string display;
    pollfd wait {fds[0], POLLIN, 0};
    char c = 0;
    while (pid > 0 && poll(&wait, 1, 20000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
        display += c;
    close(fds[0]);
    return display.empty() ? std::string() : ":" + display;
}

/// Records when the transition's still is painted.
class PaintClock : public QObject
{
public:
    explicit PaintClock(const QElapsedTimer& clock) : m_clock(clock) { }
    std::vector<double> times;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            times.push_back(double(m_clock.nsecsElapsed()) / 1e6);
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer& m_clock;
};

/// A show in `folder` of two screen-sized photos, a picture every 20 s, with the extras
/// `extras` (lines of the [Lumora] block).
lumora::Form1::Startup showOfTwoPhotos(const QTemporaryDir& folder, const QByteArray& extras)
{
    QStringList pictures;
    for (int i = 0; i < 2; ++i) {
        pictures << folder.filePath(QStringLiteral("photo%1.jpg").arg(i));
        lumora::testdata::writeFile(pictures.back(),
            lumora::testdata::jpegBytes(lumora::testdata::photoLike(screen, 7 + i)));
    }
    QByteArray ini = "Bench\r\n 1  20000  1  2  0 \r\n 65535  0  0  0  0 \r\n";
    for (const QString& p : pictures)
        ini += p.toUtf8() + "\r\n";
    ini += " \r\n \r\n[Lumora]\r\n" + extras;
    lumora::testdata::writeFile(folder.filePath(QStringLiteral("lumora.ini")), ini);
    return {folder.path(), QStringLiteral("/S"), [] { return false; }};
}

/// The show with a crossfade of `fadeMs` between two screen-sized photos: `transitions` of them,
/// each frame's paint time taken; then the processor time of a second without one.
void liveShow(int transitions, int fadeMs)
{
    QTemporaryDir folder;
    lumora::Form1 form(showOfTwoPhotos(
        folder, "Transition=crossfade\r\nTransitionMs=" + QByteArray::number(fadeMs) + "\r\n"));
    QElapsedTimer clock;
    clock.start();
    PaintClock paints(clock);
    std::vector<double> starts;
    double idleCpu = -1;
    int left = transitions;
    QTimer driver;
    driver.setInterval(50);
    double waitUntil = 0;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* fade = form.findChild<lumora::FadeOverlay*>(QStringLiteral("fade"));
        if (!fade || form.waitingForPicture() || fade->running() || clock.elapsed() < waitUntil)
            return;
        if (paints.times.empty() && starts.empty())
            fade->installEventFilter(&paints);
        if (left > 0) {
            --left;
            starts.push_back(double(clock.nsecsElapsed()) / 1e6);
            form.tmrDisplay_Timer();
            waitUntil = clock.elapsed() + fadeMs / 2.0;
            return;
        }
        // Nothing of ours runs meanwhile: the show alone, between transitions.
        driver.stop();
        const double idleFrom = processCpuMs();
        QTimer::singleShot(2000, &form, [&, idleFrom] {
            idleCpu = processCpuMs() - idleFrom;
            form.endShow();
        });
    });
    driver.start();
    form.Form_Load();

    const QScreen* screen = QGuiApplication::primaryScreen();
    const double hz = lumora::frameRate(screen);
    const double period = 1000 / hz;
    std::vector<double> gaps;
    for (std::size_t i = 1; i < paints.times.size(); ++i) {
        // Gaps within one transition only.
        const auto after = std::upper_bound(starts.begin(), starts.end(), paints.times[i - 1]);
        const auto before = std::upper_bound(starts.begin(), starts.end(), paints.times[i]);
        if (after == before)
            gaps.push_back(paints.times[i] - paints.times[i - 1]);
    }
    std::sort(gaps.begin(), gaps.end());
    if (gaps.empty()) {
        std::printf("\nThe show under Xvfb: no transition frame was painted\n");
        return;
    }
    const auto late
        = std::count_if(gaps.begin(), gaps.end(), [&](double g) { return g > 2 * period; });
    std::printf("\nThe show under Xvfb at %.0f Hz (period %.1f ms), %d crossfades of %d ms: "
                "%zu frames painted\n",
        hz, period, transitions, fadeMs, paints.times.size());
    std::printf("time between painted frames: median %.1f ms, p95 %.1f ms, longest %.1f ms; "
                "%lld of %zu more than two periods apart\n",
        gaps[gaps.size() / 2], gaps[std::min(gaps.size() - 1, gaps.size() * 95 / 100)], gaps.back(),
        static_cast<long long>(late), gaps.size());
    std::printf("processor time in 2 s between transitions: %.1f ms\n", idleCpu);
}

/// What a pan-and-zoom frame costs on screen: the show's photo moving for `seconds`, our
/// processor time (every thread) and the X server `server`'s over that time, a frame painted.
struct OnScreen
{
    double oursMs = -1;
    double serverMs = -1;
    double framesPerSecond = 0;
};

OnScreen panZoomOnScreen(double seconds, pid_t server)
{
    QTemporaryDir folder;
    lumora::Form1 form(showOfTwoPhotos(folder, "Transition=panzoom\r\n"));
    QElapsedTimer clock;
    PaintClock paints(clock);
    OnScreen out;
    double oursFrom = 0, serverFrom = 0;
    QTimer driver;
    driver.setInterval(50);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* cell = form.findChild<lumora::ImageControl*>(QStringLiteral("Image1_0"));
        auto* frames = form.findChild<QTimer*>(QStringLiteral("tmrTransition"));
        if (!cell || !cell->picture() || !frames || !frames->isActive())
            return;
        driver.stop();
        // A second for the first frames to settle, then the window.
        QTimer::singleShot(1000, &form, [&, cell] {
            cell->installEventFilter(&paints);
            oursFrom = processCpuMs();
            serverFrom = processRuntimeMs(server);
            clock.start();
            QTimer::singleShot(int(seconds * 1000), &form, [&] {
                const double ours = processCpuMs() - oursFrom;
                const double onServer = processRuntimeMs(server) - serverFrom;
                const double elapsed = double(clock.nsecsElapsed()) / 1e9;
                if (const auto n = double(paints.times.size()); n > 0) {
                    out.oursMs = ours / n;
                    out.serverMs = serverFrom >= 0 ? onServer / n : -1;
                    out.framesPerSecond = n / elapsed;
                }
                form.endShow();
            });
        });
    });
    driver.start();
    form.Form_Load();
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    pid_t xvfb = -1;
    const std::string display = startXvfb(xvfb);
    if (!display.empty()) {
        setenv("DISPLAY", display.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    } else {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication app(argc, argv);
    const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;

    QWidget window;
    window.setFixedSize(screen);
    window.setAutoFillBackground(true);
    auto* cell = new lumora::ImageControl(&window);
    cell->setGeometry(QRect(QPoint(), screen));
    cell->setPicture(std::make_shared<const lumora::Picture>(
        lumora::Picture {lumora::testdata::photoLike(screen, 1), screen, {}}));
    auto* fade = new lumora::FadeOverlay(&window);
    window.show();
    QImage target(screen, QImage::Format_RGB32);

    const lumora::Picture old {lumora::testdata::photoLike(screen, 2), screen, {}};
    const auto fadeFrame = [&](int i) { fade->setOpacity(1.0 - double(i % 100) / 100); };
    // A picture that pans and zooms is made a tenth larger than its cell; it moves from the
    // whole of it towards a tenth closer.
    const QSize larger = (screen.toSizeF() * 1.1).toSize();
    const auto moving = std::make_shared<const lumora::Picture>(
        lumora::Picture {lumora::testdata::photoLike(larger, 3), larger, {}});
    const auto panFrame = [&](int i) {
        const double t = double(i % 100) / 100;
        const double side = 1 - t * (1 - 1 / 1.1);
        cell->setSource(QRectF(t * 0.05, t * 0.03, side, side));
    };

    std::printf("One frame of the show window at %d x %d, %d frames a variant, ms of processor "
                "time\n",
        screen.width(), screen.height(), frames);
    std::printf("%-34s %8s %8s %8s\n", "variant", "median", "p95", "goal");
    const auto row = [](const char* name, Figures f, const char* goal) {
        std::printf("%-34s %8.2f %8.2f %8s\n", name, f.median, f.p95, goal);
    };

    row("still picture (any repaint)", measure(window, target, frames, [](int) {}), "-");
    fade->start(old.image);
    row("crossfade", measure(window, target, frames, fadeFrame), "<= 4");
    fade->finish();
    const lumora::PictureRef still = cell->picture();
    cell->setPicture(moving);
    const Figures pan = measure(window, target, frames, panFrame);
    row("pan and zoom", pan, "<= 8");
    // The frames measured did move the picture: two of them differ.
    panFrame(10);
    window.render(&target);
    const QImage early = target.copy();
    panFrame(60);
    window.render(&target);
    if (early == target)
        std::printf("(pan and zoom frames came out alike: the figure above is not of a pan)\n");
    fade->start(old.image);
    row("pan and zoom, during its blend",
        measure(window, target, frames,
            [&](int i) {
                fadeFrame(i);
                panFrame(i);
            }),
        "<= 8");
    const double stillMiB = double(fade->still().sizeInBytes()) / (1024.0 * 1024.0);
    fade->finish();
    cell->setSource(QRectF(0, 0, 1, 1));
    cell->setPicture(still);
    std::printf("\nA transition holds one still of the window: %.1f MiB while it runs, none "
                "between transitions (held now: %lld bytes)\n",
        stillMiB, static_cast<long long>(fade->still().sizeInBytes()));
    window.hide();

    bool met = true;
    if (display.empty()) {
        std::printf("\nNo Xvfb: the show's paint times were not measured\n");
    } else {
        liveShow(5, 1000);
        // The frame above, as the screen costs it: painted into the window's backing store,
        // which the X server then copies to its screen.
        constexpr double seconds = 5;
        const OnScreen on = panZoomOnScreen(seconds, xvfb);
        std::printf("\nPan and zoom on screen over %.0f s: %.1f frames painted a second; a frame "
                    "%.2f ms of ours, %.2f ms of the X server's\n",
            seconds, on.framesPerSecond, on.oursMs, on.serverMs);
        const double ratio = on.oursMs > 0 && pan.median > 0 ? on.oursMs / pan.median : -1;
        met = ratio > 0 && ratio <= 2;
        std::printf("  ours on screen / the frame above: %.2f (at most 2)  %s\n", ratio,
            met ? "met" : "FAIL");
    }
    if (xvfb > 0) {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    }
    return met ? 0 : 1;
}
