#pragma once

#include <QString>

/// Where the settings file lives: beside the programs when the user may write there (a
/// portable install, the build folder), otherwise in the user's configuration folder (a
/// package, /usr/bin). Both programs and the saver's settings dialog apply the same rule.
/// Copies that Windows' installer put in place (the programs' folder, and the saver again in
/// the system's folder) always share the user's file, whoever may write their folders.
namespace lumora::settingsplace {

/// Where an installer put the programs, as the system says; both empty when nothing is.
struct Installation
{
    QString programs; ///< the folder of the installed programs and of the starter settings
    QString system; ///< the system's folder, where the saver is installed again
};

/// The installation of this system (always empty on Linux).
[[nodiscard]] Installation installation();

/// The folder of the installed programs when `programFolder` holds one of the installed
/// copies; empty for any other copy.
[[nodiscard]] QString installedFolder(
    const QString& programFolder, const Installation& installation);
[[nodiscard]] QString installedFolder(const QString& programFolder);

/// The folder that holds what is installed beside the programs (the help text, the starter
/// settings): the installed programs' for an installed copy, else `programFolder` itself.
[[nodiscard]] QString sharedFolder(const QString& programFolder);

/// The settings file's name, beside the programs and in the user's folder.
[[nodiscard]] QString fileName();

/// The user's folder for the settings: $XDG_CONFIG_HOME/lumora (~/.config/lumora by default)
/// on Linux, %APPDATA%\Lumora on Windows.
[[nodiscard]] QString userFolder();

/// True when the programs in `programFolder` keep their settings beside them: the folder is
/// writable for this user, or the lumora.ini in it is (it is then saved in place).
[[nodiscard]] bool besidePrograms(const QString& programFolder);

/// The settings file of programs in `programFolder`; creates nothing.
[[nodiscard]] QString locate(
    const QString& programFolder, const QString& userFolder, const Installation& installation = {});
[[nodiscard]] QString locate(const QString& programFolder);

/// As locate(), and a file in the user's folder that does not exist yet is made first: a copy
/// of the lumora.ini beside the programs (the system-wide default; for an installed copy, the
/// installer's starter beside the installed programs) when there is one, else the dialog's
/// defaults. Raises 70 naming the default when it is there but cannot be read. When the file
/// cannot be made, its name is returned all the same; reading it says why.
[[nodiscard]] QString settingsFile(
    const QString& programFolder, const QString& userFolder, const Installation& installation = {});
[[nodiscard]] QString settingsFile(const QString& programFolder);

/// True when both names lead to one file (links followed); names of files that do not exist
/// are compared as absolute paths.
[[nodiscard]] bool sameFile(const QString& a, const QString& b);

} // namespace lumora::settingsplace
