#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>

/// Writers of PNG, WebP, TIFF and HEIC bytes for the tests, the fuzz seeds and the samples,
/// with the orientation tags and the damage the loader must cope with.
namespace lumora::testdata {

/// A big-endian EXIF (TIFF) block with one Orientation entry.
[[nodiscard]] QByteArray exifBlock(int orientation);

/// A PNG written by Qt; an orientation other than 1 adds an eXIf chunk before the pixels.
[[nodiscard]] QByteArray pngBytes(const QImage& image, int orientation = 1);
/// An interlaced (Adam7) RGB PNG written by libpng, RGBA when the image has alpha.
[[nodiscard]] QByteArray interlacedPngBytes(const QImage& image);
/// A PNG whose header claims `size` instead of its own (its checksum made right again).
[[nodiscard]] QByteArray withPngSize(QByteArray png, QSize size);
/// A one-colour PNG of `size` as ImageMagick writes one: one bit a pixel, a palette of one
/// entry, deflated as tightly as zlib can (about 540 bytes for 1920 x 1080).
[[nodiscard]] QByteArray bilevelPngBytes(QSize size, QRgb colour);
/// A PNG with a chunk of `type` holding `data` after its header.
[[nodiscard]] QByteArray withPngChunk(QByteArray png, QByteArrayView type, QByteArrayView data);
/// A PNG with a chunk of `type` after its header that claims `length` bytes; the rest of the
/// file follows as the chunk's data would.
[[nodiscard]] QByteArray withPngChunkClaiming(QByteArray png, QByteArrayView type, quint32 length);

/// A still WebP written by libwebp, lossy or lossless, with alpha when the image has it; an
/// orientation other than 1 makes it an extended file with an EXIF chunk.
[[nodiscard]] QByteArray webpBytes(const QImage& image, bool lossless, int orientation = 1);
/// An animated WebP on a `canvas` whose first frame is `first` at `at` (even coordinates),
/// followed by `second` covering the canvas.
[[nodiscard]] QByteArray animatedWebpBytes(
    const QImage& first, QPoint at, const QImage& second, QSize canvas);
/// An extended WebP whose header claims a canvas of `size` around its own frame.
[[nodiscard]] QByteArray withWebpCanvas(const QByteArray& webp, QSize size);
/// A lossless WebP of `size` in one colour whose pixels are coded in no bits at all: every
/// prefix code has one symbol (34 bytes, whatever the size).
[[nodiscard]] QByteArray flatLosslessWebpBytes(QSize size, QRgb colour);
/// A lossy WebP of `size` in one grey, as tight as libwebp makes it (564 KB for 16383 x
/// 16383): its planes are filled directly, so no picture of that size is held as RGB.
[[nodiscard]] QByteArray flatLossyWebpBytes(QSize size, quint8 grey);
/// The head of a WebP that ends with an unknown chunk of `length` bytes after `webp`'s own
/// chunks: the chunk's data is not included, the caller pads the file to it.
[[nodiscard]] QByteArray withTrailingWebpChunk(const QByteArray& webp, quint32 length);

/// How a TIFF stores its pixels.
enum class TiffLayout { Strips, OneStrip, Tiles };

/// A TIFF written by libtiff (deflate), RGB or RGBA as the image is, with its Orientation tag.
[[nodiscard]] QByteArray tiffBytes(
    const QImage& image, int orientation = 1, TiffLayout layout = TiffLayout::Strips);
/// A TIFF whose header claims `size` but that holds only the first strip's pixels.
[[nodiscard]] QByteArray tiffClaiming(QSize size);
/// A bilevel TIFF of a white page of `size` in one strip, CCITT Group 4 coded as scanners and
/// `convert -monochrome -compress Group4` write them, with a black `box` on it.
[[nodiscard]] QByteArray group4TiffBytes(QSize size, QRect box = {});
/// A TIFF in one LZW strip of a picture's colours through a palette (at most 256 of them).
[[nodiscard]] QByteArray paletteTiffBytes(const QImage& image);
/// A TIFF in one strip of 16-bit grey, every pixel `grey` (0 to 65535).
[[nodiscard]] QByteArray grey16TiffBytes(QSize size, quint16 grey);
/// A TIFF of `size` in one deflated strip whose rows are made by `rowColour(y)`, written a
/// row at a time so that no picture of that size is held.
[[nodiscard]] QByteArray oneStripTiffBytes(QSize size, QRgb (*rowColour)(int y, int height));

/// Whether this machine's libheif can encode HEVC and AV1 (its x265 and aom encoders).
[[nodiscard]] bool canEncodeHeic();
/// A HEIC written by libheif, with its container orientation (irot/imir) for `orientation`,
/// its YCbCr coded with the matrix coefficients `matrix` (6: BT.601, 1: BT.709) in full or
/// limited range.
[[nodiscard]] QByteArray heicBytes(const QImage& image, int orientation = 1, int quality = 80,
    int matrix = 6, bool fullRange = true);
/// A HEIC of `bits` (8, 10 or 12) a sample, as recent phones write them; its chroma coded
/// 4:2:0 when `subsampled`, as phones do, else 4:4:4.
[[nodiscard]] QByteArray deepHeicBytes(const QImage& image, int bits = 10, bool subsampled = false);
/// An AVIF written by libheif's AV1 encoder, with its container orientation.
[[nodiscard]] QByteArray avifBytes(const QImage& image, int orientation = 1);
/// A HEIC as phones write them: a grid of `tile`-sized HEVC pictures that libheif decodes one by
/// one, the last row and column cropped to the picture's size. Empty past 125 tiles. With
/// `oneTile`, the first tile is coded once and every cell of the grid shows it. The grid turns
/// and mirrors as a HEIC of `orientation` does.
[[nodiscard]] QByteArray heicGridBytes(
    const QImage& image, QSize tile = QSize(512, 512), bool oneTile = false, int orientation = 1);
/// A grid of any size up to 256 x 256 tiles, each made when it is coded by `tileAt(row,
/// column)` (of size `tile`) and coded at `bits` a sample, 4:2:0 when `subsampled`; the tiles
/// share one decoder configuration, so there is no limit on their count. Empty when their
/// configurations differ.
[[nodiscard]] QByteArray heicGridBytes(QSize size, QSize tile,
    const std::function<QImage(int, int)>& tileAt, int bits = 8, bool subsampled = false);
/// A HEIC whose image size property (ispe) claims `size`.
[[nodiscard]] QByteArray withHeicSize(QByteArray heic, QSize size);

/// An EXIF (TIFF) block whose Exif IFD says the photo was taken at `taken`, in the file's form
/// "YYYY:MM:DD HH:MM:SS".
[[nodiscard]] QByteArray exifDateBlock(const QByteArray& taken, bool bigEndian = true);
/// Pictures that carry `exif` where their format keeps it: a JPEG's APP1 segment, a PNG's eXIf
/// chunk, an extended WebP's EXIF chunk, a HEIC's Exif item.
[[nodiscard]] QByteArray jpegWithExif(const QByteArray& jpeg, const QByteArray& exif);
[[nodiscard]] QByteArray pngWithExif(const QImage& image, const QByteArray& exif);
[[nodiscard]] QByteArray webpWithExif(const QImage& image, const QByteArray& exif);
[[nodiscard]] QByteArray heicWithExif(const QImage& image, const QByteArray& exif);
/// A TIFF whose own first IFD points at an Exif IFD that says `taken`.
[[nodiscard]] QByteArray tiffWithDate(const QImage& image, const QByteArray& taken);

} // namespace lumora::testdata
