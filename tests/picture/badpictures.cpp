/*
 * Makes pictures as raw bytes in JPEG, GIF, BMP and other formats, then damages or relabels them
 * for tests of a picture loader. The byte helpers build headers, quadrants() and photoLike()
 * supply pixels, the encoders turn these into files, and cut(), patch32() and withJpegFrameSize()
 * spoil them. makeBadPictureCorpus() runs this chain, writes the files through writeFile() and
 * records what loading them must give. Several of its edits use fixed offsets, so they depend on
 * the exact header and colour table sizes that bmpHeader(), bmpRle8Bytes() and gifBytes() write.
 */
#include "badpictures.h"

#include "formatfixtures.h"
#include "photolike.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <memory>
#include <turbojpeg.h>
#include <unordered_map>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace lumora::testdata {

namespace {

// Appends the low 16 bits, low byte first, as BMP and GIF store numbers: 0x1234 becomes 34 12.
// Higher bits are dropped, so 65536 would be written as 0.
void put16(QByteArray& out, quint32 value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

// Sends the low half through put16() first, which gives little-endian order over all four bytes. A
// negative number cast to quint32 comes out in two's complement, as BMP's signed fields need.
void put32(QByteArray& out, quint32 value)
{
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// Overwrites four bytes in place, so the length and all later offsets stay as they were. The bytes
// from at to at + 3 must already exist.
void patch32(QByteArray& out, qsizetype at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        out[at + i] = char((value >> (8 * i)) & 0xFF);
}

/// File header and BITMAPINFOHEADER; the caller appends the colours and the pixels.
QByteArray bmpHeader(
    qint32 width, qint32 height, int bitCount, int compression, int colours, quint32 pixelBytes)
{
    QByteArray out("BM");
    // The pixels start at 54 without a colour table and at 54 + 256 * 4 = 1078 with a full one.
    // The caller must append exactly as many colours as it announced, or this offset points to the
    // wrong byte.
    const quint32 offset = 14 + 40 + quint32(colours) * 4;
    // Callers patch finished headers by position, so the order of these fields is fixed: pixel
    // offset at 10, info header size at 14, bits a pixel at 28, compression at 30.
    put32(out, offset + pixelBytes);
    put32(out, 0);
    put32(out, offset);
    put32(out, 40);
    put32(out, quint32(width));
    put32(out, quint32(height));
    put16(out, 1);
    put16(out, quint32(bitCount));
    put32(out, quint32(compression));
    put32(out, pixelBytes);
    put32(out, 2835);
    put32(out, 2835);
    put32(out, quint32(colours));
    put32(out, 0);
    return out;
}

QImage indexed(const QImage& image)
{
    // A picture that is already indexed passes through untouched, so indices chosen by the caller
    // survive.
    if (image.format() == QImage::Format_Indexed8)
        return image;
    // With AvoidDither, Qt dithers only when the picture has more than 256 colours; flat test
    // pictures keep their exact colours.
    return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
}

/// GIF's LZW coding with 8-bit roots, codes of 9 to 12 bits and a clear code when full.
QByteArray lzw(const QImage& frame)
{
    // Codes 0 to 255 are the pixel values, 256 clears the table, 257 ends the data, and 258 is the
    // first code for a string. Three pixels of value 7 become 256, 7, 258, 257: four codes of 9
    // bits, so 36 bits in 5 bytes.
    constexpr int rootBits = 8;
    constexpr quint32 clearCode = 1u << rootBits;
    QByteArray out;
    quint32 bitBuffer = 0;
    int bitCount = 0;
    int codeSize = rootBits + 1;
    // Packs codes from the low bit up. Fewer than 8 bits remain after each call and a code has at
    // most 12, so the 32-bit buffer cannot overflow.
    const auto writeCode = [&](quint32 code) {
        bitBuffer |= code << bitCount;
        bitCount += codeSize;
        while (bitCount >= 8) {
            out.append(char(bitBuffer & 0xFF));
            bitBuffer >>= 8;
            bitCount -= 8;
        }
    };
    std::unordered_map<quint32, quint32> table;
    quint32 maxCode = clearCode + 1;
    writeCode(clearCode);
    // The code of the longest string matched so far; -1 means that no pixel has been read, so a
    // frame without pixels yields just the clear and end codes.
    qint64 current = -1;
    for (int y = 0; y < frame.height(); ++y) {
        // Reads one byte a pixel, so the frame must be in Format_Indexed8.
        const uchar* line = frame.constScanLine(y);
        for (int x = 0; x < frame.width(); ++x) {
            const quint32 value = line[x];
            if (current < 0) {
                current = value;
                continue;
            }
            // A string is its prefix's code plus one more pixel. The prefix fits in 12 bits and
            // the pixel in 8, so different strings cannot share a key.
            const quint32 key = quint32(current) << 8 | value;
            if (const auto found = table.find(key); found != table.end()) {
                current = found->second;
                continue;
            }
            writeCode(quint32(current));
            table.emplace(key, ++maxCode);
            // A decoder adds its entries one code later than this table does. The width therefore
            // grows when entry 512 is added here, not at 511, and the two sides stay in step.
            if (maxCode >= (1u << codeSize))
                ++codeSize;
            // The clear code still goes out at 12 bits; only then do the table, the width and the
            // numbering start afresh. The pending pixel is kept, as it begins the next string.
            if (maxCode == 4095) {
                writeCode(clearCode);
                table.clear();
                codeSize = rootBits + 1;
                maxCode = clearCode + 1;
            }
            current = value;
        }
    }
    if (current >= 0)
        writeCode(quint32(current));
    writeCode(clearCode + 1);
    if (bitCount > 0)
        out.append(char(bitBuffer & 0xFF));
    return out;
}

/// A small JPEG's bytes cut to `fraction` of their length.
QByteArray cut(const QByteArray& bytes, double fraction)
{
    // The product is rounded down to whole bytes: 1001 bytes at 0.5 keep 500.
    return bytes.left(qsizetype(bytes.size() * fraction));
}

/// A BMP header that claims `width` x `height` 24-bit pixels, with a little pixel data after it.
QByteArray claimingBmp(qint32 width, qint32 height, int infoSize = 40)
{
    // The headers claim no colours and a pixel size of 0, which BMP allows for uncompressed data.
    // The file keeps its length of 54 bytes plus 48 KB whatever size is claimed.
    QByteArray out = bmpHeader(width, height, 24, 0, 0, 0);
    patch32(out, 14, quint32(infoSize));
    out.append(QByteArray(48 * 1024, '\x5A'));
    return out;
}

} // namespace

QImage quadrants(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // Halves round down, so at an odd size the right and bottom quadrants get the extra column or
    // row: a width of 5 splits into 2 and 3. The four rectangles cover the whole image, which
    // starts out uninitialised.
    const int hw = size.width() / 2, hh = size.height() / 2;
    QPainter painter(&image);
    painter.fillRect(0, 0, hw, hh, Qt::red);
    painter.fillRect(hw, 0, size.width() - hw, hh, Qt::green);
    painter.fillRect(0, hh, hw, size.height() - hh, Qt::blue);
    painter.fillRect(hw, hh, size.width() - hw, size.height() - hh, Qt::yellow);
    return image;
}

// A format for which Qt has no writer gives an empty array.
QByteArray qtBytes(const QImage& image, const char* format)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return buffer.data();
}

QByteArray bmpBytes(const QImage& source, bool topDown)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    // BMP rows are padded to a multiple of four bytes: 5 pixels take 15 bytes, and (15 + 3) / 4 *
    // 4 gives 16.
    const int rowBytes = (image.width() * 3 + 3) / 4 * 4;
    QByteArray out = bmpHeader(image.width(), topDown ? -image.height() : image.height(), 24, 0, 0,
        quint32(rowBytes * image.height()));
    for (int row = 0; row < image.height(); ++row) {
        // BMP normally stores the bottom row first, so file row 0 is then image row height - 1.
        // The sign of the height passed to bmpHeader() has to agree with this order.
        const int y = topDown ? row : image.height() - 1 - row;
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // Starting from zeros also fills the padding at the row's end.
        QByteArray bytes(rowBytes, '\0');
        for (int x = 0; x < image.width(); ++x) {
            bytes[x * 3] = char(qBlue(line[x]));
            bytes[x * 3 + 1] = char(qGreen(line[x]));
            bytes[x * 3 + 2] = char(qRed(line[x]));
        }
        out.append(bytes);
    }
    return out;
}

