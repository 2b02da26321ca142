/*
 * Shrinks a picture by box averaging while its rows come in one at a time, so the shrinker itself
 * never holds the full-size source. Each source row is added into one line of per-column sums;
 * when a row belongs to the next output row, the finished sums are averaged into the picture and
 * cleared. Rows must therefore come top first, and take() ends the run by writing the last box.
 * The free functions choose a size to shrink to and convert between stored and upright
 * orientation.
 */
#include "rowshrink.h"

#include <QTransform>
#include <algorithm>
#include <cmath>

namespace lumora::rowshrink {

// The larger ratio wins, so a big enough source still covers the bound on both sides, and the cap
// at 1 prevents enlarging: 4000x3000 for a bound of 1000x500 uses 0.25 and gives 1000x750.
QSize coverSize(QSize size, QSize bound)
{
    if (size.width() <= 0 || size.height() <= 0)
        return size;
    const double factor = std::min(1.0,
        std::max(double(bound.width()) / size.width(), double(bound.height()) / size.height()));
    return QSize(std::clamp(int(std::ceil(size.width() * factor)), 1, size.width()),
        std::clamp(int(std::ceil(size.height() * factor)), 1, size.height()));
}

QSize storedSize(QSize upright, int orientation)
{
    return orientation >= 5 && orientation <= 8 ? upright.transposed() : upright;
}

QImage oriented(QImage image, int orientation)
{
    switch (orientation) {
    case 2:
        return image.mirrored(true, false);
    case 3:
        return image.mirrored(true, true);
    case 4:
        return image.mirrored(false, true);
    case 5: // row 0 is the left edge, column 0 the top: the transpose
        return image.transformed(QTransform().rotate(90)).mirrored(true, false);
    case 6:
        return image.transformed(QTransform().rotate(90));
    case 7:
        return image.transformed(QTransform().rotate(90)).mirrored(false, true);
    case 8:
        return image.transformed(QTransform().rotate(270));
    default:
        return image;
    }
}

RowShrinker::RowShrinker(QSize source, QSize out, QImage::Format format)
    : m_image(out, format), m_source(source)
{
    if (m_image.isNull() || source.width() < out.width() || source.height() < out.height())
        return;
    m_image.fill(format == QImage::Format_RGB32 ? 0xff000000 : 0);
    m_colOf.resize(size_t(source.width()));
    m_colCount.assign(size_t(out.width()), 0);
    // Five source columns on two output columns map to 0 0 0 1 1, with counts 3 and 2. As the
    // output is no wider than the source, no count stays zero, which flush() needs for its
    // division.
    for (int x = 0; x < source.width(); ++x) {
        const int o = int(qint64(x) * out.width() / source.width());
        m_colOf[size_t(x)] = o;
        ++m_colCount[size_t(o)];
    }
    m_sums.assign(size_t(out.width()) * 4, 0);
}

void RowShrinker::addRow(const QRgb* row)
{
    if (m_image.isNull() || m_row >= m_source.height())
        return;
    const int outRow = int(qint64(m_row) * m_image.height() / m_source.height());
    // The sums still belong to the old m_outRow, so they are written before it changes.
    if (outRow != m_outRow)
        flush();
    m_outRow = outRow;
    std::uint64_t* sums = m_sums.data();
    const int* colOf = m_colOf.data();
    for (int x = 0; x < m_source.width(); ++x) {
        std::uint64_t* s = sums + size_t(colOf[x]) * 4;
        const QRgb c = row[x];
        s[0] += c >> 24;
        s[1] += c >> 16 & 0xff;
        s[2] += c >> 8 & 0xff;
        s[3] += c & 0xff;
    }
    ++m_rowsInBox;
    ++m_row;
}

void RowShrinker::addBytesRow(const uchar* row, int channels)
{
    if (m_image.isNull())
        return;
    m_convert.resize(size_t(m_source.width()));
    for (int x = 0; x < m_source.width(); ++x) {
        const uchar* p = row + qsizetype(x) * channels;
        // Colours are weighted by their alpha before averaging, so transparent pixels do not tint
        // the mean.
        m_convert[size_t(x)]
            = channels == 4 ? qPremultiply(qRgba(p[0], p[1], p[2], p[3])) : qRgb(p[0], p[1], p[2]);
    }
    addRow(m_convert.data());
}

void RowShrinker::flush()
{
    if (m_rowsInBox == 0)
        return;
    auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(m_outRow));
    for (int x = 0; x < m_image.width(); ++x) {
        std::uint64_t* s = m_sums.data() + size_t(x) * 4;
        const std::uint64_t box = std::uint64_t(m_colCount[size_t(x)]) * unsigned(m_rowsInBox);
        const auto mean = [&](int c) {
            // Half the box is added to round to nearest: a sum of 100 over 6 pixels gives 103 / 6
            // = 17.
            const auto v = unsigned((s[c] + box / 2) / box);
            s[c] = 0;
            return v;
        };
        const unsigned a = mean(0), r = mean(1), g = mean(2), b = mean(3);
        // The mean of premultiplied pixels stays premultiplied, but keep rounding from
        // lifting a colour above its alpha.
        line[x] = qRgba(int(std::min(r, a)), int(std::min(g, a)), int(std::min(b, a)), int(a));
    }
    m_rowsInBox = 0;
}

QImage RowShrinker::take()
{
    flush();
    return std::move(m_image);
}

} // namespace lumora::rowshrink
