// The show's state machine without a window: ticks and decoded pictures in, frames out.
#include "errors.h"
#include "module1.h"
#include "showposition.h"
#include "showstate.h"

#include <QSet>
#include <QTest>

using namespace lumora;
using layout::TwipsRect;
using show::Phase;
using show::Step;

// Feeds made-up decode results and clock times to the show's state, picture order and cell
// placement, and checks the steps and frames that come out; no picture file is opened and no real
// time passes. A typical test builds numbered settings, asks the state which picture is upcoming,
// hands it that picture or an error, then ticks and compares the step, the indexes and the frame.
// Decoding must be reported for the upcoming picture, so that number is read again before each
// hand-over. The order of pictures is also tested alone, without a state, and so is placement. One
// test carries a position through its file format in memory. The metatype below lets rectangles be
// columns of test data.
Q_DECLARE_METATYPE(TwipsRect)

namespace {

// A 1920 x 1080 screen at 96 DPI.
constexpr TwipsRect screen {0, 0, 28800, 16200};

// Picture numbers start at 1 while the lists start at 0, so picture n has the path at index n - 1.
// With a count of 0 both lists stay empty and only the title is set.
Module1::Settings pictures(int count)
{
    Module1::Settings s;
    s.titleText = QStringLiteral("T");
    for (int i = 1; i <= count; ++i) {
        s.imageFiles << QStringLiteral("/p/%1.jpg").arg(i);
        s.imageCaptions << QStringLiteral("c%1").arg(i);
    }
    return s;
}

/// A decoded picture of `natural` pixels for path `path`.
DecodeResult decoded(const QString& path, QSize natural = {60, 40})
{
    // The image itself is null: the natural size is what the expected cells are worked out from.
    // Error 0 goes with a picture that is there.
    return {path, std::make_shared<const Picture>(Picture {QImage(), natural, {}}), 0};
}

// A failure is a null picture together with a non-zero error number; the path still says which
// picture it was.
DecodeResult failed(const QString& path, int error)
{
    return {path, nullptr, error};
}

/// Plays `events` on a show of `settings`: "t" a tick, "d" the upcoming picture decoded, "w"
/// it decoded as a tall picture, "m" it is missing, "b" it cannot be decoded. Each event adds
/// what it did: "U" nothing visible, "W" waiting, "S<slide>/<tileIndex>" shown, "F<slide>/<
/// tileIndex>" failed.
QString play(const Module1::Settings& settings, const QString& events)
{
    // 15 is twips per pixel, 1440 / 96, and 7 is the fixed seed, so a trace is the same on every
    // run.
    show::ShowState state(settings, screen, 15, 7);
    QStringList trace;
    double now = 0;
    for (const QString& e : events.split(u' ', Qt::SkipEmptyParts)) {
        // Every event moves the clock on, decodes included: the third event comes at 15000 ms.
        now += 5000;
        // value() gives an empty path for an index out of range, so an upcoming picture of 0 in an
        // empty list is harmless here where operator[] would assert.
        const QString path = settings.imageFiles.value(state.upcoming() - 1);
        Step step = Step::Unchanged;
        if (e == u't')
            step = state.tick(now);
        else if (e == u'd')
            step = state.pictureDecoded(decoded(path), now);
        else if (e == u'w')
            step = state.pictureDecoded(decoded(path, {40, 90}), now);
        else if (e == u'm')
            step = state.pictureDecoded(failed(path, ErrorNumber::FileNotFound), now);
        else if (e == u'b')
            step = state.pictureDecoded(failed(path, ErrorNumber::InvalidPicture), now);
        // Read after the event, so the slide is the one just reached, and the tile is the quadrant
        // the next picture will take.
        const QString at = QStringLiteral("%1/%2").arg(state.slideIndex()).arg(state.tileIndex());
        switch (step) {
        case Step::Unchanged:
            trace << QStringLiteral("U");
            break;
        case Step::Waiting:
            trace << QStringLiteral("W");
            break;
        case Step::Shown:
            trace << QLatin1Char('S') + at;
            break;
        case Step::Failed:
            trace << QLatin1Char('F') + at;
            break;
        case Step::Empty:
            trace << QStringLiteral("E");
            break;
        }
    }
    return trace.join(u' ');
}

} // namespace

