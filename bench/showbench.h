#pragma once

// What the benchmarks that run the show under an X server of their own share: its settings
// file, its start and the processor time it takes. LUMORA_EXE is the program, set by the
// benchmark's target.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <unistd.h>
#include <vector>

namespace lumora::bench {

/// A settings file that shows `pictures` in turn every `intervalMs`, stretched, with blank
/// captions shown or not.
inline QByteArray settingsFor(const QStringList& pictures, int intervalMs, bool captions)
{
    const auto number = [](qint64 n) -> QByteArray {
        return (n < 0 ? QByteArray() : QByteArray(" ")) + QByteArray::number(n) + ' ';
    };
    QByteArray out = "Benchmark\r\n";
    out += number(1) + number(intervalMs) + number(captions ? 1 : 0) + number(pictures.size())
        + number(0) + "\r\n";
    out += number(65535) + number(0) + number(0) + number(0) + number(0) + "\r\n";
    for (const QString& p : pictures)
        out += p.toUtf8() + "\r\n";
    for (qsizetype i = 0; i < pictures.size(); ++i)
        out += " \r\n";
    return out;
}

/// Copies the program into `folder` beside a lumora.ini of `ini`, and starts `lumora /S` there
/// in `process` on X display `display` (":N").
inline bool startShow(
    QProcess& process, const QTemporaryDir& folder, const QString& display, const QByteArray& ini)
{
    const QString exe = folder.filePath(QStringLiteral("lumora"));
    QFile::copy(QStringLiteral(LUMORA_EXE), exe);
    QFile file(folder.filePath(QStringLiteral("lumora.ini")));
    if (!file.open(QIODevice::WriteOnly) || file.write(ini) < 0)
        return false;
    file.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
    process.setProcessEnvironment(env);
    process.start(exe, {QStringLiteral("/S")});
    return process.waitForStarted(10000);
}

/// The median of `v`; -1 for none.
inline double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

/// A process's resident memory in MB from /proc: the whole, its anonymous pages, its mapped
/// files, its shared memory (the window's backing store).
struct Resident
{
    double total = -1, anonymous = 0, files = 0, shared = 0;
};

inline Resident residentOf(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    Resident r;
    if (!status.open(QIODevice::ReadOnly))
        return r;
    for (const QByteArray& line : status.readAll().split('\n')) {
        const double mb
            = line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toDouble() / 1024;
        if (line.startsWith("VmRSS:"))
            r.total = mb;
        else if (line.startsWith("RssAnon:"))
            r.anonymous = mb;
        else if (line.startsWith("RssFile:"))
            r.files = mb;
        else if (line.startsWith("RssShmem:"))
            r.shared = mb;
    }
    return r;
}

/// User and system processor time of a process in seconds, or -1 when it cannot be read.
inline double cpuSecondsOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The command name in parentheses may hold spaces; the fields after it are plain.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    const double ticks = fields[11].toDouble() + fields[12].toDouble(); // fields 14 and 15
    return ticks / double(sysconf(_SC_CLK_TCK));
}

} // namespace lumora::bench
