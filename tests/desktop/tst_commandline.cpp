// The command line of both programs: the parser's rules as a table, and the real programs
// answering --help, --version and unknown options with no display at all.
#include "commandline.h"
#include "errors.h"
#include "xscreensaverrc.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <thread>

using namespace lumora;
using namespace lumora::commandline;
using slideshow::RunMode;

// QTest::addColumn and QFETCH carry each table value in a QVariant, which needs the type known to
// Qt's meta-type system. The macro specialises a Qt template, so it stands outside every namespace
// and ahead of the first table that uses Parsed.
Q_DECLARE_METATYPE(lumora::commandline::Parsed)

namespace {

// Expected result for a line that starts the program in some mode. The action is not set, so these
// rows rest on the default Parsed gives it; the host stays empty unless a row names one.
Parsed run(RunMode mode, const QString& command, std::optional<HostWindow> host = std::nullopt)
{
    Parsed p;
    p.mode = mode;
    p.command = command;
    p.host = host;
    return p;
}

// Expected result for a line that is answered or refused instead of run. Mode and host keep their
// defaults, and saverOnWindows() compares the mode of such rows too, so parse() must leave it
// untouched for --help and --version.
Parsed ends(Action action, const QString& command, const QString& message = {})
{
    Parsed p;
    p.action = action;
    p.command = command;
    p.message = message;
    return p;
}

/// Runs a program with no display: no X or Wayland server named, Qt's default platform.
struct Result
{
    // Stays -1 when the program timed out, failed to start or crashed. No row expects -1, so each
    // of these fails the status comparison.
    int status = -1;
    QString out;
    QString err;
};

// The child gets a copy of this process's environment with the display variables taken out, so a
// test gives the same answer on a desktop and on a build machine. Output and errors are kept
// apart, because the tests check that one is empty while the other has text.
Result runProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too, as it could choose a platform that needs no display and so hide
    // the refusal under test. XSCREENSAVER_WINDOW would hand a window to /S and --root.
    for (const char* name :
        {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XSCREENSAVER_WINDOW"})
        env.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    // False after 60 seconds or when the program could not be started. Leaving here destroys the
    // QProcess, which kills a child still running.
    if (!process.waitForFinished(60000))
        return {};
    // Windows' C streams write text with CR LF line ends.
    const auto text = [](const QByteArray& bytes) {
        // Both sides of a later comparison pass through here, so the expected texts can be written
        // with plain line feeds for either system.
        return QString::fromLocal8Bit(bytes).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    };
    // An exit code means something only after a normal exit; a crash is turned into -1 so that it
    // cannot pass for a status of 0.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        text(process.readAllStandardOutput()), text(process.readAllStandardError())};
}

} // namespace

// Qt Test pairs each slot with the one of the same name ending in _data, which fills its table,
// and calls the slot once per row. Most slots call the parser or the file editor directly;
// programsWithoutDisplay(), runWithoutDisplay() and installXScreenSaver() start the built
// programs.
class tst_commandline : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void saver_data();
    void saver();
    void saverOnWindows_data();
    void saverOnWindows();
    void usageNamesTheSettingsPlace();
    void setup_data();
    void setup();
    void windowId_data();
    void windowId();
    void programsWithoutDisplay_data();
    void programsWithoutDisplay();
    void runWithoutDisplay_data();
    void runWithoutDisplay();
    void xscreensaverFile_data();
    void xscreensaverFile();
    void uninstallGivesBack_data();
    void uninstallGivesBack();
    void installXScreenSaver_data();
    void installXScreenSaver();
    void installWhileRewritten();
};

