#include "xscreensaverrc.h"

#include "errors.h"
#include "filewrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <QThread>

namespace lumora::xscreensaverrc {

namespace {

const QByteArray label = "\"Lumora\"";

/// A line of the file without its end, and its end ("\n", "\r\n", or none for a last line
/// without one): people copy the file between systems, and every line keeps what it had.
struct Line
{
    QByteArray text;
    QByteArray end;
};

struct Lines
{
    QList<Line> lines;
    /// The end of the lines written anew: the file's first line's.
    QByteArray end = "\n";
};

Lines linesOf(const QByteArray& bytes)
{
    Lines file;
    bool endKnown = false;
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype newline = bytes.indexOf('\n', at);
        Line line;
        if (newline < 0) {
            line.text = bytes.mid(at);
            at = bytes.size();
        } else {
            line.text = bytes.mid(at, newline - at);
            line.end = "\n";
            at = newline + 1;
            if (line.text.endsWith('\r')) {
                line.text.chop(1);
                line.end = "\r\n";
            }
        }
        if (!endKnown && !line.end.isEmpty()) {
            file.end = line.end;
            endKnown = true;
        }
        file.lines << line;
    }
    return file;
}

QByteArray joined(const QList<Line>& lines)
{
    QByteArray bytes;
    for (const Line& line : lines)
        bytes += line.text + line.end;
    return bytes;
}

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

QByteArray valueOf(const QByteArray& line)
{
    return line.mid(line.indexOf(':') + 1).trimmed();
}

/// The first line that sets `resource`.
std::optional<Line> lineSetting(const QList<Line>& lines, const char* resource)
{
    for (const Line& line : lines)
        if (sets(line.text, resource))
            return line;
    return std::nullopt;
}

/// The list of programs: one value over lines that end in a backslash, its entries parted by
/// "\n" written out.
struct Programs
{
    /// The lines it takes, or -1 when the file has none.
    qsizetype first = -1, last = -1;
    QList<QByteArray> entries;

    [[nodiscard]] qsizetype lumora() const
    {
        for (qsizetype i = 0; i < entries.size(); ++i)
            if (entries[i].contains(label))
                return i;
        return -1;
    }
};

Programs programsIn(const QList<Line>& lines)
{
    Programs programs;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!sets(lines[i].text, "programs"))
            continue;
        programs.first = i;
        programs.last = i;
        while (programs.last + 1 < lines.size() && lines[programs.last].text.endsWith('\\'))
            ++programs.last;
        QByteArray value;
        for (qsizetype j = programs.first; j <= programs.last; ++j) {
            QByteArray part = lines[j].text;
            if (j == programs.first)
                part = part.mid(part.indexOf(':') + 1);
            if (part.endsWith('\\'))
                part.chop(1);
            value += part;
        }
        for (const QByteArray& entry : value.replace("\\n", "\n").split('\n'))
            if (!entry.trimmed().isEmpty())
                programs.entries << entry.trimmed();
        break;
    }
    return programs;
}

/// The list as Lumora writes it, laid out like XScreenSaver's own.
QList<Line> programLines(const QList<QByteArray>& entries, const QByteArray& end)
{
    if (entries.isEmpty())
        return {{"programs:", end}};
    QList<Line> lines {{"programs:\t\t\t\t\t\t\t      \\", end}};
    for (qsizetype i = 0; i < entries.size(); ++i)
        lines << Line {
            "\t\t\t\t" + entries[i] + "\t\t\\n" + (i + 1 < entries.size() ? "\\" : ""), end};
    return lines;
}

/// How often a file that another program is rewriting is read again, and how long apart.
constexpr int readAttempts = 20;
constexpr unsigned long settleMs = 50;

Error beingRewritten(const QString& path)
{
    return Error::forFile(ErrorNumber::PathFileAccessError, path,
        QCoreApplication::translate("XScreenSaver",
            "Another program keeps rewriting the file; nothing was changed. Try again when it is "
            "done"));
}

/// The file's bytes, or nullopt when there is none.
std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        throw Error::forFile(ErrorNumber::PermissionDenied, path);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Error::forFile(ErrorNumber::PathFileAccessError, path);
    return bytes;
}

