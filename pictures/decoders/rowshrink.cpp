#include "rowshrink.h"

#include <QThreadPool>
#include <QTransform>
#include <algorithm>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <new>
#include <utility>

namespace lumora::rowshrink {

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
    if (source.width() < out.width() || source.height() < out.height())
        m_image = QImage(); // it only ever reduces
    if (m_image.isNull())
        return;
    // Not filled now: each row is written as its box is averaged, and take() fills the rows
    // that never arrived, so a picture's pages are first touched where its rows are made.
    m_blank = format == QImage::Format_RGB32 ? 0xff000000 : 0;
    m_colCount.assign(size_t(out.width()), 0);
    for (int x = 0; x < source.width(); ++x)
        ++m_colCount[size_t(qint64(x) * out.width() / source.width())];
    m_colScale.resize(m_colCount.size());
    for (size_t x = 0; x < m_colCount.size(); ++x)
        m_colScale[x] = 1.0 / m_colCount[x];
    m_colFewest = *std::min_element(m_colCount.begin(), m_colCount.end());
    const qint64 boxRows = (qint64(source.height()) + out.height() - 1) / out.height();
    const qint64 boxCols = (qint64(source.width()) + out.width() - 1) / out.width();
    m_wide = boxRows * boxCols * 255 > qint64(UINT32_MAX);
    m_rgbNarrow = boxRows * 255 <= qint64(UINT16_MAX);
    // A box of rows of bytes is averaged at once where its sums fit an int.
    if (boxRows * boxCols * 255 <= qint64(INT32_MAX)) {
        m_rgbMeans.resize(size_t(out.width()) * 3);
        m_rgbScale.resize(m_rgbMeans.size());
        for (size_t v = 0; v < m_rgbScale.size(); ++v)
            m_rgbScale[v] = m_colScale[v / 3];
    }
    if (m_wide)
        m_wideSums.assign(size_t(out.width()) * 4, 0);
    else
        m_sums.assign(size_t(out.width()) * 4, 0);
}

template<typename Sum, bool swapped>
void RowShrinker::accumulate(Sum* sums, const quint32* row)
{
    // Each output column's source pixels are one run: summed in registers, stored once.
    const quint32* pixel = row;
    for (size_t o = 0; o < m_colCount.size(); ++o) {
        std::uint32_t a = 0, r = 0, g = 0, b = 0;
        for (const quint32* end = pixel + m_colCount[o]; pixel != end; ++pixel) {
            const quint32 c = *pixel;
            a += c >> 24;
            r += c >> 16 & 0xff;
            g += c >> 8 & 0xff;
            b += c & 0xff;
        }
        Sum* s = sums + o * 4;
        s[0] += a;
        s[swapped ? 3 : 1] += r;
        s[2] += g;
        s[swapped ? 1 : 3] += b;
    }
}

template<bool swapped>
void RowShrinker::add(const quint32* row)
{
    if (m_image.isNull() || m_row >= m_source.height())
        return;
    const int outRow = int(qint64(m_row) * m_image.height() / m_source.height());
    if (outRow != m_outRow)
        flush();
    m_outRow = outRow;
    if (m_wide)
        accumulate<std::uint64_t, swapped>(m_wideSums.data(), row);
    else
        accumulate<std::uint32_t, swapped>(m_sums.data(), row);
    ++m_rowsInBox;
    ++m_row;
}

void RowShrinker::addRow(const QRgb* row)
{
    add<false>(row);
}

void RowShrinker::addSwappedRow(const quint32* row)
{
    add<true>(row);
}