// Each row gives the arguments, the host's variable and the full expected result. The expected
// command is the arguments joined by single blanks, also when the line is refused, so "--window-id
// 0" comes back as typed beside its error.
void tst_commandline::saver_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("variable"); // XSCREENSAVER_WINDOW; "-" for unset
    QTest::addColumn<Parsed>("expected");

    // Unset needs a mark of its own because an empty QString already stands for a variable that is
    // set but empty, which is a separate row below.
    const QString unset = QStringLiteral("-");
    // The flag for the root window comes first, then the id. 42 is 0x2a, so the decimal and
    // hexadecimal rows can share this value.
    const HostWindow w42 {false, 42};
    const HostWindow root {true, 0};
    const QStringList none;
    // Splits at every blank and drops empty parts, so an argument that itself contains a blank
    // cannot be written with this helper.
    const auto args = [](const char* text) {
        return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    };

    // Windows-style switches: the first two characters, whatever follows.
    QTest::newRow("/S") << args("/S") << unset << run(RunMode::Show, "/S");
    QTest::newRow("/s lower case") << args("/s") << unset << run(RunMode::Show, "/s");
    // Only "/c" decides the mode. The number after the colon is neither read nor checked, but
    // stays in the command text.
    QTest::newRow("/c:1234") << args("/c:1234") << unset << run(RunMode::Configure, "/c:1234");
    QTest::newRow("/p 1234") << args("/p 1234") << unset << run(RunMode::Preview, "/p 1234");
    QTest::newRow("/x ends silently") << args("/x") << unset << run(RunMode::Other, "/x");
    QTest::newRow("empty") << none << unset << run(RunMode::Other, QString());
    // Alone on the line, "-x" counts as an unknown switch and ends quietly. After --root the same
    // text is an unknown option and an error, as a later row shows.
    QTest::newRow("one dash is a switch") << args("-x") << unset << run(RunMode::Other, "-x");
    // A switch in first place settles the line, so the unknown option after it raises no error.
    // The other way round, "--root /S" is refused.
    QTest::newRow("/S then --foo") << args("/S --foo") << unset << run(RunMode::Show, "/S --foo");
    QTest::newRow("/s under XScreenSaver")
        << args("/s") << QStringLiteral("0x2a") << run(RunMode::Show, "/s", w42);
    // An empty variable counts as unset: the show runs with no host. Other text that is no id,
    // such as "junk", is an error instead.
    QTest::newRow("/S, empty variable") << args("/S") << QString() << run(RunMode::Show, "/S");
    // The window variable matters only to a line that shows the saver. With /C, with /P and with
    // no switch, the valid id 42 must leave the host empty.
    QTest::newRow("/C ignores the variable")
        << args("/C") << QStringLiteral("42") << run(RunMode::Configure, "/C");
    QTest::newRow("/P ignores the variable")
        << args("/P") << QStringLiteral("42") << run(RunMode::Preview, "/P");
    QTest::newRow("no switch ignores the variable")
        << none << QStringLiteral("42") << run(RunMode::Other, QString());
    // A wrong variable stops the show rather than falling back to a window of the saver's own. The
    // message quotes the value, so a user can find where it came from.
    QTest::newRow("/S, variable names no window")
        << args("/S") << QStringLiteral("junk")
        << ends(Action::BadWindow, "/S", "XSCREENSAVER_WINDOW=\"junk\" names no window");

    // The host's options.
    QTest::newRow("--root") << args("--root") << unset << run(RunMode::Show, "--root", root);
    // The host's options are accepted with one dash or two, so "-root" has to be recognised before
    // the rule that takes one dash for a switch.
    QTest::newRow("-root") << args("-root") << unset << run(RunMode::Show, "-root", root);
    // A window named by the variable is preferred to the root window: the expected host is {false,
    // 42}, not {true, 0}.
    QTest::newRow("--root in the variable's window")
        << args("--root") << QStringLiteral("42") << run(RunMode::Show, "--root", w42);
    QTest::newRow("--window-id decimal")
        << args("--window-id 42") << unset << run(RunMode::Show, "--window-id 42", w42);
    QTest::newRow("-window-id hex")
        << args("-window-id 0x2A") << unset << run(RunMode::Show, "-window-id 0x2A", w42);
    QTest::newRow("--window-id=") << args("--window-id=0x2a") << unset
                                  << run(RunMode::Show, "--window-id=0x2a", w42);
    // An id on the command line beats the variable, so 42 is used and 7 is dropped. With the rows
    // around it this fixes the order: --window-id, then the variable, then --root.
    QTest::newRow("--window-id before the variable") << args(
        "--window-id 42") << QStringLiteral("7") << run(RunMode::Show, "--window-id 42", w42);
    QTest::newRow("--root and --window-id") << args("--root --window-id 42") << unset
                                            << run(RunMode::Show, "--root --window-id 42", w42);
    // An id that cannot be used is BadWindow, not UsageError. The difference reaches the caller:
    // programsWithoutDisplay() expects exit status 1 for the first and 2 for the second.
    QTest::newRow("--window-id of no window")
        << args("--window-id 0") << unset
        << ends(Action::BadWindow, "--window-id 0", "\"0\" is not a window id");
    QTest::newRow("--window-id not a number")
        << args("--window-id x1") << unset
        << ends(Action::BadWindow, "--window-id x1", "\"x1\" is not a window id");
    QTest::newRow("--root, variable names no window")
        << args("--root") << QStringLiteral("0x")
        << ends(Action::BadWindow, "--root", "XSCREENSAVER_WINDOW=\"0x\" names no window");

    // Help, version, mistakes.
    QTest::newRow("--help") << args("--help") << unset << ends(Action::Help, "--help");
    QTest::newRow("--version") << args("--version") << unset << ends(Action::Version, "--version");
    // Help wins over an option already accepted before it. After a mistake it does not: "--foo
    // --help" below reports the mistake, since the arguments are judged from left to right.
    QTest::newRow("--root --help")
        << args("--root --help") << unset << ends(Action::Help, "--root --help");
    QTest::newRow("--foo") << args("--foo") << unset
                           << ends(Action::UsageError, "--foo", "unknown option \"--foo\"");
    QTest::newRow("--") << args("--") << unset
                        << ends(Action::UsageError, "--", "unknown option \"--\"");
    QTest::newRow("--root -x") << args("--root -x") << unset
                               << ends(Action::UsageError, "--root -x", "unknown option \"-x\"");
    QTest::newRow("--root /S") << args("--root /S") << unset
                               << ends(Action::UsageError, "--root /S", "unexpected \"/S\"");
    // A missing id is a mistake in how the line is written, hence UsageError, unlike an id that is
    // present but names no window.
    QTest::newRow("--window-id without id")
        << args("--window-id") << unset
        << ends(Action::UsageError, "--window-id", "--window-id needs a window id");
    QTest::newRow("--foo before --help")
        << args("--foo --help") << unset
        << ends(Action::UsageError, "--foo --help", "unknown option \"--foo\"");
}

