/*
 * Makes the PNG, WebP, TIFF, HEIC and AVIF files that tests feed to picture loaders, in memory and
 * often with a property an ordinary encoder would not give them. Small helpers write each
 * container's building blocks (PNG chunks, RIFF chunks, TIFF directories, ISO boxes), libpng,
 * libwebp, libtiff and libheif code the pixels, and the public functions combine the two. Another
 * group takes finished bytes and changes a size, adds a chunk or inserts Exif data at fixed
 * offsets, so it depends on the layout the writers here produce. Grid HEICs are put together from
 * tiles coded as separate files. Where a library reports an error, the result is usually an empty
 * array, which callers have to check for.
 */
#include "formatfixtures.h"

#include "badpictures.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <libheif/heif.h>
#include <memory>
#include <numeric>
#include <optional>
#include <png.h>
#include <thread>
#include <tiffio.h>
#include <vector>
#include <webp/encode.h>

namespace lumora::testdata {

namespace {

// Overwrites four bytes that must already exist; it does not lengthen the array. The highest byte
// goes first: 258 becomes 00 00 01 02.
void putBig32(QByteArray& bytes, qsizetype at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char(v >> (24 - 8 * i));
}

// Lowest byte first, as RIFF and WebP store numbers: 258 becomes 02 01 00 00.
QByteArray little32(quint32 v)
{
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = char(v >> (8 * i));
    return out;
}

// Keeps the three low bytes, so a value above 0xFFFFFF would lose its top byte. WebP stores canvas
// sizes, frame positions and durations this way.
QByteArray little24(quint32 v)
{
    return little32(v).left(3);
}

// The CRC that PNG puts at the end of each chunk, worked out a byte at a time from a table. The
// register starts as all ones and is inverted at the end; leaving out either step gives sums that
// PNG readers reject.
quint32 crc32(QByteArrayView data)
{
    // Built once, at the first call. Each entry is the effect of shifting one byte value through
    // the register bit by bit.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t {};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (char b : data)
        c = table[(c ^ quint8(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// The length counts the data alone, while the CRC covers type and data but not the length. A chunk
// without data is therefore 12 bytes long.
QByteArray pngChunk(QByteArrayView type, QByteArrayView data)
{
    QByteArray chunk(4, '\0');
    putBig32(chunk, 0, quint32(data.size()));
    const QByteArray body = type.toByteArray() + data.toByteArray();
    chunk += body;
    QByteArray crc(4, '\0');
    putBig32(crc, 0, crc32(body));
    return chunk + crc;
}

// RIFF chunks start at even offsets, so odd data gets a zero byte that the length does not count:
// 5 bytes of data give a length of 5 and a chunk of 14 bytes.
QByteArray riffChunk(QByteArrayView type, QByteArrayView data)
{
    QByteArray chunk = type.toByteArray() + little32(quint32(data.size())) + data.toByteArray();
    if (data.size() % 2)
        chunk += '\0';
    return chunk;
}

// The size field covers what follows it, which is the four letters "WEBP" and the chunks: 20 bytes
// of chunks give 24 in the field and a file of 32 bytes.
QByteArray riff(const QByteArray& chunks)
{
    return "RIFF" + little32(quint32(chunks.size() + 4)) + "WEBP" + chunks;
}

/// The chunks after a simple WebP's "WEBP" (its VP8 or VP8L chunk).
QByteArray bitstreamChunks(const QByteArray& webp)
{
    // The 12 bytes skipped are "RIFF", the size and "WEBP". An empty result of a failed encoding
    // stays empty.
    return webp.mid(12);
}

// The header chunk of an extended WebP: a byte of flags, three reserved bytes, then width and
// height less one in 24 bits each. A width of 640 is stored as 639, that is 7F 02 00. The canvas
// must be at least 1 x 1.
QByteArray vp8x(quint8 flags, QSize canvas)
{
    QByteArray data(1, char(flags));
    data += QByteArray(3, '\0');
    data += little24(quint32(canvas.width() - 1)) + little24(quint32(canvas.height() - 1));
    return riffChunk("VP8X", data);
}

// The pixels are brought to RGBA byte order first, which is what both encoder calls read whatever
// the format of `image`. Lossy coding uses quality 80. When the encoder fails its size is 0 and
// the result is empty.
QByteArray encodeWebp(const QImage& image, bool lossless)
{
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    uint8_t* out = nullptr;
    const size_t size = lossless ? WebPEncodeLosslessRGBA(rgba.constBits(), rgba.width(),
                            rgba.height(), int(rgba.bytesPerLine()), &out)
                                 : WebPEncodeRGBA(rgba.constBits(), rgba.width(), rgba.height(),
                                     int(rgba.bytesPerLine()), 80, &out);
    // Copies the bytes, so the encoder's own buffer can be freed right after.
    QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(size));
    WebPFree(out);
    return bytes;
}

/// Writes a PNG with libpng into memory: `write` sets the header and writes the rows. A libpng
/// error gives no bytes.
template<typename Write>
QByteArray viaPngWriter(Write write)
{
    QByteArray bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this point, where setjmp() then returns a nonzero
    // value. This must be set before anything that can fail is called through `png`, and the
    // structures are freed here because the normal end is not reached.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    // `bytes` travels as libpng's I/O pointer and comes back in the callback. libpng hands the
    // file over in many pieces, so each is appended.
    png_set_write_fn(
        png, &bytes,
        [](png_structp p, png_bytep data, size_t length) {
            static_cast<QByteArray*>(png_get_io_ptr(p))
                ->append(reinterpret_cast<const char*>(data), qsizetype(length));
        },
        nullptr);
    write(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

/// Writes a TIFF with libtiff into a temporary file and gives its bytes.
template<typename Fill>
QByteArray viaTiffFile(Fill fill)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.tif");
    TIFF* tif = TIFFOpen(QFile::encodeName(path).constData(), "w");
    if (!tif)
        return {};
    const bool ok = fill(tif);
    // Closing writes the directory and whatever is still buffered, so the file can only be read
    // after this. It also happens when `fill` failed, before the result is thrown away. The
    // temporary folder goes when the function returns.
    TIFFClose(tif);
    QFile file(path);
    if (!ok || !file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

/// The tags every fixture TIFF sets; more than one sample a pixel are stored interleaved.
void setTiffHeader(
    TIFF* tif, QSize size, int samples, int bits, uint16_t photometric, uint16_t compression)
{
    // TIFFSetField takes variable arguments and cannot convert them, so each value is cast to the
    // type its tag expects. The rows per strip or the tile size are left to the caller, which must
    // set them before writing pixels.
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, uint32_t(size.width()));
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, uint32_t(size.height()));
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, uint16_t(samples));
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, uint16_t(bits));
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, photometric);
    if (samples > 1)
        TIFFSetField(tif, TIFFTAG_PLANARCONFIG, uint16_t(PLANARCONFIG_CONTIG));
    TIFFSetField(tif, TIFFTAG_COMPRESSION, compression);
}

} // namespace

QByteArray exifBlock(int orientation)
{
    // Big-endian mark, the number 42 and the offset of the first directory, 8. The lengths are
    // given explicitly because the literals contain zero bytes.
    QByteArray tiff("MM\0\x2A\0\0\0\x08", 8);
    // One entry: tag 0x0112 (Orientation), type 3 (a 16-bit number), count 1.
    tiff.append(QByteArray("\0\x01\x01\x12\0\x03\0\0\0\x01", 10));
    // A 16-bit value sits at the front of the four-byte value field, so orientation 6 is stored as
    // 00 06 followed by two bytes of padding. Nothing limits the value to 1 to 8, so odd values
    // can be written as well.
    tiff.append(char(orientation >> 8));
    tiff.append(char(orientation & 0xFF));
    tiff.append(QByteArray(6, '\0')); // padding, then no next IFD
    return tiff;
}

QByteArray pngBytes(const QImage& image, int orientation)
{
    QByteArray png = qtBytes(image, "PNG");
    // The signature takes 8 bytes and IHDR 25 (length 4, type 4, data 13, CRC 4), so the chunk
    // goes in at offset 33. Orientation 1 is the normal one and leaves Qt's file as it is.
    if (orientation != 1)
        png.insert(8 + 25, pngChunk("eXIf", exifBlock(orientation))); // after IHDR
    return png;
}

QByteArray interlacedPngBytes(const QImage& image)
{
    const bool alpha = image.hasAlphaChannel();
    const QImage rgb
        = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    return viaPngWriter([&](png_structp png, png_infop info) {
        png_set_IHDR(png, info, png_uint_32(rgb.width()), png_uint_32(rgb.height()), 8,
            alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_ADAM7,
            PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        // libpng keeps only pointers to the rows, and interlacing goes over the picture in seven
        // passes. The pointer list and `rgb` must both stay alive until png_write_png() returns.
        std::vector<png_bytep> rows(size_t(rgb.height()));
        for (int y = 0; y < rgb.height(); ++y)
            rows[size_t(y)] = const_cast<png_bytep>(rgb.constScanLine(y));
        png_set_rows(png, info, rows.data());
        png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    });
}

// Changes only what the header claims; the compressed data still holds the old picture. `png` must
// begin with the signature and a whole IHDR chunk.
QByteArray withPngSize(QByteArray png, QSize size)
{
    // Signature (8), chunk length (4) and type (4) come before the width at 16; the height follows
    // at 20.
    putBig32(png, 16, quint32(size.width()));
    putBig32(png, 20, quint32(size.height()));
    QByteArray crc(4, '\0');
    // The CRC covers the type and the 13 data bytes, 17 from offset 12, and is stored at 29. With
    // the old one left in place a reader would reject the header before looking at the size.
    putBig32(crc, 0, crc32(QByteArrayView(png).sliced(12, 17)));
    png.replace(29, 4, crc);
    return png;
}

QByteArray bilevelPngBytes(QSize size, QRgb colour)
{
    return viaPngWriter([&](png_structp png, png_infop info) {
        png_set_IHDR(png, info, png_uint_32(size.width()), png_uint_32(size.height()), 1,
            PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
            PNG_FILTER_TYPE_DEFAULT);
        // The palette has a single entry, so index 0, and with it a row of zero bytes, means
        // `colour` everywhere.
        png_color entry {png_byte(qRed(colour)), png_byte(qGreen(colour)), png_byte(qBlue(colour))};
        png_set_PLTE(png, info, &entry, 1);
        png_set_compression_level(png, 9);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_write_info(png, info);
        // Eight pixels share a byte, rounded up: 10 pixels take 2 bytes. The same row is written
        // for the whole height, so even a huge picture needs memory for only one row here.
        std::vector<png_byte> row(size_t(size.width() + 7) / 8, 0);
        for (int y = 0; y < size.height(); ++y)
            png_write_row(png, row.data());
        png_write_end(png, info);
    });
}

// Length and CRC fit the data, so a reader meets a well-formed chunk whatever its type.
// withPngChunkClaiming() is the counterpart whose length does not have to fit.
QByteArray withPngChunk(QByteArray png, QByteArrayView type, QByteArrayView data)
{
    png.insert(8 + 25, pngChunk(type, data)); // after IHDR
    return png;
}

QByteArray withPngChunkClaiming(QByteArray png, QByteArrayView type, quint32 length)
{
    // Only a length and a type are put in, without data or CRC. A reader that believes the length
    // takes the chunks that follow, and perhaps bytes past the end of the file, for this chunk's
    // data.
    QByteArray head(4, '\0');
    putBig32(head, 0, length);
    png.insert(8 + 25, head + type.toByteArray()); // after IHDR
    return png;
}

QByteArray webpBytes(const QImage& image, bool lossless, int orientation)
{
    const QByteArray simple = encodeWebp(image, lossless);
    // Orientation 1 needs no metadata, so the encoder's file is returned unchanged. A result
    // shorter than the RIFF header means that the encoding failed.
    if (orientation == 1 || simple.size() < 12)
        return simple;
    const quint8 flags = 0x08 | (image.hasAlphaChannel() ? 0x10 : 0); // EXIF, alpha
    // The extended layout wants VP8X first and the metadata after the picture data. The flags in
    // VP8X announce the EXIF chunk to readers.
    return riff(vp8x(flags, image.size()) + bitstreamChunks(simple)
        + riffChunk("EXIF", exifBlock(orientation)));
}

QByteArray animatedWebpBytes(const QImage& first, QPoint at, const QImage& second, QSize canvas)
{
    const auto frame = [](const QImage& image, QPoint where) {
        // Frame positions are stored halved, so an odd offset is rounded down: x = 5 is written as
        // 2 and read back as 4. The sizes less one follow, then the duration of 100 ms and a byte
        // of zero flags for blending and disposal.
        QByteArray data = little24(quint32(where.x() / 2)) + little24(quint32(where.y() / 2))
            + little24(quint32(image.width() - 1)) + little24(quint32(image.height() - 1))
            + little24(100) + QByteArray(1, '\0');
        return riffChunk("ANMF", QByteArray(data + bitstreamChunks(encodeWebp(image, true))));
    };
    // Four bytes of background colour and two of loop count; a count of 0 repeats the animation
    // without end.
    QByteArray anim = riffChunk("ANIM", QByteArray(6, '\0'));
    // The flags announce an animation (0x02) and alpha (0x10). `first` may cover just a part of
    // the canvas, while `second` starts at the top left corner.
    return riff(vp8x(0x02 | 0x10, canvas) + anim + frame(first, at) + frame(second, {0, 0}));
}

QByteArray withWebpCanvas(const QByteArray& webp, QSize size)
{
    QByteArray out = webp;
    // Only an extended WebP has a canvas field. A simple one comes back unchanged.
    if (out.mid(12, 4) != "VP8X")
        return out;
    // The canvas follows the RIFF header (12), the chunk header (8) and the flags with their
    // reserved bytes (4). WebP has no checksum to bring up to date, and the frames keep their real
    // size.
    out.replace(24, 6,
        QByteArray(little24(quint32(size.width() - 1)) + little24(quint32(size.height() - 1))));
    return out;
}

QByteArray flatLosslessWebpBytes(QSize size, QRgb colour)
{
    // Writes the lossless bitstream by hand: 43 bits of header and five codes of 11 bits make 98
    // bits, padded to 13 bytes. With chunk and RIFF headers the file is 34 bytes long whatever the
    // size of the picture, so a tiny file can stand for a very large one.
    QByteArray data;
    quint64 bits = 0;
    int count = 0;
    // Fills each byte from its lowest bit up, as lossless WebP is read. Fewer than 8 bits stay
    // behind after a call, so the 64-bit buffer has ample room for the next value. `value` must
    // fit in `width` bits, or it would spill into the field after it.
    const auto put = [&](quint32 value, int width) {
        bits |= quint64(value) << count;
        count += width;
        while (count >= 8) {
            data.append(char(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    };
    put(0x2f, 8); // the lossless signature
    // The 14 bits hold the size less one, so each side must be between 1 and 16384.
    put(quint32(size.width() - 1), 14);
    put(quint32(size.height() - 1), 14);
    put(0, 1); // no alpha
    put(0, 3); // version 0
    put(0, 1); // no transform
    put(0, 1); // no colour cache
    put(0, 1); // one group of prefix codes for the whole picture
    // Green, red, blue, alpha and distance: each a simple code of one symbol, which costs no
    // bits a pixel.
    for (const int symbol : {qGreen(colour), qRed(colour), qBlue(colour), 255, 0}) {
        put(1, 1); // simple code
        put(0, 1); // one symbol
        put(1, 1); // of 8 bits
        put(quint32(symbol), 8);
    }
    // Zero bits fill up the last byte, which would otherwise stay in the buffer and be missing
    // from the file.
    if (count > 0)
        put(0, 8 - count);
    return riff(riffChunk("VP8L", data));
}

QByteArray flatLossyWebpBytes(QSize size, quint8 grey)
{
    WebPConfig config;
    if (!WebPConfigInit(&config))
        return {};
    // The least effort, a single segment and no filtering: every macroblock of a flat picture is
    // alike, so more work would gain little on large sizes.
    config.method = 0;
    config.segments = 1;
    config.sns_strength = 0;
    config.filter_strength = 0;
    config.partition_limit = 100; // a first partition of a million macroblocks fits
    WebPPicture picture;
    if (!WebPPictureInit(&picture))
        return {};
    picture.width = size.width();
    picture.height = size.height();
    // WebPPictureInit() leaves the picture in YUV mode, so this allocates the Y, U and V planes
    // filled below. The size has to be set first.
    if (!WebPPictureAlloc(&picture))
        return {};
    // Whole strides are filled, including any padding at the ends of rows. Grey needs only the Y
    // plane to vary; 128 in both chroma planes means no colour.
    std::memset(picture.y, grey, size_t(picture.y_stride) * size_t(size.height()));
    // Chroma has half the height, rounded up: 5 rows of picture have 3 rows of chroma.
    const size_t chroma = size_t(picture.uv_stride) * size_t((size.height() + 1) / 2);
    std::memset(picture.u, 128, chroma);
    std::memset(picture.v, 128, chroma);
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    const bool ok = WebPEncode(&config, &picture);
    // The coded bytes belong to `writer`, not to the picture, so the picture can go first. The
    // writer is cleared only after its bytes have been copied.
    WebPPictureFree(&picture);
    QByteArray bytes = ok
        ? QByteArray(reinterpret_cast<const char*>(writer.mem), qsizetype(writer.size))
        : QByteArray();
    WebPMemoryWriterClear(&writer);
    return bytes;
}

QByteArray withTrailingWebpChunk(const QByteArray& webp, quint32 length)
{
    // Just the header of a chunk, with none of the `length` bytes it promises.
    QByteArray out = webp + "UNKN" + little32(length);
    // The RIFF size is made to agree with the promise. For a file of 34 bytes and a length of 1001
    // it becomes 42 - 8 + 1001 + 1 = 1036, the last 1 being the padding of an odd chunk. The sum
    // is made in 64 bits and capped, since the field has only 32.
    const quint64 riffSize = quint64(out.size()) - 8 + length + (length % 2);
    out.replace(4, 4, little32(quint32(std::min<quint64>(riffSize, 0xFFFFFFFFu))));
    return out;
}

QByteArray tiffBytes(const QImage& image, int orientation, TiffLayout layout)
{
    const bool alpha = image.hasAlphaChannel();
    const QImage rgba
        = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    return viaTiffFile([&](TIFF* tif) {
        const int channels = alpha ? 4 : 3;
        setTiffHeader(tif, rgba.size(), channels, 8, PHOTOMETRIC_RGB, COMPRESSION_ADOBE_DEFLATE);
        TIFFSetField(tif, TIFFTAG_ORIENTATION, uint16_t(orientation));
        if (alpha) {
            // Declares the fourth sample to be alpha not multiplied into the colours, which is how
            // Format_RGBA8888 holds it.
            const uint16_t extra = EXTRASAMPLE_UNASSALPHA;
            TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, uint16_t(1), &extra);
        }
        if (layout == TiffLayout::Tiles) {
            constexpr uint32_t tile = 64;
            TIFFSetField(tif, TIFFTAG_TILEWIDTH, tile);
            TIFFSetField(tif, TIFFTAG_TILELENGTH, tile);
            std::vector<uchar> buffer(size_t(tile * tile * channels));
            for (uint32_t ty = 0; ty < uint32_t(rgba.height()); ty += tile)
                for (uint32_t tx = 0; tx < uint32_t(rgba.width()); tx += tile) {
                    // Tiles at the right and bottom edges are filled only in part but written
                    // whole. Clearing the buffer keeps pixels of the tile before out of the rest.
                    std::fill(buffer.begin(), buffer.end(), 0);
                    for (uint32_t y = ty; y < std::min(ty + tile, uint32_t(rgba.height())); ++y) {
                        // The pixels left in this row of tiles, at most one tile: in a picture 100
                        // wide, the tile at tx = 64 gets 36.
                        const uint32_t n = std::min(tile, uint32_t(rgba.width()) - tx);
                        std::memcpy(buffer.data() + (y - ty) * tile * channels,
                            rgba.constScanLine(int(y)) + tx * channels, n * channels);
                    }
                    if (TIFFWriteTile(tif, buffer.data(), tx, ty, 0, 0) < 0)
                        return false;
                }
            return true;
        }
        // The layouts other than OneStrip and Tiles get 16 rows a strip, so a height of 40 makes
        // strips of 16, 16 and 8 rows.
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP,
            layout == TiffLayout::OneStrip ? uint32_t(rgba.height()) : uint32_t(16));
        for (int y = 0; y < rgba.height(); ++y)
            if (TIFFWriteScanline(tif, const_cast<uchar*>(rgba.constScanLine(y)), uint32_t(y), 0)
                < 0)
                return false;
        return true;
    });
}

QByteArray tiffClaiming(QSize size)
{
    return viaTiffFile([&](TIFF* tif) {
        setTiffHeader(tif, size, 3, 8, PHOTOMETRIC_RGB, COMPRESSION_ADOBE_DEFLATE);
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, uint32_t(1));
        // One row of the claimed width is really made, so the width costs memory here while the
        // height does not.
        std::vector<uchar> row(size_t(size.width()) * 3, 0x80);
        // Only strip 0 is written. The header promises a strip for each row, and the others have
        // no data behind them.
        return TIFFWriteEncodedStrip(tif, 0, row.data(), tmsize_t(row.size())) >= 0;
    });
}

QByteArray group4TiffBytes(QSize size, QRect box)
{
    return viaTiffFile([&](TIFF* tif) {
        setTiffHeader(tif, size, 1, 1, PHOTOMETRIC_MINISWHITE, COMPRESSION_CCITTFAX4);
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, uint32_t(size.height()));
        std::vector<uchar> row(size_t(size.width() + 7) / 8);
        for (int y = 0; y < size.height(); ++y) {
            std::fill(row.begin(), row.end(), 0); // white
            // QRect's right and bottom belong to the box, hence the <=. Parts of the box outside
            // the picture are skipped. Pixels are set from the highest bit down: x = 10 is bit
            // 0x20 of byte 1. With MINISWHITE a set bit is black.
            if (y >= box.top() && y <= box.bottom())
                for (int x = std::max(box.left(), 0); x <= box.right() && x < size.width(); ++x)
                    row[size_t(x) / 8] |= uchar(0x80 >> (x % 8));
            if (TIFFWriteScanline(tif, row.data(), uint32_t(y), 0) < 0)
                return false;
        }
        return true;
    });
}

QByteArray paletteTiffBytes(const QImage& image)
{
    // These flags pick the nearest palette colour for each pixel instead of spreading the error,
    // so flat areas stay flat.
    const QImage indexed
        = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    return viaTiffFile([&](TIFF* tif) {
        setTiffHeader(tif, indexed.size(), 1, 8, PHOTOMETRIC_PALETTE, COMPRESSION_LZW);
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, uint32_t(indexed.height()));
        // An 8-bit palette TIFF needs 256 entries in each table, however few colours the picture
        // has. The unused ones stay 0.
        std::vector<uint16_t> red(256), green(256), blue(256);
        const QList<QRgb> table = indexed.colorTable();
        for (qsizetype i = 0; i < table.size() && i < 256; ++i) {
            // Multiplying by 257 repeats the byte in both halves, which maps the full 8-bit range
            // onto 16 bits: 255 becomes 65535 and 0x80 becomes 0x8080.
            red[size_t(i)] = uint16_t(qRed(table[i]) * 257);
            green[size_t(i)] = uint16_t(qGreen(table[i]) * 257);
            blue[size_t(i)] = uint16_t(qBlue(table[i]) * 257);
        }
        TIFFSetField(tif, TIFFTAG_COLORMAP, red.data(), green.data(), blue.data());
        for (int y = 0; y < indexed.height(); ++y)
            if (TIFFWriteScanline(tif, const_cast<uchar*>(indexed.constScanLine(y)), uint32_t(y), 0)
                < 0)
                return false;
        return true;
    });
}

QByteArray grey16TiffBytes(QSize size, quint16 grey)
{
    return viaTiffFile([&](TIFF* tif) {
        setTiffHeader(tif, size, 1, 16, PHOTOMETRIC_MINISBLACK, COMPRESSION_ADOBE_DEFLATE);
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, uint32_t(size.height()));
        // The samples are in the machine's own byte order, which is what libtiff expects from its
        // caller, so no swapping is needed here.
        std::vector<uint16_t> row(size_t(size.width()), grey);
        for (int y = 0; y < size.height(); ++y)
            if (TIFFWriteScanline(tif, row.data(), uint32_t(y), 0) < 0)
                return false;
        return true;
    });
}

