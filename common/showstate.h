#pragma once

#include "layout.h"
#include "module1.h"
#include "picture.h"
#include "pictureworker.h"
#include "showlist.h"

#include <QPointF>
#include <QSize>
#include <QString>
#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <vector>

/// The show's rules as a state machine that needs no window: it takes ticks, decoded pictures
/// and the window's size, and hands the window what to draw.
namespace lumora::show {

/// A picture's natural size in twips, from its pixels: the one place the show converts it.
[[nodiscard]] QSizeF naturalTwips(QSize pixels, double twipsPerPixel);

/// Where pictures go: the single-or-tile choice, made here and nowhere else.
struct Placement
{
    layout::TwipsRect window;
    bool tile = false;
    bool stretch = true;
    /// Each picture keeps its shape, centred in its cell and within the window.
    bool keepProportions = false;

    /// The cells a picture of `w` x `h` twips takes when it arrives at quadrant `tileIndex`.
    struct Cells
    {
        /// Cells in use: 1 or 2 in the single layout, the quadrant's one cell in the tile one.
        int count = 1;
        std::array<int, 2> index {0, 1};
        std::array<layout::TwipsRect, 2> rect;
        /// The single layout's cellCount.
        qint16 cellCount = 1;
        qint16 nextTileIndex = 0;
    };
    /// Raises 481 for a picture without height, whose proportions cannot be taken.
    [[nodiscard]] Cells place(float w, float h, qint16 tileIndex) const;
};

/// The order of the pictures: the list's order with wrap-around, or shuffled rounds in which
/// every picture comes once, never the same one twice in a row across a round's end. The list
/// may still grow: until it is complete, the order goes as far as the pictures known (a
/// shuffled one picks among the known pictures not shown yet) and waits there.
class Sequence
{
public:
    /// Where a shuffled order stands, enough to deal the same order again: its rounds come from
    /// `seed`, and `taken` pictures of round `round` (from 0) have been shown.
    struct Dealt
    {
        quint32 seed = 0;
        int round = 0;
        int taken = 0;
        int count = 0; ///< the list's length, which the rounds were dealt for
    };

    Sequence(int count = 0, bool shuffle = false, quint32 seed = 0, bool complete = true);
    /// The list now holds `count` pictures, all of them once `complete`.
    void grow(int count, bool complete);
    /// The picture after the one on screen (1-based); 0 for an empty list, or while the next
    /// one is not known yet.
    [[nodiscard]] int upcoming() const;
    /// Moves on to the upcoming picture and returns it (0, staying, when there is none).
    int advance();
    /// The picture on screen; 0 before the first.
    [[nodiscard]] int current() const noexcept { return m_current; }
    /// Moves the order on by `count` pictures without showing them; in list order that may go
    /// past the pictures known yet.
    void skip(int count);
    /// Makes the list's order go on after picture `index`, as if it had been on screen.
    void startAfter(int index);
    /// A shuffled order deals nothing before the list is complete, so that its rounds follow
    /// from its seed alone and can be dealt again by another show.
    void dealWholeRoundsOnly();
    /// Where a shuffled order of a complete list stands; nothing for any other.
    [[nodiscard]] std::optional<Dealt> dealt() const;
    /// Goes on where `dealt` stood, when it was dealt for a list as long as this one's; false,
    /// leaving the order as it was, otherwise.
    bool resume(const Dealt& dealt);

private:
    void deal();
    /// Before the list is complete: chooses the next picture among the known ones not shown.
    void pick();
    void wrap();

    int m_count = 0;
    bool m_complete = true;
    bool m_shuffle = false;
    bool m_wholeRoundsOnly = false;
    int m_current = 0;
    std::mt19937 m_random;
    quint32 m_seed = 0;
    // Rounds dealt from the seed so far; the one being shown is the last of them.
    int m_rounds = 0;
    std::deque<int> m_round;
    // Until the list is complete: the picture chosen next, and those shown already.
    int m_pending = 0;
    std::vector<bool> m_shownEarly;
};

/// Where a previous show of the list stopped: the picture it reached, by number and name, and
/// for a shuffled show where its order stood.
struct Reached
{
    Reached() = default;
    Reached(int index, QString name, std::optional<Sequence::Dealt> dealt = std::nullopt)
        : index(index), name(std::move(name)), dealt(dealt)
    { }

    int index = 0;
    QString name;
    std::optional<Sequence::Dealt> dealt;
};

enum class Phase {
    WaitingForPicture, ///< a tick came before its picture was decoded
    Showing,
    InTransition, ///< the new picture blends over the old one
};

/// One image cell as the window shows it.
struct CellFrame
{
    PictureRef picture;
    layout::TwipsRect rect;
    bool visible = false;
    /// Pan and zoom: the part of the picture shown (fractions of its size) moves from `from`
    /// to `to` in a straight line, from `shownAt` over the show's motion time.
    QRectF from {0, 0, 1, 1};
    QRectF to {0, 0, 1, 1};
    double shownAt = 0;

