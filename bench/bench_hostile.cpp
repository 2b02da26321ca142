// Odd and hostile pictures for a 1920 x 1080 cell: what each load costs in time and peak
// memory, and whether the picture is shown. Bilevel pages and flat pictures that compress far
// beyond a byte a pixel, files whose chunks claim gigabytes, a picture of the largest size
// lossless WebP allows in 34 bytes, a TIFF in one huge strip and an interlaced PNG beyond Qt's
// allocation limit. Each load runs in a child process of its own, so that its peak is its own.
//
//   bench_hostile [FOLDER] [RUNS]   default: the build's bench-hostile/ (the files are made
//                                   there on the first run), 3 runs

#include "badpictures.h"
#include "childprocess.h"
#include "decodecontrol.h"
#include "errors.h"
#include "formatfixtures.h"
#include "picture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace lumora::testdata;

constexpr qint64 MB = 1024 * 1024;
/// The stop that each file is given in its second child, far below any decode's budget.
constexpr int stopAfterMs = 100;

struct Case
{
    const char* name;
    const char* label;
    std::function<QByteArray()> make;
    /// The file's length when it is longer than its bytes: the rest is a hole of zeros.
    qint64 length = 0;
};

QRgb gradientRow(int y, int height)
{
    const int v = 255 * y / std::max(1, height - 1);
    return qRgb(v, 128, 255 - v);
}

QImage redOneBit(QSize size)
{
    QImage image(size, QImage::Format_Mono);
    image.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 0)});
    image.fill(0);
    return image;
}

QImage halvesOneBit(QSize size)
{
    QImage image(size, QImage::Format_Mono);
    image.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    image.fill(0);
    for (int y = size.height() / 2; y < size.height(); ++y)
        std::memset(image.scanLine(y), 0xff, size_t(image.bytesPerLine()));
    return image;
}

QImage bigPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB888);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, Qt::darkBlue);
    gradient.setColorAt(1, Qt::yellow);
    painter.fillRect(image.rect(), gradient);
    return image;
}

const std::vector<Case>& cases()
{
    static const std::vector<Case> all = {
        {"bilevel.png", "PNG 1920 x 1080, 1 bit, one colour",
            [] { return bilevelPngBytes(QSize(1920, 1080), qRgb(0x33, 0x66, 0x99)); }},
        {"a4-group4.tif", "TIFF A4 page 2480 x 3508, G4, one strip",
            [] { return group4TiffBytes(QSize(2480, 3508), QRect(200, 300, 800, 40)); }},
        {"red-1bit.bmp", "BMP 2400 x 1800, 1 bit, red",
            [] { return qtBytes(redOneBit(QSize(2400, 1800)), "BMP"); }},
        {"halves-1bit-8000.bmp", "BMP 8000 x 8000, 1 bit, two colours",
            [] { return qtBytes(halvesOneBit(QSize(8000, 8000)), "BMP"); }},
        {"text-2gb.png", "PNG whose tEXt claims 2 GB",
            [] {
                return withPngChunkClaiming(
                    pngBytes(quadrants(QSize(16, 16))), "tEXt", 0x7FFFFFFFu);
            }},
        {"flat-16383.webp", "WebP lossless 16383 x 16383, flat",
            [] { return flatLosslessWebpBytes(QSize(16383, 16383), qRgb(0x33, 0x66, 0x99)); }},
        {"flat-lossy-16383.webp", "WebP lossy 16383 x 16383, flat",
            [] { return flatLossyWebpBytes(QSize(16383, 16383), 0x80); }},
        {"trailing-1000mb.webp", "WebP + 1000 MB unknown chunk",
            [] {
                return withTrailingWebpChunk(
                    webpBytes(quadrants(QSize(640, 480)), false), quint32(1000 * MB));
            },
            0},
        {"one-strip-9000.tif", "TIFF 9000 x 9000, one strip",
            [] { return oneStripTiffBytes(QSize(9000, 9000), gradientRow); }},
        {"interlaced-6000.png", "PNG 6000 x 6000, interlaced",
            [] { return interlacedPngBytes(bigPicture(QSize(6000, 6000))); }},
    };
    return all;
}

