#pragma once

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

namespace lumora::testdata {

/// A picture with four coloured quadrants (red, green / blue, yellow), so that orientation,
/// mirroring and the order of rows can be checked from the quadrants' centres.
[[nodiscard]] QImage quadrants(QSize size);

/// The bytes Qt's own writer makes of `image` in `format` ("PNG", "BMP", "ICO" ...).
[[nodiscard]] QByteArray qtBytes(const QImage& image, const char* format);
/// The bytes of a 24-bit BMP; `topDown` stores the top row first (a negative height).
[[nodiscard]] QByteArray bmpBytes(const QImage& image, bool topDown = false);
/// The bytes of an 8-bit run-length coded BMP of an indexed picture.
[[nodiscard]] QByteArray bmpRle8Bytes(const QImage& indexed);
/// The bytes of a GIF whose frames are indexed pictures sharing the first frame's colours.
/// A `screen` that is not empty replaces the logical screen size in the header.
[[nodiscard]] QByteArray gifBytes(const QList<QImage>& frames, QSize screen = {});
/// The bytes of a JPEG written by Qt, baseline or progressive.
[[nodiscard]] QByteArray jpegBytes(const QImage& image, int quality = 85, bool progressive = false);
/// The bytes of a CMYK JPEG (Adobe, inverted inks) of an RGB picture.
[[nodiscard]] QByteArray cmykJpegBytes(const QImage& image);
/// A JPEG whose frame header claims `size` instead of its own (its data stays as it was).
[[nodiscard]] QByteArray withJpegFrameSize(QByteArray jpeg, QSize size);
/// Adds an EXIF block with an Orientation tag right after the start of a JPEG.
[[nodiscard]] QByteArray withExifOrientation(const QByteArray& jpeg, int orientation);

/// A GIF of `size` in one colour whose codes are the longest LZW allows, 4091 pixels each:
/// a small file that takes a decoder seconds (65535 x 65535: about 2 MB, many seconds). Padded
/// after its end so that its size vouches for the size it claims.
[[nodiscard]] QByteArray slowGifBytes(QSize size);

/// A progressive JPEG whose shortest first-pass scan is repeated until it has `scans` scans:
/// each repeat is a few bytes, yet a decoder walks the whole picture for it.
[[nodiscard]] QByteArray withScans(const QByteArray& progressiveJpeg, int scans);

/// Writes `bytes` to `path`; false when the file cannot be written.
bool writeFile(const QString& path, const QByteArray& bytes);

/// One file of the bad-picture corpus and what loading it must give.
struct BadPicture
{
    /// The file's name inside the corpus folder.
    QString fileName;
    /// 0: it loads; 481: refused as not a picture; -1: either of them (a damaged file that a
    /// decoder may show in part).
    int expected;
    /// What is wrong with it.
    QString what;
};

/// Fills `folder` with damaged, hostile and odd files (including a folder named x.jpg and, on
/// Unix, a FIFO named y.jpg) and lists them. None needs more than a moment to load or refuse.
[[nodiscard]] QList<BadPicture> makeBadPictureCorpus(const QDir& folder);

} // namespace lumora::testdata