template<typename Sum, typename Value>
void RowShrinker::accumulateRgb(Sum* sums, const Value* values)
{
    // The rows of a box were added up value by value as they came; now each output column's
    // run of pixels once.
    const Value* p = values;
    for (size_t o = 0; o < m_colCount.size(); ++o) {
        Sum r = 0, g = 0, b = 0;
        const std::uint32_t n = m_colCount[o];
        for (const Value* end = p + 3 * n; p != end; p += 3) {
            r += p[0];
            g += p[1];
            b += p[2];
        }
        Sum* s = sums + o * 4;
        s[0] += Sum(255) * n * std::uint32_t(m_rgbRowsInBox);
        s[1] += r;
        s[2] += g;
        s[3] += b;
    }
    m_rgbRowsInBox = 0;
}

namespace {

/// Sums each output column's run of R, G, B values into `sums`, three a column: the run of
/// `fewest` source pixels or one more that `counts` gives. A run's length is known to the
/// compiler when `Fewest` is not 0, and the one more is added times 0 or 1: no loop whose
/// length changes from column to column. `values` end in a pixel of zeros, which the last
/// run may read.
template<std::uint32_t Fewest, typename Value>
void sumRuns(std::int32_t* sums, const Value* values, const std::vector<std::uint32_t>& counts,
    std::uint32_t fewest)
{
    if constexpr (Fewest != 0)
        fewest = Fewest;
    const Value* p = values;
    for (size_t o = 0; o < counts.size(); ++o) {
        std::int32_t r = 0, g = 0, b = 0;
        for (std::uint32_t i = 0; i < fewest; ++i, p += 3) {
            r += p[0];
            g += p[1];
            b += p[2];
        }
        const auto more = Value(counts[o] - fewest);
        sums[3 * o] = r + std::int32_t(p[0] * more);
        sums[3 * o + 1] = g + std::int32_t(p[1] * more);
        sums[3 * o + 2] = b + std::int32_t(p[2] * more);
        p += 3 * more;
    }
}

} // namespace

template<typename Value>
void RowShrinker::writeRgbMeans(const Value* values)
{
    // A box of opaque rows of bytes alone, the usual case: each output column's run summed
    // and its mean written at once, the same means writeMeans makes, without the sums of
    // four channels between.
    std::int32_t* sums = m_rgbMeans.data();
    // The common reductions of a photograph to a screen take 1 to 4 columns a pixel.
    switch (m_colFewest) {
    case 1:
        sumRuns<1>(sums, values, m_colCount, m_colFewest);
        break;
    case 2:
        sumRuns<2>(sums, values, m_colCount, m_colFewest);
        break;
    case 3:
        sumRuns<3>(sums, values, m_colCount, m_colFewest);
        break;
    case 4:
        sumRuns<4>(sums, values, m_colCount, m_colFewest);
        break;
    default:
        sumRuns<0>(sums, values, m_colCount, m_colFewest);
    }
    // Apart from the sums, so that the compiler does two values at a time. Below 2^31 the
    // sums are exact as doubles and as ints, and a mean is never negative.
    const double perRow = 1.0 / m_rgbRowsInBox;
    const double* scales = m_rgbScale.data();
    const size_t values3 = m_rgbMeans.size();
    for (size_t v = 0; v < values3; ++v)
        sums[v] = std::int32_t(double(sums[v]) * (scales[v] * perRow) + 0.5);
    auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(m_outRow));
    for (size_t o = 0; o < m_colCount.size(); ++o)
        line[o] = 0xff000000u | std::uint32_t(sums[3 * o]) << 16
            | std::uint32_t(sums[3 * o + 1]) << 8 | std::uint32_t(sums[3 * o + 2]);
    m_rgbRowsInBox = 0;
}

template<typename Value>
void RowShrinker::addRgbValues(std::vector<Value>& values, const uchar* row)
{
    // Straight from the bytes as stored, three a pixel, no row of words made first: the box's
    // first row is widened into the sums, the others added, loops the compiler vectorises.
    const size_t count = size_t(m_source.width()) * 3;
    values.resize(count + 3); // and a pixel of zeros after, which writeRgbMeans may read
    Value* sums = values.data();
    if (m_rgbRowsInBox == 0)
        for (size_t v = 0; v < count; ++v)
            sums[v] = row[v];
    else
        for (size_t v = 0; v < count; ++v)
            sums[v] = Value(sums[v] + row[v]);
}

