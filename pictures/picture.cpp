#include "picture.h"

#include "decodecontrol.h"
#include "decoders.h"
#include "errors.h"
#include "exifdate.h"
#include "picture_limits.h"
#include "pictureformat.h"
#include "regularfile.h"
#include "rowshrink.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace lumora {

namespace {

using picturelimits::AllocationLimit;
using picturelimits::hardLimit;

[[noreturn]] void raise(int number, const QString& path)
{
    throw Error::forFile(number, path);
}

quint32 littleEndian(QByteArrayView data, qsizetype at, int bytes)
{
    quint32 value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | quint8(data[at + i]);
    return value;
}

/// Reduces a picture decoded larger than it will ever be shown, so that only about one
/// screen-sized picture stays in memory. `slack` is how much larger it may stay.
QImage shrinkToCover(QImage image, QSize bound, double slack)
{
    const QSize cover = rowshrink::coverSize(image.size(), bound);
    if (image.width() > cover.width() * slack && image.height() > cover.height() * slack)
        image = image.scaled(cover, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

/// The formats the raster painter draws fastest; an indexed or unpremultiplied picture would
/// be converted again at every paint. Three bytes a pixel only come from a decode asked to pack
/// a picture that is painted once (Packing::ThreeBytes), and stay so.
QImage forDrawing(QImage image)
{
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_Grayscale8:
    case QImage::Format_RGB888:
        return image;
    default:
        image.convertTo(
            image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        return image;
    }
}

/// A picture of any format in a format for drawing, reduced as shrinkToCover reduces. Colour
/// comes first: scaling a 1-bit or indexed picture picks palette entries (black and white
/// noise for a red 1-bit picture) where it should average colours. Such a picture is turned
/// to colour a band of rows at a time as it is averaged, so that it is never held whole at
/// four bytes a pixel.
QImage colourAndShrink(QImage image, QSize bound, double slack)
{
    const QImage::Format format
        = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    const QSize cover = rowshrink::coverSize(image.size(), bound);
    const bool reduced
        = image.width() > cover.width() * slack && image.height() > cover.height() * slack;
    if (image.depth() >= 32 || image.format() == QImage::Format_Grayscale8 || !reduced)
        return shrinkToCover(forDrawing(std::move(image)), bound, slack);
    rowshrink::RowShrinker shrinker(image.size(), cover, format);
    if (shrinker.isNull())
        return {};
    constexpr int bandRows = 64;
    for (int top = 0; top < image.height(); top += bandRows) {
        if (decode::interrupted())
            return {};
        const QImage band
            = image.copy(0, top, image.width(), std::min(bandRows, image.height() - top))
                  .convertToFormat(format);
        if (band.isNull())
            return {};
        for (int y = 0; y < band.height(); ++y)
            shrinker.addRow(reinterpret_cast<const QRgb*>(band.constScanLine(y)));
    }
    return shrinker.take();
}

PictureRef makePicture(QImage image, QSize naturalSize)
{
    auto picture = std::make_shared<Picture>();
    picture->image = forDrawing(std::move(image));
    picture->naturalSize = naturalSize;
    return picture;
}

/// BMP through Qt's reader, which decodes at full size: the header's claimed size is
/// trusted beyond the unproven budget only when `plausible` says the file is large enough.
PictureRef readWithQt(QIODevice& device, const char* format, QSize natural, bool plausible,
    const BoundRule& boundFor, const QString& path)
{
    if (natural.width() <= 0 || natural.height() <= 0)
        raise(ErrorNumber::InvalidPicture, path);
    const QSize bound = boundFor(natural);
    const qint64 cost = qint64(natural.width()) * natural.height() * 4;
    if (cost > hardLimit || (cost > picturelimits::unproven(bound) && !plausible))
        raise(ErrorNumber::InvalidPicture, path);
    QImage image;
    {
        const AllocationLimit limit(cost);
        QImageReader reader(&device, format);
        reader.setAutoTransform(false);
        image = reader.read(); // the first frame only
    }
    if (image.isNull())
        raise(ErrorNumber::InvalidPicture, path);
    QImage shown = colourAndShrink(std::move(image), bound, 1.25);
    if (shown.isNull())
        raise(ErrorNumber::InvalidPicture, path);
    return makePicture(std::move(shown), natural);
}

PictureRef loadBmp(QFile& file, const BoundRule& boundFor, const QString& path)
{
    const QByteArray head = file.peek(54);
    if (head.size() < 26)
        raise(ErrorNumber::InvalidPicture, path);
    const quint32 infoSize = littleEndian(head, 14, 4);
    qint64 width = 0, height = 0, bitCount = 0, compression = 0;
    if (infoSize == 12) {
        width = littleEndian(head, 18, 2);
        height = littleEndian(head, 20, 2);
        bitCount = littleEndian(head, 24, 2);
    } else if (infoSize >= 40 && head.size() >= 34) {
        width = qint32(littleEndian(head, 18, 4));
        height = qint32(littleEndian(head, 22, 4));
        bitCount = littleEndian(head, 28, 2);
        compression = littleEndian(head, 30, 4);
    } else {
        raise(ErrorNumber::InvalidPicture, path);
    }
    height = std::abs(height); // a negative height is a picture stored top row first
    if (width <= 0 || height <= 0 || width > std::numeric_limits<int>::max()
        || height > std::numeric_limits<int>::max())
        raise(ErrorNumber::InvalidPicture, path);
    // Run-length coding packs at most 255 pixels into two bytes; other codings store every row.
    const bool runLength = compression == 1 || compression == 2;
    const qint64 rowBytes = (width * std::max<qint64>(bitCount, 1) + 31) / 32 * 4;
    const bool plausible
        = runLength ? width * height <= file.size() * 128 : rowBytes * height <= file.size() * 2;
    return readWithQt(file, "bmp", QSize(int(width), int(height)), plausible, boundFor, path);
}

PictureRef loadGif(QFile& file, const BoundRule& boundFor, const QString& path)
{
    // Decoded straight at the size that covers the bound, whatever size the header claims.
    Decoded decoded = gif::decode(file, file.size(), boundFor);
    if (decoded.image.isNull())
        raise(ErrorNumber::InvalidPicture, path);
    return makePicture(std::move(decoded.image), decoded.naturalSize);
}

PictureRef loadJpeg(QFile& file, const BoundRule& boundFor, const BoundRule& targetFor,
    Packing packing, const QString& path)
{
    QSize bound;
    Decoded decoded = jpeg::decode(
        file, file.size(),
        [&](QSize natural) {
            bound = boundFor(natural);
            return bound;
        },
        targetFor, packing);
    if (decoded.image.isNull())
        raise(ErrorNumber::InvalidPicture, path);
    // The DCT scales stop at 1/8: a giant picture may still be far larger than the screen.
    return makePicture(shrinkToCover(std::move(decoded.image), bound, 2.0), decoded.naturalSize);
}

/// A picture from one of the readers that decode at the size that covers the bound.
template<typename Decoded>
PictureRef fromDecoded(Decoded decoded, const QString& path)
{
    if (decoded.image.isNull())
        raise(ErrorNumber::InvalidPicture, path);
    return makePicture(std::move(decoded.image), decoded.naturalSize);
}

/// The picture with the date its file says it was taken, when it says one.
PictureRef withDateTaken(PictureRef picture, QFile& file, PictureFormat format)
{
    QDateTime taken = exif::photoDateTaken(file, format);
    if (!taken.isValid())
        return picture;
    // The pixels are shared, not copied.
    auto dated = std::make_shared<Picture>(*picture);
    dated->taken = std::move(taken);
    return dated;
}

QSize screenBound()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize size = screen->geometry().size() * screen->devicePixelRatio();
        if (!size.isEmpty())
            return size;
    }
    return QSize(1920, 1080);
}

} // namespace