namespace QTest {
// QCOMPARE prints rectangles through this when they differ. The specialization must stand before
// the first comparison of a TwipsRect, or the general template would already have been
// instantiated for it.
template<>
char* toString(const TwipsRect& r)
{
    // The byte array is a temporary that dies with this statement, so its text is copied; QTest
    // frees the copy with delete[], which matches qstrdup.
    return qstrdup(QStringLiteral("(%1, %2, %3 x %4)")
                       .arg(r.left)
                       .arg(r.top)
                       .arg(r.width)
                       .arg(r.height)
                       .toUtf8()
                       .constData());
}
} // namespace QTest

// QTest runs the private slots as tests, and a slot whose name has a _data partner once for each
// row the partner adds. Every test builds its own settings and state, so none depends on another
// having run.
class tst_showstate : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void ticks_data();
    void ticks();
    void frameOfATick();
    void tileFrames();
    void shuffleRounds_data();
    void shuffleRounds();
    void shuffledShow();
    void growingList_data();
    void growingList();
    void continueAfter_data();
    void continueAfter();
    void continueShuffled_data();
    void continueShuffled();
    void placement_data();
    void placement();
    void transition();
    void panZoomMotion();
    void resize();
};

// The rows pair an event string with the trace it must give, one trace entry per event. They cover
// both orders in which a tick and a decode can arrive.
void tst_showstate::ticks_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("tile");
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("trace");

    // The tick finds nothing decoded and waits; the late picture is then shown by the decode
    // itself, without a second tick.
    QTest::newRow("the first tick waits for picture 1") << 2 << false << "t d"
                                                        << "W S1/0";
    QTest::newRow("decoded ahead: each tick shows at once, wrapping to 1")
        << 2 << false << "d t d t d t"
        << "U S1/0 U S2/0 U S1/0";
    QTest::newRow("one picture is shown again each tick") << 1 << false << "d t d t"
                                                          << "U S1/0 U S1/0";
    // Only a tick moves the show on, so the second decode is for picture 1 again and picture 1 is
    // what the tick shows.
    QTest::newRow("a decode ahead waits for its tick") << 3 << false << "d d t"
                                                       << "U U S1/0";
    // The failure arrives early and is held like a picture: its event changes nothing, and the
    // next tick reports it as F2. The tick after that goes on to 3.
    QTest::newRow("a missing picture is skipped, the next tick goes on")
        << 3 << false << "d t m t d t"
        << "U S1/0 U F2/0 U S3/0";
    // Here the show is already waiting, so the failure is reported at once, not at the next tick.
    QTest::newRow("a picture that cannot be decoded is skipped") << 2 << false << "t b d t"
                                                                 << "W F1/0 U S2/0";
    // Picture 1 goes to quadrant 0 and leaves the index at 1, hence S1/1. Picture 4 fills quadrant
    // 3 and the index wraps to 0.
    QTest::newRow("tiles: quadrants in turn, wrapping") << 5 << true << "d t d t d t d t d t"
                                                        << "U S1/1 U S2/2 U S3/3 U S4/0 U S5/1";
    // After the failure the slide is 2 but the index is still 1, so picture 3 takes the quadrant
    // picture 2 would have had.
    QTest::newRow("tiles: a missing picture keeps the quadrant") << 3 << true << "d t m t d t"
                                                                 << "U S1/1 U F2/1 U S3/2";
    QTest::newRow("an empty list shows its caption on every tick") << 0 << false << "t t"
                                                                   << "E E";
}

// Compares whole traces, so an extra or a missing visible step fails the row even where the last
// picture is right.
void tst_showstate::ticks()
{
    QFETCH(int, count);
    QFETCH(bool, tile);
    QFETCH(QString, events);
    QFETCH(QString, trace);
    Module1::Settings s = pictures(count);
    s.tileImages = tile ? 1 : 0;
    QCOMPARE(play(s, events), trace);
}

