#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <functional>

class QIODevice;

namespace lumora::png {

/// A PNG's picture (an animated one's default image), upright.
struct Decoded
{
    /// Upright pixels that cover the bound; null when the file is not a PNG that can be
    /// decoded within the limits, or the decode was told to stop.
    QImage image;
    /// The picture's own upright size (the orientation of an eXIf chunk applied).
    QSize naturalSize;
};

/// Decodes the PNG that `device` reads (a file of `fileSize` bytes) through Qt's reader at the
/// size that covers `boundFor(naturalSize)`: asked for a smaller size, it averages the rows
/// into it as they are inflated, so the memory spent is the picture returned and a few rows.
/// A claimed size that the file's length does not vouch for is refused before decoding.
[[nodiscard]] Decoded decode(
    QIODevice& device, qint64 fileSize, const std::function<QSize(QSize)>& boundFor);

/// The same from bytes in memory.
[[nodiscard]] Decoded decode(QByteArrayView bytes, QSize bound);

/// The EXIF orientation of a PNG's eXIf chunk among the chunks in `head` (the file's first
/// bytes); 1 when there is none.
[[nodiscard]] int pngOrientation(QByteArrayView head);

} // namespace lumora::png
