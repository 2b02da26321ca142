/*
 * Edits the text of an XScreenSaver settings file so that it lists and selects one saver.
 * withLumora works on bytes alone: it splits the file into lines, takes the programs value apart
 * into entries, adds or replaces its own entry, writes the value back in its old place, then sets
 * the mode and selected lines. install wraps this with file access, and a failed read throws
 * before anything is written.
 */
#include "xscreensaverrc.h"

#include "errors.h"
#include "filewrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>

namespace lumora::xscreensaverrc {

namespace {

const QByteArray label = "\"Lumora\"";

/// `path` as a shell reads it: XScreenSaver runs each saver's command line through /bin/sh.
QByteArray shellWord(const QString& path)
{
    const QByteArray bytes = QFile::encodeName(path);
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./+-]+$"));
    if (plain.match(path).hasMatch())
        return bytes;
    QByteArray quoted = bytes;
    // A single quote cannot stand inside single quotes, so each one closes the quoting, adds an
    // escaped quote and reopens it: /a/b's c becomes '/a/b'\''s c'.
    quoted.replace("'", "'\\''");
    return '\'' + quoted + '\'';
}

/// True when `line` sets `resource` ("mode", "selected", "programs").
bool sets(const QByteArray& line, const char* resource)
{
    const QByteArray t = line.trimmed();
    const QByteArray name(resource);
    // The colon must follow the name, spaces aside: "mode : one" sets mode, "modeX: one" does not.
    return t.startsWith(name) && t.mid(name.size()).trimmed().startsWith(':');
}

} // namespace

Edited withLumora(const QByteArray& existing, const QString& program)
{
    // Splitting "a\n" gives "a" and an empty piece. Dropping that piece keeps the newline added at
    // the end from growing the file by a blank line on each run.
    QList<QByteArray> lines = existing.split('\n');
    if (!existing.isEmpty() && existing.endsWith('\n'))
        lines.removeLast();
    else if (existing.isEmpty())
        lines.clear();

    // The list of programs: one value over lines that end in a backslash, its entries parted
    // by "\n" written out.
    QList<QByteArray> entries;
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!sets(lines[i], "programs"))
            continue;
        first = i;
        last = i;
        while (last + 1 < lines.size() && lines[last].endsWith('\\'))
            ++last;
        QByteArray value;
        for (qsizetype j = first; j <= last; ++j) {
            QByteArray part = lines[j];
            if (j == first)
                part = part.mid(part.indexOf(':') + 1);
            if (part.endsWith('\\'))
                part.chop(1);
            value += part;
        }
        for (const QByteArray& entry : value.replace("\\n", "\n").split('\n'))
            if (!entry.trimmed().isEmpty())
                entries << entry.trimmed();
        break;
    }

    Edited out;
    const QByteArray ours = label + "  " + shellWord(program) + " --root";
    // Places count from 0, so with three entries a new one appended gets place 3.
    out.selected = static_cast<int>(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries[i].contains(label)) {
            out.selected = static_cast<int>(i);
            out.added = false;
            break;
        }
    }
    if (out.added)
        entries << ours;
    else
        entries[out.selected] = ours; // enabled again, and the program as it is now

    QList<QByteArray> programs {"programs:\t\t\t\t\t\t\t      \\"};
    // Each entry but the last ends in a backslash; one after the last would pull the following
    // line of the file into this value.
    for (qsizetype i = 0; i < entries.size(); ++i)
        programs << "\t\t\t\t" + entries[i] + "\t\t\\n" + (i + 1 < entries.size() ? "\\" : "");
    if (first >= 0) {
        lines.remove(first, last - first + 1);
        for (qsizetype i = 0; i < programs.size(); ++i)
            lines.insert(first + i, programs[i]);
    } else {
        lines << programs;
    }

    const QList<QPair<const char*, QByteArray>> settings {
        {"mode", "mode:\t\tone"}, {"selected", "selected:\t" + QByteArray::number(out.selected)}};
    // Each line that sets the resource is replaced, duplicates included. A missing one goes to the
    // top, which is harmless here because first and last are no longer used.
    for (const auto& [name, line] : settings) {
        bool found = false;
        for (QByteArray& l : lines) {
            if (sets(l, name)) {
                l = line;
                found = true;
            }
        }
        if (!found)
            lines.prepend(line);
    }
    out.text = lines.join('\n') + '\n';
    return out;
}

QString install(const QString& path, const QString& program)
{
    QByteArray existing;
    QFile file(path);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            throw Error::forFile(ErrorNumber::PermissionDenied, path);
        existing = file.readAll();
        // readAll returns what it got before an error; going on would replace the user's file with
        // a cut one.
        if (file.error() != QFileDevice::NoError)
            throw Error::forFile(ErrorNumber::PathFileAccessError, path);
        file.close();
    }
    const Edited edited = withLumora(existing, program);
    writeFileAtomically(path, edited.text);
    return QStringLiteral("%1: Lumora %2 and selected, mode \"Only One Screen Saver\". If "
                          "XScreenSaver is running: xscreensaver-command -restart")
        .arg(QDir::toNativeSeparators(path),
            edited.added ? QStringLiteral("added") : QStringLiteral("was listed; enabled"));
}

} // namespace lumora::xscreensaverrc
