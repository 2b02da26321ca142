#include "heap.h"
#include "lanczos.h"
#include "pixelblocks.h"
#include "resample.h"
#include "rowshrink.h"

#include <QRandomGenerator>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace lumora;

namespace {

/// Noise with large steps: every lobe of the filter overshoots somewhere.
QImage noise(QSize size, QImage::Format format)
{
    QImage image(size, QImage::Format_ARGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const quint32 v = random.generate();
            const int alpha = format == QImage::Format_ARGB32_Premultiplied ? int(v >> 24) : 255;
            image.setPixel(
                x, y, qRgba(int(v & 0xff), int(v >> 8 & 1) * 255, int(v >> 16 & 0xff), alpha));
        }
    return image.convertToFormat(format);
}

} // namespace

class tst_resample : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void matchesTheExactFilter_data();
    void matchesTheExactFilter();
    void packedAsThreeBytes_data();
    void packedAsThreeBytes();
    void keptWeightsAreOnlyThoseOfTheSameSizes_data();
    void keptWeightsAreOnlyThoseOfTheSameSizes();
    void flatStaysFlat_data();
    void flatStaysFlat();
    void rowsOfBytesAverageAsWords_data();
    void rowsOfBytesAverageAsWords();
    void rowsThatNeverArriveStayBlank_data();
    void rowsThatNeverArriveStayBlank();
    void bandRingAveragesInOrder_data();
    void bandRingAveragesInOrder();
    void bandRingDropsWhatIsNotBegun();
    void bigBlocksGetTheirOwnPages();
    void freedPixelsAreTakenAgain_data();
    void freedPixelsAreTakenAgain();
    void keptPixelsStayWithinTheirTotal();
    void pixelsFreedBeforeADecodeGoBackAfterIt();
    void picturesOutliveTheirBlocksKeeper();
};

void tst_resample::matchesTheExactFilter_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QSize>("from");
    QTest::addColumn<QSize>("to");
    // Widths that are and are not a multiple of the sixteen bytes combined at a time.
    QTest::newRow("colour, reduced") << QImage::Format_RGB32 << QSize(203, 157) << QSize(61, 47);
    QTest::newRow("colour, reduced a little")
        << QImage::Format_RGB32 << QSize(64, 48) << QSize(57, 41);
    QTest::newRow("colour, grown") << QImage::Format_RGB32 << QSize(21, 13) << QSize(100, 70);
    QTest::newRow("colour, one column") << QImage::Format_RGB32 << QSize(1, 90) << QSize(1, 30);
    QTest::newRow("colour, to one pixel") << QImage::Format_RGB32 << QSize(40, 30) << QSize(1, 1);
    QTest::newRow("grey, reduced") << QImage::Format_Grayscale8 << QSize(333, 101) << QSize(97, 31);
    QTest::newRow("grey, grown") << QImage::Format_Grayscale8 << QSize(17, 9) << QSize(53, 40);
    QTest::newRow("alpha, reduced")
        << QImage::Format_ARGB32_Premultiplied << QSize(150, 90) << QSize(44, 70);
    // Enough rows that the bands run on several threads.
    QTest::newRow("colour, many rows") << QImage::Format_RGB32 << QSize(130, 900) << QSize(40, 300);
}

void tst_resample::matchesTheExactFilter()
{
    QFETCH(QImage::Format, format);
    QFETCH(QSize, from);
    QFETCH(QSize, to);
    const QImage source = noise(from, format);
    const QImage out = resampled(source, to);
    QCOMPARE(out.size(), to);
    QCOMPARE(out.format(), format);
    // The widest instructions add the same integers as the baseline: the very same pixels.
    QCOMPARE(out, resampled(source, to, Instructions::Baseline));
    QImage exact = testdata::lanczosResample(source, to);
    for (int y = 0; y < to.height(); ++y) {
        const uchar* got = out.constScanLine(y);
        uchar* want = exact.scanLine(y);
        for (int x = 0; x < to.width(); ++x) {
            if (format == QImage::Format_RGB32) {
                QCOMPARE(reinterpret_cast<const QRgb*>(got)[x] >> 24, 0xffu);
                reinterpret_cast<QRgb*>(want)[x] |= 0xff000000;
            }
            if (format == QImage::Format_ARGB32_Premultiplied) {
                // Colour never above its alpha, as premultiplied pixels must be.
                auto& p = reinterpret_cast<QRgb*>(want)[x];
                const int a = qAlpha(p);
                p = qRgba(std::min(qRed(p), a), std::min(qGreen(p), a), std::min(qBlue(p), a), a);
                const QRgb q = reinterpret_cast<const QRgb*>(got)[x];
                QVERIFY(qRed(q) <= qAlpha(q) && qGreen(q) <= qAlpha(q) && qBlue(q) <= qAlpha(q));
            }
        }
        const int bytes = to.width() * source.depth() / 8;
        for (int i = 0; i < bytes; ++i)
            QVERIFY2(std::abs(int(got[i]) - int(want[i])) <= 1,
                qPrintable(QStringLiteral("row %1 byte %2: %3, exact %4")
                               .arg(y)
                               .arg(i)
                               .arg(got[i])
                               .arg(want[i])));
    }
}

