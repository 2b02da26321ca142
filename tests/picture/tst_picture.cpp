#include "badpictures.h"
#include "errors.h"
#include "picture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <optional>

using namespace lumora;
using namespace lumora::testdata;

namespace {

/// The colours at the centres of a picture's four quadrants: top left, top right, bottom
/// left, bottom right.
using Quadrants = std::array<QRgb, 4>;

Quadrants quadrantsOf(const QImage& image)
{
    const int w = image.width(), h = image.height();
    return {image.pixel(w / 4, h / 4), image.pixel(w * 3 / 4, h / 4), image.pixel(w / 4, h * 3 / 4),
        image.pixel(w * 3 / 4, h * 3 / 4)};
}

/// The grey Qt makes of a colour (it weighs linear light, not qGray's sums).
int greyOf(QRgb colour)
{
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(colour);
    return qGray(pixel.convertToFormat(QImage::Format_Grayscale8).pixel(0, 0));
}

bool near(QRgb a, QRgb b, bool grey)
{
    constexpr int tolerance = 48; // JPEG's colour subsampling blurs the quadrants' edges
    if (grey)
        return std::abs(qGray(a) - greyOf(b)) <= tolerance;
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

QString describe(const Quadrants& q)
{
    QStringList names;
    for (QRgb c : q)
        names << QColor(c).name();
    return names.join(' ');
}

void compareQuadrants(const QImage& image, const Quadrants& expected, bool grey = false)
{
    const Quadrants actual = quadrantsOf(image);
    for (int i = 0; i < 4; ++i)
        QVERIFY2(near(actual[i], expected[i], grey),
            qPrintable(describe(actual) + " != " + describe(expected)));
}

constexpr QRgb R = 0xffff0000, G = 0xff00ff00, B = 0xff0000ff, Y = 0xffffff00;

/// The error number LoadPicture raises, or nullopt when it loads.
std::optional<int> errorOf(const QString& path, QSize bound, PictureRef* loaded = nullptr)
{
    try {
        PictureRef picture = LoadPicture(path, bound);
        if (loaded)
            *loaded = std::move(picture);
        return std::nullopt;
    } catch (const Error& error) {
        return error.number();
    }
}

/// A 24-bit BMP of `size` written a row at a time, so the test never holds it whole.
bool writeLargeBmp(const QString& path, QSize size)
{
    const QImage row = quadrants(QSize(size.width(), 2));
    QByteArray head = bmpBytes(QImage(1, 1, QImage::Format_RGB32)).left(54);
    const qint64 rowBytes = (qint64(size.width()) * 3 + 3) / 4 * 4;
    const auto put32 = [&](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            head[at + i] = char(v >> (8 * i));
    };
    put32(2, quint32(54 + rowBytes * size.height()));
    put32(18, quint32(size.width()));
    put32(22, quint32(size.height()));
    put32(34, quint32(rowBytes * size.height()));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(head) != head.size())
        return false;
    // Bottom rows first: the lower half blue and yellow, the upper half red and green.
    const QByteArray lower = bmpBytes(row.copy(0, 1, size.width(), 1)).mid(54);
    const QByteArray upper = bmpBytes(row.copy(0, 0, size.width(), 1)).mid(54);
    for (int y = 0; y < size.height(); ++y) {
        const QByteArray& bytes = y < size.height() / 2 ? lower : upper;
        if (file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

} // namespace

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
    void beyondQtAllocationLimit_data();
    void beyondQtAllocationLimit();
    void badPictures_data();
    void badPictures();
    void pathErrors_data();
    void pathErrors();
    void samples();

private:
    QTemporaryDir m_dir;
    QList<BadPicture> m_corpus;
    QString m_corpusDir;
};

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

    const QImage q = quadrants(QSize(64, 48));
    const auto qtBytes = [](const QImage& image, const char* format) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        return buffer.data();
    };
    QTest::newRow("bmp 24-bit") << "a.bmp" << bmpBytes(q) << false;
    QTest::newRow("bmp top-down") << "b.bmp" << bmpBytes(q, true) << false;
    QTest::newRow("bmp 8-bit") << "c.bmp"
                               << qtBytes(q.convertToFormat(QImage::Format_Indexed8), "BMP")
                               << false;
    QTest::newRow("bmp rle8") << "d.bmp" << bmpRle8Bytes(q) << false;
    QTest::newRow("gif") << "e.gif" << gifBytes({q}) << false;
    {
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
    compareQuadrants(picture->image, {R, G, B, Y}, grey);
    // RGB32 must hold opaque words, or painting it would show garbage.
    if (picture->image.format() == QImage::Format_RGB32)
        QCOMPARE(qAlpha(reinterpret_cast<const QRgb*>(picture->image.constBits())[0]), 255);
}

void tst_picture::exifOrientation_data()
{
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

    const QByteArray photo = jpegBytes(quadrants(QSize(4000, 3000)), 75);
    QTest::newRow("jpeg, a quarter covers exactly")
        << "s1.jpg" << photo << QSize(1000, 750) << QSize(4000, 3000) << QSize(1000, 750);
    QTest::newRow("jpeg, one pixel more needs 3/8")
        << "s2.jpg" << photo << QSize(1001, 750) << QSize(4000, 3000) << QSize(1500, 1125);
    QTest::newRow("jpeg, the height decides")
        << "s3.jpg" << photo << QSize(100, 1200) << QSize(4000, 3000) << QSize(2000, 1500);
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
    QTest::newRow("gif reduced to cover the bound")
        << "s9.gif" << gifBytes({quadrants(QSize(1200, 900))}) << QSize(300, 300)
        << QSize(1200, 900) << QSize(400, 300);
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
    const bool turned = natural.height() > natural.width();
    compareQuadrants(picture->image, turned ? Quadrants {B, R, Y, G} : Quadrants {R, G, B, Y});
}

void tst_picture::boundRule()
{
    // Stored on its side and stood upright by EXIF: the rule is asked with the upright size,
    // and half a 1920 x 1080 screen's width needs only 3/8 of the picture, not 3/4.
    const QString jpeg = m_dir.filePath("rule.jpg");
    QVERIFY(writeFile(jpeg, withExifOrientation(jpegBytes(quadrants(QSize(4000, 3000)), 75), 6)));
    QList<QSize> asked;
    const auto halfScreenIfTall = [&](QSize natural) {
        asked << natural;
        return natural.height() > natural.width() ? QSize(960, 1080) : QSize(1920, 1080);
    };
    PictureRef picture = LoadPicture(jpeg, halfScreenIfTall);
    QCOMPARE(asked, QList<QSize>({QSize(3000, 4000)}));
    QCOMPARE(picture->image.size(), QSize(1125, 1500));

    const QString bmp = m_dir.filePath("rule.bmp");
    QVERIFY(writeFile(bmp, bmpBytes(quadrants(QSize(1000, 600)))));
    picture = LoadPicture(bmp, [](QSize natural) { return natural / 5; });
    QCOMPARE(picture->image.size(), QSize(200, 120));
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
    const int limit = QImageReader::allocationLimit();

    const PictureRef picture = LoadPicture(path, QSize(1920, 1080));
    QCOMPARE(picture->naturalSize, natural);
    // Kept at about the size that covers the screen, not at its own.
    QVERIFY2(picture->image.height() >= 1080 && picture->image.height() <= 2 * 1440,
        qPrintable(QString::number(picture->image.height())));
    compareQuadrants(picture->image, {R, G, B, Y});
    QCOMPARE(QImageReader::allocationLimit(), limit);
    QFile::remove(path);
}

void tst_picture::badPictures_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("expected");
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
    QVERIFY(writeFile(dir + "/plain.bmp", bmpBytes(quadrants(QSize(8, 8)))));
    QVERIFY(QFile::link(dir + "/nowhere.jpg", dir + "/dangling.jpg"));

