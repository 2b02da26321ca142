/*
 * Exercises picture decoding from end to end: fixtures are built in memory or patched byte by
 * byte, written to a temporary folder, decoded through LoadPicture, decodeForDisplay or a
 * PictureWorker, and the result is compared by size, by the colours of its quarters or pixel by
 * pixel. Most tests are pairs in which a _data method fills a table and its partner runs once for
 * each row. The temporary folder and the corpus of bad pictures are shared by the whole run and
 * are made in initTestCase, before any table is built. The later tests turn from single decodes to
 * budgets, cancelling, resampling during the decode and the sharing of pictures still held.
 */
#include "badpictures.h"
#include "decodecache.h"
#include "decodecontrol.h"
#include "errors.h"
#include "photolike.h"
#include "picture.h"
#include "picturecheck.h"
#include "pictureworker.h"
#include "resample.h"
#include "testutil.h"

#include <QBuffer>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <array>
#include <atomic>
#include <cstring>
#include <optional>

using namespace lumora;
using namespace lumora::testdata;

namespace {

// Compares the four quarters in the order top left, top right, bottom left, bottom right. A failed
// check returns from this helper only: the failure is recorded, but the calling test runs on, so
// whatever must not run after a mismatch needs a check of its own.
void compareQuadrants(const QImage& image, const Quadrants& expected, bool grey = false)
{
    const Quadrants actual = quadrantsOf(image);
    for (int i = 0; i < 4; ++i)
        QVERIFY2(near(actual[i], expected[i], grey),
            qPrintable(describe(actual) + " != " + describe(expected)));
}

/// A 24-bit BMP of `size` written a row at a time, so the test never holds it whole.
bool writeLargeBmp(const QString& path, QSize size)
{
    const QImage row = quadrants(QSize(size.width(), 2));
    // The 54 header bytes of a one-pixel BMP serve as a template. Only the fields that depend on
    // the size are patched below; the rest, such as the bit depth, must already be what bmpBytes
    // writes for a 24-bit picture.
    QByteArray head = bmpBytes(QImage(1, 1, QImage::Format_RGB32)).left(54);
    // BMP rows are padded to a multiple of four bytes: a width of 5 gives 15 bytes and is stored
    // as 16, while 8000 gives 24000 and needs no padding. The 64-bit arithmetic keeps the products
    // with the height below from overflowing an int.
    const qint64 rowBytes = (qint64(size.width()) * 3 + 3) / 4 * 4;
    // Writes the value least significant byte first, as BMP headers hold their numbers, whatever
    // the byte order of the machine.
    const auto put32 = [&](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            head[at + i] = char(v >> (8 * i));
    };
    // File size, width, height and size of the pixel data, in that order. For 8000 x 6000 the file
    // is 54 + 24000 * 6000 = 144000054 bytes. The height stays positive, which in a BMP means that
    // the rows run from the bottom up.
    put32(2, quint32(54 + rowBytes * size.height()));
    put32(18, quint32(size.width()));
    put32(22, quint32(size.height()));
    put32(34, quint32(rowBytes * size.height()));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(head) != head.size())
        return false;
    // Bottom rows first: the lower half blue and yellow, the upper half red and green.
    const QByteArray lower = bmpBytes(row.copy(0, 1, size.width(), 1)).mid(54);
    // Each one-row BMP yields its pixel bytes with the padding included, so the two arrays can be
    // written over and over as finished rows.
    const QByteArray upper = bmpBytes(row.copy(0, 0, size.width(), 1)).mid(54);
    for (int y = 0; y < size.height(); ++y) {
        const QByteArray& bytes = y < size.height() / 2 ? lower : upper;
        if (file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

/// GIF fixtures made by patching the bytes of a one-frame gifBytes() file: after the 13-byte
/// header come 768 bytes of colours, the 8-byte graphic control and the frame's descriptor.
namespace gifat {
// The offsets follow from one another: 13 + 768 = 781 for the graphic control, 781 + 8 = 789 for
// the byte that opens the descriptor, then left at 790, top at 792, width at 794, height at 796
// and the flags at 798. The LZW code size comes right after, at 799. They hold only for a file
// with a global table of 256 colours and nothing between the table and the control.
constexpr qsizetype background = 11, colours = 13, control = 781, left = 790, top = 792,
                    flags = 798;
} // namespace gifat

// Stores two bytes, low byte first, as GIF does: 20000 is 0x4E20 and becomes 0x20, 0x4E. The array
// must already reach past at + 1, and a value above 65535 would lose its upper bits.
void put16(QByteArray& bytes, qsizetype at, int value)
{
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char(value >> 8);
}

/// The rows of `image` in the order an interlaced GIF stores them.
QImage interlacedRows(const QImage& image)
{
    // The copy brings along the format, the colour table and the row length, so whole rows can be
    // copied over it without looking at their pixels.
    QImage out = image.copy();
    int to = 0;
    // Four passes: every eighth row from 0, every eighth from 4, every fourth from 2, every second
    // from 1. Together they visit each row once, so a picture of 5 rows is stored as 0, 4, 2, 1,
    // 3, and passes that start below a short picture add nothing.
    for (const auto& [start, step] : {std::pair {0, 8}, {4, 8}, {2, 4}, {1, 2}})
        for (int y = start; y < image.height(); y += step)
            std::memcpy(out.scanLine(to++), image.constScanLine(y), size_t(image.bytesPerLine()));
    return out;
}

// Reorders the rows and sets the interlace bit, 0x40, in the frame's flags. Both are needed: a
// reader that takes the flag into account puts the rows back in place, and one that does not shows
// them shuffled.
QByteArray interlacedGif(const QImage& indexed)
{
    QImage stored = interlacedRows(indexed);
    QByteArray gif = gifBytes({stored});
    gif[gifat::flags] = char(gif[gifat::flags] | 0x40);
    return gif;
}

/// The frame's colours moved into a local table; the global one is inverted, so a reader
/// that ignores the local table shows a negative.
QByteArray localTableGif(const QImage& indexed)
{
    // The true colours have to be copied out before the global table is inverted, and the flags
    // set before the insertion. Inserting at 799 moves everything from the LZW code size on by 768
    // bytes, but leaves the offsets up to the flags as they were.
    QByteArray gif = gifBytes({indexed});
    const QByteArray table = gif.mid(gifat::colours, 768);
    for (qsizetype i = 0; i < 768; ++i)
        gif[gifat::colours + i] = char(~gif[gifat::colours + i]);
    // 0x80 announces a local table, and the low three bits give its size as 2 to the power of 7 +
    // 1, that is 256 colours or 768 bytes, the length inserted next.
    gif[gifat::flags] = char(gif[gifat::flags] | 0x87);
    gif.insert(gifat::flags + 1, table);
    return gif;
}

// Bit 0 of the graphic control's flags, its fourth byte, says that a transparent colour is in use;
// the byte at offset 6 names its index. Without the bit the index has no effect.
QByteArray transparentGif(const QImage& indexed, int index)
{
    QByteArray gif = gifBytes({indexed});
    gif[gifat::control + 3] = char(gif[gifat::control + 3] | 1);
    gif[gifat::control + 6] = char(index);
    return gif;
}

// Places the frame within a larger screen, so that part of the screen is not covered by it. The
// index written at the background offset names the colour in the global table for that part.
QByteArray offsetGif(const QImage& indexed, QSize screen, QPoint at, int backgroundIndex)
{
    QByteArray gif = gifBytes({indexed}, screen);
    put16(gif, gifat::left, at.x());
    put16(gif, gifat::top, at.y());
    gif[gifat::background] = char(backgroundIndex);
    return gif;
}

/// A one-frame GIF of `size` whose image data is the given 9-bit LZW codes (8-bit roots).
QByteArray gifWithCodes(QSize size, const QList<int>& codes)
{
    QImage frame(size, QImage::Format_Indexed8);
    frame.setColorTable({qRgb(200, 10, 10), qRgb(10, 200, 10), qRgb(10, 10, 200)});
    frame.fill(0u);
    // Keeps 800 bytes, up to and including the LZW code size, and drops the encoded pixels. With
    // 8-bit roots the codes 0 to 255 stand for colours, 256 clears the table, 257 ends the data
    // and the first entry defined by the data is 258.
    QByteArray gif = gifBytes({frame}).left(gifat::flags + 2); // up to the LZW code size
    QByteArray data;
    quint32 bits = 0;
    int count = 0;
    for (int code : codes) {
        bits |= quint32(code) << count;
        // Codes are packed from the lowest bit up, and full bytes are taken off as soon as they
        // are there. For 256, 257 the first code gives 0x00 and leaves one bit, the second fills
        // up 0x03 and leaves two, and the remainder is written as 0x02: 18 bits in three bytes.
        for (count += 9; count >= 8; count -= 8, bits >>= 8)
            data.append(char(bits & 0xFF));
    }
    if (count > 0)
        data.append(char(bits));
    // All the data goes into one sub-block whose length is a single byte, so it must not exceed
    // 255 bytes, which is 226 codes. The zero that follows ends the blocks and the semicolon the
    // file; the explicit length is needed because the literal begins with a zero byte.
    return gif + char(data.size()) + data + QByteArray("\0;", 2);
}

// GIF frames hold indices into a table of at most 256 colours. Reducing the colours here, once,
// lets the tests ask the image for its indices and patch the file to match.
QImage indexedOf(const QImage& image)
{
    return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
}

// Gives the reference result for the comparison with Qt. The format is named, so the reader need
// not guess it from damaged bytes, and a single read returns the first frame. A null image means
// that Qt could not decode the data.
QImage qtRead(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    return reader.read();
}

} // namespace

// Qt Test runs the private slots in the order declared and calls each _data slot right before its
// partner. The members live for the whole run, so a file written by one test is still there for
// the next unless it is removed or written over.
class tst_picture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void goodPictures_data();
    void goodPictures();
    void exifOrientation_data();
    void exifOrientation();
    void scaledDecode_data();
    void scaledDecode();
    void boundRule();
    void gifAgainstQt_data();
    void gifAgainstQt();
    void gifScaled_data();
    void gifScaled();
    void gifBroken_data();
    void gifBroken();
    void gifClaimedSize_data();
    void gifClaimedSize();
    void beyondQtAllocationLimit_data();
    void beyondQtAllocationLimit();
    void badPictures_data();
    void badPictures();
    void pathErrors_data();
    void pathErrors();
#ifdef Q_OS_UNIX
    void windows1252Names_data();
    void windows1252Names();
#endif
    void samples();
    void scanFloods_data();
    void scanFloods();
    void stoppedDecodeGivesUp_data();
    void stoppedDecodeGivesUp();
    void workerSupersedesAndCancels();
    void resampledWhileDecoding_data();
    void resampledWhileDecoding();
    void decodedOnceWhileHeld_data();
    void decodedOnceWhileHeld();
    void workerReusesTheShownPicture();
    void workersShareWhatTheyHold_data();
    void workersShareWhatTheyHold();
    void resampledToTheCell_data();
    void resampledToTheCell();

private:
    // Removed together with its contents when the test object is destroyed.
    QTemporaryDir m_dir;
    // Filled once by initTestCase and read by badPictures_data, which makes one row of each entry.
    QList<BadPicture> m_corpus;
    QString m_corpusDir;
};

// Called before the first test and before any _data slot. A failed check here makes Qt Test skip
// the remaining tests, so none of them runs against a missing folder or an empty corpus.
void tst_picture::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_corpusDir = m_dir.filePath("corpus");
    QVERIFY(QDir().mkdir(m_corpusDir));
    m_corpus = makeBadPictureCorpus(QDir(m_corpusDir));
    QVERIFY(!m_corpus.isEmpty());
}

