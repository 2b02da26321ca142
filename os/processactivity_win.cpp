/*
 * Adds a process's kernel and user times and the bytes it has read into one number that grows as
 * it computes or reads.
 */
#include "processactivity.h"

#include <windows.h>

namespace lumora {

std::optional<quint64> processActivity(qint64 pid)
{
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!process)
        return std::nullopt;
    FILETIME created, exited, kernel, user;
    IO_COUNTERS io {};
    const bool timed = GetProcessTimes(process, &created, &exited, &kernel, &user) != 0;
    // Without this count the times alone still make an answer.
    const bool counted = GetProcessIoCounters(process, &io) != 0;
    CloseHandle(process);
    if (!timed)
        return std::nullopt;
    // Widened before the shift: high 1 and low 5 give 4294967301.
    const auto value = [](FILETIME t) { return quint64(t.dwHighDateTime) << 32 | t.dwLowDateTime; };
    // Times in units of 100 ns, bytes as read.
    return value(kernel) + value(user) + (counted ? quint64(io.ReadTransferCount) : 0);
}

} // namespace lumora