void tst_commandline::saver()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, variable);
    QFETCH(Parsed, expected);
    // Turns the table's "-" into no value at all. An empty string stays a value, so parse() can
    // tell a variable that is empty from one that is unset.
    const std::optional<QString> env
        = variable == QLatin1String("-") ? std::nullopt : std::optional<QString>(variable);
    // The Linux desktop's conventions, wherever the test runs.
    const Parsed got = parse(Program::Saver, arguments, env, System::Linux);
    // Enumerators are compared as ints so that a failing row prints both values.
    QCOMPARE(int(got.action), int(expected.action));
    QCOMPARE(got.message, expected.message);
    // A line that is answered or refused starts nothing, so its mode is left unchecked here.
    if (expected.action == Action::Run)
        QCOMPARE(int(got.mode), int(expected.mode));
    // This comes before the fields are read: QCOMPARE leaves the function when it fails, so
    // got.host is dereferenced below only when it holds a window.
    QCOMPARE(got.host.has_value(), expected.host.has_value());
    if (expected.host) {
        QCOMPARE(got.host->root, expected.host->root);
        QCOMPARE(got.host->id, expected.host->id);
    }
    QCOMPARE(got.command, expected.command);
}

// There is no column for the variable, because saverOnWindows() passes the same valid id with
// every row and expects it to be ignored.
void tst_commandline::saverOnWindows_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Parsed>("expected");
    const auto args = [](const char* text) {
        return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    };
    // The switches exactly as the control panel passes them; nothing else but help is known.
    QTest::newRow("/S") << args("/S") << run(RunMode::Show, "/S");
    QTest::newRow("/s") << args("/s") << run(RunMode::Show, "/s");
    QTest::newRow("/C") << args("/C") << run(RunMode::Configure, "/C");
    QTest::newRow("/c:1234") << args("/c:1234") << run(RunMode::Configure, "/c:1234");
    QTest::newRow("/P 1234") << args("/P 1234") << run(RunMode::Preview, "/P 1234");
    QTest::newRow("/p:1234") << args("/p:1234") << run(RunMode::Preview, "/p:1234");
    QTest::newRow("/a ends") << args("/a") << run(RunMode::Other, "/a");
    QTest::newRow("empty ends") << QStringList() << run(RunMode::Other, QString());
    // Options that name a host on Linux are plain text here: the mode is Other, with no host and
    // no error message. A saver started this way simply ends.
    QTest::newRow("--root is no host here") << args("--root") << run(RunMode::Other, "--root");
    QTest::newRow("--window-id is no host here")
        << args("--window-id 42") << run(RunMode::Other, "--window-id 42");
    QTest::newRow("--install-xscreensaver ends")
        << args("--install-xscreensaver") << run(RunMode::Other, "--install-xscreensaver");
    QTest::newRow("--foo ends without a word") << args("--foo") << run(RunMode::Other, "--foo");
    // As on Linux, the first argument decides when it is a switch, so --help after /S is not
    // answered.
    QTest::newRow("/S --help shows") << args("/S --help") << run(RunMode::Show, "/S --help");
    QTest::newRow("--help") << args("--help") << ends(Action::Help, "--help");
    QTest::newRow("--version") << args("--version") << ends(Action::Version, "--version");
}

void tst_commandline::saverOnWindows()
{
    QFETCH(QStringList, arguments);
    QFETCH(Parsed, expected);
    // XScreenSaver's variable means nothing on Windows, even for /S.
    const Parsed got = parse(Program::Saver, arguments, QStringLiteral("0x2a"), System::Windows);
    QCOMPARE(int(got.action), int(expected.action));
    QCOMPARE(got.message, expected.message);
    // Compared for every row, the two answered ones included; for those it must still be the
    // default mode that ends() left in place.
    QCOMPARE(int(got.mode), int(expected.mode));
    QVERIFY(!got.host);
    QCOMPARE(got.command, expected.command);
}

// The system is a parameter of usage(), so both texts can be checked wherever the test runs. Each
// must name its own settings place and nothing of the other system's.
void tst_commandline::usageNamesTheSettingsPlace()
{
    for (const Program program : {Program::Saver, Program::Setup}) {
        const QString onLinux = usage(program, System::Linux);
        const QString onWindows = usage(program, System::Windows);
        QVERIFY(onLinux.contains(QLatin1String("$XDG_CONFIG_HOME/lumora/lumora.ini")));
        QVERIFY(!onLinux.contains(QLatin1String("APPDATA")));
        QVERIFY(onWindows.contains(QLatin1String("%APPDATA%\\Lumora\\lumora.ini")));
        QVERIFY(!onWindows.contains(QLatin1String("XDG")));
        // Windows has no saver host to name a window.
        QVERIFY(!onWindows.contains(QLatin1String("--window-id")));
    }
    // Proves that the check in the loop means something: a usage text that had lost --window-id
    // altogether would pass there on Windows and fail here.
    QVERIFY(usage(Program::Saver, System::Linux).contains(QLatin1String("--window-id")));
}

