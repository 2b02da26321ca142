// One display tick on a 24-megapixel photograph for a 1920 x 1080 screen, side by side with
// what a plain Qt viewer does (full-size decode, then a smooth scale to the screen's height)
// and with libjpeg-turbo's own scaled decode (djpeg -scale 1/4), the practical floor.
// Each variant runs in a child process of its own, so that its peak memory is its own.
//
//   bench_tick [PHOTO.jpg] [RUNS]    default: the build's samples/photo-24mp.jpg, 9 runs

#include "layout.h"
#include "picture.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int screenW = 1920;
constexpr int screenH = 1080;
constexpr float twipsPerPixel = 15; // 96 DPI

const lumora::layout::TwipsRect window {0, 0, screenW* twipsPerPixel, screenH* twipsPerPixel};

/// One run of our display tick: load, measure, lay out the single layout, paint the cells.
/// `cellBound` asks the loader for the cell's own size instead of the screen's.
void ourTick(const QString& file, QImage& screen, bool cellBound)
{
    const auto cellOf = [](QSize natural) {
        const auto single = lumora::layout::layoutSingle(
            window, natural.width() * twipsPerPixel, natural.height() * twipsPerPixel, true);
        return QSize(int(std::ceil(single.cells[0].width / twipsPerPixel)),
            int(std::ceil(single.cells[0].height / twipsPerPixel)));
    };
    const lumora::PictureRef picture = cellBound
        ? lumora::LoadPicture(file, cellOf)
        : lumora::LoadPicture(file, QSize(screenW, screenH));
    const float h = picture->naturalSize.height() * twipsPerPixel;
    const float w = picture->naturalSize.width() * twipsPerPixel;
    const auto single = lumora::layout::layoutSingle(window, w, h, true);
    QPainter painter(&screen);
    painter.setRenderHint(QPainter::SmoothPixmapTransform); // as the show's cells paint
    painter.fillRect(screen.rect(), Qt::black);
    for (int cell = 0; cell < single.cellCount; ++cell) {
        const auto& r = single.cells[cell];
        painter.drawImage(QRectF(r.left / twipsPerPixel, r.top / twipsPerPixel,
                              r.width / twipsPerPixel, r.height / twipsPerPixel),
            picture->image);
    }
}

/// What a plain Qt viewer does: decode at full size (allowed past Qt's 128 MB limit), then
/// scale smoothly to the screen's height.
void qtFullDecode(const QString& file, QImage& screen)
{
    QImageReader::setAllocationLimit(1024);
    QImageReader reader(file);
    reader.setAutoTransform(true);
    const QImage full = reader.read();
    screen = full.scaledToHeight(screenH, Qt::SmoothTransformation);
}

/// Qt's reader asked for a scaled read (libjpeg's DCT scaling plus a smooth scale).
void qtScaledRead(const QString& file, QImage& screen)
{
    QImageReader reader(file);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.height() > 0)
        reader.setScaledSize(QSize(int(qint64(size.width()) * screenH / size.height()), screenH));
    screen = reader.read();
}

/// The child: runs one variant `runs` times and prints each run's milliseconds.
int child(const std::string& mode, const QString& file, int runs)
{
    QImage screen(screenW, screenH, QImage::Format_RGB32);
    screen.fill(Qt::black);
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        if (mode == "tick" || mode == "tick-cell")
            ourTick(file, screen, mode == "tick-cell");
        else if (mode == "full")
            qtFullDecode(file, screen);
        else if (mode == "scaled")
            qtScaledRead(file, screen);
        else if (mode != "idle")
            return 2;
        std::printf("%.3f\n", timer.nsecsElapsed() / 1e6);
        std::fflush(stdout);
    }
    return screen.isNull() ? 1 : 0;
}

struct Figures
{
    double medianMs = 0;
    double peakMb = 0;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

/// Runs `argv` as a child; returns its output and its peak resident memory in MB.
std::optional<std::pair<std::string, double>> runChild(const std::vector<std::string>& argv)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return std::nullopt;
    const pid_t pid = ::fork();
    if (pid < 0)
        return std::nullopt;
    if (pid == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    std::string output;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, size_t(n));
    ::close(pipeFds[0]);
    int status = 0;
    rusage usage {};
    if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return std::make_pair(output, usage.ru_maxrss / 1024.0);
}

/// The runs of one variant so far.
struct Samples
{
    std::vector<double> times;
    double peakMb = 0;
    bool failed = false;

    [[nodiscard]] std::optional<Figures> figures() const
    {
        if (failed || times.empty())
            return std::nullopt;
        return Figures {median(times), peakMb};
    }
};

/// One run of a variant of our own program, in a fresh child. The child runs it twice and
/// reports the second: the first pays for plugin loading and cold caches.
void sampleSelf(
    const std::string& self, const std::string& mode, const std::string& file, Samples& samples)
{
    const auto result = runChild({self, "--child", mode, file, "2"});
    if (!result) {
        samples.failed = true;
        return;
    }
    std::vector<double> times;
    const char* p = result->first.c_str();
    for (char* end = nullptr;; p = end) {
        const double value = std::strtod(p, &end);
        if (end == p)
            break;
        times.push_back(value);
    }
    if (times.empty()) {
        samples.failed = true;
        return;
    }
    samples.times.push_back(times.back());
    samples.peakMb = std::max(samples.peakMb, result->second);
}

