#pragma once

#include <QByteArrayView>
#include <QString>

/// What the settings' place needs to know of the file system, asked the way each system
/// answers it truthfully.
namespace lumora::filesystem {

/// True when this user may make new files in `folder`.
[[nodiscard]] bool mayCreateFilesIn(const QString& folder);
/// True when this user may write the existing file `path`; it is left as it was.
[[nodiscard]] bool mayWrite(const QString& path);

/// True when both names lead to one file (links followed); names of files that do not exist
/// are compared as absolute paths, as the system compares names.
[[nodiscard]] bool sameFile(const QString& a, const QString& b);

/// Makes the new file `target` holding `bytes`, whole or not at all, and never over a file
/// that another program made in the meantime; its folder is made first. False when the file
/// was not made, whatever the reason.
bool createWhole(const QString& target, QByteArrayView bytes);

/// The user's own folder for Lumora's settings: $XDG_CONFIG_HOME/lumora on Linux (by default
/// ~/.config/lumora), the roaming application data's Lumora folder on Windows.
[[nodiscard]] QString userSettingsFolder();

/// Where Lumora's installer put the programs, as the system lists the installation (Windows:
/// the InstallLocation of Lumora's entry in Apps and Features); empty when it is not installed,
/// and always on Linux, where a package's programs are found by their folder alone.
[[nodiscard]] QString installedProgramsFolder();

/// The system's own folder of programs, where the installer puts the saver again so that
/// Screen Saver Settings lists it (Windows: System32); empty on Linux.
[[nodiscard]] QString systemProgramsFolder();

/// The user's own folder for what Lumora keeps between runs that is no setting (where a show
/// stopped): $XDG_STATE_HOME/lumora on Linux (by default ~/.local/state/lumora), the local
/// application data's Lumora folder on Windows. It may not exist yet.
[[nodiscard]] QString userStateFolder();

} // namespace lumora::filesystem
