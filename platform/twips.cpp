/*
 * Converts between twips and pixels by one scale, twips per pixel, taken from the screen unless
 * the caller supplies it.
 */
#include "twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace lumora::Twips {

double perPixel(const QScreen* screen)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    // No screen or a DPI of zero or less counts as 96, which keeps the divisor above zero: 1440 /
    // 96 = 15.
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

QSizeF screenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize pixels = screen ? screen->geometry().size() : QSize(640, 480);
    const double k = perPixel(screen);
    return {pixels.width() * k, pixels.height() * k};
}

int toPixels(double twips, double twipsPerPixel)
{
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}

int toPixels(double twips, const QScreen* screen)
{
    return toPixels(twips, perPixel(screen));
}

QRect toPixels(const QRectF& twips, const QScreen* screen)
{
    return toPixels(twips, perPixel(screen));
}

QRect toPixels(const QRectF& twips, double twipsPerPixel)
{
    const auto px = [twipsPerPixel](double t) { return toPixels(t, twipsPerPixel); };
    const int left = px(twips.left());
    const int top = px(twips.top());
    // The size is the difference of rounded edges: at 15 twips a pixel, edges 0, 20 and 40 become
    // 0, 1 and 3, so equal cells get widths 1 and 2 without a gap.
    return QRect(
        left, top, px(twips.left() + twips.width()) - left, px(twips.top() + twips.height()) - top);
}

double fromPixels(double pixels, const QScreen* screen)
{
    return pixels * perPixel(screen);
}

} // namespace lumora::Twips
