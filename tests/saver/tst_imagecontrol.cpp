// The image cell on screen: what it leaves to the window under it, and its picture drawn into
// the window's own backing store exactly as one smooth drawing of it would be.
#include "imagecontrol.h"
#include "photolike.h"

#include <QApplication>
#include <QBackingStore>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>

using namespace lumora;

namespace {

/// A window with a background of its own that notes where it was asked to paint.
class Backdrop : public QWidget
{
public:
    Backdrop()
    {
        QPalette green = palette();
        green.setColor(QPalette::Window, Qt::green);
        setPalette(green);
        setAutoFillBackground(true);
    }
    QRegion painted;

protected:
    void paintEvent(QPaintEvent* event) override { painted += event->region(); }
};

/// Counts the paints of the widget it watches.
class PaintCount : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

/// What the window's backing store holds now: the pixels the window system is given.
QImage onScreen(const QWidget& window)
{
    QBackingStore* store = window.backingStore();
    if (!store || !store->paintDevice() || store->paintDevice()->devType() != QInternal::Image)
        return {};
    return static_cast<const QImage*>(store->paintDevice())->copy();
}

PictureRef picture(QImage image)
{
    const QSize size = image.size();
    return std::make_shared<const Picture>(Picture {std::move(image), size, {}});
}

/// `cell` repainted over `area` of it, and the window's paints meanwhile.
bool repaint(ImageControl& cell, Backdrop& window, const QRect& area)
{
    PaintCount count;
    cell.installEventFilter(&count);
    window.painted = QRegion();
    cell.update(area);
    const bool done = QTest::qWaitFor([&] { return count.paints > 0; }, 10000);
    cell.removeEventFilter(&count);
    // The backing store is written once the paint event returns.
    QCoreApplication::processEvents();
    return done;
}

} // namespace

class tst_imagecontrol : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void coversWhatItShows_data();
    void coversWhatItShows();
    void drawnAsOneSmoothDrawing_data();
    void drawnAsOneSmoothDrawing();
};

void tst_imagecontrol::coversWhatItShows_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<bool>("whole"); // the whole picture, or a moving part of it
    QTest::addColumn<bool>("covers");
    QTest::newRow("32-bit") << QImage::Format_RGB32 << true << true;
    QTest::newRow("three bytes") << QImage::Format_RGB888 << true << true;
    QTest::newRow("32-bit, a part") << QImage::Format_RGB32 << false << true;
    QTest::newRow("transparent") << QImage::Format_ARGB32_Premultiplied << true << false;
    QTest::newRow("transparent, a part") << QImage::Format_ARGB32_Premultiplied << false << false;
    QTest::newRow("no picture") << QImage::Format_Invalid << true << false;
}

void tst_imagecontrol::coversWhatItShows()
{
    QFETCH(QImage::Format, format);
    QFETCH(bool, whole);
    QFETCH(bool, covers);
    Backdrop window;
    window.resize(320, 240);
    auto* cell = new ImageControl(&window);
    const QRect at(40, 30, 200, 150);
    cell->setGeometry(at);
    // What the backing store holds under the cell before: the window's background.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(!onScreen(window).isNull(), 10000);

    // Half clear, half red: a transparent picture lets the background through its clear half.
    QImage image;
    if (format != QImage::Format_Invalid) {
        image = QImage(at.size() * (whole ? 1 : 2), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::red);
        QPainter clear(&image);
        clear.setCompositionMode(QPainter::CompositionMode_Source);
        clear.fillRect(QRect(0, 0, image.width() / 2, image.height()), Qt::transparent);
        clear.end();
        image.convertTo(format);
    }
    cell->setPicture(image.isNull() ? PictureRef() : picture(image));
    if (!whole)
        cell->setSource(QRectF(0.2, 0.1, 0.6, 0.7));
    QCOMPARE(cell->covers(), covers);
    QVERIFY(repaint(*cell, window, cell->rect()));

    // An opaque picture leaves nothing under it to paint; anything else has the window paint
    // its background there first.
    QCOMPARE(window.painted.intersects(at), !covers);
    const QImage shot = onScreen(window);
    const qreal ratio = shot.devicePixelRatio();
    const QColor left = shot.pixelColor((at.topLeft() + QPoint(10, 70)) * ratio);
    const QColor right = shot.pixelColor((at.topLeft() + QPoint(190, 70)) * ratio);
    QCOMPARE(right, format == QImage::Format_Invalid ? QColor(Qt::green) : QColor(Qt::red));
    if (format == QImage::Format_Invalid || format == QImage::Format_ARGB32_Premultiplied)
        QCOMPARE(left, QColor(Qt::green));
    else
        QCOMPARE(left, QColor(Qt::black)); // the clear half, made opaque
    // Beside the cell the window keeps its background.
    QCOMPARE(shot.pixelColor(QPoint(10, 10) * ratio), QColor(Qt::green));

    // Emptied again, the window paints under it once more.
    cell->setPicture({});
    QVERIFY(!cell->covers());
    QVERIFY(repaint(*cell, window, cell->rect()));
    QVERIFY(window.painted.intersects(at));
    QCOMPARE(
        onScreen(window).pixelColor((at.topLeft() + QPoint(190, 70)) * ratio), QColor(Qt::green));
}