void tst_picture::goodPictures_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("grey");

    // Small enough for the bound of 640 x 480, so no row is reduced and the size in the file is
    // also the size of the image.
    const QImage q = quadrants(QSize(64, 48));
    QTest::newRow("bmp 24-bit") << "a.bmp" << bmpBytes(q) << false;
    QTest::newRow("bmp top-down") << "b.bmp" << bmpBytes(q, true) << false;
    QTest::newRow("bmp 8-bit") << "c.bmp"
                               << qtBytes(q.convertToFormat(QImage::Format_Indexed8), "BMP")
                               << false;
    QTest::newRow("bmp rle8") << "d.bmp" << bmpRle8Bytes(q) << false;
    QTest::newRow("gif") << "e.gif" << gifBytes({q}) << false;
    {
        // The other 299 frames are one flat colour. If a later frame were shown or painted over
        // the first, the quarters would no longer match.
        QImage other = q.convertToFormat(QImage::Format_Indexed8);
        other.fill(2u);
        QList<QImage> frames(300, other);
        frames[0] = q;
        QTest::newRow("gif, first of 300 frames") << "f.gif" << gifBytes(frames) << false;
    }
    QTest::newRow("jpeg baseline") << "g.jpg" << jpegBytes(q) << false;
    QTest::newRow("jpeg progressive") << "h.jpg" << jpegBytes(q, 85, true) << false;
    QTest::newRow("jpeg grey") << "i.jpg" << jpegBytes(q.convertToFormat(QImage::Format_Grayscale8))
                               << true;
    QTest::newRow("jpeg cmyk") << "j.jpg" << cmykJpegBytes(q) << false;
    // The name promises a BMP and the bytes are a JPEG: the row passes only if the content decides
    // the format.
    QTest::newRow("jpeg named .bmp") << "k.bmp" << jpegBytes(q) << false;
}

void tst_picture::goodPictures()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, grey);
    QVERIFY(!bytes.isEmpty());
    const QString path = m_dir.filePath(fileName);
    QVERIFY(writeFile(path, bytes));

    const PictureRef picture = LoadPicture(path, QSize(640, 480));
    QVERIFY(picture);
    QCOMPARE(picture->naturalSize, QSize(64, 48));
    QCOMPARE(picture->image.size(), QSize(64, 48));
    // JPEG and the reduction of colours both shift values a little, so the quarters are compared
    // by near and not for equality.
    compareQuadrants(picture->image, {R, G, B, Y}, grey);
    // RGB32 must hold opaque words, or painting it would show garbage.
    if (picture->image.format() == QImage::Format_RGB32)
        QCOMPARE(qAlpha(reinterpret_cast<const QRgb*>(picture->image.constBits())[0]), 255);
}

void tst_picture::exifOrientation_data()
{
    // Orientations 5 to 8 swap the axes, hence 48 x 64. For 6, a quarter turn clockwise, the
    // stored R G over B Y brings the left column to the top, lower colour first: B R over Y G. A
    // value beyond 8 is expected to leave the picture as stored.
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("natural");
    QTest::addColumn<Quadrants>("expected");
    QTest::addColumn<bool>("grey");

    QTest::newRow("1 as stored") << 1 << QSize(64, 48) << Quadrants {R, G, B, Y} << false;
    QTest::newRow("2 mirrored") << 2 << QSize(64, 48) << Quadrants {G, R, Y, B} << false;
    QTest::newRow("3 half turn") << 3 << QSize(64, 48) << Quadrants {Y, B, G, R} << false;
    QTest::newRow("4 flipped") << 4 << QSize(64, 48) << Quadrants {B, Y, R, G} << false;
    QTest::newRow("5 transposed") << 5 << QSize(48, 64) << Quadrants {R, B, G, Y} << false;
    QTest::newRow("6 quarter clockwise") << 6 << QSize(48, 64) << Quadrants {B, R, Y, G} << false;
    QTest::newRow("7 transverse") << 7 << QSize(48, 64) << Quadrants {Y, G, B, R} << false;
    QTest::newRow("8 quarter anticlockwise")
        << 8 << QSize(48, 64) << Quadrants {G, Y, R, B} << false;
    QTest::newRow("6 quarter clockwise, grey")
        << 6 << QSize(48, 64) << Quadrants {B, R, Y, G} << true;
    QTest::newRow("9 unknown, as stored") << 9 << QSize(64, 48) << Quadrants {R, G, B, Y} << false;
}

