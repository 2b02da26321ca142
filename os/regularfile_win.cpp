#include "errors.h"
#include "regularfile.h"
#include "win32util.h"

#include <QFileInfo>
#include <fcntl.h>
#include <io.h>

namespace lumora {

namespace {

[[noreturn]] void raise(int number, const QString& path)
{
    throw Error::forFile(number, path);
}

} // namespace

// File names are UTF-16 here, and a Windows-1252 line decodes to the name itself: the text
// alone names the file. The file is opened first and the open handle checked, so what is read
// is what was checked, whatever happens to the name meanwhile.
std::unique_ptr<QFile> openRegularFile(const FilePath& path)
{
    const QString& name = path.name;
    // A NUL would end the name early and open another file.
    if (name.isEmpty() || name.contains(QChar(u'\0')))
        raise(ErrorNumber::FileNotFound, name);
    // Backup semantics open a folder too, so that it is told apart from a file that is not
    // there; others may go on reading, writing, renaming or deleting it meanwhile.
    win32::Handle handle(::CreateFileW(win32::nativePath(name).c_str(), GENERIC_READ,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!handle.isOpen()) {
        const DWORD error = ::GetLastError();
        switch (error) {
        case ERROR_FILE_NOT_FOUND:
            raise(QFileInfo(QFileInfo(name).absolutePath()).isDir() ? ErrorNumber::FileNotFound
                                                                    : ErrorNumber::PathNotFound,
                name);
        case ERROR_PIPE_BUSY:
            // A named pipe with no free end: not a file either.
            return nullptr;
        default:
            raise(win32::errorNumberFor(error), name);
        }
    }
    // A pipe, a console or another device named like a file is no picture.
    if (::GetFileType(handle.get()) != FILE_TYPE_DISK)
        return nullptr;
    BY_HANDLE_FILE_INFORMATION information {};
    if (!::GetFileInformationByHandle(handle.get(), &information))
        raise(ErrorNumber::PathFileAccessError, name);
    if (information.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE))
        return nullptr;
    const int fd
        = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle.get()), _O_RDONLY | _O_BINARY);
    if (fd < 0)
        raise(ErrorNumber::PathFileAccessError, name);
    // The descriptor owns the handle from here.
    (void)handle.release();
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::_close(fd);
        raise(ErrorNumber::PathFileAccessError, name);
    }
    return file;
}

} // namespace lumora