void tst_resample::packedAsThreeBytes_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QSize>("from");
    QTest::addColumn<QSize>("to");
    // Widths of whole groups of four pixels and of one to three more, made one at a time.
    for (const int width : {64, 65, 66, 67, 1, 3})
        QTest::addRow("colour to %d columns", width)
            << QImage::Format_RGB32 << QSize(203, 157) << QSize(width, 47);
    QTest::newRow("colour, grown") << QImage::Format_RGB32 << QSize(21, 13) << QSize(100, 70);
    // Bands on several threads, rows without padding between them: a pixel written past a
    // row's end would land on the next band's first row.
    QTest::newRow("colour, many bands")
        << QImage::Format_RGB32 << QSize(130, 900) << QSize(44, 300);
    QTest::newRow("grey stays grey") << QImage::Format_Grayscale8 << QSize(90, 60) << QSize(31, 20);
    QTest::newRow("alpha stays four bytes")
        << QImage::Format_ARGB32_Premultiplied << QSize(90, 60) << QSize(31, 20);
}

void tst_resample::packedAsThreeBytes()
{
    // Written in three bytes straight away: the very pixels of the 32-bit result, converted.
    QFETCH(QImage::Format, format);
    QFETCH(QSize, from);
    QFETCH(QSize, to);
    const QImage source = noise(from, format);
    QImage want = resampled(source, to);
    if (format == QImage::Format_RGB32)
        want = want.convertToFormat(QImage::Format_RGB888);
    for (const Instructions use : {Instructions::Widest, Instructions::Baseline}) {
        const QImage packed = resampled(source, to, use, Packing::ThreeBytes);
        QCOMPARE(packed.format(), want.format());
        QCOMPARE(packed.size(), to);
        for (int y = 0; y < to.height(); ++y)
            QVERIFY2(std::memcmp(packed.constScanLine(y), want.constScanLine(y),
                         size_t(to.width()) * size_t(want.depth() / 8))
                    == 0,
                qPrintable(QStringLiteral("row %1").arg(y)));
    }
}

void tst_resample::keptWeightsAreOnlyThoseOfTheSameSizes_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QSize>("from");
    QTest::addColumn<QSize>("to");
    QTest::addColumn<Instructions>("use");
    // Each row's resample follows the first row's on one thread: what the first kept is taken
    // again only for the very same sizes, channels and instructions.
    const QSize from(203, 157), to(61, 47);
    QTest::newRow("same") << QImage::Format_RGB32 << from << to << Instructions::Widest;
    QTest::newRow("another result")
        << QImage::Format_RGB32 << from << QSize(62, 47) << Instructions::Widest;
    QTest::newRow("another source")
        << QImage::Format_RGB32 << QSize(203, 158) << to << Instructions::Widest;
    QTest::newRow("grey") << QImage::Format_Grayscale8 << from << to << Instructions::Widest;
    QTest::newRow("alpha") << QImage::Format_ARGB32_Premultiplied << from << to
                           << Instructions::Widest;
}

