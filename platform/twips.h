#pragma once

#include <QRectF>
#include <QSizeF>

class QScreen;

/// Twips (1440 to the inch) against device-independent pixels at the screen's logical DPI:
/// 15 twips a pixel at 96 DPI. Geometry is computed in twips and converted only here.
namespace lumora::Twips {

/// Twips per pixel on `screen` (the primary screen when null).
[[nodiscard]] double perPixel(const QScreen* screen = nullptr);
/// The primary screen's size in twips.
[[nodiscard]] QSizeF screenSize();
/// Pixels for a length in twips, rounded to the nearest pixel.
[[nodiscard]] int toPixels(double twips, const QScreen* screen = nullptr);
/// Pixel rectangle for one in twips; edges are rounded so that adjacent cells stay adjacent.
[[nodiscard]] QRect toPixels(const QRectF& twips, const QScreen* screen = nullptr);
/// The same at a known scale, for code that must not read a screen (the picture worker's).
[[nodiscard]] int toPixels(double twips, double twipsPerPixel);
[[nodiscard]] QRect toPixels(const QRectF& twips, double twipsPerPixel);
/// Twips for a length in pixels.
[[nodiscard]] double fromPixels(double pixels, const QScreen* screen = nullptr);

} // namespace lumora::Twips
