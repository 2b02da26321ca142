#include "decodecontrol.h"
#include "decodehelper.h"
#include "decoders.h"
#include "heif_library.h"
#include "picture_limits.h"
#include "rowshrink.h"

#include <QBuffer>
#include <QIODevice>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <libheif/heif.h>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace lumora::heif {

namespace {

using picturelimits::hardLimit;

/// Only called once decode() has found the library loaded.
const Library& lib()
{
    return *library();
}

/// HEVC and AV1 pack a flat picture beyond any ratio (24 megapixels of one colour in 14 kB), so a
/// file's length vouches for no size: a claim is believed up to the largest phone photos, and
/// beyond them only for a file of at least a byte for every thousand pixels.
constexpr qint64 unprovenPixels = 50'000'000;
constexpr qint64 pixelsPerByte = 1024;

/// More tiles than a 256-megapixel picture of 512 x 512 tiles, with its alpha, has: each tile is
/// a decode of its own, and a small file can list one tile 65535 times.
constexpr qint64 mostTiles = 2048;

quint64 bigEndian(const QByteArray& bytes, qsizetype at, int size)
{
    quint64 value = 0;
    for (int i = 0; i < size; ++i)
        value = value << 8 | quint8(bytes[at + i]);
    return value;
}

/// The boxes directly inside `bytes` from `from`: type and payload, until one does not fit.
std::vector<std::pair<QByteArray, QByteArray>> boxesIn(const QByteArray& bytes, qsizetype from)
{
    std::vector<std::pair<QByteArray, QByteArray>> boxes;
    for (qsizetype at = from; at + 8 <= bytes.size();) {
        qint64 size = qint64(bigEndian(bytes, at, 4));
        qsizetype head = 8;
        if (size == 1 && at + 16 <= bytes.size()) {
            size = qint64(bigEndian(bytes, at + 8, 8));
            head = 16;
        } else if (size == 0) {
            size = bytes.size() - at;
        }
        if (size < head || size > bytes.size() - at)
            break;
        boxes.emplace_back(bytes.mid(at + 4, 4), bytes.mid(at + head, qsizetype(size) - head));
        at += qsizetype(size);
    }
    return boxes;
}

/// How many tile decodes the file's grids ask for: the references of every derived picture
/// (dimg) in the meta box. 0 when there are none or the boxes cannot be read (libheif then
/// refuses the file itself).
qint64 tileReferences(QIODevice& device, qint64 fileSize)
{
    // The top level: the headers only, each box skipped by its size.
    QByteArray meta;
    for (qint64 at = 0; at + 8 <= fileSize;) {
        if (!device.seek(at))
            return 0;
        const QByteArray head = device.read(16);
        if (head.size() < 8)
            return 0;
        qint64 size = qint64(bigEndian(head, 0, 4));
        qint64 headSize = 8;
        if (size == 1 && head.size() == 16) {
            size = qint64(bigEndian(head, 8, 8));
            headSize = 16;
        } else if (size == 0) {
            size = fileSize - at;
        }
        if (size < headSize || size > fileSize - at)
            return 0;
        if (head.mid(4, 4) == "meta") {
            // Item lists, properties and references: small beside any picture's data.
            if (size > 64 * 1024 * 1024 || !device.seek(at + headSize))
                return 0;
            meta = device.read(size - headSize);
            break;
        }
        at += size;
    }
    qint64 tiles = 0;
    for (const auto& [type, payload] : boxesIn(meta, 4)) { // after the version and flags
        if (type != "iref" || payload.size() < 4)
            continue;
        const int idSize = payload[0] == 0 ? 2 : 4;
        for (const auto& [kind, reference] : boxesIn(payload, 4)) {
            if (kind == "dimg" && reference.size() >= idSize + 2)
                tiles += qint64(bigEndian(reference, idSize, 2));
        }
    }
    return tiles;
}

/// What libheif reads through: the file a block at a time. Every read is answered as the file
/// allows, even once the decode must stop: libheif asserts that a read it planned succeeds.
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
    void operator()(heif_context* c) const { lib().context_free(c); }
};
struct HandleFree
{
    void operator()(const heif_image_handle* h) const { lib().image_handle_release(h); }
};
struct ImageFree
{
    void operator()(const heif_image* i) const { lib().image_release(i); }
};
struct OptionsFree
{
    void operator()(heif_decoding_options* o) const { lib().decoding_options_free(o); }
};

