// The readers of PNG, WebP, TIFF and HEIC behind LoadPicture: each format's good files, the
// orientations its container or EXIF block gives, and its damaged and lying files.

#include "badpictures.h"
#include "decodecontrol.h"
#include "decodehelper.h"
#include "decoders.h"
#include "errors.h"
#include "formatfixtures.h"
#include "photolike.h"
#include "picture.h"
#include "picturecheck.h"
#include "pictureworker.h"
#include "rowshrink.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <array>
#include <atomic>
#include <cstring>
#include <libheif/heif.h>
#include <memory>
#include <optional>

using namespace lumora;
using namespace lumora::testdata;

namespace {

bool sameQuadrants(const QImage& image, const Quadrants& expected)
{
    const Quadrants actual = quadrantsOf(image);
    for (int i = 0; i < 4; ++i)
        if (!near(actual[i], expected[i]))
            return false;
    return true;
}

/// Whether every word of an RGB32 picture is opaque (pixel() would hide it: it sets the alpha).
bool allOpaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

QByteArray cut(const QByteArray& bytes, double share)
{
    return bytes.left(qsizetype(bytes.size() * share));
}

/// A file of each new format holding `image`, stored with `orientation`.
QByteArray encoded(const QString& format, const QImage& image, int orientation = 1)
{
    if (format == "png")
        return pngBytes(image, orientation);
    if (format == "webp")
        return webpBytes(image, false, orientation);
    if (format == "tiff")
        return tiffBytes(image, orientation);
    if (format == "avif")
        return avifBytes(image, orientation);
    if (format == "heic grid")
        return heicGridBytes(image, QSize(256, 256), false, orientation);
    return heicBytes(image, orientation);
}

} // namespace

class tst_formats : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void goodFiles_data();
    void goodFiles();
    void orientation_data();
    void orientation();
    void heicColours_data();
    void heicColours();
    void animatedFirstFrame();
    void webpChunksSkipped();
    void flatPictures_data();
    void flatPictures();
    void badFiles_data();
    void badFiles();
    void costs_data();
    void costs();
    void segmentsPastTheEnd_data();
    void segmentsPastTheEnd();
    void interrupted_data();
    void interrupted();
    void samples();
    void helperDecodes_data();
    void helperDecodes();
    void helperEnds();
    void helperAnswers_data();
    void helperAnswers();
    void helperStuck_data();
    void helperStuck();
    void supersededOften_data();
    void supersededOften();

private:
    QTemporaryDir m_dir;
};

void tst_formats::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The HEIC and AVIF fixtures are encoded here with libheif's encoders; without them nothing
    // about them would be tested, so that is a failure, not a skip.
    QVERIFY(canEncodeHeic());
}

void tst_formats::goodFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("bound");
    QTest::addColumn<QSize>("decoded");
    QTest::addColumn<bool>("alpha");

    const QImage photo = quadrants(QSize(640, 480));
    QImage clear = quadrants(QSize(640, 480)).convertToFormat(QImage::Format_ARGB32);
    clear.setPixel(0, 0, qRgba(0, 0, 0, 0));
    const QSize small(160, 120), large(1920, 1080);
    // Reduced to the size that covers the bound, or kept at its own when the bound is larger.
    QTest::newRow("png, reduced") << pngBytes(photo) << small << small << false;
    QTest::newRow("png, own size") << pngBytes(photo) << large << photo.size() << false;
    QTest::newRow("png, alpha") << pngBytes(clear) << small << small << true;
    QTest::newRow("png, palette") << pngBytes(photo.convertToFormat(QImage::Format_Indexed8))
                                  << small << small << false;
    QTest::newRow("png, 16 bits a channel")
        << pngBytes(photo.convertToFormat(QImage::Format_RGBX64)) << small << small << false;
    QTest::newRow("png, interlaced") << interlacedPngBytes(photo) << small << small << false;
    QTest::newRow("png, interlaced, own size")
        << interlacedPngBytes(photo) << large << photo.size() << false;
    QTest::newRow("png, interlaced, alpha") << interlacedPngBytes(clear) << small << small << true;
    QTest::newRow("png, interlaced, alpha, own size")
        << interlacedPngBytes(clear) << large << photo.size() << true;
    QTest::newRow("png, interlaced, odd bound")
        << interlacedPngBytes(photo) << QSize(100, 50) << QSize(100, 75) << false;
    QTest::newRow("webp lossy, reduced") << webpBytes(photo, false) << small << small << false;
    QTest::newRow("webp lossless, own size")
        << webpBytes(photo, true) << large << photo.size() << false;
    QTest::newRow("webp, alpha") << webpBytes(clear, true) << small << small << true;
    // Averaged in colour a band at a time, not scaled by palette index.
    QTest::newRow("bmp palette, reduced") << qtBytes(photo.convertToFormat(QImage::Format_Indexed8),
        "BMP") << small << small << false;
    QTest::newRow("tiff strips, reduced") << tiffBytes(photo) << small << small << false;
    QTest::newRow("tiff one strip")
        << tiffBytes(photo, 1, TiffLayout::OneStrip) << small << small << false;
    QTest::newRow("tiff one strip, alpha")
        << tiffBytes(clear, 1, TiffLayout::OneStrip) << small << small << true;
    QTest::newRow("tiff one strip, palette") << paletteTiffBytes(photo) << small << small << false;
    QTest::newRow("tiff tiles, odd bound")
        << tiffBytes(photo, 1, TiffLayout::Tiles) << QSize(100, 50) << QSize(100, 75) << false;
    QTest::newRow("tiff, own size") << tiffBytes(photo) << large << photo.size() << false;
    QTest::newRow("tiff, alpha") << tiffBytes(clear) << small << small << true;
    QTest::newRow("heic, reduced") << heicBytes(photo) << small << small << false;
    QTest::newRow("heic, own size") << heicBytes(photo) << large << photo.size() << false;
    QTest::newRow("heic, alpha") << heicBytes(clear) << small << small << true;
    QTest::newRow("heic, 10 bits") << deepHeicBytes(photo) << small << small << false;
    QTest::newRow("heic, 10 bits, own size")
        << deepHeicBytes(photo) << large << photo.size() << false;
    QTest::newRow("heic, 10 bits, alpha") << deepHeicBytes(clear) << small << small << true;
    // As phones code their HDR photos: chroma at half the size.
    QTest::newRow("heic, 10 bits, 4:2:0")
        << deepHeicBytes(photo, 10, true) << small << small << false;
    QTest::newRow("heic, 12 bits, 4:2:0, own size")
        << deepHeicBytes(photo, 12, true) << large << photo.size() << false;
    // Phones write grids of tiles (of 512 x 512), the last row and column cropped.
    QTest::newRow("heic grid, 3 x 2 tiles")
        << heicGridBytes(photo, QSize(256, 256)) << small << small << false;
    QTest::newRow("heic grid, own size")
        << heicGridBytes(photo, QSize(256, 256)) << large << photo.size() << false;
    QTest::newRow("avif, reduced") << avifBytes(photo) << small << small << false;
}

