/*
 * Resizes a picture in two one-dimensional passes. For each output position along an axis, taps()
 * lists source indexes with weights from lanczos3(). lanczosResample() applies the vertical lists
 * first, keeping unrounded doubles, then the horizontal ones, so rounding to bytes happens once,
 * at the end.
 */
#include "lanczos.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace lumora::testdata {

namespace {

double lanczos3(double x)
{
    x = std::abs(x);
    // At zero the formula below would be 0/0; its limit there is 1.
    if (x < 1e-12)
        return 1;
    if (x >= 3)
        return 0;
    const double px = std::numbers::pi * x;
    return 3 * std::sin(px) * std::sin(px / 3) / (px * px);
}

struct Tap
{
    int index;
    double weight;
};

/// For each of `out` positions along an axis of `in`, the inputs it reads and their weights.
std::vector<std::vector<Tap>> taps(int in, int out)
{
    const double scale = double(out) / in;
    const double stretch = scale < 1 ? 1 / scale : 1;
    std::vector<std::vector<Tap>> all(static_cast<size_t>(out));
    for (int o = 0; o < out; ++o) {
        // Maps pixel centres, not corners: from 4 to 2, scale is 0.5 and stretch 2, so output 0 is
        // centred on 0.5 and reads inputs -5 to 6.
        const double centre = (o + 0.5) / scale - 0.5;
        const int lo = int(std::ceil(centre - 3 * stretch));
        const int hi = int(std::floor(centre + 3 * stretch));
        std::vector<Tap>& these = all[static_cast<size_t>(o)];
        double total = 0;
        for (int i = lo; i <= hi; ++i) {
            const double w = lanczos3((i - centre) / stretch);
            // Positions past an edge become the edge pixel, so one index can occur in several
            // taps.
            these.push_back({std::clamp(i, 0, in - 1), w});
            total += w;
        }
        // The sampled weights rarely sum to exactly 1; dividing by their total keeps flat areas at
        // their value.
        for (Tap& t : these)
            t.weight /= total;
    }
    return all;
}

} // namespace

QImage lanczosResample(const QImage& image, QSize size)
{
    const int bytes = image.depth() / 8;
    const size_t inRow = size_t(image.width()) * size_t(bytes);
    // Down the columns first, a whole row of bytes at a time.
    std::vector<double> down(inRow * size_t(size.height()));
    const std::vector<std::vector<Tap>> rows = taps(image.height(), size.height());
    for (int y = 0; y < size.height(); ++y) {
        double* line = &down[size_t(y) * inRow];
        for (const Tap& t : rows[size_t(y)]) {
            const uchar* from = image.constScanLine(t.index);
            for (size_t k = 0; k < inRow; ++k)
                line[k] += t.weight * from[k];
        }
    }
    // Then along each row.
    QImage out(size, image.format());
    const std::vector<std::vector<Tap>> columns = taps(image.width(), size.width());
    for (int y = 0; y < size.height(); ++y) {
        const double* from = &down[size_t(y) * inRow];
        uchar* line = out.scanLine(y);
        for (int x = 0; x < size.width(); ++x)
            for (int c = 0; c < bytes; ++c) {
                double v = 0;
                for (const Tap& t : columns[size_t(x)])
                    v += t.weight * from[size_t(t.index) * size_t(bytes) + size_t(c)];
                // Negative kernel weights can push v outside 0 to 255 near sharp edges; unclamped,
                // 260 would wrap to 4.
                line[x * bytes + c] = uchar(std::clamp(int(std::lround(v)), 0, 255));
            }
    }
    return out;
}

} // namespace lumora::testdata
