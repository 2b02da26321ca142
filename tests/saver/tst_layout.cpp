// The show's display-free rules: the cell geometry of both layouts and of the overlays, the
// next slide, the switch, the caption texts, and the timer that enabling does not restart.
#include "errors.h"
#include "layout.h"
#include "slideshow.h"
#include "timer.h"

#include <QTest>
#include <QThread>

using namespace lumora;
using layout::TwipsRect;

// QTest::addColumn and QFETCH carry their values through QMetaType, so a type of our own has to be
// declared to it, at global scope, before a data table can have a column of it.
Q_DECLARE_METATYPE(TwipsRect)
Q_DECLARE_METATYPE(slideshow::RunMode)

namespace {

// A 1920 x 1080 screen at 96 DPI.
constexpr TwipsRect screen {0, 0, 28800, 16200};

// The rectangle as text for a failed comparison: left and top, then width x height, in twips.
QString show(const TwipsRect& r)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.left).arg(r.top).arg(r.width).arg(r.height);
}

} // namespace

namespace QTest {
// QCOMPARE finds this specialization for its failure message, so a mismatch prints both rectangles
// with their numbers.
template<>
char* toString(const TwipsRect& r)
{
    // QTest releases the returned text with delete[], which is why it is copied with qstrdup; the
    // temporary byte array is gone once the statement ends.
    return qstrdup(show(r).toUtf8().constData());
}
} // namespace QTest

// QTest runs a slot once for every row of the slot with the same name and "_data"; slots without
// one run once. A new test needs its declaration here among the private slots to be run.
class tst_layout : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tallTest_data();
    void tallTest();
    void single_data();
    void single();
    void tile_data();
    void tile();
    void noHeightRaises();
    void overlays();
    void startLayout();
    void captionScale_data();
    void captionScale();
    void captionBox_data();
    void captionBox();
    void nextSlide_data();
    void nextSlide();
    void runMode_data();
    void runMode();
    void captions();
    void colours();
    void enablingDoesNotRestart();
};

// A picture is tall when its height exceeds its width by more than 50, a fixed difference and not
// a ratio. The literals carry an f because QTest checks that a value's type is exactly that of its
// column.
void tst_layout::tallTest_data()
{
    QTest::addColumn<float>("w");
    QTest::addColumn<float>("h");
    QTest::addColumn<bool>("tall");
    QTest::newRow("square") << 1000.f << 1000.f << false;
    QTest::newRow("+50 is not tall") << 1000.f << 1050.f << false;
    QTest::newRow("+51 is tall") << 1000.f << 1051.f << true;
    // The half counts: cut down to 1050 the height would be only 50 more than the width, and the
    // picture not tall.
    QTest::newRow("+50.5 is tall") << 1000.f << 1050.5f << true;
    QTest::newRow("wide") << 3000.f << 1000.f << false;
}

void tst_layout::tallTest()
{
    QFETCH(float, w);
    QFETCH(float, h);
    QFETCH(bool, tall);
    QCOMPARE(layout::isTall(w, h), tall);
    // The single layout has to follow the same rule as isTall: two copies side by side for a tall
    // picture, one for the others.
    QCOMPARE(layout::layoutSingle(screen, w, h, true).cellCount, tall ? 2 : 1);
}

