#pragma once

#include "regularfile.h"
#include "resample.h"

#include <QDateTime>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

namespace lumora {

/// A decoded picture: the pixels to draw and the upright size of the picture in the file.
struct Picture
{
    /// Decoded pixels, upright; may be smaller than `naturalSize` when decoded scaled.
    QImage image;
    /// The picture's own size in pixels, upright (EXIF orientation applied).
    QSize naturalSize;
    /// When the photo was taken (EXIF DateTimeOriginal), by the camera's clock; invalid when
    /// the file does not say.
    QDateTime taken;
};

/// One picture object that several cells show at once.
using PictureRef = std::shared_ptr<const Picture>;

/// Loads a BMP, GIF (first frame) or JPEG file, as its content says whatever its name. The
/// picture is decoded no larger than needed to cover `bound` pixels in both directions (an empty
/// bound means the primary screen's size): a JPEG at the quickest DCT scale that covers it, a
/// GIF straight at the size that covers it, a BMP at full size and then reduced. EXIF
/// orientation is applied. Raises error 53 when the file does not exist, 76 when its folder
/// does not, 70 when it may not be read, and 481 when it is not a picture that can be decoded:
/// a folder, FIFO or device, an unknown or broken file, or one whose header claims far more
/// pixels than its size can hold.
[[nodiscard]] PictureRef LoadPicture(const FilePath& path, QSize bound = {});

/// The pixels a picture of a given upright natural size must cover on screen.
using BoundRule = std::function<QSize(QSize naturalSize)>;

/// LoadPicture with a bound that depends on the picture's own size, known once its header is
/// read: the show, for instance, puts a tall picture into half the screen's width.
/// `targetFor`, when given, is the size the caller resamples the picture to anyway: a reader that
/// can resample while it decodes (a JPEG stored upright) hands the picture back at that size,
/// opaque pixels packed as `packing` says.
[[nodiscard]] PictureRef LoadPicture(const FilePath& path, const BoundRule& boundFor,
    const BoundRule& targetFor = {}, Packing packing = Packing::AsSource);

} // namespace lumora
