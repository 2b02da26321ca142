#pragma once

#include "pictureformat.h"

#include <QByteArrayView>
#include <QDateTime>

class QIODevice;

/// The date a photo was taken, as its EXIF block says (DateTimeOriginal).
namespace lumora::exif {

/// DateTimeOriginal of an EXIF block (a TIFF structure: byte order, IFD0, the Exif IFD), as the
/// camera's clock said it; invalid when the block has none or is damaged.
[[nodiscard]] QDateTime dateTaken(QByteArrayView tiff);

/// DateTimeOriginal of a picture file, from where its format keeps the EXIF block: a JPEG's
/// APP1 segment, a PNG's eXIf chunk, a WebP's EXIF chunk, a HEIF's Exif item, a TIFF's own
/// Exif IFD. Invalid for any other format or when there is none. `file` is read by seeking;
/// its position is not kept.
[[nodiscard]] QDateTime photoDateTaken(QIODevice& file, PictureFormat format);

} // namespace lumora::exif
