#include "decodecontrol.h"
#include "decoders.h"
#include "picture_limits.h"
#include "rowshrink.h"

#include <QBuffer>
#include <QIODevice>
#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstdint>
#include <memory>
#include <optional>
#include <png.h>
#include <variant>
#include <vector>

namespace lumora::png {

namespace {

using picturelimits::hardLimit;

/// Deflate packs at most 1032 bytes into one.
constexpr qint64 deflateRatio = 1032;
/// What libpng and the reader hold for each pixel of a row beside the picture: the row as
/// inflated, the one before it (for the filters) and the row in QImage's words.
constexpr qint64 rowBytesPerPixel = 12;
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
    // Rows of 8-bit R, G, B in the bands of a ring, averaged beside while the next are
    // inflated. The rows of the band being filled wait there until it is handed over, or the
    // file ends early.
    uchar* band = nullptr;
    int bandRows = 0;
    int pendingRows = 0;
    // After what it reads: destroyed first, waiting for its work.
    std::optional<rowshrink::BandRing> ring;
    // An interlaced picture's passes each spread over the whole picture: its output is
    // either read in place (at its own size) or averaged from sums kept for every output
    // pixel until the last pass.
    QImage image;
    // Five a pixel (alpha, red, green, blue, how many), as narrow as the boxes allow.
    std::variant<std::vector<std::uint16_t>, std::vector<std::uint32_t>, std::vector<std::uint64_t>>
        sums;
    std::vector<int> colOut;
    std::vector<int> rowOut;
    qint64 rowsRead = 0;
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

/// The bytes libpng inflates for a picture: each row of each pass, packed as the file holds
/// its pixels, after the row's filter byte.
qint64 inflatedBytes(png_uint_32 width, png_uint_32 height, int bitsPerPixel, bool interlaced)
{
    const auto rowBytes
        = [&](qint64 pixels) { return pixels == 0 ? 0 : 1 + (pixels * bitsPerPixel + 7) / 8; };
    if (!interlaced)
        return qint64(height) * rowBytes(width);
    qint64 total = 0;
    for (int pass = 0; pass < 7; ++pass)
        total += qint64(PNG_PASS_ROWS(qint64(height), pass))
            * rowBytes(PNG_PASS_COLS(qint64(width), pass));
    return total;
}

/// Asks libpng for 8-bit words of QImage's order, B, G, R, A in memory.
void setWords(png_structp png, bool alpha)
{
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
}

/// The rows of the band being filled handed to the averaging beside; the next rows go into
/// the next band.
void handOver(Context& context)
{
    context.ring->publish(context.pendingRows);
    context.band = nullptr;
    context.pendingRows = 0;
}

/// Reads the rows of a non-interlaced PNG into the context's shrinker, as 8-bit words of
/// QImage's order. Only plain values live in this frame, which libpng's errors jump back to.
bool readRows(Context& context, bool alpha)
{
    png_structp png = context.png;
    png_infop info = context.info;
    if (setjmp(png_jmpbuf(png)))
        return false;
    // 8-bit R, G, B, the way most photographs are stored, is averaged straight from the rows
    // as libpng unfilters them; everything else is widened to words first.
    const bool plain = !alpha && png_get_color_type(png, info) == PNG_COLOR_TYPE_RGB
        && png_get_bit_depth(png, info) == 8;
    if (!plain)
        setWords(png, alpha);
    png_read_update_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const size_t pixelBytes = plain ? 3 : 4;
    if (png_get_rowbytes(png, info) != size_t(width) * pixelBytes)
        return false;
    context.row.resize(size_t(width) * pixelBytes);
    context.shrinker.emplace(QSize(int(width), int(height)), context.out,
        alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (context.shrinker->isNull())
        return false;
    auto* words = reinterpret_cast<QRgb*>(context.row.data());
    const size_t rowBytes = size_t(width) * 3;
    if (plain) {
        context.bandRows = int(
            std::clamp<qint64>(rowshrink::ringBandBytes / qint64(rowBytes), 1, qint64(height)));
        const qint64 bandBytes = qint64(rowBytes) * context.bandRows;
        context.ring.emplace(rowshrink::ringBands(bandBytes), size_t(bandBytes),
            [&context, rowBytes](const uchar* band, int rows) {
                for (int r = 0; r < rows; ++r)
                    context.shrinker->addBytesRow(band + rowBytes * size_t(r), 3);
            });
    }
    for (png_uint_32 y = 0; y < height; ++y) {
        if (y % 64 == 0 && decode::interrupted()) {
            context.stopped = true;
            return false;
        }
        if (plain) {
            if (!context.band)
                context.band = context.ring->next();
            png_read_row(png, context.band + rowBytes * size_t(context.pendingRows), nullptr);
            if (++context.pendingRows == context.bandRows || y + 1 == height)
                handOver(context);
            continue;
        }
        png_read_row(png, context.row.data(), nullptr);
        if (alpha)
            for (png_uint_32 x = 0; x < width; ++x)
                words[x] = qPremultiply(words[x]);
        context.shrinker->addRow(words);
    }
    return true;
}

/// Reads an interlaced PNG at its own size: libpng lays each pass's pixels into the rows.
bool readInPlace(Context& context, bool alpha)
{
    png_structp png = context.png;
    png_infop info = context.info;
    if (setjmp(png_jmpbuf(png)))
        return false;
    setWords(png, alpha);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (png_get_rowbytes(png, info) != size_t(width) * 4)
        return false;
    context.image
        = QImage(int(width), int(height), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (context.image.isNull())
        return false;
    context.image.fill(alpha ? 0 : 0xff000000);
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < height; ++y) {
            if (y % 64 == 0 && decode::interrupted()) {
                context.stopped = true;
                return false;
            }
            png_read_row(png, context.image.scanLine(int(y)), nullptr);
            ++context.rowsRead;
        }
    return true;
}

/// Adds a pass's row of words to the sums of the output pixels they fall on.
template<typename Sum>
void addPassRow(Context& context, Sum* sums, int pass, png_uint_32 y, png_uint_32 cols)
{
    const auto* words = reinterpret_cast<const QRgb*>(context.row.data());
    const int outWidth = context.out.width();
    const qint64 rowStart = qint64(context.rowOut[y]) * outWidth;
    const png_uint_32 firstCol = PNG_PASS_START_COL(pass);
    const png_uint_32 colStep = PNG_PASS_COL_OFFSET(pass);
    for (png_uint_32 i = 0; i < cols; ++i) {
        const qint64 at = rowStart + context.colOut[firstCol + i * colStep];
        const QRgb c = words[i];
        Sum* s = sums + at * 5;
        s[0] += Sum(qAlpha(c));
        s[1] += Sum(qRed(c));
        s[2] += Sum(qGreen(c));
        s[3] += Sum(qBlue(c));
        ++s[4];
    }
}

/// Reads an interlaced PNG reduced to the context's output size: the pixels of every pass are
/// summed into the output pixel they fall on, and averaged once the passes are done.
bool readPasses(Context& context, bool alpha)
{
    png_structp png = context.png;
    png_infop info = context.info;
    if (setjmp(png_jmpbuf(png)))
        return false;
    setWords(png, alpha);
    // Without libpng's interlace handling each pass comes as a small picture of its own.
    png_read_update_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (png_get_rowbytes(png, info) != size_t(width) * 4)
        return false;
    context.row.resize(size_t(width) * 4);
    for (int pass = 0; pass < 7; ++pass) {
        const png_uint_32 cols = PNG_PASS_COLS(width, pass);
        const png_uint_32 rows = PNG_PASS_ROWS(height, pass);
        if (cols == 0 || rows == 0)
            continue; // libpng skips an empty pass
        for (png_uint_32 r = 0; r < rows; ++r) {
            if (r % 64 == 0 && decode::interrupted()) {
                context.stopped = true;
                return false;
            }
            png_read_row(png, context.row.data(), nullptr);
            auto* words = reinterpret_cast<QRgb*>(context.row.data());
            if (alpha)
                for (png_uint_32 x = 0; x < cols; ++x)
                    words[x] = qPremultiply(words[x]);
            const png_uint_32 y = PNG_ROW_FROM_PASS_ROW(r, pass);
            std::visit(
                [&](auto& sums) { addPassRow(context, sums.data(), pass, y, cols); }, context.sums);
            ++context.rowsRead;
        }
    }
    return true;
}

/// The bytes of each sum when a picture of `stored` is averaged into `out`: as few as the
/// largest box's sum of 255s fits in.
int sumBytes(QSize stored, QSize out)
{
    const qint64 boxRows = (qint64(stored.height()) + out.height() - 1) / out.height();
    const qint64 boxCols = (qint64(stored.width()) + out.width() - 1) / out.width();
    const qint64 most = boxRows * boxCols * 255;
    return most <= UINT16_MAX ? 2 : most <= qint64(UINT32_MAX) ? 4 : 8;
}

/// Sets up the sums that readPasses averages into `out` for a picture of `stored`.
void prepareSums(Context& context, QSize stored, QSize out)
{
    context.colOut.resize(size_t(stored.width()));
    for (int x = 0; x < stored.width(); ++x)
        context.colOut[size_t(x)] = int(qint64(x) * out.width() / stored.width());
    context.rowOut.resize(size_t(stored.height()));
    for (int y = 0; y < stored.height(); ++y)
        context.rowOut[size_t(y)] = int(qint64(y) * out.height() / stored.height());
    const size_t values = size_t(out.width()) * size_t(out.height()) * 5;
    switch (sumBytes(stored, out)) {
    case 2:
        context.sums = std::vector<std::uint16_t>(values);
        break;
    case 4:
        context.sums = std::vector<std::uint32_t>(values);
        break;
    default:
        context.sums = std::vector<std::uint64_t>(values);
    }
}

/// The means of the sums readPasses made; pixels no pass reached stay black (or clear).
template<typename Sum>
QImage passMeans(const Context& context, const Sum* sums, bool alpha)
{
    QImage image(context.out, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const size_t at = size_t(y) * size_t(image.width()) + size_t(x);
            const Sum* s = sums + at * 5;
            const std::uint64_t n = s[4];
            if (n == 0) {
                line[x] = alpha ? 0 : 0xff000000;
                continue;
            }
            const auto mean = [&](int c) { return unsigned((s[c] + n / 2) / n); };
            const unsigned a = mean(0);
            line[x] = qRgba(int(std::min(mean(1), a)), int(std::min(mean(2), a)),
                int(std::min(mean(3), a)), int(a));
        }
    }
    return image;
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
    // Only the chunks that make the pixels are read; the rest (text, profiles, unknown
    // chunks) are skipped unread, whatever length they claim. The eXIf chunk is read apart.
    png_set_keep_unknown_chunks(context->png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_chunk_malloc_max(context->png, 1024 * 1024);
    // Sizes are judged below, against the file's length and the limits, not by libpng's
    // fixed million pixels a side.
    png_set_user_limits(context->png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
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
    const bool interlaced = interlace != PNG_INTERLACE_NONE;
    const bool reduced = out != stored;
    // The picture, the rows being read and, for an interlaced picture reduced, the sums of
    // each output pixel (four channels and a count) and where each column and row falls.
    const qint64 outPixels = qint64(out.width()) * out.height();
    const bool averaged = interlaced && reduced;
    // Rows read straight are held in a ring of bands decoded ahead of their averaging.
    const qint64 ring = interlaced ? 0 : std::max<qint64>(rowshrink::ringBytes, 6 * qint64(width));
    const qint64 cost = outPixels * (4 + (averaged ? 5 * sumBytes(stored, out) : 0))
        + width * rowBytesPerPixel + (averaged ? (qint64(width) + height) * 4 : 0) + ring;
    const int bitsPerPixel = depth * png_get_channels(context->png, context->info);
    // However flat the picture, deflate cannot pack its rows into fewer bytes than this.
    const qint64 leastCompressed
        = inflatedBytes(width, height, bitsPerPixel, interlaced) / deflateRatio;
    if (cost > hardLimit || leastCompressed > fileSize)
        return {};
    if (decode::interrupted())
        return {};

    QImage image;
    const bool alpha = (colour & PNG_COLOR_MASK_ALPHA)
        || png_get_valid(context->png, context->info, PNG_INFO_tRNS);
    context->out = out;
    if (interlaced && !reduced) {
        if (!readInPlace(*context, alpha) && (context->stopped || context->rowsRead == 0))
            return {};
        image = std::move(context->image);
        if (alpha)
            image.convertTo(QImage::Format_ARGB32_Premultiplied);
    } else if (interlaced) {
        prepareSums(*context, stored, out);
        if (!readPasses(*context, alpha) && (context->stopped || context->rowsRead == 0))
            return {};
        image
            = std::visit([&](const auto& sums) { return passMeans(*context, sums.data(), alpha); },
                context->sums);
    } else {
        // A file cut short or damaged keeps the rows that arrived.
        const bool whole = readRows(*context, alpha);
        if (context->pendingRows > 0)
            handOver(*context);
        if (context->ring)
            context->ring->finish();
        if (!whole && (context->stopped || !context->shrinker || context->shrinker->rows() == 0))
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
