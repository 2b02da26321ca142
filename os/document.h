#pragma once

#include <QString>

/// Opening a document with the program the user's system chose for its kind.
namespace lumora::document {

/// Opens the local file `path` with the system's own handler for its kind (Windows: the file's
/// association, Notepad for a text), without waiting for it. False when nothing was started,
/// and always where the desktop's handler is asked through Qt instead (Linux).
bool openWithSystem(const QString& path);

} // namespace lumora::document