/// One run of djpeg, timed from outside (its start-up is in the figure).
void sampleDjpeg(const std::string& file, Samples& samples)
{
    QElapsedTimer timer;
    timer.start();
    const auto result = runChild({"djpeg", "-scale", "1/4", "-outfile", "/dev/null", file});
    if (!result) {
        samples.failed = true;
        return;
    }
    samples.times.push_back(timer.nsecsElapsed() / 1e6);
    samples.peakMb = std::max(samples.peakMb, result->second);
}

void printRow(const char* name, const std::optional<Figures>& figures)
{
    if (figures)
        std::printf("  %-46s %9.1f ms %9.1f MB\n", name, figures->medianMs, figures->peakMb);
    else
        std::printf("  %-46s    failed\n", name);
}

void printBudget(const char* what, double value, const char* rule, bool met)
{
    std::printf("  %-52s %6.2f  (%s)  %s\n", what, value, rule, met ? "met" : "NOT MET");
}

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc >= 5 && std::strcmp(argv[1], "--child") == 0) {
        QGuiApplication app(argc, argv);
        return child(argv[2], QString::fromLocal8Bit(argv[3]), std::atoi(argv[4]));
    }
    const std::string file = argc > 1 ? argv[1] : LUMORA_BENCH_PHOTO;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
    if (::access(file.c_str(), R_OK) != 0) {
        std::fprintf(
            stderr, "no photograph at %s (build the sample_photos target)\n", file.c_str());
        return 1;
    }
    char self[4096];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    const std::string me = length > 0 ? std::string(self, size_t(length)) : argv[0];

    QImageReader probe(QString::fromStdString(file));
    const QSize size = probe.size();
    std::printf("Display tick: %s, %d x %d (%.1f megapixels), screen %d x %d, median of %d "
                "runs\n",
        file.c_str(), size.width(), size.height(), qint64(size.width()) * size.height() / 1e6,
        screenW, screenH, runs);

    // The variants take turns, run after run, so that a burst of load on this shared machine
    // falls on all of them alike.
    Samples idleRuns, tickRuns, cellRuns, fullRuns, scaledRuns, djpegRuns, warmUp;
    sampleDjpeg(file, warmUp); // brings the file into the page cache
    sampleSelf(me, "idle", file, idleRuns);
    for (int run = 0; run < runs; ++run) {
        sampleSelf(me, "tick", file, tickRuns);
        sampleSelf(me, "tick-cell", file, cellRuns);
        sampleSelf(me, "full", file, fullRuns);
        sampleSelf(me, "scaled", file, scaledRuns);
        sampleDjpeg(file, djpegRuns);
    }
    const auto idle = idleRuns.figures();
    const auto tick = tickRuns.figures();
    const auto cell = cellRuns.figures();
    const auto full = fullRuns.figures();
    const auto scaled = scaledRuns.figures();
    const auto djpeg = djpegRuns.figures();

    std::printf("\n  %-46s %12s %12s\n", "variant", "median", "peak RSS");
    printRow("our tick (load, measure, layout, paint)", tick);
    printRow("  the same, decoded for the cell's size", cell);
    printRow("Qt full-size decode + smooth scale to 1080", full);
    printRow("Qt scaled read (QImageReader::setScaledSize)", scaled);
    printRow("djpeg -scale 1/4 -outfile /dev/null", djpeg);
    if (idle)
        std::printf("  %-46s %12s %9.1f MB\n", "(our process doing nothing, for reference)", "",
            idle->peakMb);

    std::printf("\nBudgets:\n");
    bool allMet = true;
    if (tick && djpeg) {
        const double ratio = tick->medianMs / djpeg->medianMs;
        printBudget("our tick / djpeg -scale 1/4 (time)", ratio, "at most 1.50", ratio <= 1.5);
        allMet &= ratio <= 1.5;
    } else {
        std::printf("  our tick against djpeg: not measured (is djpeg installed?)\n");
        allMet = false;
    }
    if (tick && full) {
        const double speedup = full->medianMs / tick->medianMs;
        printBudget(
            "full decode + scale / our tick (time)", speedup, "at least 1.50", speedup >= 1.5);
        const double memory = tick->peakMb / full->peakMb;
        printBudget(
            "our tick / full decode + scale (peak memory)", memory, "under 0.33", memory < 1.0 / 3);
        allMet &= speedup >= 1.5 && memory < 1.0 / 3;
    } else {
        allMet = false;
    }
    if (tick && scaled)
        std::printf("  %-52s %6.2f  (for reference)\n", "Qt scaled read / djpeg -scale 1/4 (time)",
            djpeg ? scaled->medianMs / djpeg->medianMs : 0.0);
    std::printf("\n%s\n", allMet ? "All budgets met." : "Some budget is NOT met.");
    return allMet ? 0 : 1;
}
