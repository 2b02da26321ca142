#include "decodecontrol.h"
#include "decoders.h"
#include "picture_limits.h"
#include "rowshrink.h"

#include <QBuffer>
#include <QIODevice>
#include <QPainter>
#include <algorithm>
#include <memory>
#include <webp/decode.h>
#include <webp/demux.h>

namespace lumora::webp {

namespace {

using picturelimits::hardLimit;

/// Lossless WebP packs a flat picture tightly, but not a thousand pixels into a byte.
constexpr qint64 pixelsPerByte = 1024;
/// How much of the file the decoder takes between checks of whether to stop: at most this,
/// and no more than holds about `pixelsPerStep` pixels at the file's own density, so that a
/// flat picture of many megapixels in a few kilobytes is still stopped on time.
constexpr size_t largestStep = 256 * 1024;
constexpr qint64 pixelsPerStep = 4 * 1024 * 1024;
/// libwebp holds a lossless frame whole at its own size (four bytes a pixel, for the back
/// references), and a lossy frame's alpha plane (a byte a pixel, two while it is unpacked),
/// whatever size is asked for. Beyond this a frame costs more than any slide is worth.
constexpr qint64 wholeFrameLimit = 256 * picturelimits::MiB;
/// An EXIF chunk longer than this is not one that only carries an orientation.
constexpr quint32 exifLimit = 1024 * 1024;

quint32 littleEndian32(const char* p)
{
    return quint32(quint8(p[0])) | quint32(quint8(p[1])) << 8 | quint32(quint8(p[2])) << 16
        | quint32(quint8(p[3])) << 24;
}

/// The chunks of the file that show its first frame (the header, the first frame's alpha and
/// bitstream, the EXIF block), as a file of their own: the others (later frames, profiles,
/// metadata and unknown chunks) are skipped unread, whatever length they claim. Null when the
/// file is not a WebP or the chunks needed pass `limit`.
QByteArray neededChunks(QIODevice& device, qint64 fileSize, qint64 limit)
{
    const qint64 start = device.pos();
    QByteArray kept = device.read(12);
    if (kept.size() < 12 || !kept.startsWith("RIFF") || kept.mid(8, 4) != "WEBP")
        return {};
    bool extended = false, haveFrame = false;
    for (qint64 at = start + 12; at + 8 <= fileSize;) {
        if (device.pos() != at && !device.seek(at))
            break;
        const QByteArray header = device.read(8);
        if (header.size() < 8)
            break;
        const QByteArray type = header.left(4);
        const quint32 length = littleEndian32(header.constData() + 4);
        const qint64 padded = qint64(length) + (length & 1);
        const bool bitstream = type == "VP8 " || type == "VP8L";
        const bool frame = bitstream || type == "ANMF";
        const bool keep = type == "VP8X" || type == "ANIM" || (type == "ALPH" && !haveFrame)
            || (frame && !haveFrame) || (type == "EXIF" && length <= exifLimit);
        if (keep) {
            const qint64 available = std::min(padded, fileSize - at - 8);
            if (kept.size() + 8 + available > limit)
                return {};
            const QByteArray data = device.read(available);
            kept += header + data;
            if (data.size() < padded)
                break; // cut short: the decoder keeps the rows that arrived
        }
        extended |= type == "VP8X";
        haveFrame |= frame;
        if (haveFrame && !extended)
            break; // a simple file is its one bitstream
        at += 8 + padded;
    }
    const quint32 riffSize = quint32(kept.size() - 8);
    for (int i = 0; i < 4; ++i)
        kept[4 + i] = char(riffSize >> (8 * i));
    return kept;
}

struct DemuxDelete
{
    void operator()(WebPDemuxer* d) const { WebPDemuxDelete(d); }
};
struct DecoderDelete
{
    void operator()(WebPIDecoder* d) const { WebPIDelete(d); }
};

/// The Orientation of the file's EXIF chunk; 1 when it has none.
int orientationOf(WebPDemuxer* demux)
{
    if (!(WebPDemuxGetI(demux, WEBP_FF_FORMAT_FLAGS) & EXIF_FLAG))
        return 1;
    WebPChunkIterator chunk {};
    if (!WebPDemuxGetChunk(demux, "EXIF", 1, &chunk))
        return 1;
    QByteArrayView exif(
        reinterpret_cast<const char*>(chunk.chunk.bytes), qsizetype(chunk.chunk.size));
    // Some writers keep the "Exif\0\0" that starts the block in a JPEG.
    if (exif.startsWith(QByteArrayView("Exif\0\0", 6)))
        exif = exif.sliced(6);
    const int orientation = jpeg::exifOrientation(exif);
    WebPDemuxReleaseChunkIterator(&chunk);
    return orientation >= 1 && orientation <= 8 ? orientation : 1;
}

/// Decodes one frame's bitstream at `size` into a premultiplied picture, feeding it a step at
/// a time; the rows decoded before a cut stay, the others are clear.
QImage decodeFrame(const uint8_t* bytes, size_t length, QSize full, QSize size, bool opaque)
{
    QImage frame(size, QImage::Format_ARGB32_Premultiplied);
    if (frame.isNull())
        return {};
    frame.fill(0);
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config))
        return {};
    if (size != full) {
        config.options.use_scaling = 1;
        config.options.scaled_width = size.width();
        config.options.scaled_height = size.height();
    }
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    config.output.colorspace = MODE_bgrA; // QImage's premultiplied ARGB words, byte by byte
#else
    config.output.colorspace = MODE_Argb;
#endif
    config.output.is_external_memory = 1;
    config.output.width = size.width();
    config.output.height = size.height();
    config.output.u.RGBA.rgba = frame.bits();
    config.output.u.RGBA.stride = int(frame.bytesPerLine());
    config.output.u.RGBA.size = size_t(frame.sizeInBytes());
    const std::unique_ptr<WebPIDecoder, DecoderDelete> decoder(WebPIDecode(nullptr, 0, &config));
    if (!decoder)
        return {};
    const qint64 pixels = qint64(full.width()) * full.height();
    const size_t step = size_t(std::clamp<qint64>(
        qint64(length) * pixelsPerStep / std::max<qint64>(pixels, 1), 4096, largestStep));
    VP8StatusCode status = VP8_STATUS_SUSPENDED;
    for (size_t at = 0; at < length && status == VP8_STATUS_SUSPENDED; at += step) {
        if (decode::interrupted())
            return {};
        status = WebPIAppend(decoder.get(), bytes + at, std::min(step, length - at));
    }
    if (status != VP8_STATUS_OK) {
        int lastRow = 0;
        if (status != VP8_STATUS_SUSPENDED
            || !WebPIDecGetRGB(decoder.get(), &lastRow, nullptr, nullptr, nullptr) || lastRow <= 0)
            return {};
    }
    // Converted, not relabelled: rows a cut left clear, or a bitstream whose pixels are not
    // opaque as its header says, must still give opaque words.
    if (opaque)
        frame.convertTo(QImage::Format_RGB32);
    return frame;
}

} // namespace

