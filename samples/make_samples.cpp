// Draws the sample pictures of the demo. The small ones are committed in this folder
// (regenerate them with the make_samples target); the many-megapixel photographs are written
// into the build tree at build time, being too large to keep in the repository.
//
//   lumora_make_samples DIR           the committed samples, into DIR
//   lumora_make_samples --photos DIR  photo-24mp.jpg and photo-24mp-portrait.jpg, into DIR
//   lumora_make_samples --fuzz-seeds DIR  the fuzz targets' seeds, into DIR/png, DIR/webp, ...

#include "badpictures.h"
#include "formatfixtures.h"
#include "photolike.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>
#include <random>

using namespace lumora::testdata;

namespace {

constexpr double pi = 3.14159265358979323846;

/// A lighthouse on a cliff under a night sky, its beam sweeping left.
QImage lighthouse(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    const double w = size.width(), h = size.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(8, 12, 40));
    sky.setColorAt(0.6, QColor(40, 60, 120));
    sky.setColorAt(1, QColor(90, 110, 150));
    p.fillRect(image.rect(), sky);
    // A fixed seed makes repeated runs of one build draw the same stars. Each star takes four
    // draws (opacity, radius, x, y) and the glints on the sea go on with the same engine, so one
    // draw more or less here moves everything random that follows.
    std::mt19937 random(42);
    std::uniform_real_distribution<double> unit(0, 1);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 220; ++i) {
        p.setBrush(QColor(255, 255, 230, int(80 + 175 * unit(random))));
        const double r = 0.6 + 1.6 * unit(random);
        p.drawEllipse(QPointF(w * unit(random), h * 0.6 * unit(random)), r, r);
    }
    const QPointF lamp(w * 0.62, h * 0.38);
    QPainterPath beam(lamp);
    beam.lineTo(0, h * 0.22);
    beam.lineTo(0, h * 0.36);
    beam.closeSubpath();
    QLinearGradient glow(lamp, QPointF(0, h * 0.3));
    glow.setColorAt(0, QColor(255, 240, 170, 200));
    glow.setColorAt(1, QColor(255, 240, 170, 0));
    p.fillPath(beam, glow);
    // The gradient reaches full transparency at 0.12 w, the radius of the ellipse drawn with it,
    // so the halo has no visible rim. The two radii have to change together.
    QRadialGradient halo(lamp, w * 0.12);
    halo.setColorAt(0, QColor(255, 250, 210, 255));
    halo.setColorAt(1, QColor(255, 250, 210, 0));
    p.setBrush(halo);
    p.drawEllipse(lamp, w * 0.12, w * 0.12);
    // The sea, then the cliff and the tower in front of it.
    QLinearGradient sea(0, h * 0.72, 0, h);
    sea.setColorAt(0, QColor(20, 40, 80));
    sea.setColorAt(1, QColor(5, 10, 30));
    p.fillRect(QRectF(0, h * 0.72, w, h * 0.28), sea);
    QPainterPath cliff(QPointF(w * 0.35, h));
    cliff.cubicTo(w * 0.4, h * 0.8, w * 0.5, h * 0.66, w * 0.75, h * 0.64);
    cliff.lineTo(w, h * 0.66);
    cliff.lineTo(w, h);
    cliff.closeSubpath();
    p.fillPath(cliff, QColor(18, 20, 28));
    const double towerW = w * 0.1;
    QPainterPath tower;
    tower.moveTo(lamp.x() - towerW * 0.5, h * 0.655);
    tower.lineTo(lamp.x() - towerW * 0.3, lamp.y() + h * 0.02);
    tower.lineTo(lamp.x() + towerW * 0.3, lamp.y() + h * 0.02);
    tower.lineTo(lamp.x() + towerW * 0.5, h * 0.655);
    tower.closeSubpath();
    p.fillPath(tower, QColor(230, 228, 220));
    // The stripes are plain rectangles as wide as the picture, and the clip cuts them to the
    // tower's taper. The third one spans 0.63 h to 0.67 h and so ends at the foot, 0.655 h.
    // Without the restore the clip would also cut the lantern and the glints.
    p.save();
    p.setClipPath(tower);
    for (int band = 0; band < 3; ++band)
        p.fillRect(
            QRectF(0, lamp.y() + h * (0.07 + band * 0.09), w, h * 0.04), QColor(190, 40, 40));
    p.restore();
    p.fillRect(QRectF(lamp.x() - towerW * 0.35, lamp.y() - h * 0.035, towerW * 0.7, h * 0.055),
        QColor(40, 40, 46));
    for (int i = 0; i < 40; ++i) {
        const double y = h * (0.74 + 0.25 * unit(random));
        p.fillRect(QRectF(w * unit(random) * 0.5, y, w * (0.02 + 0.06 * unit(random)), 1.5),
            QColor(120, 150, 200, 90));
    }
    return image;
}