/// How luma and chroma make red, green and blue.
struct Matrix
{
    double kr, kb;
    bool fullRange;
    bool monochrome;
    /// Bits a sample: 8, or up to 16 for a deeper photo's planes, two bytes a sample.
    int bits;
};

/// The conversion of YCbCr planes of 8 to 16 bits; nullopt when the planes are not YCbCr
/// that this conversion knows.
std::optional<Matrix> matrixOf(const heif_image* planes)
{
    const heif_colorspace space = lib().image_get_colorspace(planes);
    const heif_chroma chroma = lib().image_get_chroma_format(planes);
    const bool monochrome = space == heif_colorspace_monochrome;
    if (!monochrome
        && (space != heif_colorspace_YCbCr
            || (chroma != heif_chroma_420 && chroma != heif_chroma_422
                && chroma != heif_chroma_444)))
        return std::nullopt;
    const int bits = lib().image_get_bits_per_pixel_range(planes, heif_channel_Y);
    if (bits < 8 || bits > 16)
        return std::nullopt;
    for (const heif_channel channel : {heif_channel_Cb, heif_channel_Cr}) {
        if (monochrome)
            break;
        if (lib().image_get_bits_per_pixel_range(planes, channel) != bits)
            return std::nullopt;
    }
    // The profile of the decoded planes, as libheif's own conversion takes it, with its
    // defaults where there is none (BT.601, full range). A file's colr box is not that: the
    // encoder of libheif 1.15 writes one that its planes do not follow.
    Matrix matrix {0.299, 0.114, true, monochrome, bits};
    heif_color_profile_nclx* nclx = nullptr;
    if (lib().image_get_nclx_color_profile(planes, &nclx).code == heif_error_Ok && nclx) {
        matrix.fullRange = nclx->full_range_flag != 0;
        switch (nclx->matrix_coefficients) {
        case heif_matrix_coefficients_ITU_R_BT_709_5:
            matrix.kr = 0.2126;
            matrix.kb = 0.0722;
            break;
        case heif_matrix_coefficients_ITU_R_BT_2020_2_non_constant_luminance:
            matrix.kr = 0.2627;
            matrix.kb = 0.0593;
            break;
        case heif_matrix_coefficients_unspecified:
        case heif_matrix_coefficients_ITU_R_BT_470_6_System_B_G:
        case heif_matrix_coefficients_ITU_R_BT_601_6:
            break;
        default:
            lib().nclx_color_profile_free(nclx);
            return std::nullopt; // rare codings: libheif converts them
        }
        lib().nclx_color_profile_free(nclx);
    }
    return matrix;
}

/// Box-averages one plane of `planeSize` into `out.width()` values a row, one output row at
/// a time; a plane smaller than the output (chroma of a picture barely reduced) is spread.
class PlaneAverager
{
public:
    /// `bits` a sample: one byte each up to 8, two bytes each beyond; the means are on the
    /// scale of 8 bits.
    PlaneAverager(const uint8_t* plane, int stride, QSize planeSize, QSize out, int bits)
        : m_plane(plane), m_stride(stride), m_deep(bits > 8),
          m_scale(255.0f / float((1 << bits) - 1)),
          m_rowSpan(spans(planeSize.height(), out.height())),
          m_colSpan(spans(planeSize.width(), out.width())), m_sums(size_t(out.width()))
    { }

