#pragma once

#include "resample.h"

#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <functional>

class QIODevice;

/// The picture readers, one a format. Each reads a file of `fileSize` bytes through `device`
/// straight to about the size the caller needs: `boundFor(naturalSize)` gives, for the picture's
/// upright size, the pixels the result must cover, so a reader never holds a picture of the
/// file's full size where it can help it. A claimed size that the file's length does not vouch
/// for is refused before anything is decoded, and every reader stops when the worker says so.
/// The overloads on bytes in memory, with a fixed bound, are the ones the fuzz targets call.
namespace lumora {

/// A picture as a reader hands it back.
struct Decoded
{
    /// Upright pixels that cover the bound; null when the file is not a picture of the
    /// reader's format that can be decoded within the limits, or the decode was told to stop.
    QImage image;
    /// The picture's own upright size (its orientation tag applied), whatever it was decoded at.
    QSize naturalSize;
};

namespace gif {
/// The first frame, drawn on the GIF's logical screen (the frame's extent where the header
/// gives none): each decoded row is averaged into the picture's rows as it arrives. A picture
/// at most a quarter larger than what covers the bound keeps its own size; a stream cut short
/// leaves the rest of the frame as the background.
[[nodiscard]] Decoded decode(
    QIODevice& device, qint64 fileSize, const std::function<QSize(QSize)>& boundFor);
[[nodiscard]] Decoded decode(QByteArrayView bytes, QSize bound);
} // namespace gif

namespace heif {
/// The primary picture of a HEIF file (HEIC or AVIF), upright. HEVC has no scaled decode: the
/// picture is decoded at full size, once, and its rows are averaged into one that covers the
/// bound as they are converted, so the full-size colour picture is never held twice.
[[nodiscard]] Decoded decode(
    QIODevice& device, qint64 fileSize, const std::function<QSize(QSize)>& boundFor);
[[nodiscard]] Decoded decode(QByteArrayView bytes, QSize bound);
} // namespace heif

namespace jpeg {
/// The file streamed straight into the picture's rows, upright (EXIF orientation applied as the
/// rows arrive), at the DCT scale that covers the bound quickest, which is not always the
/// smallest. `targetFor`, when given, is the upright size the caller resamples the picture to:
/// a picture stored upright is resampled to it as its rows arrive, and handed back at that size,
/// its colour pixels packed as `packing` says.
[[nodiscard]] Decoded decode(QIODevice& device, qint64 fileSize,
    const std::function<QSize(QSize)>& boundFor, const std::function<QSize(QSize)>& targetFor = {},
    Packing packing = Packing::AsSource);

/// The Orientation tag of an EXIF block (the APP1 payload after "Exif\0\0"); 1 when absent.
[[nodiscard]] int exifOrientation(QByteArrayView tiff);
} // namespace jpeg

namespace png {
/// A PNG's picture (an animated one's default image) through Qt's reader at the size that
/// covers the bound: asked for a smaller size, it averages the rows into it as they are
/// inflated, so the memory spent is the picture returned and a few rows.
[[nodiscard]] Decoded decode(
    QIODevice& device, qint64 fileSize, const std::function<QSize(QSize)>& boundFor);
[[nodiscard]] Decoded decode(QByteArrayView bytes, QSize bound);

/// The EXIF orientation of a PNG's eXIf chunk among the chunks in `head` (the file's first
/// bytes); 1 when there is none.
[[nodiscard]] int pngOrientation(QByteArrayView head);
} // namespace png

namespace tiff {
/// The first page of a TIFF, a band of strips or tiles at a time, each band averaged into a
/// picture that covers the bound: the memory spent is that picture and one band, whatever size
/// the header claims. A file cut short keeps the rows that arrived.
[[nodiscard]] Decoded decode(
    QIODevice& device, qint64 fileSize, const std::function<QSize(QSize)>& boundFor);
[[nodiscard]] Decoded decode(QByteArrayView bytes, QSize bound);
} // namespace tiff

namespace webp {
/// The first frame on its canvas, upright, at the size that covers the bound: libwebp scales
/// the rows as it decodes them, so the memory spent is the compressed file and the picture
/// returned. A file cut short keeps the rows that arrived.
[[nodiscard]] Decoded decode(
    QIODevice& device, qint64 fileSize, const std::function<QSize(QSize)>& boundFor);
[[nodiscard]] Decoded decode(QByteArrayView bytes, QSize bound);
} // namespace webp

} // namespace lumora