QByteArray bmpRle8Bytes(const QImage& source)
{
    const QImage image = indexed(source);
    QByteArray pixels;
    for (int y = image.height() - 1; y >= 0; --y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < image.width();) {
            int run = 1;
            // The count must fit in one byte, so a long run is split: 300 equal pixels become runs
            // of 255 and 45. Runs stop at the row's end.
            while (x + run < image.width() && run < 255 && line[x + run] == line[x])
                ++run;
            pixels.append(char(run));
            pixels.append(char(line[x]));
            x += run;
        }
        // Zero then zero ends a row, and zero then one ends the picture. The explicit length of 2
        // is needed because append() would otherwise stop at the first zero byte.
        pixels.append("\0\0", 2);
    }
    pixels.append("\0\1", 2);
    // Built after the pixels because the header holds their coded size, which is not known
    // earlier.
    QByteArray out = bmpHeader(image.width(), image.height(), 8, 1, 256, quint32(pixels.size()));
    const QList<QRgb> table = image.colorTable();
    // Writes all 256 entries, filling missing ones with black, so the pixels start at 1078 for any
    // picture. The corpus edits rely on that.
    for (int i = 0; i < 256; ++i) {
        const QRgb colour = i < table.size() ? table[i] : 0;
        out.append(char(qBlue(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qRed(colour)));
        out.append('\0');
    }
    return out + pixels;
}

