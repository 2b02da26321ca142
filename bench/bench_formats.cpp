// The newer readers for a 1920 x 1080 cell, each beside a full-size read of the same file:
// a 12-megapixel HEIC, and a 24-megapixel PNG, WebP and TIFF. The full-size read is Qt's own
// (QImageReader with the image-format plugins); Qt has no HEIC reader, so for HEIC it is what a
// HEIF plugin for Qt does: libheif's full-size RGBA decode copied into a QImage. PNG and TIFF
// are also measured against their library's floor, the rows decoded and nothing more: libpng's
// row read (each pass's rows of an interlaced file, no transformation) and libtiff's strip read
// (TIFFReadEncodedStrip or TIFFReadEncodedTile of every one). Each variant runs in a child
// process of its own, so that its peak memory is its own.
//
//   bench_formats [FOLDER] [RUNS]   default: the build's bench-formats/ (the photos are drawn
//                                   there on the first run), 5 runs

#include "badpictures.h"
#include "childprocess.h"
#include "formatfixtures.h"
#include "photolike.h"
#include "picture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QTransform>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <libheif/heif.h>
#include <memory>
#include <png.h>
#include <string>
#include <tiffio.h>
#include <vector>

namespace {

constexpr int cellW = 1920;
constexpr int cellH = 1080;

struct Photo
{
    const char* name;
    const char* label;
    QSize size;
};

const Photo photos[] = {
    {"photo-12mp.heic", "HEIC 4032 x 3024 (12 MP)", {4032, 3024}},
    {"photo-24mp.png", "PNG 6000 x 4000 (24 MP)", {6000, 4000}},
    {"photo-24mp.webp", "WebP 6000 x 4000 (24 MP)", {6000, 4000}},
    {"photo-24mp.tif", "TIFF 6000 x 4000 (24 MP)", {6000, 4000}},
};

/// Draws the photos that are not in `folder` yet.
bool makePhotos(const QDir& folder)
{
    using namespace lumora::testdata;
    bool ok = folder.mkpath(QStringLiteral("."));
    for (const Photo& photo : photos) {
        const QString path = folder.filePath(photo.name);
        if (QFile::exists(path))
            continue;
        std::printf("drawing %s ...\n", qPrintable(path));
        std::fflush(stdout);
        const QImage image = photoLike(photo.size, 21);
        const QString name = photo.name;
        const QByteArray bytes = name.endsWith(".heic") ? heicBytes(image, 1, 70)
            : name.endsWith(".png")                     ? pngBytes(image)
            : name.endsWith(".webp")                    ? webpBytes(image, false)
                                                        : tiffBytes(image);
        ok &= !bytes.isEmpty() && writeFile(path, bytes);
    }
    return ok;
}

/// Qt's full-size read, allowed past its 128 MB limit; for HEIC, libheif's full-size decode
/// copied into a QImage, as a HEIF plugin for Qt does.
QImage fullRead(const QString& file)
{
    if (!file.endsWith(".heic")) {
        QImageReader::setAllocationLimit(1024);
        QImageReader reader(file);
        reader.setAutoTransform(true);
        return reader.read();
    }
    heif_init(nullptr);
    const std::unique_ptr<heif_context, void (*)(heif_context*)> context(
        heif_context_alloc(), heif_context_free);
    if (heif_context_read_from_file(context.get(), QFile::encodeName(file).constData(), nullptr)
            .code
        != heif_error_Ok)
        return {};
    heif_image_handle* handle = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &handle).code != heif_error_Ok)
        return {};
    heif_image* decoded = nullptr;
    const heif_error error = heif_decode_image(
        handle, &decoded, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr);
    heif_image_handle_release(handle);
    if (error.code != heif_error_Ok)
        return {};
    int stride = 0;
    const uint8_t* plane
        = heif_image_get_plane_readonly(decoded, heif_channel_interleaved, &stride);
    const int w = heif_image_get_width(decoded, heif_channel_interleaved);
    const int h = heif_image_get_height(decoded, heif_channel_interleaved);
    QImage image = QImage(plane, w, h, stride, QImage::Format_RGBA8888).copy();
    heif_image_release(decoded);
    return image;
}