qint64 lengthOf(const Case& c, qint64 bytes)
{
    // The trailing chunk's data is a hole after the bytes written.
    if (std::strcmp(c.name, "trailing-1000mb.webp") == 0)
        return bytes + 1000 * MB;
    return c.length > 0 ? c.length : bytes;
}

bool makeFiles(const QDir& folder)
{
    bool ok = folder.mkpath(QStringLiteral("."));
    for (const Case& c : cases()) {
        const QString path = folder.filePath(c.name);
        if (QFile::exists(path))
            continue;
        std::printf("making %s ...\n", qPrintable(path));
        std::fflush(stdout);
        const QByteArray bytes = c.make();
        QFile file(path);
        ok &= !bytes.isEmpty() && file.open(QIODevice::WriteOnly)
            && file.write(bytes) == bytes.size() && file.resize(lengthOf(c, bytes.size()));
    }
    return ok;
}

/// The child: loads the file `runs` times and prints each run's milliseconds and outcome;
/// with `stopMs`, each load is told to stop that long after it starts, as the show's budget
/// tells it.
int child(const QString& file, int runs, int stopMs)
{
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        const lumora::decode::Control control(stopMs > 0
                ? lumora::decode::Clock::now() + std::chrono::milliseconds(stopMs)
                : lumora::decode::Clock::time_point::max());
        const lumora::decode::Scope scope(control);
        QString outcome;
        try {
            const lumora::PictureRef picture = lumora::LoadPicture(file, QSize(1920, 1080));
            outcome = QString("%1 x %2").arg(picture->image.width()).arg(picture->image.height());
        } catch (const lumora::Error& error) {
            outcome = QString("error %1").arg(error.number());
        }
        std::printf("%.3f %s\n", timer.nsecsElapsed() / 1e6, qPrintable(outcome));
        std::fflush(stdout);
    }
    const long peakKb = lumora::bench::peakKbSinceExec();
    if (peakKb < 0)
        return 1;
    std::printf("peak %ld\n", peakKb);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    if (argc >= 5 && std::strcmp(argv[1], "--child") == 0)
        return child(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : LUMORA_BENCH_HOSTILE);
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    if (!makeFiles(folder)) {
        std::fprintf(stderr, "cannot make the files in %s\n", qPrintable(folder.path()));
        return 1;
    }
    const std::string me = lumora::bench::selfPath(argv[0]);
    std::printf("Loads for a 1920 x 1080 cell: median of %d runs in one child, its peak RSS; then "
                "each told to stop %d ms after it starts\n\n",
        runs, stopAfterMs);
    std::printf("  %-42s %10s %10s %10s   %s\n", "file", "size", "median", "peak RSS", "outcome");
    bool allRan = true;
    for (const Case& c : cases()) {
        const QString path = folder.filePath(c.name);
        for (const int stopMs : {0, stopAfterMs}) {
            const auto result = lumora::bench::runChild(
                {me, "--child", path.toStdString(), std::to_string(runs), std::to_string(stopMs)});
            if (!result) {
                std::printf("  %-42s failed\n", c.label);
                allRan = false;
                continue;
            }
            std::vector<double> times;
            QString outcome;
            double peakKb = 0;
            for (const QByteArray& line : QByteArray::fromStdString(result->output).split('\n')) {
                if (line.startsWith("peak "))
                    peakKb = line.mid(5).toDouble();
                else if (!line.isEmpty()) {
                    const QString text = QString::fromUtf8(line);
                    times.push_back(text.section(' ', 0, 0).toDouble());
                    outcome = text.section(' ', 1);
                }
            }
            std::sort(times.begin(), times.end());
            const double median = times.empty() ? 0 : times[times.size() / 2];
            const qint64 size = QFileInfo(path).size();
            const QString label = stopMs > 0 ? QString("  stopped at %1 ms").arg(stopMs) : c.label;
            const QString shown = stopMs > 0 ? QString()
                : size >= MB                 ? QString("%1 MB").arg(size / MB)
                                             : QString("%1 B").arg(size);
            std::printf("  %-42s %10s %7.1f ms %7.1f MB   %s\n", qPrintable(label),
                qPrintable(shown), median, peakKb / 1024, qPrintable(outcome));
        }
    }
    return allRan ? 0 : 1;
}