    /// The means of output row `row`, in `values` (out.width() of them).
    void row(int row, std::vector<float>& values)
    {
        const auto [first, last] = m_rowSpan[size_t(row)];
        std::fill(m_sums.begin(), m_sums.end(), 0u);
        for (int y = first; y < last; ++y) {
            if (m_deep)
                addLine(reinterpret_cast<const std::uint16_t*>(m_plane + qsizetype(y) * m_stride));
            else
                addLine(m_plane + qsizetype(y) * m_stride);
        }
        const int rows = last - first;
        for (size_t x = 0; x < m_sums.size(); ++x)
            values[x] = float(m_sums[x]) * m_scale
                / float(rows * (m_colSpan[x].second - m_colSpan[x].first));
    }

private:
    template<typename Sample>
    void addLine(const Sample* line)
    {
        for (size_t x = 0; x < m_sums.size(); ++x) {
            const auto [from, to] = m_colSpan[x];
            std::uint64_t sum = 0;
            for (int i = from; i < to; ++i)
                sum += line[i];
            m_sums[x] += sum;
        }
    }

    /// For each of `out` cells, the half-open range of the `in` samples that fall on it, never
    /// empty.
    static std::vector<std::pair<int, int>> spans(int in, int out)
    {
        std::vector<std::pair<int, int>> result(static_cast<size_t>(out));
        for (int o = 0; o < out; ++o) {
            const int first = std::min(in - 1, int(qint64(o) * in / out));
            const int last = int((qint64(o + 1) * in + out - 1) / out);
            result[size_t(o)] = {first, std::clamp(last, first + 1, in)};
        }
        return result;
    }

    const uint8_t* m_plane;
    int m_stride;
    bool m_deep;
    float m_scale;
    std::vector<std::pair<int, int>> m_rowSpan, m_colSpan;
    std::vector<std::uint64_t> m_sums;
};

