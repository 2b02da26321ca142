/*
 * Tells which picture format a file holds from its first bytes, whatever its extension says.
 * pictureFormatOf opens the path, checks that it is a regular file and hands the bytes it could
 * read to sniffPictureFormat, which compares them with known signatures. A path that cannot be
 * opened mostly raises an error, while a folder or a device that opens is just Unknown.
 */
#include "pictureformat.h"

#include "errors.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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

// A failed open does not say which part of the path is missing, so the folder is looked up
// afterwards: if it is there, the file itself is what is missing.
[[noreturn]] void raiseMissing(const QString& path)
{
    const QFileInfo folder(QFileInfo(path).absolutePath());
    throw Error::forFile(
        folder.isDir() ? ErrorNumber::FileNotFound : ErrorNumber::PathNotFound, path);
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
    if (head.size() >= 12 && head.startsWith("RIFF") && head.sliced(8, 4) == "WEBP")
        return PictureFormat::Webp;
    // The length is given because the signature holds a zero byte, where a plain literal would
    // end, leaving just two letters to match.
    if (head.startsWith(QByteArrayView("II*\0", 4)) || head.startsWith(QByteArrayView("MM\0*", 4)))
        return PictureFormat::Tiff;
    // An ISO media file: a size, "ftyp", then the major brand.
    if (head.size() >= 12 && head.sliced(4, 4) == "ftyp" && isHeifBrand(head.sliced(8, 4)))
        return PictureFormat::Heif;
    return PictureFormat::Unknown;
}

PictureFormat pictureFormatOf(const QString& path)
{
    if (path.isEmpty())
        throw Error::forFile(ErrorNumber::FileNotFound, path);
    // The longest signature test looks at 12 bytes, so 32 are enough.
    QByteArray head(32, '\0');
    qsizetype got = 0;
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(path);
    // Without O_NONBLOCK, opening a FIFO that has no writer would hang here.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        switch (errno) {
        case ENOENT:
            raiseMissing(path);
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
            throw Error::forFile(ErrorNumber::PathNotFound, path);
        case EACCES:
        case EPERM:
            throw Error::forFile(ErrorNumber::PermissionDenied, path);
        case EISDIR:
            return PictureFormat::Unknown;
        default:
            throw Error::forFile(ErrorNumber::PathFileAccessError, path);
        }
    }
    struct stat status
    {
    };
    // Asked of the open descriptor, not the path, so the file checked is the very one read below,
    // even if the path is replaced meanwhile.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return PictureFormat::Unknown;
    }
    const ssize_t n = ::read(fd, head.data(), static_cast<size_t>(head.size()));
    ::close(fd);
    // A failed read counts as an empty file, which ends as Unknown.
    got = n > 0 ? n : 0;
#else
    const QFileInfo info(path);
    if (!info.exists())
        raiseMissing(path);
    if (!info.isFile())
        return PictureFormat::Unknown;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error::forFile(ErrorNumber::PermissionDenied, path);
    got = file.read(head.data(), head.size());
    got = got > 0 ? got : 0;
#endif
    // Passes on just the bytes read, so the buffer's zero padding cannot count towards the 12
    // bytes some tests require.
    return sniffPictureFormat(QByteArrayView(head).first(got));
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