void tst_imagecontrol::drawnAsOneSmoothDrawing_data()
{
    QTest::addColumn<QSize>("cellSize");
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<QRectF>("source");
    QTest::addColumn<QRect>("dirty"); // the part of the cell painted again
    const QRectF whole(0, 0, 1, 1);
    // A tenth larger than the cell, as pan and zoom has it, a part of it moving.
    QTest::newRow("pan and zoom, many strips")
        << QSize(810, 540) << QSize(891, 594) << QRectF(0.031, 0.047, 0.93, 0.93)
        << QRect(0, 0, 810, 540);
    QTest::newRow("a strip's height and one more")
        << QSize(300, 65) << QSize(330, 72) << QRectF(0.05, 0.02, 0.92, 0.92)
        << QRect(0, 0, 300, 65);
    QTest::newRow("a strip less one") << QSize(300, 63) << QSize(330, 70)
                                      << QRectF(0.01, 0.03, 0.95, 0.95) << QRect(0, 0, 300, 63);
    QTest::newRow("part of the cell painted again")
        << QSize(640, 400) << QSize(704, 440) << QRectF(0.02, 0.06, 0.91, 0.91)
        << QRect(37, 101, 222, 170);
    QTest::newRow("the whole picture, stretched")
        << QSize(500, 300) << QSize(640, 420) << whole << QRect(0, 0, 500, 300);
}

void tst_imagecontrol::drawnAsOneSmoothDrawing()
{
    QFETCH(QSize, cellSize);
    QFETCH(QSize, pictureSize);
    QFETCH(QRectF, source);
    QFETCH(QRect, dirty);
    Backdrop window;
    window.resize(cellSize + QSize(40, 20));
    auto* cell = new ImageControl(&window);
    const QPoint at(30, 10);
    cell->setGeometry(QRect(at, cellSize));
    const QImage image = testdata::photoLike(pictureSize, 5);
    cell->setPicture(picture(image));
    cell->setSource(source);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(!onScreen(window).isNull(), 10000);
    const qreal ratio = window.devicePixelRatioF();

    // The reference: the part shown, drawn once, smoothly, over the part painted again (where
    // a row starts moves the filter's steps a little, so it is clipped as the window's paint is).
    QImage expected((cellSize.toSizeF() * ratio).toSize(), QImage::Format_RGB32);
    expected.setDevicePixelRatio(ratio);
    expected.fill(Qt::green);
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setClipRect(dirty);
        painter.drawImage(QRectF(QPointF(), cellSize.toSizeF()), image,
            QRectF(source.x() * image.width(), source.y() * image.height(),
                source.width() * image.width(), source.height() * image.height()));
    }
    QVERIFY(repaint(*cell, window, dirty));
    const QImage shot = onScreen(window);
    const QRect device(
        QRectF(QPointF(dirty.topLeft()) * ratio, QSizeF(dirty.size()) * ratio).toAlignedRect()
        & QRect(QPoint(), expected.size()));
    int wrong = 0;
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x)
            wrong += shot.pixel(QPoint(x, y) + at * ratio) != expected.pixel(x, y);
    QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1 pixels differ").arg(wrong)));
}

QTEST_MAIN(tst_imagecontrol)
#include "tst_imagecontrol.moc"
