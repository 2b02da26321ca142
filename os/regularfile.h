#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>
#include <utility>

namespace lumora {

/// The name of a file to open, as a settings file or the user gave it. `name` is the text shown
/// and opened. A name read from a Windows-1252 line also keeps that line's bytes: where file
/// names are bytes (POSIX), a folder copied from a Windows disk keeps its names in those bytes,
/// which no text's UTF-8 spelling can give, so they are tried first.
struct FilePath
{
    // Implicit: any plain path is a FilePath.
    FilePath(QString name = {}, QByteArray windows1252 = {})
        : name(std::move(name)), windows1252(std::move(windows1252))
    { }

    QString name;
    /// The bytes of the Windows-1252 line that named the file; empty for every other name.
    QByteArray windows1252;
};

/// Opens `path` for reading without ever blocking: Qt's own open would wait for a writer on a
/// FIFO for ever. Where names are bytes, a name with Windows-1252 bytes opens the file of those
/// bytes, or its UTF-8 spelling when no such file exists. Null when it is not a regular file (a
/// folder, FIFO or device). Raises 53 when the file does not exist, 76 when its folder does not
/// or the path cannot be followed, 70 when it may not be read, 75 when it cannot be opened for
/// another reason; each names the file by its text.
[[nodiscard]] std::unique_ptr<QFile> openRegularFile(const FilePath& path);

} // namespace lumora