// Follows one state through tall, missing and wide pictures, because what is tested is what each
// step leaves over from the one before. The events must stay in this order.
void tst_showstate::frameOfATick()
{
    Module1::Settings s = pictures(3);
    s.captionColor = 255;
    show::ShowState state(s, screen);
    // Before the first tick: every cell covers the window, none shows a picture.
    QCOMPARE(state.frame().cells[0].rect, screen);
    QVERIFY(!state.frame().buttonShown);
    QVERIFY(!state.frame().captionColor);

    // A picture decoded before its tick is held back: nothing visible changes until the tick
    // below.
    QCOMPARE(
        state.pictureDecoded(decoded(QStringLiteral("/p/1.jpg"), {40, 90}), 0), Step::Unchanged);
    QCOMPARE(state.tick(5000), Step::Shown);
    const show::Frame& tall = state.frame();
    QCOMPARE(tall.caption, QStringLiteral("T\r\n/p/1.jpg\r\nc1"));
    QCOMPARE(state.cellCount(), 2);
    QVERIFY(tall.cells[0].visible && tall.cells[1].visible);
    QVERIFY(!tall.cells[2].visible && !tall.cells[3].visible);
    QCOMPARE(tall.cells[0].picture, tall.cells[1].picture);
    // The tall picture is shown twice side by side, so the second cell starts at half the width,
    // 28800 / 2 = 14400.
    QCOMPARE(tall.cells[1].rect, (TwipsRect {14400, 0, 14400, 16200}));
    // The button sits 800 twips in from the right and bottom edges: 28800 - 800 and 16200 - 800.
    QCOMPARE(tall.button, (TwipsRect {28000, 15400, 735, 735}));
    QCOMPARE(tall.captionColor, 255);
    QVERIFY(tall.buttonShown);

    // A missing picture changes the caption only: the tall picture stays.
    QCOMPARE(state.pictureDecoded(failed(QStringLiteral("/p/2.jpg"), 53), 5000), Step::Unchanged);
    QCOMPARE(state.tick(10000), Step::Failed);
    QCOMPARE(state.frame().caption, QStringLiteral("T  *** /p/2.jpg *** not found"));
    QCOMPARE(state.cellCount(), 2);
    QVERIFY(state.frame().cells[1].visible);

    // A wide picture hides the second cell again.
    QCOMPARE(state.tick(15000), Step::Waiting);
    // Nothing was decoded for picture 3, so the tick could only wait; the decode half a second
    // later shows it.
    QCOMPARE(state.phase(), Phase::WaitingForPicture);
    QCOMPARE(state.pictureDecoded(decoded(QStringLiteral("/p/3.jpg")), 15500), Step::Shown);
    QCOMPARE(state.phase(), Phase::Showing);
    QCOMPARE(state.cellCount(), 1);
    QVERIFY(!state.frame().cells[1].visible);
    // Full height with the width in proportion: 16200 x 60 / 40 = 24300. The cell stays at the
    // left edge and is not centred.
    QCOMPARE(state.frame().cells[0].rect, (TwipsRect {0, 0, 24300, 16200}));

    // Hidden once, the caption stays hidden.
    s.showCaption = 0;
    // The settings are changed after the state was built from them, and the next tick must follow
    // the change, so the state has to see its caller's object. Picture 1 is due because the list
    // of three has wrapped.
    state.pictureDecoded(decoded(QStringLiteral("/p/1.jpg")), 16000);
    state.tick(20000);
    QVERIFY(!state.frame().captionVisible);
    s.showCaption = 1;
    state.pictureDecoded(decoded(QStringLiteral("/p/2.jpg")), 21000);
    state.tick(25000);
    QVERIFY(!state.frame().captionVisible);
}

