#include "resample.h"

#include "decodecontrol.h"
#include "errors.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <thread>
#include <vector>

namespace lumora {

namespace {

constexpr double pi = 3.14159265358979323846;

double lanczos3(double x)
{
    x = std::abs(x);
    if (x < 1e-9)
        return 1.0;
    if (x >= 3.0)
        return 0.0;
    const double px = pi * x;
    return 3.0 * std::sin(px) * std::sin(px / 3.0) / (px * px);
}

/// For each output position along one axis, the first input position and the weights of the
/// inputs from there on, summing to one. Inputs beyond the edges repeat the edge.
struct Taps
{
    std::vector<int> first;
    std::vector<int> count;
    std::vector<float> weights; // `span` a position
    int span = 0;
};

Taps tapsFor(int in, int out)
{
    Taps taps;
    const double scale = double(out) / in;
    const double stretch = scale < 1.0 ? 1.0 / scale : 1.0; // widened when shrinking
    const double support = 3.0 * stretch;
    taps.span = int(std::ceil(support)) * 2 + 1;
    taps.first.resize(size_t(out));
    taps.count.resize(size_t(out));
    taps.weights.assign(size_t(out) * size_t(taps.span), 0.0f);
    std::vector<double> w(size_t(taps.span));
    for (int o = 0; o < out; ++o) {
        const double centre = (o + 0.5) / scale - 0.5;
        const int lo = int(std::ceil(centre - support));
        const int hi = int(std::floor(centre + support));
        const int n = std::min(hi - lo + 1, taps.span);
        double sum = 0;
        for (int i = 0; i < n; ++i) {
            w[size_t(i)] = lanczos3((lo + i - centre) / stretch);
            sum += w[size_t(i)];
        }
        // Edge pixels are repeated: the weights of positions outside fold onto the edge, so
        // each output's taps are a run of real inputs.
        const int firstIn = std::clamp(lo, 0, in - 1);
        const int lastIn = std::clamp(lo + n - 1, 0, in - 1);
        const int runs = lastIn - firstIn + 1;
        float* row = taps.weights.data() + size_t(o) * size_t(taps.span);
        for (int i = 0; i < n; ++i) {
            const int at = std::clamp(lo + i, 0, in - 1) - firstIn;
            row[at] += float(w[size_t(i)] / sum);
        }
        taps.first[size_t(o)] = firstIn;
        taps.count[size_t(o)] = std::min(runs, taps.span);
    }
    return taps;
}

/// Runs `rows(first, end)` over `count` rows in a few bands side by side: the one picture being
/// made for the screen is ready sooner. The bands share nothing but the pixels they read.
void inBands(int count, const std::function<void(int, int)>& rows)
{
    const int bands = std::clamp(int(std::thread::hardware_concurrency()), 1, 4);
    if (bands == 1 || count < 64) {
        rows(0, count);
        return;
    }
    std::vector<std::thread> helpers;
    const int step = (count + bands - 1) / bands;
    for (int first = step; first < count; first += step)
        helpers.emplace_back(rows, first, std::min(count, first + step));
    rows(0, std::min(count, step));
    for (std::thread& t : helpers)
        t.join();
}

/// One channel count's resample: `Channels` bytes a pixel. Each new row combines the rows
/// that fall on it first, while whole rows can be added at once, then the columns of that one
/// row: nothing larger than a row is kept between the passes.
template<int Channels>
QImage resampleChannels(const QImage& image, QSize size)
{
    const int inW = image.width(), inH = image.height();
    const int outW = size.width(), outH = size.height();
    const Taps across = tapsFor(inW, outW);
    const Taps down = tapsFor(inH, outH);
    QImage result(size, image.format());
    if (result.isNull())
        throw Error(ErrorNumber::InvalidPicture);
    // Taken once here: the bands must not each ask the picture for its rows.
    uchar* const bits = result.bits();
    const qsizetype stride = result.bytesPerLine();
    const size_t inValues = size_t(inW) * Channels;
    const bool premultiplied = image.format() == QImage::Format_ARGB32_Premultiplied;
    inBands(outH, [&](int from, int end) {
        std::vector<float> row(inValues);
        for (int y = from; y < end; ++y) {
            std::fill(row.begin(), row.end(), 0.0f);
            const float* w = down.weights.data() + size_t(y) * size_t(down.span);
            const int first = down.first[size_t(y)];
            float* a = row.data();
            for (int i = 0; i < down.count[size_t(y)]; ++i) {
                const uchar* in = image.constScanLine(first + i);
                const float weight = w[i];
                for (size_t v = 0; v < inValues; ++v)
                    a[v] += weight * float(in[v]);
            }
            uchar* out = bits + stride * y;
            for (int o = 0; o < outW; ++o) {
                const float* wx = across.weights.data() + size_t(o) * size_t(across.span);
                const float* p = a + size_t(across.first[size_t(o)]) * Channels;
                const int n = across.count[size_t(o)];
                float sum[Channels] = {};
                for (int i = 0; i < n; ++i, p += Channels)
                    for (int c = 0; c < Channels; ++c)
                        sum[c] += wx[i] * p[c];
                for (int c = 0; c < Channels; ++c)
                    out[size_t(o) * Channels + size_t(c)]
                        = uchar(int(std::clamp(sum[c], 0.0f, 255.0f) + 0.5f));
            }
            if constexpr (Channels == 4) {
                auto* px = reinterpret_cast<QRgb*>(out);
                if (premultiplied) {
                    // Premultiplied colour may not pass its alpha, which the lobes can overshoot.
                    for (int x = 0; x < outW; ++x) {
                        const int alpha = qAlpha(px[x]);
                        px[x] = qRgba(std::min(qRed(px[x]), alpha), std::min(qGreen(px[x]), alpha),
                            std::min(qBlue(px[x]), alpha), alpha);
                    }
                } else {
                    for (int x = 0; x < outW; ++x)
                        px[x] |= 0xff000000;
                }
            }
        }
    });
    // The bands cannot hear the worker's stop; it is heard once they are done.
    if (decode::interrupted())
        throw Error(ErrorNumber::InvalidPicture);
    return result;
}

} // namespace

QImage resampled(const QImage& image, QSize size)
{
    if (image.isNull() || size.isEmpty() || image.size() == size)
        return image;
    switch (image.format()) {
    case QImage::Format_Grayscale8:
        return resampleChannels<1>(image, size);
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return resampleChannels<4>(image, size);
    default:
        return resampleChannels<4>(
            image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                          : QImage::Format_RGB32),
            size);
    }
}

} // namespace lumora
