#include "helperprocess.h"

#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <windows.h>

namespace lumora {

void prepareHelperProcess(qint64 addressSpace)
{
    // The messages are bytes: text mode would turn every 0x0A into two.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    if (addressSpace <= 0)
        return;
    // A job of its own holds the helper to its memory: past it an allocation fails.
    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    if (!job)
        return;
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits {};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_PROCESS_MEMORY;
    limits.ProcessMemoryLimit = SIZE_T(addressSpace);
    if (SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits))
        AssignProcessToJobObject(job, GetCurrentProcess());
    // The handle stays open for the process's life: closing it would end the limit.
}

QString helperExecutableSuffix()
{
    return QStringLiteral(".exe");
}

} // namespace lumora
