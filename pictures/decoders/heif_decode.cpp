#include "decodecontrol.h"
#include "decodehelper.h"
#include "decoders.h"
#include "heif_library.h"
#include "picture_limits.h"
#include "rowshrink.h"

#include <QBuffer>
#include <QHash>
#include <QIODevice>
#include <QSet>
#include <QThread>
#include <QTransform>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <libheif/heif.h>
#include <memory>
#include <optional>
#include <thread>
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

/// The payload of the file's meta box (its version and flags first): item lists, properties
/// and references. Empty when the boxes cannot be read.
QByteArray readMeta(QIODevice& device, qint64 fileSize)
{
    // The top level: the headers only, each box skipped by its size.
    for (qint64 at = 0; at + 8 <= fileSize;) {
        if (!device.seek(at))
            return {};
        const QByteArray head = device.read(16);
        if (head.size() < 8)
            return {};
        qint64 size = qint64(bigEndian(head, 0, 4));
        qint64 headSize = 8;
        if (size == 1 && head.size() == 16) {
            size = qint64(bigEndian(head, 8, 8));
            headSize = 16;
        } else if (size == 0) {
            size = fileSize - at;
        }
        if (size < headSize || size > fileSize - at)
            return {};
        if (head.mid(4, 4) == "meta") {
            // Small beside any picture's data.
            if (size > 64 * 1024 * 1024 || !device.seek(at + headSize))
                return {};
            return device.read(size - headSize);
        }
        at += size;
    }
    return {};
}

