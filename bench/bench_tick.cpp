// A 24-megapixel photograph for a 1920 x 1080 screen. Apart: the display tick (a picture the
// worker has decoded swapped in, laid out and painted) and the worker's decode (the cell's DCT
// scale and one resample to the cell), against the tick before the worker, what a plain Qt
// viewer does (full-size decode, then a smooth scale to the screen's height) and libjpeg-turbo's
// own scaled decode (djpeg -scale 1/4), the practical floor. Then the show's resident memory
// once the picture is up, for the photograph stored baseline and progressive.
// Each variant runs in a child process of its own, so that its peak memory is its own. A show
// decodes picture after picture in one process, so the 4-megapixel photograph is also timed warm:
// runs after the first in one process, against libjpeg-turbo's decode run the same way.
//
//   bench_tick [PHOTO.jpg] [RUNS]    default: the build's samples/photo-24mp.jpg, 9 runs

#include "childprocess.h"
#include "heap.h"
#include "layout.h"
#include "picture.h"
#include "pictureworker.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <jpeglib.h>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int screenW = 1920;
constexpr int screenH = 1080;
constexpr float twipsPerPixel = 15; // 96 DPI

const lumora::layout::TwipsRect window {0, 0, screenW* twipsPerPixel, screenH* twipsPerPixel};

/// The cell the single layout gives a picture of `natural` pixels, in pixels.
QSize cellOf(QSize natural)
{
    const auto single = lumora::layout::layoutSingle(
        window, natural.width() * twipsPerPixel, natural.height() * twipsPerPixel, true);
    return QSize(int(std::lround(single.cells[0].width / twipsPerPixel)),
        int(std::lround(single.cells[0].height / twipsPerPixel)));
}

/// What the worker does for one picture, off the window's thread: decode for the cell, then
/// resample to it once.
lumora::PictureRef ourDecode(const QString& file)
{
    lumora::PictureWorker::Request request;
    request.path = file;
    request.bound = cellOf;
    request.target = cellOf;
    return lumora::decodeForDisplay(request);
}

/// The tick itself: a decoded picture swapped in, laid out and painted pixel for pixel.
void ourSwap(const lumora::PictureRef& picture, QImage& screen)
{
    const float h = picture->naturalSize.height() * twipsPerPixel;
    const float w = picture->naturalSize.width() * twipsPerPixel;
    const auto single = lumora::layout::layoutSingle(window, w, h, true);
    QPainter painter(&screen);
    painter.fillRect(screen.rect(), Qt::black);
    for (int cell = 0; cell < single.cellCount; ++cell) {
        const auto& r = single.cells[cell];
        painter.drawImage(QPointF(r.left / twipsPerPixel, r.top / twipsPerPixel), picture->image);
    }
}

/// The tick as it was before the worker: decode for the cell on the window's thread, then
/// paint with bilinear scaling.
void tickBefore(const QString& file, QImage& screen)
{
    const lumora::PictureRef picture = lumora::LoadPicture(file, cellOf);
    const float h = picture->naturalSize.height() * twipsPerPixel;
    const float w = picture->naturalSize.width() * twipsPerPixel;
    const auto single = lumora::layout::layoutSingle(window, w, h, true);
    QPainter painter(&screen);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(screen.rect(), Qt::black);
    for (int cell = 0; cell < single.cellCount; ++cell) {
        const auto& r = single.cells[cell];
        painter.drawImage(QRectF(r.left / twipsPerPixel, r.top / twipsPerPixel,
                              r.width / twipsPerPixel, r.height / twipsPerPixel),
            picture->image);
    }
}

/// Resident memory of this process in MB.
double residentMb()
{
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    double kb = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmRSS: %lf kB", &kb) == 1)
            break;
    std::fclose(status);
    return kb / 1024;
}