QByteArray gifBytes(const QList<QImage>& sourceFrames, QSize screen)
{
    if (sourceFrames.isEmpty())
        return {};
    QList<QImage> frames;
    const QImage first = indexed(sourceFrames.first());
    frames.append(first);
    // Later frames are mapped onto the first frame's colours, as the file has a single global
    // table. Frames that are already indexed keep their indices, which are then read against that
    // table.
    for (qsizetype i = 1; i < sourceFrames.size(); ++i)
        frames.append(sourceFrames[i].format() == QImage::Format_Indexed8
                ? sourceFrames[i]
                : sourceFrames[i].convertToFormat(
                    QImage::Format_Indexed8, first.colorTable(), Qt::ThresholdDither));
    // A default QSize counts as empty, and so does one with a zero or negative side; the first
    // frame's size then takes over.
    if (screen.isEmpty())
        screen = first.size();
    QByteArray out("GIF89a");
    put16(out, quint32(screen.width()));
    put16(out, quint32(screen.height()));
    out.append(char(0xF7)); // a global table of 256 colours
    out.append('\0');
    out.append('\0');
    const QList<QRgb> table = first.colorTable();
    // Fills up to the 256 entries announced above, so the table always takes 768 bytes. GIF stores
    // red first, unlike BMP.
    for (int i = 0; i < 256; ++i) {
        const QRgb colour = i < table.size() ? table[i] : 0;
        out.append(char(qRed(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qBlue(colour)));
    }
    // Looping without end is announced only for an animation. A single-frame file lacks these 19
    // bytes, and offsets into it must not count them.
    if (frames.size() > 1)
        out.append(QByteArray("\x21\xFF\x0BNETSCAPE2.0\x03\x01\0\0\0", 19));
    for (const QImage& frame : frames) {
        out.append(QByteArray("\x21\xF9\x04\x00\x05\x00\x00\x00", 8)); // 50 ms a frame
        out.append(char(0x2C));
        put16(out, 0);
        put16(out, 0);
        put16(out, quint32(frame.width()));
        put16(out, quint32(frame.height()));
        out.append('\0');
        // The minimum code size has to equal rootBits in lzw(), or a decoder reads the codes at
        // the wrong width.
        out.append(char(8));
        const QByteArray data = lzw(frame);
        // Coded data goes in blocks of at most 255 bytes, each behind its length: 600 bytes become
        // 255, 255 and 90. The zero appended afterwards ends the chain.
        for (qsizetype at = 0; at < data.size(); at += 255) {
            const QByteArray block = data.mid(at, 255);
            out.append(char(block.size()));
            out.append(block);
        }
        out.append('\0');
    }
    out.append(char(0x3B));
    return out;
}

QByteArray jpegBytes(const QImage& image, int quality, bool progressive)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // QImage::save() has no switch for progressive output, so the writer is set up directly.
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return buffer.data();
}