/// How many tile decodes the file's grids ask for: the references of every derived picture
/// (dimg) in the meta box. 0 when there are none or the boxes cannot be read (libheif then
/// refuses the file itself).
qint64 tileReferences(const QByteArray& meta)
{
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

/// Reads big-endian numbers from a box's payload; past its end every read gives 0 and `ok`
/// turns false.
class BoxReader
{
public:
    explicit BoxReader(const QByteArray& bytes, qsizetype from = 0) : m_bytes(bytes), m_at(from) { }
    quint64 take(int size)
    {
        if (size < 0 || size > 8 || m_at + size > m_bytes.size()) {
            m_ok = false;
            return 0;
        }
        const quint64 value = bigEndian(m_bytes, m_at, size);
        m_at += size;
        return value;
    }
    [[nodiscard]] bool ok() const { return m_ok; }

private:
    const QByteArray& m_bytes;
    qsizetype m_at;
    bool m_ok = true;
};

/// Where an item's bytes lie: in the file, or in the meta box's idat.
struct Location
{
    bool inIdat = false;
    std::vector<std::pair<quint64, quint64>> extents; ///< offset, length
};

/// What the tile-by-tile decode needs of the meta box.
struct Items
{
    quint32 primary = 0;
    QHash<quint32, QByteArray> types;
    QHash<quint32, Location> locations;
    QByteArray idat;
    /// dimg references: a grid's tiles, in order.
    QHash<quint32, QList<quint32>> tiles;
    /// Items that an auxiliary picture (alpha, depth) refers to.
    QSet<quint32> withAuxiliary;
    /// The properties, numbered from 1: type and payload.
    QList<std::pair<QByteArray, QByteArray>> properties;
    QHash<quint32, QList<int>> associations;

    /// The payload of the first property of `type` that `item` has.
    [[nodiscard]] std::optional<QByteArray> property(quint32 item, const char* type) const
    {
        for (const int index : associations.value(item))
            if (index >= 1 && index <= properties.size() && properties[index - 1].first == type)
                return properties[index - 1].second;
        return std::nullopt;
    }
};

std::optional<Items> itemsOf(const QByteArray& meta)
{
    Items items;
    bool ok = true;
    for (const auto& [type, payload] : boxesIn(meta, 4)) {
        BoxReader in(payload);
        const auto version = int(in.take(1));
        const auto flags = in.take(3);
        if (type == "pitm") {
            items.primary = quint32(in.take(version == 0 ? 2 : 4));
        } else if (type == "iinf") {
            (void)in.take(version == 0 ? 2 : 4);
            for (const auto& [kind, entry] : boxesIn(payload, version == 0 ? 6 : 8)) {
                BoxReader e(entry);
                const auto v = int(e.take(1));
                (void)e.take(3);
                if (kind != "infe" || v < 2)
                    continue;
                const auto id = quint32(e.take(v == 2 ? 2 : 4));
                (void)e.take(2); // protection index
                if (e.ok() && entry.size() >= (v == 2 ? 12 : 14))
                    items.types.insert(id, entry.mid(v == 2 ? 8 : 10, 4));
            }
        } else if (type == "iloc") {
            const auto sizes = in.take(2);
            const int offsetSize = int(sizes >> 12), lengthSize = int(sizes >> 8 & 15),
                      baseSize = int(sizes >> 4 & 15),
                      indexSize = version > 0 ? int(sizes & 15) : 0;
            const auto count = in.take(version < 2 ? 2 : 4);
            for (quint64 i = 0; i < count && in.ok(); ++i) {
                const auto id = quint32(in.take(version < 2 ? 2 : 4));
                Location location;
                const auto method = version > 0 ? in.take(2) & 15 : 0;
                (void)in.take(2); // data reference
                const quint64 base = in.take(baseSize);
                const auto extents = in.take(2);
                for (quint64 x = 0; x < extents && in.ok(); ++x) {
                    (void)in.take(indexSize);
                    const quint64 offset = in.take(offsetSize);
                    const quint64 length = in.take(lengthSize);
                    location.extents.emplace_back(base + offset, length);
                }
                if (method > 1)
                    location.extents.clear(); // in another item: not read here
                location.inIdat = method == 1;
                items.locations.insert(id, location);
            }
        } else if (type == "idat") {
            items.idat = payload;
        } else if (type == "iref") {
            for (const auto& [kind, reference] : boxesIn(payload, 4)) {
                BoxReader r(reference);
                const int idSize = version == 0 ? 2 : 4;
                const auto from = quint32(r.take(idSize));
                const auto count = r.take(2);
                QList<quint32> to;
                for (quint64 i = 0; i < count && r.ok(); ++i)
                    to.append(quint32(r.take(idSize)));
                if (kind == "dimg" && !items.tiles.contains(from))
                    items.tiles.insert(from, to);
                else if (kind == "auxl")
                    for (const quint32 id : to)
                        items.withAuxiliary.insert(id);
            }
        } else if (type == "iprp") {
            for (const auto& [kind, box] : boxesIn(payload, 0)) {
                if (kind == "ipco") {
                    for (const auto& property : boxesIn(box, 0))
                        items.properties.append(property);
                } else if (kind == "ipma") {
                    BoxReader a(box);
                    const auto v = int(a.take(1));
                    const auto f = a.take(3);
                    const auto count = a.take(4);
                    for (quint64 i = 0; i < count && a.ok(); ++i) {
                        const auto id = quint32(a.take(v < 1 ? 2 : 4));
                        const auto n = a.take(1);
                        QList<int>& list = items.associations[id];
                        for (quint64 j = 0; j < n && a.ok(); ++j)
                            list.append(int((f & 1) != 0 ? a.take(2) & 0x7fff : a.take(1) & 0x7f));
                    }
                    ok = ok && a.ok();
                }
            }
        }
        (void)flags;
        ok = ok && in.ok();
    }
    if (!ok)
        return std::nullopt;
    return items;
}

/// An item's bytes, at most `most` of them; nullopt when they lie outside the file.
std::optional<QByteArray> itemBytes(
    QIODevice& device, qint64 fileSize, const Items& items, quint32 id, qint64 most)
{
    const auto location = items.locations.find(id);
    if (location == items.locations.end() || location->extents.empty())
        return std::nullopt;
    QByteArray bytes;
    for (const auto& [offset, length] : location->extents) {
        const qint64 limit = location->inIdat ? items.idat.size() : fileSize;
        if (offset > quint64(limit) || length > quint64(limit) - offset
            || qint64(length) > most - bytes.size())
            return std::nullopt;
        if (location->inIdat) {
            bytes += items.idat.mid(qsizetype(offset), qsizetype(length));
        } else {
            if (!device.seek(qint64(offset)))
                return std::nullopt;
            const QByteArray part = device.read(qint64(length));
            if (part.size() != qsizetype(length))
                return std::nullopt;
            bytes += part;
        }
    }
    return bytes;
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

/// Red, green and blue from the means of luma and chroma on the scale of 8 bits.
class ToRgb
{
public:
    explicit ToRgb(const Matrix& m)
        : m_kr(m.kr), m_kb(m.kb), m_kg(1 - m.kr - m.kb), m_yScale(m.fullRange ? 1.0 : 255.0 / 219),
          m_yOffset(m.fullRange ? 0.0 : 16), m_cScale(m.fullRange ? 1.0 : 255.0 / 224)
    { }
    QRgb operator()(double y, double cb, double cr) const
    {
        const auto clamp = [](double v) { return std::clamp(int(v + 0.5), 0, 255); };
        const double l = (y - m_yOffset) * m_yScale;
        const double pb = (cb - 128) * m_cScale, pr = (cr - 128) * m_cScale;
        const double r = l + 2 * (1 - m_kr) * pr;
        const double b = l + 2 * (1 - m_kb) * pb;
        const double g = (l - m_kr * r - m_kb * b) / m_kg;
        return qRgb(clamp(r), clamp(g), clamp(b));
    }

private:
    double m_kr, m_kb, m_kg, m_yScale, m_yOffset, m_cScale;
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
    const ToRgb toRgb(matrix);
    const size_t w = size_t(out.width());
    std::vector<float> y(w), cb(w, 128), cr(w, 128);
    for (int row = 0; row < out.height(); ++row) {
        if (row % 16 == 0 && decode::interrupted())
            return {};
        luma->row(row, y);
        if (!matrix.monochrome) {
            blue->row(row, cb);
            red->row(row, cr);
        }
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (size_t x = 0; x < w; ++x)
            line[x] = toRgb(y[x], cb[x], cr[x]);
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

void appendBig(QByteArray& bytes, quint64 value, int size)
{
    for (int i = size - 1; i >= 0; --i)
        bytes.append(char(value >> (8 * i) & 0xff));
}

QByteArray box(const char* type, const QByteArray& payload, int fullVersion = -1)
{
    QByteArray bytes;
    const bool full = fullVersion >= 0;
    appendBig(bytes, quint64(payload.size()) + (full ? 12 : 8), 4);
    bytes.append(type, 4);
    if (full)
        appendBig(bytes, quint64(fullVersion) << 24, 4);
    return bytes + payload;
}

/// A HEIF file of one HEVC picture: a grid's tile, with its decoder configuration and size.
QByteArray singlePicture(const QByteArray& config, QSize size, const QByteArray& coded)
{
    QByteArray ftyp("heic", 4);
    appendBig(ftyp, 0, 4);
    ftyp.append("mif1heic", 8);
    QByteArray hdlr(4, '\0');
    hdlr += "pict" + QByteArray(13, '\0');
    QByteArray pitm;
    appendBig(pitm, 1, 2);
    QByteArray infe;
    appendBig(infe, 1, 2);
    appendBig(infe, 0, 2);
    infe += QByteArray("hvc1", 4) + '\0';
    QByteArray iinf;
    appendBig(iinf, 1, 2);
    iinf += box("infe", infe, 2);
    QByteArray ispe;
    appendBig(ispe, quint64(size.width()), 4);
    appendBig(ispe, quint64(size.height()), 4);
    QByteArray ipma;
    appendBig(ipma, 1, 4);
    appendBig(ipma, 1, 2);
    appendBig(ipma, 2, 1);
    appendBig(ipma, 0x81, 1); // the configuration, essential
    appendBig(ipma, 0x02, 1);
    const QByteArray iprp = box(
        "iprp", box("ipco", box("hvcC", config) + box("ispe", ispe, 0)) + box("ipma", ipma, 0));
    const auto meta = [&](quint64 dataAt) {
        QByteArray iloc;
        appendBig(iloc, 0x44, 1); // offsets and lengths of 4 bytes, no base offsets
        appendBig(iloc, 0, 1);
        appendBig(iloc, 1, 2);
        appendBig(iloc, 1, 2);
        appendBig(iloc, 0, 2);
        appendBig(iloc, 1, 2);
        appendBig(iloc, dataAt, 4);
        appendBig(iloc, quint64(coded.size()), 4);
        return box("meta",
            box("hdlr", hdlr, 0) + box("pitm", pitm, 0) + box("iloc", iloc, 0)
                + box("iinf", iinf, 0) + iprp,
            0);
    };
    const QByteArray head = box("ftyp", ftyp);
    const quint64 dataAt = quint64(head.size() + meta(0).size()) + 8;
    return head + meta(dataAt) + box("mdat", coded);
}

/// One tile decoded to its YCbCr planes as they are coded; null when it cannot be.
std::unique_ptr<const heif_image, ImageFree> decodeTile(
    const QByteArray& config, QSize size, const QByteArray& coded)
{
    const QByteArray file = singlePicture(config, size, coded);
    const std::unique_ptr<heif_context, ContextFree> context(lib().context_alloc());
    if (!context)
        return nullptr;
    // As for a whole picture: the coded size may be a little larger than the tile's.
    const int side = std::max(size.width(), size.height());
    lib().context_set_maximum_image_size_limit(context.get(), side + side / 2 + 64);
    if (lib()
            .context_read_from_memory_without_copy(
                context.get(), file.constData(), size_t(file.size()), nullptr)
            .code
        != heif_error_Ok)
        return nullptr;
    heif_image_handle* rawHandle = nullptr;
    if (lib().context_get_primary_image_handle(context.get(), &rawHandle).code != heif_error_Ok)
        return nullptr;
    const std::unique_ptr<const heif_image_handle, HandleFree> handle(rawHandle);
    const std::unique_ptr<heif_decoding_options, OptionsFree> options(
        lib().decoding_options_alloc());
    options->convert_hdr_to_8bit = 0;
    heif_image* planes = nullptr;
    if (lib()
            .decode_image(
                handle.get(), &planes, heif_colorspace_YCbCr, heif_chroma_420, options.get())
            .code
        != heif_error_Ok)
        return nullptr;
    return std::unique_ptr<const heif_image, ImageFree>(planes);
}

/// One plane of a decoded tile.
struct Plane
{
    const uint8_t* data = nullptr;
    int stride = 0;
    QSize size;
    bool deep = false;

    [[nodiscard]] unsigned at(int x, int y) const
    {
        const uint8_t* row = data + qsizetype(y) * stride;
        return deep ? reinterpret_cast<const std::uint16_t*>(row)[x] : row[x];
    }
};

std::optional<Plane> planeOf(const heif_image* planes, heif_channel channel, int bits)
{
    Plane plane;
    plane.data = lib().image_get_plane_readonly(planes, channel, &plane.stride);
    plane.size
        = QSize(lib().image_get_width(planes, channel), lib().image_get_height(planes, channel));
    plane.deep = bits > 8;
    if (!plane.data || plane.size.width() <= 0 || plane.size.height() <= 0
        || lib().image_get_bits_per_pixel_range(planes, channel) != bits
        || qint64(plane.stride) < qint64(plane.size.width()) * (plane.deep ? 2 : 1))
        return std::nullopt;
    return plane;
}

/// The primary picture when it is a grid of HEVC tiles without alpha, decoded a tile at a time
/// and each tile averaged into the picture that covers `bound` as it comes: libheif would put
/// the whole grid together first, over 800 MB for 14000 x 14000. Nullopt when the file is not
/// such a grid, or holds what this does not decode (libheif then decodes it whole); a null
/// picture when it cannot be read.
std::optional<Decoded> decodeGridByTiles(
    QIODevice& device, qint64 fileSize, const QByteArray& meta, QSize natural, QSize bound)
{
    const std::optional<Items> items = itemsOf(meta);
    if (!items || items->types.value(items->primary) != "grid"
        || items->withAuxiliary.contains(items->primary))
        return std::nullopt;
    const quint32 gridId = items->primary;
    // Turns and mirrors are applied to the small picture; a crop is left to libheif.
    QList<std::pair<QByteArray, int>> transforms;
    for (const int index : items->associations.value(gridId)) {
        if (index < 1 || index > items->properties.size())
            continue;
        const auto& [type, payload] = items->properties[index - 1];
        if (type == "clap")
            return std::nullopt;
        if ((type == "irot" || type == "imir") && !payload.isEmpty())
            transforms.append({type, int(quint8(payload[0]))});
    }
    const std::optional<QByteArray> descriptor = itemBytes(device, fileSize, *items, gridId, 64);
    if (!descriptor || descriptor->size() < 8)
        return std::nullopt;
    BoxReader grid(*descriptor);
    (void)grid.take(1);
    const int fieldSize = (grid.take(1) & 1) != 0 ? 4 : 2;
    const int rows = int(grid.take(1)) + 1, columns = int(grid.take(1)) + 1;
    const auto width = int(grid.take(fieldSize));
    const auto height = int(grid.take(fieldSize));
    const QSize size(width, height);
    const QList<quint32> tiles = items->tiles.value(gridId);
    if (!grid.ok() || size.width() <= 0 || size.height() <= 0
        || tiles.size() != qsizetype(rows) * columns)
        return std::nullopt;
    // Every tile an HEVC picture of one size, which together cover the grid.
    QSize tile;
    for (const quint32 id : tiles) {
        const std::optional<QByteArray> ispe = items->property(id, "ispe");
        if (items->types.value(id) != "hvc1" || !items->property(id, "hvcC") || !ispe
            || ispe->size() < 12)
            return std::nullopt;
        const QSize own(int(bigEndian(*ispe, 4, 4)), int(bigEndian(*ispe, 8, 4)));
        if (tile.isEmpty())
            tile = own;
        // HEVC pictures are at most 16888 wide or high.
        if (own != tile || own.width() <= 0 || own.height() <= 0 || own.width() > 32768
            || own.height() > 32768)
            return std::nullopt;
    }
    if (qint64(tile.width()) * columns < size.width()
        || qint64(tile.height()) * rows < size.height())
        return std::nullopt;
    bool turned = false;
    for (const auto& [type, value] : transforms)
        turned = turned != (type == "irot" && (value & 1) != 0);
    if ((turned ? size.transposed() : size) != natural)
        return std::nullopt;

    const QSize upright = rowshrink::coverSize(natural, bound);
    const QSize out = turned ? upright.transposed() : upright;
    // Which output cell a row or column of the grid falls on, and how many fall on each: the
    // maps are computed, not stored, as a hostile grid may be 200 million pixels wide.
    const auto cellOf = [](int i, int in, int outSize) { return int(qint64(i) * outSize / in); };
    const auto counts = [](int in, int outSize) {
        std::vector<int> count(static_cast<size_t>(outSize));
        const auto start = [&](int o) { return int((qint64(o) * in + outSize - 1) / outSize); };
        for (int o = 0; o < outSize; ++o)
            count[size_t(o)] = start(o + 1) - start(o);
        return count;
    };
    const std::vector<int> columnCount = counts(size.width(), out.width());
    const std::vector<int> rowCount = counts(size.height(), out.height());
    const auto rowCell = [&](int y) { return cellOf(y, size.height(), out.height()); };
    QImage image(out, QImage::Format_RGB32);
    if (image.isNull())
        return Decoded {};

    std::optional<Matrix> matrix;
    const size_t w = size_t(out.width());
    // The sums of the output rows the current row of tiles falls on, luma and chroma.
    std::vector<std::uint64_t> sums;
    int bandFirst = 0;
    const auto finish = [&](int row) {
        const ToRgb toRgb(*matrix);
        const double scale = 255.0 / double((1 << matrix->bits) - 1);
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        const std::uint64_t* y = sums.data() + size_t(row - bandFirst) * w * 3;
        for (size_t x = 0; x < w; ++x) {
            const double n = double(columnCount[x]) * double(rowCount[size_t(row)]) / scale;
            line[x] = matrix->monochrome
                ? toRgb(double(y[3 * x]) / n, 128, 128)
                : toRgb(double(y[3 * x]) / n, double(y[3 * x + 1]) / n, double(y[3 * x + 2]) / n);
        }
    };
    const int threads = std::clamp(QThread::idealThreadCount(), 1, columns);
    std::vector<int> columnCell;
    for (int r = 0; r < rows; ++r) {
        if (decode::interrupted())
            return Decoded {};
        if (qint64(r) * tile.height() >= size.height())
            break; // rows past the grid's edge
        const int yFrom = r * tile.height(), yTo = std::min(size.height(), yFrom + tile.height());
        const int first = rowCell(yFrom), last = rowCell(yTo - 1);
        // The row that the last row of tiles left unfinished carries over.
        std::vector<std::uint64_t> band(size_t(last - first + 1) * w * 3, 0);
        if (!sums.empty() && bandFirst + int(sums.size() / (w * 3)) - 1 == first)
            std::copy(sums.end() - qsizetype(w * 3), sums.end(), band.begin());
        sums = std::move(band);
        bandFirst = first;

        // The tiles of one row, decoded side by side.
        std::vector<std::unique_ptr<const heif_image, ImageFree>> decoded(
            static_cast<size_t>(columns));
        // A tile listed many times is read once; all of them together are no more than the
        // file holds, and a little.
        std::vector<QByteArray> coded(static_cast<size_t>(columns));
        QHash<quint32, QByteArray> read;
        qint64 readBytes = 0;
        for (int c = 0; c < columns; ++c) {
            const quint32 id = tiles[qsizetype(r) * columns + c];
            if (!read.contains(id)) {
                std::optional<QByteArray> bytes = itemBytes(device, fileSize, *items, id, fileSize);
                readBytes += bytes ? bytes->size() : 0;
                if (!bytes || readBytes > fileSize + 16 * 1024 * 1024)
                    return Decoded {};
                read.insert(id, *bytes);
            }
            coded[size_t(c)] = read.value(id);
        }
        std::atomic<int> next = 0;
        std::vector<std::thread> workers;
        workers.reserve(size_t(threads));
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([&] {
                for (int c; (c = next++) < columns;) {
                    const quint32 id = tiles[qsizetype(r) * columns + c];
                    decoded[size_t(c)]
                        = decodeTile(*items->property(id, "hvcC"), tile, coded[size_t(c)]);
                }
            });
        }
        for (std::thread& worker : workers)
            worker.join();

        for (int c = 0; c < columns; ++c) {
            const heif_image* planes = decoded[size_t(c)].get();
            if (!planes)
                return Decoded {};
            if (!matrix) {
                matrix = matrixOf(planes);
                if (!matrix)
                    return std::nullopt; // coded as RGB: libheif converts it
            }
            const std::optional<Plane> luma = planeOf(planes, heif_channel_Y, matrix->bits);
            std::optional<Plane> blue, red;
            if (!matrix->monochrome) {
                blue = planeOf(planes, heif_channel_Cb, matrix->bits);
                red = planeOf(planes, heif_channel_Cr, matrix->bits);
            }
            // A tile may be coded larger than it is shown (to whole coding blocks): its top
            // left part is the tile.
            if (!luma || luma->size.width() < tile.width() || luma->size.height() < tile.height()
                || (!matrix->monochrome && (!blue || !red)))
                return Decoded {};
            // Chroma at half the size or at the full one.
            const QSize coded = luma->size;
            const int shiftX = matrix->monochrome || blue->size.width() >= coded.width() ? 0 : 1;
            const int shiftY = matrix->monochrome || blue->size.height() >= coded.height() ? 0 : 1;
            if (!matrix->monochrome
                && (blue->size != red->size
                    || blue->size.width() < (tile.width() + shiftX) >> shiftX
                    || blue->size.height() < (tile.height() + shiftY) >> shiftY))
                return Decoded {};
            if (qint64(c) * tile.width() >= size.width())
                continue; // a column past the grid's edge
            const int xFrom = c * tile.width(), xTo = std::min(size.width(), xFrom + tile.width());
            columnCell.resize(size_t(xTo - xFrom));
            for (int x = xFrom; x < xTo; ++x)
                columnCell[size_t(x - xFrom)] = cellOf(x, size.width(), out.width());
            for (int y = yFrom; y < yTo; ++y) {
                std::uint64_t* row = sums.data() + size_t(rowCell(y) - first) * w * 3;
                const int ty = y - yFrom;
                for (int x = xFrom; x < xTo; ++x) {
                    const int tx = x - xFrom;
                    std::uint64_t* cell = row + size_t(columnCell[size_t(tx)]) * 3;
                    cell[0] += luma->at(tx, ty);
                    if (!matrix->monochrome) {
                        cell[1] += blue->at(tx >> shiftX, ty >> shiftY);
                        cell[2] += red->at(tx >> shiftX, ty >> shiftY);
                    }
                }
            }
            decoded[size_t(c)].reset();
        }
        // Rows no later tile reaches are done.
        const bool carried = yTo < size.height() && rowCell(yTo) == last;
        for (int row = first; row <= last; ++row)
            if (row < last || !carried)
                finish(row);
    }
    if (!matrix)
        return Decoded {};
    for (const auto& [type, value] : transforms) {
        if (type == "irot") // anticlockwise, in quarter turns
            image = image.transformed(QTransform().rotate(-90.0 * (value & 3)));
        else // imir: top and bottom swapped (0) or left and right (1), as libheif takes it
            image = image.mirrored((value & 1) != 0, (value & 1) == 0);
    }
    return Decoded {std::move(image), natural};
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
    const QByteArray meta = readMeta(device, fileSize);
    if (tileReferences(meta) > mostTiles || !device.seek(0))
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
    if (!alpha) {
        if (std::optional<Decoded> tiled
            = decodeGridByTiles(device, fileSize, meta, natural, bound))
            return std::move(*tiled);
    }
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
