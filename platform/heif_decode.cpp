#include "heif_decode.h"

#include "decodecontrol.h"
#include "picture_limits.h"
#include "rowshrink.h"

#include <QBuffer>
#include <QIODevice>
#include <cmath>
#include <libheif/heif.h>
#include <memory>

namespace lumora::heif {

namespace {

using picturelimits::hardLimit;

/// HEVC packs a flat picture tightly, but not a thousand pixels into a byte.
constexpr qint64 pixelsPerByte = 1024;

/// What libheif reads through: the file a block at a time, and a read refused once the decode
/// must stop, which ends libheif's work at the next tile it fetches.
struct Source
{
    QIODevice* device;
    qint64 size;
};

int64_t sourcePosition(void* user)
{
    return static_cast<Source*>(user)->device->pos();
}

int sourceRead(void* data, size_t size, void* user)
{
    auto* source = static_cast<Source*>(user);
    if (decode::interrupted())
        return 1;
    return source->device->read(static_cast<char*>(data), qint64(size)) == qint64(size) ? 0 : 1;
}

int sourceSeek(int64_t position, void* user)
{
    auto* source = static_cast<Source*>(user);
    return position >= 0 && position <= source->size && source->device->seek(position) ? 0 : 1;
}

heif_reader_grow_status sourceGrow(int64_t target, void* user)
{
    return target <= static_cast<Source*>(user)->size ? heif_reader_grow_status_size_reached
                                                      : heif_reader_grow_status_size_beyond_eof;
}

struct ContextFree
{
    void operator()(heif_context* c) const { heif_context_free(c); }
};
struct HandleFree
{
    void operator()(const heif_image_handle* h) const { heif_image_handle_release(h); }
};
struct ImageFree
{
    void operator()(const heif_image* i) const { heif_image_release(i); }
};
struct OptionsFree
{
    void operator()(heif_decoding_options* o) const { heif_decoding_options_free(o); }
};

void initialise()
{
    // Once for the process: it registers the decoders built into the library.
    static const bool done = [] {
        heif_init(nullptr);
        return true;
    }();
    (void)done;
}

} // namespace

Decoded decode(QIODevice& device, qint64 fileSize, const std::function<QSize(QSize)>& boundFor)
{
    initialise();
    Source source {&device, fileSize};
    static const heif_reader reader {1, sourcePosition, sourceRead, sourceSeek, sourceGrow};
    const std::unique_ptr<heif_context, ContextFree> context(heif_context_alloc());
    if (!context)
        return {};
    // libheif's own limit is on the side of a square picture.
    heif_context_set_maximum_image_size_limit(context.get(), int(std::sqrt(double(hardLimit) / 4)));
    if (heif_context_read_from_reader(context.get(), &reader, &source, nullptr).code
        != heif_error_Ok)
        return {};
    heif_image_handle* rawHandle = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &rawHandle).code != heif_error_Ok)
        return {};
    const std::unique_ptr<const heif_image_handle, HandleFree> handle(rawHandle);
    const QSize natural(
        heif_image_handle_get_width(handle.get()), heif_image_handle_get_height(handle.get()));
    if (natural.width() <= 0 || natural.height() <= 0)
        return {};
    const QSize bound = boundFor(natural);
    // The full-size decode holds the coded planes and the colour rows: about five bytes a pixel.
    const qint64 pixels = qint64(natural.width()) * natural.height();
    const qint64 cost = pixels * 5;
    if (cost > hardLimit
        || (cost > picturelimits::unproven(bound) && pixels > fileSize * pixelsPerByte))
        return {};
    if (decode::interrupted())
        return {};

    const bool alpha = heif_image_handle_has_alpha_channel(handle.get()) != 0;
    const std::unique_ptr<heif_decoding_options, OptionsFree> options(
        heif_decoding_options_alloc());
    options->convert_hdr_to_8bit = 1; // a 10-bit photo is shown as 8 bits, like every other
    heif_image* rawImage = nullptr;
    if (heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB,
            alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, options.get())
            .code
        != heif_error_Ok)
        return {};
    const std::unique_ptr<const heif_image, ImageFree> image(rawImage);
    int stride = 0;
    const uint8_t* plane
        = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    const QSize got(heif_image_get_width(image.get(), heif_channel_interleaved),
        heif_image_get_height(image.get(), heif_channel_interleaved));
    if (!plane || got.width() <= 0 || got.height() <= 0 || stride < got.width() * (alpha ? 4 : 3))
        return {};

    rowshrink::RowShrinker shrinker(got, rowshrink::coverSize(got, bound),
        alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (shrinker.isNull())
        return {};
    for (int y = 0; y < got.height(); ++y) {
        if (y % 64 == 0 && decode::interrupted())
            return {};
        shrinker.addBytesRow(plane + qsizetype(y) * stride, alpha ? 4 : 3);
    }
    return {shrinker.take(), got};
}

Decoded decode(QByteArrayView bytes, QSize bound)
{
    QByteArray data = QByteArray::fromRawData(bytes.data(), bytes.size());
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return decode(buffer, bytes.size(), [bound](QSize) { return bound; });
}

} // namespace lumora::heif