/// Concentric rings of colour, like a target seen through stained glass.
QImage rings(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    const double w = size.width(), h = size.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), QColor(250, 244, 230));
    p.setPen(Qt::NoPen);
    const QPointF centres[] = {{w * 0.3, h * 0.35}, {w * 0.72, h * 0.6}, {w * 0.4, h * 0.8}};
    for (int c = 0; c < 3; ++c) {
        // From the largest disc down to the smallest: each is painted over the one before, and in
        // the other order the big ones would veil the small. With opacity 170 the lower discs
        // still tint those above them.
        for (int ring = 9; ring >= 1; --ring) {
            // The hue wraps round the colour circle: centre 2, ring 9 gives 220 + 207 = 427, so
            // 67. Saturation reaches 240 and value falls to 183 at ring 9; from ring 11 on the
            // saturation would pass the 255 that fromHsv accepts.
            const QColor colour = QColor::fromHsv(
                (c * 110 + ring * 23) % 360, 150 + ring * 10, 255 - ring * 8, 170);
            p.setBrush(colour);
            p.drawEllipse(centres[c], ring * w * 0.035, ring * w * 0.035);
        }
    }
    return image;
}

/// Tiles of a Truchet pattern in four colours: flat areas that GIF keeps small.
QImage mosaic(QSize size, int tiles)
{
    QImage image(size, QImage::Format_RGB32);
    // The cell size comes from the width alone, and tiles must be at least 1. Rows are added until
    // the height is covered: 960 x 540 with 12 tiles gives cells of 80 and 7 rows, the last
    // showing 60 of its 80 pixels.
    const double cell = double(size.width()) / tiles;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ground[]
        = {QColor(38, 70, 83), QColor(42, 157, 143), QColor(233, 196, 106), QColor(231, 111, 81)};
    std::mt19937 random(7);
    for (int row = 0; row * cell < size.height(); ++row) {
        for (int col = 0; col < tiles; ++col) {
            const QRectF r(col * cell, row * cell, cell, cell);
            p.fillRect(r, ground[(row + col) % 4]);
            p.setPen(QPen(QColor(250, 246, 235), cell * 0.14));
            p.setBrush(Qt::NoBrush);
            const bool flip = random() % 2;
            const QPointF a = flip ? r.topLeft() : r.topRight();
            const QPointF b = flip ? r.bottomRight() : r.bottomLeft();
            // Circles of half a cell around two opposite corners cross the tile's edges at their
            // midpoints, so the arcs meet those of the neighbours whichever way flip falls. The
            // circles aren't clipped: what spills onto later tiles is covered by their ground,
            // what spills onto earlier ones stays.
            p.drawEllipse(a, cell / 2, cell / 2);
            p.drawEllipse(b, cell / 2, cell / 2);
        }
    }
    return image;
}

/// Ribbons of colour waving across a wide sky.
QImage ribbons(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    const double w = size.width(), h = size.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), QColor(20, 24, 48));
    for (int band = 0; band < 7; ++band) {
        QPainterPath path;
        const double phase = band * 0.7, base = h * (0.15 + band * 0.11);
        path.moveTo(0, base);
        // The upper edge is traced from left to right and the lower one back from right to left,
        // so the closed path encloses a strip. The lower edge is 0.4 ahead in phase, which lets
        // the thickness swell and shrink between about 0.04 h and 0.10 h.
        for (int x = 0; x <= 96; ++x)
            path.lineTo(w * x / 96, base + h * 0.08 * std::sin(x / 96.0 * 2 * pi * 1.5 + phase));
        for (int x = 96; x >= 0; --x)
            path.lineTo(w * x / 96,
                base + h * 0.07 + h * 0.08 * std::sin(x / 96.0 * 2 * pi * 1.5 + phase + 0.4));
        path.closeSubpath();
        p.fillPath(path, QColor::fromHsv((200 + band * 22) % 360, 170, 240));
    }
    return image;
}