void tst_picture::exifOrientation()
{
    QFETCH(int, orientation);
    QFETCH(QSize, natural);
    QFETCH(Quadrants, expected);
    QFETCH(bool, grey);
    QImage stored = quadrants(QSize(64, 48));
    if (grey)
        stored.convertTo(QImage::Format_Grayscale8);
    const QByteArray bytes = withExifOrientation(jpegBytes(stored), orientation);
    const QString path = m_dir.filePath(QString("exif%1%2.jpg").arg(orientation).arg(grey));
    QVERIFY(writeFile(path, bytes));

    const PictureRef picture = LoadPicture(path, QSize(640, 480));
    QCOMPARE(picture->naturalSize, natural);
    QCOMPARE(picture->image.size(), natural);
    compareQuadrants(picture->image, expected, grey);

    // Qt's own reader agrees on the meaning of each orientation.
    QImageReader reader(path);
    reader.setAutoTransform(true);
    compareQuadrants(reader.read(), expected, grey);
}

void tst_picture::scaledDecode_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("bound");
    QTest::addColumn<QSize>("natural");
    QTest::addColumn<QSize>("decoded");

    // One encoded photo serves several rows, which then differ only in their bound. The decoded
    // size must cover the bound in both directions, so the larger of the two ratios decides.
    const QByteArray photo = jpegBytes(quadrants(QSize(4000, 3000)), 75);
    QTest::newRow("jpeg, a quarter covers exactly")
        << "s1.jpg" << photo << QSize(1000, 750) << QSize(4000, 3000) << QSize(1000, 750);
    // 1001 of 4000 is just over 2/8, so the next eighth is taken: 3/8 of 4000 x 3000 is 1500 x
    // 1125.
    QTest::newRow("jpeg, one pixel more needs 3/8")
        << "s2.jpg" << photo << QSize(1001, 750) << QSize(4000, 3000) << QSize(1500, 1125);
    // 2400 of 4000 is 0.6, which 5/8 would cover with 2500 x 1875, yet the full 4000 x 3000 is
    // expected.
    QTest::newRow("jpeg, 5/8 would cover: the full size is quicker")
        << "s2b.jpg" << photo << QSize(2400, 1800) << QSize(4000, 3000) << QSize(4000, 3000);
    // The width would do with 1/40, but 1200 of 3000 is 0.4: 3/8 gives only 1125 lines, so 4/8 is
    // needed.
    QTest::newRow("jpeg, the height decides")
        << "s3.jpg" << photo << QSize(100, 1200) << QSize(4000, 3000) << QSize(2000, 1500);
    // 1920 of 6000 is 0.32 and 1080 of 4000 is 0.27. The width asks for more, and 3/8 gives 2250 x
    // 1500.
    QTest::newRow("jpeg, 24 MP for 1080 lines")
        << "s4.jpg" << jpegBytes(quadrants(QSize(6000, 4000)), 75) << QSize(1920, 1080)
        << QSize(6000, 4000) << QSize(2250, 1500);
    QTest::newRow("jpeg, smaller than the bound: as it is")
        << "s5.jpg" << jpegBytes(quadrants(QSize(400, 300))) << QSize(1920, 1080) << QSize(400, 300)
        << QSize(400, 300);
    QTest::newRow("jpeg turned by EXIF: the bound is upright")
        << "s6.jpg" << withExifOrientation(photo, 6) << QSize(750, 1000) << QSize(3000, 4000)
        << QSize(750, 1000);
    QTest::newRow("jpeg progressive")
        << "s7.jpg" << jpegBytes(quadrants(QSize(4000, 3000)), 75, true) << QSize(500, 375)
        << QSize(4000, 3000) << QSize(500, 375);
    QTest::newRow("bmp reduced after decoding")
        << "s8.bmp" << bmpBytes(quadrants(QSize(3000, 2000))) << QSize(300, 200)
        << QSize(3000, 2000) << QSize(300, 200);
    // The ratios are 300/1200 and 300/900. The larger, a third, gives 400 x 300, which covers the
    // square bound instead of fitting inside it.
    QTest::newRow("gif reduced to cover the bound")
        << "s9.gif" << gifBytes({quadrants(QSize(1200, 900))}) << QSize(300, 300)
        << QSize(1200, 900) << QSize(400, 300);
    // At 1.2 times the bound the picture is expected to stay as it is rather than be reduced to
    // 300 x 200.
    QTest::newRow("bmp a little larger: kept")
        << "s10.bmp" << bmpBytes(quadrants(QSize(360, 240))) << QSize(300, 200) << QSize(360, 240)
        << QSize(360, 240);
}

void tst_picture::scaledDecode()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, bound);
    QFETCH(QSize, natural);
    QFETCH(QSize, decoded);
    const QString path = m_dir.filePath(fileName);
    QVERIFY(writeFile(path, bytes));

    const PictureRef picture = LoadPicture(path, bound);
    QCOMPARE(picture->naturalSize, natural);
    QCOMPARE(picture->image.size(), decoded);
    // Only the row with EXIF orientation 6 is upright, so a height above the width is enough to
    // tell which order of colours to expect.
    const bool turned = natural.height() > natural.width();
    compareQuadrants(picture->image, turned ? Quadrants {B, R, Y, G} : Quadrants {R, G, B, Y});
}

void tst_picture::boundRule()
{
    // Stored on its side and stood upright by EXIF: the rule is asked with the upright size,
    // and half a 1920 x 1080 screen's width needs only 3/8 of the picture, not 3/4 (which
    // would be decoded at the quicker full size).
    const QString jpeg = m_dir.filePath("rule.jpg");
    QVERIFY(writeFile(jpeg, withExifOrientation(jpegBytes(quadrants(QSize(4000, 3000)), 75), 6)));
    // Records each size the rule is asked about. The comparison below demands exactly one call,
    // with the upright size and not the stored 4000 x 3000.
    QList<QSize> asked;
    const auto halfScreenIfTall = [&](QSize natural) {
        asked << natural;
        return natural.height() > natural.width() ? QSize(960, 1080) : QSize(1920, 1080);
    };
    PictureRef picture = LoadPicture(jpeg, halfScreenIfTall);
    QCOMPARE(asked, QList<QSize>({QSize(3000, 4000)}));
    // For 960 x 1080 the ratios are 0.32 and 0.27, so 3/8 of 3000 x 4000 is decoded. The answer
    // for a wide picture, 1920 across, would need 0.64 and so a far larger decode.
    QCOMPARE(picture->image.size(), QSize(1125, 1500));

    const QString bmp = m_dir.filePath("rule.bmp");
    QVERIFY(writeFile(bmp, bmpBytes(quadrants(QSize(1000, 600)))));
    picture = LoadPicture(bmp, [](QSize natural) { return natural / 5; });
    QCOMPARE(picture->image.size(), QSize(200, 120));
}

