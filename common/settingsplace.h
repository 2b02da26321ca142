#pragma once

#include <QString>

/// Where the settings file lives: beside the programs when the user may write there (a
/// portable install, the build folder), otherwise in the user's configuration folder (a
/// package, /usr/bin). Both programs and the saver's settings dialog apply the same rule.
namespace lumora::settingsplace {

/// The settings file's name, beside the programs and in the user's folder.
[[nodiscard]] QString fileName();

/// The user's folder for the settings: $XDG_CONFIG_HOME/lumora (~/.config/lumora by default)
/// on Linux, %APPDATA%\Lumora on Windows.
[[nodiscard]] QString userFolder();

/// True when the programs in `programFolder` keep their settings beside them: the folder is
/// writable for this user, or the lumora.ini in it is (it is then saved in place).
[[nodiscard]] bool besidePrograms(const QString& programFolder);

/// The settings file of programs in `programFolder`; creates nothing.
[[nodiscard]] QString locate(const QString& programFolder, const QString& userFolder);
[[nodiscard]] QString locate(const QString& programFolder);

/// As locate(), and a file in the user's folder that does not exist yet is made first: a copy
/// of the lumora.ini beside the programs (the system-wide default) when there is one, else the
/// dialog's defaults. Raises 70 naming the default when it is there but cannot be read. When
/// the file cannot be made, its name is returned all the same; reading it says why.
[[nodiscard]] QString settingsFile(const QString& programFolder, const QString& userFolder);
[[nodiscard]] QString settingsFile(const QString& programFolder);

/// True when both names lead to one file (links followed); names of files that do not exist
/// are compared as absolute paths.
[[nodiscard]] bool sameFile(const QString& a, const QString& b);

} // namespace lumora::settingsplace
