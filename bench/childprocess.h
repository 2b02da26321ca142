#pragma once

// What the benchmarks that measure each variant in a child process of its own share.

#include <QByteArray>
#include <QFile>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace lumora::bench {

/// A child's standard output and its peak resident memory.
struct ChildRun
{
    std::string output;
    /// From the kernel's accounting, which counts the forked copy of this process before the
    /// exec as well: for the figure of the exec'd program alone, see peakKbSinceExec().
    double peakMb = 0;
    /// User and system processor time of the child, start-up included.
    double cpuMs = 0;
};

/// Runs `argv` (found on PATH) as a child; nothing when it cannot start or does not exit 0.
inline std::optional<ChildRun> runChild(const std::vector<std::string>& argv)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return std::nullopt;
    const pid_t pid = ::fork();
    if (pid < 0)
        return std::nullopt;
    if (pid == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        std::vector<char*> args;
        args.reserve(argv.size() + 1);
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    ChildRun run;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        run.output.append(buffer, size_t(n));
    ::close(pipeFds[0]);
    int status = 0;
    rusage usage {};
    if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    run.peakMb = usage.ru_maxrss / 1024.0;
    run.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    return run;
}

/// This program's own path, so that it can run itself as a child; `argv0` when unknown.
inline std::string selfPath(const char* argv0)
{
    char self[4096];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    return length > 0 ? std::string(self, size_t(length)) : argv0;
}

/// The peak resident memory of process `pid` ("self" for this one) since its exec, or since it
/// was last reset, in KB (VmHWM); -1 when unknown.
inline long peakKbOf(const QString& pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

/// The peak resident memory of this process since its exec in KB (VmHWM); -1 when unknown.
inline long peakKbSinceExec()
{
    return peakKbOf(QStringLiteral("self"));
}

/// Processor time this process has used so far, in milliseconds, all its threads together.
inline double processCpuMs()
{
    timespec t {};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

} // namespace lumora::bench
