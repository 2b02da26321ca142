/*
 * Turns a path into an open, read-only QFile. Whatever is there but is not a regular file gives
 * null, and failures throw an Error naming the path. On Unix the descriptor is opened first and
 * then checked; elsewhere the path is checked before opening.
 */
#include "regularfile.h"

#include "errors.h"

#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace lumora {

namespace {

[[noreturn]] void raise(int number, const QString& path)
{
    throw Error::forFile(number, path);
}

/// Error 53 when only the file is missing, 76 when its folder is missing too.
[[noreturn]] void raiseMissing(const QString& path)
{
    // A relative path is resolved against the working directory, so a bare "a.png" tests that
    // directory.
    const QFileInfo folder(QFileInfo(path).absolutePath());
    raise(folder.isDir() ? ErrorNumber::FileNotFound : ErrorNumber::PathNotFound, path);
}

} // namespace

std::unique_ptr<QFile> openRegularFile(const QString& path)
{
    if (path.isEmpty())
        raise(ErrorNumber::FileNotFound, path);
    auto file = std::make_unique<QFile>();
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(path);
    // O_NONBLOCK keeps a FIFO without a writer from stalling the open, and O_NOCTTY keeps a
    // terminal from becoming the controlling one.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        switch (errno) {
        case ENOENT:
            raiseMissing(path);
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
            raise(ErrorNumber::PathNotFound, path);
        case EACCES:
        case EPERM:
            raise(ErrorNumber::PermissionDenied, path);
        case EISDIR:
            return nullptr;
        default:
            raise(ErrorNumber::PathFileAccessError, path);
        }
    }
    struct stat status
    {
    };
    // A folder opens read-only without error, so it is turned away here rather than by EISDIR.
    // Until QFile takes the descriptor, each exit must close it.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    // The descriptor stays the one that was checked: the path may change under us.
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        raise(ErrorNumber::PathFileAccessError, path);
    }
#else
    const QFileInfo info(path);
    if (!info.exists())
        raiseMissing(path);
    if (!info.isFile())
        return nullptr;
    file->setFileName(path);
    if (!file->open(QIODevice::ReadOnly))
        raise(ErrorNumber::PermissionDenied, path);
#endif
    return file;
}

} // namespace lumora
