#include "showposition.h"

#include "errors.h"
#include "filewrite.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lumora::showposition {

namespace {

const QByteArray header = "Lumora position 1";
// A position file is four short lines; anything larger is not one.
constexpr qint64 largestFile = 16 * 1024;

QString absolute(const QString& settingsFile)
{
    return QDir::cleanPath(QFileInfo(settingsFile).absoluteFilePath());
}

} // namespace

QString fileFor(const QString& stateFolder, const QString& settingsFile)
{
    // Named after the settings file, so every list keeps its own and no name needs escaping.
    const QByteArray hash
        = QCryptographicHash::hash(absolute(settingsFile).toUtf8(), QCryptographicHash::Sha1);
    return QDir(stateFolder)
        .filePath(QStringLiteral("position-") + QString::fromLatin1(hash.toHex().left(16)));
}

QByteArray format(const QString& settingsFile, const show::Reached& reached)
{
    return header + '\n' + absolute(settingsFile).toUtf8() + '\n'
        + QByteArray::number(reached.index) + '\n' + reached.name.toUtf8() + '\n';
}

std::optional<show::Reached> parse(const QByteArray& bytes, const QString& settingsFile)
{
    if (!bytes.endsWith('\n'))
        return std::nullopt;
    const QByteArrayList lines = bytes.chopped(1).split('\n');
    if (lines.size() != 4 || lines[0] != header || !QByteArrayView(bytes).isValidUtf8())
        return std::nullopt;
    if (QString::fromUtf8(lines[1]) != absolute(settingsFile))
        return std::nullopt;
    bool ok = false;
    const int index = lines[2].toInt(&ok);
    if (!ok || index < 1 || lines[2] != QByteArray::number(index) || lines[3].isEmpty())
        return std::nullopt;
    return show::Reached {index, QString::fromUtf8(lines[3])};
}

std::optional<show::Reached> read(const QString& stateFolder, const QString& settingsFile)
{
    QFile file(fileFor(stateFolder, settingsFile));
    if (!QFileInfo(file).isFile() || file.size() > largestFile || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parse(file.read(largestFile), settingsFile);
}

void write(const QString& stateFolder, const QString& settingsFile, const show::Reached& reached)
{
    if (!QDir().mkpath(stateFolder))
        throw Error::forFile(ErrorNumber::PathNotFound, stateFolder);
    writeFileAtomically(fileFor(stateFolder, settingsFile), format(settingsFile, reached));
}

} // namespace lumora::showposition
