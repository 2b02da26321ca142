/*
 * Picks the settings file that a copy of the programs uses and fills in a missing one.
 * settingsFile() gets the path from locate(), which weighs installedFolder() and then write
 * access, and puts a seed there when nothing exists yet. The overloads with one argument look up
 * the user's folder and the installation and pass them on. No answer is kept between calls, so a
 * change of write access can change the path.
 */
#include "settingsplace.h"

#include "errors.h"
#include "filesystem.h"
#include "module1.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lumora::settingsplace {

namespace {

/// The bytes a new user file starts with; raises 70 when the default cannot be read.
QByteArray seedBytes(const QString& systemDefault)
{
    // Having no default is a normal case, not an error; a link whose target is gone counts as
    // absent too.
    if (!QFileInfo::exists(systemDefault))
        return Module1::formatSettings(Module1::Settings {});
    QFile file(systemDefault);
    if (!QFileInfo(systemDefault).isFile() || !file.open(QIODevice::ReadOnly))
        throw Error::forFile(ErrorNumber::PermissionDenied, systemDefault);
    const QByteArray bytes = file.readAll();
    // readAll() returns what it got even when reading breaks off; this check keeps half a default
    // from becoming the user's file.
    if (file.error() != QFileDevice::NoError)
        throw Error::forFile(ErrorNumber::PermissionDenied, systemDefault);
    return bytes;
}

/// True when both name one place; Windows' names do not tell case apart.
bool samePath(const QString& a, const QString& b)
{
    // An unset folder must match nothing: with `system` empty, an Installation is compared by
    // `programs` alone.
    if (a.isEmpty() || b.isEmpty())
        return false;
    // Comparing the cleaned text also works for paths that do not exist; sameFile() then covers
    // links.
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath())
               .compare(QDir::cleanPath(QFileInfo(b).absoluteFilePath()), Qt::CaseInsensitive)
        == 0
        || filesystem::sameFile(a, b);
}

} // namespace

Installation installation()
{
    const QString programs = filesystem::installedProgramsFolder();
    if (programs.isEmpty())
        return {};
    return {programs, filesystem::systemProgramsFolder()};
}

QString installedFolder(const QString& programFolder, const Installation& installation)
{
    if (installation.programs.isEmpty())
        return {};
    // A copy in `system` is answered with `programs` as well, so both find the same seed.
    return samePath(programFolder, installation.programs)
            || samePath(programFolder, installation.system)
        ? installation.programs
        : QString();
}

QString installedFolder(const QString& programFolder)
{
    return installedFolder(programFolder, installation());
}

QString sharedFolder(const QString& programFolder)
{
    const QString installed = installedFolder(programFolder);
    return installed.isEmpty() ? programFolder : installed;
}

QString fileName()
{
    return QStringLiteral("lumora.ini");
}

QString userFolder()
{
    return filesystem::userSettingsFolder();
}

bool besidePrograms(const QString& programFolder)
{
    const QString beside = QDir(programFolder).filePath(fileName());
    return filesystem::mayCreateFilesIn(programFolder)
        || (QFileInfo(beside).isFile() && filesystem::mayWrite(beside));
}

QString locate(
    const QString& programFolder, const QString& userFolder, const Installation& installation)
{
    // An administrator may write the installed folders too, but each copy would then keep a
    // file of its own there, for every user at once.
    const bool beside
        = installedFolder(programFolder, installation).isEmpty() && besidePrograms(programFolder);
    return beside ? QDir(programFolder).filePath(fileName())
                  : QDir(userFolder).filePath(fileName());
}

QString locate(const QString& programFolder)
{
    return locate(programFolder, userFolder(), installation());
}

QString settingsFile(
    const QString& programFolder, const QString& userFolder, const Installation& installation)
{
    const QString file = locate(programFolder, userFolder, installation);
    const QString installed = installedFolder(programFolder, installation);
    const QString seed = QDir(installed.isEmpty() ? programFolder : installed).filePath(fileName());
    // A file beside the programs is its own seed, so nothing is copied. seedBytes() runs before
    // createWhole(): an unreadable default raises 70 with no file made.
    if (!samePath(file, seed) && !QFileInfo::exists(file))
        (void)filesystem::createWhole(file, seedBytes(seed));
    return file;
}

QString settingsFile(const QString& programFolder)
{
    return settingsFile(programFolder, userFolder(), installation());
}

bool sameFile(const QString& a, const QString& b)
{
    return filesystem::sameFile(a, b);
}

} // namespace lumora::settingsplace
