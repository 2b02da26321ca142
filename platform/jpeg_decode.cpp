/*
 * Reads a JPEG's markers without decoding it, then decodes it through turbojpeg at a reduced size
 * within a byte limit. readHeader finds the stored size, the Exif orientation and an estimate of
 * the coefficient memory that progressive and multi-scan files need; decode adds that estimate to
 * its own pixel memory before it allocates, so the header must come from the same data. The
 * decoded picture and the bound given to decode are both in stored axes, and turning the result
 * upright is a separate step, applyOrientation.
 */
#include "jpeg_decode.h"

#include <QTransform>
#include <algorithm>
#include <memory>
#include <turbojpeg.h>

namespace lumora::jpeg {

namespace {

// The caller makes sure that at + 1 lies inside the data.
quint16 bigEndian16(QByteArrayView data, qsizetype at)
{
    return quint16((quint8(data[at]) << 8) | quint8(data[at + 1]));
}

struct TjDeleter
{
    void operator()(void* handle) const { tjDestroy(handle); }
};
using TjHandle = std::unique_ptr<void, TjDeleter>;

/// Adobe files store CMYK inverted (0 is full ink), which is what every writer of them does.
void cmykToRgb(QImage& image)
{
    // Works in place: a pixel is 4 bytes before and after, and its inks are all read before the
    // colour overwrites them. With inverted ink 200 and black 128, the channel becomes 200 * 128 /
    // 255 = 100.
    for (int y = 0; y < image.height(); ++y) {
        uchar* p = image.scanLine(y);
        auto* out = reinterpret_cast<QRgb*>(p);
        for (int x = 0; x < image.width(); ++x, p += 4) {
            const int k = p[3];
            out[x] = qRgb(p[0] * k / 255, p[1] * k / 255, p[2] * k / 255);
        }
    }
}

} // namespace

// Takes the TIFF block that follows the Exif signature, with offsets counted from its first byte.
// Only the first directory is searched, and a missing, damaged or out-of-range value gives 1,
// upright.
int exifOrientation(QByteArrayView tiff)
{
    if (tiff.size() < 8)
        return 1;
    const bool little = tiff.startsWith("II");
    if (!little && !tiff.startsWith("MM"))
        return 1;
    // Neither reader checks bounds; each use below comes after a size test that covers it.
    const auto u16 = [&](qsizetype at) -> quint32 {
        const quint32 a = quint8(tiff[at]), b = quint8(tiff[at + 1]);
        return little ? (b << 8 | a) : (a << 8 | b);
    };
    const auto u32 = [&](qsizetype at) -> quint32 {
        return little ? (u16(at + 2) << 16 | u16(at)) : (u16(at) << 16 | u16(at + 2));
    };
    if (u16(2) != 42)
        return 1;
    // Held in 64 bits, so a huge 32-bit offset cannot wrap past the size test.
    const qint64 ifd = u32(4);
    if (ifd + 2 > tiff.size())
        return 1;
    const quint32 entries = u16(ifd);
    for (quint32 i = 0; i < entries; ++i) {
        const qint64 entry = ifd + 2 + qint64(i) * 12;
        // The entry count comes from the file, so the data's end also stops the loop.
        if (entry + 12 > tiff.size())
            break;
        if (u16(entry) == 0x0112 && u16(entry + 2) == 3 && u32(entry + 4) >= 1) {
            // A 16-bit value sits at the start of the 4-byte value field in either byte order: 00
            // 06 in an "MM" file and 06 00 in an "II" file both give 6.
            const quint32 value = u16(entry + 8);
            return value >= 1 && value <= 8 ? int(value) : 1;
        }
    }
    return 1;
}

// Gives nullopt without a start marker or when no frame header is found before the first scan, the
// end marker or a broken segment.
std::optional<Header> readHeader(QByteArrayView data)
{
    if (data.size() < 4 || quint8(data[0]) != 0xFF || quint8(data[1]) != 0xD8)
        return std::nullopt;
    Header header;
    bool haveFrame = false;
    bool haveExif = false;
    int components = 0;
    struct Sampling
    {
        int h, v;
    };
    Sampling sampling[4] {};
    qsizetype pos = 2;
    // Four bytes cover a marker and its length, so both can be read without another test.
    while (pos + 4 <= data.size()) {
        if (quint8(data[pos]) != 0xFF) {
            ++pos; // tolerate stray bytes between segments, as libjpeg does
            continue;
        }
        const int marker = quint8(data[pos + 1]);
        // Extra 0xFF bytes may pad a marker; stepping one byte keeps the last of them as its
        // start.
        if (marker == 0xFF) {
            ++pos;
            continue;
        }
        // These markers stand alone, with no length field to skip.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            pos += 2;
            continue;
        }
        if (marker == 0xD9)
            break;
        const int length = bigEndian16(data, pos + 2);
        // The length counts its own two bytes, so less than 2 would make the slice below negative.
        if (length < 2 || pos + 2 + length > data.size())
            break;
        const QByteArrayView segment = data.sliced(pos + 4, length - 2);
        // C4, C8 and CC lie in the frame range but are not frame headers.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8
            && marker != 0xCC;
        // Other data, such as XMP, also uses this marker, so the signature decides.
        if (marker == 0xE1 && !haveExif && segment.startsWith(QByteArrayView("Exif\0\0", 6))) {
            haveExif = true;
            header.orientation = exifOrientation(segment.sliced(6));
        } else if (frame && !haveFrame && segment.size() >= 6) {
            haveFrame = true;
            header.buffered = (marker & 0x03) == 0x02; // SOF2, SOF6, SOF10, SOF14: progressive
            header.storedSize = QSize(bigEndian16(segment, 3), bigEndian16(segment, 1));
            // Capped at the four entries that sampling holds.
            components = std::min<int>(quint8(segment[5]), 4);
            for (int c = 0; c < components && 6 + c * 3 + 2 < segment.size(); ++c) {
                // One byte holds both factors: 0x22 gives h = 2 and v = 2.
                const int factors = quint8(segment[6 + c * 3 + 1]);
                sampling[c] = {std::max(1, factors >> 4), std::max(1, factors & 0x0F)};
            }
        } else if (marker == 0xDA) {
            // A first scan that holds only some of the components means a multi-scan file,
            // which libjpeg decodes through a whole-picture coefficient buffer as well.
            if (!segment.isEmpty() && quint8(segment[0]) < components)
                header.buffered = true;
            break;
        }
        pos += 2 + length;
    }
    if (!haveFrame)
        return std::nullopt;
    // A 4000x3000 progressive picture with factors 2x2, 1x1, 1x1 needs 502 * 377 * 128 =
    // 24,224,512 bytes for the first component and 252 * 190 * 128 = 6,128,640 for each other,
    // 36,481,792 in all.
    if (header.buffered && components > 0) {
        int hMax = 1, vMax = 1;
        for (int c = 0; c < components; ++c) {
            hMax = std::max(hMax, sampling[c].h);
            vMax = std::max(vMax, sampling[c].v);
        }
        const qint64 w = header.storedSize.width(), h = header.storedSize.height();
        for (int c = 0; c < components; ++c) {
            const qint64 cw = (w * sampling[c].h + hMax - 1) / hMax;
            const qint64 ch = (h * sampling[c].v + vMax - 1) / vMax;
            // 64 coefficients of 2 bytes per 8 x 8 block, rounded up to whole blocks of the MCU.
            header.coefficientBytes += ((cw + 7) / 8 + 2) * ((ch + 7) / 8 + 2) * 128;
        }
    }
    return header;
}