void tst_resample::keptWeightsAreOnlyThoseOfTheSameSizes()
{
    QFETCH(QImage::Format, format);
    QFETCH(QSize, from);
    QFETCH(QSize, to);
    QFETCH(Instructions, use);
    const QImage source = noise(from, format);
    const QImage fresh = resampled(source, to, use);
    ResampleWeights weights;
    const ResampleWeights::Scope scope(weights);
    (void)resampled(noise(QSize(203, 157), QImage::Format_RGB32), QSize(61, 47));
    // Twice: made and kept, then found.
    for (int i = 0; i < 2; ++i) {
        const QImage kept = resampled(source, to, use);
        QCOMPARE(kept.size(), fresh.size());
        QVERIFY(kept == fresh);
    }
}

void tst_resample::flatStaysFlat_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<uint>("pixel");
    QTest::newRow("white") << QImage::Format_RGB32 << 0xffffffffu;
    QTest::newRow("black") << QImage::Format_RGB32 << 0xff000000u;
    QTest::newRow("colour") << QImage::Format_RGB32 << 0xff17e380u;
    QTest::newRow("opaque white") << QImage::Format_ARGB32_Premultiplied << 0xffffffffu;
    QTest::newRow("half clear") << QImage::Format_ARGB32_Premultiplied << 0x80808080u;
}

void tst_resample::flatStaysFlat()
{
    // The fixed-point weights sum to exactly one: a flat picture keeps its value, at the
    // extremes too, where rounding would first show.
    QFETCH(QImage::Format, format);
    QFETCH(uint, pixel);
    QImage source(QSize(301, 211), format);
    source.fill(pixel);
    for (const QSize to : {QSize(97, 60), QSize(640, 480), QSize(301, 17)}) {
        const QImage out = resampled(source, to);
        for (int y = 0; y < to.height(); ++y)
            for (int x = 0; x < to.width(); ++x)
                QCOMPARE(reinterpret_cast<const QRgb*>(out.constScanLine(y))[x], QRgb(pixel));
    }
}

void tst_resample::rowsOfBytesAverageAsWords_data()
{
    QTest::addColumn<QSize>("from");
    QTest::addColumn<QSize>("to");
    QTest::newRow("uneven boxes") << QSize(203, 157) << QSize(61, 47);
    QTest::newRow("a little smaller") << QSize(64, 48) << QSize(63, 41);
    QTest::newRow("one column") << QSize(1, 90) << QSize(1, 7);
    QTest::newRow("to one pixel") << QSize(40, 30) << QSize(1, 1);
    QTest::newRow("as it is") << QSize(17, 9) << QSize(17, 9);
    QTest::newRow("whole boxes") << QSize(60, 40) << QSize(20, 10);
    // Runs of one to four columns a pixel are summed by code of their own, longer ones by one
    // loop for all.
    QTest::newRow("two or three columns") << QSize(50, 10) << QSize(20, 5);
    QTest::newRow("four or five columns") << QSize(90, 40) << QSize(20, 9);
    QTest::newRow("five or six columns") << QSize(100, 20) << QSize(19, 4);
    // Boxes too tall for sums of 16 bits, and boxes whose sums outgrow an int, then 32 bits.
    QTest::newRow("tall boxes") << QSize(7, 700) << QSize(3, 2);
    QTest::newRow("sums beyond an int") << QSize(3000, 3000) << QSize(1, 1);
    QTest::newRow("sums beyond 32 bits") << QSize(4800, 4800) << QSize(1, 1);
}

void tst_resample::rowsOfBytesAverageAsWords()
{
    // Rows of three bytes a pixel, as files store them, summed straight: the same means as
    // the same rows given as words.
    QFETCH(QSize, from);
    QFETCH(QSize, to);
    const QImage source = noise(from, QImage::Format_RGB32);
    rowshrink::RowShrinker words(from, to, QImage::Format_RGB32);
    rowshrink::RowShrinker bytes(from, to, QImage::Format_RGB32);
    QVERIFY(!words.isNull() && !bytes.isNull());
    std::vector<uchar> row(size_t(from.width()) * 3);
    for (int y = 0; y < from.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        words.addRow(line);
        for (int x = 0; x < from.width(); ++x) {
            row[size_t(x) * 3] = uchar(qRed(line[x]));
            row[size_t(x) * 3 + 1] = uchar(qGreen(line[x]));
            row[size_t(x) * 3 + 2] = uchar(qBlue(line[x]));
        }
        bytes.addBytesRow(row.data(), 3);
    }
    QCOMPARE(bytes.rows(), from.height());
    const QImage a = words.take(), b = bytes.take();
    QCOMPARE(b.size(), to);
    QCOMPARE(b, a);
    // And the means are the boxes' own: the first output pixel averages its box exactly.
    const int boxW = int(std::ceil(double(from.width()) / to.width()));
    const int boxH = int(std::ceil(double(from.height()) / to.height()));
    if (from.width() % to.width() == 0 && from.height() % to.height() == 0) {
        qint64 red = 0;
        for (int y = 0; y < boxH; ++y)
            for (int x = 0; x < boxW; ++x)
                red += qRed(source.pixel(x, y));
        QCOMPARE(qRed(b.pixel(0, 0)), int((red + boxW * boxH / 2) / (boxW * boxH)));
    }
}