void tst_picture::gifAgainstQt_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The odd width and height keep the rows from ending on a round number of bytes or interlacing
    // passes. The numbers given to photoLike are fixed, so the same picture is made on every run.
    const QImage photo = indexedOf(photoLike(QSize(97, 61), 7));
    const QImage q = indexedOf(quadrants(QSize(64, 48)));
    QTest::newRow("photo-like, 256 colours") << gifBytes({photo});
    QTest::newRow("interlaced") << interlacedGif(photo);
    QTest::newRow("interlaced, 5 rows") << interlacedGif(indexedOf(photoLike(QSize(9, 5), 3)));
    QTest::newRow("local colour table") << localTableGif(photo);
    // The index is read from the lower right quarter, so the yellow part is the one that turns
    // transparent.
    QTest::newRow("transparent index") << transparentGif(q, q.pixelIndex(40, 30));
    QTest::newRow("frame at an offset, background colour")
        << offsetGif(q, QSize(100, 70), QPoint(20, 9), q.pixelIndex(0, 0));
    // The four bytes replace left and top in one go, low bytes first: 5 and 7.
    QTest::newRow("frame at an offset, transparent")
        << transparentGif(q, 200).replace(gifat::left, 4, QByteArray("\x05\0\x07\0", 4));
    QTest::newRow("one pixel") << gifBytes({indexedOf(quadrants(QSize(1, 1)))});
    // Clear, 1, then 258: the code being defined (1 1), then 259 = 1 1 1, end.
    QTest::newRow("a code that is being defined")
        << gifWithCodes(QSize(8, 2), {256, 1, 258, 259, 2, 257});
    QTest::newRow("codes of 9 to 12 bits, a clear when full")
        << gifBytes({indexedOf(photoLike(QSize(320, 200), 11))});
    QTest::newRow("cut in its data") << [&] {
        const QByteArray gif = gifBytes({photo});
        return gif.left(gif.size() / 2);
    }();
}

void tst_picture::gifAgainstQt()
{
    QFETCH(QByteArray, bytes);
    const QString path = m_dir.filePath("vsqt.gif");
    QVERIFY(writeFile(path, bytes));
    const QImage qt = qtRead(bytes);
    QVERIFY(!qt.isNull());

    // The bound is larger than any of these pictures, so nothing is reduced and each pixel has its
    // counterpart in Qt's image.
    const PictureRef picture = LoadPicture(path, QSize(4000, 4000));
    QCOMPARE(picture->naturalSize, QImageReader(path).size());
    QCOMPARE(picture->image.size(), qt.size());
    QCOMPARE(picture->image.hasAlphaChannel(), qt.hasAlphaChannel());
    // Brings both images to one format, so that only the pixels shown count and not how they are
    // stored. Premultiplied, a fully transparent pixel is zero whatever colour lay beneath it. The
    // sizes were compared above, so the loops stay inside both images.
    const QImage ours = picture->image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage theirs = qt.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x)
            if (ours.pixel(x, y) != theirs.pixel(x, y))
                QFAIL(qPrintable(QString("pixel %1,%2: %3 != Qt's %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(ours.pixel(x, y), 8, 16, QChar('0'))
                                     .arg(theirs.pixel(x, y), 8, 16, QChar('0'))));
}

void tst_picture::gifScaled_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("bound");
    QTest::addColumn<QSize>("decoded");
    QTest::addColumn<bool>("stripes");
    const QImage q = indexedOf(quadrants(QSize(1200, 900)));
    // A bound of 500 x 100 asks for 5/12 by the width, that is 2.4 source pixels for each one
    // kept: 900 lines become 375. A reader that can only step over whole pixels would miss this
    // size.
    QTest::newRow("a third") << gifBytes({q}) << QSize(300, 300) << QSize(400, 300) << false;
    QTest::newRow("not an integer ratio")
        << gifBytes({q}) << QSize(500, 100) << QSize(500, 375) << false;
    QTest::newRow("interlaced") << interlacedGif(q) << QSize(160, 120) << QSize(160, 120) << false;
    QTest::newRow("a quarter larger: kept")
        << gifBytes({q}) << QSize(1000, 750) << QSize(1200, 900) << false;
    // The height decides: 1001 * 77 / 777 is about 99.2, and the width expected is 100, so a
    // fraction is rounded up.
    QTest::newRow("local table, odd size") << localTableGif(indexedOf(quadrants(QSize(1001, 777))))
                                           << QSize(77, 77) << QSize(100, 77) << false;
    // Black and white stripes one pixel wide average to grey, where picking pixels would not.
    const auto stripes = [](QSize size, bool across) {
        QImage image(size, QImage::Format_Indexed8);
        image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, uint((across ? y : x) % 2));
        return image;
    };
    // Each output pixel covers 4 x 4 source pixels, two black columns and two white, so its mean
    // is 127.5. Taking one pixel of each block would give pure black or pure white.
    QTest::newRow("columns to grey")
        << gifBytes({stripes(QSize(400, 300), false)}) << QSize(100, 75) << QSize(100, 75) << true;
    // The rows of one output row arrive in different passes of the interlacing.
    QTest::newRow("interlaced rows to grey") << interlacedGif(stripes(QSize(400, 320), true))
                                             << QSize(100, 80) << QSize(100, 80) << true;
}

void tst_picture::gifScaled()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, bound);
    QFETCH(QSize, decoded);
    QFETCH(bool, stripes);
    const QString path = m_dir.filePath("scaled.gif");
    QVERIFY(writeFile(path, bytes));
    const PictureRef picture = LoadPicture(path, bound);
    QCOMPARE(picture->image.size(), decoded);
    if (!stripes) {
        compareQuadrants(picture->image, {R, G, B, Y});
        return;
    }
    const QImage& image = picture->image;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            // The tolerance of 2 takes in either way of rounding 127.5. Equal channels are asked
            // for as well, since a grey must not pick up a tint.
            QVERIFY2(std::abs(qRed(c) - 128) <= 2 && qRed(c) == qGreen(c) && qRed(c) == qBlue(c),
                qPrintable(QString("%1,%2: %3").arg(x).arg(y).arg(QColor(c).name())));
        }
}

void tst_picture::gifBroken_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("pixels"); // how many pixels of the top row decode; 0: error 481
    // An intact file whose prefixes make the cut rows: 781 bytes end before the graphic control,
    // 799 just before the LZW code size and 800 just after it.
    const QByteArray good = gifBytes({indexedOf(quadrants(QSize(8, 2)))});
    QTest::newRow("trailer before any frame") << good.left(gifat::control) + ';' << 0;
    QTest::newRow("cut after the descriptor") << good.left(gifat::flags + 1) << 0;
    QTest::newRow("no data") << good.left(gifat::flags + 2) + QByteArray("\0;", 2) << 0;
    QTest::newRow("end code first") << gifWithCodes(QSize(8, 2), {256, 257}) << 0;
    // Code 258 can only be defined by the codes before it. Right after a clear there are none, so
    // it refers to nothing and no pixel is produced.
    QTest::newRow("a table code first") << gifWithCodes(QSize(8, 2), {256, 258, 1}) << 0;
    QTest::newRow("LZW code size 12") << [&] {
        QByteArray gif = good;
        gif[gifat::flags + 1] = 12;
        return gif;
    }() << 0;
    // After 1, 1 the table reaches only to 258, so 300 is beyond even the entry about to be
    // defined. The two pixels before it count, the codes after it do not.
    QTest::newRow("a code past the table: the frame so far")
        << gifWithCodes(QSize(8, 2), {256, 1, 1, 300, 1, 1}) << 2;
    // Three codes fill 27 bits and the padding adds 5, too few for another code of 9 bits. The
    // data simply runs out after two pixels.
    QTest::newRow("no end code: the frame so far") << gifWithCodes(QSize(8, 2), {256, 1, 2}) << 2;
}