PictureRef LoadPicture(const FilePath& path, QSize bound)
{
    return LoadPicture(path, [bound](QSize) { return bound; });
}

PictureRef LoadPicture(const FilePath& filePath, const BoundRule& boundFor,
    const BoundRule& targetFor, Packing packing)
{
    const QString& path = filePath.name;
    const BoundRule bounded = [&](QSize natural) {
        const QSize bound = boundFor ? boundFor(natural) : QSize();
        return bound.width() > 0 && bound.height() > 0 ? bound : screenBound();
    };
    const std::unique_ptr<QFile> file = openRegularFile(filePath);
    if (!file)
        raise(ErrorNumber::InvalidPicture, path);
    // The content decides, not the name: a JPEG saved as ".gif" is still shown.
    const PictureFormat format = sniffPictureFormat(file->peek(32));
    PictureRef picture;
    switch (format) {
    case PictureFormat::Jpeg:
        picture = loadJpeg(*file, bounded, targetFor, packing, path);
        break;
    case PictureFormat::Gif:
        return loadGif(*file, bounded, path);
    case PictureFormat::Bmp:
        return loadBmp(*file, bounded, path);
    case PictureFormat::Png:
        picture = fromDecoded(png::decode(*file, file->size(), bounded), path);
        break;
    case PictureFormat::Webp:
        picture = fromDecoded(webp::decode(*file, file->size(), bounded), path);
        break;
    case PictureFormat::Tiff:
        picture = fromDecoded(tiff::decode(*file, file->size(), bounded), path);
        break;
    case PictureFormat::Heif:
        picture = fromDecoded(heif::decode(*file, file->size(), bounded), path);
        break;
    case PictureFormat::Unknown:
        raise(ErrorNumber::InvalidPicture, path);
    }
    return withDateTaken(std::move(picture), *file, format);
}

} // namespace lumora
