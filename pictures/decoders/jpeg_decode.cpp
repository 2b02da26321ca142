#include "decodecontrol.h"
#include "decoders.h"
#include "picture_limits.h"
#include "resample.h"

#include <QIODevice>
#include <algorithm>
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE
#include <cstring>
#include <jerror.h>
#include <jpeglib.h>
#include <memory>
#include <optional>
#include <vector>

namespace lumora::jpeg {

namespace {

/// More scans than any encoder writes: a hostile progressive file could repeat them for minutes.
constexpr int maxScans = 500;
/// Each scan of a progressive file walks the whole picture's coefficients: scans times pixels
/// beyond this (64 scans of a 24-megapixel photograph, about a second) are refused before any
/// of that work is done. Encoders write ten or so.
constexpr qint64 maxScanPixels = 64 * qint64(24'000'000);

struct ErrorManager
{
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

/// Reads the file a block at a time, so only the decoded picture is ever held whole.
struct Source
{
    jpeg_source_mgr pub;
    QIODevice* device;
    JOCTET buffer[64 * 1024];
};

/// Everything libjpeg touches lives on the heap: after a longjmp only the pointer to it, which
/// never changes, is read again.
struct Context
{
    jpeg_decompress_struct info {};
    ErrorManager errors {};
    Source source {};
    jpeg_progress_mgr progress {};
    QByteArray exif;
    QImage image;
    std::vector<uchar> strip;
    // After the picture it reads: destroyed first, waiting for its bands.
    std::optional<StreamResampler> resample;
    bool created = false;

    ~Context()
    {
        if (created)
            jpeg_destroy_decompress(&info);
    }
};

extern "C" {

void onError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void onMessage(j_common_ptr) { }

void initSource(j_decompress_ptr) { }

boolean fillInput(j_decompress_ptr info)
{
    auto* source = reinterpret_cast<Source*>(info->src);
    qint64 count = source->device->read(
        reinterpret_cast<char*>(source->buffer), qint64(sizeof source->buffer));
    if (count <= 0) {
        // A file that ends early gets an end marker, as libjpeg's own readers do: the part
        // decoded so far is shown, the rest stays grey.
        WARNMS(info, JWRN_JPEG_EOF);
        source->buffer[0] = 0xFF;
        source->buffer[1] = JPEG_EOI;
        count = 2;
    }
    source->pub.next_input_byte = source->buffer;
    source->pub.bytes_in_buffer = size_t(count);
    return TRUE;
}

void skipInput(j_decompress_ptr info, long count)
{
    auto* source = reinterpret_cast<Source*>(info->src);
    if (count <= 0)
        return;
    if (size_t(count) > source->pub.bytes_in_buffer) {
        // Skipped by seeking, not reading: thousands of large segments cost no time.
        const qint64 beyond = count - qint64(source->pub.bytes_in_buffer);
        source->pub.bytes_in_buffer = 0;
        QIODevice* device = source->device;
        // Never past the end, which a buffer refuses with a warning.
        if (!device->isSequential()
            && device->seek(std::min(device->pos() + beyond, device->size()))) {
            fillInput(info);
            return;
        }
        count = long(beyond);
        while (count > 0) {
            fillInput(info);
            const long step = std::min(count, long(source->pub.bytes_in_buffer));
            source->pub.next_input_byte += step;
            source->pub.bytes_in_buffer -= size_t(step);
            count -= step;
        }
        return;
    }
    source->pub.next_input_byte += count;
    source->pub.bytes_in_buffer -= size_t(count);
}

void termSource(j_decompress_ptr) { }

void onProgress(j_common_ptr info)
{
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > maxScans
        || decode::interrupted())
        onError(info);
}

int nextByte(j_decompress_ptr info)
{
    jpeg_source_mgr* source = info->src;
    if (source->bytes_in_buffer == 0 && !source->fill_input_buffer(info))
        return -1;
    --source->bytes_in_buffer;
    return *source->next_input_byte++;
}

/// Keeps the first EXIF block of the APP1 segments and skips every other one unread.
boolean readApp1(j_decompress_ptr info)
{
    auto* context = reinterpret_cast<Context*>(info->client_data);
    const int high = nextByte(info), low = nextByte(info);
    if (high < 0 || low < 0)
        return FALSE;
    long length = long(high << 8 | low) - 2;
    if (length <= 0)
        return TRUE;
    if (context->exif.isEmpty() && length >= 6) {
        QByteArray data;
        data.reserve(length);
        while (length > 0) {
            const int byte = nextByte(info);
            if (byte < 0)
                return FALSE;
            data.append(char(byte));
            --length;
        }
        if (data.startsWith(QByteArrayView("Exif\0\0", 6)))
            context->exif = data;
        return TRUE;
    }
    info->src->skip_input_data(info, length);
    return TRUE;
}

} // extern "C"

/// Adobe files store CMYK inverted (0 is full ink), which is what every writer of them does.
/// Converted in place, a row of `width` pixels.
void cmykToRgb(uchar* row, int width)
{
    uchar* p = row;
    auto* out = reinterpret_cast<QRgb*>(row);
    for (int x = 0; x < width; ++x, p += 4) {
        const int k = p[3];
        out[x] = qRgb(p[0] * k / 255, p[1] * k / 255, p[2] * k / 255);
    }
}

int orientationOf(const Context& context)
{
    return context.exif.size() > 6 ? exifOrientation(QByteArrayView(context.exif).sliced(6)) : 1;
}

/// The bytes of a file from where it stands, a block at a time, for a quick walk over them.
class Bytes
{
public:
    explicit Bytes(QIODevice& device) : m_device(device) { }