/// A kite on a string in a pale sky: a few flat shapes that run-length coding packs well.
QImage kite(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    const double w = size.width(), h = size.height();
    // No antialiasing here, unlike in the functions above: edge pixels keep one of the flat
    // colours, so runs stay long and the palette small.
    QPainter p(&image);
    image.fill(QColor(190, 225, 245));
    p.fillRect(QRectF(0, h * 0.85, w, h * 0.15), QColor(110, 170, 80));
    p.fillRect(QRectF(0, h * 0.82, w, h * 0.03), QColor(140, 190, 100));
    const QPointF top(w * 0.5, h * 0.08), right(w * 0.8, h * 0.28), bottom(w * 0.5, h * 0.5),
        left(w * 0.2, h * 0.28), middle(w * 0.5, h * 0.28);
    const auto triangle = [&](QPointF a, QPointF b, QColor colour) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        const QPointF points[] = {a, b, middle};
        p.drawPolygon(points, 3);
    };
    triangle(top, right, QColor(230, 57, 70));
    triangle(right, bottom, QColor(255, 183, 3));
    triangle(bottom, left, QColor(230, 57, 70));
    triangle(left, top, QColor(255, 183, 3));
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.drawLine(bottom, QPointF(w * 0.3, h * 0.9));
    for (int bow = 0; bow < 4; ++bow) {
        const QPointF at(w * (0.47 - bow * 0.045), h * (0.56 + bow * 0.08));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(29, 53, 87));
        const QPointF a[]
            = {at, at + QPointF(-w * 0.04, -h * 0.02), at + QPointF(-w * 0.04, h * 0.02)};
        const QPointF b[]
            = {at, at + QPointF(w * 0.04, -h * 0.02), at + QPointF(w * 0.04, h * 0.02)};
        p.drawPolygon(a, 3);
        p.drawPolygon(b, 3);
    }
    return image;
}

// Empty bytes count as a failure, so a picture that encoded to nothing is reported instead of
// leaving an empty file. The caller gets false and can go on with the next picture.
bool write(const QDir& dir, const QString& name, const QByteArray& bytes)
{
    if (bytes.isEmpty() || !writeFile(dir.filePath(name), bytes)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(dir.filePath(name)));
        return false;
    }
    return true;
}

// Reduces to a palette of at most 256 colours, as GIF and 8-bit BMP need. The flags keep Qt from
// error diffusion, whose scattered pixels would break up the flat areas and runs that make those
// files small.
QImage quantised(const QImage& image)
{
    return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
}

