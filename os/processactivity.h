#pragma once

#include <QtGlobal>
#include <optional>

/// How a stuck child process is told from a slow one, where the systems differ.
namespace lumora {

/// A number that grows while the process `pid` (a child of this one) runs or reads: its CPU
/// time and the bytes it has read, summed. Unchanged over a while, the process made no progress
/// (stopped, or waiting on something that never comes). Nullopt when the system cannot say.
[[nodiscard]] std::optional<quint64> processActivity(qint64 pid);

} // namespace lumora