/// The picture that covers `out` from 8-bit YCbCr (or grey) planes of a `size` picture.
QImage fromPlanes(const heif_image* planes, QSize size, QSize out, const Matrix& matrix)
{
    const auto plane = [&](heif_channel channel, std::optional<PlaneAverager>& averager) {
        int stride = 0;
        const uint8_t* data = lib().image_get_plane_readonly(planes, channel, &stride);
        const QSize planeSize(
            lib().image_get_width(planes, channel), lib().image_get_height(planes, channel));
        if (!data || planeSize.width() <= 0 || planeSize.height() <= 0
            || stride < planeSize.width() * (matrix.bits > 8 ? 2 : 1))
            return false;
        averager.emplace(data, stride, planeSize, out, matrix.bits);
        return true;
    };
    std::optional<PlaneAverager> luma, blue, red;
    if (!plane(heif_channel_Y, luma))
        return {};
    if (!matrix.monochrome && (!plane(heif_channel_Cb, blue) || !plane(heif_channel_Cr, red)))
        return {};
    (void)size;
    QImage image(out, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const double kg = 1 - matrix.kr - matrix.kb;
    const double yScale = matrix.fullRange ? 1.0 : 255.0 / 219;
    const double yOffset = matrix.fullRange ? 0.0 : 16;
    const double cScale = matrix.fullRange ? 1.0 : 255.0 / 224;
    const size_t w = size_t(out.width());
    std::vector<float> y(w), cb(w, 128), cr(w, 128);
    const auto clamp = [](double v) { return std::clamp(int(v + 0.5), 0, 255); };
    for (int row = 0; row < out.height(); ++row) {
        if (row % 16 == 0 && decode::interrupted())
            return {};
        luma->row(row, y);
        if (!matrix.monochrome) {
            blue->row(row, cb);
            red->row(row, cr);
        }
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (size_t x = 0; x < w; ++x) {
            const double l = (y[x] - yOffset) * yScale;
            const double pb = (cb[x] - 128) * cScale, pr = (cr[x] - 128) * cScale;
            const double r = l + 2 * (1 - matrix.kr) * pr;
            const double b = l + 2 * (1 - matrix.kb) * pb;
            const double g = (l - matrix.kr * r - matrix.kb * b) / kg;
            line[x] = qRgb(clamp(r), clamp(g), clamp(b));
        }
    }
    return image;
}

/// The picture that covers `out` from planar RGB of 8 to 16 bits; null when the planes are not
/// that.
QImage fromRgbPlanes(const heif_image* planes, QSize out)
{
    if (lib().image_get_colorspace(planes) != heif_colorspace_RGB
        || lib().image_get_chroma_format(planes) != heif_chroma_444)
        return {};
    std::optional<PlaneAverager> averagers[3];
    const heif_channel channels[3] = {heif_channel_R, heif_channel_G, heif_channel_B};
    for (int c = 0; c < 3; ++c) {
        int stride = 0;
        const uint8_t* data = lib().image_get_plane_readonly(planes, channels[c], &stride);
        const QSize planeSize(lib().image_get_width(planes, channels[c]),
            lib().image_get_height(planes, channels[c]));
        const int bits = lib().image_get_bits_per_pixel_range(planes, channels[c]);
        if (!data || planeSize.width() <= 0 || planeSize.height() <= 0 || bits < 8 || bits > 16
            || stride < planeSize.width() * (bits > 8 ? 2 : 1))
            return {};
        averagers[c].emplace(data, stride, planeSize, out, bits);
    }
    QImage image(out, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const size_t w = size_t(out.width());
    std::vector<float> r(w), g(w), b(w);
    const auto clamp = [](float v) { return std::clamp(int(v + 0.5f), 0, 255); };
    for (int row = 0; row < out.height(); ++row) {
        if (row % 16 == 0 && decode::interrupted())
            return {};
        averagers[0]->row(row, r);
        averagers[1]->row(row, g);
        averagers[2]->row(row, b);
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (size_t x = 0; x < w; ++x)
            line[x] = qRgb(clamp(r[x]), clamp(g[x]), clamp(b[x]));
    }
    return image;
}

} // namespace

Decoded decode(QIODevice& device, qint64 fileSize, const std::function<QSize(QSize)>& boundFor)
{
    // In a worker, the file goes to the helper process, which can be stopped at any moment.
    if (DecodeHelper* helper = DecodeHelper::current()) {
        if (std::optional<HelperPicture> decoded = helper->decodeHeif(fileSize, boundFor))
            return {std::move(decoded->image), decoded->naturalSize};
    }
    if (!library())
        return {};
    if (tileReferences(device, fileSize) > mostTiles || !device.seek(0))
        return {};
    Source source {&device, fileSize};
    static const heif_reader reader {1, sourcePosition, sourceRead, sourceSeek, sourceGrow};
    const std::unique_ptr<heif_context, ContextFree> context(lib().context_alloc());
    if (!context)
        return {};
    // libheif's own limit is on the side of a square picture.
    lib().context_set_maximum_image_size_limit(
        context.get(), int(std::sqrt(double(hardLimit) / 4)));
    if (lib().context_read_from_reader(context.get(), &reader, &source, nullptr).code
        != heif_error_Ok)
        return {};
    heif_image_handle* rawHandle = nullptr;
    if (lib().context_get_primary_image_handle(context.get(), &rawHandle).code != heif_error_Ok)
        return {};
    const std::unique_ptr<const heif_image_handle, HandleFree> handle(rawHandle);
    const QSize natural(
        lib().image_handle_get_width(handle.get()), lib().image_handle_get_height(handle.get()));
    if (natural.width() <= 0 || natural.height() <= 0)
        return {};
    // A grid says its own output size, which libheif decodes whatever the picture's size
    // property claims: 600 bytes can ask for a 100-megapixel picture. Only a little more than
    // the claimed size is allowed, as a clean aperture may crop the coded picture.
    const int side = std::max(natural.width(), natural.height());
    lib().context_set_maximum_image_size_limit(context.get(), side + side / 2 + 64);
    // Phone photos are grids of tiles, which libheif decodes side by side.
    lib().context_set_max_decoding_threads(context.get(), std::max(1, QThread::idealThreadCount()));
    const QSize bound = boundFor(natural);
    // The full-size decode holds the coded planes and the colour rows: about five bytes a pixel.
    const qint64 pixels = qint64(natural.width()) * natural.height();
    const qint64 cost = pixels * 5;
    if (cost > hardLimit
        || (cost > picturelimits::unproven(bound) && pixels > unprovenPixels
            && pixels > fileSize * pixelsPerByte))
        return {};
    if (decode::interrupted())
        return {};

    const bool alpha = lib().image_handle_has_alpha_channel(handle.get()) != 0;
    const std::unique_ptr<heif_decoding_options, OptionsFree> options(
        lib().decoding_options_alloc());
    if (!alpha && lib().image_handle_get_luma_bits_per_pixel(handle.get()) > 8) {
        // A deeper photo (a phone's HDR one) as libheif gives it unasked, planar RGB: asked for
        // its YCbCr planes, libheif 1.15 makes them through RGB and 4:4:4 copies beside the
        // decoder's own, over 400 MB for 24 megapixels instead of under 300.
        options->convert_hdr_to_8bit = 0;
        heif_image* rawPlanes = nullptr;
        if (lib()
                .decode_image(handle.get(), &rawPlanes, heif_colorspace_undefined,
                    heif_chroma_undefined, options.get())
                .code
            != heif_error_Ok)
            return {};
        const std::unique_ptr<const heif_image, ImageFree> planes(rawPlanes);
        const QSize got(lib().image_get_width(planes.get(), heif_channel_R),
            lib().image_get_height(planes.get(), heif_channel_R));
        if (got.width() > 0 && got.height() > 0) {
            QImage image = fromRgbPlanes(planes.get(), rowshrink::coverSize(got, bound));
            if (!image.isNull())
                return {std::move(image), got};
        }
        if (decode::interrupted())
            return {};
        // Not planar RGB after all: decoded again below.
    }
    if (!alpha) {
        // Deeper planes are averaged as they are: libheif's reduction to 8 bits would hold a
        // second full-size copy.
        options->convert_hdr_to_8bit = 0;
        // The coded planes as they are: averaged first and converted after, so that only the
        // output's pixels are converted and no full-size colour picture is ever made.
        heif_image* rawPlanes = nullptr;
        // Photos are coded 4:2:0; libheif 1.15 cannot say how a picture is coded, and asked
        // for "as coded" it gives planar RGB.
        if (lib()
                .decode_image(
                    handle.get(), &rawPlanes, heif_colorspace_YCbCr, heif_chroma_420, options.get())
                .code
            != heif_error_Ok)
            return {};
        const std::unique_ptr<const heif_image, ImageFree> planes(rawPlanes);
        const QSize got(lib().image_get_width(planes.get(), heif_channel_Y),
            lib().image_get_height(planes.get(), heif_channel_Y));
        if (const std::optional<Matrix> matrix = matrixOf(planes.get())) {
            if (got.width() <= 0 || got.height() <= 0)
                return {};
            QImage image = fromPlanes(planes.get(), got, rowshrink::coverSize(got, bound), *matrix);
            if (image.isNull())
                return {};
            return {std::move(image), got};
        }
        // Coded as RGB: libheif converts below.
    }
    options->convert_hdr_to_8bit = 1; // a 10-bit photo is shown as 8 bits, like every other

    heif_image* rawImage = nullptr;
    if (lib()
            .decode_image(handle.get(), &rawImage, heif_colorspace_RGB,
                alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, options.get())
            .code
        != heif_error_Ok)
        return {};
    const std::unique_ptr<const heif_image, ImageFree> image(rawImage);
    int stride = 0;
    const uint8_t* plane
        = lib().image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    const QSize got(lib().image_get_width(image.get(), heif_channel_interleaved),
        lib().image_get_height(image.get(), heif_channel_interleaved));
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
