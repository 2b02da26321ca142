#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <functional>

class QIODevice;

namespace lumora::heif {

/// The primary picture of a HEIF file (a HEIC photo), upright.
struct Decoded
{
    /// Upright pixels reduced to cover the bound; null when the file is not a HEIF picture that
    /// can be decoded within the limits, or the decode was told to stop.
    QImage image;
    /// The picture's own upright size (the container's rotation and mirroring applied).
    QSize naturalSize;
};

/// Decodes the primary picture of the HEIF file that `device` reads (a file of `fileSize`
/// bytes). HEVC has no scaled decode: the picture is decoded at full size, once, and its rows
/// are averaged into one that covers `boundFor(naturalSize)` as they are converted, so the
/// full-size colour picture is never held twice. A claimed size that the file's length does
/// not vouch for is refused before anything is decoded.
[[nodiscard]] Decoded decode(
    QIODevice& device, qint64 fileSize, const std::function<QSize(QSize)>& boundFor);

/// The same from bytes in memory.
[[nodiscard]] Decoded decode(QByteArrayView bytes, QSize bound);

} // namespace lumora::heif
