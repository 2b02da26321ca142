#include "decodecontrol.h"
#include "decoders.h"
#include "picture_limits.h"

#include <QIODevice>
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <new>
#include <vector>

namespace lumora::gif {

namespace {

constexpr int maxCodeBits = 12;
constexpr int tableSize = 1 << maxCodeBits;
constexpr QRgb opaqueBlack = 0xff000000;

/// The colours of a frame's indices, premultiplied.
using Palette = std::array<QRgb, 256>;

/// The file's bytes, from memory or from a device a block at a time.
class Reader
{
public:
    explicit Reader(QByteArrayView bytes) : m_data(bytes) { }
    explicit Reader(QIODevice& device) : m_device(&device) { }

    /// The next byte, or -1 at the end of the file.
    int next()
    {
        if (m_at >= m_data.size() && !refill())
            return -1;
        return quint8(m_data[m_at++]);
    }

    /// The next little-endian 16-bit number, or -1 at the end of the file.
    int next16()
    {
        const int low = next();
        const int high = next();
        return low < 0 || high < 0 ? -1 : low | high << 8;
    }

private:
    bool refill()
    {
        if (!m_device)
            return false;
        m_block = m_device->read(64 * 1024);
        m_data = m_block;
        m_at = 0;
        return !m_block.isEmpty();
    }

    QByteArrayView m_data;
    qsizetype m_at = 0;
    QIODevice* m_device = nullptr;
    QByteArray m_block;
};

/// The image data's bytes across its sub-blocks; -1 once the terminator or the file's end comes.
class DataBlocks
{
public:
    explicit DataBlocks(Reader& in) : m_in(in) { }

    int next()
    {
        while (m_left == 0) {
            if (m_ended)
                return -1;
            const int size = m_in.next();
            if (size <= 0) {
                m_ended = true;
                return -1;
            }
            m_left = size;
        }
        --m_left;
        const int byte = m_in.next();
        if (byte < 0)
            m_ended = true;
        return byte;
    }

private:
    Reader& m_in;
    int m_left = 0;
    bool m_ended = false;
};

/// Reads `count` RGB triplets; false at the end of the file.
bool readColours(Reader& in, int count, Palette& table)
{
    for (int i = 0; i < count; ++i) {
        const int r = in.next(), g = in.next(), b = in.next();
        if (b < 0)
            return false;
        table[size_t(i)] = qRgb(r, g, b);
    }
    return true;
}

/// The size a picture of `size` needs to cover `bound`, keeping its proportions, never larger
/// than the picture itself (the rule the loader's other readers follow).
QSize coverSize(QSize size, QSize bound)
{
    const double factor = std::min(1.0,
        std::max(double(bound.width()) / size.width(), double(bound.height()) / size.height()));
    return QSize(std::clamp(int(std::ceil(size.width() * factor)), 1, size.width()),
        std::clamp(int(std::ceil(size.height() * factor)), 1, size.height()));
}

/// Averages the screen's rows into the picture as the frame's rows arrive: each pixel of the
/// picture is the mean of the box of screen pixels that falls on it. The picture starts as the
/// background, and a row adds what its pixels differ from it, so the pixels that never
/// arrive (outside the frame, or after a cut) stay the background at no cost.
class Sampler
{
public:
    Sampler(QImage& image, QSize screen, QPoint at, int frameWidth, QRgb background,
        const Palette& palette)
        : m_image(image), m_screen(screen), m_at(at), m_acc(size_t(image.width()) * 4)
    {
        const auto firsts = [](int out, int in) {
            std::vector<qint64> first(size_t(out) + 1);
            for (int k = 0; k <= out; ++k)
                first[size_t(k)] = (qint64(k) * in + out - 1) / out;
            return first;
        };
        m_colFirst = firsts(image.width(), screen.width());
        m_rowFirst = firsts(image.height(), screen.height());
        const int visible = std::clamp(screen.width() - at.x(), 0, frameWidth);
        m_colOf.resize(size_t(visible));
        for (int fx = 0; fx < visible; ++fx)
            m_colOf[size_t(fx)] = int(qint64(at.x() + fx) * image.width() / screen.width());
        for (size_t i = 0; i < palette.size(); ++i)
            for (int c = 0; c < 4; ++c)
                m_delta[i][size_t(c)] = channel(palette[i], c) - channel(background, c);
    }