QByteArray oneStripTiffBytes(QSize size, QRgb (*rowColour)(int y, int height))
{
    return viaTiffFile([&](TIFF* tif) {
        setTiffHeader(tif, size, 3, 8, PHOTOMETRIC_RGB, COMPRESSION_ADOBE_DEFLATE);
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, uint32_t(size.height()));
        std::vector<uchar> row(size_t(size.width()) * 3);
        for (int y = 0; y < size.height(); ++y) {
            // Called once for each row, from the top, with the full height so that it can work out
            // a gradient. Only one row is held in memory, although the file stores the picture as
            // a single strip.
            const QRgb c = rowColour(y, size.height());
            for (size_t x = 0; x < row.size(); x += 3) {
                row[x] = uchar(qRed(c));
                row[x + 1] = uchar(qGreen(c));
                row[x + 2] = uchar(qBlue(c));
            }
            if (TIFFWriteScanline(tif, row.data(), uint32_t(y), 0) < 0)
                return false;
        }
        return true;
    });
}

bool canEncodeHeic()
{
    // Both encoders are required, so a libheif with HEVC but without AV1 gives false even if a
    // test wants only HEIC.
    return heif_have_encoder_for_format(heif_compression_HEVC) != 0
        && heif_have_encoder_for_format(heif_compression_AV1) != 0;
}

