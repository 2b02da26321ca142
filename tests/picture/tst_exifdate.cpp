// The date a photo was taken: read from the EXIF block of each format that keeps one, handed
// back with the decoded picture, and nothing (never a failure) from files without one or with
// a damaged one.
#include "badpictures.h"
#include "exifdate.h"
#include "formatfixtures.h"
#include "photolike.h"
#include "picture.h"
#include "regularfile.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

using namespace lumora;

namespace {

// The same moment as EXIF text and as the local time the tests compare with: change both together.
const QByteArray taken = "2023:07:14 18:05:09";
const QDateTime expected(QDate(2023, 7, 14), QTime(18, 5, 9));

QImage photo()
{
    return testdata::photoLike({64, 48}, 3);
}

} // namespace

// Qt Test runs each slot once for every row its _data slot adds. fromFile goes through
// LoadPicture; damagedBlocks gives the block to the parser alone, then inside a JPEG.
class tst_exifdate : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fromFile_data();
    void fromFile();
    void damagedBlocks_data();
    void damagedBlocks();
};

void tst_exifdate::fromFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QDateTime>("date");

    const QByteArray big = testdata::exifDateBlock(taken, true);
    const QByteArray little = testdata::exifDateBlock(taken, false);
    const QByteArray jpeg = testdata::jpegBytes(photo());
    QTest::newRow("JPEG, big-endian block") << testdata::jpegWithExif(jpeg, big) << expected;
    QTest::newRow("JPEG, little-endian block") << testdata::jpegWithExif(jpeg, little) << expected;
    // The first EXIF block holds no date here, so the search must go on to the next one.
    QTest::newRow("JPEG, the date behind an orientation block")
        << testdata::withExifOrientation(testdata::jpegWithExif(jpeg, big), 6) << expected;
    QTest::newRow("PNG") << testdata::pngWithExif(photo(), little) << expected;
    QTest::newRow("WebP") << testdata::webpWithExif(photo(), big) << expected;
    QTest::newRow("TIFF, in its own IFD") << testdata::tiffWithDate(photo(), taken) << expected;
    // The row is added only where HEIC can be encoded; the others run regardless.
    if (testdata::canEncodeHeic())
        QTest::newRow("HEIC") << testdata::heicWithExif(photo(), big) << expected;

    QTest::newRow("JPEG without EXIF") << jpeg << QDateTime();
    QTest::newRow("JPEG with only an orientation")
        << testdata::withExifOrientation(jpeg, 3) << QDateTime();
    QTest::newRow("PNG without EXIF") << testdata::pngBytes(photo()) << QDateTime();
    QTest::newRow("TIFF without EXIF") << testdata::tiffBytes(photo()) << QDateTime();
    QTest::newRow("BMP") << testdata::bmpBytes(photo()) << QDateTime();
    // The text has the right form, but month 0 and day 0 make no valid date.
    QTest::newRow("a camera that never set its clock") << testdata::jpegWithExif(jpeg,
        testdata::exifDateBlock("0000:00:00 00:00:00")) << QDateTime();
    // Spaces stand for the digits, while the colons and the length of 19 characters stay.
    QTest::newRow("a date left blank")
        << testdata::jpegWithExif(jpeg, testdata::exifDateBlock("    :  :     :  :  "))
        << QDateTime();
}

void tst_exifdate::fromFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QDateTime, date);
    QVERIFY(!bytes.isEmpty());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo"));
    QVERIFY(testdata::writeFile(path, bytes));
    // The decoder hands the date back with the picture.
    const PictureRef picture = LoadPicture(FilePath {path, {}}, QSize(32, 24));
    QVERIFY(picture && !picture->image.isNull());
    QCOMPARE(picture->taken, date);
}

void tst_exifdate::damagedBlocks_data()
{
    QTest::addColumn<QByteArray>("block");
    // Big-endian by default, as the bytes patched in below must be. The offsets follow the TIFF
    // layout: header at 0, first IFD at 8 with its entry at 10 and that entry's value at 18; the
    // Exif IFD at 26, with its entry at 28 and that entry's type at 30.
    const QByteArray good = testdata::exifDateBlock(taken);
    QTest::newRow("sound") << good;
    QTest::newRow("empty") << QByteArray();
    // The length is passed because the literal holds zero bytes and would otherwise end at the
    // first.
    QTest::newRow("no byte order") << QByteArray("XX\0*\0\0\0\x08", 8) + good.mid(8);
    QTest::newRow("cut in the first IFD") << good.left(14);
    QTest::newRow("cut in the Exif IFD") << good.left(30);
    QTest::newRow("cut in the date") << good.left(50);
    QByteArray farIfd = good;
    // The offset is 16 below 2^31, so a little added to it overflows a signed 32-bit sum.
    farIfd.replace(4, 4, QByteArray("\x7F\xFF\xFF\xF0", 4));
    QTest::newRow("IFD beyond the block") << farIfd;
    QByteArray manyEntries = good;
    // At 12 bytes an entry this claims 786420 bytes, far more than the block has.
    manyEntries.replace(8, 2, QByteArray("\xFF\xFF", 2));
    QTest::newRow("65535 entries claimed") << manyEntries;
    // The first IFD holds the pointer and no date, so a reader that kept following it would never
    // finish.
    QByteArray loop = good;
    loop.replace(18, 4, QByteArray("\0\0\0\x08", 4)); // the Exif IFD is IFD0 again
    QTest::newRow("Exif IFD pointing back at the first") << loop;
    QByteArray number = good;
    number[30] = 0;
    number[31] = 3; // a SHORT, not text
    QTest::newRow("date that is not text") << number;
}

void tst_exifdate::damagedBlocks()
{
    QFETCH(QByteArray, block);
    // The row's name decides what is expected: renaming "sound" would make its valid date count as
    // a failure.
    const bool sound = QByteArrayView(QTest::currentDataTag()) == "sound";
    QCOMPARE(exif::dateTaken(block), sound ? expected : QDateTime());
    // In a file too: the picture is still shown, without a date.
    QBuffer file;
    // The data is set before opening, since QBuffer ignores setData once it is open.
    file.setData(testdata::jpegWithExif(testdata::jpegBytes(photo()), block));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(exif::photoDateTaken(file, PictureFormat::Jpeg), sound ? expected : QDateTime());
}

QTEST_MAIN(tst_exifdate)
#include "tst_exifdate.moc"