// The action travels as an int, which needs no meta-type declaration of its own.
void tst_commandline::setup_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");

    QTest::newRow("none") << QStringList() << int(Action::Run);
    // The setup program has no switches, so text without leading dashes is let through and the
    // dialog opens.
    QTest::newRow("anything else is ignored") << QStringList {"/S", "x"} << int(Action::Run);
    QTest::newRow("--help") << QStringList {"--help"} << int(Action::Help);
    // Help and version are found wherever they stand on the line, here after a word that is
    // ignored.
    QTest::newRow("--version after other text")
        << QStringList {"x", "--version"} << int(Action::Version);
    // An option of the other program is refused like an unknown one, rather than ignored as "/S"
    // is.
    QTest::newRow("--root is the saver's") << QStringList {"--root"} << int(Action::UsageError);
    QTest::newRow("--foo") << QStringList {"--foo"} << int(Action::UsageError);
}

void tst_commandline::setup()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    // The host's window means nothing to the setup program.
    const Parsed got = parse(Program::Setup, arguments, QStringLiteral("42"));
    QCOMPARE(int(got.action), action);
    QVERIFY(!got.host);
    // The mode belongs to the saver. It must stay Other in each row, even for the one that passes
    // "/S".
    QCOMPARE(int(got.mode), int(RunMode::Other));
}

// The id column is 64 bits wide so that -1 can mark a refusal without clashing with a real id,
// which may be any 32-bit value except 0.
void tst_commandline::windowId_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("id"); // -1: not a window id

    QTest::newRow("decimal") << QStringLiteral("12582919") << qint64(12582919);
    QTest::newRow("hex") << QStringLiteral("0xC00007") << qint64(0xC00007);
    QTest::newRow("hex, upper-case X") << QStringLiteral("0XABC") << qint64(0xABC);
    QTest::newRow("spaces around") << QStringLiteral(" 0x10 ") << qint64(16);
    // 0xFFFFFFFF is 4294967295, the last value a quint32 holds. The next row is one more and must
    // be refused; cut to 32 bits it would become 0.
    QTest::newRow("largest") << QStringLiteral("0xFFFFFFFF") << qint64(0xFFFFFFFF);
    QTest::newRow("beyond 32 bits") << QStringLiteral("4294967296") << qint64(-1);
    // Too large even for a 64-bit conversion, so a parser that converts to a wide type first and
    // compares afterwards still has to notice the overflow.
    QTest::newRow("beyond 64 bits") << QStringLiteral("0x1FFFFFFFFFFFFFFFF") << qint64(-1);
    QTest::newRow("zero") << QStringLiteral("0x0") << qint64(-1);
    QTest::newRow("negative") << QStringLiteral("-5") << qint64(-1);
    // Many number readers take a leading sign. Here only digits, or 0x and hexadecimal digits,
    // make an id, with blanks around them allowed.
    QTest::newRow("plus sign") << QStringLiteral("+5") << qint64(-1);
    // Without the 0x prefix the text is read as decimal, so "ff" is refused rather than taken for
    // 255.
    QTest::newRow("hex digits without 0x") << QStringLiteral("ff") << qint64(-1);
    QTest::newRow("trailing text") << QStringLiteral("12abc") << qint64(-1);
    QTest::newRow("bare 0x") << QStringLiteral("0x") << qint64(-1);
    QTest::newRow("empty") << QString() << qint64(-1);
}

void tst_commandline::windowId()
{
    QFETCH(QString, text);
    QFETCH(qint64, id);
    const std::optional<quint32> got = windowIdFromText(text);
    // No value becomes -1, which lets one comparison cover both the accepted and the refused rows.
    QCOMPARE(got ? qint64(*got) : qint64(-1), id);
}

void tst_commandline::programsWithoutDisplay_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("name");
    // LUMORA_EXE and LUMORASETUP_EXE are string literals with the paths of the built programs,
    // supplied by the build. The second column is the name each program must give itself in its
    // output.
    QTest::newRow("lumora") << QStringLiteral(LUMORA_EXE) << QStringLiteral("lumora");
    QTest::newRow("lumorasetup") << QStringLiteral(LUMORASETUP_EXE)
                                 << QStringLiteral("lumorasetup");
}

