#include "tiff_decode.h"

#include "decodecontrol.h"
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

/// Deflate packs a flat picture at most about a thousand to one.
constexpr qint64 pixelsPerByte = 1024;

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
    if (TIFFIsTiled(tif.get()))
        TIFFGetField(tif.get(), TIFFTAG_TILELENGTH, &unit);
    else
        TIFFGetFieldDefaulted(tif.get(), TIFFTAG_ROWSPERSTRIP, &unit);
    const qint64 unitRows = std::clamp<qint64>(unit, 1, stored.height());
    const qint64 bandRows = std::min<qint64>(stored.height(), (63 / unitRows + 1) * unitRows);
    const qint64 bandCost = bandRows * stored.width() * 4;
    const qint64 pixels = qint64(stored.width()) * stored.height();
    const qint64 outCost = qint64(out.width()) * out.height() * 4;
    const bool plausible = pixels <= fileSize * pixelsPerByte;
    if (bandCost + outCost > hardLimit
        || (bandCost + outCost > picturelimits::unproven(bound) && !plausible))
        return {};

    const bool alpha = rgba.alpha != 0;
    rowshrink::RowShrinker shrinker(
        stored, out, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (shrinker.isNull())
        return {};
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
