#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace lumora {

/// The picture formats the loader reads, told apart by their first bytes.
/// Heif covers every picture in an ISO media file that libheif decodes: HEIC and AVIF.
enum class PictureFormat { Unknown, Bmp, Gif, Jpeg, Png, Webp, Tiff, Heif };

/// The format whose signature `head` (the file's first bytes, 16 or more where the file has
/// them) starts with; Unknown when it is none we read.
[[nodiscard]] PictureFormat sniffPictureFormat(QByteArrayView head);

/// The format of a file by its header alone, without decoding it. The open never blocks: a
/// folder, FIFO or device is Unknown. Raises 53 when the file does not exist, 76 when its
/// folder does not, 70 when it may not be read.
[[nodiscard]] PictureFormat pictureFormatOf(const QString& path);

/// The file-name extensions of every format we read, lower case, without the dot.
[[nodiscard]] const QStringList& pictureExtensions();

/// The formats we read, for a message: "BMP, GIF, JPEG, PNG, WebP, TIFF, HEIC and AVIF".
[[nodiscard]] QString readableFormatsText();

} // namespace lumora
