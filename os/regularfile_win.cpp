#include "errors.h"
#include "regularfile.h"

#include <QFileInfo>

namespace lumora {

namespace {

[[noreturn]] void raise(int number, const QString& path)
{
    throw Error::forFile(number, path);
}

} // namespace

// File names are UTF-16 here, and a Windows-1252 line decodes to the name itself: the text
// alone names the file.
std::unique_ptr<QFile> openRegularFile(const FilePath& path)
{
    const QString& name = path.name;
    if (name.isEmpty())
        raise(ErrorNumber::FileNotFound, name);
    const QFileInfo info(name);
    if (!info.exists()) {
        const QFileInfo folder(info.absolutePath());
        raise(folder.isDir() ? ErrorNumber::FileNotFound : ErrorNumber::PathNotFound, name);
    }
    if (!info.isFile())
        return nullptr;
    auto file = std::make_unique<QFile>(name);
    if (!file->open(QIODevice::ReadOnly))
        raise(ErrorNumber::PermissionDenied, name);
    return file;
}

} // namespace lumora
