/*
 * Tells picture formats apart by content: the file is opened, up to 32 bytes are read, and these
 * are compared with one signature after another until one fits. The name plays no part in that.
 * The extension list and the message text are separate from the signature checks, so a newly
 * recognised format has to be added to each by hand.
 */
#include "pictureformat.h"

#include "regularfile.h"

namespace lumora {

namespace {

bool isHeifBrand(QByteArrayView brand)
{
    // HEVC (HEIC) and AV1 (AVIF) pictures: libheif decodes both.
    for (const char* known :
        {"heic", "heix", "hevc", "hevx", "heim", "heis", "mif1", "msf1", "avif", "avis"})
        if (brand == QByteArrayView(known))
            return true;
    return false;
}

} // namespace

PictureFormat sniffPictureFormat(QByteArrayView head)
{
    if (head.startsWith("\xFF\xD8\xFF"))
        return PictureFormat::Jpeg;
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        return PictureFormat::Gif;
    if (head.startsWith("BM"))
        return PictureFormat::Bmp;
    if (head.startsWith("\x89PNG\r\n\x1A\n"))
        return PictureFormat::Png;
    // RIFF also opens WAV and AVI files, so bytes 8 to 11 decide. The size test comes first
    // because sliced() needs those bytes to exist.
    if (head.size() >= 12 && head.startsWith("RIFF") && head.sliced(8, 4) == "WEBP")
        return PictureFormat::Webp;
    // The length is given because the signature holds a zero byte, at which a view of the bare
    // literal would end.
    if (head.startsWith(QByteArrayView("II*\0", 4)) || head.startsWith(QByteArrayView("MM\0*", 4)))
        return PictureFormat::Tiff;
    // An ISO media file: a size, "ftyp", then the major brand.
    if (head.size() >= 12 && head.sliced(4, 4) == "ftyp" && isHeifBrand(head.sliced(8, 4)))
        return PictureFormat::Heif;
    return PictureFormat::Unknown;
}

PictureFormat pictureFormatOf(const QString& path)
{
    const std::unique_ptr<QFile> file = openRegularFile(path);
    if (!file)
        return PictureFormat::Unknown;
    return sniffPictureFormat(file->read(32));
}

const QStringList& pictureExtensions()
{
    static const QStringList extensions {QStringLiteral("bmp"), QStringLiteral("dib"),
        QStringLiteral("gif"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("jpe"),
        QStringLiteral("jfif"), QStringLiteral("png"), QStringLiteral("webp"),
        QStringLiteral("tif"), QStringLiteral("tiff"), QStringLiteral("heic"),
        QStringLiteral("heif"), QStringLiteral("avif")};
    return extensions;
}

QString readableFormatsText()
{
    return QStringLiteral("BMP, GIF, JPEG, PNG, WebP, TIFF, HEIC and AVIF");
}

} // namespace lumora