// Puts one picture in each quadrant and checks stacking as well as places, since a tall picture
// overlaps the quadrant below its own.
void tst_showstate::tileFrames()
{
    Module1::Settings s = pictures(4);
    s.tileImages = 1;
    show::ShowState state(s, screen);
    QCOMPARE(state.cellCount(), 4);
    for (const show::CellFrame& cell : state.frame().cells)
        QVERIFY(!cell.visible);
    // The second size is the tall one, so that it lands in quadrant 1, at the top right, with
    // quadrant 3 beneath it still to be filled.
    const std::array<QSize, 4> sizes {QSize(60, 40), QSize(40, 90), QSize(60, 40), QSize(60, 40)};
    for (int i = 0; i < 4; ++i) {
        state.pictureDecoded(decoded(s.imageFiles[i], sizes[std::size_t(i)]), i * 5000.0);
        QCOMPARE(state.tick(i * 5000.0 + 1), Step::Shown);
        QCOMPARE(state.frame().caption, QString());
        // The new quadrant is on top of the other cells.
        QCOMPARE(state.frame().stacking.back(), i);
        QVERIFY(state.frame().cells[std::size_t(i)].visible);
    }
    // The tall picture of quadrant 1 spans its column; quadrant 3 came later, over it.
    QCOMPARE(state.frame().cells[1].rect, (TwipsRect {14400, 0, 14400, 16200}));
    QCOMPARE(state.frame().cells[3].rect, (TwipsRect {14400, 8100, 14400, 8100}));
    QCOMPARE(state.frame().stacking, (std::array<int, 4> {0, 1, 2, 3}));
}

// Counts start at 2: with a single picture the rule against showing one twice in a row could not
// be kept.
void tst_showstate::shuffleRounds_data()
{
    QTest::addColumn<int>("count");
    for (const int count : {2, 3, 5, 17})
        QTest::addRow("%d pictures", count) << count;
}

// Checks the order alone over 40 seeds and six rounds each: every round holds each picture once,
// and the join between two rounds repeats none.
void tst_showstate::shuffleRounds()
{
    QFETCH(int, count);
    // Collected over all seeds, because with two pictures one seed gives one order only: after 1 2
    // the next round may not start with 2, so it is 1 2 again.
    QSet<QList<int>> orders;
    for (quint32 seed = 1; seed <= 40; ++seed) {
        show::Sequence sequence(count, true, seed);
        // No picture has the number 0, so the first draw has nothing to clash with.
        int last = 0;
        for (int round = 0; round < 6; ++round) {
            QList<int> order;
            for (int i = 0; i < count; ++i) {
                const int upcoming = sequence.upcoming();
                QCOMPARE(sequence.advance(), upcoming);
                QCOMPARE(sequence.current(), upcoming);
                // Never the same picture twice in a row, across a round's end too.
                QVERIFY2(upcoming != last, qPrintable(QStringLiteral("seed %1").arg(seed)));
                last = upcoming;
                order << upcoming;
            }
            // Must come before the sort, which would make all orders look the same.
            orders.insert(order);
            std::sort(order.begin(), order.end());
            QList<int> every(count);
            std::iota(every.begin(), every.end(), 1);
            QCOMPARE(order, every);
        }
    }
    // Shuffled indeed: rounds differ.
    QVERIFY(orders.size() > 1);
    // Without shuffle the list's order, wrapping.
    show::Sequence plain(count, false, 1);
    // For three pictures, i = 2 gives 3 and i = 3 gives 1 again.
    for (int i = 0; i < 2 * count; ++i)
        QCOMPARE(plain.advance(), i % count + 1);
}

void tst_showstate::shuffledShow()
{
    // The picture decoded for the upcoming slide is the one the tick names and captions.
    Module1::Settings s = pictures(6);
    s.extras.shuffle = true;
    s.tileImages = 1;
    // The seed is fixed, so the check below that the first round is not in list order cannot fail
    // by chance.
    show::ShowState state(s, screen, 15, 3);
    QList<int> shown;
    for (int i = 0; i < 12; ++i) {
        const int upcoming = state.upcoming();
        state.pictureDecoded(decoded(s.imageFiles[upcoming - 1]), i * 10.0);
        QCOMPARE(state.tick(i * 10.0 + 5), Step::Shown);
        QCOMPARE(state.slideIndex(), upcoming);
        QCOMPARE(state.tileIndex(), (i + 1) % 4);
        shown << upcoming;
    }
    QVERIFY(shown.mid(0, 6) != QList<int>({1, 2, 3, 4, 5, 6}));
    // Twelve slides are two rounds of six; six different numbers in each half mean every picture
    // came once a round.
    QCOMPARE(QSet<int>(shown.begin(), shown.begin() + 6).size(), 6);
    QCOMPARE(QSet<int>(shown.begin() + 6, shown.end()).size(), 6);
}