void tst_formats::goodFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, bound);
    QFETCH(QSize, decoded);
    QFETCH(bool, alpha);
    QVERIFY(!bytes.isEmpty());
    // Named .jpg: the content decides the format.
    const QString path = m_dir.filePath("good.jpg");
    QVERIFY(writeFile(path, bytes));

    PictureRef picture;
    {
        // None of these readers leans on Qt's limits: its allocation limit, lowered below the
        // size of every picture here, refuses nothing (the BMP reader, Qt's, is allowed what
        // the file vouches for), and nothing is printed.
        const QtReaderLimit limit(1);
        const MessageCatcher messages;
        picture = LoadPicture(path, bound);
        QVERIFY2(
            MessageCatcher::caught().isEmpty(), qPrintable(MessageCatcher::caught().join('\n')));
    }
    QCOMPARE(picture->naturalSize, QSize(640, 480));
    QCOMPARE(picture->image.size(), decoded);
    QVERIFY2(sameQuadrants(picture->image, {R, G, B, Y}),
        qPrintable(describe(quadrantsOf(picture->image))));
    // Only the formats the painter draws without converting again.
    QCOMPARE(picture->image.format(),
        alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (!alpha)
        QVERIFY(allOpaque(picture->image));
}

void tst_formats::orientation_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("natural");
    QTest::addColumn<Quadrants>("expected");

    const struct
    {
        int orientation;
        const char* what;
        QSize natural;
        Quadrants expected;
    } cases[] = {
        {1, "as stored", {64, 48}, {R, G, B, Y}},
        {2, "mirrored", {64, 48}, {G, R, Y, B}},
        {3, "half turn", {64, 48}, {Y, B, G, R}},
        {4, "flipped", {64, 48}, {B, Y, R, G}},
        {5, "transposed", {48, 64}, {R, B, G, Y}},
        {6, "quarter clockwise", {48, 64}, {B, R, Y, G}},
        {7, "transverse", {48, 64}, {Y, G, B, R}},
        {8, "quarter anticlockwise", {48, 64}, {G, Y, R, B}},
    };
    // HEIC carries its own rotation and mirroring, TIFF its Orientation tag, PNG and WebP an
    // EXIF block.
    for (const char* format : {"heic", "tiff", "png", "webp"})
        for (const auto& c : cases)
            QTest::addRow("%s %d %s", format, c.orientation, c.what)
                << QString(format) << c.orientation << c.natural << c.expected;
    // A phone's grid turns as a whole, after its tiles (of 256 x 256 here, which libheif's
    // encoder codes at their size) are put together.
    for (const auto& c : cases)
        QTest::addRow("heic grid %d %s", c.orientation, c.what)
            << QString("heic grid") << c.orientation << c.natural * 10 << c.expected;
    // AVIF shares HEIC's container and reader: a turn and a mirror show it takes them.
    for (const auto& c : {cases[1], cases[5]})
        QTest::addRow("avif %d %s", c.orientation, c.what)
            << QString("avif") << c.orientation << c.natural << c.expected;
}

void tst_formats::orientation()
{
    QFETCH(QString, format);
    QFETCH(int, orientation);
    QFETCH(QSize, natural);
    QFETCH(Quadrants, expected);
    const QString path = m_dir.filePath("turned." + QString(format).remove(' '));
    const QSize stored = natural.width() > natural.height() ? natural : natural.transposed();
    QVERIFY(writeFile(path, encoded(format, quadrants(stored), orientation)));

    const PictureRef picture = LoadPicture(path, QSize(640, 480));
    QCOMPARE(picture->naturalSize, natural);
    QCOMPARE(picture->image.size(), natural);
    QVERIFY2(sameQuadrants(picture->image, expected),
        qPrintable(describe(quadrantsOf(picture->image)) + " != " + describe(expected)));

    // A quarter-turned picture is reduced for the bound as it will stand.
    const PictureRef reduced = LoadPicture(path, natural / 4);
    QCOMPARE(reduced->image.size(), natural / 4);
}

void tst_formats::heicColours_data()
{
    QTest::addColumn<int>("matrix");
    QTest::addColumn<bool>("fullRange");
    QTest::addColumn<QSize>("bound");
    QTest::newRow("BT.601 full range, own size") << 6 << true << QSize(640, 480);
    QTest::newRow("BT.601 full range, reduced") << 6 << true << QSize(160, 120);
    // A colr box that says BT.709, limited range: libheif 1.15's encoder writes it, but its
    // planes, and libheif's conversion of them, stay BT.601, full range.
    QTest::newRow("colr box BT.709 limited range, own size") << 1 << false << QSize(640, 480);
    QTest::newRow("colr box BT.709 limited range, reduced") << 1 << false << QSize(160, 120);
}

