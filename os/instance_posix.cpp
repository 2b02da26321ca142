#include "instance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <memory>

namespace lumora::instance {

namespace {

std::unique_ptr<QLockFile>& instanceLock()
{
    static std::unique_ptr<QLockFile> lock;
    return lock;
}

} // namespace

bool anotherCopyRuns(const QString& exeName)
{
    // Keyed by the executable's full path, so copies installed in other folders (and tests that
    // run their own copy) are separate programs; QLockFile takes over locks of dead processes.
    std::unique_ptr<QLockFile>& lock = instanceLock();
    static bool another = false;
    if (lock)
        return another;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    const QByteArray key = QCryptographicHash::hash(
        QCoreApplication::applicationFilePath().toUtf8(), QCryptographicHash::Sha1)
                               .toHex()
                               .left(16);
    lock = std::make_unique<QLockFile>(folder + QLatin1Char('/') + exeName + QLatin1Char('-')
        + QString::fromLatin1(key) + QStringLiteral(".lock"));
    lock->setStaleLockTime(0);
    another = !lock->tryLock(0) && lock->error() == QLockFile::LockFailedError;
    return another;
}

void release()
{
    if (std::unique_ptr<QLockFile>& lock = instanceLock())
        lock->unlock();
}

} // namespace lumora::instance
