#pragma once

// What the loader's tests look at in a picture they loaded, and how they catch a refusal.

#include "errors.h"
#include "picture.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdlib>
#include <optional>

namespace lumora::testdata {

/// The colours at the centres of a picture's four quadrants: top left, top right, bottom
/// left, bottom right.
using Quadrants = std::array<QRgb, 4>;

constexpr QRgb R = 0xffff0000, G = 0xff00ff00, B = 0xff0000ff, Y = 0xffffff00;

inline Quadrants quadrantsOf(const QImage& image)
{
    const int w = image.width(), h = image.height();
    return {image.pixel(w / 4, h / 4), image.pixel(w * 3 / 4, h / 4), image.pixel(w / 4, h * 3 / 4),
        image.pixel(w * 3 / 4, h * 3 / 4)};
}

/// The grey Qt makes of a colour (it weighs linear light, not qGray's sums).
inline int greyOf(QRgb colour)
{
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(colour);
    return qGray(pixel.convertToFormat(QImage::Format_Grayscale8).pixel(0, 0));
}

/// Whether `a` is `b` within what lossy coding makes of it; with `grey`, whether `a` is the
/// grey Qt makes of `b`.
inline bool near(QRgb a, QRgb b, bool grey = false)
{
    constexpr int tolerance = 48; // colour subsampling and lossy coding blur the quadrants
    if (grey)
        return std::abs(qGray(a) - greyOf(b)) <= tolerance;
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

inline QString describe(const Quadrants& q)
{
    QStringList names;
    for (QRgb c : q)
        names << QColor(c).name();
    return names.join(' ');
}

/// The error number LoadPicture raises, or nullopt when it loads (into `loaded`, if given).
inline std::optional<int> errorOf(const QString& path, QSize bound, PictureRef* loaded = nullptr)
{
    try {
        PictureRef picture = LoadPicture(path, bound);
        if (loaded)
            *loaded = std::move(picture);
        return std::nullopt;
    } catch (const Error& error) {
        return error.number();
    }
}

} // namespace lumora::testdata
