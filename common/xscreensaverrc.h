#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

/// Makes Lumora XScreenSaver's saver in the user's ~/.xscreensaver: the one step that its
/// settings program cannot do, as it lists only the savers the file already names. The file as
/// it was before the first edit is kept beside it, so that the edit can be undone.
namespace lumora::xscreensaverrc {

/// A settings file with Lumora in it.
struct Edited
{
    QByteArray text;
    /// Lumora's place in the list of programs, which "selected:" names.
    int selected = 0;
    /// False when the list already held Lumora.
    bool added = true;

    friend bool operator==(const Edited&, const Edited&) = default;
};

/// `existing` (empty when there is no file yet) with Lumora in its list of programs, run as
/// `program` --root, enabled, selected, and the mode "one": XScreenSaver then runs Lumora and
/// nothing else. Every other line is kept as it was, with its own line end; the lines written
/// anew end as the file's first line does (LF or CR LF).
[[nodiscard]] Edited withLumora(const QByteArray& existing, const QString& program);

/// `current` (a file withLumora() made, maybe edited since) with Lumora's edits undone, given
/// `original`, the file before them: Lumora's entry goes (or is as it was, when the list held it
/// before), and "mode:" and "selected:" are as they were while they still say what Lumora set.
/// Every other line, and every later change, is kept; a file edited in nothing else comes back
/// byte for byte.
[[nodiscard]] QByteArray withoutLumora(const QByteArray& current, const QByteArray& original);

/// Where the file named `path` is kept as it was before Lumora first edited it.
[[nodiscard]] QString backupPath(const QString& path);

/// Edits the file at `path` so, writing it whole or not at all, and keeps the file as it was in
/// backupPath() unless a backup is there already. A file that another program is rewriting is
/// read again until it holds still, so that half a file is never written back. Returns what
/// was done, in a sentence for the user. Raises the numbered errors of reading and writing.
QString install(const QString& path, const QString& program);

/// Undoes install() on the file at `path` with its backup (see withoutLumora()), then removes
/// the backup. A file that held nothing before Lumora made it is removed when nothing else is
/// left in it. Returns what was done, in a sentence for the user; raises the numbered errors of
/// reading and writing, and 53 when there is no backup.
QString uninstall(const QString& path);

} // namespace lumora::xscreensaverrc