void tst_commandline::programsWithoutDisplay()
{
    QFETCH(QString, program);
    QFETCH(QString, name);

    const Result help = runProgram(program, {QStringLiteral("--help")});
    QCOMPARE(help.status, 0);
    // On failure the whole text is printed, since the bare condition would not show what the
    // program said.
    QVERIFY2(help.out.startsWith(QStringLiteral("Usage: ") + name), qPrintable(help.out));
    QVERIFY2(help.out.contains(thisSystem == System::Windows ? QStringLiteral("Lumora\\lumora.ini")
                                                             : QStringLiteral("lumora/lumora.ini")),
        qPrintable(help.out));
    QVERIFY2(help.err.isEmpty(), qPrintable(help.err));

    const Result version = runProgram(program, {QStringLiteral("--version")});
    QCOMPARE(version.status, 0);
    // Compared whole, line end included, so an extra line on the output is caught as well.
    QCOMPARE(version.out, name + QStringLiteral(" 1.00\n"));
    QVERIFY2(version.err.isEmpty(), qPrintable(version.err));

    // On Windows the saver takes an unknown option as any text that is not a switch, and starts
    // up to end at once (saverOnWindows): not a usage error.
    if (thisSystem == System::Windows && name == QLatin1String("lumora"))
        return;
    // A usage error exits with 2 and leaves standard output empty, so a script that reads the
    // output does not take the error for a result.
    const Result unknown = runProgram(program, {QStringLiteral("--foo")});
    QCOMPARE(unknown.status, 2);
    QVERIFY(unknown.out.isEmpty());
    QVERIFY2(unknown.err.startsWith(name + QStringLiteral(": unknown option \"--foo\"\n")),
        qPrintable(unknown.err));
    // The message is followed by the same usage text that --help prints, here on standard error.
    QVERIFY2(unknown.err.contains(help.out), qPrintable(unknown.err));

    // Only the saver takes a window id. Its message stands alone, without the usage text, and the
    // exit status is 1 because the option itself was written correctly.
    if (name == QLatin1String("lumora")) {
        const Result bad
            = runProgram(program, {QStringLiteral("--window-id"), QStringLiteral("x")});
        QCOMPARE(bad.status, 1);
        QCOMPARE(bad.err, QStringLiteral("lumora: \"x\" is not a window id\n"));
    }
}

void tst_commandline::runWithoutDisplay_data()
{
    // A skip in the data function skips the test as a whole, before any column or row exists.
    if (thisSystem == System::Windows)
        QSKIP("Every Windows session has its desktop: no display can be missing");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    const QString saver = QStringLiteral(LUMORA_EXE);
    // Ends in a line feed because the test compares all of standard error, not just a part of it.
    const QString noX = QStringLiteral("No X display to open: DISPLAY is not set\n");
    // Lines that ask for nothing to be shown must succeed in silence, so the display may be looked
    // for only after the mode is known.
    QTest::newRow("/x declines") << saver << QStringList {"/x"} << 0 << QString();
    QTest::newRow("/p 1234 declines") << saver << QStringList {"/p", "1234"} << 0 << QString();
    QTest::newRow("nothing declines") << saver << QStringList() << 0 << QString();
    QTest::newRow("/S") << saver << QStringList {"/S"} << 1 << QStringLiteral("lumora: ") + noX;
    QTest::newRow("/C") << saver << QStringList {"/c"} << 1 << QStringLiteral("lumora: ") + noX;
    QTest::newRow("lumorasetup") << QStringLiteral(LUMORASETUP_EXE) << QStringList() << 1
                                 << QStringLiteral("lumorasetup: ") + noX;
}

void tst_commandline::runWithoutDisplay()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    // The window system would abort the program; a switch that declines needs no window.
    const Result result = runProgram(program, arguments);
    QCOMPARE(result.status, status);
    // The comparison is exact, so a warning printed by Qt or any library would fail it too.
    QCOMPARE(result.err, message);
    QVERIFY(result.out.isEmpty());
}