namespace {

// The encoder behind the HEIC and AVIF fixtures: it fills a libheif image from `image`, encodes it
// with the given orientation and colour description, attaches `exif` if there is any and collects
// the file in memory. A libheif error that is checked here gives an empty array. The owning
// pointers free the libheif objects on each of those early returns.
QByteArray heifBytes(heif_compression_format compression, const QImage& image, int orientation,
    int quality, int matrix, bool fullRange, int bits = 8, const QByteArray& exif = {},
    bool subsampled = false)
{
    heif_init(nullptr);
    const std::unique_ptr<heif_context, void (*)(heif_context*)> context(
        heif_context_alloc(), heif_context_free);
    heif_encoder* rawEncoder = nullptr;
    if (heif_context_get_encoder_for_format(context.get(), compression, &rawEncoder).code
        != heif_error_Ok)
        return {};
    const std::unique_ptr<heif_encoder, void (*)(heif_encoder*)> encoder(
        rawEncoder, heif_encoder_release);
    heif_encoder_set_lossy_quality(encoder.get(), quality);
    const bool alpha = image.hasAlphaChannel();
    const QImage rgb
        = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const bool deep = bits > 8;
    // Coded 4:4:4 from RGB unless asked for 4:2:0, as phones code their photos: then the planes
    // are made here (BT.601, full range), as libheif's encoder takes RGB only as 4:4:4.
    subsampled = subsampled && !alpha;
    heif_image* rawImage = nullptr;
    // Above 8 bits the interleaved layouts hold two bytes a sample, low byte first. The 4:2:0
    // layout has three separate planes, whatever the depth.
    const heif_chroma chroma = subsampled ? heif_chroma_420
        : deep ? (alpha ? heif_chroma_interleaved_RRGGBBAA_LE : heif_chroma_interleaved_RRGGBB_LE)
               : (alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB);
    if (heif_image_create(rgb.width(), rgb.height(),
            subsampled ? heif_colorspace_YCbCr : heif_colorspace_RGB, chroma, &rawImage)
            .code
        != heif_error_Ok)
        return {};
    const std::unique_ptr<heif_image, void (*)(const heif_image*)> picture(
        rawImage, heif_image_release);
    // The largest sample value: 255 for 8 bits, 1023 for 10.
    const int most = (1 << bits) - 1;
    // Scales a value from the 8-bit range to the target depth, rounds and clamps it. At 10 bits
    // 128 becomes 514, stored as 02 02. `value8` may lie slightly outside 0 to 255, as chroma can.
    const auto put = [&](uint8_t* at, double value8) {
        const int v = std::clamp(int(value8 * most / 255 + 0.5), 0, most);
        if (!deep) {
            *at = uint8_t(v);
        } else { // little-endian samples
            at[0] = uint8_t(v & 0xff);
            at[1] = uint8_t(v >> 8);
        }
    };
    const int sample = deep ? 2 : 1;
    if (subsampled) {
        // The chroma planes have half the size, rounded up, so an odd last column or row still
        // gets a chroma sample.
        const int w = rgb.width(), h = rgb.height(), cw = (w + 1) / 2, ch = (h + 1) / 2;
        heif_image_add_plane(picture.get(), heif_channel_Y, w, h, bits);
        heif_image_add_plane(picture.get(), heif_channel_Cb, cw, ch, bits);
        heif_image_add_plane(picture.get(), heif_channel_Cr, cw, ch, bits);
        // libheif chooses the strides, which are in bytes and may exceed the row's own length.
        // Rows must be addressed through them, not through the width.
        int ys = 0, cbs = 0, crs = 0;
        uint8_t* yp = heif_image_get_plane(picture.get(), heif_channel_Y, &ys);
        uint8_t* cbp = heif_image_get_plane(picture.get(), heif_channel_Cb, &cbs);
        uint8_t* crp = heif_image_get_plane(picture.get(), heif_channel_Cr, &crs);
        const auto luma = [](const uchar* p) { return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]; };
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                put(yp + qsizetype(y) * ys + x * sample, luma(rgb.constScanLine(y) + x * 3));
        for (int y = 0; y < ch; ++y) {
            for (int x = 0; x < cw; ++x) {
                double r = 0, b = 0, l = 0;
                int n = 0;
                // Averages the block of up to 2 x 2 pixels that shares one chroma sample. At an
                // odd right or bottom edge fewer exist, so `n` counts those really added.
                for (int dy = 0; dy < 2 && 2 * y + dy < h; ++dy) {
                    for (int dx = 0; dx < 2 && 2 * x + dx < w; ++dx) {
                        const uchar* p = rgb.constScanLine(2 * y + dy) + (2 * x + dx) * 3;
                        r += p[0];
                        b += p[2];
                        l += luma(p);
                        ++n;
                    }
                }
                // The BT.601 colour differences, centred on 128. The divisor 1.772 is 2 x (1 -
                // 0.114), which brings the range to about 127.5 either way: pure blue gives 255.5,
                // which put() clamps to 255.
                put(cbp + qsizetype(y) * cbs + x * sample, 128 + (b - l) / n / 1.772);
                put(crp + qsizetype(y) * crs + x * sample, 128 + (r - l) / n / 1.402);
            }
        }
    } else {
        heif_image_add_plane(
            picture.get(), heif_channel_interleaved, rgb.width(), rgb.height(), bits);
        int stride = 0;
        uint8_t* plane = heif_image_get_plane(picture.get(), heif_channel_interleaved, &stride);
        // Counts samples rather than bytes when `deep` is set, as each then takes two bytes in the
        // plane.
        const qsizetype rowBytes = qsizetype(rgb.width()) * (alpha ? 4 : 3);
        for (int y = 0; y < rgb.height(); ++y) {
            const uchar* from = rgb.constScanLine(y);
            uint8_t* to = plane + qsizetype(y) * stride;
            if (!deep) {
                std::memcpy(to, from, size_t(rowBytes));
                continue;
            }
            for (qsizetype i = 0; i < rowBytes; ++i) {
                // The rounding that put() does, in whole numbers: at 10 bits 128 becomes (128 *
                // 1023 + 127) / 255 = 514.
                const int value = (from[i] * most + 127) / 255; // little-endian samples
                to[2 * i] = uint8_t(value & 0xff);
                to[2 * i + 1] = uint8_t(value >> 8);
            }
        }
    }
    const std::unique_ptr<heif_encoding_options, void (*)(heif_encoding_options*)> options(
        heif_encoding_options_alloc(), heif_encoding_options_free);
    // libheif numbers its orientations as Exif does, 1 to 8, so the value can be cast directly.
    options->image_orientation = heif_orientation(orientation);
    const std::unique_ptr<heif_color_profile_nclx, void (*)(heif_color_profile_nclx*)> nclx(
        heif_nclx_color_profile_alloc(), heif_nclx_color_profile_free);
    // Describes how the samples are to be read. Planes made above are BT.601 in full range, so a
    // subsampled call has to pass matrix 6 and `fullRange`, as deepHeicBytes() does; other values
    // would give decoders the wrong colours.
    nclx->matrix_coefficients = heif_matrix_coefficients(matrix);
    nclx->full_range_flag = fullRange ? 1 : 0;
    // The options hold only a pointer, so `nclx` must live until the encoding is done.
    options->output_nclx_profile = nclx.get();
    options->macOS_compatibility_workaround_no_nclx_profile = 0; // write the colr box
    heif_image_set_nclx_color_profile(picture.get(), nclx.get());
    // Encoding returns a handle to the coded picture. Exif data is attached through it, so that
    // has to come after the encoding and before the file is written. The handle is released by
    // hand once it has served.
    heif_image_handle* handle = nullptr;
    if (heif_context_encode_image(
            context.get(), picture.get(), encoder.get(), options.get(), &handle)
            .code
        != heif_error_Ok)
        return {};
    // libheif puts the Exif item's offset field in front of the TIFF structure itself.
    const bool dated = exif.isEmpty()
        || heif_context_add_exif_metadata(context.get(), handle, exif.constData(), int(exif.size()))
                .code
            == heif_error_Ok;
    heif_image_handle_release(handle);
    if (!dated)
        return {};
    QByteArray bytes;
    // libheif passes the finished file to this callback, which appends it to the array given as
    // the last argument of heif_context_write().
    heif_writer writer {1, [](heif_context*, const void* data, size_t size, void* user) {
                            static_cast<QByteArray*>(user)->append(
                                static_cast<const char*>(data), qsizetype(size));
                            return heif_error {heif_error_Ok, heif_suberror_Unspecified, ""};
                        }};
    if (heif_context_write(context.get(), &writer, &bytes).code != heif_error_Ok)
        return {};
    return bytes;
}

} // namespace

