#include "decodecontrol.h"
#include "decoders.h"
#include "picture_limits.h"
#include "rowshrink.h"

#include <QBuffer>
#include <QIODevice>
#include <algorithm>
#include <memory>
#include <tiffio.h>
#include <vector>

namespace lumora::tiff {

namespace {

using picturelimits::hardLimit;

/// The rows read a band at a time: a band is whole strips or a row of tiles, or this many
/// rows of a strip that is taller.
constexpr qint64 bandRowsWanted = 64;

/// The fewest bytes the file's codec can pack a picture of `width` x `height` into (`bits` a
/// pixel as stored), reached by a flat picture; 0 where no such bound is known. A file
/// shorter than this cannot hold the picture it claims.
qint64 leastBytes(TIFF* tif, qint64 width, qint64 height)
{
    uint16_t compression = COMPRESSION_NONE, bitsPerSample = 1, samples = 1;
    TIFFGetFieldDefaulted(tif, TIFFTAG_COMPRESSION, &compression);
    TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bitsPerSample);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
    const qint64 bytes = (width * bitsPerSample * samples + 7) / 8 * height;
    switch (compression) {
    case COMPRESSION_NONE:
        return bytes;
    case COMPRESSION_PACKBITS: // a run of 128 bytes in two
        return bytes / 64;
    case COMPRESSION_LZW: // a 12-bit code stands for at most 4096 bytes
        return bytes / 2731;
    case COMPRESSION_ADOBE_DEFLATE:
    case COMPRESSION_DEFLATE: // deflate packs at most 1032 bytes into one
        return bytes / 1032;
    case COMPRESSION_CCITTRLE: // rows start on a byte; a run of 2560 takes 12 bits
        return height * std::max<qint64>(1, width / 1706);
    case COMPRESSION_CCITTRLEW: // rows start on a 16-bit word
        return height * std::max<qint64>(2, width / 1706);
    case COMPRESSION_CCITTFAX3:
    case COMPRESSION_CCITTFAX4: // a row the same as the one above is one bit
        return height / 8;
    case COMPRESSION_JPEG: // two bits at least for each 8 x 8 block
        return width * height / 256;
    default:
        return 0;
    }
}

struct Source
{
    QIODevice* device;
    qint64 size;
};

tmsize_t sourceRead(thandle_t user, void* data, tmsize_t size)
{
    return tmsize_t(static_cast<Source*>(user)->device->read(static_cast<char*>(data), size));
}

tmsize_t sourceWrite(thandle_t, void*, tmsize_t)
{
    return 0;
}

toff_t sourceSeek(thandle_t user, toff_t offset, int whence)
{
    auto* source = static_cast<Source*>(user);
    qint64 to = qint64(offset);
    if (whence == SEEK_CUR)
        to += source->device->pos();
    else if (whence == SEEK_END)
        to += source->size;
    if (to < 0 || !source->device->seek(std::min(to, source->size)))
        return toff_t(-1);
    return toff_t(to);
}

int sourceClose(thandle_t)
{
    return 0;
}

toff_t sourceSize(thandle_t user)
{
    return toff_t(static_cast<Source*>(user)->size);
}

int sourceMap(thandle_t, void**, toff_t*)
{
    return 0;
}

void sourceUnmap(thandle_t, void*, toff_t) { }

/// Damaged files are common and refused quietly: libtiff would print each fault.
int quiet(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;
}

struct TiffClose
{
    void operator()(TIFF* t) const { TIFFClose(t); }
};
struct OptionsFree
{
    void operator()(TIFFOpenOptions* o) const { TIFFOpenOptionsFree(o); }
};
struct ImageEnd
{
    void operator()(TIFFRGBAImage* i) const { TIFFRGBAImageEnd(i); }
};

/// True for the layout most photographs are stored in, 8-bit R, G, B side by side in strips,
/// whose rows are averaged straight from the strips as stored, without libtiff's conversion
/// of every pixel to a word.
bool plainRgbStrips(TIFF* tif, const TIFFRGBAImage& rgba)
{
    uint16_t samples = 0, extra = 0, format = SAMPLEFORMAT_UINT;
    uint16_t* extraTypes = nullptr;
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tif, TIFFTAG_EXTRASAMPLES, &extra, &extraTypes);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLEFORMAT, &format);
    return !TIFFIsTiled(tif) && rgba.isContig && rgba.photometric == PHOTOMETRIC_RGB
        && rgba.bitspersample == 8 && samples == 3 && extra == 0 && format == SAMPLEFORMAT_UINT
        && rgba.Map == nullptr;
}

} // namespace