// Expected cells on the 28800 x 16200 twips screen. In the first row 3000 x 1000 is three times as
// wide as high, so at the full height it gets 3 * 16200 = 48600.
void tst_layout::single_data()
{
    QTest::addColumn<float>("w");
    QTest::addColumn<float>("h");
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<int>("cellCount");
    QTest::addColumn<TwipsRect>("cell0");
    QTest::addColumn<TwipsRect>("cell1");

    // Fills the cell1 column of rows with one cell; single() compares that column only when two
    // cells are expected.
    const TwipsRect none;
    // A wide picture keeps its proportions at the window's height, past the right edge when
    // it is proportionally wider than the screen.
    QTest::newRow("wide, stretch")
        << 3000.f << 1000.f << true << 1 << TwipsRect {0, 0, 48600, 16200} << none;
    // 16200 * 4 / 3 = 21600, so this one ends short of the right edge at 28800.
    QTest::newRow("4:3, stretch") << 4000.f << 3000.f << true << 1 << TwipsRect {0, 0, 21600, 16200}
                                  << none;
    // Exactly 50 higher than wide is still one cell, about 15428.6 twips wide.
    QTest::newRow("+50, stretch") << 1000.f << 1050.f << true << 1
                                  << TwipsRect {0, 0, 16200.f * (1000.f / 1050.f), 16200} << none;
    // A tall picture is stretched into both halves.
    QTest::newRow("+51, stretch") << 1000.f << 1051.f << true << 2 << TwipsRect {0, 0, 14400, 16200}
                                  << TwipsRect {14400, 0, 14400, 16200};
    // Without stretching the width is the window's width times the proportions, whatever the
    // window's own proportions; the second copy of a tall picture is as wide as the first.
    QTest::newRow("wide, no stretch")
        << 2000.f << 1000.f << false << 1 << TwipsRect {0, 0, 57600, 16200} << none;
    // 28800 * 1 wide by 16200 high: the square picture is drawn out to the whole screen, although
    // "no stretch" is asked for.
    QTest::newRow("square, no stretch")
        << 1000.f << 1000.f << false << 1 << TwipsRect {0, 0, 28800, 16200} << none;
    // 28800 * 1000 / 4000 = 7200. The second copy still starts at the middle, 14400, so a gap of
    // 7200 stays between the two.
    QTest::newRow("tall, no stretch")
        << 1000.f << 4000.f << false << 2 << TwipsRect {0, 0, 7200, 16200}
        << TwipsRect {14400, 0, 7200, 16200};
}

void tst_layout::single()
{
    QFETCH(float, w);
    QFETCH(float, h);
    QFETCH(bool, stretch);
    QFETCH(int, cellCount);
    QFETCH(TwipsRect, cell0);
    QFETCH(TwipsRect, cell1);
    const layout::SingleLayout out = layout::layoutSingle(screen, w, h, stretch);
    QCOMPARE(out.cellCount, cellCount);
    QCOMPARE(out.cells[0], cell0);
    if (cellCount == 2)
        QCOMPARE(out.cells[1], cell1);
}

// The screen is split into four tiles of 14400 x 8100, numbered row by row from the top left. The
// last column is the tile the following picture goes to.
void tst_layout::tile_data()
{
    QTest::addColumn<float>("w");
    QTest::addColumn<float>("h");
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<int>("tileIndex");
    QTest::addColumn<TwipsRect>("rect");
    QTest::addColumn<int>("next");

    QTest::newRow("0 top left") << 3000.f << 2000.f << true << 0 << TwipsRect {0, 0, 14400, 8100}
                                << 1;
    QTest::newRow("1 top right") << 3000.f << 2000.f << true << 1
                                 << TwipsRect {14400, 0, 14400, 8100} << 2;
    QTest::newRow("2 bottom left")
        << 3000.f << 2000.f << true << 2 << TwipsRect {0, 8100, 14400, 8100} << 3;
    QTest::newRow("3 bottom right wraps")
        << 3000.f << 2000.f << true << 3 << TwipsRect {14400, 8100, 14400, 8100} << 0;
    // 14400 * 3000 / 2000 = 21600: the width comes from the tile's width, and the picture runs
    // past the right edge of its tile.
    QTest::newRow("no stretch keeps proportions")
        << 3000.f << 2000.f << false << 1 << TwipsRect {14400, 0, 21600, 8100} << 2;
    // A tall picture spans both rows of its column, from the window's top.
    QTest::newRow("tall in 0") << 1000.f << 2000.f << true << 0 << TwipsRect {0, 0, 14400, 16200}
                               << 1;
    // Tile 3 lies in the right column, hence left 14400, but top 0 instead of 8100. The next index
    // wraps to 0 as for any picture in tile 3.
    QTest::newRow("tall in 3") << 1000.f << 2000.f << true << 3
                               << TwipsRect {14400, 0, 14400, 16200} << 0;
    // Half as wide as high gives 14400 / 2 = 7200, at the full height of both rows.
    QTest::newRow("tall in 2, no stretch")
        << 1000.f << 2000.f << false << 2 << TwipsRect {0, 0, 7200, 16200} << 3;
    QTest::newRow("+50 is not tall")
        << 1000.f << 1050.f << true << 2 << TwipsRect {0, 8100, 14400, 8100} << 3;
}