QByteArray heicBytes(const QImage& image, int orientation, int quality, int matrix, bool fullRange)
{
    return heifBytes(heif_compression_HEVC, image, orientation, quality, matrix, fullRange);
}

QByteArray deepHeicBytes(const QImage& image, int bits, bool subsampled)
{
    // Orientation 1, quality 80, BT.601 in full range. `bits` may also be 8, which codedTile()
    // uses to get an 8-bit picture in 4:2:0. Pictures with an alpha channel ignore `subsampled`.
    return heifBytes(heif_compression_HEVC, image, 1, 80, 6, true, bits, {}, subsampled);
}

QByteArray avifBytes(const QImage& image, int orientation)
{
    return heifBytes(heif_compression_AV1, image, orientation, 80, 6, true);
}

namespace {

/// Big-endian numbers and ISO boxes, as a HEIF container is written.
void appendBig(QByteArray& bytes, quint64 value, int size)
{
    // Writes the low `size` bytes of `value`, highest first, and drops what does not fit: 258 in 2
    // bytes is 01 02.
    for (int i = size - 1; i >= 0; --i)
        bytes.append(char((value >> (8 * i)) & 0xff));
}

QByteArray box(const char* type, const QByteArray& payload)
{
    // The size comes first and includes the 8 bytes of size and type, so an empty box says 8. It
    // has 32 bits, which limits a box to less than 4 GB.
    QByteArray bytes;
    appendBig(bytes, quint64(payload.size() + 8), 4);
    bytes.append(type, 4);
    return bytes + payload;
}

QByteArray fullBox(const char* type, int version, int flags, const QByteArray& payload)
{
    // A full box has a byte of version and three of flags ahead of its payload, 12 bytes before
    // the payload in all.
    QByteArray head;
    appendBig(head, quint64(version), 1);
    appendBig(head, quint64(flags), 3);
    return box(type, head + payload);
}

/// The payload of the first box of `type` in `file`, searched as bytes: enough for the files
/// libheif writes.
QByteArray boxPayload(const QByteArray& file, const char* type)
{
    // The size stands in the four bytes before the type. A position below 4 covers both a type
    // that was not found (-1) and one without room for a size. The 8 bytes of header are taken off
    // to leave the payload.
    const qsizetype at = file.indexOf(QByteArray(type, 4));
    if (at < 4)
        return {};
    const quint32 size = quint32(quint8(file[at - 4])) << 24 | quint32(quint8(file[at - 3])) << 16
        | quint32(quint8(file[at - 2])) << 8 | quint32(quint8(file[at - 1]));
    return file.mid(at + 4, qsizetype(size) - 8);
}

} // namespace

