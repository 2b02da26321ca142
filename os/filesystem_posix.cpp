#include "filesystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <sys/stat.h>
#include <unistd.h>

namespace lumora::filesystem {

namespace {

bool accessible(const QString& path, int mode)
{
    return ::access(QFile::encodeName(path).constData(), mode) == 0;
}

} // namespace

bool mayCreateFilesIn(const QString& folder)
{
    // Permission bits and the read-only mount decide here, and access() asks both.
    return accessible(folder, W_OK | X_OK);
}

bool mayWrite(const QString& path)
{
    return accessible(path, W_OK);
}

bool sameFile(const QString& a, const QString& b)
{
    struct stat sa
    {
    };
    struct stat sb
    {
    };
    if (::stat(QFile::encodeName(a).constData(), &sa) == 0
        && ::stat(QFile::encodeName(b).constData(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath())
        == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

bool createWhole(const QString& target, QByteArrayView bytes)
{
    const QString folder = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    QTemporaryFile file(folder + QStringLiteral("/.lumora.ini.XXXXXX"));
    if (!file.open() || file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush()
        || ::fsync(file.handle()) != 0)
        return false;
    // The user's own settings, readable as a file the user saved would be.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
        | QFileDevice::ReadOther);
    // Qt's rename does not replace an existing file: a copy that got there first is kept.
    if (!file.rename(target))
        return false;
    file.setAutoRemove(false);
    return true;
}

QString userSettingsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/lumora");
}

QString installedProgramsFolder()
{
    return {};
}

QString systemProgramsFolder()
{
    return {};
}

QString userStateFolder()
{
    // A relative value is invalid by the base directory rules and is ignored.
    const QString state = QString::fromLocal8Bit(qgetenv("XDG_STATE_HOME"));
    const QString base = !state.isEmpty() && QDir::isAbsolutePath(state)
        ? state
        : QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(base) + QStringLiteral("/lumora");
}

} // namespace lumora::filesystem