void tst_picture::gifBroken()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, pixels);
    const QString path = m_dir.filePath("broken.gif");
    QVERIFY(writeFile(path, bytes));
    PictureRef picture;
    const std::optional<int> error = errorOf(path, QSize(640, 480), &picture);
    // No error counts as 0, so one comparison covers both kinds of row. Those without a pixel end
    // here, because there is no picture to look at.
    QCOMPARE(error.value_or(0), pixels == 0 ? ErrorNumber::InvalidPicture : 0);
    if (pixels == 0)
        return;
    const QImage& image = picture->image;
    QCOMPARE(image.size(), QSize(8, 2));
    // Index 1 of the table made in gifWithCodes, the first colour that both partly decoded rows
    // give.
    QCOMPARE(image.pixel(0, 0), qRgb(10, 200, 10));
    QVERIFY(image.pixel(pixels - 1, 0) != qRgb(0, 0, 0));
    // The rest of the frame stays black, as Qt's reader leaves a frame cut short.
    for (int x = pixels; x < 8; ++x)
        QCOMPARE(image.pixel(x, 0), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(7, 1), qRgb(0, 0, 0));
}

void tst_picture::gifClaimedSize_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("expected");
    const QImage frame = indexedOf(quadrants(QSize(32, 24)));
    // The screen and, through the bytes 4 and 6 past left, the frame's width and height all claim
    // 20000, while the data is still that of a 32 x 24 frame.
    QByteArray claim = gifBytes({frame}, QSize(20000, 20000));
    put16(claim, gifat::left + 4, 20000);
    put16(claim, gifat::left + 6, 20000);
    QTest::newRow("20000 x 20000 in 1 KB: refused") << claim << 481;
    // Long enough for its length to vouch for the claim: a full-size decode would need 1.6 GB.
    QTest::newRow("20000 x 20000 in 200 KB: screen-sized")
        << claim + QByteArray(200 * 1024, '\0') << 0;
}

void tst_picture::gifClaimedSize()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, expected);
    const QString path = m_dir.filePath("claim.gif");
    QVERIFY(writeFile(path, bytes));
    const QSize bound(1920, 1080);
    PictureRef picture;
    QElapsedTimer timer;
    timer.start();
    const std::optional<int> error = errorOf(path, bound, &picture);
    // A hang guard only: the decode stops where the data ends.
    QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(error.value_or(0), expected);
    if (expected != 0)
        return;
    QCOMPARE(picture->naturalSize, QSize(20000, 20000));
    // 1920 of 20000 is 0.096 and 1080 of 20000 is 0.054. The larger ratio applies to both sides,
    // hence a square of 1920, at most 14745600 bytes.
    QCOMPARE(picture->image.size(), QSize(1920, 1920));
    QVERIFY(picture->image.sizeInBytes() <= qint64(1920) * 1920 * 4);
    // The 32 x 24 pixels of data wrap along the top row; the rest stays the background.
    QCOMPARE(picture->image.pixel(1000, 1000), picture->image.pixel(1919, 1919));
}

void tst_picture::beyondQtAllocationLimit_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QSize>("natural");
    QTest::newRow("bmp 8000 x 6000, 24-bit") << "big.bmp" << QSize(8000, 6000);
    QTest::newRow("jpeg 49 megapixels") << "big.jpg" << QSize(8576, 5720);
}

void tst_picture::beyondQtAllocationLimit()
{
    QFETCH(QString, fileName);
    QFETCH(QSize, natural);
    const QString path = m_dir.filePath(fileName);
    if (fileName.endsWith(".bmp"))
        QVERIFY(writeLargeBmp(path, natural));
    else
        QVERIFY(writeFile(path, jpegBytes(quadrants(natural), 60)));
    // The limit is a setting of the whole process. It is read before the decode and compared after
    // it, because a decode that raised it and left it so would change every later use of
    // QImageReader.
    const int limit = QImageReader::allocationLimit();

    const PictureRef picture = LoadPicture(path, QSize(1920, 1080));
    QCOMPARE(picture->naturalSize, natural);
    // Kept at about the size that covers the screen, not at its own.
    QVERIFY2(picture->image.height() >= 1080 && picture->image.height() <= 2 * 1440,
        qPrintable(QString::number(picture->image.height())));
    compareQuadrants(picture->image, {R, G, B, Y});
    QCOMPARE(QImageReader::allocationLimit(), limit);
    // These files run to over a hundred megabytes for the BMP, so they are not left until the
    // folder is removed.
    QFile::remove(path);
}

void tst_picture::badPictures_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("expected");
    // The corpus has to be filled by now, which the order of Qt Test ensures. The row's name joins
    // file and reason, so a failure says which defect was not handled.
    for (const BadPicture& bad : std::as_const(m_corpus))
        QTest::newRow(qPrintable(bad.fileName + ": " + bad.what)) << bad.fileName << bad.expected;
}

void tst_picture::badPictures()
{
    QFETCH(QString, fileName);
    QFETCH(int, expected);
    const QSize bound(640, 480);
    PictureRef picture;
    const std::optional<int> error = errorOf(QDir(m_corpusDir).filePath(fileName), bound, &picture);
    // Three kinds of expectation: 0 must load, a positive number must fail with exactly that
    // error, and a negative one may do either, but if it fails then only with InvalidPicture.
    if (expected == 0 || (expected < 0 && !error)) {
        QVERIFY2(!error, qPrintable(QString("error %1").arg(error.value_or(0))));
        QVERIFY(picture && !picture->image.isNull());
        QVERIFY(!picture->naturalSize.isEmpty());
        // Whatever the header claimed, no more than about a screen-sized picture stays.
        QVERIFY(qint64(picture->image.width()) * picture->image.height()
            <= 4 * qint64(bound.width()) * bound.height());
    } else {
        QCOMPARE(error.value_or(0), expected < 0 ? ErrorNumber::InvalidPicture : expected);
    }
}

void tst_picture::pathErrors_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("expected");
    const QString dir = m_dir.path();
    // Needed by the row that uses a file as if it were a folder. It must exist, or that row would
    // be no different from a missing folder.
    QVERIFY(writeFile(dir + "/plain.bmp", bmpBytes(quadrants(QSize(8, 8)))));

    QTest::newRow("missing file") << dir + "/missing.jpg" << ErrorNumber::FileNotFound;
#ifdef Q_OS_UNIX
    // On Windows QFile::link makes a shell shortcut, a file of its own, and devices have no
    // path in a folder.
    QVERIFY(QFile::link(dir + "/nowhere.jpg", dir + "/dangling.jpg"));
    QTest::newRow("dangling link") << dir + "/dangling.jpg" << ErrorNumber::FileNotFound;
    // The device never comes to an end when read, so it has to be refused rather than read as a
    // file.
    QTest::newRow("a device") << "/dev/zero" << ErrorNumber::InvalidPicture;
#endif
    QTest::newRow("empty path") << QString() << ErrorNumber::FileNotFound;
    QTest::newRow("missing folder") << dir + "/nofolder/a.jpg" << ErrorNumber::PathNotFound;
    QTest::newRow("a file as folder") << dir + "/plain.bmp/a.jpg" << ErrorNumber::PathNotFound;
    QTest::newRow("a folder") << dir << ErrorNumber::InvalidPicture;
}

void tst_picture::pathErrors()
{
    QFETCH(QString, path);
    QFETCH(int, expected);
    QCOMPARE(errorOf(path, QSize(640, 480)).value_or(0), expected);
}

