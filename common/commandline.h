#pragma once

#include "slideshow.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

/// The command line of both programs: the Windows-style switches, on Linux the options a
/// desktop's saver host passes (XScreenSaver's, which mate-screensaver shares), --help and
/// --version. Read before any window system is touched, so help works with no display.
namespace lumora::commandline {

/// Whose conventions the command line follows. On Windows the saver knows the switches alone,
/// exactly as the control panel passes them, and the settings live where Windows keeps them.
enum class System { Linux, Windows };

/// The system the programs are built for.
#ifdef Q_OS_WIN
constexpr System thisSystem = System::Windows;
#else
constexpr System thisSystem = System::Linux;
#endif

/// Which program reads the command line: only the saver knows the host options and switches.
enum class Program { Saver, Setup };

/// What the command line asks for.
enum class Action {
    Run, ///< start the program; `mode` and `host` say how
    Help, ///< print usage() on stdout and end with status 0
    Version, ///< print versionText() on stdout and end with status 0
    UsageError, ///< a malformed or unknown option: `message` and usage() on stderr, status 2
    BadWindow, ///< a window id that cannot be used: `message` on stderr, status 1
    /// make Lumora XScreenSaver's one saver in ~/.xscreensaver, run as `executable`
    InstallXScreenSaver,
    /// give ~/.xscreensaver back as it was before InstallXScreenSaver, later changes kept
    UninstallXScreenSaver,
};

/// A window that the saver's host owns; the show draws inside it.
struct HostWindow
{
    /// True for the screen's root window (--root without XSCREENSAVER_WINDOW); `id` is then 0.
    bool root = false;
    /// The X window's id.
    quint32 id = 0;

    friend bool operator==(const HostWindow&, const HostWindow&) = default;
};

/// A command line, read.
struct Parsed
{
    Action action = Action::Run;
    /// The saver's mode: the first two characters of a Windows-style command line, or Show for
    /// the host options. Always Other for the setup program.
    slideshow::RunMode mode = slideshow::RunMode::Other;
    /// The window to draw in, for the host options and for "/S" under XScreenSaver.
    std::optional<HostWindow> host;
    /// The arguments joined by single spaces, as the Windows-style switch reads them.
    QString command;
    /// What is wrong, for UsageError and BadWindow: one line, no program name.
    QString message;
    /// The running program's full path, as parseProcess finds it; empty from parse().
    QString executable;

    friend bool operator==(const Parsed&, const Parsed&) = default;
};

/// The version of both programs.
[[nodiscard]] QString version();

/// Reads the arguments after the program's name. `xscreensaverWindow` is the value of the
/// XSCREENSAVER_WINDOW variable, nothing when it is unset; Windows has no such host.
[[nodiscard]] Parsed parse(Program program, const QStringList& arguments,
    const std::optional<QString>& xscreensaverWindow = std::nullopt, System system = thisSystem);

/// The arguments of the running process, its full path and its XSCREENSAVER_WINDOW, read
/// without a QCoreApplication.
[[nodiscard]] Parsed parseProcess(Program program, int argc, char* argv[]);

/// A window id as hosts write it: decimal, or hexadecimal after "0x"; nothing when the text is
/// not the id of a window (0 is no window).
[[nodiscard]] std::optional<quint32> windowIdFromText(const QString& text);

/// The usage text: the switches, the host options and where the settings file lives.
[[nodiscard]] QString usage(Program program, System system = thisSystem);
/// The program's name and version, one line.
[[nodiscard]] QString versionText(Program program);

/// Prints what Help, Version, UsageError and BadWindow ask for, on the console the program was
/// started from, and returns the exit status; nothing for Run, when the program is to start.
[[nodiscard]] std::optional<int> respond(Program program, const Parsed& parsed);

} // namespace lumora::commandline