/// libpng's own row read: every row of every pass inflated and unfiltered into one row, as the
/// file packs its pixels. The pixel count, 0 on failure.
qint64 pngFloor(const QString& file)
{
    FILE* f = std::fopen(QFile::encodeName(file).constData(), "rb");
    if (!f)
        return 0;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    qint64 pixels = 0;
    std::vector<png_byte> row;
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, f);
        png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
        png_read_info(png, info);
        const png_uint_32 width = png_get_image_width(png, info);
        const png_uint_32 height = png_get_image_height(png, info);
        const bool interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
        png_read_update_info(png, info);
        row.resize(png_get_rowbytes(png, info));
        for (int pass = 0; pass < (interlaced ? 7 : 1); ++pass) {
            const png_uint_32 rows = interlaced ? PNG_PASS_ROWS(height, pass) : height;
            if (interlaced && PNG_PASS_COLS(width, pass) == 0)
                continue;
            for (png_uint_32 r = 0; r < rows; ++r)
                png_read_row(png, row.data(), nullptr);
        }
        pixels = qint64(width) * height;
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return pixels;
}

/// libtiff's own strip (or tile) read: every one decoded into one buffer. The pixel count, 0 on
/// failure.
qint64 tiffFloor(const QString& file)
{
    TIFF* tif = TIFFOpen(QFile::encodeName(file).constData(), "r");
    if (!tif)
        return 0;
    uint32_t width = 0, height = 0;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height);
    const bool tiled = TIFFIsTiled(tif);
    const tmsize_t size = tiled ? TIFFTileSize(tif) : TIFFStripSize(tif);
    std::vector<unsigned char> buffer(size_t(std::max<tmsize_t>(size, 1)));
    const uint32_t count = tiled ? TIFFNumberOfTiles(tif) : TIFFNumberOfStrips(tif);
    bool ok = true;
    for (uint32_t i = 0; i < count && ok; ++i)
        ok = (tiled ? TIFFReadEncodedTile(tif, i, buffer.data(), size)
                    : TIFFReadEncodedStrip(tif, i, buffer.data(), size))
            >= 0;
    TIFFClose(tif);
    return ok ? qint64(width) * height : 0;
}

/// The child: runs one variant `runs` times and prints each run's milliseconds.
int child(const std::string& mode, const QString& file, int runs)
{
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        QSize got;
        if (mode == "ours")
            got = lumora::LoadPicture(file, QSize(cellW, cellH))->image.size();
        else if (mode == "full")
            got = fullRead(file).size();
        else if (mode == "floor")
            got = (file.endsWith(".png") ? pngFloor(file) : tiffFloor(file)) > 0 ? QSize(1, 1)
                                                                                 : QSize();
        else if (mode != "idle")
            return 2;
        if (mode != "idle" && got.isEmpty())
            return 1;
        std::printf("%.3f\n", timer.nsecsElapsed() / 1e6);
        std::fflush(stdout);
    }
    // The peak of this program since its exec, not of the process forked before it.
    const long peakKb = lumora::bench::peakKbSinceExec();
    if (peakKb < 0)
        return 1;
    std::printf("peak %ld\n", peakKb);
    return 0;
}

struct Samples
{
    std::vector<double> times;
    double peakMb = 0;
    bool failed = false;

    [[nodiscard]] double medianMs() const
    {
        std::vector<double> v = times;
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }
    [[nodiscard]] bool ok() const { return !failed && !times.empty(); }
};

