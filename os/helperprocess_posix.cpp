#include "helperprocess.h"

#include <QFile>
#include <sys/resource.h>

#ifdef __linux__
#include <csignal>
#include <sys/prctl.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace lumora {

namespace {

/// The address space the process has mapped already: its code and libraries.
qint64 mappedNow()
{
    // Linux: the first field of statm is the size in pages.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 256LL * 1024 * 1024;
    const qint64 pages = statm.readLine().split(' ').value(0).toLongLong();
    return pages * 4096;
}

} // namespace

void prepareHelperProcess(qint64 addressSpace)
{
#ifdef __linux__
    // Ends with the thread that started it; a helper left behind would hold its memory.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
#ifdef __GLIBC__
    // Every decoding thread would otherwise reserve 64 MB of address space for its own heap.
    mallopt(M_ARENA_MAX, 2);
#endif
    if (addressSpace > 0) {
        const auto limit = rlim_t(mappedNow() + addressSpace);
        const rlimit memory {limit, limit};
        setrlimit(RLIMIT_AS, &memory);
    }
}

bool tieToThisProcess(qint64, QObject&)
{
    return true;
}

QString helperExecutableSuffix()
{
    return {};
}

} // namespace lumora