namespace {

/// The container of a grid of `rows` x `columns` cells of `tile` cropped to `size`: `data`
/// holds each coded tile, `configs` each one's decoder configuration or one that all share,
/// and `cells` the tile (from 1) each cell shows.
QByteArray gridContainer(QSize size, QSize tile, int rows, int columns,
    const QList<QByteArray>& configs, const QList<QByteArray>& data, const QList<int>& cells,
    const QList<QByteArray>& gridProperties = {})
{
    // The file is ftyp, then meta, then mdat. The meta box describes the grid as the primary item,
    // made from hidden tile items, and mdat holds the grid's descriptor and the coded tiles.
    // Numbers of items and properties must agree between the boxes, so a change to one usually
    // means changing others.
    const int tiles = int(data.size());
    const int properties = int(configs.size());
    // Property indices take 7 bits.
    if (properties + 2 > 127 || tiles + 1 > 65535 || cells.size() != qsizetype(rows) * columns)
        return {};
    const int grid = tiles + 1; // item ids: the tiles from 1, then the grid
    QByteArray descriptor;
    const bool wide = size.width() > 65535 || size.height() > 65535;
    appendBig(descriptor, 0, 1); // version
    appendBig(descriptor, wide ? 1 : 0, 1); // flags: 16-bit sizes, or 32-bit
    // Rows and columns are stored less one in a single byte, which is why the callers refuse more
    // than 256 of either. The whole descriptor takes 8 bytes, or 12 with 32-bit sizes.
    appendBig(descriptor, quint64(rows - 1), 1);
    appendBig(descriptor, quint64(columns - 1), 1);
    appendBig(descriptor, quint64(size.width()), wide ? 4 : 2);
    appendBig(descriptor, quint64(size.height()), wide ? 4 : 2);

    const auto meta = [&](quint64 mdatData) {
        QByteArray hdlr;
        appendBig(hdlr, 0, 4);
        hdlr.append("pict", 4);
        hdlr.append(12, '\0'); // reserved
        hdlr.append('\0');
        QByteArray pitm;
        // Makes the grid the primary item, the one a viewer shows.
        appendBig(pitm, quint64(grid), 2);
        // Every item in one extent of the mdat: the grid's descriptor first, then the tiles.
        QByteArray iloc;
        appendBig(iloc, 0x44, 1); // offsets and lengths of 4 bytes
        appendBig(iloc, 0, 1); // no base offsets
        appendBig(iloc, quint64(tiles) + 1, 2);
        quint64 offset = mdatData;
        // Writes an item's id, a data reference of 0 (this file), one extent, its place and its
        // length, then moves `offset` past it. The calls must therefore come in the order in which
        // mdat is filled below.
        const auto extent = [&](int item, qsizetype length) {
            appendBig(iloc, quint64(item), 2);
            appendBig(iloc, 0, 2);
            appendBig(iloc, 1, 2);
            appendBig(iloc, offset, 4);
            appendBig(iloc, quint64(length), 4);
            offset += quint64(length);
        };
        extent(grid, descriptor.size());
        for (int i = 0; i < tiles; ++i)
            extent(i + 1, data[i].size());
        QByteArray iinf;
        appendBig(iinf, quint64(tiles) + 1, 2);
        // An item's id, no protection, its type and an empty name. The flag marks the tiles as
        // hidden, so they do not count as pictures of their own.
        const auto infe = [&](int item, const char* type, bool hidden) {
            QByteArray entry;
            appendBig(entry, quint64(item), 2);
            appendBig(entry, 0, 2);
            entry.append(type, 4);
            entry.append('\0');
            iinf.append(fullBox("infe", 2, hidden ? 1 : 0, entry));
        };
        infe(grid, "grid", false);
        for (int i = 0; i < tiles; ++i)
            infe(i + 1, "hvc1", true);
        // Says which tile each cell shows, row by row from the top left. The same id may come up
        // many times, which is how a single coded tile can fill the whole grid.
        QByteArray dimg;
        appendBig(dimg, quint64(grid), 2);
        appendBig(dimg, quint64(cells.size()), 2);
        for (const int cell : cells)
            appendBig(dimg, quint64(cell), 2);
        // Properties: the tiles' configurations, the tiles' size, the grid's size.
        QByteArray ipco;
        for (const QByteArray& config : configs)
            ipco.append(box("hvcC", config));
        const auto ispe = [](QSize size) {
            QByteArray payload;
            appendBig(payload, quint64(size.width()), 4);
            appendBig(payload, quint64(size.height()), 4);
            return fullBox("ispe", 0, 0, payload);
        };
        // A property's number is its place in ipco, from 1. With one configuration that is 1, the
        // tile size is 2, the grid size 3 and any turn or mirror 4 and up. The numbers written to
        // ipma below rely on this order.
        ipco.append(ispe(tile));
        ipco.append(ispe(size));
        for (const QByteArray& property : gridProperties)
            ipco.append(property);
        QByteArray ipma;
        appendBig(ipma, quint64(tiles) + 1, 4);
        // Each tile has two properties: its configuration, marked essential by the top bit, and
        // the tile size. A single configuration is shared by all tiles; otherwise tile i uses its
        // own. Items are listed by rising id, so the grid comes last.
        for (int i = 0; i < tiles; ++i) {
            appendBig(ipma, quint64(i) + 1, 2);
            appendBig(ipma, 2, 1);
            appendBig(ipma, 0x80 | (properties == 1 ? 1 : quint64(i) + 1), 1); // essential
            appendBig(ipma, quint64(properties) + 1, 1);
        }
        appendBig(ipma, quint64(grid), 2);
        appendBig(ipma, quint64(gridProperties.size()) + 1, 1);
        appendBig(ipma, quint64(properties) + 2, 1);
        // Turns and mirrors are essential too and are applied in the order listed, so they keep
        // the order of `gridProperties`.
        for (qsizetype i = 0; i < gridProperties.size(); ++i)
            appendBig(ipma, 0x80 | (quint64(properties) + 3 + quint64(i)), 1);
        return fullBox("meta", 0, 0,
            fullBox("hdlr", 0, 0, hdlr) + fullBox("pitm", 0, 0, pitm) + fullBox("iloc", 0, 0, iloc)
                + fullBox("iinf", 0, 0, iinf) + fullBox("iref", 0, 0, box("dimg", dimg))
                + box("iprp", box("ipco", ipco) + fullBox("ipma", 0, 0, ipma)));
    };
    QByteArray ftyp("heic", 4);
    appendBig(ftyp, 0, 4);
    ftyp.append("mif1heic", 8);
    const QByteArray head = box("ftyp", ftyp);
    // The offsets depend on the meta box's size, which does not depend on them.
    const quint64 dataAt = quint64(head.size() + meta(0).size() + 8);
    // The same order as the extents in iloc: the descriptor, then the tiles by id. The 8 in
    // `dataAt` is the header of this mdat box.
    QByteArray mdat = descriptor;
    for (const QByteArray& coded : data)
        mdat.append(coded);
    return head + meta(dataAt) + box("mdat", mdat);
}

/// One tile coded as a HEIC of its own: its decoder configuration and coded data.
std::optional<std::pair<QByteArray, QByteArray>> codedTile(
    const QImage& part, int bits, bool subsampled = false)
{
    // 8-bit tiles without subsampling go through heicBytes(), the rest through deepHeicBytes().
    // The small file is then cut open for the two parts a grid needs.
    const QByteArray file
        = bits > 8 || subsampled ? deepHeicBytes(part, bits, subsampled) : heicBytes(part);
    QByteArray config = boxPayload(file, "hvcC");
    QByteArray coded = boxPayload(file, "mdat");
    // A failed encoding gives an empty file, in which neither box is found, so that ends here as
    // well.
    if (config.isEmpty() || coded.isEmpty())
        return std::nullopt;
    return std::pair {std::move(config), std::move(coded)};
}

} // namespace

