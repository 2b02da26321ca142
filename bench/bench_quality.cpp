// How sharp and how clean a picture is on screen: a 6000 x 4000 JPEG shown in the 1620 x 1080
// cell of a 1920 x 1080 screen, against the reference the resampler's tests hold it to, a
// double-precision Lanczos3 resize of the full-size decode. PSNR in dB (higher is closer), for a
// photo-like picture and for a zone plate (rings up to the finest frequency the file holds, where a
// filter without a prefilter shows false ring centres).
//
//   bench_quality [RUNS]    default 3 runs for the timings

#include "badpictures.h"
#include "lanczos.h"
#include "photolike.h"
#include "picture.h"
#include "pictureworker.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace lumora;

namespace {

constexpr QSize source(6000, 4000);
constexpr QSize cell(1620, 1080);

QImage zonePlate(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // The phase grows with the square of the distance from the centre: the local frequency
    // reaches half a cycle a pixel (the file's own limit) at the corners.
    const double cx = size.width() / 2.0, cy = size.height() / 2.0;
    const double rMax2 = cx * cx + cy * cy;
    const double k = 3.14159265358979323846 / std::sqrt(rMax2);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const double dx = x - cx, dy = y - cy;
            const double phase = k * (dx * dx + dy * dy) / 2.0;
            const int v = int(std::lround(127.5 + 127.0 * std::cos(phase)));
            line[x] = qRgb(v, v, v);
        }
    }
    return image;
}

double psnr(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            const double dr = qRed(p[col]) - qRed(q[col]);
            const double dg = qGreen(p[col]) - qGreen(q[col]);
            const double db = qBlue(p[col]) - qBlue(q[col]);
            sum += dr * dr + dg * dg + db * db;
        }
    }
    const double mse = sum / (3.0 * x.width() * x.height());
    return mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}

/// What the show puts on screen: decoded for the cell, resampled to it once, drawn 1:1.
QImage ours(const QString& file)
{
    PictureWorker::Request request;
    request.path = file;
    request.bound = [](QSize) { return cell; };
    request.target = [](QSize) { return cell; };
    return decodeForDisplay(request)->image;
}

/// The show before: decoded for the cell, then drawn with bilinear sampling at every paint.
QImage before(const QString& file)
{
    const PictureRef picture = LoadPicture(file, cell);
    QImage out(cell, QImage::Format_RGB32);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), cell), picture->image);
    return out;
}

void measure(const char* name, const QImage& picture, int runs)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("picture.jpg"));
    testdata::writeFile(file, testdata::jpegBytes(picture, 92));
    const QImage full = LoadPicture(file, source)->image;
    const QImage reference
        = testdata::lanczosResample(full.convertToFormat(QImage::Format_RGB32), cell);
    const QImage shown = ours(file);
    std::vector<double> decode, resample;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        const PictureRef decoded = LoadPicture(file, cell);
        decode.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        (void)resampled(decoded->image, cell);
        resample.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(decode.begin(), decode.end());
    std::sort(resample.begin(), resample.end());
    std::printf("%-12s  ours %6.2f dB   before %6.2f dB   decode %6.1f ms + resample %6.1f ms "
                "(medians)\n",
        name, psnr(shown, reference), psnr(before(file), reference), decode[decode.size() / 2],
        resample[resample.size() / 2]);
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    std::printf("6000 x 4000 JPEG (quality 92) in a %d x %d cell; reference: Lanczos3 of the "
                "full-size decode\n",
        cell.width(), cell.height());
    measure("photo-like", testdata::photoLike(source), runs);
    measure("zone plate", zonePlate(source), runs);
    return 0;
}