/// One run in a fresh child, which runs the variant twice and reports the second: the first
/// pays for plugin loading and cold caches.
void sample(
    const std::string& self, const std::string& mode, const std::string& file, Samples& samples)
{
    const auto result = lumora::bench::runChild({self, "--child", mode, file, "2"});
    if (!result) {
        samples.failed = true;
        return;
    }
    std::vector<double> times;
    double peakKb = 0;
    for (const QByteArray& line : QByteArray::fromStdString(result->output).split('\n')) {
        if (line.startsWith("peak "))
            peakKb = line.mid(5).toDouble();
        else if (!line.isEmpty())
            times.push_back(line.toDouble());
    }
    if (times.empty() || peakKb <= 0) {
        samples.failed = true;
        return;
    }
    samples.times.push_back(times.back());
    samples.peakMb = std::max(samples.peakMb, peakKb / 1024);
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
    QGuiApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : LUMORA_BENCH_FORMATS);
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    if (!makePhotos(folder)) {
        std::fprintf(stderr, "cannot draw the photos into %s\n", qPrintable(folder.path()));
        return 1;
    }
    const std::string me = lumora::bench::selfPath(argv[0]);

    std::printf("Newer formats for a %d x %d cell, median of %d runs, peak RSS of the whole "
                "process\n\n",
        cellW, cellH, runs);
    std::printf("  %-26s %-24s %10s %10s   %s\n", "file", "variant", "median", "peak RSS",
        "budget (ours / full)");
    Samples idle;
    sample(me, "idle", folder.filePath(photos[0].name).toStdString(), idle);
    bool allMet = idle.ok();
    for (const Photo& photo : photos) {
        const std::string file = folder.filePath(photo.name).toStdString();
        Samples ours, full, floor;
        const bool hasFloor
            = QString(photo.name).endsWith(".png") || QString(photo.name).endsWith(".tif");
        // The variants take turns, so that a burst of load on this shared machine falls on
        // all alike.
        for (int run = 0; run < runs; ++run) {
            sample(me, "ours", file, ours);
            sample(me, "full", file, full);
            if (hasFloor)
                sample(me, "floor", file, floor);
        }
        if (!ours.ok() || !full.ok()) {
            std::printf("  %-26s failed\n", photo.label);
            allMet = false;
            continue;
        }
        const double time = ours.medianMs() / full.medianMs();
        const double memory = ours.peakMb / full.peakMb;
        const bool met = time <= 1.0 && memory <= 0.5;
        allMet &= met;
        std::printf("  %-26s %-24s %7.1f ms %7.1f MB\n", photo.label,
            photo.name == std::string("photo-12mp.heic") ? "libheif full-size read"
                                                         : "Qt full-size read",
            full.medianMs(), full.peakMb);
        std::printf("  %-26s %-24s %7.1f ms %7.1f MB   time %.2f (<= 1), memory %.2f (<= 0.50)"
                    "  %s\n",
            "", "ours, for the cell", ours.medianMs(), ours.peakMb, time, memory,
            met ? "met" : "FAIL");
        if (hasFloor && floor.ok()) {
            const double ratio = ours.medianMs() / floor.medianMs();
            const bool floorMet = ratio <= 1.15;
            allMet &= floorMet;
            std::printf("  %-26s %-24s %7.1f ms %7.1f MB   ours / floor %.2f (<= 1.15)  %s\n", "",
                QString(photo.name).endsWith(".png") ? "libpng's row read" : "libtiff's strip read",
                floor.medianMs(), floor.peakMb, ratio, floorMet ? "met" : "FAIL");
        } else if (hasFloor) {
            std::printf("  %-26s floor failed\n", "");
            allMet = false;
        }
    }
    if (idle.ok())
        std::printf(
            "  %-26s %-24s %10s %7.1f MB\n", "(nothing decoded)", "for reference", "", idle.peakMb);
    std::printf("\n%s\n", allMet ? "All budgets met." : "Some budget FAILS.");
    return allMet ? 0 : 1;
}