QByteArray heicGridBytes(const QImage& image, QSize tile, bool oneTile, int orientation)
{
    // Rounded up, so that a part of a tile at the edge gets a cell: 100 pixels with tiles of 64
    // need 2 columns.
    const int columns = (image.width() + tile.width() - 1) / tile.width();
    const int rows = (image.height() + tile.height() - 1) / tile.height();
    // Each tile brings a configuration of its own here, and property numbers have 7 bits, so at
    // most 125 tiles fit beside the two sizes. With `oneTile` there is one configuration and only
    // the 256 limit counts.
    if (columns > 256 || rows > 256 || (!oneTile && columns * rows + 2 > 127))
        return {};
    // Each tile a HEIC of its own, of which its decoder configuration and coded data are kept.
    QList<QByteArray> configs, data;
    QList<int> cells;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Tile ids run along the rows from 1: in a grid of 3 columns, row 1 and column 2 give
            // 1 * 3 + 2 + 1 = 6.
            cells.append(oneTile ? 1 : r * columns + c + 1);
            if (oneTile && r + c > 0)
                continue;
            // All tiles must have the full size, so cells that reach past the picture keep black
            // there; the grid's own size crops it off.
            QImage part(tile, QImage::Format_RGB32);
            part.fill(Qt::black);
            // The painter is a temporary that ends with this statement, so the drawing is finished
            // before the tile is coded.
            QPainter(&part).drawImage(
                0, 0, image, c * tile.width(), r * tile.height(), tile.width(), tile.height());
            const auto coded = codedTile(part, 8);
            if (!coded)
                return {};
            configs.append(coded->first);
            data.append(coded->second);
        }
    }
    // The turn and mirror for `orientation` as libheif's encoder writes them, in its order.
    QList<QByteArray> transforms;
    if (orientation != 1) {
        // Only the irot and imir boxes of this small picture are used, so its contents do not
        // matter.
        const QByteArray turned = heicBytes(QImage(64, 64, QImage::Format_RGB32), orientation);
        QList<std::pair<qsizetype, QByteArray>> found;
        for (const char* type : {"irot", "imir"}) {
            // Takes the box from its size field on. The lowest byte of the size is enough, as both
            // boxes are only 9 bytes long.
            const qsizetype at = turned.indexOf(QByteArray(type, 4));
            if (at >= 4)
                found.append({at, turned.mid(at - 4, quint8(turned[at - 1]))});
        }
        // Sorting by position restores the order in the file. It matters because turning and then
        // mirroring is not the same as mirroring and then turning.
        std::sort(found.begin(), found.end());
        for (const auto& property : found)
            transforms.append(property.second);
    }
    return gridContainer(image.size(), tile, rows, columns, configs, data, cells, transforms);
}

