#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <optional>

namespace lumora::jpeg {

/// What the markers before the first scan say about a JPEG file.
struct Header
{
    /// Size as stored, before the EXIF orientation is applied.
    QSize storedSize;
    /// EXIF orientation 1..8 (1 when the file has none or an unknown value).
    int orientation = 1;
    /// The decoder must hold every coefficient of the picture (progressive or multi-scan files).
    bool buffered = false;
    /// Bytes of that coefficient buffer, 0 when the file is decoded a row of blocks at a time.
    qint64 coefficientBytes = 0;

    /// Orientations 5 to 8 turn the picture a quarter: its upright width is the stored height.
    [[nodiscard]] bool turned() const { return orientation >= 5; }
};

/// Reads the markers up to the first scan; nullopt when there is no frame header.
[[nodiscard]] std::optional<Header> readHeader(QByteArrayView data);

/// The Orientation tag of an EXIF block (the APP1 payload after "Exif\0\0"); 1 when absent.
[[nodiscard]] int exifOrientation(QByteArrayView tiff);

/// Turns a picture decoded as stored into its upright form for an EXIF orientation.
[[nodiscard]] QImage applyOrientation(QImage image, int orientation);

/// The outcome of a TurboJPEG decode.
struct Decoded
{
    QImage image;
    /// TurboJPEG refused the file's header (an exotic coding): another reader may try.
    bool refused = false;
};

/// Decodes at the smallest DCT scale whose result covers `storedBound` (in stored orientation),
/// straight into the image's buffer. `maxBytes` caps what the decode may allocate (pixels plus
/// coefficient buffer); a file that would need more yields a null image.
[[nodiscard]] Decoded decode(
    QByteArrayView data, const Header& header, QSize storedBound, qint64 maxBytes);

} // namespace lumora::jpeg