    int next()
    {
        if (m_at == m_block.size() && !refill())
            return -1;
        return quint8(m_block[m_at++]);
    }

    /// Passes the bytes up to and including the next 0xFF; false at the file's end.
    bool passFF()
    {
        for (;;) {
            const auto* p = reinterpret_cast<const uchar*>(m_block.constData());
            if (const void* ff = std::memchr(p + m_at, 0xFF, size_t(m_block.size() - m_at))) {
                m_at = static_cast<const uchar*>(ff) - p + 1;
                return true;
            }
            if (!refill())
                return false;
        }
    }

    void skip(qint64 count)
    {
        const qint64 here = m_block.size() - m_at;
        if (count <= here) {
            m_at += qsizetype(std::max<qint64>(count, 0));
            return;
        }
        m_device.seek(std::min(m_device.pos() + (count - here), m_device.size()));
        m_block.clear();
        m_at = 0;
    }

private:
    bool refill()
    {
        m_block = m_device.read(256 * 1024);
        m_at = 0;
        return !m_block.isEmpty();
    }

    QIODevice& m_device;
    QByteArray m_block;
    qsizetype m_at = 0;
};

/// The number of scans of the JPEG stream in `device` from where it stands, counted from its
/// markers alone, at about the speed of a search for 0xFF bytes; the position is put back.
qint64 countScans(QIODevice& device)
{
    const qint64 start = device.pos();
    Bytes in(device);
    qint64 scans = 0;
    while (in.passFF()) {
        int marker = in.next();
        while (marker == 0xFF)
            marker = in.next();
        if (marker < 0 || marker == 0xD9)
            break;
        // Stuffed zeros, restarts and the start marker stand alone; every other marker heads
        // a segment whose length follows, and a scan's coded data follows its header.
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8))
            continue;
        const int high = in.next(), low = in.next();
        if (low < 0)
            break;
        if (marker == 0xDA && (++scans > maxScans || decode::interrupted()))
            break;
        in.skip((high << 8 | low) - 2);
    }
    device.seek(start);
    return scans;
}

/// Copies rows `first`.. of a picture decoded as stored (`width` x `height`) into the upright
/// picture, at the places the EXIF orientation gives them.
template<typename Pixel>
void placeRows(QImage& upright, const uchar* strip, qsizetype stripStride, int first, int count,
    int width, int height, int orientation)
{
    uchar* bits = upright.bits();
    const qsizetype stride = upright.bytesPerLine();
    for (int r = 0; r < count; ++r) {
        const int y = first + r;
        const auto* in = reinterpret_cast<const Pixel*>(strip + r * stripStride);
        for (int x = 0; x < width; ++x) {
            int u = x, v = y;
            switch (orientation) {
            case 2:
                u = width - 1 - x;
                break;
            case 3:
                u = width - 1 - x;
                v = height - 1 - y;
                break;
            case 4:
                v = height - 1 - y;
                break;
            case 5:
                u = y;
                v = x;
                break;
            case 6:
                u = height - 1 - y;
                v = x;
                break;
            case 7:
                u = height - 1 - y;
                v = width - 1 - x;
                break;
            case 8:
                u = y;
                v = width - 1 - x;
                break;
            default:
                break;
            }
            reinterpret_cast<Pixel*>(bits + v * stride)[u] = in[x];
        }
    }
}

