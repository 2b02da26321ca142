/*
 * Turns the arguments of either program into one Parsed value, then acts on the part of it that
 * needs no window. parseProcess() gathers the arguments, XSCREENSAVER_WINDOW and the program's
 * path and hands the first two to parse(), which picks one of three readings: the setup program's,
 * the host options or the Windows-style switch. The readers report trouble by setting `action` and
 * `message` and print nothing themselves. respond() then prints the answer and gives an exit
 * status, or gives nothing when the action is still Run, so it has to be asked before the program
 * starts its show or dialog.
 */
#include "commandline.h"

#include "console.h"
#include "errors.h"
#include "xscreensaverrc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>

namespace lumora::commandline {

namespace {

const QString rootOption = QStringLiteral("--root");
const QString windowIdOption = QStringLiteral("--window-id");

QString programName(Program program)
{
    return program == Program::Saver ? QStringLiteral("lumora") : QStringLiteral("lumorasetup");
}

// Takes `parsed` by value and hands the changed copy back, so a reader can leave with one return
// statement and what was already filled in, such as `command`, is kept.
Parsed usageError(Parsed parsed, const QString& message)
{
    parsed.action = Action::UsageError;
    parsed.message = message;
    return parsed;
}

/// Help or Version when `arg` asks for them: both programs answer these before anything else.
std::optional<Action> informationAsked(const QString& arg)
{
    if (arg == QLatin1String("--help"))
        return Action::Help;
    if (arg == QLatin1String("--version"))
        return Action::Version;
    return std::nullopt;
}

/// The host window XSCREENSAVER_WINDOW names; BadWindow in `parsed` when it names none.
std::optional<HostWindow> hostFromVariable(const QString& value, Parsed& parsed)
{
    // On failure the caller stores the empty result in `host` while `mode` may already be Show, so
    // `action` has to be looked at before either of them.
    if (const std::optional<quint32> id = windowIdFromText(value))
        return HostWindow {false, *id};
    parsed.action = Action::BadWindow;
    parsed.message
        = QCoreApplication::translate("CommandLine", "XSCREENSAVER_WINDOW=\"%1\" names no window")
              .arg(value);
    return std::nullopt;
}

// The first argument that asks for something or is unknown decides: "--help --x" gives Help, "--x
// --help" a usage error. Arguments without two leading dashes are passed over and leave the action
// at Run.
Parsed parseSetup(const QStringList& arguments, Parsed parsed)
{
    // The setup program takes no arguments; only the ones meant for this side are answered.
    for (const QString& arg : arguments) {
        if (const std::optional<Action> asked = informationAsked(arg)) {
            parsed.action = *asked;
            return parsed;
        }
        if (arg.startsWith(QLatin1String("--")))
            return usageError(parsed,
                QCoreApplication::translate("CommandLine", "unknown option \"%1\"").arg(arg));
    }
    return parsed;
}

// `variable` is the host's window text, already empty-checked by parse(). The options are only
// collected in the loop and weighed after it, so their order does not matter between --root and
// --window-id.
Parsed parseHostOptions(
    const QStringList& arguments, const std::optional<QString>& variable, Parsed parsed)
{
    bool root = false;
    std::optional<QString> windowId;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        // `arg` is a copy brought to the two-dash form for comparing; the messages below quote
        // arguments[i], which is what the user typed.
        QString arg = arguments[i];
        // XScreenSaver's hacks take their options with one dash or two.
        if (arg.startsWith(QLatin1Char('-')) && !arg.startsWith(QLatin1String("--")))
            arg.prepend(QLatin1Char('-'));
        // Returning here leaves the remaining arguments unread and `mode` at Other, since Show is
        // set only after the loop.
        if (const std::optional<Action> asked = informationAsked(arg)) {
            parsed.action = *asked;
            return parsed;
        }
        if (arg == QLatin1String("--install-xscreensaver")) {
            parsed.action = Action::InstallXScreenSaver;
            return parsed;
        }
        if (arg == QLatin1String("--uninstall-xscreensaver")) {
            parsed.action = Action::UninstallXScreenSaver;
            return parsed;
        }
        if (arg == rootOption) {
            root = true;
        } else if (arg == windowIdOption) {
            if (i + 1 >= arguments.size())
                return usageError(parsed,
                    QCoreApplication::translate("CommandLine", "%1 needs a window id")
                        .arg(arguments[i]));
            // The next argument is taken whatever it looks like, and the index moves past it so
            // that it is not read as an option. "--window-id --root" thus ends as BadWindow, with
            // "--root" as the bad id. When the option is repeated, the last id wins.
            windowId = arguments[++i];
        } else if (arg.startsWith(windowIdOption + QLatin1Char('='))) {
            // The 1 skips the equals sign: "--window-id=0x1a" leaves "0x1a". An empty rest still
            // counts as a given id and is refused as BadWindow below.
            windowId = arg.mid(windowIdOption.size() + 1);
        } else if (arguments[i].startsWith(QLatin1Char('-'))) {
            return usageError(parsed,
                QCoreApplication::translate("CommandLine", "unknown option \"%1\"")
                    .arg(arguments[i]));
        } else {
            return usageError(parsed,
                QCoreApplication::translate("CommandLine", "unexpected \"%1\"").arg(arguments[i]));
        }
    }