// Builds a grid from tiles made on demand, so the whole picture never has to exist at once.
// `tileAt` gets row and column, is called from several threads at the same time and must allow
// that. It has to return pictures of exactly `tile` size, or the result is empty.
QByteArray heicGridBytes(QSize size, QSize tile, const std::function<QImage(int, int)>& tileAt,
    int bits, bool subsampled)
{
    const int columns = (size.width() + tile.width() - 1) / tile.width();
    const int rows = (size.height() + tile.height() - 1) / tile.height();
    if (columns > 256 || rows > 256)
        return {};
    const int tiles = rows * columns;
    // Sized before the threads start, so each thread only fills the places whose numbers it has
    // drawn and the lists never grow meanwhile.
    QList<QByteArray> configs(tiles), data(tiles);
    std::atomic<int> next = 0;
    std::atomic<bool> failed = false;
    // Coded side by side: x265 takes a while for each.
    std::vector<std::thread> coders;
    for (int t = 0; t < std::max(1, QThread::idealThreadCount()); ++t) {
        coders.emplace_back([&] {
            // The atomic counter gives each tile number out once. After a failure the other
            // threads finish their current tile and then stop.
            for (int i; (i = next++) < tiles && !failed;) {
                QImage part = tileAt(i / columns, i % columns);
                const auto coded
                    = part.size() == tile ? codedTile(part, bits, subsampled) : std::nullopt;
                if (!coded) {
                    failed = true;
                    return;
                }
                configs[i] = coded->first;
                data[i] = coded->second;
            }
        });
    }
    // The lists are complete, and may be read here, only after all threads have ended.
    for (std::thread& coder : coders)
        coder.join();
    // Tiles coded alike share one configuration.
    if (failed || std::any_of(configs.begin(), configs.end(), [&](const QByteArray& c) {
            // Only the first configuration goes into the file, so a tile coded with another one
            // could not be decoded with it. One that differs gives no file at all.
            return c != configs.first();
        }))
        return {};
    QList<int> cells(tiles);
    // Each cell shows its own tile: 1, 2, 3 and so on along the rows.
    std::iota(cells.begin(), cells.end(), 1);
    return gridContainer(size, tile, rows, columns, {configs.first()}, data, cells);
}

