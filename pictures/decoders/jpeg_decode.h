#pragma once

#include "resample.h"

#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <functional>

class QIODevice;

namespace lumora::jpeg {

/// A JPEG decoded upright, with the size it has in the file.
struct Decoded
{
    /// Upright pixels, null when the file is not a JPEG that can be decoded within the limits.
    QImage image;
    /// The picture's own upright size (EXIF orientation applied).
    QSize naturalSize;
};

/// Decodes the JPEG that `device` reads (a file of `fileSize` bytes), streaming the file
/// straight into the picture's rows, upright (EXIF orientation applied as the rows arrive).
/// `boundFor` gives, for the upright natural size, the pixels the picture must cover; it is
/// decoded at the DCT scale that covers them quickest, which is not always the smallest.
/// `targetFor`, when given, is the upright size the caller resamples the picture to: a picture
/// stored upright is resampled to it as its rows arrive, and handed back at that size, its
/// colour pixels packed as `packing` says.
[[nodiscard]] Decoded decode(QIODevice& device, qint64 fileSize,
    const std::function<QSize(QSize)>& boundFor, const std::function<QSize(QSize)>& targetFor = {},
    Packing packing = Packing::AsSource);

/// The Orientation tag of an EXIF block (the APP1 payload after "Exif\0\0"); 1 when absent.
[[nodiscard]] int exifOrientation(QByteArrayView tiff);

} // namespace lumora::jpeg