/// The file once two reads a moment apart find the same bytes: a program that rewrites it in
/// place (truncating it first) is otherwise caught halfway, and half the user's file would be
/// written back.
std::optional<QByteArray> readSettled(const QString& path)
{
    std::optional<QByteArray> bytes = readFile(path);
    for (int attempt = 0; attempt < readAttempts; ++attempt) {
        QThread::msleep(settleMs);
        std::optional<QByteArray> again = readFile(path);
        if (again == bytes)
            return bytes;
        bytes = std::move(again);
    }
    throw beingRewritten(path);
}

/// Writes `edit(bytes)` over the file at `path` whose bytes were read settled, unless the file
/// changed since: then it is read and edited again. `edit` returns nullopt to write nothing.
template<typename Edit>
void rewrite(const QString& path, Edit edit)
{
    for (int attempt = 0; attempt < readAttempts; ++attempt) {
        const std::optional<QByteArray> bytes = readSettled(path);
        const auto write = edit(bytes);
        if (readFile(path) != bytes)
            continue;
        write();
        return;
    }
    throw beingRewritten(path);
}

} // namespace

Edited withLumora(const QByteArray& existing, const QString& program)
{
    Lines file = linesOf(existing);
    QList<Line>& lines = file.lines;
    if (!lines.isEmpty())
        lines.last().end = lines.last().end.isEmpty() ? file.end : lines.last().end;
    const Programs programs = programsIn(lines);
    QList<QByteArray> entries = programs.entries;

    Edited out;
    const QByteArray ours = label + "  " + shellWord(program) + " --root";
    out.selected = static_cast<int>(programs.lumora());
    out.added = out.selected < 0;
    if (out.added) {
        out.selected = static_cast<int>(entries.size());
        entries << ours;
    } else {
        entries[out.selected] = ours; // enabled again, and the program as it is now
    }

    const QList<Line> block = programLines(entries, file.end);
    if (programs.first >= 0) {
        lines.remove(programs.first, programs.last - programs.first + 1);
        for (qsizetype i = 0; i < block.size(); ++i)
            lines.insert(programs.first + i, block[i]);
    } else {
        lines << block;
    }

    const QList<QPair<const char*, QByteArray>> settings {
        {"mode", "mode:\t\tone"}, {"selected", "selected:\t" + QByteArray::number(out.selected)}};
    for (const auto& [name, line] : settings) {
        bool found = false;
        for (Line& l : lines) {
            if (sets(l.text, name)) {
                l.text = line;
                found = true;
            }
        }
        if (!found)
            lines.prepend({line, file.end});
    }
    out.text = joined(lines);
    return out;
}

QByteArray withoutLumora(const QByteArray& current, const QByteArray& original)
{
    const Lines now = linesOf(current);
    const Programs programs = programsIn(now.lines);
    const qsizetype ours = programs.lumora();
    if (ours < 0)
        return current; // taken out already, by the user or by XScreenSaver's settings

    const Lines before = linesOf(original);
    const Programs was = programsIn(before.lines);
    QList<QByteArray> entries = programs.entries;
    const qsizetype theirs = was.lumora();
    if (theirs >= 0)
        entries[ours] = was.entries[theirs];
    else
        entries.removeAt(ours);
    // The list as the user had it, in their own layout, unless it has changed since.
    QList<Line> block;
    if (entries == was.entries) {
        if (was.first >= 0)
            block = before.lines.mid(was.first, was.last - was.first + 1);
    } else {
        block = programLines(entries, now.end);
    }

    // "mode" and "selected" are the user's again while they still pick Lumora; a saver the
    // user picked since stays picked, its place moved up where Lumora's entry went.
    const std::optional<Line> selectedLine = lineSetting(now.lines, "selected");
    bool numbered = false;
    const int selected = selectedLine ? valueOf(selectedLine->text).toInt(&numbered) : -1;
    const bool picksLumora = numbered && selected == ours;
    QList<Line> lines;
    for (qsizetype i = 0; i < now.lines.size(); ++i) {
        if (i == programs.first)
            lines << block;
        if (i >= programs.first && i <= programs.last)
            continue;
        Line line = now.lines[i];
        for (const char* name : {"mode", "selected"}) {
            if (!sets(line.text, name) || !picksLumora)
                continue;
            if (const std::optional<Line> old = lineSetting(before.lines, name))
                line = *old;
            else
                line.text.clear(), line.end.clear();
        }
        if (sets(line.text, "selected") && !picksLumora && numbered && theirs < 0
            && selected > ours)
            line.text = line.text.left(line.text.indexOf(':') + 1) + '\t'
                + QByteArray::number(selected - 1);
        if (!line.text.isEmpty() || !line.end.isEmpty())
            lines << line;
    }
    QByteArray text = joined(lines);
    // The last line ended where the original's had no end.
    if (!original.isEmpty() && !original.endsWith('\n') && text.startsWith(original)
        && text.size() - original.size() <= 2 && text.endsWith('\n'))
        text = original;
    return text;
}