    /// Adds the first `count` pixels of the frame's row `frameRow`.
    void addRow(int frameRow, const uchar* indices, int count)
    {
        const qint64 sy = qint64(m_at.y()) + frameRow;
        const int n = std::min(count, int(m_colOf.size()));
        if (sy >= m_screen.height() || n <= 0)
            return;
        const int row = int(sy * m_image.height() / m_screen.height());
        if (row != m_row) {
            flush();
            m_row = row;
        }
        qint64* acc = m_acc.data();
        for (int fx = 0; fx < n; ++fx) {
            const std::array<int, 4>& d = m_delta[indices[fx]];
            qint64* a = acc + size_t(m_colOf[size_t(fx)]) * 4;
            a[0] += d[0];
            a[1] += d[1];
            a[2] += d[2];
            a[3] += d[3];
        }
        m_low = std::min(m_low, m_colOf[0]);
        m_high = std::max(m_high, m_colOf[size_t(n - 1)]);
    }

    /// Writes the rows added since the last flush into the picture.
    void flush()
    {
        if (m_row < 0 || m_low > m_high)
            return;
        const qint64 rows = m_rowFirst[size_t(m_row) + 1] - m_rowFirst[size_t(m_row)];
        auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(m_row));
        for (int x = m_low; x <= m_high; ++x) {
            const qint64 box = rows * (m_colFirst[size_t(x) + 1] - m_colFirst[size_t(x)]);
            qint64* a = m_acc.data() + size_t(x) * 4;
            // One division a pixel, not four: the sums stay far below 2^53, where doubles
            // are exact.
            const double scale = 1.0 / double(box);
            int v[4];
            for (int c = 0; c < 4; ++c) {
                const auto mean = qint64(std::floor(double(a[c]) * scale + 0.5));
                v[c] = std::clamp(int(channel(line[x], c) + mean), 0, 255);
                a[c] = 0;
            }
            // Rounding the passes of an interlaced frame apart may leave a colour a step
            // above its alpha, which premultiplied pixels may not be.
            for (int c = 1; c < 4; ++c)
                v[c] = std::min(v[c], v[0]);
            line[x] = qRgba(v[1], v[2], v[3], v[0]);
        }
        m_low = INT_MAX;
        m_high = -1;
    }

private:
    /// Alpha, red, green, blue for c = 0..3.
    static int channel(QRgb colour, int c) { return int(colour >> (24 - 8 * c) & 0xff); }

    QImage& m_image;
    QSize m_screen;
    QPoint m_at;
    std::vector<qint64> m_colFirst, m_rowFirst;
    std::vector<int> m_colOf;
    std::array<std::array<int, 4>, 256> m_delta {};
    std::vector<qint64> m_acc;
    int m_row = -1;
    int m_low = INT_MAX, m_high = -1;
};

/// The frame's rows in the order the file stores them: top to bottom, or in the four passes
/// of an interlaced frame.
class RowOrder
{
public:
    RowOrder(int height, int visibleRows, bool interlaced)
        : m_height(height), m_visible(visibleRows), m_interlaced(interlaced)
    { }

    [[nodiscard]] int row() const { return m_row; }

