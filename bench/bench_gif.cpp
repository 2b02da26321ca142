// The first frame of a GIF for a 1920 x 1080 screen: our decode straight at the size that
// covers the screen against Qt's full-size read followed by a smooth scale, on a real
// 6000 x 4000 GIF, on a 10000 x 10000 claim in a file just long enough to vouch for it and on
// a 6000 x 6000 GIF of one colour (the most pixels a byte can stand for).
// Each variant runs in a child process of its own, so that its peak memory is its own.
//
//   bench_gif [RUNS]    default 5 runs; prints the median time and the peak resident memory

#include "badpictures.h"
#include "photolike.h"
#include "picture.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const QSize screen(1920, 1080);

/// The child alone, for the memory every variant starts with.
void nothing(const QString&) { }

void ours(const QString& file)
{
    const lumora::PictureRef picture = lumora::LoadPicture(file, screen);
    if (picture->image.isNull())
        std::exit(2);
}

void qtFull(const QString& file)
{
    QImageReader::setAllocationLimit(1024);
    QImageReader reader(file);
    const QImage full = reader.read();
    if (full.isNull())
        std::exit(2);
    const QImage shown
        = full.scaled(screen, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    if (shown.isNull())
        std::exit(2);
}

struct Figures
{
    double ms = 0;
    long peakKb = 0;
    bool ok = false;
};

/// Runs `variant` in a child and returns its time and peak memory.
Figures inChild(void (*variant)(const QString&), const QString& file)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeFds[0]);
        QElapsedTimer timer;
        timer.start();
        variant(file);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (write(pipeFds[1], &ms, sizeof ms) != sizeof ms)
            _exit(3);
        _exit(0);
    }
    close(pipeFds[1]);
    Figures figures;
    const bool read = ::read(pipeFds[0], &figures.ms, sizeof figures.ms) == sizeof figures.ms;
    close(pipeFds[0]);
    int status = 0;
    rusage usage {};
    wait4(pid, &status, 0, &usage);
    figures.peakKb = usage.ru_maxrss;
    figures.ok = read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return figures;
}

void report(const char* name, void (*variant)(const QString&), const QString& file, int runs)
{
    std::vector<double> times;
    long peak = 0;
    for (int i = 0; i < runs; ++i) {
        const Figures f = inChild(variant, file);
        if (!f.ok) {
            std::printf("  %-34s failed\n", name);
            return;
        }
        times.push_back(f.ms);
        peak = std::max(peak, f.peakKb);
    }
    std::sort(times.begin(), times.end());
    std::printf(
        "  %-34s %9.1f ms  peak %7.1f MB\n", name, times[times.size() / 2], double(peak) / 1024);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir dir;
    using namespace lumora::testdata;

    const QString real = dir.filePath("real.gif");
    {
        const QImage photo = photoLike(QSize(6000, 4000))
                                 .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
        writeFile(real, gifBytes({photo}));
    }
    // 10000 x 10000 claimed by a 32 x 24 frame; zeros after the trailer make the file long
    // enough (2048 pixels a byte) that its length vouches for the claim.
    const QString claim = dir.filePath("claim.gif");
    {
        const QImage frame = quadrants(QSize(32, 24))
                                 .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
        QByteArray bytes = gifBytes({frame}, QSize(10000, 10000));
        bytes.append(QByteArray(10000LL * 10000 / 2048 + 1, '\0'));
        writeFile(claim, bytes);
    }

    // One colour: LZW's best case, the most pixels a byte of file can stand for.
    const QString uniform = dir.filePath("uniform.gif");
    {
        QImage one(6000, 6000, QImage::Format_Indexed8);
        one.setColorTable({qRgb(40, 90, 160)});
        one.fill(0u);
        writeFile(uniform, gifBytes({one}));
    }

    std::printf("GIF first frame for a %d x %d screen, median of %d runs, each in a child:\n",
        screen.width(), screen.height(), runs);
    report("a child that decodes nothing", nothing, real, runs);
    std::printf("6000 x 4000 photo-like GIF (%lld KB):\n", QFileInfo(real).size() / 1024);
    report("LoadPicture (ours)", ours, real, runs);
    report("Qt full-size read + smooth scale", qtFull, real, runs);
    std::printf("10000 x 10000 claim in %lld KB:\n", QFileInfo(claim).size() / 1024);
    report("LoadPicture (ours)", ours, claim, runs);
    report("Qt full-size read + smooth scale", qtFull, claim, runs);
    std::printf("6000 x 6000 of one colour (%lld KB):\n", QFileInfo(uniform).size() / 1024);
    report("LoadPicture (ours)", ours, uniform, runs);
    report("Qt full-size read + smooth scale", qtFull, uniform, runs);
    return 0;
}