void tst_layout::tile()
{
    QFETCH(float, w);
    QFETCH(float, h);
    QFETCH(bool, stretch);
    QFETCH(int, tileIndex);
    QFETCH(TwipsRect, rect);
    QFETCH(int, next);
    const layout::TilePlacement out
        = layout::layoutTile(screen, w, h, stretch, static_cast<qint16>(tileIndex));
    // The cell keeps the number asked for even when a tall picture's rectangle begins in the row
    // above it: tile 2 reports cell 2 with its top at 0.
    QCOMPARE(out.cell, tileIndex);
    QCOMPARE(out.rect, rect);
    QCOMPARE(out.nextTileIndex, next);
}

void tst_layout::noHeightRaises()
{
    // Zero and a negative height are both refused, as the proportions are a division by the
    // height.
    for (const float h : {0.f, -1.f}) {
        try {
            (void)layout::layoutSingle(screen, 100, h, true);
            // Reached only when layoutSingle returns instead of throwing.
            QFAIL("no error for a picture without height");
        } catch (const Error& e) {
            QCOMPARE(e.number(), ErrorNumber::InvalidPicture);
        }
        // The tile layout has to refuse the same heights; here only the exception's type is
        // checked, not its number.
        QVERIFY_THROWS_EXCEPTION(Error, (void)layout::layoutTile(screen, 100, h, false, 0));
    }
}

// The button's place follows from the window's far edges: 28800 - 65 - 735 = 28000 and 16200 - 65
// - 735 = 15400. The extra parentheses keep the commas inside the braces from splitting the
// macro's arguments.
void tst_layout::overlays()
{
    const layout::Overlays out = layout::placeOverlays(screen, 0);
    QCOMPARE(out.labelTopLeft, QPointF(0, 0));
    // 65 twips of margin to the right and bottom edges.
    QCOMPARE(out.button, (TwipsRect {28000, 15400, 735, 735}));
    // A window away from the origin shows that its left and top are added: 1500 + 12000 - 800 =
    // 12700 and 300 + 9000 - 800 = 8500.
    const TwipsRect offset {1500, 300, 12000, 9000};
    const layout::Overlays moved = layout::placeOverlays(offset, 1500);
    QCOMPARE(moved.labelTopLeft, QPointF(1500, 300));
    QCOMPARE(moved.button, (TwipsRect {12700, 8500, 735, 735}));
}

void tst_layout::startLayout()
{
    const layout::StartLayout single = layout::startLayout(screen, false);
    QCOMPARE(single.cellCount, 1);
    // The loop takes in the entries beyond cellCount too: they also hold the whole screen.
    for (const TwipsRect& cell : single.cells)
        QCOMPARE(cell, screen);
    QCOMPARE(single.labelWidth, 0.95f * 28800);
    QCOMPARE(single.labelLeft, 0.f);

    // Odd sizes make the halves fractional, 6000.5 and 4500.5, so halving in whole numbers would
    // show up here. The four cells get only their corners; width and height stay 0.
    const layout::StartLayout tile = layout::startLayout({0, 0, 12001, 9001}, true);
    QCOMPARE(tile.cellCount, 4);
    QCOMPARE(tile.cells[0], (TwipsRect {0, 0, 0, 0}));
    QCOMPARE(tile.cells[1], (TwipsRect {6000.5f, 0, 0, 0}));
    QCOMPARE(tile.cells[2], (TwipsRect {0, 4500.5f, 0, 0}));
    QCOMPARE(tile.cells[3], (TwipsRect {6000.5f, 4500.5f, 0, 0}));
    QCOMPARE(tile.labelWidth, layout::labelDesignWidth);
}