    /// The part of the picture shown at `nowMs`, for a motion of `durationMs`.
    [[nodiscard]] QRectF sourceAt(double nowMs, double durationMs) const;
};

/// Everything the window shows, in twips relative to its client area.
struct Frame
{
    std::array<CellFrame, 4> cells;
    /// Cell numbers from the bottom of the stacking order to its top; the caption and the
    /// About button stay above them.
    std::array<int, 4> stacking {1, 3, 2, 0};
    QString caption;
    /// False once the caption is hidden; no step of the show makes it visible again.
    bool captionVisible = true;
    /// Set by the first step that places the caption; the window's design colour until then.
    std::optional<qint32> captionColor;
    QPointF captionTopLeft;
    /// The caption's size and font: they follow the layout and the window's size.
    layout::CaptionBox captionBox;
    layout::TwipsRect button;
    /// Shown from the first tick that completes.
    bool buttonShown = false;
};

/// What a step did to the frame.
enum class Step {
    Unchanged,
    Waiting, ///< no picture was ready: the window should have one decoded
    Shown, ///< a tick completed: the window shows the new frame and focuses the button
    Failed, ///< the picture could not be shown: only the caption changed
    Empty, ///< the list holds no picture: the caption says so
};

/// The show of one settings record.
class ShowState
{
public:
    /// `settings` must outlive the state; every line is a picture. `seed` drives the shuffle.
    ShowState(const Module1::Settings& settings, const layout::TwipsRect& window,
        double twipsPerPixel = 15, quint32 seed = std::random_device {}());
    /// The show of `list`, which may still be growing: listGrown() tells the state.
    ShowState(const Module1::Settings& settings, std::shared_ptr<const ShowList> list,
        const layout::TwipsRect& window, double twipsPerPixel = 15,
        quint32 seed = std::random_device {}());

    [[nodiscard]] Phase phase() const noexcept { return m_phase; }
    [[nodiscard]] const Frame& frame() const noexcept { return m_frame; }
    /// The picture on screen (1-based), 0 before the first tick.
    [[nodiscard]] int slideIndex() const noexcept { return m_sequence.current(); }
    /// The picture to decode next; 0 for an empty list, or while it is not known yet.
    [[nodiscard]] int upcoming() const { return m_continue ? 0 : m_sequence.upcoming(); }
    [[nodiscard]] qint16 cellCount() const noexcept { return m_cellCount; }
    [[nodiscard]] qint16 tileIndex() const noexcept { return m_tileIndex; }
    /// The picture the last successful tick showed.
    [[nodiscard]] const PictureRef& tpic() const noexcept { return m_tpic; }
    /// Where the upcoming picture goes, for sizing its decode.
    [[nodiscard]] Placement placement() const { return m_placement; }
    [[nodiscard]] bool hasReady() const noexcept { return m_ready.has_value(); }
    [[nodiscard]] const ShowList& list() const noexcept { return *m_list; }
    /// The name of the picture on screen, as its caption shows it; empty before the first.
    [[nodiscard]] QString currentName() const;

    /// The list grew: the order takes the new pictures in.
    void listGrown();
    /// Before the first tick: the show goes on after the picture a previous show reached (none
    /// when `reached` names no picture). In list order it is found by its name at its number
    /// or, when pictures came or went before it, elsewhere in the list; a picture no longer
    /// listed leaves the show at its start. A shuffled show waits for the whole list and deals
    /// the previous show's rounds on, or deals afresh when the list's length changed. Nothing
    /// is shown until that is decided.
    void continueAfter(Reached reached);
    /// Where this show stands, for the next one to go on from.
    [[nodiscard]] Reached reached() const;

    /// Moves the order on by `count` pictures before the first tick: another screen shows the
    /// pictures that follow the main screen's.
    void skipAhead(int count);

    /// The display timer fired at `nowMs`.
    Step tick(double nowMs);
    /// The upcoming picture was decoded; shown at once when a tick waits for it.
    Step pictureDecoded(DecodeResult result, double nowMs);
    /// Forgets the picture decoded ahead and any tick that waits for it.
    void dropReady();
    /// The window has a new size: every picture on screen is laid out for it again.
    void resize(const layout::TwipsRect& window, double twipsPerPixel);
    /// How much the caption shrinks in this window (layout::captionScale); 1 at first.
    void setCaptionScale(float scale);

    /// How far the running transition is, 0 to 1; 1 when none runs. A transition that has run
    /// its time ends here.
    double progress(double nowMs);
    /// True when the pictures pan and zoom: the window draws frames for as long as they are on
    /// screen, not only during a transition.
    [[nodiscard]] bool pansAndZooms() const noexcept;
    /// How long each picture's motion lasts: its display time and the transition that takes
    /// it off the screen.
    [[nodiscard]] double motionMs() const noexcept;

    /// Ends a running transition at once, as when the window cannot show it.
    void endTransition();

private:
    Step show(const DecodeResult& result, double nowMs);
    void placeOverlays();
    void placeCaption();
    [[nodiscard]] QSizeF twipsOf(const PictureRef& picture) const;
    /// A new picture's motion: about 10 % of zoom, in or out, towards or from a part of it.
    void chooseMotion(CellFrame& cell, double nowMs);

    void decideContinue();

    const Module1::Settings& m_settings;
    std::shared_ptr<const ShowList> m_list;
    Placement m_placement;
    double m_twipsPerPixel;
    float m_captionScale = 1;
    Sequence m_sequence;
    Phase m_phase = Phase::Showing;
    Frame m_frame;
    std::optional<DecodeResult> m_ready;
    PictureRef m_tpic;
    qint16 m_cellCount = 1;
    qint16 m_tileIndex = 0;
    double m_transitionStart = 0;
    std::mt19937 m_random;
    std::optional<Reached> m_continue;
    // How far the list has been searched for the picture to continue after.
    int m_searched = 0;
    int m_skipAfterContinue = 0;
};

} // namespace lumora::show