void RowShrinker::addBytesRow(const uchar* row, int channels)
{
    if (m_image.isNull())
        return;
    if (channels == 3) {
        if (m_row >= m_source.height())
            return;
        const int outRow = int(qint64(m_row) * m_image.height() / m_source.height());
        if (outRow != m_outRow)
            flush();
        m_outRow = outRow;
        if (m_rgbNarrow)
            addRgbValues(m_rgbRows16, row);
        else
            addRgbValues(m_rgbRows32, row);
        ++m_rgbRowsInBox;
        ++m_rowsInBox;
        ++m_row;
        return;
    }
    m_convert.resize(size_t(m_source.width()));
    for (int x = 0; x < m_source.width(); ++x) {
        const uchar* p = row + qsizetype(x) * channels;
        m_convert[size_t(x)] = qPremultiply(qRgba(p[0], p[1], p[2], p[3]));
    }
    addRow(m_convert.data());
}

template<typename Sum>
void RowShrinker::writeMeans(Sum* sums)
{
    auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(m_outRow));
    const double perRow = 1.0 / m_rowsInBox;
    for (size_t x = 0; x < m_colCount.size(); ++x) {
        Sum* s = sums + x * 4;
        // No division a pixel: the columns' reciprocals are made once. The sums stay far below
        // 2^53, where doubles are exact.
        const double scale = m_colScale[x] * perRow;
        const auto mean = [&](int c) {
            const auto v = unsigned(double(s[c]) * scale + 0.5);
            s[c] = 0;
            return v;
        };
        const unsigned a = mean(0), r = mean(1), g = mean(2), b = mean(3);
        // The mean of premultiplied pixels stays premultiplied, but keep rounding from
        // lifting a colour above its alpha.
        line[x] = qRgba(int(std::min(r, a)), int(std::min(g, a)), int(std::min(b, a)), int(a));
    }
}

void RowShrinker::flush()
{
    if (m_rowsInBox == 0)
        return;
    if (m_rgbRowsInBox == m_rowsInBox && !m_rgbMeans.empty()) {
        if (m_rgbNarrow)
            writeRgbMeans(m_rgbRows16.data());
        else
            writeRgbMeans(m_rgbRows32.data());
        m_rowsInBox = 0;
        m_written = m_outRow + 1;
        return;
    }
    if (m_rgbRowsInBox > 0) {
        if (m_wide && m_rgbNarrow)
            accumulateRgb(m_wideSums.data(), m_rgbRows16.data());
        else if (m_wide)
            accumulateRgb(m_wideSums.data(), m_rgbRows32.data());
        else if (m_rgbNarrow)
            accumulateRgb(m_sums.data(), m_rgbRows16.data());
        else
            accumulateRgb(m_sums.data(), m_rgbRows32.data());
    }
    if (m_wide)
        writeMeans(m_wideSums.data());
    else
        writeMeans(m_sums.data());
    m_rowsInBox = 0;
    m_written = m_outRow + 1;
}

QImage RowShrinker::take()
{
    flush();
    // Boxes follow one another without a gap: the rows below the last written are all that
    // never arrived.
    for (int y = m_written; y < m_image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(y));
        std::fill(line, line + m_image.width(), m_blank);
    }
    m_written = m_image.height();
    return std::move(m_image);
}

namespace {

struct FreeBytes
{
    void operator()(uchar* bytes) const { std::free(bytes); }
};

} // namespace

struct BandRing::State
{
    explicit State(int count, size_t bytes, Average work)
        : rows(size_t(std::max(count, 2))), wakeAt(rows.size() / 2), average(std::move(work))
    {
        // Zeroed (the rows of a strip cut short are never left as they were), but by calloc:
        // a large block comes as fresh pages, zero already, not written over first.
        for (size_t i = 0; i < rows.size(); ++i) {
            bands.emplace_back(static_cast<uchar*>(std::calloc(std::max<size_t>(bytes, 1), 1)));
            if (!bands.back())
                throw std::bad_alloc();
        }
    }

