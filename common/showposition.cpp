/*
 * Saves where a show stopped as a few lines of text and reads them back. The write path runs from
 * fileFor and format to writeFileAtomically; the read path limits the size and leaves every
 * judgement of the content to parse. File name and second line both come from absolute(), so the
 * two paths must keep using it alike. Whatever parse refuses reads as no position at all, not as
 * an error.
 */
#include "showposition.h"

#include "errors.h"
#include "filewrite.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <limits>

namespace lumora::showposition {

namespace {

// Compared as a whole line, so changing this text makes every file written before it read as no
// position.
const QByteArray header = "Lumora position 1";
// A position file is four short lines; anything larger is not one.
constexpr qint64 largestFile = 16 * 1024;

// A relative path depends on the working directory, and "a/../b.txt" and "b.txt" have to give the
// same text. Symbolic links are not resolved, so a list reached through one keeps a position of
// its own.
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
    // Sixteen hex digits are 8 of the hash's 20 bytes. Should two lists ever share a name, parse
    // still tells them apart by the path on the second line.
    return QDir(stateFolder)
        .filePath(QStringLiteral("position-") + QString::fromLatin1(hash.toHex().left(16)));
}

QByteArray format(const QString& settingsFile, const show::Reached& reached)
{
    QByteArray out = header + '\n' + absolute(settingsFile).toUtf8() + '\n'
        + QByteArray::number(reached.index) + '\n' + reached.name.toUtf8() + '\n';
    // The fifth line exists only for a shuffled order. "shuffled 7 2 5 12" means seed 7, round 2
    // counted from 0, and 5 of 12 pictures taken.
    if (const auto& d = reached.dealt)
        out += "shuffled " + QByteArray::number(d->seed) + ' ' + QByteArray::number(d->round) + ' '
            + QByteArray::number(d->taken) + ' ' + QByteArray::number(d->count) + '\n';
    return out;
}

std::optional<show::Reached> parse(const QByteArray& bytes, const QString& settingsFile)
{
    // The final line break shows that the last line is whole; a file cut off inside a number would
    // otherwise pass with a smaller one.
    if (!bytes.endsWith('\n'))
        return std::nullopt;
    // Without chopped(1) the split would add an empty last line, and a four-line file would look
    // like one with a shuffle record.
    const QByteArrayList lines = bytes.chopped(1).split('\n');
    if ((lines.size() != 4 && lines.size() != 5) || lines[0] != header
        || !QByteArrayView(bytes).isValidUtf8())
        return std::nullopt;
    if (QString::fromUtf8(lines[1]) != absolute(settingsFile))
        return std::nullopt;
    // Whole numbers as written: no sign, no spaces, nothing after them.
    const auto whole = [](const QByteArray& text, qint64 most) -> std::optional<qint64> {
        bool ok = false;
        const qint64 n = text.toLongLong(&ok);
        // Writing the number back and comparing refuses forms that toLongLong accepts, such as
        // "+7" or "007".
        if (!ok || n < 0 || n > most || text != QByteArray::number(n))
            return std::nullopt;
        return n;
    };
    constexpr qint64 mostPictures = std::numeric_limits<qint32>::max();
    const std::optional<qint64> index = whole(lines[2], mostPictures);
    // Picture numbers start at 1, so the position of a show that had shown nothing, index 0 with
    // an empty name, is refused here.
    if (!index || *index < 1 || lines[3].isEmpty())
        return std::nullopt;
    show::Reached reached {static_cast<int>(*index), QString::fromUtf8(lines[3]), std::nullopt};
    if (lines.size() == 5) {
        const QByteArrayList fields = lines[4].split(' ');
        if (fields.size() != 5 || fields[0] != "shuffled")
            return std::nullopt;
        const auto seed = whole(fields[1], std::numeric_limits<quint32>::max());
        const auto round = whole(fields[2], mostPictures);
        const auto taken = whole(fields[3], mostPictures);
        const auto count = whole(fields[4], mostPictures);
        // taken stays below count because a used-up round is replaced at once by the next, which
        // starts at 0. The test also refuses a count of 0.
        if (!seed || !round || !taken || !count || *taken >= *count)
            return std::nullopt;
        reached.dealt = show::Sequence::Dealt {static_cast<quint32>(*seed),
            static_cast<int>(*round), static_cast<int>(*taken), static_cast<int>(*count)};
    }
    return reached;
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