/// The smallest DCT scale n/8 that covers, or the full size when that decodes and resamples
/// to the same cell sooner. Measured with libjpeg-turbo 2.1 on a 4-megapixel 4:2:0 photograph
/// (our decode into 32-bit rows, then the Lanczos resample, per pixel of the file, the full
/// size as one): 5/8 to 7/8 have no SIMD inverse DCT and cost more than the full size. 4/8
/// would also beat 3/8, but its reduced inverse DCT is the coarse one and a photograph loses a
/// decibel of sharpness through it.
int quickestScale(int smallest)
{
    // Decode time against the full size's, and the resample's, which grows with the pixels.
    constexpr double decodeCost[9] = {0, 0.56, 0.63, 0.86, 0.72, 1.32, 1.58, 2.06, 1.0};
    constexpr double resampleCost = 0.5;
    const auto cost = [&](int n) { return decodeCost[n] + resampleCost * n * n / 64.0; };
    return cost(8) <= cost(smallest) ? 8 : smallest;
}

} // namespace

int exifOrientation(QByteArrayView tiff)
{
    if (tiff.size() < 8)
        return 1;
    const bool little = tiff.startsWith("II");
    if (!little && !tiff.startsWith("MM"))
        return 1;
    const auto u16 = [&](qint64 at) -> quint32 {
        const quint32 a = quint8(tiff[at]), b = quint8(tiff[at + 1]);
        return little ? (b << 8 | a) : (a << 8 | b);
    };
    const auto u32 = [&](qint64 at) -> quint32 {
        return little ? (u16(at + 2) << 16 | u16(at)) : (u16(at) << 16 | u16(at + 2));
    };
    if (u16(2) != 42)
        return 1;
    const qint64 ifd = u32(4);
    if (ifd + 2 > tiff.size())
        return 1;
    const quint32 entries = u16(ifd);
    for (quint32 i = 0; i < entries; ++i) {
        const qint64 entry = ifd + 2 + qint64(i) * 12;
        if (entry + 12 > tiff.size())
            break;
        if (u16(entry) == 0x0112 && u16(entry + 2) == 3 && u32(entry + 4) >= 1) {
            const quint32 value = u16(entry + 8);
            return value >= 1 && value <= 8 ? int(value) : 1;
        }
    }
    return 1;
}

