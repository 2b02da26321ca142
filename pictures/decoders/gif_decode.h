#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <functional>

class QIODevice;

namespace lumora::gif {

/// The first frame of a GIF, with the size of the GIF's logical screen.
struct Decoded
{
    /// The frame drawn on its screen, null when the file is not a GIF with a decodable pixel
    /// or its claimed size is not vouched for by its length.
    QImage image;
    /// The logical screen's size (the first frame's extent where the header gives none).
    QSize naturalSize;
};

/// Decodes the first frame of the GIF that `device` reads (a file of `fileSize` bytes)
/// straight into a picture that covers `boundFor(naturalSize)`: each decoded row of the file
/// is averaged into the picture's rows as it arrives, so the memory spent is that of the
/// picture returned whatever size the file claims. A picture at most a quarter larger than
/// what covers the bound keeps its own size. A stream cut short leaves the rest of the frame
/// as the background.
[[nodiscard]] Decoded decode(
    QIODevice& device, qint64 fileSize, const std::function<QSize(QSize)>& boundFor);

/// The same from bytes in memory.
[[nodiscard]] Decoded decode(QByteArrayView bytes, QSize bound);

} // namespace lumora::gif
