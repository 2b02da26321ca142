#include "png_decode.h"

#include "decodecontrol.h"
#include "jpeg_decode.h"
#include "picture_limits.h"
#include "rowshrink.h"

#include <QBuffer>
#include <QIODevice>
#include <QImageReader>
#include <algorithm>
#include <climits>
#include <csetjmp>
#include <memory>
#include <optional>
#include <png.h>
#include <vector>

namespace lumora::png {

namespace {

using picturelimits::AllocationLimit;
using picturelimits::hardLimit;

/// Deflate packs at most 1032 bytes into one; a row's filter byte and the pixels' bytes
/// count, so a picture claims at most about that many pixels a byte.
constexpr qint64 pixelsPerByte = 1032;
/// Where the metadata before the pixels is looked for.
constexpr qint64 headLength = 256 * 1024;

quint32 bigEndian(QByteArrayView data, qsizetype at)
{
    return quint32(quint8(data[at])) << 24 | quint32(quint8(data[at + 1])) << 16
        | quint32(quint8(data[at + 2])) << 8 | quint32(quint8(data[at + 3]));
}

/// Everything libpng touches lives on the heap: after a longjmp only the pointer to it is read.
struct Context
{
    png_structp png = nullptr;
    png_infop info = nullptr;
    QIODevice* device = nullptr;
    QSize out;
    std::vector<uchar> row;
    std::optional<rowshrink::RowShrinker> shrinker;
    bool stopped = false;

    ~Context() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

void readFromDevice(png_structp png, png_bytep data, size_t length)
{
    auto* context = static_cast<Context*>(png_get_io_ptr(png));
    if (context->device->read(reinterpret_cast<char*>(data), qint64(length)) != qint64(length))
        png_error(png, "cut short");
}

void quiet(png_structp, png_const_charp) { }

[[noreturn]] void jumpBack(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

/// Reads the rows of a non-interlaced PNG into the context's shrinker, as 8-bit words of
/// QImage's order. Only plain values live in this frame, which libpng's errors jump back to.
bool readRows(Context& context, bool alpha)
{
    png_structp png = context.png;
    png_infop info = context.info;
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_expand(png); // palette, low bit depths and a tRNS chunk to 8-bit channels
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    if (!alpha)
        png_set_filler(png, 0xff, PNG_FILLER_AFTER);
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    png_set_bgr(png); // B, G, R, A bytes: a QRgb word
#else
    png_set_swap_alpha(png);
#endif
    png_read_update_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (png_get_rowbytes(png, info) != size_t(width) * 4)
        return false;
    context.row.resize(size_t(width) * 4);
    context.shrinker.emplace(QSize(int(width), int(height)), context.out,
        alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (context.shrinker->isNull())
        return false;
    auto* words = reinterpret_cast<QRgb*>(context.row.data());
    for (png_uint_32 y = 0; y < height; ++y) {
        if (y % 64 == 0 && decode::interrupted()) {
            context.stopped = true;
            return false;
        }
        png_read_row(png, context.row.data(), nullptr);
        if (alpha)
            for (png_uint_32 x = 0; x < width; ++x)
                words[x] = qPremultiply(words[x]);
        context.shrinker->addRow(words);
    }
    return true;
}

/// Qt's reader for the pictures libpng would give in passes (interlaced ones): asked for a
/// smaller size, it reduces them as it goes.
QImage readWithQt(QIODevice& device, QSize stored, QSize out)
{
    QImageReader reader(&device, "png");
    reader.setAutoTransform(false); // the eXIf chunk is read by pngOrientation
    if (out != stored)
        reader.setScaledSize(out);
    const AllocationLimit limit(qint64(out.width()) * out.height() * 4);
    return reader.read(); // the default image: an animation's first frame
}

} // namespace

int pngOrientation(QByteArrayView head)
{
    qsizetype at = 8; // the signature
    while (at + 8 <= head.size()) {
        const qint64 length = bigEndian(head, at);
        const QByteArrayView type = head.sliced(at + 4, 4);
        if (type == "IDAT" || type == "IEND")
            break;
        if (type == "eXIf") {
            if (at + 8 + length > head.size())
                break;
            const int orientation = jpeg::exifOrientation(head.sliced(at + 8, length));
            return orientation >= 1 && orientation <= 8 ? orientation : 1;
        }
        at += 12 + length;
    }
    return 1;
}

Decoded decode(QIODevice& device, qint64 fileSize, const std::function<QSize(QSize)>& boundFor)
{
    const qint64 start = device.pos();
    const int orientation = pngOrientation(device.peek(headLength));
    auto context = std::make_unique<Context>();
    context->device = &device;
    context->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpBack, quiet);
    if (!context->png)
        return {};
    context->info = png_create_info_struct(context->png);
    if (!context->info)
        return {};
    png_set_read_fn(context->png, context.get(), readFromDevice);
    // The header alone: the size is checked here before a row is decoded.
    png_uint_32 width = 0, height = 0;
    int depth = 0, colour = 0, interlace = 0;
    {
        png_structp png = context->png;
        if (setjmp(png_jmpbuf(png)))
            return {};
        png_read_info(png, context->info);
        png_get_IHDR(
            png, context->info, &width, &height, &depth, &colour, &interlace, nullptr, nullptr);
    }
    if (width == 0 || height == 0 || width > INT32_MAX || height > INT32_MAX)
        return {};
    const QSize stored(static_cast<int>(width), static_cast<int>(height));
    const QSize natural = rowshrink::storedSize(stored, orientation);
    const QSize bound = boundFor(natural);
    const QSize out = rowshrink::coverSize(stored, rowshrink::storedSize(bound, orientation));
    const qint64 cost = qint64(out.width()) * out.height() * 4;
    const qint64 pixels = qint64(width) * height;
    if (cost > hardLimit || pixels > fileSize * pixelsPerByte)
        return {};
    if (decode::interrupted())
        return {};

    QImage image;
    if (interlace != PNG_INTERLACE_NONE) {
        context.reset();
        if (!device.seek(start))
            return {};
        image = readWithQt(device, stored, out);
    } else {
        const bool alpha = (colour & PNG_COLOR_MASK_ALPHA)
            || png_get_valid(context->png, context->info, PNG_INFO_tRNS);
        context->out = out;
        // A file cut short or damaged keeps the rows that arrived.
        if (!readRows(*context, alpha)
            && (context->stopped || !context->shrinker || context->shrinker->rows() == 0))
            return {};
        image = context->shrinker->take();
    }
    if (image.isNull() || decode::interrupted())
        return {};
    return {rowshrink::oriented(std::move(image), orientation), natural};
}

Decoded decode(QByteArrayView bytes, QSize bound)
{
    QByteArray data = QByteArray::fromRawData(bytes.data(), bytes.size());
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return decode(buffer, bytes.size(), [bound](QSize) { return bound; });
}

} // namespace lumora::png