#ifdef Q_OS_UNIX
void tst_picture::windows1252Names_data()
{
    // A name as a Windows-1252 line gives it: its text, and the bytes the line held.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // What is on disk: native names, a folder where one ends in '/'. A file whose name is
    // valid UTF-8 is blue, one with Windows-1252 bytes red.
    QTest::addColumn<QByteArrayList>("made");
    QTest::addColumn<QRgb>("shown"); // 0: not shown
    QTest::addColumn<int>("error");

    const QString cafe = QString::fromUtf8("café.bmp");
    // A hex escape in C++ takes in all the hex digits that follow it. Here a dot comes next, so it
    // ends where it should; a name with a letter from a to f after the escape would have to be
    // split into two literals.
    const QByteArray cafeBytes = "caf\xE9.bmp";
    const QByteArray cafeUtf8 = "caf\xC3\xA9.bmp";
    QTest::newRow("the file of the line's bytes")
        << cafe << cafeBytes << QByteArrayList {cafeBytes} << R << 0;
    QTest::newRow("the UTF-8 spelling where the bytes name nothing")
        << cafe << cafeBytes << QByteArrayList {cafeUtf8} << B << 0;
    QTest::newRow("both spellings: the line's bytes")
        << cafe << cafeBytes << QByteArrayList {cafeUtf8, cafeBytes} << R << 0;
    QTest::newRow("neither spelling") << cafe << cafeBytes << QByteArrayList {} << 0u << 53;
    QTest::newRow("a name read as text does not take the bytes")
        << cafe << QByteArray() << QByteArrayList {cafeBytes} << 0u << 53;
    // Byte 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so the row
    // tells the two apart.
    QTest::newRow("a euro sign") << QString::fromUtf8("€uro.bmp") << QByteArray("\x80uro.bmp")
                                 << QByteArrayList {"\x80uro.bmp"} << R << 0;

    const QString beach = QString::fromUtf8("Été/plage.bmp");
    const QByteArray beachBytes = "\xC9t\xE9/plage.bmp";
    QTest::newRow("a folder of the line's bytes")
        << beach << beachBytes << QByteArrayList {"\xC9t\xE9/", beachBytes} << R << 0;
    QTest::newRow("a folder in UTF-8 only")
        << beach << beachBytes
        << QByteArrayList {"\xC3\x89t\xC3\xA9/", "\xC3\x89t\xC3\xA9/plage.bmp"} << B << 0;
    // Here the folder exists and only the file is missing, and the error differs from that of the
    // next row, where there is no folder either.
    QTest::newRow("the folder of the bytes, without the file")
        << beach << beachBytes << QByteArrayList {"\xC9t\xE9/"} << 0u << 53;
    QTest::newRow("no folder in either spelling")
        << beach << beachBytes << QByteArrayList {} << 0u << 76;
}

void tst_picture::windows1252Names()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArrayList, made);
    QFETCH(QRgb, shown);
    QFETCH(int, error);
    // Each row gets a folder of its own, or a spelling left by an earlier row could be found by
    // mistake. The files object is declared after it and so is destroyed first, while the folder
    // is still there.
    QTemporaryDir dir;
    test::ByteNamedFiles files;
    const QByteArray native = QFile::encodeName(dir.path()) + '/';
    for (const QByteArray& entry : made) {
        if (entry.endsWith('/')) {
            QVERIFY(files.makeFolder(native + entry));
            continue;
        }
        // The colour records which spelling a file was stored under, so one pixel of the decoded
        // picture tells which file was opened. The byte 0xE9 followed by a dot is not valid UTF-8
        // and gives red.
        const QRgb colour = QByteArrayView(entry).isValidUtf8() ? B : R;
        QImage solid(8, 8, QImage::Format_RGB32);
        solid.fill(colour);
        files.write(native + entry, bmpBytes(solid));
    }
    // Empty bytes stand for a name that was read as text. Otherwise the native path is built from
    // the same folder, so the text and the bytes name the same place in two spellings.
    const FilePath path(dir.filePath(name), bytes.isEmpty() ? QByteArray() : native + bytes);
    try {
        const PictureRef picture = LoadPicture(path, QSize(8, 8));
        // Reached only when a picture was loaded, so a row that expects an error fails here,
        // before its colour of 0 is compared.
        QCOMPARE(error, 0);
        QCOMPARE(picture->image.pixel(4, 4), shown);
    } catch (const Error& e) {
        QCOMPARE(e.number(), error);
        // The message names the file as the user reads it.
        QVERIFY2(e.description().contains(dir.filePath(name)), qPrintable(e.description()));
    }
}
#endif

void tst_picture::samples()
{
    // The demo's pictures: each format, wide, tall and square, all shown.
    const QDir dir(QStringLiteral(LUMORA_SAMPLES_DIR));
    const QStringList names = dir.entryList({"*.bmp", "*.gif", "*.jpg"}, QDir::Files);
    // Collects the file extensions and shapes met. The comparison at the end asks for exactly
    // these six, so an empty folder fails, as does a set of samples that has lost its only square
    // picture.
    QSet<QString> kinds;
    for (const QString& name : names) {
        const PictureRef picture = LoadPicture(dir.filePath(name), QSize(1920, 1080));
        const QSize size = picture->naturalSize;
        QVERIFY2(!picture->image.isNull(), qPrintable(name));
        kinds << name.section('.', -1);
        kinds << (size.width() == size.height() ? "square"
                : size.width() > size.height()  ? "wide"
                                                : "tall");
    }
    QCOMPARE(kinds, QSet<QString>({"bmp", "gif", "jpg", "wide", "tall", "square"}));
}

void tst_picture::scanFloods_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("scans");
    QTest::addColumn<bool>("loads");
    QTest::newRow("12 MP, 40 scans") << QSize(4000, 3000) << 40 << true;
    // More passes over the whole picture than a second's work: refused before any.
    QTest::newRow("12 MP, 200 scans") << QSize(4000, 3000) << 200 << false;
    QTest::newRow("small, 400 scans") << QSize(200, 150) << 400 << true;
    // This is 30000 pixels * 2000 = 60 million pixel passes, well below the 480 million of the
    // first row, which loads. The number of scans must therefore count by itself, not only the
    // work they make.
    QTest::newRow("small, 2000 scans") << QSize(200, 150) << 2000 << false;
}

void tst_picture::scanFloods()
{
    QFETCH(QSize, size);
    QFETCH(int, scans);
    QFETCH(bool, loads);
    const QString path = m_dir.filePath(QStringLiteral("scans.jpg"));
    QVERIFY(writeFile(path, withScans(jpegBytes(photoLike(size), 85, true), scans)));
    try {
        const PictureRef picture = LoadPicture(path, QSize(800, 600));
        // A row meant to be refused fails here if it loads, and one meant to load fails in the
        // handler below, with the description of the error.
        QVERIFY(loads);
        QCOMPARE(picture->naturalSize, size);
    } catch (const Error& e) {
        QVERIFY2(!loads, qPrintable(e.description()));
        QCOMPARE(e.number(), ErrorNumber::InvalidPicture);
    }
}

void tst_picture::stoppedDecodeGivesUp_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("GIF that takes half a minute") << slowGifBytes(QSize(65535, 65535));
    QTest::newRow("JPEG") << jpegBytes(photoLike(QSize(1200, 900)));
    QTest::newRow("progressive JPEG") << jpegBytes(photoLike(QSize(1200, 900)), 85, true);
}

void tst_picture::stoppedDecodeGivesUp()
{
    QFETCH(QByteArray, bytes);
    const QString path = m_dir.filePath(QStringLiteral("stopped"));
    QVERIFY(writeFile(path, bytes));
    // Past its budget before it starts: the decoders give up at their first check.
    decode::Control late(decode::Clock::now());
    // Needs a name: an unnamed temporary would end with its own statement, before LoadPicture is
    // called. It is declared after the control it refers to and so goes first.
    const decode::Scope scope(late);
    try {
        (void)LoadPicture(path, QSize(640, 480));
        QFAIL("a stopped decode gave a picture");
    } catch (const Error& e) {
        QCOMPARE(e.number(), ErrorNumber::InvalidPicture);
    }
}

