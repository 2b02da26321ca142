/*
 * Builds a synthetic picture in two passes over one RGB32 image. QPainter first lays gradients,
 * hills and blobs over each other, placed by a generator seeded by the caller; a second generator,
 * started from the same seed, then adds grain to the finished pixels in place. Grain comes last
 * because later painting would cover it.
 */
#include "photolike.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <random>

namespace lumora::testdata {

QImage photoLike(QSize size, std::uint32_t seed)
{
    QImage image(size, QImage::Format_RGB32);
    // An empty size, or one too large to allocate, gives a null image, returned before anything
    // paints on it.
    if (image.isNull())
        return image;
    std::mt19937 random(seed);
    // Calls share one generator, so adding or moving one changes the shapes drawn after it.
    const auto uniform = [&](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(random);
    };
    const double w = size.width();
    const double h = size.height();

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0.0, QColor(22, 48, 112));
    sky.setColorAt(0.45, QColor(236, 150, 92));
    sky.setColorAt(0.62, QColor(96, 120, 72));
    sky.setColorAt(1.0, QColor(36, 52, 30));
    painter.fillRect(image.rect(), sky);

    // A low sun and a few hills, so the picture has large smooth areas and hard edges.
    QRadialGradient sun(w * 0.68, h * 0.44, h * 0.3);
    sun.setColorAt(0.0, QColor(255, 244, 200, 240));
    sun.setColorAt(0.25, QColor(255, 200, 120, 140));
    sun.setColorAt(1.0, QColor(255, 160, 90, 0));
    painter.fillRect(image.rect(), sun);
    for (int hill = 0; hill < 4; ++hill) {
        QPainterPath path(QPointF(0, h));
        const double base = h * (0.55 + 0.1 * hill);
        for (int step = 0; step <= 16; ++step)
            path.lineTo(w * step / 16.0, base + uniform(-0.06, 0.06) * h);
        path.lineTo(w, h);
        path.closeSubpath();
        const int shade = 40 + hill * 12;
        painter.fillPath(path, QColor(shade, shade + 40 + hill * 8, shade / 2, 220));
    }
    // Trees and stones: many small shapes give the detail a photograph has.
    const int shapes = std::max(40, int(w * h / 60000));
    // One shape for 60000 pixels, but at least 40: 1920 x 1080 works out at 34 and gets 40, 6000 x
    // 4000 gets 400.
    for (int i = 0; i < shapes; ++i) {
        const double x = uniform(0, w);
        const double y = uniform(h * 0.5, h);
        const double r = uniform(0.002, 0.02) * h;
        QRadialGradient blob(x, y, r);
        const QColor colour
            = QColor::fromHsv(int(uniform(60, 140)), int(uniform(80, 200)), int(uniform(30, 140)));
        blob.setColorAt(0.0, colour.lighter(130));
        blob.setColorAt(1.0, colour.darker(160));
        painter.setPen(Qt::NoPen);
        painter.setBrush(blob);
        painter.drawEllipse(QPointF(x, y), r, r * uniform(0.6, 1.6));
    }
    painter.end();

    // Grain: a cheap generator, since a 24-megapixel picture has many pixels to touch.
    std::uint32_t state = seed * 2654435761u + 1;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Seed 0 starts the state at 1; a state of 0 would stay 0 through these shifts.
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            // A remainder of 0 to 24 becomes -12 to 12, the same for all three channels, so
            // brightness varies; 250 with 12 added is clamped to 255.
            const int grain = int(state % 25) - 12;
            const QRgb p = line[x];
            line[x] = qRgb(std::clamp(qRed(p) + grain, 0, 255),
                std::clamp(qGreen(p) + grain, 0, 255), std::clamp(qBlue(p) + grain, 0, 255));
        }
    }
    return image;
}

} // namespace lumora::testdata