    QTest::newRow("missing file") << dir + "/missing.jpg" << ErrorNumber::FileNotFound;
    QTest::newRow("dangling link") << dir + "/dangling.jpg" << ErrorNumber::FileNotFound;
    QTest::newRow("empty path") << QString() << ErrorNumber::FileNotFound;
    QTest::newRow("missing folder") << dir + "/nofolder/a.jpg" << ErrorNumber::PathNotFound;
    QTest::newRow("a file as folder") << dir + "/plain.bmp/a.jpg" << ErrorNumber::PathNotFound;
    QTest::newRow("a folder") << dir << ErrorNumber::InvalidPicture;
    QTest::newRow("a device") << "/dev/zero" << ErrorNumber::InvalidPicture;
}

void tst_picture::pathErrors()
{
    QFETCH(QString, path);
    QFETCH(int, expected);
    QCOMPARE(errorOf(path, QSize(640, 480)).value_or(0), expected);
}

void tst_picture::samples()
{
    // The demo's pictures: each format, wide, tall and square, all shown.
    const QDir dir(QStringLiteral(LUMORA_SAMPLES_DIR));
    const QStringList names = dir.entryList({"*.bmp", "*.gif", "*.jpg"}, QDir::Files);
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

QTEST_GUILESS_MAIN(tst_picture)
#include "tst_picture.moc"