void tst_picture::workerSupersedesAndCancels()
{
    const QString slow = m_dir.filePath(QStringLiteral("slow.gif"));
    const QString small = m_dir.filePath(QStringLiteral("small.jpg"));
    QVERIFY(writeFile(slow, slowGifBytes(QSize(65535, 65535))));
    QVERIFY(writeFile(small, jpegBytes(quadrants(QSize(64, 48)))));
    const auto request = [](const QString& path) {
        PictureWorker::Request r;
        r.path = path;
        // The bound says how large a decode must be at least, the target the exact size of the
        // finished image. Here both are half of the 64 x 48 JPEG.
        r.bound = [](QSize) { return QSize(32, 24); };
        r.target = [](QSize) { return QSize(32, 24); };
        return r;
    };
    // The results, the callback and the counter are declared outside the block of the worker that
    // uses them, so they are still valid while it is being destroyed.
    QList<DecodeResult> results;
    const auto keep = [&](const DecodeResult& r) { results.append(r); };
    std::atomic<int> started = 0;
    {
        // The second option is a hook that counts the decodes begun. The waits on it make sure
        // that a slow decode is really under way before it is replaced or torn down.
        PictureWorker worker(PictureWorker::Options {defaultDecodeHelper(), [&] { ++started; }});
        // A newer request takes the place of the one decoding: only its result comes.
        worker.request(request(slow), keep);
        // The QTRY macros process events while they wait, so results delivered through the event
        // loop can arrive. A plain sleep would hold them up.
        QTRY_COMPARE_WITH_TIMEOUT(started.load(), 1, 10000);
        worker.request(request(small), keep);
        QVERIFY(worker.busy());
        QTRY_VERIFY_WITH_TIMEOUT(!worker.busy(), 10000);
        QCOMPARE(results.size(), 1);
        QCOMPARE(results[0].path, small);
        QVERIFY(results[0].picture);
        QCOMPARE(results[0].picture->image.size(), QSize(32, 24));
        QCOMPARE(results[0].picture->naturalSize, QSize(64, 48));

        // A cancelled decode delivers nothing, and the worker goes on with the next.
        worker.request(request(slow), keep);
        // The worker must be free at once, not when the slow decode ends. If that decode still
        // delivered something, it would take the place of the missing file's result below.
        worker.cancel();
        QVERIFY(!worker.busy());
        worker.request(request(m_dir.filePath(QStringLiteral("gone.jpg"))), keep);
        QTRY_COMPARE_WITH_TIMEOUT(results.size(), 2, 10000);
        QCOMPARE(results[1].error, ErrorNumber::FileNotFound);
        QVERIFY(!results[1].picture);

        // Within its cap or not at all: too slow counts as unreadable.
        PictureWorker::Request timed = request(slow);
        timed.cap = std::chrono::milliseconds(300);
        worker.request(std::move(timed), keep);
        QTRY_COMPARE_WITH_TIMEOUT(results.size(), 3, 20000);
        QCOMPARE(results[2].error, ErrorNumber::InvalidPicture);

        // Ending the worker in the middle of a decode stops it.
        const int before = started;
        worker.request(request(slow), keep);
        QTRY_COMPARE_WITH_TIMEOUT(started.load(), before + 1, 10000);
    }
    // Still three after the worker is gone: the decode that was cut off by its end has added
    // nothing.
    QCOMPARE(results.size(), 3);
}

void tst_picture::resampledWhileDecoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<bool>("poolBusy");
    QTest::addColumn<bool>("compact");
    // 900 x 600 goes to 333 x 222, a reduction by about 2.7, so the edges of the output pixels do
    // not fall on those of the source.
    const QImage photo = photoLike(QSize(900, 600), 3);
    // The rows decoded pass through a few bands' worth that are written over further down.
    const QImage tall = photoLike(QSize(240, 4800), 5);
    // The first rows are run twice, with the thread pool free and with it taken, since bands can
    // be resampled on either side and have to come out alike.
    for (const bool busy : {false, true}) {
        // With every pool thread busy the decode makes each band itself before its rows go.
        const char* pool = busy ? ", pool busy" : "";
        QTest::addRow("upright, reduced%s", pool)
            << jpegBytes(photo) << QSize(333, 222) << busy << false;
        QTest::addRow("tall, rows used again%s", pool)
            << jpegBytes(tall) << QSize(50, 1000) << busy << false;
        // A still picture is written in three bytes a pixel as its rows are resampled.
        QTest::addRow("upright, packed%s", pool)
            << jpegBytes(photo) << QSize(333, 222) << busy << true;
    }
    QTest::newRow("upright, grown")
        << jpegBytes(photo.scaled(90, 60)) << QSize(400, 300) << false << false;
    QTest::newRow("grey") << jpegBytes(photo.convertToFormat(QImage::Format_Grayscale8))
                          << QSize(301, 200) << false << false;
    // Packing applies to colour pictures of 32 bits a pixel. A grey one already has one byte a
    // pixel, and the test expects it to keep its format.
    QTest::newRow("grey: never packed")
        << jpegBytes(photo.convertToFormat(QImage::Format_Grayscale8)) << QSize(301, 200) << false
        << true;
    QTest::newRow("CMYK") << cmykJpegBytes(photo) << QSize(333, 222) << false << false;
    QTest::newRow("CMYK, packed") << cmykJpegBytes(photo) << QSize(333, 222) << false << true;
    QTest::newRow("progressive") << jpegBytes(photo, 85, true) << QSize(450, 300) << false << false;
    QTest::newRow("turned by EXIF: resampled after")
        << withExifOrientation(jpegBytes(photo), 6) << QSize(200, 300) << false << false;
    QTest::newRow("turned by EXIF: packed after")
        << withExifOrientation(jpegBytes(photo), 6) << QSize(200, 300) << false << true;
    QTest::newRow("mirrored by EXIF: resampled after")
        << withExifOrientation(jpegBytes(photo), 2) << QSize(333, 222) << false << false;
    QTest::newRow("at its size already: packed")
        << jpegBytes(photo) << QSize(900, 600) << false << true;
}

void tst_picture::resampledWhileDecoding()
{
    // Resampled band by band as the rows arrive, or after the whole picture: the same pixels.
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, target);
    QFETCH(bool, poolBusy);
    QFETCH(bool, compact);
    const QString path = m_dir.filePath(QStringLiteral("streamed.jpg"));
    QVERIFY(writeFile(path, bytes));
    const BoundRule bound = [&](QSize) { return target; };
    // The reference is made in two steps, the whole decode here and resampling below. It uses the
    // same bound as the streamed request, so both start from the same decoded size.
    const PictureRef whole = LoadPicture(path, bound);
    PictureWorker::Request request;
    request.path = path;
    request.bound = bound;
    request.target = bound;
    request.compact = compact;
    QThreadPool& pool = *QThreadPool::globalInstance();
    // Starts at zero, so each task started below blocks in acquire and occupies one thread of the
    // pool until the decode is over.
    QSemaphore held;
    if (poolBusy)
        for (int i = 0; i < pool.maxThreadCount(); ++i)
            pool.start([&held] { held.acquire(); });
    const PictureRef streamed = decodeForDisplay(request);
    if (poolBusy) {
        // One permit for each task. Waiting for them to finish is needed because they refer to the
        // semaphore, which ends with this function, and because the next row expects a free pool.
        held.release(pool.maxThreadCount());
        pool.waitForDone();
    }
    QCOMPARE(streamed->naturalSize, whole->naturalSize);
    QCOMPARE(streamed->image.size(), target);
    QImage want = resampled(whole->image, target);
    if (compact && want.format() == QImage::Format_RGB32)
        want = want.convertToFormat(QImage::Format_RGB888);
    QCOMPARE(streamed->image.format(), want.format());
    // Equality to the last bit, not a tolerance: the edges of the bands must leave no trace in the
    // picture.
    QCOMPARE(streamed->image, want);
}

void tst_picture::decodedOnceWhileHeld_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("decodedAgain");
    QTest::newRow("nothing: found again") << "" << false;
    QTest::newRow("the first let go") << "release" << true;
    QTest::newRow("another target size") << "target" << true;
    QTest::newRow("the file rewritten") << "rewrite" << true;
    QTest::newRow("only the time of change") << "touch" << true;
    QTest::newRow("another file of the same bytes") << "copy" << true;
    QTest::newRow("no target: never kept") << "untargeted" << true;
}