QByteArray cmykJpegBytes(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    QByteArray cmyk(qsizetype(image.width()) * image.height() * 4, '\0');
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
            // The largest channel becomes K and the others are scaled up by it, so that ink times
            // K / 255 gives the colour back, less rounding. For (200, 100, 50), K is 200 and the
            // inks are 255, 127 and 63. Black has K = 0 and must avoid the division.
            const int k = std::max({r, g, b}); // inverted inks: 255 is no ink
            char* p = cmyk.data() + (qsizetype(y) * image.width() + x) * 4;
            p[0] = char(k ? r * 255 / k : 0);
            p[1] = char(k ? g * 255 / k : 0);
            p[2] = char(k ? b * 255 / k : 0);
            p[3] = char(k);
        }
    }
    const std::unique_ptr<void, int (*)(tjhandle)> handle(tjInitCompress(), tjDestroy);
    // With a null pointer and no TJFLAG_NOREALLOC, TurboJPEG allocates the output itself; the
    // bytes are copied before tjFree() releases it.
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    if (!handle
        || tjCompress2(handle.get(), reinterpret_cast<const unsigned char*>(cmyk.constData()),
               image.width(), image.width() * 4, image.height(), TJPF_CMYK, &jpeg, &size,
               TJSAMP_444, 90, 0)
            != 0)
        return {};
    QByteArray out(reinterpret_cast<const char*>(jpeg), qsizetype(size));
    tjFree(jpeg);
    return out;
}

QByteArray withJpegFrameSize(QByteArray jpeg, QSize size)
{
    // Takes the first baseline, extended or progressive frame marker after the two start bytes.
    // Past the marker come a length of 2 bytes and a precision byte, so the height sits at +5 and
    // the width at +7, high byte first. The loop's bound keeps +8 inside the array; without a
    // match the bytes come back unchanged.
    for (qsizetype at = 2; at + 9 < jpeg.size(); ++at) {
        const auto marker = quint8(jpeg[at + 1]);
        if (quint8(jpeg[at]) == 0xFF && (marker == 0xC0 || marker == 0xC1 || marker == 0xC2)) {
            jpeg[at + 5] = char(size.height() >> 8);
            jpeg[at + 6] = char(size.height() & 0xFF);
            jpeg[at + 7] = char(size.width() >> 8);
            jpeg[at + 8] = char(size.width() & 0xFF);
            break;
        }
    }
    return jpeg;
}

QByteArray withExifOrientation(const QByteArray& jpeg, int orientation)
{
    // A big-endian TIFF block with one IFD entry: Orientation, SHORT, one value.
    QByteArray tiff("MM\0\x2A\0\0\0\x08", 8);
    tiff.append(QByteArray("\0\x01\x01\x12\0\x03\0\0\0\x01", 10));
    tiff.append(char(orientation >> 8));
    tiff.append(char(orientation & 0xFF));
    tiff.append(QByteArray(6, '\0')); // padding, then no next IFD
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xFF\xE1", 2);
    // The segment's length counts its own two bytes but not the marker. The TIFF block has 26
    // bytes and the prefix 6, so 32 + 2 = 34 is written as 00 22.
    segment.append(char((payload.size() + 2) >> 8));
    segment.append(char((payload.size() + 2) & 0xFF));
    segment.append(payload);
    return jpeg.left(2) + segment + jpeg.mid(2);
}

