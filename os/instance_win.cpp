#include "filesystem.h"
#include "instance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <windows.h>

namespace lumora::instance {

namespace {

/// The named mutex that marks a running copy; the system drops it when its process ends.
HANDLE& instanceMutex()
{
    static HANDLE mutex = nullptr;
    return mutex;
}

/// What names this copy: its executable's full path, whose case Windows does not tell apart.
/// The installed copies (the saver in the system's folder, and beside the installed programs)
/// are one program, named by the installed one.
QString copyName()
{
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    const QString installed = filesystem::installedProgramsFolder();
    const auto same = [](const QString& a, const QString& b) {
        return !b.isEmpty()
            && QDir::cleanPath(a).compare(QDir::cleanPath(b), Qt::CaseInsensitive) == 0;
    };
    const QString folder = exe.absolutePath();
    if (same(folder, installed)
        || (!installed.isEmpty() && same(folder, filesystem::systemProgramsFolder())))
        return QDir::cleanPath(installed + QLatin1Char('/') + exe.fileName()).toLower();
    return QDir::cleanPath(exe.absoluteFilePath()).toLower();
}

} // namespace

bool anotherCopyRuns(const QString& exeName)
{
    static bool another = false;
    HANDLE& mutex = instanceMutex();
    if (mutex)
        return another;
    // "Local\" is the user's own session.
    const QByteArray key
        = QCryptographicHash::hash(copyName().toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    const QString name
        = QStringLiteral("Local\\") + exeName + QLatin1Char('-') + QString::fromLatin1(key);
    mutex = ::CreateMutexW(nullptr, FALSE, name.toStdWString().c_str());
    const DWORD error = ::GetLastError();
    // A copy started elevated made the mutex for itself: one not elevated may not open it, and
    // that too says a copy runs.
    another = mutex != nullptr ? error == ERROR_ALREADY_EXISTS : error == ERROR_ACCESS_DENIED;
    return another;
}

void release()
{
    if (HANDLE& mutex = instanceMutex()) {
        ::CloseHandle(mutex);
        mutex = nullptr;
    }
}

} // namespace lumora::instance