    parsed.mode = slideshow::RunMode::Show;
    // An explicit id wins over --root, and a bad one is an error even when --root or the variable
    // could supply a window.
    if (windowId) {
        // The window the host names on the command line comes before its variable.
        if (const std::optional<quint32> id = windowIdFromText(*windowId)) {
            parsed.host = HostWindow {false, *id};
        } else {
            parsed.action = Action::BadWindow;
            parsed.message = QCoreApplication::translate("CommandLine", "\"%1\" is not a window id")
                                 .arg(*windowId);
        }
    } else if (root) {
        // The real root window is used only when the variable is unset or empty. A variable that
        // holds no valid id gives BadWindow and does not fall back to the root.
        parsed.host = variable ? hostFromVariable(*variable, parsed) : HostWindow {true, 0};
    }
    return parsed;
}

} // namespace

QString version()
{
    return QStringLiteral(LUMORA_VERSION);
}

// The pattern settles the form first, so signs, inner spaces and a bare "0x" never reach the
// number conversion; spaces around the id are allowed.
std::optional<quint32> windowIdFromText(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^\\s*(0[xX][0-9a-fA-F]+|[0-9]+)\\s*$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QString digits = match.captured(1);
    // The base is chosen here and passed on explicitly: "0x1a" is read as "1a" in base 16, giving
    // 26, while "010" is decimal 10 and not octal.
    const bool hex
        = digits.size() > 1 && (digits[1] == QLatin1Char('x') || digits[1] == QLatin1Char('X'));
    bool ok = false;
    // Read as 64 bits so that an id just too large is seen and not cut short: 4294967296 converts
    // well and fails the range check, while a number beyond 64 bits clears `ok`.
    const qulonglong id = hex ? digits.mid(2).toULongLong(&ok, 16) : digits.toULongLong(&ok, 10);
    // An X window id is 32 bits wide; 0 is None.
    if (!ok || id == 0 || id > 0xFFFFFFFFu)
        return std::nullopt;
    return static_cast<quint32>(id);
}

Parsed parse(Program program, const QStringList& arguments,
    const std::optional<QString>& xscreensaverWindow, System system)
{
    Parsed parsed;
    // Filled before the readings part, so every result carries it, errors included.
    parsed.command = arguments.join(QLatin1Char(' '));
    if (program == Program::Setup)
        return parseSetup(arguments, parsed);
    if (system == System::Windows) {
        // Only a person asks for these; whatever else is not a switch ends the saver at once.
        if (const std::optional<Action> asked = informationAsked(arguments.value(0)))
            parsed.action = *asked;
        else
            parsed.mode = slideshow::parseSwitch(parsed.command);
        return parsed;
    }

    // An unset or empty variable names no host.
    const std::optional<QString> variable
        = xscreensaverWindow && !xscreensaverWindow->isEmpty() ? xscreensaverWindow : std::nullopt;
    // value(0) gives an empty string when there are no arguments; that is no host option, so an
    // empty command line goes to parseSwitch().
    const QString first = arguments.value(0);
    // Only the first argument chooses the reading. With one dash just -root and -window-id count
    // here, so "-help" alone is read as a switch, whereas "-root -help" reaches parseHostOptions()
    // and gives Help.
    const bool hostOption = first.startsWith(QLatin1String("--")) || first == QLatin1String("-root")
        || first == QLatin1String("-window-id") || first.startsWith(QLatin1String("-window-id="));
    if (hostOption)
        return parseHostOptions(arguments, variable, parsed);

    // Everything else is a Windows-style switch: its first two characters decide.
    parsed.mode = slideshow::parseSwitch(parsed.command);
    // XScreenSaver runs the command line the user typed, "/S" too, naming its window this way.
    if (parsed.mode == slideshow::RunMode::Show && variable)
        parsed.host = hostFromVariable(*variable, parsed);
    return parsed;
}

Parsed parseProcess(Program program, int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // A variable that is set but empty arrives as an empty string, which parse() treats like an
    // unset one.
    const char* variable = std::getenv("XSCREENSAVER_WINDOW");
    Parsed parsed = parse(program, arguments,
        variable ? std::optional<QString>(QString::fromLocal8Bit(variable)) : std::nullopt);
    // A bare name was found on PATH; the link in a hosts' folder leads to the program itself.
    const QString self = argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString();
    // A name with a slash is already a path, perhaps relative to the current folder. If nothing is
    // found, the canonical path is empty and respond() falls back to the bare program name.
    const QString found
        = self.contains(QLatin1Char('/')) ? self : QStandardPaths::findExecutable(self);
    parsed.executable = QFileInfo(found).canonicalFilePath();
    return parsed;
}