// Orientations 5 to 8 swap width and height, so a bound for the upright picture must be swapped
// before it goes to decode. For 5 and 7 the quarter turn comes before the mirroring; the other
// order would exchange the two results.
QImage applyOrientation(QImage image, int orientation)
{
    const QTransform quarter = QTransform().rotate(90);
    switch (orientation) {
    case 2:
        return image.mirrored(true, false);
    case 3:
        return image.mirrored(true, true);
    case 4:
        return image.mirrored(false, true);
    case 5: // transpose
        return image.transformed(quarter).mirrored(true, false);
    case 6:
        return image.transformed(quarter);
    case 7: // transverse
        return image.transformed(quarter).mirrored(false, true);
    case 8:
        return image.transformed(QTransform().rotate(270));
    default:
        return image;
    }
}

// A null image means failure. The flag beside it is set to true only when turbojpeg cannot start
// or cannot read the header, not when the memory limit or the decoding itself stops the work.
Decoded decode(QByteArrayView data, const Header& header, QSize storedBound, qint64 maxBytes)
{
    TjHandle handle(tjInitDecompress());
    if (!handle)
        return {QImage(), true};
    auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    const auto size = static_cast<unsigned long>(data.size());
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    if (tjDecompressHeader3(handle.get(), bytes, size, &width, &height, &subsampling, &colourspace)
            != 0
        || width <= 0 || height <= 0)
        return {QImage(), true};

    // The smallest reduction that still covers the bound; 1/1 when the picture is smaller.
    int factorCount = 0;
    const tjscalingfactor* factors = tjGetScalingFactors(&factorCount);
    tjscalingfactor chosen {1, 1};
    // Capped at the picture's own size, so the starting 1/1 satisfies the test even for a larger
    // bound.
    const int needW = std::min(width, std::max(1, storedBound.width()));
    const int needH = std::min(height, std::max(1, storedBound.height()));
    for (int i = 0; factors && i < factorCount; ++i) {
        const tjscalingfactor f = factors[i];
        // Skips enlargements and whatever is not smaller than the choice so far, by
        // cross-multiplying instead of dividing. For 4000x3000 and a bound of 900x600, 1/4 gives
        // 1000x750 and fits; 1/8 gives 500x375 and is too small.
        if (f.num > f.denom || f.num * chosen.denom >= chosen.num * f.denom)
            continue;
        if (TJSCALED(width, f) >= needW && TJSCALED(height, f) >= needH)
            chosen = f;
    }
    const int outW = TJSCALED(width, chosen);
    const int outH = TJSCALED(height, chosen);

    const bool grey = colourspace == TJCS_GRAY;
    const bool cmyk = colourspace == TJCS_CMYK || colourspace == TJCS_YCCK;
    // Scaling shrinks only the pixel part; the coefficients are held for the full stored size.
    const qint64 pixelBytes = qint64(outW) * outH * (grey ? 1 : 4);
    if (pixelBytes + header.coefficientBytes > maxBytes)
        return {};
    // QImage pads rows to 4 bytes, so a 1001-pixel grey row takes 1004; the decoder is therefore
    // given bytesPerLine as its pitch.
    QImage image(outW, outH, grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    // RGB32 holds 0xffRRGGBB words: B, G, R, X in memory on a little-endian machine.
    constexpr int rgb32 = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? TJPF_BGRX : TJPF_XRGB;
    const int format = grey ? TJPF_GRAY : cmyk ? TJPF_CMYK : rgb32;
    // A scan limit keeps a hostile progressive file from costing minutes.
    const int result = tjDecompress2(handle.get(), bytes, size, image.bits(), outW,
        int(image.bytesPerLine()), outH, format, TJFLAG_LIMITSCANS);
    // A warning (a truncated or slightly damaged file) still leaves a usable picture, as every
    // viewer shows: the missing part is grey.
    if (result != 0 && tjGetErrorCode(handle.get()) != TJERR_WARNING)
        return {};
    // Until this runs, the RGB32 image holds raw CMYK bytes.
    if (cmyk)
        cmykToRgb(image);
    return {std::move(image), false};
}

} // namespace lumora::jpeg