void tst_showstate::growingList_data()
{
    QTest::addColumn<bool>("shuffle");
    QTest::newRow("list order") << false;
    QTest::newRow("shuffled") << true;
}

// Runs the same steps in list order and shuffled. The counts are chosen so that most expectations
// hold for both, and the one that does not is guarded.
void tst_showstate::growingList()
{
    // A list that is still being read: the order goes as far as the pictures known, waits
    // there, and once the list is whole every picture comes once a round.
    QFETCH(bool, shuffle);
    for (quint32 seed = 1; seed <= 20; ++seed) {
        // No pictures are known and the list is not whole yet; an upcoming picture of 0 means
        // there is none to decode for now.
        show::Sequence sequence(0, shuffle, seed, false);
        QCOMPARE(sequence.upcoming(), 0);
        QList<int> shown;
        sequence.grow(2, false);
        for (int i = 0; i < 2; ++i) {
            const int upcoming = sequence.upcoming();
            QVERIFY(upcoming >= 1 && upcoming <= 2);
            // Growth does not change the picture already chosen: it may be decoding.
            sequence.grow(2, false);
            QCOMPARE(sequence.upcoming(), upcoming);
            shown << sequence.advance();
        }
        QCOMPARE(QSet<int>(shown.begin(), shown.end()), (QSet<int> {1, 2}));
        // Both known pictures shown: nothing until the list grows.
        QCOMPARE(sequence.upcoming(), 0);
        // Advancing with nothing known returns 0 and leaves the current picture as it was.
        QCOMPARE(sequence.advance(), 0);
        QCOMPARE(sequence.current(), shown.last());
        sequence.grow(3, false);
        const int third = sequence.upcoming();
        // Picture 3 is the only one not shown yet, so a shuffled order has no other choice either.
        QCOMPARE(third, 3);
        sequence.grow(7, true);
        QCOMPARE(sequence.upcoming(), third);
        // The first whole round: the pictures not shown yet, each once.
        QList<int> round;
        // Seven pictures less the two already shown leaves five, starting with the 3 that was
        // chosen before the list grew.
        for (int i = 0; i < 5; ++i)
            round << sequence.advance();
        QCOMPARE(round.first(), 3);
        std::sort(round.begin(), round.end());
        QCOMPARE(round, (QList<int> {3, 4, 5, 6, 7}));
        // Then rounds of all seven.
        QList<int> next;
        for (int i = 0; i < 7; ++i)
            next << sequence.advance();
        if (!shuffle)
            QCOMPARE(next, (QList<int> {1, 2, 3, 4, 5, 6, 7}));
        std::sort(next.begin(), next.end());
        QCOMPARE(next, (QList<int> {1, 2, 3, 4, 5, 6, 7}));
    }
    // Skipped ahead past what is known, a list-order show waits there, then wraps.
    show::Sequence ahead(2, false, 1, false);
    // Three skips use up pictures 1, 2 and a third not known yet. When the list turns out to end
    // at 3, the next one is 1.
    ahead.skip(3);
    QCOMPARE(ahead.upcoming(), 0);
    ahead.grow(3, true);
    QCOMPARE(ahead.upcoming(), 1);
}

// The name decides, not the number: where the two disagree the show goes on after the place at
// which the name is found now, and a name no longer listed starts the list again.
void tst_showstate::continueAfter_data()
{
    QTest::addColumn<int>("index"); // the picture reached, by number
    QTest::addColumn<QString>("name"); // and by name
    QTest::addColumn<bool>("shuffle");
    QTest::addColumn<int>("first"); // the first picture of the new show
    QTest::newRow("the same picture at its place") << 3 << "/p/3.jpg" << false << 4;
    QTest::newRow("the last picture: the list starts again") << 6 << "/p/6.jpg" << false << 1;
    // Picture 4 was second when it was reached and is fourth now, so the show goes on with 5.
    QTest::newRow("pictures came before it") << 2 << "/p/4.jpg" << false << 5;
    QTest::newRow("pictures went before it") << 6 << "/p/2.jpg" << false << 3;
    QTest::newRow("no longer listed") << 3 << "/p/gone.jpg" << false << 1;
    QTest::newRow("past the end of a shorter list") << 40 << "/p/40.jpg" << false << 1;
}

