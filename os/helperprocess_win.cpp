#include "helperprocess.h"
#include "win32util.h"

#include <QObject>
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

bool tieToThisProcess(qint64 processId, QObject& owner)
{
    // A job of its own for each helper: a job that holds nothing yet may take a process that
    // is in a job already (the helper's own, for its memory), whichever comes first.
    win32::Handle job(::CreateJobObjectW(nullptr, nullptr));
    if (!job.isOpen())
        return false;
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits {};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (!::SetInformationJobObject(
            job.get(), JobObjectExtendedLimitInformation, &limits, sizeof limits))
        return false;
    const win32::Handle process(
        ::OpenProcess(PROCESS_SET_QUOTA | PROCESS_TERMINATE, FALSE, static_cast<DWORD>(processId)));
    if (!process.isOpen() || !::AssignProcessToJobObject(job.get(), process.get()))
        return false;
    // The handle is this program's alone (not inherited): the system closes it when we end, and
    // the job's processes end with it.
    const HANDLE held = job.release();
    QObject::connect(&owner, &QObject::destroyed, [held] { ::CloseHandle(held); });
    return true;
}

QString helperExecutableSuffix()
{
    return QStringLiteral(".exe");
}

} // namespace lumora