// Each row is a file before the edit and the exact bytes after it. In these literals a doubled
// backslash and n is the two-character mark that closes an entry in the file, while a plain \n is
// a real line end; a lone backslash before a line end continues the list.
void tst_commandline::xscreensaverFile_data()
{
    QTest::addColumn<QByteArray>("existing");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("expected");
    // The place of Lumora's entry in the list, counted from 0. In the random list maze is 0, the
    // disabled bsod 1 and superquadrics 2, so the new entry gets 3.
    QTest::addColumn<int>("selected");
    // False when the list already had an entry for Lumora, which is then renewed in place instead
    // of appended.
    QTest::addColumn<bool>("added");
    // The heading of the list as the editor writes it, whatever spacing the old heading had.
    const QByteArray ours = "programs:\t\t\t\t\t\t\t      \\\n";
    // Each file twice: files copied from Windows end their lines in CR LF, and keep them.
    const auto row = [](const char* name, const QByteArray& existing, const char* program,
                         const QByteArray& expected, int selected, bool added) {
        QTest::newRow(name) << existing << QString::fromUtf8(program) << expected << selected
                            << added;
        const auto crlf = [](QByteArray text) { return text.replace("\n", "\r\n"); };
        // An empty file has no line ends to keep, so a second row would only repeat the first.
        if (!existing.isEmpty())
            QTest::addRow("%s, CR LF", name) << crlf(existing) << QString::fromUtf8(program)
                                             << crlf(expected) << selected << added;
    };
    // With nothing to start from, the result holds just the selection, the mode and a list with
    // one entry, at place 0.
    row("no file yet", QByteArray(), "/usr/bin/lumora",
        "selected:\t0\nmode:\t\tone\n" + ours
            + "\t\t\t\t\"Lumora\"  /usr/bin/lumora --root\t\t\\n\n",
        0, true);
    // A disabled saver still counts in "selected"; the other lines stay as they were.
    row("a random list",
        "timeout:\t0:10:00\nmode:\t\trandom\nselected:\t-1\nprograms:\t\\\n"
        "\t\tmaze -root\t\\n\\\n-\t\tbsod -root\t\\n\\\n"
        "  GL: \t\tsuperquadrics -root\t\\n\n\npointerHysteresis: 10\n",
        "/home/ann/.local/bin/lumora",
        "timeout:\t0:10:00\nmode:\t\tone\nselected:\t3\n" + ours
            + "\t\t\t\tmaze -root\t\t\\n\\\n\t\t\t\t-\t\tbsod -root\t\t\\n\\\n"
              "\t\t\t\tGL: \t\tsuperquadrics -root\t\t\\n\\\n"
              "\t\t\t\t\"Lumora\"  /home/ann/.local/bin/lumora --root\t\t\\n\n"
              "\npointerHysteresis: 10\n",
        3, true);
    // Listed already, disabled and elsewhere: enabled again in its place, with today's path.
    row("listed, disabled",
        "mode: random\nprograms: maze -root \\n\\\n"
        "- \"Lumora\" /opt/old/lumora --root \\n\\\n  bsod -root \\n\n",
        "/usr/bin/lumora",
        "selected:\t1\nmode:\t\tone\n" + ours
            + "\t\t\t\tmaze -root\t\t\\n\\\n\t\t\t\t\"Lumora\"  /usr/bin/lumora --root\t\t"
              "\\n\\\n\t\t\t\tbsod -root\t\t\\n\n",
        1, false);
    // XScreenSaver runs the command through the shell.
    row("a path with a space", "programs: maze -root \\n\n", "/home/ann/my apps/lumora",
        "selected:\t1\nmode:\t\tone\n" + ours
            + "\t\t\t\tmaze -root\t\t\\n\\\n"
              "\t\t\t\t\"Lumora\"  '/home/ann/my apps/lumora' --root\t\t\\n\n",
        1, true);
    // Lines keep their own ends; the new ones end as the first line does.
    QTest::newRow("mixed line ends, none at the end")
        << QByteArray("mode: random\r\nprograms: maze -root \\n\\\r\n  bsod -root \\n\n"
                      "timeout: 0:10:00")
        << "/usr/bin/lumora"
        << QByteArray("selected:\t2\r\nmode:\t\tone\r\nprograms:\t\t\t\t\t\t\t      \\\r\n"
                      "\t\t\t\tmaze -root\t\t\\n\\\r\n\t\t\t\tbsod -root\t\t\\n\\\r\n"
                      "\t\t\t\t\"Lumora\"  /usr/bin/lumora --root\t\t\\n\r\n"
                      "timeout: 0:10:00\r\n")
        << 2 << true;
}

void tst_commandline::xscreensaverFile()
{
    QFETCH(QByteArray, existing);
    QFETCH(QString, program);
    QFETCH(QByteArray, expected);
    QFETCH(int, selected);
    QFETCH(bool, added);
    // The editor works on bytes in memory and touches no file, which is why these rows also run on
    // Windows.
    const xscreensaverrc::Edited edited = xscreensaverrc::withLumora(existing, program);
    QCOMPARE(edited.text, expected);
    QCOMPARE(edited.selected, selected);
    QCOMPARE(edited.added, added);
    // Once is enough: a second run changes nothing.
    QCOMPARE(xscreensaverrc::withLumora(edited.text, program).text, edited.text);
}

namespace {

/// A user's file from XScreenSaver: a random choice among three savers, one of them disabled.
const QByteArray randomList = "timeout:\t0:10:00\nmode:\t\trandom\nselected:\t-1\nprograms:\t\\\n"
                              "\t\tmaze -root\t\\n\\\n-\t\tbsod -root\t\\n\\\n"
                              "  GL: \t\tsuperquadrics -root\t\\n\n\npointerHysteresis: 10\n";

// Works on its own copy, so the caller's text stays as it was. The text must have bare line feeds:
// one that already ends in CR LF would get a second CR.
QByteArray crlf(QByteArray text)
{
    return text.replace("\n", "\r\n");
}

} // namespace

