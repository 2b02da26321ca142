#include "processactivity.h"

#include <QByteArray>
#include <QFile>
#include <QList>

namespace lumora {

namespace {

QByteArray readProc(qint64 pid, const char* name)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

std::optional<quint64> processActivity(qint64 pid)
{
    // Linux: utime and stime, the 14th and 15th fields of stat (in clock ticks), counted after
    // the command's name, which may hold spaces and parentheses; rchar of io, in bytes.
    const QByteArray stat = readProc(pid, "stat");
    const qsizetype nameEnd = stat.lastIndexOf(')');
    if (nameEnd < 0)
        return std::nullopt;
    const QList<QByteArray> fields = stat.mid(nameEnd + 2).split(' ');
    if (fields.size() < 13)
        return std::nullopt;
    bool userOk = false, systemOk = false;
    const quint64 ticks = fields[11].toULongLong(&userOk) + fields[12].toULongLong(&systemOk);
    if (!userOk || !systemOk)
        return std::nullopt;
    quint64 bytesRead = 0;
    for (const QByteArray& line : readProc(pid, "io").split('\n')) {
        if (line.startsWith("rchar:"))
            bytesRead = line.mid(6).trimmed().toULongLong();
    }
    return ticks + bytesRead;
}

} // namespace lumora
