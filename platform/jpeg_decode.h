#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>

class QIODevice;

namespace lumora::jpeg {

/// Limits of one decode, in bytes.
struct Limits
{
    /// What any file may make the decoder spend.
    qint64 unproven = 0;
    /// What a file may spend when its size vouches for the size its header claims.
    qint64 proven = 0;
};

/// A JPEG decoded upright, with the size it has in the file.
struct Decoded
{
    /// Upright pixels, null when the file is not a JPEG that can be decoded within the limits.
    QImage image;
    /// The picture's own upright size (EXIF orientation applied).
    QSize naturalSize;
};

/// Decodes the JPEG that `device` reads (a file of `fileSize` bytes) at the smallest DCT scale
/// whose result covers `bound` (upright pixels), streaming the file straight into the image's
/// rows, and applies the EXIF orientation.
[[nodiscard]] Decoded decode(QIODevice& device, qint64 fileSize, QSize bound, const Limits& limits);

/// The Orientation tag of an EXIF block (the APP1 payload after "Exif\0\0"); 1 when absent.
[[nodiscard]] int exifOrientation(QByteArrayView tiff);

/// Turns a picture decoded as stored into its upright form for an EXIF orientation.
[[nodiscard]] QImage applyOrientation(QImage image, int orientation);

} // namespace lumora::jpeg