void tst_showstate::continueAfter()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(bool, shuffle);
    QFETCH(int, first);
    Module1::Settings s = pictures(6);
    s.extras.shuffle = shuffle;
    show::ShowState state(s, screen, 15, 5);
    // This position carries a number and a name but no shuffle state.
    state.continueAfter({index, name});
    if (first == 0) {
        QVERIFY(state.upcoming() >= 1);
        return;
    }
    QCOMPARE(state.upcoming(), first);
    state.pictureDecoded(decoded(s.imageFiles[first - 1]), 0);
    QCOMPARE(state.tick(10), Step::Shown);
    QCOMPARE(state.slideIndex(), first);
    QCOMPARE(state.currentName(), s.imageFiles[first - 1]);
    QVERIFY(state.frame().caption.contains(s.imageFiles[first - 1]));
}

// With six pictures to a round, 1, 2 and 5 stop inside the first, 6 and 12 exactly at a round's
// end, 7 just after one, and 20 two pictures into the fourth.
void tst_showstate::continueShuffled_data()
{
    QTest::addColumn<int>("shown"); // pictures the first show showed
    for (const int shown : {1, 2, 5, 6, 7, 12, 20})
        QTest::addRow("%d shown", shown) << shown;
}

void tst_showstate::continueShuffled()
{
    // A shuffled show that keeps its place: the next show, whatever its own seed, deals the
    // same rounds on from where the first stopped.
    QFETCH(int, shown);
    Module1::Settings s = pictures(6);
    s.extras.shuffle = true;
    show::ShowState first(s, screen, 15, 11);
    first.continueAfter({});
    // Decodes and ticks one slide. It returns the picture's number, or -1 if it was not shown;
    // numbers start at 1, so callers can test for above 0.
    const auto showNext = [&](show::ShowState& state, double now) {
        const int upcoming = state.upcoming();
        state.pictureDecoded(decoded(s.imageFiles.value(upcoming - 1)), now);
        return state.tick(now + 1) == Step::Shown ? state.slideIndex() : -1;
    };
    for (int i = 0; i < shown; ++i)
        QVERIFY(showNext(first, i * 10.0) > 0);
    const show::Reached reached = first.reached();
    QVERIFY(reached.dealt);
    QCOMPARE(reached.index, first.slideIndex());

    // Through the position file, as the next show reads it.
    const std::optional<show::Reached> kept
        = showposition::parse(showposition::format("/s/lumora.ini", reached), "/s/lumora.ini");
    QVERIFY(kept && kept->dealt);
    // The seed differs from the first show's 11, so equal orders below can only come from the
    // position that was kept.
    show::ShowState next(s, screen, 15, 4242);
    next.continueAfter(*kept);
    QList<int> a, b;
    // Taken before the loop, which moves the first show on.
    int last = first.slideIndex();
    // Fourteen slides cross at least two round ends wherever the show stopped. The times start at
    // 1000, later than any used above: 20 slides end at 191.
    for (int i = 0; i < 14; ++i) {
        a << showNext(first, 1000 + i * 10.0);
        b << showNext(next, 1000 + i * 10.0);
        // Never the same picture twice in a row, where the first show stopped too.
        QVERIFY(b.last() != last);
        last = b.last();
    }
    QCOMPARE(b, a);

    // A list that grew since deals afresh: every picture still comes once a round.
    Module1::Settings longer = pictures(7);
    longer.extras.shuffle = true;
    show::ShowState other(longer, screen, 15, 5);
    // The kept position was dealt for six pictures and this list has seven, so the old round
    // cannot be continued.
    other.continueAfter(*kept);
    QSet<int> round;
    for (int i = 0; i < 7; ++i) {
        round << other.upcoming();
        QVERIFY(showNext(other, i * 10.0) > 0);
    }
    QCOMPARE(round.size(), 7);
}

