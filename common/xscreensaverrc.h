#pragma once

#include <QByteArray>
#include <QString>

/// Makes Lumora XScreenSaver's saver in the user's ~/.xscreensaver: the one step that its
/// settings program cannot do, as it lists only the savers the file already names.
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
/// nothing else. Every other line is kept as it was.
[[nodiscard]] Edited withLumora(const QByteArray& existing, const QString& program);

/// Edits the file at `path` so, writing it whole or not at all; returns what was done, in a
/// sentence for the user. Raises the numbered errors of reading and writing.
QString install(const QString& path, const QString& program);

} // namespace lumora::xscreensaverrc