QString usage(Program program, System system)
{
    // This paragraph closes the text of both programs; only the place of the per-user file differs
    // by system.
    const QString place = system == System::Windows
        ? QCoreApplication::translate("CommandLine",
            "Settings: \"lumora.ini\" beside the programs when that folder (or the file) is\n"
            "writable for you, otherwise %APPDATA%\\Lumora\\lumora.ini, first copied from a\n"
            "lumora.ini beside the programs when there is one. Both programs use the same\n"
            "file.\n")
        : QCoreApplication::translate("CommandLine",
            "Settings: \"lumora.ini\" beside the programs when that folder (or the file) is\n"
            "writable for you, otherwise $XDG_CONFIG_HOME/lumora/lumora.ini\n"
            "(~/.config/lumora/lumora.ini), first copied from a lumora.ini beside the\n"
            "programs when there is one. Both programs use the same file.\n");
    if (program == Program::Setup) {
        return QCoreApplication::translate("CommandLine",
                   "Usage: lumorasetup\n"
                   "       lumorasetup --help | --version\n"
                   "\n"
                   "Opens the settings dialog of the Lumora screen saver.\n"
                   "\n")
            + place;
    }
    // The saver's switches and the closing lines read the same on both systems.
    const QString showSwitches = QCoreApplication::translate("CommandLine",
        "A picture-slideshow screen saver.\n"
        "  /S              run the show on every screen; a key or the mouse ends it\n"
        "  /C              open the settings dialog (as lumorasetup does)\n"
        "  /P              end at once: there is no preview\n"
        "                  Only the first two characters count (/s, /c:123); anything\n"
        "                  else ends at once.\n");
    const QString helpSwitches = QCoreApplication::translate("CommandLine",
        "  --help          show this text\n"
        "  --version       show the version\n"
        "\n");
    if (system == System::Windows) {
        return QCoreApplication::translate("CommandLine",
                   "Usage: lumora.scr /S | /C | /P\n"
                   "       lumora.scr --help | --version\n"
                   "\n")
            + showSwitches + helpSwitches + place;
    }
    return QCoreApplication::translate("CommandLine",
               "Usage: lumora /S | /C | /P\n"
               "       lumora --root | --window-id ID\n"
               "       lumora --help | --version\n"
               "\n")
        + showSwitches
        + QCoreApplication::translate("CommandLine",
            "  --root          run the show in the window XSCREENSAVER_WINDOW names, or on\n"
            "                  the root window; the saver host (XScreenSaver,\n"
            "                  mate-screensaver) ends it\n"
            "  --window-id ID  run the show in window ID (decimal, or hexadecimal after 0x)\n"
            "                  -root and -window-id ID work too; with XSCREENSAVER_WINDOW\n"
            "                  set, /S runs the show in that window\n"
            "  --install-xscreensaver\n"
            "                  make Lumora XScreenSaver's one saver in ~/.xscreensaver\n"
            "  --uninstall-xscreensaver\n"
            "                  give ~/.xscreensaver back as it was before\n")
        + helpSwitches + place;
}

QString versionText(Program program)
{
    return programName(program) + QLatin1Char(' ') + version() + QLatin1Char('\n');
}

// Status 0 means the request was carried out, 1 a window or ~/.xscreensaver that could not be
// used, 2 a malformed command line.
std::optional<int> respond(Program program, const Parsed& parsed)
{
    const auto print = [](std::FILE* stream, const QString& text) {
        std::fputs(text.toLocal8Bit().constData(), stream);
        // Without the flush, text for a pipe or a file could stay in the buffer after this
        // returns.
        std::fflush(stream);
    };
    const QString name = programName(program);
    // Has to come before the first print below; a normal start leaves the console alone.
    if (parsed.action != Action::Run)
        console::useStartingConsole();
    switch (parsed.action) {
    case Action::Run:
        return std::nullopt;
    case Action::Help:
        print(stdout, usage(program));
        return 0;
    case Action::Version:
        print(stdout, versionText(program));
        return 0;
    case Action::UsageError:
        print(stderr,
            name + QStringLiteral(": ") + parsed.message + QStringLiteral("\n\n") + usage(program));
        return 2;
    case Action::BadWindow:
        print(stderr, name + QStringLiteral(": ") + parsed.message + QLatin1Char('\n'));
        return 1;
    case Action::InstallXScreenSaver:
    case Action::UninstallXScreenSaver:
        // parse() gives these two actions only for the saver on Linux. An Error from either call
        // becomes one line on stderr and status 1; other exceptions pass through to the caller.
        try {
            const QString rc = QDir::homePath() + QStringLiteral("/.xscreensaver");
            print(stdout,
                (parsed.action == Action::InstallXScreenSaver ? xscreensaverrc::install(
                     rc, parsed.executable.isEmpty() ? name : parsed.executable)
                                                              : xscreensaverrc::uninstall(rc))
                    + QLatin1Char('\n'));
        } catch (const Error& e) {
            print(stderr, name + QStringLiteral(": ") + e.description() + QLatin1Char('\n'));
            return 1;
        }
        return 0;
    }
    // Each case above returns, so only a value outside the enumeration gets here, and it is
    // treated like Run.
    return std::nullopt;
}

} // namespace lumora::commandline