/// Small files of each format the newer readers take, in the layouts and with the tags that
/// lead a fuzzer into their different paths.
bool writeFuzzSeeds(const QDir& root)
{
    // Collected with &=, which evaluates its right side even after a failure, so one bad file
    // doesn't keep the others from being written.
    bool ok = true;
    const QImage plain = quadrants(QSize(32, 24));
    QImage clear = plain.convertToFormat(QImage::Format_ARGB32);
    // One translucent row is enough to make the alpha channel matter. ARGB32 isn't premultiplied,
    // so a blue of 120 beside an alpha of 90 is a valid pixel.
    for (int x = 0; x < clear.width(); ++x)
        clear.setPixel(x, 0, qRgba(40, 80, 120, 90));
    // Returns the directory even if mkpath failed; ok is then false already, and each write into
    // it reports its own failure.
    const auto folder = [&](const char* name) {
        QDir dir(root.filePath(name));
        ok &= dir.mkpath(QStringLiteral("."));
        return dir;
    };
    const QDir png = folder("png");
    ok &= write(png, "plain.png", pngBytes(plain));
    ok &= write(png, "alpha.png", pngBytes(clear));
    ok &= write(png, "exif-6.png", pngBytes(plain, 6));
    ok &= write(png, "palette.png", pngBytes(quantised(plain)));
    ok &= write(png, "deep.png", pngBytes(plain.convertToFormat(QImage::Format_RGBA64)));
    ok &= write(png, "interlaced.png", interlacedPngBytes(plain));
    const QDir webp = folder("webp");
    ok &= write(webp, "lossy.webp", webpBytes(plain, false));
    ok &= write(webp, "lossless.webp", webpBytes(plain, true));
    ok &= write(webp, "alpha-lossy.webp", webpBytes(clear, false));
    ok &= write(webp, "exif-8.webp", webpBytes(plain, true, 8));
    ok &= write(
        webp, "animated.webp", animatedWebpBytes(plain, QPoint(8, 6), clear, QSize(48, 36)));
    const QDir tiff = folder("tiff");
    ok &= write(tiff, "strips.tif", tiffBytes(plain));
    ok &= write(tiff, "one-strip.tif", tiffBytes(plain, 1, TiffLayout::OneStrip));
    ok &= write(tiff, "tiles.tif", tiffBytes(plain, 1, TiffLayout::Tiles));
    ok &= write(tiff, "alpha-5.tif", tiffBytes(clear, 5));
    ok &= write(tiff, "claims-more.tif", tiffClaiming(QSize(40, 30)));
    const QDir heif = folder("heif");
    ok &= write(heif, "plain.heic", heicBytes(plain, 1, 50));
    ok &= write(heif, "alpha.heic", heicBytes(clear, 1, 50));
    ok &= write(heif, "turned-6.heic", heicBytes(plain, 6, 50));
    ok &= write(heif, "mirrored-5.heic", heicBytes(plain, 5, 50));
    ok &= write(heif, "plain.avif", avifBytes(plain));
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    // A core application is enough as long as the drawings only paint shapes on a QImage; text
    // would need QGuiApplication for its fonts.
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    // value() yields an empty string past the end of the list, so no arguments and an option
    // without DIR both end in the usage message.
    const bool photos = args.value(0) == QLatin1String("--photos");
    const bool seeds = args.value(0) == QLatin1String("--fuzz-seeds");
    const QString target = photos || seeds ? args.value(1) : args.value(0);
    if (target.isEmpty()) {
        std::fprintf(stderr, "usage: lumora_make_samples [--photos | --fuzz-seeds] DIR\n");
        return 2;
    }
    QDir dir(target);
    if (!dir.mkpath(QStringLiteral(".")))
        return 1;
    if (seeds)
        return writeFuzzSeeds(dir) ? 0 : 1;
    bool ok = true;
    if (photos) {
        ok &= write(dir, "photo-24mp.jpg", jpegBytes(photoLike(QSize(6000, 4000), 7), 88));
        // Stored on its side with an EXIF orientation that stands it upright, as cameras do.
        QImage upright = photoLike(QSize(4000, 6000), 8);
        // Turned 270 degrees clockwise for storage, 4000 x 6000 becomes 6000 x 4000; orientation 6
        // asks a viewer for another 90, and the 360 together bring the picture upright.
        QImage stored = upright.transformed(QTransform().rotate(270));
        ok &= write(dir, "photo-24mp-portrait.jpg", withExifOrientation(jpegBytes(stored, 88), 6));
        // A phone's 4 megapixels, a little larger than the 1620 x 1080 cell it fills.
        for (int i = 1; i <= 3; ++i)
            ok &= write(dir, QStringLiteral("photo-4mp-%1.jpg").arg(i),
                jpegBytes(photoLike(QSize(2448, 1632), 30 + i), 88));
        return ok ? 0 : 1;
    }
    ok &= write(dir, "dusk-wide.jpg", jpegBytes(photoLike(QSize(1600, 900), 5), 70));
    ok &= write(dir, "lighthouse-tall.jpg", jpegBytes(lighthouse(QSize(720, 1280)), 82));
    ok &= write(dir, "mosaic-square.gif", gifBytes({quantised(mosaic(QSize(640, 640), 8))}));
    ok &= write(dir, "ribbons-wide.gif", gifBytes({quantised(ribbons(QSize(1200, 500)))}));
    {
        QImage indexed = quantised(rings(QSize(400, 400)));
        QByteArray bmp;
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        // An Indexed8 image goes out as an 8-bit palette BMP. If the save writes nothing, bmp
        // stays empty and write() reports it.
        indexed.save(&buffer, "BMP");
        ok &= write(dir, "rings-square.bmp", bmp);
    }
    ok &= write(dir, "kite-tall.bmp", bmpRle8Bytes(quantised(kite(QSize(360, 600)))));
    {
        // A phone's portrait photo: stored on its side, stood upright by the container.
        const QImage upright = photoLike(QSize(600, 800), 11);
        // The same pairing of 270 degrees and orientation 6 as for the portrait photograph; here
        // 600 x 800 is stored as 800 x 600.
        ok &= write(dir, "meadow-tall.heic",
            heicBytes(upright.transformed(QTransform().rotate(270)), 6, 50));
    }
    ok &= write(dir, "mosaic-wide.png", pngBytes(mosaic(QSize(960, 540), 12)));
    ok &= write(dir, "harbour-wide.webp", webpBytes(photoLike(QSize(1280, 720), 12), false));
    // Stored upside down with an Orientation tag that turns it, as some scanners write.
    ok &= write(dir, "rings-square.tif",
        tiffBytes(rings(QSize(360, 360)).transformed(QTransform().rotate(180)), 3));
    // One failed picture makes the exit status 1, though the others have been written.
    return ok ? 0 : 1;
}
