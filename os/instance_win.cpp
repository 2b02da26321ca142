#include "instance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <windows.h>

namespace lumora::instance {

namespace {

/// The named mutex that marks a running copy; the system drops it when its process ends.
HANDLE& instanceMutex()
{
    static HANDLE mutex = nullptr;
    return mutex;
}

} // namespace

bool anotherCopyRuns(const QString& exeName)
{
    static bool another = false;
    HANDLE& mutex = instanceMutex();
    if (mutex)
        return another;
    // Keyed by the executable's full path, whose case Windows does not tell apart; "Local\" is
    // the user's own session.
    const QByteArray key = QCryptographicHash::hash(
        QDir::cleanPath(QCoreApplication::applicationFilePath()).toLower().toUtf8(),
        QCryptographicHash::Sha1)
                               .toHex()
                               .left(16);
    const QString name
        = QStringLiteral("Local\\") + exeName + QLatin1Char('-') + QString::fromLatin1(key);
    mutex = ::CreateMutexW(nullptr, FALSE, name.toStdWString().c_str());
    another = mutex != nullptr && ::GetLastError() == ERROR_ALREADY_EXISTS;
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