Decoded decode(QIODevice& device, qint64 fileSize, const std::function<QSize(QSize)>& boundFor,
    const std::function<QSize(QSize)>& targetFor, Packing packing)
{
    const auto context = std::make_unique<Context>();
    jpeg_decompress_struct& info = context->info;
    info.err = jpeg_std_error(&context->errors.pub);
    context->errors.pub.error_exit = onError;
    context->errors.pub.output_message = onMessage;
    if (setjmp(context->errors.jump))
        return {}; // the context's destructor frees what libjpeg holds
    jpeg_create_decompress(&info);
    context->created = true;
    Source& source = context->source;
    source.device = &device;
    source.pub.init_source = initSource;
    source.pub.fill_input_buffer = fillInput;
    source.pub.skip_input_data = skipInput;
    source.pub.resync_to_restart = jpeg_resync_to_restart;
    source.pub.term_source = termSource;
    info.src = &source.pub;
    context->progress.progress_monitor = onProgress;
    info.progress = &context->progress;
    info.client_data = context.get();
    jpeg_set_marker_processor(&info, JPEG_APP0 + 1, readApp1);
    const qint64 headerStart = device.pos();
    jpeg_read_header(&info, TRUE);
    if (decode::interrupted())
        return {};

    const int orientation = orientationOf(*context);
    const bool turned = orientation >= 5;
    const qint64 width = info.image_width, height = info.image_height;
    if (width <= 0 || height <= 0)
        return {};
    const QSize stored {int(width), int(height)};
    const QSize natural = turned ? stored.transposed() : stored;
    const QSize bound = boundFor(natural);
    // Huffman coding spends at least two bits on each 8 x 8 block of a baseline picture, one
    // in the first scan of a progressive one: a smaller file cannot hold the size its header
    // claims, and may not cost more than the unproven limit.
    const bool proven = width * height <= fileSize * (info.progressive_mode ? 512 : 256);
    const qint64 limit = proven ? picturelimits::hardLimit : picturelimits::unproven(bound);
    const bool grey = info.jpeg_color_space == JCS_GRAYSCALE;
    if (info.progressive_mode) {
        // A flood of scans is refused by counting them first, not after minutes of work.
        const qint64 here = device.pos();
        if (device.isSequential() || !device.seek(headerStart))
            return {};
        const qint64 scans = countScans(device);
        device.seek(here);
        if (decode::interrupted() || scans > maxScans || scans * width * height > maxScanPixels)
            return {};
    }

    // Of libjpeg's scales n/8 whose result still covers the bound, the quickest to decode and
    // then resample: not always the smallest, since only some scales have SIMD inverse DCTs.
    const QSize storedBound = turned ? bound.transposed() : bound;
    const qint64 needW = std::clamp<qint64>(storedBound.width(), 1, width);
    const qint64 needH = std::clamp<qint64>(storedBound.height(), 1, height);
    const auto covers
        = [&](int n) { return (width * n + 7) / 8 >= needW && (height * n + 7) / 8 >= needH; };
    const auto bytesAt = [&](int n) {
        return qint64((width * n + 7) / 8) * ((height * n + 7) / 8) * (grey ? 1 : 4);
    };
    int smallest = 1;
    while (smallest < 8 && !covers(smallest))
        ++smallest;
    int eighths = quickestScale(smallest);
    if (bytesAt(eighths) >= limit)
        eighths = smallest;
    info.scale_num = unsigned(eighths);
    info.scale_denom = 8;
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    // RGB32 holds 0xffRRGGBB words: B, G, R, X in memory on a little-endian machine.
    info.out_color_space = grey ? JCS_GRAYSCALE
        : cmyk                  ? JCS_CMYK
                                : (Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB);
    jpeg_calc_output_dimensions(&info);
    const int outW = int(info.output_width), outH = int(info.output_height);
    const int pixelSize = grey ? 1 : 4;
    const qint64 pixelBytes = qint64(outW) * outH * pixelSize;
    if (pixelBytes >= limit)
        return {};
    // Progressive files keep every coefficient of the picture: libjpeg refuses when that would
    // pass what is left of the limit.
    info.mem->max_memory_to_use = long(limit - pixelBytes);

    QImage& image = context->image;
    const QSize upright = turned ? QSize(outH, outW) : QSize(outW, outH);
    const QImage::Format format = grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32;
    // An upright picture is resampled to the caller's size while it decodes, band by band as
    // the rows arrive, from a few bands' worth of rows that are written over further down: the
    // whole picture is never held. A turned or mirrored one is decoded whole, passing through a
    // strip of rows to where the orientation puts them.
    const QSize target = targetFor ? targetFor(natural) : QSize();
    const bool streamed = orientation == 1 && !target.isEmpty() && target != upright;
    if (streamed) {
        context->resample.emplace(upright, format, target, packing);
    } else {
        image = imageOnLargePages(upright, format);
        if (image.isNull())
            return {};
    }
    constexpr int stripRows = 16;
    const qsizetype stripStride = qsizetype(outW) * pixelSize;
    std::vector<uchar>& strip = context->strip;
    if (orientation != 1)
        strip.resize(size_t(stripStride) * stripRows);
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
        if (decode::interrupted())
            return {};
        const int first = int(info.output_scanline);
        const int count = std::min(stripRows, outH - first);
        JSAMPROW rows[stripRows];
        for (int i = 0; i < count; ++i) {
            rows[i] = streamed     ? context->resample->sourceRow(first + i)
                : orientation == 1 ? image.scanLine(first + i)
                                   : strip.data() + i * stripStride;
            if (!rows[i])
                return {};
        }
        const int read = int(jpeg_read_scanlines(&info, rows, JDIMENSION(count)));
        if (read == 0)
            break;
        if (cmyk)
            for (int i = 0; i < read; ++i)
                cmykToRgb(rows[i], outW);
        if (streamed)
            context->resample->rowsArrived(first + read);
        if (orientation == 1)
            continue;
        if (grey)
            placeRows<quint8>(
                image, strip.data(), stripStride, first, read, outW, outH, orientation);
        else
            placeRows<quint32>(
                image, strip.data(), stripStride, first, read, outW, outH, orientation);
    }
    jpeg_abort_decompress(&info); // what follows the picture (trailing data) is not read
    if (context->resample) {
        QImage shown = context->resample->finish();
        context->resample.reset();
        return {std::move(shown), natural};
    }
    return {std::move(image), natural};
}

} // namespace lumora::jpeg
