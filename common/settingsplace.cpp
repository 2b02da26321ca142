/*
 * Picks the one settings file a program folder uses: the file beside the programs when it can be
 * written there, otherwise one in the user's folder. The locate functions only compute that path,
 * while settingsFile also creates a missing user file, seeded from the file beside the programs.
 * Both rest on besidePrograms, so they agree on the place.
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
    // Only a missing default yields the built-in settings; one that exists but cannot be read
    // raises an error instead.
    if (!QFileInfo::exists(systemDefault))
        return Module1::formatSettings(Module1::Settings {});
    QFile file(systemDefault);
    if (!QFileInfo(systemDefault).isFile() || !file.open(QIODevice::ReadOnly))
        throw Error::forFile(ErrorNumber::PermissionDenied, systemDefault);
    const QByteArray bytes = file.readAll();
    // readAll has no error result of its own, so a failed read shows only here.
    if (file.error() != QFileDevice::NoError)
        throw Error::forFile(ErrorNumber::PermissionDenied, systemDefault);
    return bytes;
}

} // namespace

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
    // A writable file counts even in a folder that takes no new files.
    const QString beside = QDir(programFolder).filePath(fileName());
    return filesystem::mayCreateFilesIn(programFolder)
        || (QFileInfo(beside).isFile() && filesystem::mayWrite(beside));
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
    // An existing user file is left alone, so later changes to the default don't reach it.
    if (!QFileInfo::exists(file))
        (void)filesystem::createWhole(file, seedBytes(beside));
    return file;
}

QString settingsFile(const QString& programFolder)
{
    return settingsFile(programFolder, userFolder());
}

bool sameFile(const QString& a, const QString& b)
{
    return filesystem::sameFile(a, b);
}

} // namespace lumora::settingsplace
