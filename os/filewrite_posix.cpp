#include "errors.h"
#include "filewrite.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace lumora {

namespace {

int errorNumberFor(int err)
{
    switch (err) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return ErrorNumber::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return ErrorNumber::PermissionDenied;
    case ENOENT:
    case ENOTDIR:
        return ErrorNumber::PathNotFound;
    default:
        return ErrorNumber::PathFileAccessError;
    }
}

[[noreturn]] void raiseFor(int err, const QString& fname)
{
    throw Error::forFile(errorNumberFor(err), fname);
}

/// A file descriptor that is closed when it goes out of scope.
class Fd
{
public:
    explicit Fd(int fd = -1) noexcept : m_fd(fd) { }
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(Fd&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) { }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;

    [[nodiscard]] int get() const noexcept { return m_fd; }
    [[nodiscard]] bool isOpen() const noexcept { return m_fd >= 0; }
    /// Closes it now: 0, or the error the close reported (a network file system reports late
    /// write errors here).
    int close() noexcept
    {
        const int fd = std::exchange(m_fd, -1);
        return ::close(fd) == 0 || errno == EINTR ? 0 : errno;
    }

private:
    int m_fd;
};

/// Writes all of `bytes` at `offset`, through short writes and signals: 0 or the error.
int writeAll(int fd, QByteArrayView bytes, off_t offset)
{
    const char* p = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n
            = ::pwrite(fd, p, static_cast<size_t>(std::min<qsizetype>(left, 1 << 30)), offset);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return ENOSPC; // no progress and no error: nothing more fits
        p += n;
        left -= n;
        offset += n;
    }
    return 0;
}

int syncFile(int fd)
{
    while (::fsync(fd) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

/// The file a path names after its symbolic links, so that the link stays a link.
QByteArray followLinks(QByteArray path)
{
    // As many hops as the kernel follows; a longer chain is left to fail on its own.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st
        {
        };
        if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        char buffer[PATH_MAX];
        const ssize_t n = ::readlink(path.constData(), buffer, sizeof buffer);
        if (n <= 0 || static_cast<size_t>(n) >= sizeof buffer)
            return path;
        QByteArray target(buffer, n);
        path = target.startsWith('/') ? target : folderOf(path) + '/' + target;
    }
    return path;
}

/// Writes the file itself, for a folder that takes no new file or a file whose owner a new
/// file could not keep. The growth is written first, past the old end, so a full disk fails
/// before a byte of the old content is touched.
void writeInPlace(const QByteArray& target, QByteArrayView bytes, const QString& fname)
{
    const Fd fd(::open(target.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
    if (!fd.isOpen())
        raiseFor(errno, fname);
    struct stat st
    {
    };
    if (::fstat(fd.get(), &st) != 0)
        raiseFor(errno, fname);
    const qsizetype oldSize = static_cast<qsizetype>(st.st_size);
    if (bytes.size() > oldSize) {
        int err = writeAll(fd.get(), bytes.sliced(oldSize), oldSize);
        if (err == 0)
            err = syncFile(fd.get());
        if (err != 0) {
            (void)::ftruncate(fd.get(), oldSize);
            raiseFor(err, fname);
        }
    }
    if (const int err = writeAll(fd.get(), bytes.first(std::min(bytes.size(), oldSize)), 0))
        raiseFor(err, fname);
    if (bytes.size() < oldSize && ::ftruncate(fd.get(), bytes.size()) != 0)
        raiseFor(errno, fname);
    if (const int err = syncFile(fd.get()))
        raiseFor(err, fname);
}

/// A new file beside `target`, made with O_EXCL so that it is never someone else's file.
Fd createTemporary(const QByteArray& target, mode_t mode, QByteArray& name, int& err)
{
    static constexpr char letters[]
        = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target + '.';
        for (int i = 0; i < 6; ++i)
            name += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
        Fd fd(::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode));
        if (fd.isOpen()) {
            err = 0;
            return fd;
        }
        if (errno != EEXIST) {
            err = errno;
            return Fd();
        }
    }
    err = EEXIST;
    return Fd();
}

/// Removes the temporary file unless the save got it into place.
class TemporaryGuard
{
public:
    explicit TemporaryGuard(const QByteArray& name) : m_name(name) { }
    ~TemporaryGuard()
    {
        if (!m_name.isEmpty())
            ::unlink(m_name.constData());
    }
    TemporaryGuard(const TemporaryGuard&) = delete;
    TemporaryGuard& operator=(const TemporaryGuard&) = delete;
    void release() { m_name.clear(); }

private:
    QByteArray m_name;
};

} // namespace

void writeFileAtomically(const QString& fname, QByteArrayView bytes)
{
    const QByteArray target = followLinks(QFile::encodeName(fname));
    struct stat st
    {
    };
    const bool exists = ::stat(target.constData(), &st) == 0;
    if (!exists && errno != ENOENT)
        raiseFor(errno, fname);
    if (exists && !S_ISREG(st.st_mode))
        throw Error::forFile(ErrorNumber::PathFileAccessError, fname);
    // A read-only file stays read-only: renaming over it would write it all the same.
    if (exists && ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0)
        raiseFor(errno, fname);

    QByteArray tmpName;
    int err = 0;
    // Never more open than the file it replaces, even for the moment before the chmod.
    Fd tmp = createTemporary(target, exists ? (st.st_mode & 0777) : 0666, tmpName, err);
    if (!tmp.isOpen()) {
        if (exists && (err == EACCES || err == EPERM || err == EROFS))
            return writeInPlace(target, bytes, fname);
        raiseFor(err, fname);
    }
    TemporaryGuard guard(tmpName);

    if (exists) {
        struct stat mine
        {
        };
        if (::fstat(tmp.get(), &mine) != 0)
            raiseFor(errno, fname);
        if (mine.st_uid != st.st_uid || mine.st_gid != st.st_gid) {
            if (::fchown(tmp.get(), st.st_uid, st.st_gid) != 0) {
                // Another account's file that we may write: a new file would become ours.
                tmp.close();
                ::unlink(tmpName.constData());
                guard.release();
                return writeInPlace(target, bytes, fname);
            }
        }
        // After the chown, which clears the set-id bits.
        if (::fchmod(tmp.get(), st.st_mode & 07777) != 0)
            raiseFor(errno, fname);
    }

    if ((err = writeAll(tmp.get(), bytes, 0)) != 0 || (err = syncFile(tmp.get())) != 0
        || (err = tmp.close()) != 0)
        raiseFor(err, fname);
    if (::rename(tmpName.constData(), target.constData()) != 0)
        raiseFor(errno, fname);
    guard.release();

    // The rename is only lasting once the folder is on the disk too.
    const Fd folder(::open(folderOf(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.isOpen()) {
        err = syncFile(folder.get());
        if (err != 0 && err != EINVAL && err != EROFS && err != EBADF)
            throw Error::forFile(errorNumberFor(err), fname,
                QCoreApplication::translate(
                    "System", "Written, but the folder could not be synced to the disk"));
    }
}

} // namespace lumora