void tst_formats::heicColours()
{
    // The planes are averaged and converted by the reader itself: its colours must agree with
    // libheif's own conversion of the same file, reduced by Qt.
    QFETCH(int, matrix);
    QFETCH(bool, fullRange);
    QFETCH(QSize, bound);
    const QByteArray bytes = heicBytes(photoLike(QSize(640, 480), 9), 1, 90, matrix, fullRange);
    const QString path = m_dir.filePath("colours.heic");
    QVERIFY(writeFile(path, bytes));
    const QImage ours = LoadPicture(path, bound)->image;

    const std::unique_ptr<heif_context, void (*)(heif_context*)> context(
        heif_context_alloc(), heif_context_free);
    QVERIFY(heif_context_read_from_memory_without_copy(
                context.get(), bytes.constData(), size_t(bytes.size()), nullptr)
                .code
        == heif_error_Ok);
    heif_image_handle* handle = nullptr;
    QVERIFY(heif_context_get_primary_image_handle(context.get(), &handle).code == heif_error_Ok);
    heif_image* decoded = nullptr;
    const heif_error error = heif_decode_image(
        handle, &decoded, heif_colorspace_RGB, heif_chroma_interleaved_RGB, nullptr);
    heif_image_handle_release(handle);
    QVERIFY(error.code == heif_error_Ok);
    int stride = 0;
    const uint8_t* plane
        = heif_image_get_plane_readonly(decoded, heif_channel_interleaved, &stride);
    const QImage theirs = QImage(plane, 640, 480, stride, QImage::Format_RGB888)
                              .scaled(ours.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32);
    heif_image_release(decoded);

    double difference = 0;
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x) {
            const QRgb a = ours.pixel(x, y), b = theirs.pixel(x, y);
            difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
                + std::abs(qBlue(a) - qBlue(b));
        }
    const double mean = difference / (3.0 * ours.width() * ours.height());
    QVERIFY2(mean < 3, qPrintable(QString::number(mean)));
}

void tst_formats::animatedFirstFrame()
{
    // The first frame, smaller than the canvas, sits on a clear canvas; the second, which
    // covers the canvas in another colour, is not shown.
    QImage second(QSize(200, 100), QImage::Format_RGB32);
    second.fill(Qt::white);
    const QByteArray bytes
        = animatedWebpBytes(quadrants(QSize(100, 50)), QPoint(100, 50), second, QSize(200, 100));
    const QString path = m_dir.filePath("animated.webp");
    QVERIFY(writeFile(path, bytes));

    for (const QSize bound : {QSize(400, 200), QSize(100, 50)}) {
        const PictureRef picture = LoadPicture(path, bound);
        QCOMPARE(picture->naturalSize, QSize(200, 100));
        const QImage& image = picture->image;
        QCOMPARE(image.size(), bound.boundedTo(QSize(200, 100)));
        QCOMPARE(qAlpha(image.pixel(image.width() / 4, image.height() / 4)), 0);
        QVERIFY2(sameQuadrants(image.copy(image.width() / 2, image.height() / 2, image.width() / 2,
                                   image.height() / 2),
                     {R, G, B, Y}),
            qPrintable(describe(quadrantsOf(image))));
    }
}

void tst_formats::webpChunksSkipped()
{
    // The reader skips the chunks it does not need unread: the EXIF block after them still
    // turns the picture.
    QByteArray bytes = webpBytes(quadrants(QSize(64, 48)), false, 6);
    const qsizetype exif = bytes.indexOf("EXIF");
    QVERIFY(exif > 12);
    const auto little = [](quint32 v) {
        QByteArray out(4, '\0');
        for (int i = 0; i < 4; ++i)
            out[i] = char(v >> (8 * i));
        return out;
    };
    const QByteArray unknown(3 * 1024 * 1024 + 1, 'u'); // odd: padded by a byte
    bytes.insert(exif, "UNKN" + little(quint32(unknown.size())) + unknown + '\0');
    bytes.replace(4, 4, little(quint32(bytes.size() - 8)));
    const QString path = m_dir.filePath("chunks.webp");
    QVERIFY(writeFile(path, bytes));

    const PictureRef picture = LoadPicture(path, QSize(640, 480));
    QCOMPARE(picture->naturalSize, QSize(48, 64));
    QVERIFY2(sameQuadrants(picture->image, {B, R, Y, G}),
        qPrintable(describe(quadrantsOf(picture->image))));
}

void tst_formats::flatPictures_data()
{
    // One-colour and bilevel pictures pack far tighter than a byte a pixel, and palette ones
    // must be averaged in colour, not by their palette's indexes.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("bound");
    QTest::addColumn<QSize>("natural");
    QTest::addColumn<QRgb>("colour");

    const QRgb blue = qRgb(0x33, 0x66, 0x99), red = qRgb(255, 0, 0), white = qRgb(255, 255, 255);
    const QSize screen(1920, 1080), preview(320, 240);
    const QSize full(1920, 1080), page(2480, 3508), bmp(2400, 1800);
    QImage redBits(bmp, QImage::Format_Mono);
    redBits.setColorTable({red, qRgb(0, 0, 0)});
    redBits.fill(0);
    QImage redIndexes(bmp, QImage::Format_Indexed8);
    redIndexes.setColorTable({qRgb(0, 0, 0), red});
    redIndexes.fill(1);
    // ImageMagick writes any one-colour picture with one bit a pixel: 347 bytes here.
    QTest::newRow("png 1 bit, one colour") << bilevelPngBytes(full, blue) << screen << full << blue;
    QTest::newRow("png 1 bit, one colour, preview")
        << bilevelPngBytes(full, blue) << preview << full << blue;
    // A scanned A4 page, 580 bytes in one strip.
    QTest::newRow("tiff Group 4 page") << group4TiffBytes(page) << screen << page << white;
    QTest::newRow("tiff Group 4 page, preview")
        << group4TiffBytes(page) << preview << page << white;
    QTest::newRow("bmp 1 bit red") << qtBytes(redBits, "BMP") << screen << bmp << red;
    QTest::newRow("bmp 1 bit red, preview") << qtBytes(redBits, "BMP") << preview << bmp << red;
    QTest::newRow("bmp 8 bit palette, preview")
        << qtBytes(redIndexes, "BMP") << preview << bmp << red;
    QTest::newRow("png 8 bit palette, preview") << pngBytes(redIndexes) << preview << bmp << red;
    QTest::newRow("tiff one strip, 16-bit grey") << grey16TiffBytes(QSize(640, 480),
        0x8080) << preview << QSize(640, 480) << qRgb(128, 128, 128);
    // Every prefix code of one symbol: no bits a pixel, 34 bytes whatever the size.
    QTest::newRow("webp lossless, flat, 34 bytes")
        << flatLosslessWebpBytes(QSize(4000, 3000), blue) << preview << QSize(4000, 3000) << blue;
}

