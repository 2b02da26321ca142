/*
 * Reduces a picture while its rows are still being decoded, by averaging boxes of source pixels,
 * so only sums and the small result are held. A decoder takes the output size from coverSize, adds
 * rows in stored order from the top, then calls take; oriented turns that small result upright.
 * Rows gather in per-column sums, and the first row of the next box makes flush write the finished
 * line. Beside is independent of this: it puts one piece of work at a time on the global thread
 * pool, and wait brings its end and any exception back to the caller.
 */
#include "rowshrink.h"

#include <QThreadPool>
#include <QTransform>
#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <utility>

namespace lumora::rowshrink {

QSize coverSize(QSize size, QSize bound)
{
    if (size.width() <= 0 || size.height() <= 0)
        return size;
    // The larger ratio makes the result cover the bound on both sides, and 1.0 rules out
    // enlarging. 4000x3000 with a bound of 1000x600 takes max(0.25, 0.2) and becomes 1000x750. An
    // empty bound gives 1x1 through the clamp below.
    const double factor = std::min(1.0,
        std::max(double(bound.width()) / size.width(), double(bound.height()) / size.height()));
    return QSize(std::clamp(int(std::ceil(size.width() * factor)), 1, size.width()),
        std::clamp(int(std::ceil(size.height() * factor)), 1, size.height()));
}

// Orientations 5 to 8 contain a quarter turn, so width and height swap. The swap is its own
// inverse, which lets the decoders also use it to bring an upright bound into stored axes.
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
    // The transpose over the other diagonal: stored (x, y) lands at (height - 1 - y, width - 1 -
    // x).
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
    // Output rows whose source rows never arrive keep this fill: opaque black without alpha, clear
    // with it.
    m_image.fill(format == QImage::Format_RGB32 ? 0xff000000 : 0);
    m_colCount.assign(size_t(out.width()), 0);
    // Five source columns into two give x * 2 / 5 = 0, 0, 0, 1, 1, so counts of 3 and 2. As out is
    // no wider than source, no count is zero and the reciprocals below are finite.
    for (int x = 0; x < source.width(); ++x)
        ++m_colCount[size_t(qint64(x) * out.width() / source.width())];
    m_colScale.resize(m_colCount.size());
    for (size_t x = 0; x < m_colCount.size(); ++x)
        m_colScale[x] = 1.0 / m_colCount[x];
    // Box sides rounded up, for the largest box. Above 16,843,009 pixels a box, a channel full of
    // 255s no longer fits 32 bits, and the 64-bit sums are used.
    const qint64 boxRows = (qint64(source.height()) + out.height() - 1) / out.height();
    const qint64 boxCols = (qint64(source.width()) + out.width() - 1) / out.width();
    m_wide = boxRows * boxCols * 255 > qint64(UINT32_MAX);
    if (m_wide)
        m_wideSums.assign(size_t(out.width()) * 4, 0);
    else
        m_sums.assign(size_t(out.width()) * 4, 0);
}

// Sums lie as alpha, red, green, blue for each output column. In swapped rows red is the lowest
// byte, so the values read as r and b trade places when stored.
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
    // Must come before m_outRow changes, since writeMeans writes to the line it names.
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

template<typename Sum>
void RowShrinker::accumulateRgb(Sum* sums)
{
    // The rows of a box were added up value by value as they came; now each output column's
    // run of pixels once.
    const std::uint32_t* p = m_rgbRows.data();
    for (size_t o = 0; o < m_colCount.size(); ++o) {
        std::uint64_t r = 0, g = 0, b = 0;
        const std::uint32_t n = m_colCount[o];
        for (const std::uint32_t* end = p + 3 * n; p != end; p += 3) {
            r += p[0];
            g += p[1];
            b += p[2];
        }
        Sum* s = sums + o * 4;
        // Three-channel rows carry no alpha, so each of their pixels counts as 255 here and the
        // mean comes out opaque.
        s[0] += Sum(255) * n * std::uint32_t(m_rgbRowsInBox);
        s[1] += Sum(r);
        s[2] += Sum(g);
        s[3] += Sum(b);
    }
    // The next box adds onto these values, so they have to start from zero.
    std::fill(m_rgbRows.begin(), m_rgbRows.end(), 0);
    m_rgbRowsInBox = 0;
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
        // Straight from the bytes as stored, three a pixel, no row of words made first: added
        // to the box's row of sums, a loop the compiler vectorises.
        m_rgbRows.resize(size_t(m_source.width()) * 3);
        std::uint32_t* sums = m_rgbRows.data();
        const size_t values = m_rgbRows.size();
        for (size_t v = 0; v < values; ++v)
            sums[v] += row[v];
        ++m_rgbRowsInBox;
        ++m_rowsInBox;
        ++m_row;
        return;
    }
    // Reads four bytes a pixel, R, G, B, A with straight alpha. They are premultiplied before
    // averaging, so that clear pixels lend no colour to the mean.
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
        // Rounds to nearest and clears the sum for the next box: four pixels summing to 750 give
        // 187.5 + 0.5, so 188.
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
    // Nothing gathered: writing would divide by zero rows.
    if (m_rowsInBox == 0)
        return;
    if (m_rgbRowsInBox > 0) {
        if (m_wide)
            accumulateRgb(m_wideSums.data());
        else
            accumulateRgb(m_sums.data());
    }
    if (m_wide)
        writeMeans(m_wideSums.data());
    else
        writeMeans(m_sums.data());
    m_rowsInBox = 0;
}

// Writes the last box, which no later row would flush; one cut short is averaged over the rows it
// got. The image is moved out, so rows added afterwards are ignored.
QImage RowShrinker::take()
{
    flush();
    return std::move(m_image);
}

// Shared by the pool's closure and the waiter, so it outlives whichever finishes first. Whoever
// turns claimed from false to true runs the work, hence it runs once.
struct Beside::Job
{
    std::function<void()> work;
    std::atomic<bool> claimed {false};
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::exception_ptr failure;

    void run()
    {
        // Kept for wait to rethrow, as an exception must not leave a pool thread.
        std::exception_ptr failed;
        try {
            work();
        } catch (...) {
            failed = std::current_exception();
        }
        const std::lock_guard lock(mutex);
        failure = failed;
        done = true;
        finished.notify_all();
    }
};

Beside::~Beside()
{
    try {
        wait();
    } catch (...) {
        // The caller that cares waited before; here only the rows it reads must stay.
    }
}

void Beside::start(std::function<void()> work)
{
    // Finishes the previous job first; if that one failed, its exception leaves here and the new
    // work is not started.
    wait();
    m_job = std::make_shared<Job>();
    m_job->work = std::move(work);
    QThreadPool::globalInstance()->start([job = m_job] {
        if (!job->claimed.exchange(true))
            job->run();
    });
}

void Beside::wait()
{
    if (!m_job)
        return;
    // Taking the job out first means a failure is reported once and a second wait returns at once.
    const std::shared_ptr<Job> job = std::move(m_job);
    // Work the pool has not begun is run on this thread, so a full pool cannot leave the caller
    // waiting for a free one.
    if (!job->claimed.exchange(true)) {
        job->run();
    } else {
        std::unique_lock lock(job->mutex);
        job->finished.wait(lock, [&] { return job->done; });
    }
    if (job->failure)
        std::rethrow_exception(job->failure);
}

} // namespace lumora::rowshrink
