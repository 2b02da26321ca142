#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <functional>

class QIODevice;

namespace lumora::webp {

/// A WebP's first frame on its canvas, upright.
struct Decoded
{
    /// Upright pixels that cover the bound; null when the file is not a WebP that can be
    /// decoded within the limits, or the decode was told to stop.
    QImage image;
    /// The canvas's own upright size (EXIF orientation applied).
    QSize naturalSize;
};

/// Decodes the first frame of the WebP that `device` reads (a file of `fileSize` bytes)
/// straight at the size that covers `boundFor(naturalSize)`: libwebp scales the rows as it
/// decodes them, so the memory spent is the compressed file and the picture returned. A file
/// cut short keeps the rows that arrived.
[[nodiscard]] Decoded decode(
    QIODevice& device, qint64 fileSize, const std::function<QSize(QSize)>& boundFor);

/// The same from bytes in memory.
[[nodiscard]] Decoded decode(QByteArrayView bytes, QSize bound);

} // namespace lumora::webp
