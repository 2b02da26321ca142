// The cost of one frame of a transition at 1920 x 1080: a picture on its own (what every
// repaint costs), a crossfade frame (the old picture's still blended over the new one), a
// pan-and-zoom frame (the picture scaled from a moving part of it) and a pan-and-zoom frame
// during its blend. Each frame is the show window's whole repaint, drawn by the same widgets
// into an image as the window's backing store gets it, on the offscreen platform.
//
//   bench_transition [FRAMES]    default 300 frames a variant; prints the median and the
//                                95th percentile in ms of one core, and the transition's buffer

#include "fadeoverlay.h"
#include "imagecontrol.h"
#include "photolike.h"
#include "picture.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace {

const QSize screen(1920, 1080);

double threadMs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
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
        const double start = threadMs();
        frame(i);
        window.render(&target);
        ms.push_back(threadMs() - start);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 95 / 100)]};
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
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
    // From the whole picture towards a tenth closer, as the show moves it.
    const auto panFrame = [&](int i) {
        const double t = double(i % 100) / 100;
        const double side = 1 - t * (1 - 1 / 1.1);
        cell->setSource(QRectF(t * 0.05, t * 0.03, side, side));
    };

    std::printf("One frame of the show window at %d x %d, %d frames a variant, ms of one core\n",
        screen.width(), screen.height(), frames);
    std::printf("%-34s %8s %8s %8s\n", "variant", "median", "p95", "goal");
    const auto row = [](const char* name, Figures f, const char* goal) {
        std::printf("%-34s %8.2f %8.2f %8s\n", name, f.median, f.p95, goal);
    };

    row("still picture (any repaint)", measure(window, target, frames, [](int) {}), "-");
    fade->start(old.image);
    row("crossfade", measure(window, target, frames, fadeFrame), "<= 4");
    fade->finish();
    row("pan and zoom", measure(window, target, frames, panFrame), "<= 8");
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
    std::printf("\nA transition holds one still of the window: %.1f MiB while it runs, none "
                "between transitions (held now: %lld bytes)\n",
        stillMiB, static_cast<long long>(fade->still().sizeInBytes()));
    return 0;
}