void tst_formats::flatPictures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, bound);
    QFETCH(QSize, natural);
    QFETCH(QRgb, colour);
    QVERIFY(!bytes.isEmpty());
    const QString path = m_dir.filePath("flat.png");
    QVERIFY(writeFile(path, bytes));

    const MessageCatcher messages;
    const std::optional<int> error = errorOf(path, bound);
    QVERIFY2(!error, qPrintable(QString("error %1").arg(error.value_or(0))));
    QVERIFY2(MessageCatcher::caught().isEmpty(), qPrintable(MessageCatcher::caught().join('\n')));
    const PictureRef picture = LoadPicture(path, bound);
    QCOMPARE(picture->naturalSize, natural);
    const QImage& image = picture->image;
    QVERIFY(image.width() <= natural.width() && image.height() <= natural.height());
    QCOMPARE(image.format(), QImage::Format_RGB32);
    // As loaded, and as the dialog's preview and the show make it: resampled to the cell.
    PictureWorker::Request request;
    request.path = path;
    request.bound = [bound](QSize) { return bound; };
    request.target = [bound](QSize) { return bound; };
    const QImage shown = decodeForDisplay(request)->image;
    QCOMPARE(shown.size(), bound);
    for (const QImage* each : {&image, &shown})
        for (int y = 0; y < each->height(); ++y)
            for (int x = 0; x < each->width(); ++x)
                if (!near(each->pixel(x, y), colour))
                    QFAIL(qPrintable(QString("%1 at %2, %3 of %4 x %5")
                                         .arg(QColor(each->pixel(x, y)).name())
                                         .arg(x)
                                         .arg(y)
                                         .arg(each->width())
                                         .arg(each->height())));
}

