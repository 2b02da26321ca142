#include "errors.h"
#include "regularfile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumora {

namespace {

[[noreturn]] void raise(int number, const QString& path)
{
    throw Error::forFile(number, path);
}

/// The folder part of a native path: "." for a bare name.
QByteArray folderOf(const QByteArray& native)
{
    const qsizetype slash = native.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : native.left(slash);
}

bool isFolder(const QByteArray& native)
{
    struct stat status
    {
    };
    return ::stat(native.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

/// Nothing is there under this spelling: the file, or a folder on its way, is missing.
bool absent(int error)
{
    return error == ENOENT || error == ENOTDIR;
}

/// A descriptor of the file a native path names, or -1 with `error` set.
int openNative(const QByteArray& native, int& error)
{
    // A NUL would end the name early and open another file.
    if (native.contains('\0')) {
        error = ENOENT;
        return -1;
    }
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    error = fd < 0 ? errno : 0;
    return fd;
}

} // namespace

std::unique_ptr<QFile> openRegularFile(const FilePath& path)
{
    const QString& name = path.name;
    if (name.isEmpty())
        raise(ErrorNumber::FileNotFound, name);
    const QByteArray utf8 = QFile::encodeName(name);
    int error = 0;
    int fd = -1;
    // Only the file whose name is the line's own bytes is missing when its folder is there.
    bool folderOfBytes = false;
    if (!path.windows1252.isEmpty() && path.windows1252 != utf8) {
        fd = openNative(path.windows1252, error);
        if (fd < 0 && absent(error)) {
            folderOfBytes = error == ENOENT && isFolder(folderOf(path.windows1252));
            fd = openNative(utf8, error);
        }
    } else {
        fd = openNative(utf8, error);
    }
    if (fd < 0) {
        if (absent(error) && folderOfBytes)
            raise(ErrorNumber::FileNotFound, name);
        switch (error) {
        case ENOENT:
            raise(isFolder(folderOf(utf8)) ? ErrorNumber::FileNotFound : ErrorNumber::PathNotFound,
                name);
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
            raise(ErrorNumber::PathNotFound, name);
        case EACCES:
        case EPERM:
            raise(ErrorNumber::PermissionDenied, name);
        case EISDIR:
            return nullptr;
        default:
            raise(ErrorNumber::PathFileAccessError, name);
        }
    }
    struct stat status
    {
    };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    // The descriptor stays the one that was checked: the path may change under us.
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        raise(ErrorNumber::PathFileAccessError, name);
    }
    return file;
}

} // namespace lumora