// The picture sizes are in twips, and each row gives the first cell and the number of cells. The
// centred rows share what is left over equally between both sides.
void tst_showstate::placement_data()
{
    QTest::addColumn<bool>("tile");
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QSizeF>("picture"); // twips
    QTest::addColumn<TwipsRect>("first");
    QTest::addColumn<int>("count");

    const QSizeF wide(3000, 2000);
    const QSizeF tall(1000, 3000);
    const QSizeF panorama(8000, 1000);
    QTest::newRow("wide, stretched")
        << false << true << false << wide << TwipsRect {0, 0, 24300, 16200} << 1;
    // The width is 28800 x 3000 / 2000 = 43200, so the cell runs past the right edge of the
    // screen.
    QTest::newRow("not stretched takes the window's width")
        << false << false << false << wide << TwipsRect {0, 0, 43200, 16200} << 1;
    // The proportions are right already, so the cell is the same as without keeping them; centring
    // would have put it at 2250.
    QTest::newRow("kept: a wide picture where it already fits")
        << false << true << true << wide << TwipsRect {0, 0, 24300, 16200} << 1;
    // A square as high as the screen, centred: (28800 - 16200) / 2 = 6300.
    QTest::newRow("kept: not stretched, no longer distorted")
        << false << false << true << QSizeF(2000, 2000) << TwipsRect {6300, 0, 16200, 16200} << 1;
    // At full height it would be 129600 wide, so the width is the limit: 28800 / 8 = 3600 high,
    // with 6300 above and below.
    QTest::newRow("kept: a panorama fits the window's width")
        << false << true << true << panorama << TwipsRect {0, 6300, 28800, 3600} << 1;
    // At full height the width is 16200 / 3 = 5400, centred in a half of 14400: (14400 - 5400) / 2
    // = 4500.
    QTest::newRow("kept: a tall picture twice, each in its own half")
        << false << true << true << tall << TwipsRect {4500, 0, 5400, 16200} << 2;
    // The quadrant is 14400 x 8100 and the picture 12150 wide at full height, which leaves 1125 on
    // each side.
    QTest::newRow("kept: a wide picture in its quadrant")
        << true << true << true << wide << TwipsRect {1125, 0, 12150, 8100} << 1;
}

void tst_showstate::placement()
{
    QFETCH(bool, tile);
    QFETCH(bool, stretch);
    QFETCH(bool, keep);
    QFETCH(QSizeF, picture);
    QFETCH(TwipsRect, first);
    QFETCH(int, count);
    const show::Placement p {screen, tile, stretch, keep};
    const show::Placement::Cells cells
        = p.place(float(picture.width()), float(picture.height()), 0);
    QCOMPARE(cells.rect[0], first);
    QCOMPARE(cells.count, count);
    // The second copy has the same place in the right half: 4500 becomes 18900.
    if (count == 2) {
        TwipsRect second = first;
        second.left += screen.width / 2;
        QCOMPARE(cells.rect[1], second);
    }
    // A height of 0 allows no proportion, so placing must throw rather than return cells.
    QVERIFY_THROWS_EXCEPTION(Error, (void)p.place(100, 0, 0));
}

// The times asked for only go forward, because asking for the progress also moves the phase on.
void tst_showstate::transition()
{
    Module1::Settings s = pictures(2);
    s.extras.transition = Module1::Transition::Crossfade;
    s.extras.transitionMs = 1000;
    show::ShowState state(s, screen);
    // With no transition running the progress is 1, the same as when one has finished.
    QCOMPARE(state.progress(0), 1.0);
    state.pictureDecoded(decoded(s.imageFiles[0]), 0);
    QCOMPARE(state.tick(2000), Step::Shown);
    QCOMPARE(state.phase(), Phase::InTransition);
    // Time counts from the tick at 2000, not from the decode at 0: at 2250 a quarter of the 1000
    // ms is over.
    QCOMPARE(state.progress(2000), 0.0);
    QCOMPARE(state.progress(2250), 0.25);
    QCOMPARE(state.progress(2999), 0.999);
    QCOMPARE(state.phase(), Phase::InTransition);
    // phase() is given no time, so it is this call, reaching 2000 + 1000, that ends the transition
    // for the check below.
    QCOMPARE(state.progress(3000), 1.0);
    QCOMPARE(state.phase(), Phase::Showing);
    // A failed picture starts no transition.
    state.pictureDecoded(failed(s.imageFiles[1], 53), 4000);
    QCOMPARE(state.tick(5000), Step::Failed);
    QCOMPARE(state.phase(), Phase::Showing);
}