Decoded decode(QIODevice& device, qint64 fileSize, const std::function<QSize(QSize)>& boundFor)
{
    Source source {&device, fileSize};
    const std::unique_ptr<TIFFOpenOptions, OptionsFree> options(TIFFOpenOptionsAlloc());
    if (!options)
        return {};
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), quiet, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), quiet, nullptr);
    // No single buffer of libtiff's (a strip, a tile, a table) beyond what any band may take.
    TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), tmsize_t(hardLimit / 4));
    const std::unique_ptr<TIFF, TiffClose> tif(
        TIFFClientOpenExt("picture", "rm", &source, sourceRead, sourceWrite, sourceSeek,
            sourceClose, sourceSize, sourceMap, sourceUnmap, options.get()));
    if (!tif)
        return {};

    char message[1024] = {};
    if (!TIFFRGBAImageOK(tif.get(), message))
        return {};
    TIFFRGBAImage rgba {};
    if (!TIFFRGBAImageBegin(&rgba, tif.get(), 0, message))
        return {};
    const std::unique_ptr<TIFFRGBAImage, ImageEnd> ending(&rgba);
    const QSize stored(int(std::min<uint32_t>(rgba.width, INT32_MAX)),
        int(std::min<uint32_t>(rgba.height, INT32_MAX)));
    if (stored.width() <= 0 || stored.height() <= 0)
        return {};
    const int orientation = rgba.orientation >= 1 && rgba.orientation <= 8 ? rgba.orientation : 1;
    // Rows as stored, in the order stored: the orientation is applied to the small result.
    rgba.req_orientation = rgba.orientation;
    const QSize natural = rowshrink::storedSize(stored, orientation); // a quarter turn swaps
    const QSize bound = boundFor(natural);
    const QSize out = rowshrink::coverSize(stored, rowshrink::storedSize(bound, orientation));

    // A band is whole strips or a row of tiles, so each is read from the file once.
    uint32_t unit = 0;
    const bool tiled = TIFFIsTiled(tif.get());
    if (tiled)
        TIFFGetField(tif.get(), TIFFTAG_TILELENGTH, &unit);
    else
        TIFFGetFieldDefaulted(tif.get(), TIFFTAG_ROWSPERSTRIP, &unit);
    const qint64 unitRows = std::clamp<qint64>(unit, 1, stored.height());
    // Strips taller than a band (a whole page or picture in one strip) are read a row at a
    // time, so that neither the strip nor its pixels are ever held whole. libtiff converts
    // those rows as it would a band, but for subsampled YCbCr, whose rows come in pairs.
    const bool byRows = !tiled && unitRows > bandRowsWanted && rgba.isContig
        && rgba.photometric != PHOTOMETRIC_YCBCR;
    const qint64 bandRows = byRows
        ? 1
        : std::min<qint64>(stored.height(), ((bandRowsWanted - 1) / unitRows + 1) * unitRows);
    const qint64 scanline = byRows ? qint64(TIFFScanlineSize64(tif.get())) : 0;
    // 8-bit R, G, B in strips is read in bands of whole strips as stored, a ring of them
    // decoded ahead of their averaging.
    const bool ringed = !byRows && plainRgbStrips(tif.get(), rgba);
    const qint64 rowBytes = qint64(stored.width()) * 3;
    const qint64 ringRows = std::min<qint64>(stored.height(),
        std::max<qint64>(1, rowshrink::ringBandBytes / (rowBytes * unitRows)) * unitRows);
    const qint64 ringBand = rowBytes * ringRows;
    // Never charged less than a band of words, as the other layouts are: a file's layout does
    // not decide whether the size it claims is believed.
    const qint64 wordsCost = bandRows * stored.width() * 4 + scanline;
    const qint64 bandCost
        = ringed ? std::max(rowshrink::ringBands(ringBand) * ringBand, wordsCost) : wordsCost;
    const qint64 outCost = qint64(out.width()) * out.height() * 4;
    const bool plausible = fileSize >= leastBytes(tif.get(), stored.width(), stored.height());
    if (bandCost + outCost > hardLimit
        || (bandCost + outCost > picturelimits::unproven(bound) && !plausible))
        return {};

    const bool alpha = rgba.alpha != 0;
    rowshrink::RowShrinker shrinker(
        stored, out, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (shrinker.isNull())
        return {};
    if (ringed) {
        if (TIFFStripSize(tif.get()) < rowBytes * unitRows)
            return {};
        rowshrink::BandRing ring(rowshrink::ringBands(ringBand), size_t(ringBand),
            [&shrinker, rowBytes](const uchar* band, int rows) {
                for (int r = 0; r < rows; ++r)
                    shrinker.addBytesRow(band + r * rowBytes, 3);
            });
        bool cut = false;
        for (qint64 first = 0; first < stored.height() && !cut; first += ringRows) {
            if (decode::interrupted())
                return {};
            uchar* band = ring.next();
            const qint64 rows = std::min<qint64>(ringRows, stored.height() - first);
            qint64 read = 0;
            for (; read < rows; read += unitRows) {
                const qint64 count = std::min<qint64>(unitRows, rows - read);
                const uint32_t index = TIFFComputeStrip(tif.get(), uint32_t(first + read), 0);
                if (TIFFReadEncodedStrip(
                        tif.get(), index, band + read * rowBytes, tmsize_t(rowBytes * count))
                    < 0) {
                    cut = true; // cut short or damaged: keep the rows that arrived
                    break;
                }
            }
            ring.publish(int(std::min(read, rows)));
        }
        ring.finish();
        if (shrinker.rows() == 0)
            return {};
        return {rowshrink::oriented(shrinker.take(), orientation), natural};
    }
    if (byRows) {
        const bool plain = plainRgbStrips(tif.get(), rgba);
        std::vector<unsigned char> raw(static_cast<size_t>(scanline));
        std::vector<uint32_t> row(size_t(stored.width()));
        for (int y = 0; y < stored.height(); ++y) {
            if (y % bandRowsWanted == 0 && decode::interrupted())
                return {};
            if (TIFFReadScanline(tif.get(), raw.data(), uint32_t(y), 0) < 0)
                break; // cut short or damaged: keep the rows that arrived
            if (plain) {
                shrinker.addBytesRow(raw.data(), 3);
                continue;
            }
            rgba.put.contig(
                &rgba, row.data(), 0, uint32_t(y), uint32_t(stored.width()), 1, 0, 0, raw.data());
            shrinker.addSwappedRow(row.data());
        }
        if (shrinker.rows() == 0)
            return {};
        return {rowshrink::oriented(shrinker.take(), orientation), natural};
    }
    // Not cleared first: libtiff fills each row that is used.
    const auto band
        = std::make_unique_for_overwrite<uint32_t[]>(size_t(bandRows) * size_t(stored.width()));
    for (qint64 first = 0; first < stored.height(); first += bandRows) {
        if (decode::interrupted())
            return {};
        const qint64 rows = std::min<qint64>(bandRows, stored.height() - first);
        rgba.row_offset = int(first);
        rgba.col_offset = 0;
        if (!TIFFRGBAImageGet(&rgba, band.get(), uint32_t(stored.width()), uint32_t(rows)))
            break; // cut short or damaged: keep the rows that arrived
        // libtiff gives premultiplied R, G, B, A in a word's bytes from the lowest up (and
        // an opaque alpha where the file has none).
        for (qint64 r = 0; r < rows; ++r)
            shrinker.addSwappedRow(band.get() + size_t(r) * size_t(stored.width()));
    }
    if (shrinker.rows() == 0)
        return {};
    return {rowshrink::oriented(shrinker.take(), orientation), natural};
}

Decoded decode(QByteArrayView bytes, QSize bound)
{
    QByteArray data = QByteArray::fromRawData(bytes.data(), bytes.size());
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return decode(buffer, bytes.size(), [bound](QSize) { return bound; });
}

} // namespace lumora::tiff