void tst_formats::badFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // 0: it loads; 481: refused; -1: either (a damaged file may show in part).
    QTest::addColumn<int>("expected");

    const QImage photo = photoLike(QSize(320, 240), 5);
    const QSize huge(100000, 100000);
    for (const char* format : {"png", "webp", "tiff", "heic"}) {
        const QByteArray good = encoded(format, photo);
        QTest::addRow("%s truncated at half", format) << cut(good, 0.5) << -1;
        QTest::addRow("%s cut in its header", format) << good.left(20) << 481;
        QTest::addRow("%s signature only", format) << good.left(12) << 481;
    }
    // Lying dimensions: a header that claims more than the data holds.
    const QByteArray png = pngBytes(photo);
    QTest::newRow("png claims 4000 x 3000") << withPngSize(png, QSize(4000, 3000)) << -1;
    QTest::newRow("png claims 100000 x 100000") << withPngSize(png, huge) << 481;
    QTest::newRow("png 1 bit claims 100000 x 100000")
        << withPngSize(bilevelPngBytes(QSize(1920, 1080), qRgb(0, 0, 0)), huge) << 481;
    // The pixels lie inside what the text chunk claims: the file is broken.
    QTest::newRow("png text chunk claims 2 GB")
        << withPngChunkClaiming(png, "tEXt", 0x7FFFFFFFu) << 481;
    QTest::newRow("png with an unknown chunk of 2 MB")
        << withPngChunk(png, "zzZz", QByteArray(2 * 1024 * 1024, 'z')) << 0;
    QTest::newRow("png with a text chunk of 2 MB") << withPngChunk(
        png, "tEXt", QByteArray("Comment" + QByteArray(1, '\0') + QByteArray(2 * 1024 * 1024, 't')))
                                                   << 0;
    const QByteArray webp = webpBytes(photo, false, 6); // extended, so it has a canvas
    QTest::newRow("webp canvas 4000 x 3000") << withWebpCanvas(webp, QSize(4000, 3000)) << -1;
    QTest::newRow("webp canvas 16M x 16M") << withWebpCanvas(webp, QSize(1 << 24, 1 << 24)) << 481;
    QTest::newRow("tiff claims 4000 x 3000, one row") << tiffClaiming(QSize(4000, 3000)) << -1;
    QTest::newRow("tiff claims 100000 x 100000, one row") << tiffClaiming(huge) << 481;
    const QByteArray heic = heicBytes(photo);
    QTest::newRow("heic claims 4000 x 3000") << withHeicSize(heic, QSize(4000, 3000)) << -1;
    QTest::newRow("heic claims 100000 x 100000") << withHeicSize(heic, huge) << 481;
    QTest::newRow("heic claims 0 x 0") << withHeicSize(heic, QSize(0, 0)) << -1;
    // A grid decodes each of its cells: a small file can list one small tile thousands of times.
    const QImage grey = photoLike(QSize(1600, 1600), 3);
    QTest::newRow("heic grid of 50 x 50 cells") << heicGridBytes(grey, QSize(32, 32), true) << 481;
    QTest::newRow("heic grid of 40 x 40 cells")
        << heicGridBytes(grey.copy(0, 0, 1280, 1280), QSize(32, 32), true) << 0;
    // One colour packs 12 megapixels into a few kilobytes: a real picture, not a lie.
    QImage flat(4000, 3000, QImage::Format_RGB32);
    flat.fill(QColor(40, 90, 160));
    const QByteArray flatHeic = heicBytes(flat);
    QVERIFY(flatHeic.size() * 1024 < 4000 * 3000);
    QTest::newRow("heic of one colour, 4000 x 3000") << flatHeic << 0;
    // Found by fuzzing: a grid of one 64 x 64 tile whose size property says 24 x 32 but whose
    // grid asks for 8192 x 12544, which libheif would make and fill (3 s, 600 MB).
    QTest::newRow("heic grid asks for 100 megapixels") << QByteArray::fromBase64(
        "AAAAHGZ0eXBoZWljAAAAAG1pZjFoZWljbWlhZgAAActtZXRhAAAAAAAAACFoZGxyAAAAAAAAAABwaWN0AAAAAAAA"
        "AAAAAAAAAAAAAA5waXRtAAAAAAACAAAAEGlkYXQAAAAAACAAMQAAADhpbG9jAQAAAERAAAIAAQAAAAAAAAHvAAEA"
        "AAAAAAAAuwACAAEAAAAAAAAAAQAAAAEAAAAIAAAAOGlpbmYAAAAAAAIAAAAVaW5mZQIAAAEAAQAAaHZjMQAAAAAV"
        "aW5mZQIAAAAAAgAAZ3JpZAAAAAD2aXBycAAAANJpcGNvAAAAdmh2Y0MBA3AAAAAAAAAAAAAe8AD8/fj4AAAPAyAA"
        "AQAYQAEMAf//A3AAAAMAkAAAAwAAAwAeugJAIQABACpCAQEDcAAAAwCQAAADAAADAB6gIIEFluqumubgQEDAgAAA"
        "AwCAAAADAIQiAAEABkQBwXPBiQAAABRpc3BlAAAAAAAAAEAAAABAAAAACWlyb3QDAAAAFGlzcGUAAAAAAAAAGAAA"
        "ACAAAAATY29scm5jbHgAAgACAAaAAAAAEHBpeGkAAAAAAwgICAAAABxpcG1hAAAAAAAAAAIAAQKBAgACBAMEhYYA"
        "AAAaaXJlZgAAAAAAAAAOZGltZwACAAEAAQAAAMNtZGF0AAAAtygBrxMhvmLI5TD7/j9PyVPvybYw+pZfQAX/sjwE"
        "4A9Zwrdhe8hR9lguT6Nj/6EW5PKbdyvdsdCz9tk+dfvhg0gqucFoHMD9KmpzYA2X/2fWkYi/gSxTqOdcG4m0rdg+"
        "2qOqhKDHdBWa34bHxZfG/FPKrj3gv14VyADXP0T2XyZoPthpb3ZsP6zhGwq0asVLXI6OjdqE0tUOrOwShFqNaB6T"
        "vzmfhEiAGufonsvkzQfbB/WaaUNYX9bcXyA=") << 481;
    // Found by fuzzing: an extended file without the alpha flag around a lossless bitstream
    // whose pixels are not opaque.
    QTest::newRow("webp hides its alpha") << QByteArray::fromBase64(
        "UklGRmwAAABXRUJQVlA4WAoAAAAIAAAAHwAAFwAAVlA4TCwAAAAvH8AFAB8gEEjaH3qN+RcQFPk/2vxEXySA"
        "INtmkpOc5AUOENH/2DbVX4CqX0VYSUYaAAAATU8AKgAAAAgAAP0SAAMAAAABAAgAAAAAAAA=")
                                          << -1;
    // Found by fuzzing: a grey JPEG of 364 bytes that claims 32792 x 4096, which even the
    // smallest DCT scale leaves far larger than the bound.
    QTest::newRow("jpeg claims 32792 x 4096") << QByteArray::fromBase64(
        "/9j/4AAGBwcGCAoQHy0wLSgwJSgpKP8BAAABAAEAAP/bAEMACAYGBwYFCAcHBwkJCAoMFA0MCwsMGRITDxQd"
        "Gh8eHRocHCAkLicgIiwjHBwoNyksMDE0NDQfJzk9ODI8LjM0Mv/AAAsIEACAGAEBEQD/xAAfAAABBQEBAQEB"
        "AQAAAAAAAAAAAQIDBAUGBwgJCgv/xAC1EAACAQMDAgQDBQUEBAAAAX0BAgMABBEFEiExQQYTUWEHInEUMoGR"
        "oQgjQrHBFVLR8CQzYnKCCQoWFxgZGiUmJygpKjQ1Njc4OTpDREVGR0hJSlNUVVZXWFlaY2RlZmdoaWpzdHV2"
        "d3h5eoOEhYaHQYmKkpOUlZaXmJmaoqOkpaanqKmqsrO0tba3uLm6wsPEKCjFxsfIycrS09TV1tfY2drh4uPk"
        "L+Xm5+jp6vHy8/T19vf4+fr/3QAEAAP/2gAIAQEAAD//2P/gAGAQSkZJAEbyqwAAAA==")
                                              << -1;
}

void tst_formats::badFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, expected);
    const QString path = m_dir.filePath("bad.jpg");
    QVERIFY(writeFile(path, bytes));
    const QSize bound(640, 480);
    PictureRef picture;
    const MessageCatcher messages;
    const std::optional<int> error = errorOf(path, bound, &picture);
    QVERIFY2(MessageCatcher::caught().isEmpty(), qPrintable(MessageCatcher::caught().join('\n')));
    if (expected == 0 || (expected < 0 && !error)) {
        QVERIFY2(!error, qPrintable(QString("error %1").arg(error.value_or(0))));
        QVERIFY(picture && !picture->image.isNull());
        // Whatever the header claimed, no more than about the picture that covers the bound
        // stays (for a panorama, wider than the bound).
        const QSize cover = rowshrink::coverSize(picture->naturalSize, bound);
        QVERIFY(qint64(picture->image.width()) * picture->image.height() <= 4
                * std::max(qint64(bound.width()) * bound.height(),
                    qint64(cover.width()) * cover.height()));
        // An opaque picture holds opaque words, or painting it would show garbage.
        const QImage& image = picture->image;
        if (image.format() == QImage::Format_RGB32)
            QVERIFY(allOpaque(image));
    } else {
        QCOMPARE(error.value_or(0), ErrorNumber::InvalidPicture);
    }
}

namespace {

QRgb gradientRow(int y, int height)
{
    const int v = 255 * y / std::max(1, height - 1);
    return qRgb(v, 128, 255 - v);
}

} // namespace