    std::vector<std::unique_ptr<uchar[], FreeBytes>> bands;
    std::vector<int> rows;
    size_t wakeAt;
    Average average;
    std::mutex mutex;
    // Apart, so that neither thread is woken for what only the other waits for.
    std::condition_variable bandFree;
    std::condition_variable bandReady;
    // Guarded by the mutex: the oldest band handed over, how many are (the one being
    // averaged among them), whether one is being averaged, whether the pool was asked for a
    // thread, whether the decoder is done with the ring.
    size_t oldest = 0;
    size_t handed = 0;
    bool averaging = false;
    bool helped = false;
    bool helperWaits = false;
    bool closed = false;
    std::exception_ptr failure;

    /// Averages the oldest band, with `lock` held on the way in and out.
    void averageOldest(std::unique_lock<std::mutex>& lock)
    {
        averaging = true;
        const uchar* band = bands[oldest].get();
        const int count = rows[oldest];
        const bool failed = bool(failure);
        lock.unlock();
        std::exception_ptr raised;
        if (!failed) {
            try {
                average(band, count);
            } catch (...) {
                raised = std::current_exception();
            }
        }
        lock.lock();
        if (raised && !failure)
            failure = raised;
        averaging = false;
        oldest = (oldest + 1) % bands.size();
        --handed;
        bandFree.notify_all();
    }

    /// The pool's thread: averages bands as they come until the decoder is done.
    void help()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            if (handed > 0 && !averaging)
                averageOldest(lock);
            else if (closed)
                return;
            else {
                helperWaits = true;
                bandReady.wait(lock);
                helperWaits = false;
            }
        }
    }
};

BandRing::BandRing(int count, size_t bytes, Average average)
    : m_state(std::make_shared<State>(count, bytes, std::move(average)))
{ }

BandRing::~BandRing()
{
    State& state = *m_state;
    std::unique_lock lock(state.mutex);
    // What is not begun is dropped: the decode was given up.
    state.handed = state.averaging ? 1 : 0;
    state.closed = true;
    state.bandReady.notify_all();
    state.bandFree.wait(lock, [&] { return !state.averaging; });
    // A thread of the pool that has not begun yet may hold the state a while longer, but
    // not the bands.
    for (auto& band : state.bands)
        band.reset();
}

uchar* BandRing::next()
{
    State& state = *m_state;
    std::unique_lock lock(state.mutex);
    while (state.handed == state.bands.size()) {
        if (!state.averaging)
            state.averageOldest(lock); // no thread has begun: this one does it
        else
            state.bandFree.wait(lock);
    }
    return state.bands[(state.oldest + state.handed) % state.bands.size()].get();
}

void BandRing::publish(int rows)
{
    State& state = *m_state;
    const std::lock_guard lock(state.mutex);
    state.rows[(state.oldest + state.handed) % state.bands.size()] = rows;
    ++state.handed;
    if (!state.helped) {
        state.helped = true;
        QThreadPool::globalInstance()->start([state = m_state] { state->help(); });
    } else if (state.helperWaits && state.handed >= state.wakeAt) {
        // Waking a thread costs more than averaging a small band: it is woken for several.
        state.bandReady.notify_all();
    }
}

void BandRing::finish()
{
    State& state = *m_state;
    std::unique_lock lock(state.mutex);
    while (state.handed > 0) {
        if (!state.averaging)
            state.averageOldest(lock);
        else
            state.bandFree.wait(lock);
    }
    state.closed = true;
    state.bandReady.notify_all();
    if (state.failure)
        std::rethrow_exception(std::exchange(state.failure, nullptr));
}

} // namespace lumora::rowshrink
