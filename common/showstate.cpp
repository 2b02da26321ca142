/*
 * Drives a slide show from times and decoded pictures that the caller passes in, and keeps the
 * result in one Frame. Sequence decides which picture comes next, Placement works out its
 * rectangles, and ShowState joins the two. tick() shows the picture decoded ahead or, without one,
 * starts waiting, and then pictureDecoded() shows it on arrival; both end in show(), which moves
 * the order on. A position to continue from has to be given before the first picture, and it holds
 * the order back until the list is long enough to settle it.
 */
#include "showstate.h"

#include "errors.h"
#include "options.h"
#include "slideshow.h"

#include <algorithm>
#include <numeric>

namespace lumora::show {

namespace {

/// The largest rectangle of the picture's proportions inside `region`, centred in it.
layout::TwipsRect fitInside(const layout::TwipsRect& region, float w, float h)
{
    // The side that binds takes the region's length exactly, so a picture that already fits
    // keeps its rectangle to the last bit.
    const bool heightBinds = region.width * h >= region.height * w;
    // A square picture in a region of 300 x 200 is bound by the height: it becomes 200 x 200 and
    // starts 50 from the left. One of 200 x 100 is bound by the width: 300 x 150, starting 25 from
    // the top.
    const float fw = heightBinds ? region.height * (w / h) : region.width;
    const float fh = heightBinds ? region.height : region.width * (h / w);
    return {region.left + (region.width - fw) / 2, region.top + (region.height - fh) / 2, fw, fh};
}

layout::TwipsRect intersect(const layout::TwipsRect& a, const layout::TwipsRect& b)
{
    const float left = std::max(a.left, b.left);
    const float top = std::max(a.top, b.top);
    const float right = std::min(a.left + a.width, b.left + b.width);
    const float bottom = std::min(a.top + a.height, b.top + b.height);
    // Rectangles that do not meet give a width or height of 0 instead of a negative one, which
    // place() relies on when it tests for an empty region.
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

} // namespace

QRectF CellFrame::sourceAt(double nowMs, double durationMs) const
{
    // Clamped, so a time before shownAt gives `from` and one past the end stays at `to`. With
    // shownAt 1000 and a duration of 4000, time 2000 gives t = 0.25. Without a duration the motion
    // counts as finished.
    const double t = durationMs > 0 ? std::clamp((nowMs - shownAt) / durationMs, 0.0, 1.0) : 1.0;
    const auto mix = [t](double a, double b) { return a + (b - a) * t; };
    return {mix(from.x(), to.x()), mix(from.y(), to.y()), mix(from.width(), to.width()),
        mix(from.height(), to.height())};
}

QSizeF naturalTwips(QSize pixels, double twipsPerPixel)
{
    // Rounded to float here already, so the casts callers make before place() change nothing.
    return {static_cast<float>(pixels.width() * twipsPerPixel),
        static_cast<float>(pixels.height() * twipsPerPixel)};
}

Placement::Cells Placement::place(float w, float h, qint16 tileIndex) const
{
    Cells out;
    if (tile) {
        const layout::TilePlacement p = layout::layoutTile(window, w, h, stretch, tileIndex);
        out.count = 1;
        out.index[0] = p.cell;
        out.rect[0] = p.rect;
        out.cellCount = 4;
        out.nextTileIndex = p.nextTileIndex;
    } else {
        const layout::SingleLayout single = layout::layoutSingle(window, w, h, stretch);
        out.count = single.cellCount;
        out.cellCount = single.cellCount;
        out.rect = single.cells;
        // The single layout has no quadrants to step through, so the index goes back unchanged.
        out.nextTileIndex = tileIndex;
    }
    // A cell may reach beyond the window, so the picture is fitted into the part of it that can be
    // seen. A region without area is kept as it is, as there is nothing to fit into.
    if (keepProportions) {
        for (int i = 0; i < out.count; ++i) {
            auto& rect = out.rect[static_cast<std::size_t>(i)];
            const layout::TwipsRect region = intersect(rect, window);
            rect = region.width > 0 && region.height > 0 ? fitInside(region, w, h) : region;
        }
    }
    return out;
}

Sequence::Sequence(int count, bool shuffle, quint32 seed, bool complete)
    : m_count(std::max(0, count)), m_complete(complete), m_shuffle(shuffle), m_random(seed),
      m_seed(seed)
{
    if (!m_shuffle)
        return;
    // A single picture is never dealt, because deal() may need a second one to swap with;
    // upcoming() answers for that case itself.
    if (m_complete) {
        if (m_count > 1)
            deal();
    } else {
        pick();
    }
}

void Sequence::grow(int count, bool complete)
{
    // True only for the one call that turns a growing list into a complete one, since the first
    // whole round must be built just once.
    const bool completes = complete && !m_complete;
    m_count = std::max(m_count, count);
    m_complete = complete;
    // Only now can a position beyond the known pictures be folded back, as wrap() does nothing
    // before the list is complete.
    if (!m_shuffle) {
        wrap();
        return;
    }
    // A choice already made stands, so upcoming() keeps its answer while the list grows. With
    // nothing pending, the new pictures may offer a choice at last.
    if (!completes) {
        if (m_pending == 0 && !m_wholeRoundsOnly)
            pick();
        return;
    }
    // Nothing was picked early in this mode, so the order starts with a round made from the seed
    // alone.
    if (m_wholeRoundsOnly) {
        if (m_count > 1)
            deal();
        return;
    }
    // The first whole round: every picture not shown yet, the one chosen already first.
    std::vector<int> round;
    round.reserve(static_cast<std::size_t>(m_count));
    // With 5 pictures, 1 and 3 shown and 4 pending, this collects 2 and 5, and the round becomes
    // 4, 2, 5 or 4, 5, 2. Numbers beyond the end of m_shownEarly arrived later and count as not
    // shown.
    for (int i = 1; i <= m_count; ++i)
        if (i != m_pending && (i > int(m_shownEarly.size()) || !m_shownEarly[std::size_t(i - 1)]))
            round.push_back(i);
    std::shuffle(round.begin(), round.end(), m_random);
    if (m_pending != 0)
        round.insert(round.begin(), m_pending);
    // This round is not counted in m_rounds: it depends on how the list grew and cannot be dealt
    // again from the seed, so dealt() reports nothing during it.
    m_pending = 0;
    m_shownEarly = {};
    m_round.assign(round.begin(), round.end());
    if (m_round.empty() && m_count > 1)
        deal();
}

void Sequence::pick()
{
    m_pending = 0;
    // Pictures that arrived since the last call get a flag that says not shown.
    m_shownEarly.resize(static_cast<std::size_t>(m_count), false);
    std::vector<int> unseen;
    for (int i = 1; i <= m_count; ++i)
        if (!m_shownEarly[std::size_t(i - 1)])
            unseen.push_back(i);
    // Every known picture has been shown: m_pending stays 0 and the order waits until grow() calls
    // again.
    if (unseen.empty())
        return;
    std::uniform_int_distribution<std::size_t> any(0, unseen.size() - 1);
    m_pending = unseen[any(m_random)];
}

void Sequence::deal()
{
    // Each round from the seed and its number alone, so that another show can deal it again.
    std::seed_seq seeds {m_seed, static_cast<quint32>(m_rounds)};
    // A local generator, so that draws made from m_random by pick() or grow() cannot change a
    // round.
    std::mt19937 random(seeds);
    // From here on m_rounds is one more than the number of the round in m_round, which is why
    // dealt() subtracts 1.
    ++m_rounds;
    std::vector<int> round(static_cast<std::size_t>(m_count));
    std::iota(round.begin(), round.end(), 1);
    std::shuffle(round.begin(), round.end(), random);
    // The round's first picture is never the one the last round ended with.
    if (round.front() == m_current) {
        // Needs at least two pictures, which every caller checks. After picture 3, a round 3, 1, 2
        // becomes 1, 3, 2 or 2, 1, 3.
        std::uniform_int_distribution<std::size_t> other(1, round.size() - 1);
        std::swap(round.front(), round[other(random)]);
    }
    m_round.assign(round.begin(), round.end());
}

// Has to come before the first picture: it drops the choice the constructor made, and upcoming()
// then gives 0 until the list is complete.
void Sequence::dealWholeRoundsOnly()
{
    m_wholeRoundsOnly = true;
    m_pending = 0;
}

std::optional<Sequence::Dealt> Sequence::dealt() const
{
    if (!m_shuffle || !m_complete || m_count < 2 || m_round.empty() || m_rounds < 1)
        return std::nullopt;
    // With 12 pictures and 7 left in the round, 5 have been taken. The round is never reported as
    // used up, because advance() deals the next one along with the last picture.
    return Dealt {m_seed, m_rounds - 1, m_count - static_cast<int>(m_round.size()), m_count};
}

bool Sequence::resume(const Dealt& dealt)
{
    // Everything is checked before the first member changes, so a refusal leaves the order already
    // dealt in use. The count has to match because a round is a shuffle of exactly the numbers 1
    // to count.
    if (!m_shuffle || !m_complete || m_count < 2 || dealt.count != m_count || dealt.round < 0
        || dealt.taken < 0 || dealt.taken >= m_count)
        return false;
    m_seed = dealt.seed;
    m_current = 0;
    // The round before, for the picture it ended with: a round never begins with it.
    if (dealt.round > 0) {
        m_rounds = dealt.round - 1;
        deal();
        m_current = m_round.back();
    }
    // deal() reads the round's number from m_rounds and adds one, so the number is set before the
    // call; for round 0 this is the only place that does it.
    m_rounds = dealt.round;
    deal();
    // Drops the pictures shown before and leaves the last of them as current. With none taken,
    // current stays at the end of the round before, or at 0 in round 0.
    for (int i = 0; i < dealt.taken; ++i) {
        m_current = m_round.front();
        m_round.pop_front();
    }
    return true;
}

// With 5 pictures, position 7 becomes 2, and position 5 becomes 0, after which picture 1 is next.
void Sequence::wrap()
{
    // Past the end of a complete list the order starts again at its beginning.
    if (m_complete && m_count > 0 && m_current >= m_count)
        m_current %= m_count;
}

int Sequence::upcoming() const
{
    if (m_shuffle) {
        if (!m_complete)
            return m_pending;
        if (m_count == 1)
            return 1;
        return m_round.empty() ? 0 : m_round.front();
    }
    // While the list grows, a skip may have put m_current past the known pictures; the answer is
    // then 0 until the list catches up or is complete.
    if (m_current < m_count)
        return m_current + 1;
    return m_complete && m_count > 0 ? 1 : 0;
}

int Sequence::advance()
{
    const int next = upcoming();
    if (next == 0)
        return 0;
    m_current = next;
    if (!m_shuffle || m_count == 1)
        return m_current;
    if (!m_complete) {
        // Marked before pick() runs, or the picture now on screen could be chosen again.
        m_shownEarly[std::size_t(next - 1)] = true;
        pick();
        return m_current;
    }
    // The next round is dealt as soon as the last picture is taken, while m_current still holds
    // it: upcoming() always has an answer, and deal() can avoid a repeat.
    m_round.pop_front();
    if (m_round.empty())
        deal();
    return m_current;
}

void Sequence::skip(int count)
{
    if (!m_shuffle) {
        // Added in one step, even past the known pictures, because in list order the position is
        // meaningful before those pictures arrive. A negative count does nothing.
        m_current += std::max(0, count);
        wrap();
        return;
    }
    // A shuffled order has to be walked picture by picture. It stops early when no next picture is
    // known, and the rest of the count is dropped.
    for (int i = 0; i < count && upcoming() > 0; ++i)
        advance();
}

void Sequence::startAfter(int index)
{
    if (m_shuffle)
        return;
    m_current = std::max(0, index);
    wrap();
}

ShowState::ShowState(const Module1::Settings& settings, const layout::TwipsRect& window,
    double twipsPerPixel, quint32 seed)
    : ShowState(settings, std::make_shared<ShowList>(settings), window, twipsPerPixel, seed)
{ }

// Members are initialised in the order they are declared, so m_list has to stay ahead of
// m_sequence, which asks it for its length. The motion gets a generator with its own seed, so
// panning and zooming never disturb the shuffle.
ShowState::ShowState(const Module1::Settings& settings, std::shared_ptr<const ShowList> list,
    const layout::TwipsRect& window, double twipsPerPixel, quint32 seed)
    : m_settings(settings), m_list(std::move(list)), m_twipsPerPixel(twipsPerPixel),
      m_sequence(m_list->count(), settings.extras.shuffle, seed, m_list->complete()),
      m_random(seed + 1)
{
    m_placement.window = window;
    m_placement.tile = settings.tileImages != 0;
    m_placement.stretch = settings.stretchToFit.isTrue(true);
    m_placement.keepProportions = settings.extras.keepProportions;

    const layout::StartLayout start = layout::startLayout(window, m_placement.tile);
    m_cellCount = start.cellCount;
    for (std::size_t i = 0; i < m_frame.cells.size(); ++i) {
        m_frame.cells[i].rect = start.cells[i];
        // Tile cells show nothing until a picture reaches their quadrant.
        m_frame.cells[i].visible = !m_placement.tile;
    }
    m_frame.captionTopLeft = QPointF(start.labelLeft, 0);
    m_frame.button = layout::placeOverlays(window, window.left).button;
    placeCaption();
}

void ShowState::placeCaption()
{
    m_frame.captionBox = layout::captionBox(m_placement.window, m_placement.tile, m_captionScale);
}

void ShowState::setCaptionScale(float scale)
{
    // Kept as a member because resize() lays the caption out again with the same scale.
    m_captionScale = scale;
    placeCaption();
}

QString ShowState::currentName() const
{
    const int current = m_sequence.current();
    // The position may be 0, or lie past the known pictures after a skip in a growing list; both
    // give an empty name.
    return current > 0 && current <= m_list->count() ? m_list->name(current) : QString();
}

void ShowState::listGrown()
{
    // The sequence has to grow first, since resuming or starting after a picture depends on its
    // new length.
    m_sequence.grow(m_list->count(), m_list->complete());
    decideContinue();
}

void ShowState::continueAfter(Reached reached)
{
    if (m_sequence.current() != 0)
        return;
    // Set even when the previous show left no shuffle record, so that this show's own rounds can
    // be continued later.
    if (m_settings.extras.shuffle) {
        m_sequence.dealWholeRoundsOnly();
    } else if (reached.index < 1) {
        return;
    }
    m_continue = std::move(reached);
    m_searched = 0;
    // The list may be known well enough already. If not, m_continue stays set, upcoming() gives 0,
    // and each listGrown() tries again.
    decideContinue();
}

Reached ShowState::reached() const
{
    return {m_sequence.current(), currentName(), m_sequence.dealt()};
}

void ShowState::decideContinue()
{
    if (!m_continue)
        return;
    const ShowList& list = *m_list;
    const Reached& reached = *m_continue;
    if (m_settings.extras.shuffle) {
        if (!list.complete())
            return;
        // When resume() refuses, the freshly dealt order simply stays. `reached` refers into
        // m_continue, so the reset has to come after its last use.
        if (reached.dealt)
            m_sequence.resume(*reached.dealt);
        m_continue.reset();
        m_sequence.skip(m_skipAfterContinue);
        m_skipAfterContinue = 0;
        return;
    }
    std::optional<int> after;
    // The quick case: same number, same name. If picture 40 was reached and a growing list has
    // only 25, neither branch applies and the decision waits.
    if (reached.index <= list.count() && list.name(reached.index) == reached.name) {
        after = reached.index;
    } else if (reached.index <= list.count() || list.complete()) {
        // Pictures came or went before it: the same picture elsewhere, searched once.
        if (const int found = list.find(reached.name, m_searched + 1); found > 0)
            after = found;
        else if (list.complete())
            after = 0;
        // If 60 pictures were searched in vain, the next attempt begins at 61. Only a complete
        // list without the name settles on 0, the start.
        m_searched = list.count();
    }
    if (!after)
        return;
    m_continue.reset();
    m_sequence.startAfter(*after);
    // startAfter() sets the position outright, so the stored skip must come second. Continuing
    // after 12 with a skip of 1 makes 14 the next picture.
    m_sequence.skip(m_skipAfterContinue);
    m_skipAfterContinue = 0;
}

QSizeF ShowState::twipsOf(const PictureRef& picture) const
{
    return naturalTwips(picture->naturalSize, m_twipsPerPixel);
}

bool ShowState::pansAndZooms() const noexcept
{
    return m_settings.extras.transition == Module1::Transition::PanZoom;
}

double ShowState::motionMs() const noexcept
{
    return options::displayIntervalMs(m_settings.intervalMs) + m_settings.extras.transitionMs;
}

void ShowState::chooseMotion(CellFrame& cell, double nowMs)
{
    cell.shownAt = nowMs;
    if (!pansAndZooms()) {
        cell.from = cell.to = QRectF(0, 0, 1, 1);
        return;
    }
    // The near view: a tenth closer, somewhere inside the picture.
    constexpr double side = 1 / 1.1;
    // The near view covers about 0.909 of each side, so its corner may lie from 0 up to about
    // 0.091 without leaving the picture.
    std::uniform_real_distribution<double> place(0, 1 - side);
    const QRectF whole(0, 0, 1, 1);
    const QRectF part(place(m_random), place(m_random), side, side);
    const bool zoomIn = std::bernoulli_distribution(0.5)(m_random);
    cell.from = zoomIn ? whole : part;
    cell.to = zoomIn ? part : whole;
}

void ShowState::placeOverlays()
{
    const layout::TwipsRect& window = m_placement.window;
    // A picture kept in shape may sit away from the edge; the caption stays at the window's.
    const float left = m_placement.keepProportions ? window.left : m_frame.cells[0].rect.left;
    const layout::Overlays overlays = layout::placeOverlays(window, left);
    m_frame.captionTopLeft = overlays.labelTopLeft;
    m_frame.captionColor = m_settings.captionColor;
    m_frame.button = overlays.button;
}

// A skip made while the decision is open would be overwritten by startAfter() or resume(), so it
// is added up and applied afterwards.
void ShowState::skipAhead(int count)
{
    // Counted from where the show continues, once that is known.
    if (m_continue)
        m_skipAfterContinue += count;
    else
        m_sequence.skip(count);
}

Step ShowState::tick(double nowMs)
{
    // Only a complete list counts as empty; one that is still growing goes on to the waiting
    // branch.
    if (m_list->complete() && m_list->count() == 0) {
        // Nothing to index: say so, and how to add pictures.
        m_frame.caption = slideshow::emptyListCaption(m_settings.titleText);
        if (!m_settings.showCaption.isTrue(true))
            m_frame.captionVisible = false;
        placeOverlays();
        m_frame.buttonShown = true;
        return Step::Empty;
    }
    if (!m_ready) {
        // The picture on screen stays until the next one is ready, which is then shown at once
        // for its whole display time.
        m_phase = Phase::WaitingForPicture;
        return Step::Waiting;
    }
    const DecodeResult ready = std::move(*m_ready);
    // Emptied before show() runs, so hasReady() is false whatever the outcome and the next picture
    // can be decoded.
    m_ready.reset();
    return show(ready, nowMs);
}

Step ShowState::pictureDecoded(DecodeResult result, double nowMs)
{
    // A result that arrives before the last one was used replaces it.
    m_ready = std::move(result);
    if (m_phase != Phase::WaitingForPicture)
        return Step::Unchanged;
    const DecodeResult ready = std::move(*m_ready);
    m_ready.reset();
    return show(ready, nowMs);
}

void ShowState::dropReady()
{
    m_ready.reset();
    // Without this the next decoded picture would appear at once, though no tick asked for it. A
    // running transition is left alone.
    if (m_phase == Phase::WaitingForPicture)
        m_phase = Phase::Showing;
}

Step ShowState::show(const DecodeResult& result, double nowMs)
{
    if (m_phase == Phase::WaitingForPicture)
        m_phase = Phase::Showing;
    const Module1::Settings& s = m_settings;
    // The order moves on before the result is looked at, so a picture that fails is passed over
    // instead of tried again. `result` must belong to the picture upcoming() named, as nothing
    // here compares them.
    const int slide = m_sequence.advance();
    if (slide == 0)
        return Step::Unchanged;
    const QString path = m_list->name(slide);
    m_frame.caption = slideshow::captionText(s.titleText, path, m_list->caption(slide));
    if (!s.showCaption.isTrue(true))
        m_frame.captionVisible = false;

    Placement::Cells cells;
    try {
        // A missing picture is raised as an error so that decoding and layout failures end in the
        // same handler.
        if (!result.picture)
            throw Error(result.error ? result.error : ErrorNumber::InvalidPicture);
        const QSizeF natural = twipsOf(result.picture);
        // Everything that can fail is done before the first cell changes, so a failed tick
        // leaves the previous picture on screen.
        cells = m_placement.place(
            static_cast<float>(natural.width()), static_cast<float>(natural.height()), m_tileIndex);
    } catch (const Error& e) {
        // The cells, m_tpic and m_tileIndex are still untouched here, so the next good picture
        // takes the quadrant this one would have had.
        m_frame.caption = e.number() == ErrorNumber::FileNotFound
            ? slideshow::notFoundCaption(s.titleText, path)
            : slideshow::cannotBeShownCaption(s.titleText, path);
        return Step::Failed;
    }

    m_tpic = result.picture;
    if (s.extras.dateLine && m_tpic->taken.isValid())
        m_frame.caption += Module1::crlf + slideshow::dateLine(m_tpic->taken);
    if (!m_placement.tile) {
        // The previous picture may have used two cells where this one needs a single cell, so all
        // are hidden first.
        for (CellFrame& cell : m_frame.cells)
            cell.visible = false;
        m_cellCount = cells.cellCount;
        for (int i = 0; i < cells.count; ++i) {
            CellFrame& cell = m_frame.cells[static_cast<std::size_t>(i)];
            cell = {m_tpic, cells.rect[static_cast<std::size_t>(i)], true};
            // Both copies of a tall picture move alike.
            if (i == 0) {
                chooseMotion(cell, nowMs);
            } else {
                // Copied, not chosen again: a second random draw would let the two copies drift
                // apart.
                cell.from = m_frame.cells[0].from;
                cell.to = m_frame.cells[0].to;
                cell.shownAt = nowMs;
            }
        }
    } else {
        const int c = cells.index[0];
        CellFrame& cell = m_frame.cells[static_cast<std::size_t>(c)];
        cell = {m_tpic, cells.rect[0], true};
        chooseMotion(cell, nowMs);
        // The new quadrant comes to the front of the stacking order.
        auto& order = m_frame.stacking;
        // Moves c to the end and keeps the order of the rest: with 1, 3, 2, 0 and c = 3 the result
        // is 1, 2, 0, 3.
        std::rotate(std::find(order.begin(), order.end(), c),
            std::find(order.begin(), order.end(), c) + 1, order.end());
        m_tileIndex = cells.nextTileIndex;
        // A picture shown in the tile layout has no caption, so the text built above remains only
        // when a step fails.
        m_frame.caption.clear();
    }
    placeOverlays();
    m_frame.buttonShown = true;
    // Without a transition the phase stays Showing, and progress() reports 1 straight away.
    if (s.extras.transition != Module1::Transition::None) {
        m_phase = Phase::InTransition;
        m_transitionStart = nowMs;
    }
    return Step::Shown;
}

void ShowState::resize(const layout::TwipsRect& window, double twipsPerPixel)
{
    // Both are set before any layout, since place() reads the window and twipsOf() the scale.
    m_placement.window = window;
    m_twipsPerPixel = twipsPerPixel;
    try {
        if (m_placement.tile) {
            for (int q = 0; q < static_cast<int>(m_frame.cells.size()); ++q) {
                CellFrame& cell = m_frame.cells[static_cast<std::size_t>(q)];
                if (!cell.picture)
                    continue;
                const QSizeF natural = twipsOf(cell.picture);
                // The cell's own number serves as the tile index, and the next index that comes
                // back is dropped, so resizing does not move m_tileIndex on.
                cell.rect = m_placement
                                .place(static_cast<float>(natural.width()),
                                    static_cast<float>(natural.height()), static_cast<qint16>(q))
                                .rect[0];
            }
        } else if (m_tpic) {
            const QSizeF natural = twipsOf(m_tpic);
            const Placement::Cells cells = m_placement.place(
                static_cast<float>(natural.width()), static_cast<float>(natural.height()), 0);
            // Only the rectangles change; picture, visibility and motion carry on as they were.
            for (int i = 0; i < cells.count; ++i)
                m_frame.cells[static_cast<std::size_t>(i)].rect
                    = cells.rect[static_cast<std::size_t>(i)];
        }
    } catch (const Error&) {
        // A picture with no proportions was never laid out in the first place.
    }
    // After the cells, because the caption's left edge may come from the first one, and outside
    // the try, so that it also runs when a layout fails.
    placeOverlays();
    placeCaption();
}

void ShowState::endTransition()
{
    if (m_phase == Phase::InTransition)
        m_phase = Phase::Showing;
}

double ShowState::progress(double nowMs)
{
    // A tick that finds no picture ready also changes the phase, so a transition still running
    // then counts as finished.
    if (m_phase != Phase::InTransition)
        return 1;
    // A transition of 500 ms begun at 1000 gives 0.4 at 1200.
    const double p = (nowMs - m_transitionStart) / m_settings.extras.transitionMs;
    if (p >= 1) {
        m_phase = Phase::Showing;
        return 1;
    }
    // A time before the start gives 0 instead of a negative share.
    return std::max(0.0, p);
}

} // namespace lumora::show