void tst_picture::decodedOnceWhileHeld()
{
    QFETCH(QString, change);
    QFETCH(bool, decodedAgain);
    const QString path = m_dir.filePath(QStringLiteral("held-%1.jpg").arg(change));
    QVERIFY(writeFile(path, jpegBytes(quadrants(QSize(80, 60)))));
    DecodeCache cache;
    int decodes = 0;
    // Captured by reference in the bound and the target, so changing it later changes what the
    // next request asks for.
    QSize cell(40, 30);
    const auto decodeOf = [&](const QString& file, bool targeted) {
        PictureWorker::Request request;
        request.path = file;
        request.bound = [&](QSize) { return cell; };
        if (targeted)
            request.target = [&](QSize) { return cell; };
        // The function passed in runs only if the cache finds nothing that fits, so the counter
        // tells a picture decoded from one found again.
        return cache.orDecode(request.path, request.target, [&] {
            ++decodes;
            return decodeForDisplay(request);
        });
    };
    PictureRef first = decodeOf(path, change != "untargeted");
    QCOMPARE(decodes, 1);
    QString again = path;
    if (change == "release") {
        // Drops the only reference outside the cache. That a second decode is expected shows that
        // the cache does not keep a picture alive by itself.
        first.reset();
    } else if (change == "target") {
        cell = QSize(20, 15);
    } else if (change == "rewrite") {
        // Of another length, so that it differs even within the clock's resolution.
        const QByteArray mirrored = jpegBytes(quadrants(QSize(80, 60)).mirrored(true, false), 50);
        QVERIFY(mirrored.size() != QFileInfo(path).size());
        QVERIFY(writeFile(path, mirrored));
    } else if (change == "touch") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Moves the time one hour back and leaves the bytes alone, so the time of change is the
        // only thing that can reveal the difference.
        QVERIFY(file.setFileTime(
            QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    } else if (change == "copy") {
        again = m_dir.filePath(QStringLiteral("copied.jpg"));
        QVERIFY(QFile::copy(path, again));
    }
    const PictureRef second = decodeOf(again, change != "untargeted");
    QCOMPARE(decodes, decodedAgain ? 2 : 1);
    QCOMPARE(second == first, !decodedAgain);
    // Holds without a target as well: 40 x 30 is exactly half of 80 x 60, a size the JPEG decode
    // reaches through the bound alone.
    QCOMPARE(second->image.size(), cell);
    if (change == "rewrite")
        compareQuadrants(second->image, Quadrants {G, R, Y, B});
}

void tst_picture::workerReusesTheShownPicture()
{
    // A one-picture show asks for its picture again at every tick while it is on screen.
    const QString path = m_dir.filePath(QStringLiteral("shown.jpg"));
    QVERIFY(writeFile(path, jpegBytes(quadrants(QSize(64, 48)))));
    PictureWorker::Request request;
    request.path = path;
    request.bound = [](QSize) { return QSize(32, 24); };
    request.target = [](QSize) { return QSize(32, 24); };
    // Holding the first result keeps its picture alive until the second request, which is what
    // allows it to be found again.
    QList<DecodeResult> results;
    PictureWorker worker;
    for (int tick = 1; tick <= 2; ++tick) {
        worker.request(request, [&](const DecodeResult& r) { results.append(r); });
        QTRY_COMPARE_WITH_TIMEOUT(results.size(), tick, 10000);
    }
    QVERIFY(results[0].picture);
    // Compares the references, not the pixels: a second decode would give an equal image but
    // another picture.
    QCOMPARE(results[1].picture, results[0].picture);
}

void tst_picture::workersShareWhatTheyHold_data()
{
    QTest::addColumn<bool>("sameOptions");
    QTest::newRow("copies of one set of options: decoded once") << true;
    QTest::newRow("options of their own: decoded by each") << false;
}

void tst_picture::workersShareWhatTheyHold()
{
    // The next screen shows now the picture this screen decodes next: workers made from one
    // set of options find it held, the very same pixels, instead of decoding it again.
    QFETCH(bool, sameOptions);
    const QString path = m_dir.filePath(QStringLiteral("next.jpg"));
    QVERIFY(writeFile(path, jpegBytes(quadrants(QSize(64, 48)))));
    PictureWorker::Request request;
    request.path = path;
    request.bound = [](QSize) { return QSize(32, 24); };
    request.target = [](QSize) { return QSize(32, 24); };
    const PictureWorker::Options options;
    PictureWorker first(options);
    // A copy of the same options leads to the same held pictures, while a freshly made set begins
    // with none. Both workers are otherwise alike.
    PictureWorker second(sameOptions ? options : PictureWorker::Options {});
    QList<DecodeResult> results;
    first.request(request, [&](const DecodeResult& r) { results.append(r); });
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 10000);
    second.request(request, [&](const DecodeResult& r) { results.append(r); });
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 2, 10000);
    QVERIFY(results[0].picture && results[1].picture);
    // The first result is still in the list, so its picture is held when the second worker asks.
    // Which worker decoded may differ, but the images have to be equal in either case.
    QCOMPARE(results[1].picture == results[0].picture, sameOptions);
    QCOMPARE(results[1].picture->image, results[0].picture->image);
}

void tst_picture::resampledToTheCell_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QSize>("from");
    QTest::addColumn<QSize>("to");
    QTest::newRow("colour, shrunk") << QImage::Format_RGB32 << QSize(300, 200) << QSize(97, 61);
    QTest::newRow("colour, grown") << QImage::Format_RGB32 << QSize(40, 30) << QSize(333, 250);
    QTest::newRow("grey") << QImage::Format_Grayscale8 << QSize(300, 200) << QSize(100, 70);
    // Shrinks across and grows down at once, so the two directions must be scaled independently of
    // each other.
    QTest::newRow("alpha") << QImage::Format_ARGB32_Premultiplied << QSize(90, 60)
                           << QSize(45, 200);
    QTest::newRow("indexed") << QImage::Format_Indexed8 << QSize(64, 48) << QSize(20, 15);
}

void tst_picture::resampledToTheCell()
{
    QFETCH(QImage::Format, format);
    QFETCH(QSize, from);
    QFETCH(QSize, to);
    // Quadrants of flat colour: far from their edges the filter gives each colour back.
    const QImage source = quadrants(from).convertToFormat(format);
    const QImage out = resampled(source, to);
    QCOMPARE(out.size(), to);
    const QImage rgb = out.convertToFormat(QImage::Format_ARGB32);
    const QImage expected = source.convertToFormat(QImage::Format_ARGB32);
    // One point well inside each quarter, given as a fraction so that it fits both sizes. From 300
    // x 200 to 97 x 61 the first point is (60, 40) in the source and (19, 12) in the result, far
    // from the edges where colours blend.
    for (const QPointF f :
        {QPointF(0.2, 0.2), QPointF(0.8, 0.2), QPointF(0.2, 0.8), QPointF(0.8, 0.8)}) {
        const QColor got = rgb.pixelColor(int(f.x() * to.width()), int(f.y() * to.height()));
        const QColor want
            = expected.pixelColor(int(f.x() * from.width()), int(f.y() * from.height()));
        QVERIFY2(qAbs(got.red() - want.red()) <= 2 && qAbs(got.green() - want.green()) <= 2
                && qAbs(got.blue() - want.blue()) <= 2 && qAbs(got.alpha() - want.alpha()) <= 2,
            qPrintable(QStringLiteral("%1 for %2")
                           .arg(got.name(QColor::HexArgb), want.name(QColor::HexArgb))));
    }
}

// Runs with a QCoreApplication, so no display is needed, yet there is an event loop for the
// workers. The moc output is included below because the class with Q_OBJECT is defined in a source
// file and not in a header.
QTEST_GUILESS_MAIN(tst_picture)
#include "tst_picture.moc"
