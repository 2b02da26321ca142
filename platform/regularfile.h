#pragma once

#include <QFile>
#include <QString>
#include <memory>

namespace lumora {

/// Opens `path` for reading without ever blocking: Qt's own open would wait for a writer on a
/// FIFO for ever. Null when it is not a regular file (a folder, FIFO or device). Raises 53 when
/// the file does not exist, 76 when its folder does not or the path cannot be followed, 70 when
/// it may not be read, 75 when it cannot be opened for another reason.
[[nodiscard]] std::unique_ptr<QFile> openRegularFile(const QString& path);

} // namespace lumora
