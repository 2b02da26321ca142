#pragma once

#include <QRectF>
#include <QSizeF>
#include <QtGlobal>
#include <array>

/// Where the show puts its picture cells, caption and About button. Everything is in twips,
/// single precision, relative to the show window's client area; nothing here knows a widget.
namespace lumora::layout {

/// A rectangle in twips.
struct TwipsRect
{
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;

    [[nodiscard]] QRectF toRectF() const { return {left, top, width, height}; }
    friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

/// Design size of the caption label.
constexpr float labelDesignWidth = 9615;
constexpr float labelDesignHeight = 2055;
/// Design size of the About button, and how far its top-left corner sits from the window's
/// right and bottom edges.
constexpr float buttonSize = 735;
constexpr float buttonInset = 800;

/// True when the picture counts as tall: more than 50 twips higher than wide.
[[nodiscard]] constexpr bool isTall(float w, float h)
{
    return h > w + 50.0f;
}

/// The cells and caption as the window's start-up places them.
struct StartLayout
{
    qint16 cellCount = 1;
    /// Single mode: each cell covers the window. Tile mode: each cell's top-left corner at its
    /// quadrant, with no size until it receives a picture.
    std::array<TwipsRect, 4> cells;
    float labelLeft = 0;
    float labelWidth = labelDesignWidth;
};

/// Start-up layout for single mode (`tile` false) or tile mode.
[[nodiscard]] StartLayout startLayout(const TwipsRect& window, bool tile);

/// The single layout: one cell, or two side by side for a tall picture. Cells beyond
/// `cellCount` are hidden; the ones in use are shown after the overlays are placed.
struct SingleLayout
{
    qint16 cellCount = 1;
    std::array<TwipsRect, 2> cells;
};

/// Single layout of a picture of natural size `w` x `h` twips. Raises 481 for a picture with
/// no height, whose proportions cannot be taken.
[[nodiscard]] SingleLayout layoutSingle(
    const TwipsRect& window, float w, float h, bool stretchToFit);

/// The tile layout's one change: the cell that receives the picture, its rectangle, and the
/// quadrant for the next picture. The cell is brought to the front of the stacking order.
struct TilePlacement
{
    int cell = 0;
    TwipsRect rect;
    qint16 nextTileIndex = 0;
};

/// Tile layout of a picture of natural size `w` x `h` twips into quadrant `tileIndex`
/// (0 top left, 1 top right, 2 bottom left, 3 bottom right). Raises 481 for no height.
[[nodiscard]] TilePlacement layoutTile(
    const TwipsRect& window, float w, float h, bool stretchToFit, qint16 tileIndex);

/// Places of the caption label (its top-left corner) and the About button.
struct Overlays
{
    QPointF labelTopLeft;
    TwipsRect button;
};

/// The overlays for the window, with cell 0's left edge as it stands.
[[nodiscard]] Overlays placeOverlays(const TwipsRect& window, float cell0Left);

/// Design size of the caption's font, in points.
constexpr float captionDesignPoints = 13.5f;
/// The smallest the caption's font gets, in points: below it the text cannot be read.
constexpr float captionLeastPoints = 7.0f;

/// How much the caption (its font and its height) shrinks in a window of `window` on a screen
/// of `screen`: in a host's window smaller than the screen (a preview), as much as the window
/// is smaller in its tighter direction, so it keeps its share of the window; 1 in a window as
/// large as the screen or larger, or when either size is not known. Never so small that the
/// font would be under captionLeastPoints.
[[nodiscard]] float captionScale(QSizeF window, QSizeF screen);

/// The caption label's size in twips and its font's size in points.
struct CaptionBox
{
    QSizeF size {labelDesignWidth, labelDesignHeight};
    float points = captionDesignPoints;

    friend bool operator==(const CaptionBox&, const CaptionBox&) = default;
};

/// The caption in `window` for the single layout (`tile` false) or the tile one, shrunk by a
/// captionScale of `scale`: 95 % of the window's width in the single layout, where only its
/// height and font shrink; its design size in the tile layout, all of it shrunk.
[[nodiscard]] CaptionBox captionBox(const TwipsRect& window, bool tile, float scale);

} // namespace lumora::layout