    /// Goes on to the next row; false when no row that follows can show on the screen.
    bool advance()
    {
        static constexpr std::array<int, 4> start {0, 4, 2, 1}, step {8, 8, 4, 2};
        if (!m_interlaced)
            return ++m_row < m_visible;
        m_row += step[size_t(m_pass)];
        while (m_row >= m_height) {
            if (++m_pass == 4)
                return false;
            m_row = start[size_t(m_pass)];
        }
        return m_pass < 3 || m_row < m_visible;
    }

private:
    int m_height, m_visible;
    bool m_interlaced;
    int m_pass = 0, m_row = 0;
};

Decoded decodeFrom(Reader& in, qint64 fileSize, const std::function<QSize(QSize)>& boundFor)
{
    QByteArray signature;
    for (int i = 0; i < 6; ++i)
        signature.append(char(in.next()));
    if (signature != "GIF87a" && signature != "GIF89a")
        return {};
    const int screenWidth = in.next16(), screenHeight = in.next16();
    const int screenFlags = in.next(), backgroundIndex = in.next();
    if (in.next() < 0) // the aspect ratio, unused
        return {};
    Palette global {};
    const int globalCount = screenFlags & 0x80 ? 2 << (screenFlags & 7) : 0;
    if (!readColours(in, globalCount, global))
        return {};

    // Extensions before the first frame: only the graphic control's transparent index counts.
    int transparent = -1;
    for (;;) {
        const int introducer = in.next();
        if (introducer == 0x2C)
            break;
        if (introducer != 0x21)
            return {}; // the trailer, the end of the file or junk before any frame
        const int label = in.next();
        for (bool first = true;; first = false) {
            const int size = in.next();
            if (size < 0)
                return {};
            if (size == 0)
                break;
            std::array<int, 4> head {};
            for (int i = 0; i < size; ++i) {
                const int byte = in.next();
                if (byte < 0)
                    return {};
                if (i < 4)
                    head[size_t(i)] = byte;
            }
            if (first && label == 0xF9 && size >= 4)
                transparent = head[0] & 1 ? head[3] : -1;
        }
    }

    const int left = in.next16(), top = in.next16();
    const int width = in.next16(), height = in.next16();
    const int frameFlags = in.next();
    if (frameFlags < 0 || width <= 0 || height <= 0)
        return {};
    Palette local {};
    const int localCount = frameFlags & 0x80 ? 2 << (frameFlags & 7) : 0;
    if (!readColours(in, localCount, local))
        return {};
    const bool interlaced = frameFlags & 0x40;

    // A screen of no size takes the frame's extent, as Qt's reader does.
    const QSize screen(screenWidth > 0 ? screenWidth : left + width,
        screenHeight > 0 ? screenHeight : top + height);
    QSize bound = boundFor(screen);
    if (bound.width() <= 0 || bound.height() <= 0)
        bound = screen;
    // A code of 12 bits stands for at most 4096 pixels, 2731 a byte (an encoder that keeps
    // its full table emits nothing else). A header claiming more than its file could code is
    // broken, as the other readers judge.
    const qint64 pixels = qint64(screen.width()) * screen.height();
    if (pixels * 4 > picturelimits::unproven(bound) && pixels > fileSize * 2731)
        return {};
    const QSize cover = coverSize(screen, bound);
    const QSize size
        = screen.width() > cover.width() * 1.25 && screen.height() > cover.height() * 1.25 ? cover
                                                                                           : screen;
    if (qint64(size.width()) * size.height() * 4 > picturelimits::hardLimit)
        return {};

    const int minCodeSize = in.next();
    if (minCodeSize < 1 || minCodeSize > 8)
        return {};

    // What shows where no pixel of the frame lands, as Qt's reader draws it.
    const bool alpha = transparent >= 0;
    const bool coversScreen
        = left == 0 && top == 0 && width >= screen.width() && height >= screen.height();
    QRgb background = alpha ? 0 : opaqueBlack;
    if (!alpha && !coversScreen && globalCount > 0 && backgroundIndex < globalCount)
        background = global[size_t(backgroundIndex)];
    const Palette& table = localCount > 0 ? local : global;
    const int count = localCount > 0 ? localCount : globalCount;
    Palette palette {};
    for (int i = 0; i < 256; ++i)
        palette[size_t(i)] = i == transparent ? 0 : i < count ? table[size_t(i)] : background;

    QImage image(size, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    image.fill(background);
    Sampler sampler(image, screen, QPoint(left, top), width, background, palette);
    RowOrder rows(height, std::clamp(screen.height() - top, 0, height), interlaced);

    std::vector<uchar> row(static_cast<size_t>(width));
    int x = 0;
    qint64 decoded = 0;
    bool more = true;
    // Puts a decoded string (stored last pixel first) into the rows, a row's worth at a time.
    const auto put = [&](const quint8* last, size_t depth) {
        while (depth > 0 && more) {
            const size_t n = std::min(depth, size_t(width - x));
            uchar* to = row.data() + x;
            for (size_t i = 0; i < n; ++i)
                to[i] = last[depth - 1 - i];
            depth -= n;
            x += int(n);
            decoded += qint64(n);
            if (x == width) {
                sampler.addRow(rows.row(), row.data(), width);
                x = 0;
                more = rows.advance();
            }
        }
    };

    // Variable-width LZW: codes grow from minCodeSize + 1 bits to 12, a clear code starts the
    // table again; a code that no table could hold ends the frame as if the file were cut.
    std::array<quint16, tableSize> prefix {};
    std::array<quint8, tableSize> suffix {};
    std::array<quint8, tableSize + 1> stack {};
    const int clearCode = 1 << minCodeSize, endCode = clearCode + 1;
    int codeSize = minCodeSize + 1, nextCode = endCode + 1;
    int previous = -1;
    quint8 previousFirst = 0;
    quint32 bits = 0;
    int bitCount = 0;
    DataBlocks data(in);
    unsigned codes = 0;
    while (more) {
        // A worker that must give up is heard within a few thousand codes.
        if ((++codes & 0xFFF) == 0 && decode::interrupted())
            return {};
        while (bitCount < codeSize) {
            const int byte = data.next();
            if (byte < 0)
                break;
            bits |= quint32(byte) << bitCount;
            bitCount += 8;
        }
        if (bitCount < codeSize)
            break;
        const int code = int(bits & ((1u << codeSize) - 1));
        bits >>= codeSize;
        bitCount -= codeSize;
        if (code == clearCode) {
            codeSize = minCodeSize + 1;
            nextCode = endCode + 1;
            previous = -1;
            continue;
        }
        if (code == endCode)
            break;
        size_t depth = 0;
        quint8 first = 0;
        if (previous < 0) {
            if (code > endCode)
                break;
            first = quint8(code);
            stack[depth++] = first;
        } else {
            int c = code;
            if (code == nextCode) { // the string just coded, followed by its own first pixel
                stack[depth++] = previousFirst;
                c = previous;
            } else if (code > nextCode) {
                break;
            }
            while (c > endCode && depth < stack.size()) {
                stack[depth++] = suffix[size_t(c)];
                c = prefix[size_t(c)];
            }
            if (depth == stack.size())
                break;
            first = quint8(c);
            stack[depth++] = first;
            if (nextCode < tableSize) {
                prefix[size_t(nextCode)] = quint16(previous);
                suffix[size_t(nextCode)] = first;
                if (++nextCode == 1 << codeSize && codeSize < maxCodeBits)
                    ++codeSize;
            }
        }
        previous = code;
        previousFirst = first;
        put(stack.data(), depth);
    }
    if (more && x > 0)
        sampler.addRow(rows.row(), row.data(), x);
    sampler.flush();
    if (decoded == 0)
        return {};
    return {std::move(image), screen};
}

} // namespace

Decoded decode(QIODevice& device, qint64 fileSize, const std::function<QSize(QSize)>& boundFor)
{
    try {
        Reader in(device);
        return decodeFrom(in, fileSize, boundFor);
    } catch (const std::bad_alloc&) {
        return {};
    }
}

Decoded decode(QByteArrayView bytes, QSize bound)
{
    try {
        Reader in(bytes);
        return decodeFrom(in, bytes.size(), [bound](QSize) { return bound; });
    } catch (const std::bad_alloc&) {
        return {};
    }
}

} // namespace lumora::gif