QByteArray slowGifBytes(QSize size)
{
    QByteArray out("GIF89a");
    // Hides the put16() above inside this function and appends to `out` directly.
    const auto put16 = [&out](int v) {
        out.append(char(v & 0xFF));
        out.append(char(v >> 8 & 0xFF));
    };
    put16(size.width());
    put16(size.height());
    out.append(char(0x81)); // a global table of 4 colours
    out.append(char(0));
    out.append(char(0));
    out.append("\x20\x60\xA0\x40\x80\xC0\x10\x10\x10\xF0\xF0\xF0", 12);
    out.append(char(0x2C));
    put16(0);
    put16(0);
    put16(size.width());
    put16(size.height());
    out.append(char(0));
    out.append(char(2)); // the smallest code size

    // One colour: code 0, then each new code the previous string and one pixel more, until
    // the table is full; then its longest string again and again.
    QByteArray data;
    quint32 bits = 0;
    int count = 0;
    const auto emit = [&](int code, int width) {
        bits |= quint32(code) << count;
        count += width;
        while (count >= 8) {
            data.append(char(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    };
    // Computed in 64 bits, because 65535 x 65535 exceeds the range of int.
    const qint64 pixels = qint64(size.width()) * size.height();
    qint64 coded = 1;
    // With a smallest code size of 2, code 4 clears, 5 ends and 6 is the first free one, so codes
    // start at 3 bits.
    int width = 3, next = 6;
    emit(0, width);
    while (coded < pixels) {
        if (next < 4096) {
            // Code n stands for n - 4 pixels: 6 for two, 7 for three. Each code is sent just
            // before the decoder adds it, which LZW allows because the new string is the previous
            // one plus its own first pixel. Filling the table codes 1 + 2 + ... + 4091 = 8,370,186
            // pixels, so a smaller picture never reaches the repeated code.
            emit(next, width);
            coded += next - 4;
            if (++next == 1 << width && width < 12)
                ++width;
        } else {
            emit(4095, 12);
            coded += 4091;
        }
    }
    emit(5, 12); // the end code
    if (count > 0)
        data.append(char(bits & 0xFF));
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append(char(0));
    out.append(char(0x3B));
    // The decoders believe a claimed size only from a file that could code it.
    out.append(QByteArray(qsizetype(pixels / 2000) - out.size() + 1, '\0'));
    return out;
}

QByteArray withScans(const QByteArray& jpeg, int scans)
{
    // Coded data stuffs every 0xFF with a zero, so FF DA and FF D9 are always markers.
    QList<qsizetype> starts;
    for (qsizetype at = jpeg.indexOf("\xFF\xDA"); at >= 0; at = jpeg.indexOf("\xFF\xDA", at + 2))
        starts.append(at);
    const qsizetype end = jpeg.lastIndexOf("\xFF\xD9");
    if (starts.isEmpty() || end < 0 || scans <= starts.size())
        return jpeg;
    // The end marker closes the list, so scan i runs from starts[i] to starts[i + 1]. Tables that
    // stand between two scans travel with the earlier one.
    starts.append(end);
    // A first pass of its coefficients (Ah 0) may come again; a refinement may not.
    QByteArray shortest;
    for (qsizetype i = 0; i + 1 < starts.size(); ++i) {
        const QByteArray scan = jpeg.mid(starts[i], starts[i + 1] - starts[i]);
        // After the marker and a 2-byte length comes the component count, then two bytes for each
        // component, the first and last coefficient, and the approximation byte. With one
        // component that byte is at 9; its high half is Ah.
        const int components = quint8(scan[4]);
        const int approximation = quint8(scan[5 + 2 * components + 2]);
        if ((approximation >> 4) == 0 && (shortest.isEmpty() || scan.size() < shortest.size()))
            shortest = scan;
    }
    QByteArray out = jpeg.left(end);
    // The list holds one entry more than there are scans, hence the - 1. A file of 10 scans asked
    // for 50 gets 40 copies, all placed before the end marker.
    for (qsizetype i = starts.size() - 1; i < scans; ++i)
        out += shortest;
    return out + jpeg.mid(end);
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // WriteOnly truncates, so an existing file is replaced. A short write counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QList<BadPicture> makeBadPictureCorpus(const QDir& folder)
{
    QList<BadPicture> corpus;
    // Lists a picture only when its file was written, so a test does not look for a file that is
    // absent.
    const auto add
        = [&](const QString& name, const QByteArray& bytes, int expected, const QString& what) {
              if (writeFile(folder.filePath(name), bytes))
                  corpus.append({name, expected, what});
          };
    const QImage photo = photoLike(QSize(320, 240), 3);
    const QByteArray baseline = jpegBytes(photo);
    const QByteArray progressive = jpegBytes(photo, 85, true);
    const QByteArray small = jpegBytes(quadrants(QSize(64, 48)));

    add("empty.jpg", {}, 481, "zero bytes");
    add("text.jpg", "This is a note, not a picture.\r\n", 481, "text named .jpg");
    add("png-named.jpg", qtBytes(quadrants(QSize(16, 16)), "PNG"), 0,
        "a good PNG under a JPEG name");
    add("ico-named.jpg", qtBytes(quadrants(QSize(16, 16)), "ICO"), 481,
        "an icon: not one of the formats shown");
    add("jpeg-named.gif", small, 0, "a good JPEG under a GIF name");
    add("truncated.jpg", cut(baseline, 0.6), 0, "a baseline JPEG cut at 60 %");
    add("header-cut.jpg", baseline.left(100), 481, "a JPEG cut inside its tables");
    add("soi-only.jpg", QByteArray("\xFF\xD8\xFF", 3), 481, "a JPEG start and nothing else");
    {
        QByteArray corrupt = baseline;
        // Overwrites every seventh byte between a third and half of the file, leaving the headers
        // and the end alone. The values come from the position, so each run damages the file in
        // the same way.
        for (qsizetype at = corrupt.size() / 3; at < corrupt.size() / 2; at += 7)
            corrupt[at] = char(at * 31);
        add("corrupt.jpg", corrupt, -1, "a JPEG with damaged coded data");
    }
    {
        QByteArray noise("\xFF\xD8", 2);
        for (int i = 0; i < 4000; ++i)
            noise.append(char((i * 7919) >> 3));
        add("noise.jpg", noise, 481, "a JPEG start followed by noise");
    }
    add("progressive-cut.jpg", cut(progressive, 0.4), 0, "a progressive JPEG cut short");
    add("cmyk.jpg", cmykJpegBytes(photo), 0, "a CMYK JPEG");
    add("huge-baseline.jpg", withJpegFrameSize(small, QSize(65500, 65500)), 481,
        "a baseline JPEG header claiming 65500 x 65500");
    add("huge-progressive.jpg",
        withJpegFrameSize(jpegBytes(quadrants(QSize(64, 48)), 85, true), QSize(65500, 65500)), 481,
        "a progressive JPEG header claiming 65500 x 65500");
    add("progressive-claims.jpg",
        withJpegFrameSize(jpegBytes(quadrants(QSize(64, 48)), 85, true), QSize(5000, 5000)), 481,
        "a small progressive JPEG whose coefficients for 5000 x 5000 would need 75 MB");
    add("zero-height.jpg", withJpegFrameSize(small, QSize(64, 0)), 481,
        "a JPEG frame of zero height");

    const QImage frame = indexed(quadrants(QSize(32, 24)));
    add("huge-screen.gif", gifBytes({frame}, QSize(65500, 65500)), 481,
        "a GIF screen claiming 65500 x 65500");
    {
        // One frame means no looping block, which would shift the offset below by 19 bytes.
        QByteArray gif = gifBytes({frame});
        // The frame's own size, after the 13-byte header, 768 bytes of colours, 8 of the
        // frame's delay and the image separator with its position.
        const qsizetype at = 13 + 768 + 8 + 5;
        gif[at] = gif[at + 1] = gif[at + 2] = gif[at + 3] = char(0xFF);
        add("huge-frame.gif", gif, -1, "a GIF frame claiming 65535 x 65535");
    }
    {
        QList<QImage> frames;
        for (int i = 0; i < 400; ++i) {
            QImage f = frame.copy();
            // Filling an indexed image sets the index, not a colour. gifBytes() pads the colours
            // to 256, so each index up to 199 has an entry.
            f.fill(uint(i % 200));
            frames.append(f);
        }
        frames[0] = frame;
        add("many-frames.gif", gifBytes(frames), 0, "a GIF of 400 frames");
    }
    add("truncated.gif", cut(gifBytes({indexed(photo)}), 0.5), -1, "a GIF cut in its data");
    add("header-only.gif", QByteArray("GIF89a\x10\0\x10\0", 10), 481, "a GIF header alone");

    add("top-down.bmp", bmpBytes(quadrants(QSize(40, 30)), true), 0,
        "a BMP stored top row first (negative height)");
    add("zero-width.bmp", claimingBmp(0, 30), 481, "a BMP of zero width");
    add("zero-height.bmp", claimingBmp(40, 0), 481, "a BMP of zero height");
    add("negative-width.bmp", claimingBmp(-40, 30), 481, "a BMP of negative width");
    add("bogus-size.bmp", claimingBmp(20000, 20000), 481,
        "a 48 KB BMP claiming 20000 x 20000 pixels");
    add("bogus-topdown.bmp", claimingBmp(20000, -20000), 481,
        "a 48 KB top-down BMP claiming 20000 x 20000 pixels");
    // -2147483648 has no positive counterpart in 32 bits, so a reader that simply negates the
    // height overflows.
    add("min-height.bmp", claimingBmp(16, std::numeric_limits<qint32>::min()), 481,
        "a BMP of the most negative height");
    add("bogus-info.bmp", claimingBmp(16, 16, 7), 481, "a BMP with a header size of 7");
    {
        QByteArray offset = bmpBytes(quadrants(QSize(16, 16)));
        // Offset 10 holds the position of the pixels; the pixels themselves stay where they were.
        patch32(offset, 10, 0x7FFFFFF0);
        add("bogus-offset.bmp", offset, -1, "a BMP whose pixels start past its end");
    }
    add("truncated.bmp", cut(bmpBytes(photo), 0.5), -1, "a BMP cut in half");
    {
        const QByteArray rle = bmpRle8Bytes(quadrants(QSize(64, 48)));
        const qsizetype pixels = 14 + 40 + 1024;
        QByteArray overrun = rle;
        // Each row is 32 + 32 equal pixels, coded as two runs and a row end, 6 bytes in all. This
        // changes the first run's count from 32 to 255.
        overrun[pixels] = char(0xFF); // a run of 255 on a row of 64
        add("rle-overrun.bmp", overrun, -1, "RLE8 with a run past the row's end");
        // Zero then two is a jump, here 255 to the right and 255 rows on; a run of five pixels and
        // the end of the picture follow.
        QByteArray delta = rle.left(pixels) + QByteArray("\0\x02\xFF\xFF\x05\x01\0\x01", 8);
        add("rle-delta.bmp", delta, -1, "RLE8 with a jump past the picture");
        // Nine bytes keep the first 6-byte row and half of the second.
        add("rle-cut.bmp", rle.left(pixels + 9), -1, "RLE8 without its end");
        QByteArray literal = rle.left(pixels) + QByteArray("\0\xFF\x01\x02", 4);
        add("rle-literal.bmp", literal, -1, "RLE8 with a literal run longer than the data");
        QByteArray rle4 = rle;
        // This patch covers four bytes, so it also zeroes the low half of the compression field at
        // 30. The next patch must come second to set that field to 2.
        patch32(rle4, 28, 4); // 4 bits a pixel...
        patch32(rle4, 30, 2); // ...and RLE4 over data coded for RLE8
        add("rle4-mixed.bmp", rle4, -1, "RLE4 over bytes coded as RLE8");
    }

    // Pictures that pack far tighter than a byte a pixel, and files whose claims would cost
    // far more than they hold.
    add("bilevel.png", bilevelPngBytes(QSize(1920, 1080), qRgb(0x33, 0x66, 0x99)), 0,
        "a one-colour PNG of 1920 x 1080 at one bit a pixel, 347 bytes");
    add("page.tif", group4TiffBytes(QSize(2480, 3508), QRect(200, 300, 800, 40)), 0,
        "an A4 page in one Group 4 strip, 580 bytes");
    {
        QImage red(QSize(2400, 1800), QImage::Format_Mono);
        // Entry 0 is red and each pixel is filled with 0, so a reader that ignores the file's
        // colours shows something other than red.
        red.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 0)});
        red.fill(0);
        add("red-1bit.bmp", qtBytes(red, "BMP"), 0, "a red BMP at one bit a pixel");
    }
    add("text-2gb.png",
        withPngChunkClaiming(qtBytes(quadrants(QSize(16, 16)), "PNG"), "tEXt", 0x7FFFFFFFu), 481,
        "a PNG whose text chunk claims 2 GB, its pixels inside the claim");
    add("flat-16383.webp", flatLosslessWebpBytes(QSize(16383, 16383), qRgb(0, 0, 255)), 481,
        "a lossless WebP of 16383 x 16383 in 34 bytes, which libwebp would hold whole");

    // The result is not looked at, since mkdir() also reports false when the folder exists from an
    // earlier fill.
    folder.mkdir("x.jpg");
    corpus.append({"x.jpg", 481, "a folder named x.jpg"});
#ifdef Q_OS_UNIX
    // Opening a FIFO for reading normally blocks until a writer comes, so a loader has to find out
    // the file's type first. mkfifo() fails if the name exists, and the entry is then left out.
    if (::mkfifo(QFile::encodeName(folder.filePath("y.jpg")).constData(), 0600) == 0)
        corpus.append({"y.jpg", 481, "a FIFO named y.jpg"});
#endif
    return corpus;
}

} // namespace lumora::testdata