void tst_resample::rowsThatNeverArriveStayBlank_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("asBytes");
    QTest::newRow("opaque, half the rows as bytes") << QImage::Format_RGB32 << 50 << true;
    QTest::newRow("opaque, no rows") << QImage::Format_RGB32 << 0 << true;
    QTest::newRow("clear, a third of the rows as words")
        << QImage::Format_ARGB32_Premultiplied << 33 << false;
}

void tst_resample::rowsThatNeverArriveStayBlank()
{
    // A file cut short: the output rows no source row reached are black, or clear, never
    // what the memory held before.
    QFETCH(QImage::Format, format);
    QFETCH(int, rows);
    QFETCH(bool, asBytes);
    const QSize from(120, 100), to(40, 25);
    const QRgb blank = format == QImage::Format_RGB32 ? 0xff000000u : 0u;
    // Memory just freed by a picture of bright pixels is likely to be handed out again.
    {
        QImage(to, format).fill(0xffffffffu);
    }
    rowshrink::RowShrinker shrinker(from, to, format);
    QVERIFY(!shrinker.isNull());
    const std::vector<uchar> bytes(size_t(from.width()) * 3, 200);
    const std::vector<QRgb> words(size_t(from.width()), qRgba(200, 200, 200, 255));
    for (int y = 0; y < rows; ++y) {
        if (asBytes)
            shrinker.addBytesRow(bytes.data(), 3);
        else
            shrinker.addRow(words.data());
    }
    const QImage out = shrinker.take();
    const int reached = (rows * to.height() + from.height() - 1) / from.height();
    for (int y = 0; y < to.height(); ++y)
        for (int x = 0; x < to.width(); ++x) {
            const QRgb pixel = reinterpret_cast<const QRgb*>(out.constScanLine(y))[x];
            if (y < reached)
                QCOMPARE(pixel, qRgba(200, 200, 200, 255));
            else
                QCOMPARE(pixel, blank);
        }
}

namespace {

/// Keeps every thread of Qt's pool busy until it is destroyed.
class BusyPool
{
public:
    BusyPool()
    {
        QThreadPool* pool = QThreadPool::globalInstance();
        for (int i = 0; i < pool->maxThreadCount(); ++i)
            pool->start([this] {
                m_started.release();
                m_release.acquire();
            });
        m_started.acquire(pool->maxThreadCount());
    }
    ~BusyPool()
    {
        m_release.release(QThreadPool::globalInstance()->maxThreadCount());
        QThreadPool::globalInstance()->waitForDone();
    }
    BusyPool(const BusyPool&) = delete;
    BusyPool& operator=(const BusyPool&) = delete;

private:
    QSemaphore m_started;
    QSemaphore m_release;
};

} // namespace

void tst_resample::bandRingAveragesInOrder_data()
{
    QTest::addColumn<int>("bands");
    QTest::addColumn<bool>("poolBusy");
    QTest::newRow("two bands") << 2 << false;
    QTest::newRow("sixteen bands") << 16 << false;
    // With no thread of the pool to spare, the decoder averages every band itself.
    QTest::newRow("no thread free") << 4 << true;
}

