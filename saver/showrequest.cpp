#include "showrequest.h"

#include "module1.h"
#include "twips.h"

#include <QWidget>

namespace lumora {

namespace {

/// What the worker needs to know of the window to size a picture for its cell, taken on the
/// window's thread: the worker reads no widget.
struct CellGeometry
{
    show::Placement placement;
    double twipsPerPixel = 15;
    qreal devicePixelRatio = 1;
    QSize screenPixels;
    qint16 tileIndex = 0;
    /// How much larger than its cell the picture is wanted: a picture that pans and zooms
    /// shows a part of itself a tenth larger than the cell.
    double zoom = 1;

    /// Device pixels of the cell a picture of `natural` pixels goes into; empty when it has
    /// no proportions to take.
    [[nodiscard]] QSize cellPixels(QSize natural) const
    {
        const QSizeF twips = show::naturalTwips(natural, twipsPerPixel);
        const auto w = static_cast<float>(twips.width());
        const auto h = static_cast<float>(twips.height());
        if (!(w > 0.0f) || !(h > 0.0f))
            return {};
        const layout::TwipsRect cell = placement.place(w, h, tileIndex).rect[0];
        // As the cell is placed: its edges rounded to pixels.
        const QSizeF logical = Twips::toPixels(cell.toRectF(), twipsPerPixel).size();
        return (logical * (devicePixelRatio * zoom)).toSize();
    }
};

} // namespace

PictureWorker::Request decodeRequest(
    const show::ShowState& show, const QWidget& window, FilePath path)
{
    CellGeometry geometry;
    geometry.placement = show.placement();
    geometry.twipsPerPixel = Twips::perPixel(window.screen());
    geometry.devicePixelRatio = window.devicePixelRatioF();
    geometry.screenPixels
        = (window.size().toSizeF() * geometry.devicePixelRatio).toSize().expandedTo({1, 1});
    geometry.tileIndex = show.tileIndex();
    if (show.pansAndZooms())
        geometry.zoom = 1.1;

    PictureWorker::Request request;
    request.path = std::move(path);
    // Painted once a tick unless it moves: a picture that fades or pans is painted every frame.
    request.compact = Module1::settings.extras.transition == Module1::Transition::None;
    // Decoded no larger than its cell shows it, once the header has told its size; the
    // bound is in device pixels, as a high-density screen shows the cell.
    request.bound = [geometry](QSize natural) {
        const QSize cell = geometry.cellPixels(natural);
        const QSize most = geometry.screenPixels * geometry.zoom;
        return cell.isEmpty() ? most : cell.expandedTo({1, 1}).boundedTo(most);
    };
    // Resampled once to its cell and painted pixel for pixel. A cell that runs far past the
    // screen (a panorama) keeps the decoded size, which covers the screen.
    request.target = [geometry](QSize natural) {
        const QSize cell = geometry.cellPixels(natural);
        const QSize most = geometry.screenPixels * 2;
        return cell.width() <= most.width() && cell.height() <= most.height() ? cell : QSize();
    };
    return request;
}

} // namespace lumora