/// The show's memory once a picture is on screen: the worker decodes it on its thread, the
/// result is kept as the show keeps it, and the process's resident size is printed.
int residentAfterDecode(const QString& file)
{
    lumora::PictureWorker worker;
    lumora::PictureWorker::Request request;
    request.path = file;
    request.bound = cellOf;
    request.target = cellOf;
    lumora::PictureRef kept;
    QEventLoop loop;
    worker.request(std::move(request), [&](const lumora::DecodeResult& result) {
        kept = result.picture;
        loop.quit();
    });
    loop.exec();
    if (!kept)
        return 1;
    std::printf("%.3f 0\n", residentMb());
    return 0;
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

/// libjpeg-turbo's own decode at `eighths`/8, as djpeg makes it (its default settings, RGB rows
/// into one row buffer, nothing kept): the floor, in this process like our decode.
bool libjpegDecode(const QString& file, int eighths)
{
    FILE* in = std::fopen(QFile::encodeName(file).constData(), "rb");
    if (!in)
        return false;
    jpeg_decompress_struct info {};
    jpeg_error_mgr errors {};
    info.err = jpeg_std_error(&errors); // a bad file ends the child, which the parent reports
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, in);
    jpeg_read_header(&info, TRUE);
    info.scale_num = unsigned(eighths);
    info.scale_denom = 8;
    jpeg_start_decompress(&info);
    std::vector<JSAMPLE> row(size_t(info.output_width) * size_t(info.output_components));
    JSAMPROW rows[1] = {row.data()};
    while (info.output_scanline < info.output_height)
        jpeg_read_scanlines(&info, rows, 1);
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(in);
    return true;
}

/// The child: runs one variant `runs` times and prints each run's milliseconds.
int child(const std::string& mode, const QString& file, int runs)
{
    // The heap as the worker's thread keeps it: large blocks get pages of their own, so that a
    // warm run still pays for first touching its buffers, as each picture of a show does.
    lumora::heap::ownPagesFrom(1 << 20);
    QImage screen(screenW, screenH, QImage::Format_RGB32);
    screen.fill(Qt::black);
    if (mode == "resident")
        return residentAfterDecode(file);
    if (mode == "scale") {
        // The DCT scale our decode picks for the cell, as eighths.
        const lumora::PictureRef picture = lumora::LoadPicture(file, cellOf);
        std::printf(
            "%d\n", int(std::lround(8.0 * picture->image.width() / picture->naturalSize.width())));
        return 0;
    }
    const lumora::PictureRef ready = mode == "tick" ? ourDecode(file) : nullptr;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        const double cpuBefore = lumora::bench::processCpuMs();
        if (mode == "decode")
            (void)ourDecode(file);
        else if (mode == "tick")
            ourSwap(ready, screen);
        else if (mode == "before")
            tickBefore(file, screen);
        else if (mode == "full")
            qtFullDecode(file, screen);
        else if (mode == "scaled")
            qtScaledRead(file, screen);
        else if (mode.rfind("libjpeg", 0) == 0) {
            if (!libjpegDecode(file, std::atoi(mode.c_str() + 7)))
                return 1;
        } else if (mode != "idle")
            return 2;
        std::printf(
            "%.3f %.3f\n", timer.nsecsElapsed() / 1e6, lumora::bench::processCpuMs() - cpuBefore);
        std::fflush(stdout);
    }
    return screen.isNull() ? 1 : 0;
}

struct Figures
{
    double medianMs = 0;
    double peakMb = 0;
    double cpuMs = 0; // median processor time
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

/// The runs of one variant so far.
struct Samples
{
    std::vector<double> times;
    std::vector<double> cpu;
    double peakMb = 0;
    bool failed = false;

