/*
 * Computes where cells, caption and button go, from the window's rectangle and the picture's size
 * alone. The functions keep no state: in tile mode the caller passes each nextTileIndex back in
 * for the following picture. captionBox() expects the factor that captionScale() gives, and takes
 * its single-mode width from startLayout().
 */
#include "layout.h"

#include "errors.h"

#include <algorithm>

namespace lumora::layout {

namespace {

/// w / h, taken before it is multiplied as the formulas do; a picture without height has no
/// proportions.
float ratio(float w, float h)
{
    // Written as a negation so that a NaN height is refused too, along with zero and negative
    // ones.
    if (!(h > 0.0f))
        throw Error(ErrorNumber::InvalidPicture);
    return w / h;
}

} // namespace

StartLayout startLayout(const TwipsRect& window, bool tile)
{
    StartLayout start;
    if (!tile) {
        start.cells.fill(window);
        start.labelWidth = 0.95f * window.width;
        start.labelLeft = start.cells[1].left;
        return start;
    }
    start.cellCount = 4;
    // The window sits at the screen's origin in tile mode.
    const float halfWidth = window.width / 2;
    const float halfHeight = window.height / 2;
    start.cells[0] = {0, 0, 0, 0};
    start.cells[1] = {halfWidth, 0, 0, 0};
    start.cells[2] = {0, halfHeight, 0, 0};
    start.cells[3] = {halfWidth, halfHeight, 0, 0};
    return start;
}

SingleLayout layoutSingle(const TwipsRect& window, float w, float h, bool stretchToFit)
{
    const float r = ratio(w, h);
    SingleLayout out;
    // Exactly 50 twips higher is not yet tall: 1000 x 1050 gets one cell, 1000 x 1051 two.
    out.cellCount = isTall(w, h) ? 2 : 1;
    TwipsRect& first = out.cells[0];
    TwipsRect& second = out.cells[1];
    first = {window.left, window.top, 0, window.height};
    if (stretchToFit)
        first.width = out.cellCount == 1 ? first.height * r : window.width / 2;
    else
        first.width = window.width * r;
    if (out.cellCount == 2) {
        // The second copy gets the first one's width, so both copies look alike.
        second = {window.width / 2 + window.left, window.top, first.width, window.height};
    }
    return out;
}

TilePlacement layoutTile(
    const TwipsRect& window, float w, float h, bool stretchToFit, qint16 tileIndex)
{
    const float r = ratio(w, h);
    TilePlacement out;
    // Brings any index into 0 to 3, negative ones included, since % keeps the sign: -1 becomes 3,
    // and 6 becomes 2.
    out.cell = ((tileIndex % 4) + 4) % 4;
    TwipsRect& rect = out.rect;
    rect.height = window.height / 2;
    rect.width = stretchToFit ? window.width / 2 : (window.width / 2) * r;
    const bool right = out.cell == 1 || out.cell == 3;
    const bool bottom = out.cell >= 2;
    rect.top = bottom ? window.height / 2 + window.top : window.top;
    rect.left = right ? window.width / 2 + window.left : window.left;
    // The cell number stays, so a tall picture for cell 2 starts at the top and the next index is
    // still 3.
    if (isTall(w, h)) {
        // A tall picture spans both rows of its column.
        rect.height = window.height;
        rect.top = window.top;
    }
    out.nextTileIndex = static_cast<qint16>(out.cell + 1 > 3 ? 0 : out.cell + 1);
    return out;
}

Overlays placeOverlays(const TwipsRect& window, float cell0Left)
{
    Overlays out;
    out.labelTopLeft = QPointF(cell0Left, window.top);
    out.button = {(window.width + window.left) - buttonInset,
        (window.height + window.top) - buttonInset, buttonSize, buttonSize};
    return out;
}

float captionScale(QSizeF window, QSizeF screen)
{
    // Also keeps a zero size out of the divisions below; NaN fails these tests as well.
    if (!(window.width() > 0) || !(window.height() > 0) || !(screen.width() > 0)
        || !(screen.height() > 0))
        return 1.0f;
    const double tighter
        = std::min(window.width() / screen.width(), window.height() / screen.height());
    // About 0.519 (7 / 13.5): a window of half the screen's height would give 0.5 and is raised to
    // this.
    const double least = captionLeastPoints / captionDesignPoints;
    return static_cast<float>(std::clamp(tighter, least, 1.0));
}

CaptionBox captionBox(const TwipsRect& window, bool tile, float scale)
{
    CaptionBox box;
    // The single layout's width leaves scale out: a window 10000 wide gives 9500 at any scale.
    const float width = tile ? labelDesignWidth * scale : startLayout(window, false).labelWidth;
    box.size = QSizeF(width, labelDesignHeight * scale);
    box.points = captionDesignPoints * scale;
    return box;
}

} // namespace lumora::layout
