#pragma once

#include <QString>

class QObject;

/// What a helper process sets up for itself before it serves requests, where the systems
/// differ.
namespace lumora {

/// Readies the running program as a helper: its memory is limited to `addressSpace` bytes more
/// than it uses now (none when 0), it ends when the program that started it ends, and its
/// standard streams carry bytes as they are.
void prepareHelperProcess(qint64 addressSpace);

/// Ties the started process `processId` to this program while `owner` lives: when this program
/// ends, however it ends (killed included), the system ends that process too. On Linux the
/// helper sees to that itself (prepareHelperProcess), and this does nothing. False when the tie
/// could not be made.
bool tieToThisProcess(qint64 processId, QObject& owner);

/// What the system's executables end with: ".exe" on Windows, nothing elsewhere.
[[nodiscard]] QString helperExecutableSuffix();

} // namespace lumora
