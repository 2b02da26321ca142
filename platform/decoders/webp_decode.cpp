#include "webp_decode.h"

#include "decodecontrol.h"
#include "jpeg_decode.h"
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
/// How much of the file the decoder takes between checks of whether to stop.
constexpr size_t step = 256 * 1024;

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
    if (fileSize <= 0 || fileSize > hardLimit)
        return {};
    const QByteArray file = device.read(fileSize);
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
    if (cost > hardLimit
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