void tst_showstate::panZoomMotion()
{
    Module1::Settings s = pictures(3);
    s.intervalMs = 4000;
    s.extras.transition = Module1::Transition::PanZoom;
    s.extras.transitionMs = 1000;
    show::ShowState state(s, screen, 15, 11);
    QVERIFY(state.pansAndZooms());
    // The motion lasts for the interval and the transition together, 4000 + 1000, so a picture is
    // still moving while the next one fades in.
    QCOMPARE(state.motionMs(), 5000.0);
    int zoomsIn = 0;
    for (int i = 0; i < 12; ++i) {
        const double at = i * 5000.0;
        state.pictureDecoded(decoded(s.imageFiles[state.upcoming() - 1], {40, 90}), at);
        QCOMPARE(state.tick(at), Step::Shown);
        QCOMPARE(state.phase(), Phase::InTransition);
        const show::CellFrame& cell = state.frame().cells[0];
        const QRectF whole(0, 0, 1, 1);
        // One end is the whole picture, the other a tenth closer, inside it.
        const QRectF near = cell.from == whole ? cell.to : cell.from;
        QVERIFY(cell.from == whole || cell.to == whole);
        QVERIFY(near != whole);
        QVERIFY(qFuzzyCompare(near.width(), 1 / 1.1) && qFuzzyCompare(near.height(), 1 / 1.1));
        QVERIFY(whole.contains(near));
        zoomsIn += cell.from == whole;
        QCOMPARE(cell.sourceAt(at, 5000), cell.from);
        QCOMPARE(cell.sourceAt(at + 5000, 5000), cell.to);
        // Past its end the motion stays at the last view instead of running on.
        QCOMPARE(cell.sourceAt(at + 9000, 5000), cell.to);
        const QRectF half = cell.sourceAt(at + 2500, 5000);
        QVERIFY(qFuzzyCompare(half.width(), (cell.from.width() + cell.to.width()) / 2));
        // qFuzzyCompare is of no use near 0, where x may well lie, so both sides are shifted by 1.
        QVERIFY(qFuzzyCompare(half.x() + 1, (cell.from.x() + cell.to.x()) / 2 + 1));
        // The tall picture's two copies move alike.
        QCOMPARE(state.frame().cells[1].from, cell.from);
        QCOMPARE(state.frame().cells[1].to, cell.to);
    }
    // Twelve pictures must include both directions; the fixed seed makes the outcome the same on
    // every run.
    QVERIFY(zoomsIn > 0 && zoomsIn < 12);

    // Without pan and zoom the whole picture stays.
    s.extras.transition = Module1::Transition::Crossfade;
    show::ShowState fade(s, screen);
    fade.pictureDecoded(decoded(s.imageFiles[0]), 0);
    fade.tick(0);
    QVERIFY(!fade.pansAndZooms());
    QCOMPARE(fade.frame().cells[0].sourceAt(2000, 5000), QRectF(0, 0, 1, 1));
}

// A new window size must lay out the picture already shown, without another decode or tick.
void tst_showstate::resize()
{
    Module1::Settings s = pictures(1);
    show::ShowState state(s, screen);
    state.pictureDecoded(decoded(s.imageFiles[0], {40, 90}), 0);
    state.tick(1);
    const TwipsRect half {0, 0, 14400, 8100};
    state.resize(half, 15);
    QCOMPARE(state.frame().cells[1].rect, (TwipsRect {7200, 0, 7200, 8100}));
    // The button keeps its size and its distance of 800 from the edges: 14400 - 800 and 8100 -
    // 800.
    QCOMPARE(state.frame().button, (TwipsRect {13600, 7300, 735, 735}));
    // At a finer screen the picture's natural size in twips changes, its cells do not.
    state.resize(half, 7.5);
    // The picture goes from 600 x 1350 to 300 x 675 twips, which is the same shape, so each copy
    // still fills its half.
    QCOMPARE(state.frame().cells[0].rect, (TwipsRect {0, 0, 7200, 8100}));
}

// Starts a core application only, so the test needs no display. The class is declared in this
// source file, so its moc output has to be included after it.
QTEST_GUILESS_MAIN(tst_showstate)
#include "tst_showstate.moc"