// An uninstall undoes only what the install changed. A row without edits must give back the
// original byte for byte; a row with edits must keep what the user changed and still drop Lumora's
// part.
void tst_commandline::uninstallGivesBack_data()
{
    QTest::addColumn<QByteArray>("original");
    // What the user changed after the install: each even entry replaced by the next.
    QTest::addColumn<QByteArrayList>("edits");
    QTest::addColumn<QByteArray>("expected");

    const QList<QPair<const char*, QByteArray>> files {{"no file before", QByteArray()},
        {"a random list", randomList},
        {"listed, disabled",
            "mode: random\nprograms: maze -root \\n\\\n"
            "- \"Lumora\" /opt/old/lumora --root \\n\\\n  bsod -root \\n\n"},
        {"no mode, no list", "timeout: 0:01:00\nlock: False\n"},
        {"no line end at the end", "programs: maze -root \\n\ntimeout: 0:10:00"}};
    // The expected text is the original itself, including the old path, the dash of a disabled
    // entry and a missing last line end. None of these can be worked out from the installed file,
    // so they have to come from the original.
    for (const auto& [name, text] : files) {
        QTest::addRow("%s, untouched", name) << text << QByteArrayList() << text;
        QTest::addRow("%s, CR LF, untouched", name) << crlf(text) << QByteArrayList() << crlf(text);
    }
    // Only the timeout differs from the original in the end: the mode goes back to random and the
    // selection to -1, as the user did not touch either after the install.
    QTest::newRow("a line changed since")
        << randomList << QByteArrayList {"timeout:\t0:10:00", "timeout:\t0:20:00"}
        << QByteArray(randomList).replace("0:10:00", "0:20:00");
    // A saver picked since stays picked, and so does the mode that picks one.
    QTest::newRow("another saver picked since")
        << randomList << QByteArrayList {"selected:\t3", "selected:\t1"}
        << QByteArray(randomList)
               .replace("mode:\t\trandom", "mode:\t\tone")
               .replace("selected:\t-1", "selected:\t1");
    // A list changed since stays as it is now, laid out anew.
    const QByteArray xeyes = "--root\t\t\\n\\\n\t\t\t\txeyes -root\t\t\\n\n";
    // The original layout cannot be given back once the list has changed, so this has the editor's
    // own heading and tabs. Mode and selection are still the original ones.
    const QByteArray fourSavers = "timeout:\t0:10:00\nmode:\t\trandom\nselected:\t-1\n"
                                  "programs:\t\t\t\t\t\t\t      \\\n"
                                  "\t\t\t\tmaze -root\t\t\\n\\\n\t\t\t\t-\t\tbsod -root\t\t\\n\\\n"
                                  "\t\t\t\tGL: \t\tsuperquadrics -root\t\t\\n\\\n"
                                  "\t\t\t\txeyes -root\t\t\\n\n\npointerHysteresis: 10\n";
    // The edit turns the end of Lumora's entry from the end of the list into a continued line and
    // puts xeyes after it, at place 4.
    QTest::newRow("a saver added since")
        << randomList << QByteArrayList {"--root\t\t\\n\n", xeyes} << fourSavers;
    // The saver after Lumora's entry moves up to its place.
    QTest::newRow("a saver added and picked since")
        << randomList << QByteArrayList {"--root\t\t\\n\n", xeyes, "selected:\t3", "selected:\t4"}
        << QByteArray(fourSavers)
               .replace("mode:\t\trandom", "mode:\t\tone")
               .replace("selected:\t-1", "selected:\t3");
}

void tst_commandline::uninstallGivesBack()
{
    QFETCH(QByteArray, original);
    QFETCH(QByteArrayList, edits);
    QFETCH(QByteArray, expected);
    QByteArray installed = xscreensaverrc::withLumora(original, "/usr/bin/lumora").text;
    // Takes the edits two at a time, each applied to the result of the one before. An empty list
    // runs no round.
    for (qsizetype i = 0; i + 1 < edits.size(); i += 2) {
        // Replacing text that is not there would do nothing without a word, and the row would then
        // test an unedited file.
        QVERIFY2(installed.contains(edits[i]), installed.constData());
        installed.replace(edits[i], edits[i + 1]);
    }
    // Needs both texts: the installed one for what the user changed since, the original for what
    // to put back.
    const QByteArray restored = xscreensaverrc::withoutLumora(installed, original);
    QCOMPARE(restored, expected);
    // Undone once is enough: nothing of Lumora's is left to undo.
    QCOMPARE(xscreensaverrc::withoutLumora(restored, original), restored);
}

// Whether the file exists is a column of its own, because a missing file and an empty one are
// different starting points.
void tst_commandline::installXScreenSaver_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("original");
    QTest::newRow("no file yet") << false << QByteArray();
    QTest::newRow("a random list") << true << randomList;
    QTest::newRow("a random list, CR LF") << true << crlf(randomList);
}