void tst_layout::captionScale_data()
{
    QTest::addColumn<QSizeF>("window");
    QTest::addColumn<QSizeF>("screen");
    QTest::addColumn<float>("scale");
    const QSizeF fullHd(1920, 1080);
    QTest::newRow("full screen") << fullHd << fullHd << 1.0f;
    // The plain ratio would be 2; the scale is capped at 1, so captions are not enlarged.
    QTest::newRow("larger than the screen") << QSizeF(3840, 2160) << fullHd << 1.0f;
    QTest::newRow("two thirds") << QSizeF(1280, 720) << fullHd << float(1280.0 / 1920);
    // The tighter direction decides.
    QTest::newRow("narrow, full height") << QSizeF(1280, 1080) << fullHd << float(1280.0 / 1920);
    // The width alone would give 1, the height about 0.74.
    QTest::newRow("wide, low") << QSizeF(1920, 800) << fullHd << float(800.0 / 1080);
    // XScreenSaver's preview would take 0.38: the font stops at 7 pt.
    QTest::newRow("preview 725x407") << QSizeF(725, 407) << fullHd << 7.0f / 13.5f;
    // Without a usable size the scale falls back to 1, not to 0 or a division by zero.
    QTest::newRow("no window size") << QSizeF(0, 0) << fullHd << 1.0f;
    QTest::newRow("no screen size") << QSizeF(725, 407) << QSizeF(0, 0) << 1.0f;
    // Comparisons with NaN are false, so it can slip past a test for sizes of zero or less; it
    // needs the same fallback.
    QTest::newRow("not a number") << QSizeF(qQNaN(), 407) << fullHd << 1.0f;
}

void tst_layout::captionScale()
{
    QFETCH(QSizeF, window);
    QFETCH(QSizeF, screen);
    QFETCH(float, scale);
    QCOMPARE(layout::captionScale(window, screen), scale);
}

// The single caption is 0.95 of the window's width, 0.95 * 12000 = 11400; the tile caption is 9615
// wide at scale 1.
void tst_layout::captionBox_data()
{
    QTest::addColumn<bool>("tile");
    QTest::addColumn<float>("scale");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<float>("points");
    // In a window of 12000 x 9000 twips.
    QTest::newRow("single") << false << 1.0f << QSizeF(11400, 2055) << 13.5f;
    QTest::newRow("tile") << true << 1.0f << QSizeF(9615, 2055) << 13.5f;
    // The single caption keeps its share of the width: only its height and font shrink.
    QTest::newRow("single, half") << false << 0.5f << QSizeF(11400, 1027.5) << 6.75f;
    // Here the width shrinks as well, 9615 / 2 = 4807.5. At 6.75 points the font is below the 7 at
    // which captionScale stops: captionBox applies the scale it is given without a minimum of its
    // own.
    QTest::newRow("tile, half") << true << 0.5f << QSizeF(4807.5, 1027.5) << 6.75f;
}

void tst_layout::captionBox()
{
    QFETCH(bool, tile);
    QFETCH(float, scale);
    QFETCH(QSizeF, size);
    QFETCH(float, points);
    const layout::CaptionBox box = layout::captionBox({0, 0, 12000, 9000}, tile, scale);
    QCOMPARE(box.size, size);
    QCOMPARE(box.points, points);
}

// Slides count from 1; index 0 means that none has been shown yet, and a result of 0 that there is
// none to show.
void tst_layout::nextSlide_data()
{
    QTest::addColumn<int>("slideIndex");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("next");
    QTest::newRow("first tick shows picture 1") << 0 << 3 << 1;
    QTest::newRow("in order") << 1 << 3 << 2;
    QTest::newRow("wraps after the last") << 3 << 3 << 1;
    QTest::newRow("one picture again and again") << 1 << 1 << 1;
    // An index beyond the list starts over at 1; a plain 7 % 3 + 1 would give 2.
    QTest::newRow("past the end of a shorter list") << 7 << 3 << 1;
    QTest::newRow("empty list indexes nothing") << 0 << 0 << 0;
    QTest::newRow("negative count") << 2 << -1 << 0;
}

void tst_layout::nextSlide()
{
    QFETCH(int, slideIndex);
    QFETCH(int, count);
    QFETCH(int, next);
    QCOMPARE(slideshow::nextSlide(slideIndex, count), next);
}

// The second character decides, in either case, and whatever follows it is ignored. It has to come
// right after a slash at the very start.
void tst_layout::runMode_data()
{
    using slideshow::RunMode;
    QTest::addColumn<QString>("command");
    QTest::addColumn<RunMode>("mode");
    QTest::newRow("/S") << "/S" << RunMode::Show;
    QTest::newRow("lower-case /s") << "/s" << RunMode::Show;
    QTest::newRow("/c:1234") << "/c:1234" << RunMode::Configure;
    QTest::newRow("/C") << "/C" << RunMode::Configure;
    QTest::newRow("/p 5678") << "/p 5678" << RunMode::Preview;
    QTest::newRow("empty") << "" << RunMode::Other;
    QTest::newRow("/a") << "/a" << RunMode::Other;
    // The command is not trimmed, so the slash is not the first character here.
    QTest::newRow("leading space") << " /S" << RunMode::Other;
    // There is no second character to look at, and the parser has to cope with that.
    QTest::newRow("one character") << "/" << RunMode::Other;
}