    [[nodiscard]] std::optional<Figures> figures() const
    {
        if (failed || times.empty())
            return std::nullopt;
        return Figures {median(times), peakMb, median(cpu)};
    }
};

/// Lines of milliseconds and processor milliseconds, as the child prints them.
std::vector<double> numbersOf(const std::string& output)
{
    std::vector<double> values;
    const char* p = output.c_str();
    for (char* end = nullptr;; p = end) {
        const double value = std::strtod(p, &end);
        if (end == p)
            break;
        values.push_back(value);
    }
    return values;
}

/// One run of a variant of our own program, in a fresh child. The child runs it twice and
/// reports the second: the first pays for plugin loading and cold caches.
void sampleSelf(
    const std::string& self, const std::string& mode, const std::string& file, Samples& samples)
{
    const auto result = lumora::bench::runChild({self, "--child", mode, file, "2"});
    if (!result) {
        samples.failed = true;
        return;
    }
    const std::vector<double> values = numbersOf(result->output);
    if (values.size() < 2) {
        samples.failed = true;
        return;
    }
    samples.times.push_back(values[values.size() - 2]);
    samples.cpu.push_back(values.back());
    samples.peakMb = std::max(samples.peakMb, result->peakMb);
}

/// `runs` runs of a variant in one fresh child: the first is the cold figure (plugins, the
/// thread pool and the heap's pages all new), the median of the rest the warm one, which a show
/// that decodes picture after picture pays.
void sampleWarm(const std::string& self, const std::string& mode, const std::string& file, int runs,
    Samples& cold, Samples& warm)
{
    const auto result
        = lumora::bench::runChild({self, "--child", mode, file, std::to_string(runs)});
    const std::vector<double> values = result ? numbersOf(result->output) : std::vector<double>();
    if (values.size() != size_t(runs) * 2 || runs < 2) {
        cold.failed = warm.failed = true;
        return;
    }
    cold.times.push_back(values[0]);
    cold.cpu.push_back(values[1]);
    std::vector<double> times, cpu;
    for (size_t i = 2; i < values.size(); i += 2) {
        times.push_back(values[i]);
        cpu.push_back(values[i + 1]);
    }
    warm.times.push_back(median(times));
    warm.cpu.push_back(median(cpu));
    cold.peakMb = warm.peakMb = std::max(warm.peakMb, result->peakMb);
}

/// Our decode's DCT scale for the cell, in eighths; 0 when unknown.
int ourScale(const std::string& self, const std::string& file)
{
    const auto result = lumora::bench::runChild({self, "--child", "scale", file, "1"});
    return result ? std::atoi(result->output.c_str()) : 0;
}

/// One run of djpeg at `eighths`/8, timed from outside (its start-up, about a millisecond, is
/// in the figure).
void sampleDjpeg(const std::string& file, int eighths, Samples& samples)
{
    QElapsedTimer timer;
    timer.start();
    const auto result = lumora::bench::runChild(
        {"djpeg", "-scale", std::to_string(eighths) + "/8", "-outfile", "/dev/null", file});
    if (!result) {
        samples.failed = true;
        return;
    }
    samples.times.push_back(timer.nsecsElapsed() / 1e6);
    samples.cpu.push_back(result->cpuMs);
    samples.peakMb = std::max(samples.peakMb, result->peakMb);
}

/// The smallest DCT scale, in eighths, at which a picture of `natural` covers its cell.
int smallestCovering(QSize natural)
{
    const QSize cell = cellOf(natural);
    int n = 1;
    while (n < 8
        && ((natural.width() * n + 7) / 8 < cell.width()
            || (natural.height() * n + 7) / 8 < cell.height()))
        ++n;
    return n;
}

void printRow(const char* name, const std::optional<Figures>& figures)
{
    if (figures)
        std::printf("  %-54s %6.1f ms %6.1f ms %6.1f MB\n", name, figures->medianMs, figures->cpuMs,
            figures->peakMb);
    else
        std::printf("  %-54s    failed\n", name);
}

void printBudget(const char* what, double value, const char* rule, bool met)
{
    std::printf("  %-56s %6.2f  (%s)  %s\n", what, value, rule, met ? "met" : "FAIL");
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
    const std::string small = argc > 3 ? argv[3] : LUMORA_BENCH_SMALL_PHOTO;
    if (::access(file.c_str(), R_OK) != 0 || ::access(small.c_str(), R_OK) != 0) {
        std::fprintf(stderr, "no photograph at %s or %s (build the sample_photos target)\n",
            file.c_str(), small.c_str());
        return 1;
    }
    const std::string me = lumora::bench::selfPath(argv[0]);

    const QSize size = QImageReader(QString::fromStdString(file)).size();
    const QSize smallSize = QImageReader(QString::fromStdString(small)).size();
    std::printf("Display tick: %s, %d x %d (%.1f megapixels), screen %d x %d, median of %d "
                "runs\n",
        file.c_str(), size.width(), size.height(), qint64(size.width()) * size.height() / 1e6,
        screenW, screenH, runs);
    const int scale = ourScale(me, file);
    const int smallCovering = smallestCovering(smallSize);
    if (scale <= 0 || smallSize.isEmpty()) {
        std::fprintf(stderr, "cannot decode %s or read %s\n", file.c_str(), small.c_str());
        return 1;
    }

    // The same photograph stored progressive, as some cameras and most web tools write it.
    const std::string progressive
        = "/tmp/lumora-bench-progressive-" + std::to_string(::getpid()) + ".jpg";
    const bool haveProgressive
        = lumora::bench::runChild({"jpegtran", "-progressive", "-outfile", progressive, file})
              .has_value();

    // The variants take turns, run after run, so that a burst of load on this shared machine
    // falls on all of them alike.
    Samples idleRuns, tickRuns, decodeRuns, beforeRuns, fullRuns, scaledRuns, djpegRuns, warmUp;
    Samples smallRuns, smallDjpegScaled, smallDjpegFull;
    Samples residentBaseline, residentProgressive;
    // Cold (first in its process) and warm (median of the runs after it) of ours and libjpeg's.
    Samples smallColdOurs, smallWarmOurs, smallColdScaled, smallWarmScaled, smallColdFull,
        smallWarmFull, coldLibjpeg, warmLibjpeg;
    constexpr int warmRuns = 8;
    sampleDjpeg(file, scale, warmUp); // brings the files into the page cache
    sampleDjpeg(small, 8, warmUp);
    sampleSelf(me, "idle", file, idleRuns);
    for (int run = 0; run < runs; ++run) {
        sampleSelf(me, "tick", file, tickRuns);
        sampleSelf(me, "decode", file, decodeRuns);
        sampleSelf(me, "before", file, beforeRuns);
        sampleSelf(me, "full", file, fullRuns);
        sampleSelf(me, "scaled", file, scaledRuns);
        sampleDjpeg(file, scale, djpegRuns);
        sampleSelf(me, "decode", small, smallRuns);
        sampleDjpeg(small, smallCovering, smallDjpegScaled);
        sampleDjpeg(small, 8, smallDjpegFull);
        sampleWarm(me, "decode", small, warmRuns, smallColdOurs, smallWarmOurs);
        sampleWarm(me, "libjpeg" + std::to_string(smallCovering), small, warmRuns, smallColdScaled,
            smallWarmScaled);
        sampleWarm(me, "libjpeg8", small, warmRuns, smallColdFull, smallWarmFull);
        sampleWarm(me, "libjpeg" + std::to_string(scale), file, 3, coldLibjpeg, warmLibjpeg);
    }
    sampleSelf(me, "resident", file, residentBaseline);
    if (haveProgressive) {
        sampleSelf(me, "resident", progressive, residentProgressive);
        ::unlink(progressive.c_str());
    }
    const auto idle = idleRuns.figures();
    const auto tick = tickRuns.figures();
    const auto decode = decodeRuns.figures();
    const auto before = beforeRuns.figures();
    const auto full = fullRuns.figures();
    const auto scaled = scaledRuns.figures();
    const auto djpeg = djpegRuns.figures();
    const auto smallOurs = smallRuns.figures();
    const auto smallScaled = smallDjpegScaled.figures();
    const auto smallFull = smallDjpegFull.figures();

    const std::string djpegName = "djpeg -scale " + std::to_string(scale) + "/8 (our scale)";
    const std::string smallName
        = "4 MP: djpeg -scale " + std::to_string(smallCovering) + "/8 (smallest that covers)";
    std::printf("\n  %-54s %9s %9s %9s\n", "variant", "median", "CPU", "peak RSS");
    printRow("our tick: swap in a decoded picture, lay out, paint", tick);
    printRow("our decode on the worker: DCT scale + resample", decode);
    printRow("the tick before the worker: decode + bilinear paint", before);
    printRow("Qt full-size decode + smooth scale to 1080", full);
    printRow("Qt scaled read (QImageReader::setScaledSize)", scaled);
    printRow(djpegName.c_str(), djpeg);
    printRow("4 MP: our decode on the worker: DCT scale + resample", smallOurs);
    printRow(smallName.c_str(), smallScaled);
    printRow("4 MP: djpeg at full size", smallFull);
    if (idle)
        std::printf("  %-54s %9s %9s %6.1f MB\n", "(our process doing nothing, for reference)", "",
            "", idle->peakMb);
    std::printf(
        "\n  In one process, the first run (cold) and the median of the %d after it (warm):\n",
        warmRuns - 1);
    const std::string libjpegName
        = "libjpeg-turbo in-process at our scale " + std::to_string(scale) + "/8, warm";
    printRow(libjpegName.c_str(), warmLibjpeg.figures());
    printRow("4 MP: our decode + resample, cold", smallColdOurs.figures());
    printRow("4 MP: our decode + resample, warm", smallWarmOurs.figures());
    const std::string smallLibjpeg
        = "4 MP: libjpeg-turbo in-process at " + std::to_string(smallCovering) + "/8, cold";
    printRow(smallLibjpeg.c_str(), smallColdScaled.figures());
    printRow((smallLibjpeg.substr(0, smallLibjpeg.size() - 4) + "warm").c_str(),
        smallWarmScaled.figures());
    printRow("4 MP: libjpeg-turbo in-process at full size, cold", smallColdFull.figures());
    printRow("4 MP: libjpeg-turbo in-process at full size, warm", smallWarmFull.figures());
    const auto resident = [](const Samples& s) { return s.times.empty() ? -1.0 : s.times.back(); };
    std::printf("\n  %-58s %9.1f MB\n", "resident once the picture is on screen, baseline file",
        resident(residentBaseline));
    std::printf("  %-58s %9.1f MB\n", "  the same photograph stored progressive",
        resident(residentProgressive));

    std::printf("\nBudgets (each ratio beside its floor, from the runs above):\n");
    bool allMet = true;
    const auto budget = [&](const char* what, double value, const char* rule, bool met) {
        printBudget(what, value, rule, met);
        allMet &= met;
    };
    if (decode && djpeg) {
        budget("24 MP: our decode + resample / djpeg at our scale (time)",
            decode->medianMs / djpeg->medianMs, "at most 1.05",
            decode->medianMs <= 1.05 * djpeg->medianMs);
        budget("24 MP: the same in processor time", decode->cpuMs / djpeg->cpuMs, "at most 1.05",
            decode->cpuMs <= 1.05 * djpeg->cpuMs);
        if (const auto inProcess = warmLibjpeg.figures())
            std::printf("  %-56s %6.2f  (for reference)\n",
                "  against libjpeg-turbo in-process, warm (CPU)", decode->cpuMs / inProcess->cpuMs);
    } else {
        std::printf("  against djpeg: not measured (is djpeg installed?)\n");
        allMet = false;
    }
    if (smallOurs && smallScaled && smallFull) {
        const double floor = std::min(smallScaled->medianMs, smallFull->medianMs);
        // A fresh process against a fresh djpeg: the cold figure, for reference.
        std::printf("  %-56s %6.2f  (for reference)\n",
            "4 MP, cold: our decode + resample / the quicker djpeg", smallOurs->medianMs / floor);
    } else {
        allMet = false;
    }
    const auto smallWarm = smallWarmOurs.figures();
    const auto warmScaled = smallWarmScaled.figures();
    const auto warmFull = smallWarmFull.figures();
    if (smallWarm && warmScaled && warmFull) {
        const double floor = std::min(warmScaled->medianMs, warmFull->medianMs);
        budget("4 MP, warm: ours / the quicker in-process libjpeg (time)",
            smallWarm->medianMs / floor, "at most 1.15", smallWarm->medianMs <= 1.15 * floor);
        std::printf("  %-56s %6.2f  (for reference)\n", "  the same in processor time",
            smallWarm->cpuMs / std::min(warmScaled->cpuMs, warmFull->cpuMs));
    } else {
        allMet = false;
    }
    if (tick && before) {
        budget("our tick / the tick before (time)", tick->medianMs / before->medianMs,
            "at most 1.00", tick->medianMs <= before->medianMs);
    } else {
        allMet = false;
    }
    if (decode && full) {
        const double speedup = full->medianMs / decode->medianMs;
        budget("full decode + scale / our decode (time)", speedup, "at least 1.50", speedup >= 1.5);
        const double memory = decode->peakMb / full->peakMb;
        budget("our decode / full decode + scale (peak memory)", memory, "under 0.33",
            memory < 1.0 / 3);
    } else {
        allMet = false;
    }
    if (const double base = resident(residentBaseline), prog = resident(residentProgressive);
        base > 0 && prog > 0) {
        // libjpeg's coefficient buffers of a progressive file are given back after it.
        budget("resident after progressive - after baseline (MB)", prog - base, "at most 16",
            prog - base <= 16);
    }
    if (scaled && djpeg)
        std::printf("  %-56s %6.2f  (for reference)\n",
            "Qt scaled read / djpeg at our scale (time)", scaled->medianMs / djpeg->medianMs);
    std::printf("\n%s\n", allMet ? "All budgets met." : "Some budget FAILS.");
    return allMet ? 0 : 1;
}