void tst_formats::costs_data()
{
    // What a file may make the loader hold, whatever it claims: each of these once held
    // hundreds of megabytes, where a few are enough.
    QTest::addColumn<QByteArray>("bytes");
    // A hole of zeros after the bytes, in MB.
    QTest::addColumn<int>("holeMb");
    QTest::addColumn<int>("expected");
    QTest::addColumn<double>("mostMb");

    QTest::newRow("png text chunk claims 2 GB")
        << withPngChunkClaiming(pngBytes(quadrants(QSize(16, 16))), "tEXt", 0x7FFFFFFFu) << 0 << 481
        << 64.0;
    QTest::newRow("tiff 6000 x 4000 in one strip")
        << oneStripTiffBytes(QSize(6000, 4000), gradientRow) << 0 << 0 << 48.0;
    QTest::newRow("webp followed by an unknown chunk of 1000 MB")
        << withTrailingWebpChunk(webpBytes(quadrants(QSize(64, 48)), false), 1000u << 20) << 1000
        << 0 << 64.0;
}

void tst_formats::costs()
{
#ifndef Q_OS_LINUX
    QSKIP("the peak of resident memory is read from Linux's /proc");
#else
    QFETCH(QByteArray, bytes);
    QFETCH(int, holeMb);
    QFETCH(int, expected);
    QFETCH(double, mostMb);
    QVERIFY(!bytes.isEmpty());
    const QString path = m_dir.filePath("costly.pic");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
        QVERIFY(file.resize(bytes.size() + (qint64(holeMb) << 20))); // sparse: no disk used
    }
    std::optional<int> error;
    const double grown = peakGrowthMb([&] { error = errorOf(path, QSize(320, 240)); });
    QVERIFY2(grown >= 0, "the kernel's peak of resident memory cannot be reset");
    QCOMPARE(error.value_or(0), expected);
    QVERIFY2(grown <= mostMb, qPrintable(QString("%1 MB").arg(grown)));
    QFile::remove(path);
#endif
}

void tst_formats::segmentsPastTheEnd_data()
{
    // Segments whose length runs past the end of a file read from memory, where a seek there
    // would make Qt's buffer print a warning.
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray baseline = jpegBytes(quadrants(QSize(64, 48)));
    const QByteArray progressive = jpegBytes(quadrants(QSize(64, 48)), 85, true);
    QTest::newRow("jpeg segment in its header")
        << QByteArray(baseline.left(2) + QByteArray("\xFF\xE2\xFF\xFF", 4) + baseline.mid(2));
    // The scans are counted from the markers before a progressive file is decoded.
    QTest::newRow("jpeg comment after its scans")
        << QByteArray(progressive.chopped(2) + QByteArray("\xFF\xFE\xFF\xFF", 4));
}

void tst_formats::segmentsPastTheEnd()
{
    QFETCH(QByteArray, bytes);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const MessageCatcher messages;
    const Decoded decoded = jpeg::decode(buffer, bytes.size(), [](QSize) { return QSize(32, 24); });
    QVERIFY2(MessageCatcher::caught().isEmpty(), qPrintable(MessageCatcher::caught().join('\n')));
    Q_UNUSED(decoded); // shown in part or refused: either is right for a broken file
}

void tst_formats::interrupted_data()
{
    QTest::addColumn<QString>("format");
    for (const char* format : {"png", "webp", "tiff", "heic", "avif"})
        QTest::newRow(format) << QString(format);
}

void tst_formats::interrupted()
{
    // A decode told to stop gives up with 481, and the same file loads once it is not.
    QFETCH(QString, format);
    const QString path = m_dir.filePath("stopped." + format);
    QVERIFY(writeFile(path, encoded(format, photoLike(QSize(320, 240), 2))));
    decode::Control control;
    control.cancel();
    {
        const decode::Scope scope(control);
        QCOMPARE(errorOf(path, QSize(160, 120)).value_or(0), ErrorNumber::InvalidPicture);
    }
    QVERIFY(!errorOf(path, QSize(160, 120)));
}

void tst_formats::samples()
{
    // The demo's pictures of the newer formats: each shown, upright as its name says.
    const QDir dir(QStringLiteral(LUMORA_SAMPLES_DIR));
    const QStringList names = dir.entryList({"*.heic", "*.png", "*.webp", "*.tif"}, QDir::Files);
    QSet<QString> kinds;
    for (const QString& name : names) {
        const PictureRef picture = LoadPicture(dir.filePath(name), QSize(1920, 1080));
        const QSize size = picture->naturalSize;
        QVERIFY2(!picture->image.isNull(), qPrintable(name));
        const QString shape = size.width() == size.height() ? "square"
            : size.width() > size.height()                  ? "wide"
                                                            : "tall";
        QVERIFY2(name.contains("-" + shape + "."), qPrintable(name + " is " + shape));
        kinds << name.section('.', -1);
    }
    QCOMPARE(kinds, QSet<QString>({"heic", "png", "webp", "tif"}));
}

/// One decode through `worker`, waited for.
DecodeResult decodeWith(PictureWorker& worker, const QString& path, QSize bound,
    std::chrono::milliseconds cap = decodeCap)
{
    PictureWorker::Request request;
    request.path = path;
    request.bound = [bound](QSize) { return bound; };
    request.cap = cap;
    std::optional<DecodeResult> result;
    worker.request(std::move(request), [&](const DecodeResult& r) { result = r; });
    if (!QTest::qWaitFor([&] { return result.has_value(); }, 20000))
        return {path, nullptr, -1};
    return *result;
}