void tst_resample::bandRingAveragesInOrder()
{
    // Bands handed over are averaged in the order given, one at a time, each with the rows it
    // was filled with, and a failure reaches the thread that finishes.
    QFETCH(int, bands);
    QFETCH(bool, poolBusy);
    const std::unique_ptr<BusyPool> busy(poolBusy ? new BusyPool : nullptr);
    std::vector<int> order, rows;
    std::atomic<int> running {0};
    bool overlapped = false;
    {
        rowshrink::BandRing ring(bands, sizeof(int), [&](const uchar* band, int count) {
            overlapped |= ++running > 1;
            int value = 0;
            std::memcpy(&value, band, sizeof value);
            order.push_back(value);
            rows.push_back(count);
            --running;
        });
        for (int i = 0; i < 500; ++i) {
            uchar* band = ring.next();
            std::memcpy(band, &i, sizeof i);
            ring.publish(i % 7);
        }
        ring.finish();
    }
    QVERIFY(!overlapped);
    QCOMPARE(int(order.size()), 500);
    for (int i = 0; i < 500; ++i) {
        QCOMPARE(order[size_t(i)], i);
        QCOMPARE(rows[size_t(i)], i % 7);
    }

    int averaged = 0;
    rowshrink::BandRing failing(bands, 1, [&](const uchar*, int count) {
        ++averaged;
        if (count == 3)
            throw std::runtime_error("cut short");
    });
    for (int i = 0; i < 40; ++i) {
        (void)failing.next();
        failing.publish(i);
    }
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, failing.finish());
    QCOMPARE(averaged, 4); // none after the band that failed
}

void tst_resample::bandRingDropsWhatIsNotBegun()
{
    // A decode given up drops the bands not yet averaged, and no thread that begins later
    // averages them: what the averaging reads may be gone.
    std::atomic<int> averaged {0};
    {
        const BusyPool busy;
        rowshrink::BandRing ring(4, 16, [&](const uchar*, int) { ++averaged; });
        for (int i = 0; i < 3; ++i) {
            (void)ring.next();
            ring.publish(16);
        }
    } // the ring goes first, then the pool's threads are let go
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(averaged.load(), 0);
}

void tst_resample::bigBlocksGetTheirOwnPages()
{
    // A decode buffer freed raises the allocator's own threshold to its size, after which
    // buffers up to it stay in the heap between pictures; the worker's setting keeps them
    // apart, so that freeing one gives its memory back.
#if defined(Q_OS_LINUX) && !defined(__SANITIZE_ADDRESS__)
    QVERIFY2(heap::blocksWithOwnPages() >= 0, "glibc's allocator is not reached");
#else
    if (heap::blocksWithOwnPages() < 0)
        QSKIP("this system's allocator does not count its blocks");
#endif
    {
        // Written to, so that the compiler keeps the pair.
        const auto large = std::make_unique<char[]>(24 << 20);
        QVERIFY(large);
    }
    heap::ownPagesFrom(1 << 20);
    const long before = heap::blocksWithOwnPages();
    auto buffer = std::make_unique<char[]>(4 << 20);
    QCOMPARE(heap::blocksWithOwnPages(), before + 1);
    buffer.reset();
    QCOMPARE(heap::blocksWithOwnPages(), before);
}

void tst_resample::freedPixelsAreTakenAgain_data()
{
    QTest::addColumn<QSize>("first");
    QTest::addColumn<QSize>("second");
    QTest::addColumn<bool>("sameBlock");
    QTest::newRow("the same size") << QSize(1920, 1080) << QSize(1920, 1080) << true;
    QTest::newRow("a little smaller") << QSize(1920, 1080) << QSize(1800, 1000) << true;
    QTest::newRow("a quarter of it: a block of its own")
        << QSize(1920, 1080) << QSize(960, 540) << false;
    QTest::newRow("larger: a block of its own") << QSize(1620, 1080) << QSize(1920, 1080) << false;
}