Decoded decode(QIODevice& device, qint64 fileSize, const std::function<QSize(QSize)>& boundFor)
{
    if (fileSize <= 0)
        return {};
    const QByteArray file = neededChunks(device, fileSize, hardLimit / 4);
    if (file.isEmpty())
        return {};
    WebPData data {reinterpret_cast<const uint8_t*>(file.constData()), size_t(file.size())};
    WebPDemuxState state = WEBP_DEMUX_PARSE_ERROR;
    const std::unique_ptr<WebPDemuxer, DemuxDelete> demux(WebPDemuxPartial(&data, &state));
    if (!demux || state < WEBP_DEMUX_PARSED_HEADER)
        return {};
    const QSize canvas(
        int(std::min<uint32_t>(WebPDemuxGetI(demux.get(), WEBP_FF_CANVAS_WIDTH), INT32_MAX)),
        int(std::min<uint32_t>(WebPDemuxGetI(demux.get(), WEBP_FF_CANVAS_HEIGHT), INT32_MAX)));
    if (canvas.width() <= 0 || canvas.height() <= 0)
        return {};
    WebPIterator frameAt {};
    if (!WebPDemuxGetFrame(demux.get(), 1, &frameAt))
        return {};
    const std::unique_ptr<WebPIterator, void (*)(WebPIterator*)> releasing(
        &frameAt, WebPDemuxReleaseIterator);
    if (frameAt.width <= 0 || frameAt.height <= 0
        || frameAt.x_offset + frameAt.width > canvas.width()
        || frameAt.y_offset + frameAt.height > canvas.height())
        return {};

    const int orientation = orientationOf(demux.get());
    const QSize natural = rowshrink::storedSize(canvas, orientation);
    const QSize bound = boundFor(natural);
    const QSize out = rowshrink::coverSize(canvas, rowshrink::storedSize(bound, orientation));
    const qint64 cost = qint64(out.width()) * out.height() * 4;
    const qint64 pixels = qint64(canvas.width()) * canvas.height();
    WebPBitstreamFeatures features {};
    if (WebPGetFeatures(frameAt.fragment.bytes, frameAt.fragment.size, &features) != VP8_STATUS_OK)
        return {};
    const qint64 framePixels = qint64(frameAt.width) * frameAt.height;
    const qint64 heldWhole = features.format == 2 ? framePixels * 4
        : features.has_alpha                      ? framePixels * 2
                                                  : 0;
    if (cost > hardLimit || heldWhole > wholeFrameLimit
        || (cost > picturelimits::unproven(bound) && pixels > fileSize * pixelsPerByte))
        return {};

    // The frame scaled as the canvas is, at the scaled canvas's pixel grid.
    const auto scaled = [&](int v, int full, int to) { return int(qint64(v) * to / full); };
    const QRect place(QPoint(scaled(frameAt.x_offset, canvas.width(), out.width()),
                          scaled(frameAt.y_offset, canvas.height(), out.height())),
        QPoint(std::max(scaled(frameAt.x_offset, canvas.width(), out.width()),
                   scaled(frameAt.x_offset + frameAt.width, canvas.width(), out.width()) - 1),
            std::max(scaled(frameAt.y_offset, canvas.height(), out.height()),
                scaled(frameAt.y_offset + frameAt.height, canvas.height(), out.height()) - 1)));
    const bool whole = place == QRect(QPoint(0, 0), out);
    QImage frame = decodeFrame(frameAt.fragment.bytes, frameAt.fragment.size,
        QSize(frameAt.width, frameAt.height), place.size(), whole && !frameAt.has_alpha);
    if (frame.isNull())
        return {};
    if (!whole) {
        // A first frame smaller than the canvas (an animation's) sits on a clear canvas.
        QImage onCanvas(out, QImage::Format_ARGB32_Premultiplied);
        if (onCanvas.isNull())
            return {};
        onCanvas.fill(0);
        QPainter painter(&onCanvas);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(place.topLeft(), frame);
        painter.end();
        frame = std::move(onCanvas);
    }
    return {rowshrink::oriented(std::move(frame), orientation), natural};
}

Decoded decode(QByteArrayView bytes, QSize bound)
{
    // The same path as a file's: through a device that reads the bytes.
    QByteArray data = QByteArray::fromRawData(bytes.data(), bytes.size());
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return decode(buffer, bytes.size(), [bound](QSize) { return bound; });
}

} // namespace lumora::webp