QString backupPath(const QString& path)
{
    return path + QStringLiteral(".lumora-backup");
}

QString install(const QString& path, const QString& program)
{
    const QString backup = backupPath(path);
    Edited edited;
    rewrite(path, [&](const std::optional<QByteArray>& existing) {
        edited = withLumora(existing.value_or(QByteArray()), program);
        return [&, existing] {
            // The first edit keeps the file as the user had it; later ones keep that backup.
            if (!QFileInfo::exists(backup))
                writeFileAtomically(backup, existing.value_or(QByteArray()));
            writeFileAtomically(path, edited.text);
        };
    });
    return (edited.added
            ? QCoreApplication::translate("XScreenSaver",
                "%1: Lumora added and selected, mode \"Only One Screen Saver\"; the file as it "
                "was is kept in %2 (lumora --uninstall-xscreensaver gives it back). If "
                "XScreenSaver is running: xscreensaver-command -restart")
            : QCoreApplication::translate("XScreenSaver",
                "%1: Lumora was listed; enabled and selected, mode \"Only One Screen Saver\"; the "
                "file as it was is kept in %2 (lumora --uninstall-xscreensaver gives it back). If "
                "XScreenSaver is running: xscreensaver-command -restart"))
        .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(backup));
}

QString uninstall(const QString& path)
{
    const QString backup = backupPath(path);
    const std::optional<QByteArray> original = readFile(backup);
    if (!original)
        throw Error::forFile(ErrorNumber::FileNotFound, backup,
            QCoreApplication::translate("XScreenSaver",
                "No backup of the file before lumora --install-xscreensaver; nothing was "
                "changed"));
    QString done;
    rewrite(path, [&](const std::optional<QByteArray>& current) {
        return [&, current] {
            if (!current) {
                done = QCoreApplication::translate(
                    "XScreenSaver", "%1 is gone; nothing to give back")
                           .arg(QDir::toNativeSeparators(path));
                return;
            }
            const QByteArray restored = withoutLumora(*current, *original);
            // A file Lumora made goes again, unless something else has been set in it since.
            if (restored.trimmed().isEmpty() && original->isEmpty()) {
                if (!QFile::remove(path))
                    throw Error::forFile(ErrorNumber::PermissionDenied, path);
                done = QCoreApplication::translate("XScreenSaver", "%1: removed, as Lumora made it")
                           .arg(QDir::toNativeSeparators(path));
            } else {
                writeFileAtomically(path, restored);
                done = (restored == *original
                        ? QCoreApplication::translate("XScreenSaver",
                            "%1: Lumora taken out, the rest as it was before lumora "
                            "--install-xscreensaver")
                        : QCoreApplication::translate("XScreenSaver",
                            "%1: Lumora taken out, the rest as it was before lumora "
                            "--install-xscreensaver, with the changes since"))
                           .arg(QDir::toNativeSeparators(path));
            }
            QFile::remove(backup);
        };
    });
    return done
        + QCoreApplication::translate(
            "XScreenSaver", ". If XScreenSaver is running: xscreensaver-command -restart");
}

} // namespace lumora::xscreensaverrc