void tst_resample::freedPixelsAreTakenAgain()
{
    // The pixels of a picture let go are where the next picture of about its size is written,
    // not a block mapped, faulted in and zeroed anew; a much smaller one does not pin them.
    QFETCH(QSize, first);
    QFETCH(QSize, second);
    QFETCH(bool, sameBlock);
    PixelBlocks blocks(64 << 20);
    const PixelBlocks::Scope scope(blocks);
    QImage a = imageOnLargePages(first, QImage::Format_RGB888);
    QVERIFY(!a.isNull());
    a.fill(Qt::red);
    const uchar* const pixels = a.constBits();
    const std::size_t bytes = std::size_t(a.sizeInBytes());
    QCOMPARE(blocks.keptBytes(), std::size_t(0));
    a = QImage();
    QCOMPARE(blocks.keptBytes(), bytes);
    QImage b = imageOnLargePages(second, QImage::Format_RGB888);
    QVERIFY(!b.isNull());
    b.fill(Qt::blue);
    QCOMPARE(b.constBits() == pixels, sameBlock);
    QCOMPARE(blocks.keptBytes(), sameBlock ? std::size_t(0) : bytes);
    blocks.giveBack();
    QCOMPARE(blocks.keptBytes(), std::size_t(0));
    b = QImage();
    QVERIFY(blocks.keptBytes() >= std::size_t(second.width()) * std::size_t(second.height()) * 3);
}

void tst_resample::keptPixelsStayWithinTheirTotal()
{
    // Three pictures let go where two fit: the oldest goes back to the system; one larger than
    // the whole total is never kept.
    const QSize size(1000, 1000);
    const std::size_t bytes = std::size_t(size.width()) * std::size_t(size.height()) * 4;
    PixelBlocks blocks(2 * bytes + bytes / 2);
    const PixelBlocks::Scope scope(blocks);
    std::vector<QImage> pictures;
    pictures.reserve(3);
    for (int i = 0; i < 3; ++i)
        pictures.push_back(imageOnLargePages(size, QImage::Format_RGB32));
    QImage huge = imageOnLargePages(QSize(2000, 2000), QImage::Format_RGB32);
    QVERIFY(!huge.isNull());
    for (QImage& p : pictures) {
        QVERIFY(!p.isNull());
        p.fill(Qt::green);
        p = QImage();
        QVERIFY(blocks.keptBytes() <= 2 * bytes + bytes / 2);
    }
    QCOMPARE(blocks.keptBytes(), 2 * bytes);
    huge = QImage();
    QCOMPARE(blocks.keptBytes(), 2 * bytes);
}

void tst_resample::pixelsFreedBeforeADecodeGoBackAfterIt()
{
    // What was let go before a decode and not taken by it goes back once it is done; what was
    // freed during it (the rows it streamed through) stays for the next decode.
    PixelBlocks blocks(64 << 20);
    const PixelBlocks::Scope scope(blocks);
    QImage before = imageOnLargePages(QSize(1000, 1000), QImage::Format_RGB32);
    QImage during = imageOnLargePages(QSize(500, 500), QImage::Format_RGB32);
    QVERIFY(!before.isNull() && !during.isNull());
    const std::size_t duringBytes = std::size_t(during.sizeInBytes());
    before = QImage();
    const std::uint64_t mark = blocks.freedSoFar();
    during = QImage();
    QCOMPARE(blocks.keptBytes(), std::size_t(1000 * 1000 * 4) + duringBytes);
    blocks.giveBackFreedBefore(mark);
    QCOMPARE(blocks.keptBytes(), duringBytes);
    blocks.giveBackFreedBefore(mark);
    QCOMPARE(blocks.keptBytes(), duringBytes);
    blocks.giveBack();
    QCOMPARE(blocks.keptBytes(), std::size_t(0));
}

void tst_resample::picturesOutliveTheirBlocksKeeper()
{
    // A picture the show still holds when its worker is gone keeps its pixels, and they go
    // back to the heap when it is freed (the sanitized build sees a leak or a double free).
    QImage kept;
    {
        PixelBlocks blocks(64 << 20);
        const PixelBlocks::Scope scope(blocks);
        kept = imageOnLargePages(QSize(800, 600), QImage::Format_RGB32);
        QImage freed = imageOnLargePages(QSize(800, 600), QImage::Format_RGB32);
        QVERIFY(!kept.isNull() && !freed.isNull());
        freed = QImage();
        QVERIFY(blocks.keptBytes() > 0);
    }
    kept.fill(Qt::yellow);
    QCOMPARE(kept.pixel(799, 599), QColor(Qt::yellow).rgb());
    kept = QImage();
    // Without a keeper on the thread, pixels come from the heap as before.
    QImage plain = imageOnLargePages(QSize(64, 64), QImage::Format_RGB32);
    QVERIFY(!plain.isNull());
}

QTEST_GUILESS_MAIN(tst_resample)
#include "tst_resample.moc"
