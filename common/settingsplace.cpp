#include "settingsplace.h"

#include "errors.h"
#include "module1.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <sys/stat.h>
#include <unistd.h>

namespace lumora::settingsplace {

namespace {

bool writableForUser(const QString& path, int mode)
{
    return ::access(QFile::encodeName(path).constData(), mode) == 0;
}

/// The bytes a new user file starts with; raises 70 when the default cannot be read.
QByteArray seedBytes(const QString& systemDefault)
{
    if (!QFileInfo::exists(systemDefault))
        return Module1::formatSettings(Module1::Settings {});
    QFile file(systemDefault);
    if (!QFileInfo(systemDefault).isFile() || !file.open(QIODevice::ReadOnly))
        throw Error::forFile(ErrorNumber::PermissionDenied, systemDefault);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Error::forFile(ErrorNumber::PermissionDenied, systemDefault);
    return bytes;
}

/// Makes `target` holding `bytes`, whole or not at all, and never over a file that another
/// program made in the meantime.
void createWhole(const QString& target, const QByteArray& bytes)
{
    const QString folder = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(folder))
        return;
    QTemporaryFile file(folder + QStringLiteral("/.lumora.ini.XXXXXX"));
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush()
        || ::fsync(file.handle()) != 0)
        return;
    // The user's own settings, readable as a file the user saved would be.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
        | QFileDevice::ReadOther);
    // Qt's rename does not replace an existing file: a copy that got there first is kept.
    if (file.rename(target))
        file.setAutoRemove(false);
}

} // namespace

QString fileName()
{
    return QStringLiteral("lumora.ini");
}

QString userFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/lumora");
}

bool besidePrograms(const QString& programFolder)
{
    const QString beside = QDir(programFolder).filePath(fileName());
    return writableForUser(programFolder, W_OK | X_OK)
        || (QFileInfo(beside).isFile() && writableForUser(beside, W_OK));
}

QString locate(const QString& programFolder, const QString& userFolder)
{
    return besidePrograms(programFolder) ? QDir(programFolder).filePath(fileName())
                                         : QDir(userFolder).filePath(fileName());
}

QString locate(const QString& programFolder)
{
    return locate(programFolder, userFolder());
}

QString settingsFile(const QString& programFolder, const QString& userFolder)
{
    const QString beside = QDir(programFolder).filePath(fileName());
    if (besidePrograms(programFolder))
        return beside;
    const QString file = QDir(userFolder).filePath(fileName());
    if (!QFileInfo::exists(file))
        createWhole(file, seedBytes(beside));
    return file;
}

QString settingsFile(const QString& programFolder)
{
    return settingsFile(programFolder, userFolder());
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

} // namespace lumora::settingsplace