void tst_layout::runMode()
{
    QFETCH(QString, command);
    QFETCH(slideshow::RunMode, mode);
    QCOMPARE(slideshow::parseSwitch(command), mode);
}

void tst_layout::captions()
{
    Module1::Settings s;
    s.titleText = QStringLiteral("Holidays, 2019");
    s.imageFiles = QStringList {QStringLiteral("/p/a.jpg"), QStringLiteral("/p/b.gif")};
    s.imageCaptions = QStringList {QStringLiteral(" "), QStringLiteral("Beach")};
    // The index counts from 1, so 2 picks the second file and the second caption.
    QCOMPARE(slideshow::captionText(s, 2), QStringLiteral("Holidays, 2019\r\n/p/b.gif\r\nBeach"));
    // An empty title keeps its line, and a caption of one space is passed on as it is.
    s.titleText.clear();
    QCOMPARE(slideshow::captionText(s, 1), QStringLiteral("\r\n/p/a.jpg\r\n "));

    QCOMPARE(slideshow::notFoundCaption(QStringLiteral("T"), QStringLiteral("/p/a.jpg")),
        QStringLiteral("T  *** /p/a.jpg *** not found"));
    QCOMPARE(slideshow::notFoundCaption(QString(), QStringLiteral("x")),
        QStringLiteral("  *** x *** not found"));

    // Only the title line and the two commands are checked, which leaves the rest of the wording
    // free to change.
    const QString empty = slideshow::emptyListCaption(QStringLiteral("T"));
    QVERIFY(empty.startsWith(QStringLiteral("T\r\n")));
    QVERIFY(empty.contains(QStringLiteral("lumorasetup")));
    QVERIFY(empty.contains(QStringLiteral("lumora /C")));
}

// The number holds red in its lowest byte, then green, then blue: 0x00336699 is red 0x99, green
// 0x66, blue 0x33, the reverse of the usual RGB order.
void tst_layout::colours()
{
    QCOMPARE(slideshow::colorFromBgr(255), QColor(255, 0, 0));
    QCOMPARE(slideshow::colorFromBgr(65535), QColor(255, 255, 0));
    QCOMPARE(slideshow::colorFromBgr(0xFF0000), QColor(0, 0, 255));
    QCOMPARE(slideshow::colorFromBgr(0x00336699), QColor(0x99, 0x66, 0x33));
}

// Setting an interval does not start the count, and a timer that is not counting reports -1.
void tst_layout::enablingDoesNotRestart()
{
    Timer timer;
    timer.setInterval(60000);
    QCOMPARE(timer.remainingTime(), -1);
    timer.setEnabled(true);
    QVERIFY(timer.remainingTime() > 59000);
    // A 60 s timer counts in whole seconds, so its first remaining time lies within half a
    // second of 60 s: after 2 s a restarted count stays above 59 s and a running one below it.
    QThread::msleep(2000);
    // The count has about 58 s left here. A restart would put it back to about 60 s and fail the
    // check below.
    timer.setEnabled(true);
    QVERIFY2(timer.remainingTime() < 59000, "enabling an enabled timer restarted its count");
    // Switching off drops the count, so the next enabling begins again with the full 60 s.
    timer.setEnabled(false);
    QCOMPARE(timer.remainingTime(), -1);
    timer.setEnabled(true);
    QVERIFY(timer.remainingTime() > 59000);
    // A zero interval gives no ticks even when enabled.
    timer.setInterval(0);
    // Enabled is a state of its own: it stays true although nothing is counting.
    QVERIFY(timer.isEnabled());
    QCOMPARE(timer.remainingTime(), -1);
}

// The tests need no display, but the timer needs an event dispatcher, which the QCoreApplication
// made by this macro provides.
QTEST_GUILESS_MAIN(tst_layout)
#include "tst_layout.moc"
