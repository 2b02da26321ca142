#pragma once

#include <QImage>
#include <QSize>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

/// What the readers that decode whole rows share: the size to decode for, a box average that
/// takes rows as they arrive, and the orientation applied to the small result.
namespace lumora::rowshrink {

/// The size a picture of `size` needs to cover `bound`, keeping its proportions, never larger
/// than the picture itself.
[[nodiscard]] QSize coverSize(QSize size, QSize bound);

/// `size` as stored for a picture whose EXIF-style orientation (1 to 8) turns it a quarter.
[[nodiscard]] QSize storedSize(QSize upright, int orientation);

/// The picture turned and mirrored upright from how it was stored with `orientation`.
[[nodiscard]] QImage oriented(QImage image, int orientation);

/// Averages rows of a picture, arriving top to bottom, into a smaller one: each output pixel is
/// the mean of the box of source pixels that falls on it, so only the output and one row of
/// sums are held whatever the source's size.
class RowShrinker
{
public:
    /// An output of `out` pixels (at most `source`) in `format`, RGB32 or
    /// ARGB32_Premultiplied. The output is null when it cannot be allocated.
    RowShrinker(QSize source, QSize out, QImage::Format format);

    [[nodiscard]] bool isNull() const { return m_image.isNull(); }
    /// The next source row, `source.width()` pixels of the output's format.
    void addRow(const QRgb* row);
    /// The next source row as words with red in the lowest byte (libtiff's order).
    void addSwappedRow(const quint32* row);
    /// The next source row as 8-bit R, G, B (`channels` 3, summed as they are) or
    /// unpremultiplied R, G, B, A (4).
    void addBytesRow(const uchar* row, int channels);
    /// How many source rows have arrived.
    [[nodiscard]] int rows() const { return m_row; }
    /// The output, with the rows that never arrived left black (or clear).
    [[nodiscard]] QImage take();

private:
    template<bool swapped>
    void add(const quint32* row);
    template<typename Sum, bool swapped>
    void accumulate(Sum* sums, const quint32* row);
    template<typename Sum, typename Value>
    void accumulateRgb(Sum* sums, const Value* values);
    template<typename Value>
    void writeRgbMeans(const Value* values);
    template<typename Value>
    void addRgbValues(std::vector<Value>& values, const uchar* row);
    template<typename Sum>
    void writeMeans(Sum* sums);
    void flush();

    QImage m_image;
    QSize m_source;
    std::vector<std::uint32_t> m_colCount;
    std::vector<double> m_colScale;
    // Each output column takes this many source columns or one more.
    std::uint32_t m_colFewest = 0;
    // Sums of 32 bits while a box cannot overflow them, which is all but absurd reductions.
    bool m_wide = false;
    std::vector<std::uint32_t> m_sums;
    std::vector<std::uint64_t> m_wideSums;
    std::vector<QRgb> m_convert;
    // The 8-bit R, G, B rows of the box being filled, summed value by value: in 16 bits
    // while a box's column of values cannot overflow them, which halves what is written.
    bool m_rgbNarrow = true;
    std::vector<std::uint16_t> m_rgbRows16;
    std::vector<std::uint32_t> m_rgbRows32;
    // A box of those rows alone is averaged at once: its sums, then its means, three values
    // an output pixel, and each value's column scale. Empty where a box's sums overflow.
    std::vector<std::int32_t> m_rgbMeans;
    std::vector<double> m_rgbScale;
    int m_rgbRowsInBox = 0;
    int m_row = 0;
    int m_outRow = 0;
    // The output rows written so far, and what the rest are filled with.
    int m_written = 0;
    QRgb m_blank = 0;
    int m_rowsInBox = 0;
};

/// The bytes of a band of rows for a BandRing, where a row (or a strip) is smaller: a band
/// stays in the processor's cache while it is decoded.
constexpr qint64 ringBandBytes = 256 * 1024;

/// The bytes of the bands a BandRing decodes ahead of their averaging on another thread. A
/// band is filled again long after that thread read it, once its lines have left that
/// processor's cache: decoding into lines another processor still holds slows the inflating
/// by a third.
constexpr qint64 ringBytes = 4608 * 1024;

/// How many bands of `bytes` a BandRing holds: enough for `ringBytes`, two at least.
[[nodiscard]] inline int ringBands(qint64 bytes)
{
    return int(std::clamp<qint64>(ringBytes / std::max<qint64>(bytes, 1), 2, 16));
}

/// Bands of rows handed from the decoding thread to their averaging, in order, a few at a time:
/// the decoder fills one band while the ones before are averaged on a thread of Qt's pool, and
/// waits only when every band is full. The oldest band is averaged by whoever is free: the
/// pool's thread, or the decoder itself when every band is full and no thread has begun, so a
/// busy machine slows the decode no more than averaging on the one thread would.
class BandRing
{
public:
    /// Averages a band of `rows` rows.
    using Average = std::function<void(const uchar* band, int rows)>;

    /// `count` bands (at least 2) of `bytes` each, handed to `average`.
    BandRing(int count, size_t bytes, Average average);
    /// Waits for the band being averaged; the bands not begun are dropped.
    ~BandRing();
    BandRing(const BandRing&) = delete;
    BandRing& operator=(const BandRing&) = delete;

    /// The band to fill next, once one is free.
    [[nodiscard]] uchar* next();
    /// Hands over the band `next` gave, filled with `rows` rows.
    void publish(int rows);
    /// Waits until every band handed over is averaged; raises what the averaging raised.
    void finish();

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace lumora::rowshrink
