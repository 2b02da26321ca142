#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <functional>

class QIODevice;

namespace lumora::tiff {

/// The first page of a TIFF, upright.
struct Decoded
{
    /// Upright pixels reduced to cover the bound; null when the file is not a TIFF that can be
    /// decoded within the limits, or the decode was told to stop.
    QImage image;
    /// The page's own upright size (its Orientation tag applied).
    QSize naturalSize;
};

/// Decodes the first page of the TIFF that `device` reads (a file of `fileSize` bytes) a band
/// of strips or tiles at a time, averaging each band into a picture that covers
/// `boundFor(naturalSize)`: the memory spent is that picture and one band, whatever size the
/// header claims. A file cut short keeps the rows that arrived.
[[nodiscard]] Decoded decode(
    QIODevice& device, qint64 fileSize, const std::function<QSize(QSize)>& boundFor);

/// The same from bytes in memory.
[[nodiscard]] Decoded decode(QByteArrayView bytes, QSize bound);

} // namespace lumora::tiff