/// The process ids of the running helpers this test started.
QStringList helpers()
{
    QProcess pgrep;
    pgrep.start(QStringLiteral("pgrep"),
        {QStringLiteral("-P"), QString::number(QCoreApplication::applicationPid()),
            QStringLiteral("-x"), QStringLiteral("lumora-decoder")});
    pgrep.waitForFinished(5000);
    return QString::fromLatin1(pgrep.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

void tst_formats::helperDecodes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("error");
    QImage clear = quadrants(QSize(320, 240)).convertToFormat(QImage::Format_ARGB32);
    clear.setPixel(0, 0, qRgba(0, 0, 0, 0));
    QTest::newRow("heic") << heicBytes(quadrants(QSize(320, 240))) << 0;
    QTest::newRow("heic turned") << heicBytes(quadrants(QSize(320, 240)), 6) << 0;
    QTest::newRow("heic, alpha") << heicBytes(clear) << 0;
    QTest::newRow("avif mirrored") << avifBytes(quadrants(QSize(320, 240)), 5) << 0;
    QTest::newRow("heic cut in half") << cut(heicBytes(quadrants(QSize(320, 240))), 0.5) << -1;
    QTest::newRow("heic claims 100000 x 100000")
        << withHeicSize(heicBytes(quadrants(QSize(320, 240))), QSize(100000, 100000)) << 481;
}

void tst_formats::helperDecodes()
{
    // The helper process gives what the reader gives in the program's own process.
    QFETCH(QByteArray, bytes);
    QFETCH(int, error);
    const QString path = m_dir.filePath("helper.heic");
    QVERIFY(writeFile(path, bytes));
    const QSize bound(100, 80);
    PictureRef own;
    const std::optional<int> ownError = errorOf(path, bound, &own);
    if (error >= 0)
        QCOMPARE(ownError.value_or(0), error);
    PictureWorker worker(PictureWorker::Options {QStringLiteral(LUMORA_DECODER), {}});
    const DecodeResult result = decodeWith(worker, path, bound);
    QCOMPARE(result.error, ownError.value_or(0));
    QCOMPARE(bool(result.picture), bool(own));
    QCOMPARE(helpers().size(), 1); // started on first need, and kept
    if (!own)
        return;
    QCOMPARE(result.picture->naturalSize, own->naturalSize);
    QCOMPARE(result.picture->image.size(), own->image.size());
    QCOMPARE(result.picture->image.format(), own->image.format());
    QCOMPARE(result.picture->image, own->image);
}

void tst_formats::helperEnds()
{
    const QString heic = m_dir.filePath("ends.heic");
    const QString jpeg = m_dir.filePath("ends.jpg");
    QVERIFY(writeFile(heic, heicBytes(quadrants(QSize(640, 480)))));
    QVERIFY(writeFile(jpeg, jpegBytes(quadrants(QSize(64, 48)))));
    const QSize bound(64, 48);
    {
        PictureWorker worker(PictureWorker::Options {QStringLiteral(LUMORA_DECODER), {}});
        QVERIFY(decodeWith(worker, heic, bound).picture);
        const QStringList first = helpers();
        QCOMPARE(first.size(), 1);
        // Killed between pictures: the next picture starts another.
        QCOMPARE(QProcess::execute(QStringLiteral("kill"), {QStringLiteral("-9"), first[0]}), 0);
        QVERIFY(decodeWith(worker, heic, bound).picture);
        const QStringList second = helpers();
        QCOMPARE(second.size(), 1);
        QVERIFY(second != first);
        // Past its cap the helper is killed and the picture is unreadable; the next is shown.
        QCOMPARE(decodeWith(worker, heic, bound, std::chrono::milliseconds(0)).error,
            ErrorNumber::InvalidPicture);
        QVERIFY(decodeWith(worker, heic, bound).picture);
        QVERIFY(helpers() != second);
    }
    // The helper ends with its worker.
    QTRY_VERIFY_WITH_TIMEOUT(helpers().isEmpty(), 5000);
    {
        // A helper that dies before it answers: that picture is unreadable, nothing more.
        const QString dies = QStandardPaths::findExecutable(QStringLiteral("true"));
        QVERIFY(!dies.isEmpty());
        PictureWorker worker(PictureWorker::Options {dies, {}});
        QCOMPARE(decodeWith(worker, heic, bound).error, ErrorNumber::InvalidPicture);
        QVERIFY(decodeWith(worker, jpeg, bound).picture);
        QCOMPARE(decodeWith(worker, heic, bound).error, ErrorNumber::InvalidPicture);
    }
}

namespace {

/// One message of the helper's: type and length (little-endian), then the payload.
QByteArray helperMessage(quint32 type, const QByteArray& payload)
{
    QByteArray bytes(12, '\0');
    qToLittleEndian<quint32>(type, bytes.data());
    qToLittleEndian<quint64>(quint64(payload.size()), bytes.data() + 4);
    return bytes + payload;
}

/// Big-endian 32-bit numbers, as the helper's payloads carry them.
QByteArray numbers(std::initializer_list<qint64> values)
{
    QByteArray bytes;
    for (const qint64 v : values) {
        char four[4];
        qToBigEndian<quint32>(quint32(v), four);
        bytes.append(four, 4);
    }
    return bytes;
}

} // namespace

void tst_formats::helperAnswers_data()
{
    QTest::addColumn<QByteArray>("answers");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QSize>("size"); // of the picture, when one is given

    const QByteArray natural = helperMessage(2, numbers({8, 6}));
    const auto result = [](std::initializer_list<qint64> head, qsizetype pixelBytes) {
        return helperMessage(4, numbers(head) + QByteArray(pixelBytes, '\x7f'));
    };
    QTest::newRow("a picture") << natural + result({1, 8, 6, 4, 4, 3, 16}, 48) << true
                               << QSize(4, 3);
    QTest::newRow("grey, rows padded") << result({1, 5, 5, 24, 5, 2, 8}, 16) << true << QSize(5, 2);
    QTest::newRow("unreadable") << result({0, 0, 0}, 0) << true << QSize(0, 0);
    // Sizes that overflow 32 bits, or do not add up.
    QTest::newRow("width 0x40000000")
        << natural + result({1, 8, 6, 4, 0x40000000, 1, 0}, 0) << false << QSize();
    QTest::newRow("rows beyond the payload")
        << result({1, 8, 6, 4, 4, 3, 0x7fffffff}, 48) << false << QSize();
    QTest::newRow("rows shorter than a row")
        << result({1, 8, 6, 4, 4, 3, 8}, 24) << false << QSize();
    QTest::newRow("larger than its natural size")
        << result({1, 2, 2, 4, 4, 3, 16}, 48) << false << QSize();
    QTest::newRow("negative natural size")
        << helperMessage(2, numbers({-8, 6})) << false << QSize();
    QTest::newRow("natural size in a long message")
        << helperMessage(2, numbers({8, 6, 0})) << false << QSize();
    QTest::newRow("asks for the bound twice") << natural + natural << false << QSize();
    QTest::newRow("a gigabyte promised, none sent")
        << QByteArray::fromHex("04000000000000c0ffffffff") << false << QSize();
    QTest::newRow("no such message") << helperMessage(7, QByteArray()) << false << QSize();
    QTest::newRow("ends early") << natural.left(15) << false << QSize();
}

void tst_formats::helperAnswers()
{
    // The show's side of the helper's answers checks every size before it trusts it.
    QFETCH(QByteArray, answers);
    QFETCH(bool, accepted);
    QFETCH(QSize, size);
    qsizetype at = 0;
    const auto receive = [&](char* into, qint64 wanted) {
        if (wanted > answers.size() - at)
            return false;
        std::memcpy(into, answers.constData() + at, size_t(wanted));
        at += qsizetype(wanted);
        return true;
    };
    const auto send = [](quint32, const QByteArray&) { return true; };
    bool answered = false;
    const std::optional<HelperPicture> picture = readHelperAnswers(
        receive, send, [](QSize) { return QSize(4, 3); }, answered);
    QCOMPARE(picture.has_value(), accepted);
    if (picture)
        QCOMPARE(picture->image.size(), size);
}

void tst_formats::helperStuck_data()
{
    QTest::addColumn<QString>("helper");
    QTest::addColumn<QByteArray>("mode"); // how the fake helper answers; "stopped": SIGSTOP
    QTest::addColumn<bool>("shown");
    const QString fake = QStringLiteral(LUMORA_FAKE_HELPER);
    QTest::newRow("silent") << fake << QByteArray("silent") << false;
    QTest::newRow("frozen by SIGSTOP")
        << QStringLiteral(LUMORA_DECODER) << QByteArray("stopped") << false;
    // Slow but steady, either way, is left alone.
    QTest::newRow("busy") << fake << QByteArray("busy") << true;
    QTest::newRow("a byte a second") << fake << QByteArray("drip") << true;
}

void tst_formats::helperStuck()
{
    // A helper that makes no progress is given up on well before the decode's cap of 30 s; one
    // that works, however slowly, is waited for.
    QFETCH(QString, helper);
    QFETCH(QByteArray, mode);
    QFETCH(bool, shown);
#ifdef Q_OS_WIN
    if (mode == "stopped")
        QSKIP("Windows has no SIGSTOP: the silent helper stands for a frozen one there");
#endif
    const QString heic = m_dir.filePath("stuck.heic");
    QVERIFY(writeFile(heic, heicBytes(quadrants(QSize(64, 48)))));
    qputenv("LUMORA_FAKE_HELPER", mode);
    PictureWorker worker(PictureWorker::Options {helper, {}});
    if (mode == "stopped") {
        QVERIFY(decodeWith(worker, heic, QSize(64, 48)).picture);
        const QStringList running = helpers();
        QCOMPARE(running.size(), 1);
        QCOMPARE(
            QProcess::execute(QStringLiteral("kill"), {QStringLiteral("-STOP"), running[0]}), 0);
    }
    QElapsedTimer clock;
    clock.start();
    const DecodeResult result = decodeWith(worker, heic, QSize(64, 48), std::chrono::seconds(30));
    const qint64 took = clock.elapsed();
    qunsetenv("LUMORA_FAKE_HELPER");
    QCOMPARE(bool(result.picture), shown);
    if (!shown) {
        QCOMPARE(result.error, ErrorNumber::InvalidPicture);
        QVERIFY2(took < 10000, qPrintable(QStringLiteral("%1 ms").arg(took)));
        QVERIFY2(took >= 3000, qPrintable(QStringLiteral("%1 ms").arg(took)));
    } else {
        QCOMPARE(result.picture->naturalSize, QSize(2, 2));
        QVERIFY2(took >= 5000, qPrintable(QStringLiteral("%1 ms").arg(took)));
    }
    if (mode == "stopped") // and a new helper takes the next picture
        QVERIFY(decodeWith(worker, heic, QSize(64, 48)).picture);
}

void tst_formats::supersededOften_data()
{
    QTest::addColumn<QString>("helper");
    QTest::newRow("in this process") << QString();
    QTest::newRow("in the helper") << QStringLiteral(LUMORA_DECODER);
}

void tst_formats::supersededOften()
{
    // As in the dialog when Down is held on a list of HEICs with alpha: each decode is stopped
    // at some point of its colour or its alpha by the next request. libheif asserts that its
    // reads succeed, so a stop must never refuse one.
    QFETCH(QString, helper);
    QImage clear = photoLike(QSize(800, 600), 4).convertToFormat(QImage::Format_ARGB32);
    clear.setPixel(0, 0, qRgba(0, 0, 0, 0));
    const QString path = m_dir.filePath("often.heic");
    QVERIFY(writeFile(path, heicBytes(clear)));
    std::atomic<int> started = 0;
    PictureWorker worker(PictureWorker::Options {helper, [&] { ++started; }});
    QList<DecodeResult> results;
    for (int i = 0; i < 40; ++i) {
        PictureWorker::Request request;
        request.path = path;
        request.bound = [](QSize) { return QSize(200, 150); };
        worker.request(std::move(request), [&](const DecodeResult& r) { results.append(r); });
        // Each decode under way before the next stops it, some at once and some a few
        // milliseconds in: the points where a stop lands are spread, whatever they are.
        QTRY_COMPARE_WITH_TIMEOUT(started.load(), i + 1, 20000);
        if (const int ms = i % 8 * 5; ms > 0)
            QTest::qSleep(ms);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!worker.busy(), 20000);
    QVERIFY(!results.isEmpty());
    QVERIFY(results.last().picture);
    QCOMPARE(results.last().picture->naturalSize, QSize(800, 600));
}

QTEST_GUILESS_MAIN(tst_formats)
#include "tst_formats.moc"