void tst_commandline::installXScreenSaver()
{
    if (thisSystem == System::Windows)
        QSKIP("XScreenSaver is an X11 saver host; on Windows the option is text that is no switch "
              "and ends the saver (saverOnWindows)");
    QFETCH(bool, exists);
    QFETCH(QByteArray, original);
    // Serves as the saver's home directory, so the tester's own settings are not touched, and is
    // removed when the test ends.
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral(".xscreensaver"));
    const QString backup = path + QStringLiteral(".lumora-backup");
    const auto write = [](const QString& name, const QByteArray& bytes) {
        QFile file(name);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    // A file that cannot be opened gives "(none)", which differs from an empty one. So when there
    // was no file before, the check of the backup demands a backup that exists and is empty.
    const auto read = [](const QString& name) {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    };
    if (exists)
        QVERIFY(write(path, original));
    // Runs the real saver with HOME pointing at the temporary directory and without DISPLAY, as
    // installing must work from a plain terminal.
    const auto lumora = [&](const char* option) {
        QProcess saver;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.remove(QStringLiteral("DISPLAY"));
        saver.setProcessEnvironment(env);
        saver.start(QStringLiteral(LUMORA_EXE), {QString::fromLatin1(option)});
        if (!saver.waitForFinished(20000))
            return Result {};
        return Result {saver.exitCode(), QString::fromLocal8Bit(saver.readAllStandardOutput()),
            QString::fromLocal8Bit(saver.readAllStandardError())};
    };

    // The saver writes the user's file, naming itself by its full path, and keeps the old one.
    Result result = lumora("--install-xscreensaver");
    QCOMPARE(result.status, 0);
    QVERIFY2(result.out.contains(backup), qPrintable(result.out));
    const QByteArray text = read(path);
    // The canonical path has links resolved, and encodeName() turns it into the bytes a file name
    // has on disk, the form in which the entry is written.
    const QByteArray entry = "\"Lumora\"  "
        + QFile::encodeName(QFileInfo(QStringLiteral(LUMORA_EXE)).canonicalFilePath()) + " --root";
    QVERIFY2(text.contains(entry), text.constData());
    // The line end the saver is expected to have used: that of the user's file, or a line feed
    // when there was none.
    const QByteArray end = original.contains("\r\n") ? "\r\n" : "\n";
    QVERIFY(text.contains(QByteArray("mode:\t\tone" + end)));
    // The other savers must be listed exactly when the user had a file; a new file must not invent
    // them.
    for (const char* saver : {"maze -root", "bsod -root", "superquadrics -root"})
        QCOMPARE(text.contains(saver), exists);
    QCOMPARE(read(backup), original);
    // A second install keeps the backup of the first.
    QVERIFY(write(path, text + "lock:\t\tFalse" + end));
    // By now the file holds Lumora's entry. Were the backup written anew, it would hold that text
    // and an uninstall could no longer return to the user's own.
    QCOMPARE(lumora("--install-xscreensaver").status, 0);
    QCOMPARE(read(backup), original);

    // Given back as it was, with the line added since; the backup goes.
    result = lumora("--uninstall-xscreensaver");
    QCOMPARE(result.status, 0);
    // In the row with no file before, the original is empty, so the file stays with just the added
    // lock line rather than being deleted.
    QCOMPARE(read(path), original + "lock:\t\tFalse" + end);
    QVERIFY(!QFileInfo::exists(backup));
    // Without a backup nothing is touched, and the user is told why.
    result = lumora("--uninstall-xscreensaver");
    // The first uninstall removed the backup, so this one has nothing to work from. It must fail,
    // name the missing backup and leave the file alone.
    QCOMPARE(result.status, 1);
    QVERIFY2(result.err.contains(backup), qPrintable(result.err));
    QCOMPARE(read(path), original + "lock:\t\tFalse" + end);
}

void tst_commandline::installWhileRewritten()
{
    // Another program rewrites the file in place while Lumora edits it: it truncates the file,
    // writes half, and the rest a moment later. Half a file must never be what is kept.
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral(".xscreensaver"));
    const QString backup = xscreensaverrc::backupPath(path);
    // The added lines lie in the second half, so a file caught between the two writes would lack
    // them.
    const QByteArray user = randomList + QByteArray("lock:\t\tFalse\nfade:\t\tTrue\n");
    // Unbuffered, so the first half reaches the file before the pause. With a buffer, QFile could
    // hold both halves back until it closes, and the half-written state would not occur.
    const auto rewrite = [&] {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
            return;
        file.write(user.left(user.size() / 2));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        file.write(user.mid(user.size() / 2));
    };
    // The outcome depends on timing, so many rounds with random delays are run to meet the various
    // moments of the rewrite.
    for (int round = 0; round < 60; ++round) {
        {
            // The inner block closes the file, so the whole text is written out before the other
            // thread starts.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(user) == user.size());
        }
        // An install keeps a backup it finds, so one left from the previous round would be
        // compared instead of this round's.
        QFile::remove(backup);
        std::thread other(rewrite);
        // From 0 to 2999 microseconds, which spans the other thread's pause of 2000: the install
        // may start before the truncation, during the gap or after the last write.
        std::this_thread::sleep_for(
            std::chrono::microseconds(QRandomGenerator::global()->bounded(3000)));
        try {
            xscreensaverrc::install(path, QStringLiteral("/usr/bin/lumora"));
        } catch (const Error& e) {
            // QFAIL returns from the function, and destroying a thread that has not been joined
            // ends the whole process.
            other.join();
            QFAIL(qPrintable(e.description()));
        }
        // The file is read only after the other thread is done, so what is checked is the final
        // state.
        other.join();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Either writer may have been last, so Lumora's entry may or may not be there. What must
        // hold in both cases is that none of the user's lines is lost.
        const QByteArray text = file.readAll();
        for (const char* line : {"timeout:\t0:10:00", "maze -root", "superquadrics -root",
                 "pointerHysteresis: 10", "lock:\t\tFalse", "fade:\t\tTrue"})
            QVERIFY2(text.contains(line),
                qPrintable(
                    QStringLiteral("round %1: %2 lost").arg(round).arg(QString::fromLatin1(line))));
        QFile kept(backup);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The backup must be the user's whole text. Both the first write and the rewrite put the
        // same bytes, so one expected value fits every timing.
        QCOMPARE(kept.readAll(), user);
    }
}

// Creates only a QCoreApplication, so the test itself runs without a display, like the programs it
// starts.
QTEST_GUILESS_MAIN(tst_commandline)
#include "tst_commandline.moc"