QByteArray withHeicSize(QByteArray heic, QSize size)
{
    // ispe: a full box (version and flags), then the width and the height.
    for (qsizetype at = heic.indexOf("ispe"); at >= 0; at = heic.indexOf("ispe", at + 4)) {
        // Counted from the type: 4 bytes of type and 4 of version and flags put the width at 8 and
        // the height at 12. Every ispe found is changed, so in a grid the tiles claim the new size
        // too. The coded data stays as it was.
        putBig32(heic, at + 8, quint32(size.width()));
        putBig32(heic, at + 12, quint32(size.height()));
    }
    return heic;
}

namespace {

/// Writes `v` in `bytes` bytes at the end of `out`.
void put(QByteArray& out, quint32 v, int bytes, bool bigEndian)
{
    // Appends, unlike putBig32(). With 2 bytes, 0x8769 becomes 87 69 in big-endian order and 69 87
    // in little-endian order.
    for (int i = 0; i < bytes; ++i) {
        const int shift = 8 * (bigEndian ? bytes - 1 - i : i);
        out.append(char((v >> shift) & 0xFF));
    }
}

// Reads back what put() writes. It does not check the range, so `at` and `bytes` must lie within
// `in`.
quint32 get(QByteArrayView in, qsizetype at, int bytes, bool bigEndian)
{
    quint32 v = 0;
    for (int i = 0; i < bytes; ++i) {
        const int shift = 8 * (bigEndian ? bytes - 1 - i : i);
        v |= quint32(quint8(in[at + i])) << shift;
    }
    return v;
}

/// An IFD entry: tag, type, count and its four value bytes.
void entry(QByteArray& out, quint16 tag, quint16 type, quint32 count, quint32 value, bool big)
{
    // Twelve bytes. The value is written as one 32-bit number, which suits offsets and 32-bit
    // values; a 16-bit value in a big-endian file would have to stand in the first two bytes
    // instead.
    put(out, tag, 2, big);
    put(out, type, 2, big);
    put(out, count, 4, big);
    put(out, value, 4, big);
}

/// An Exif IFD at `at` with DateTimeOriginal, followed by its text.
QByteArray exifIfd(qint64 at, const QByteArray& taken, bool big)
{
    QByteArray out;
    put(out, 1, 2, big);
    // The directory takes 2 + 12 + 4 = 18 bytes, so the text begins at `at` + 18. The offset
    // counts from the start of the TIFF structure. The length includes the closing zero: a date of
    // 19 characters is stored as 20.
    entry(out, 0x9003, 2, quint32(taken.size() + 1), quint32(at + 18), big);
    put(out, 0, 4, big);
    return out + taken + '\0';
}

} // namespace

QByteArray exifDateBlock(const QByteArray& taken, bool bigEndian)
{
    QByteArray out(bigEndian ? QByteArray("MM\0*", 4) : QByteArray("II*\0", 4));
    put(out, 8, 4, bigEndian);
    put(out, 1, 2, bigEndian);
    // The first directory starts at 8 and takes 18 bytes, so the Exif directory follows at 26 and
    // its text at 44.
    entry(out, 0x8769, 4, 1, 26, bigEndian); // the Exif IFD
    put(out, 0, 4, bigEndian);
    return out + exifIfd(26, taken, bigEndian);
}

QByteArray jpegWithExif(const QByteArray& jpeg, const QByteArray& exif)
{
    const QByteArray payload = QByteArray("Exif\0\0", 6) + exif;
    QByteArray segment("\xFF\xE1", 2);
    // The segment's length includes its own two bytes but not the marker. It has 16 bits, so the
    // Exif block must stay below 64 KB.
    put(segment, quint32(payload.size() + 2), 2, true);
    // The first two bytes are the start-of-image marker, which has to stay in front.
    return jpeg.left(2) + segment + payload + jpeg.mid(2);
}

QByteArray pngWithExif(const QImage& image, const QByteArray& exif)
{
    QByteArray png = qtBytes(image, "PNG");
    // PNG takes the bare TIFF structure, without the "Exif" prefix that jpegWithExif() adds.
    png.insert(8 + 25, pngChunk("eXIf", exif)); // after IHDR
    return png;
}

QByteArray webpWithExif(const QImage& image, const QByteArray& exif)
{
    const QByteArray simple = encodeWebp(image, false);
    // Only the EXIF flag is set, so `image` must have no alpha channel.
    return riff(vp8x(0x08, image.size()) + bitstreamChunks(simple) + riffChunk("EXIF", exif));
}

QByteArray heicWithExif(const QImage& image, const QByteArray& exif)
{
    // Upright, quality 80, 8 bits; libheif gets the bare TIFF structure.
    return heifBytes(heif_compression_HEVC, image, 1, 80, 6, true, 8, exif);
}

QByteArray tiffWithDate(const QImage& image, const QByteArray& taken)
{
    QByteArray tiff = tiffBytes(image);
    if (tiff.size() < 8)
        return {};
    // The new parts must use the byte order of the file, which its first two bytes name.
    const bool big = tiff.startsWith("MM");
    const quint32 first = get(tiff, 4, 4, big);
    const quint32 count = get(tiff, first, 2, big);
    // The first IFD again at the end, with one entry more: the Exif IFD's place.
    if (tiff.size() % 2)
        tiff.append('\0');
    // The new directory goes at the end, on an even offset as TIFF asks, so nothing already in the
    // file moves and the offsets in the copied entries stay right.
    const qint64 ifd = tiff.size();
    // Where the Exif directory will stand: after the count, the old entries with one more, and the
    // link to a next directory. With 12 entries and `ifd` at 1000 that is 1000 + 2 + 156 + 4 =
    // 1162.
    const qint64 exifAt = ifd + 2 + (count + 1) * 12 + 4;
    QByteArray entries;
    bool placed = false;
    for (quint32 i = 0; i < count; ++i) {
        const QByteArray one = tiff.mid(first + 2 + i * 12, 12);
        // Entries must be sorted by tag, so the new one goes in before the first higher tag, or
        // after the loop when there is none.
        if (!placed && get(one, 0, 2, big) > 0x8769) {
            entry(entries, 0x8769, 4, 1, quint32(exifAt), big);
            placed = true;
        }
        entries += one;
    }
    if (!placed)
        entry(entries, 0x8769, 4, 1, quint32(exifAt), big);
    put(tiff, count + 1, 2, big);
    tiff += entries;
    // No further directory follows, so pages after the first would no longer be reached.
    put(tiff, 0, 4, big);
    tiff += exifIfd(exifAt, taken, big);
    QByteArray start;
    put(start, quint32(ifd), 4, big);
    // The header now points to the new directory. The old one stays in the file as unused bytes.
    tiff.replace(4, 4, start);
    return tiff;
}

} // namespace lumora::testdata
