/*
 * Runs a headless sway as a child process and drives it through command-line clients. The start
 * method writes a config into the session's temporary folder, launches sway and polls until both
 * sockets exist; the socket names it stores feed the environment of later clients, so queries need
 * a successful start first. Queries and commands go through swaymsg or grim, whose output is empty
 * on failure, and further up that becomes an empty list, a null image or false. Under root,
 * programs run as an unprivileged user, so files they need must be handed to that user.
 */
#include "swaysession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace lumora::testing {

namespace {

bool asRoot()
{
    return ::geteuid() == 0;
}

/// Every leaf window under `node`, which lies on `output`.
void collect(const QJsonObject& node, const QString& output, std::vector<SwayWindow>& out)
{
    const QString type = node.value(QLatin1String("type")).toString();
    // An output node sets the name and the nodes below pass it on, so a window several levels down
    // still knows its output.
    const QString here
        = type == QLatin1String("output") ? node.value(QLatin1String("name")).toString() : output;
    const QJsonArray nodes = node.value(QLatin1String("nodes")).toArray();
    const QJsonArray floating = node.value(QLatin1String("floating_nodes")).toArray();
    // A container with children is a split or a group, not a window. An empty workspace has
    // another type, so it adds nothing.
    if ((type == QLatin1String("con") || type == QLatin1String("floating_con")) && nodes.isEmpty()
        && floating.isEmpty()) {
        const QJsonObject r = node.value(QLatin1String("rect")).toObject();
        out.push_back({here, node.value(QLatin1String("shell")).toString(),
            node.value(QLatin1String("name")).toString(),
            QRect(r.value(QLatin1String("x")).toInt(), r.value(QLatin1String("y")).toInt(),
                r.value(QLatin1String("width")).toInt(), r.value(QLatin1String("height")).toInt()),
            node.value(QLatin1String("fullscreen_mode")).toInt() != 0,
            static_cast<qint64>(node.value(QLatin1String("pid")).toDouble())});
        return;
    }
    for (const auto& child : nodes)
        collect(child.toObject(), here, out);
    for (const auto& child : floating)
        collect(child.toObject(), here, out);
}

} // namespace

// The condition runs at least once, and once more after the time is up. With 300 ms it is checked
// at about 0, 200 and 400 ms. A slow condition can stretch the wait well past `ms`, and callers
// also use it to store what they found.
bool waitFor(const std::function<bool()>& condition, int ms)
{
    QElapsedTimer clock;
    clock.start();
    do {
        if (condition())
            return true;
        QTest::qSleep(200);
    } while (clock.elapsed() < ms);
    return condition();
}

SwaySession::SwaySession() = default;

// Sway is stopped here, while the temporary folder with its sockets and log still exists. It gets
// 10 s to end by itself before it is killed.
SwaySession::~SwaySession()
{
    if (m_sway.state() != QProcess::NotRunning) {
        m_sway.terminate();
        if (!m_sway.waitForFinished(10000)) {
            m_sway.kill();
            m_sway.waitForFinished(5000);
        }
    }
}

// The first entry is the program to start, the rest its arguments. Setpriv replaces itself with
// the program, so the process id stays the one QProcess knows, which looking up windows by pid
// relies on. The "--" keeps setpriv from reading the program's options as its own.
QStringList SwaySession::asUser(const QString& program, const QStringList& args) const
{
    if (!asRoot())
        return QStringList {program} + args;
    return QStringList {QStringLiteral("setpriv"), QStringLiteral("--reuid=nobody"),
               QStringLiteral("--regid=nogroup"), QStringLiteral("--clear-groups"),
               QStringLiteral("--"), program}
    + args;
}

bool SwaySession::giveToUser(const QString& path) const
{
    if (!asRoot())
        return true;
    // QProcess::execute gives a negative number when chown cannot start or crashes, so nothing but
    // 0 counts as done.
    return QProcess::execute(QStringLiteral("chown"),
               {QStringLiteral("-R"), QStringLiteral("nobody:nogroup"), path})
        == 0;
}

QProcessEnvironment SwaySession::environment() const
{
    // Built up from nothing instead of from the test's own environment, so a DISPLAY or
    // QT_QPA_PLATFORM set there does not leak in. A variable that a client needs has to be added
    // here or by the caller.
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("HOME"), m_home.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_STATE_HOME"), m_home.filePath(QStringLiteral("state")));
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), m_wayland);
    env.insert(QStringLiteral("SWAYSOCK"), m_ipc);
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    for (const char* pass : {"ASAN_OPTIONS", "UBSAN_OPTIONS"})
        if (qEnvironmentVariableIsSet(pass))
            env.insert(QString::fromLatin1(pass), qEnvironmentVariable(pass));
    return env;
}

std::unique_ptr<QProcess> SwaySession::process(
    const QString& program, const QStringList& args, const QProcessEnvironment& env) const
{
    auto p = std::make_unique<QProcess>();
    const QStringList command = asUser(program, args);
    p->setProgram(command.constFirst());
    p->setArguments(command.mid(1));
    p->setProcessEnvironment(env);
    p->setWorkingDirectory(m_home.path());
    // A test that crashes takes its programs with it.
    p->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    return p;
}

// The caller owns the process, and destroying it kills a program that still runs. Errors go
// straight to the test's own error output.
std::unique_ptr<QProcess> SwaySession::startProgram(
    const QString& program, const QStringList& args, const QProcessEnvironment& env) const
{
    auto p = process(program, args, env);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start();
    if (!p->waitForStarted(10000))
        return nullptr;
    return p;
}

QByteArray SwaySession::run(const QString& program, const QStringList& args, int ms) const
{
    auto tool = process(program, args, environment());
    tool->start();
    // Also false when the tool could not be started at all, so that case ends in the same empty
    // result as a timeout.
    if (!tool->waitForFinished(ms)) {
        tool->kill();
        tool->waitForFinished();
        return {};
    }
    if (tool->exitStatus() != QProcess::NormalExit || tool->exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), tool->readAllStandardError().constData());
        return {};
    }
    return tool->readAllStandardOutput();
}

bool SwaySession::command(const QString& command) const
{
    const QJsonArray results
        = QJsonDocument::fromJson(run(QStringLiteral("swaymsg"), {command})).array();
    // Sway answers with one result for each command in the string. No result at all means that
    // swaymsg itself failed, which must not pass as success.
    if (results.isEmpty())
        return false;
    for (const auto& result : results)
        if (!result.toObject().value(QLatin1String("success")).toBool())
            return false;
    return true;
}

bool SwaySession::start(const std::vector<QSize>& outputs, QString* why, int firstScale)
{
    m_runtime = m_home.filePath(QStringLiteral("runtime"));
    QString config;
    int x = 0;
    // With sizes 800x600 and 640x480 and a first scale of 2, the first output gets resolution
    // 1600x1200, scale 2, position 0, and the second 640x480, scale 1, position 800.
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const int scale = i == 0 ? firstScale : 1;
        config += QStringLiteral("output HEADLESS-%1 resolution %2x%3 scale %4 position %5 0\n")
                      .arg(i + 1)
                      .arg(outputs[i].width() * scale)
                      .arg(outputs[i].height() * scale)
                      .arg(scale)
                      .arg(x);
        // Positions count in scaled pixels, so the plain width is added; the device width would
        // leave a gap between the outputs.
        x += outputs[i].width();
    }
    // The first output keeps the focus, where a new window goes.
    config += QStringLiteral("focus output HEADLESS-1\nfocus_follows_mouse no\n");
    QFile file(m_home.filePath(QStringLiteral("sway.config")));
    // The flush brings out a write error now, before sway reads a config that is cut short.
    if (!QDir().mkpath(m_runtime) || !file.open(QIODevice::WriteOnly)
        || file.write(config.toUtf8()) < 0 || !file.flush()) {
        *why = QStringLiteral("cannot write sway's folder");
        return false;
    }
    file.close();
    // Its own runtime folder, as a session has: only the user may enter it.
    if (!QFile::setPermissions(
            m_runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)
        || !giveToUser(m_home.path())) {
        *why = QStringLiteral("cannot hand sway's folder to its user");
        return false;
    }

    QProcessEnvironment env = environment();
    // Both are still empty here, as sway has yet to create its sockets, and a variable set to
    // nothing is not the same as an unset one.
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("SWAYSOCK"));
    env.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
    // Must match the number of outputs the config names, HEADLESS-1 upwards.
    env.insert(QStringLiteral("WLR_HEADLESS_OUTPUTS"), QString::number(outputs.size()));
    env.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
    // Pixman draws in software, so no graphics card is needed.
    env.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
    const QStringList command = asUser(QStringLiteral("sway"),
        {QStringLiteral("--config"), m_home.filePath(QStringLiteral("sway.config"))});
    m_sway.setProgram(command.constFirst());
    m_sway.setArguments(command.mid(1));
    m_sway.setProcessEnvironment(env);
    m_sway.setProcessChannelMode(QProcess::MergedChannels);
    // A pipe that nobody reads could fill up and stall sway; the file also supplies the reason
    // when the start fails.
    m_sway.setStandardOutputFile(m_home.filePath(QStringLiteral("sway.log")));
    m_sway.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_sway.start();
    if (!m_sway.waitForStarted(10000)) {
        *why = QStringLiteral("sway does not start");
        return false;
    }
    // Its sockets appear in the runtime folder once it listens.
    const bool up = waitFor([this] {
        const QDir runtime(m_runtime);
        // Sockets are listed under QDir::System, not as plain files. The single "?" leaves out the
        // lock file beside the socket, such as wayland-1.lock.
        const QStringList wayland = runtime.entryList({QStringLiteral("wayland-?")}, QDir::System);
        const QStringList ipc
            = runtime.entryList({QStringLiteral("sway-ipc.*.sock")}, QDir::System);
        if (wayland.isEmpty() || ipc.isEmpty())
            return false;
        // Stored once both sockets are there. WAYLAND_DISPLAY takes a name looked up in the
        // runtime folder, SWAYSOCK a full path.
        m_wayland = wayland.constFirst();
        m_ipc = runtime.filePath(ipc.constFirst());
        return true;
    });
    // The first query through the new sockets, so it also shows that clients get an answer. After
    // a failure sway may still run until the session is destroyed.
    if (!up || this->outputs().size() != outputs.size()) {
        QFile log(m_home.filePath(QStringLiteral("sway.log")));
        log.open(QIODevice::ReadOnly);
        *why = QStringLiteral("sway did not come up with %1 outputs: %2")
                   .arg(outputs.size())
                   .arg(QString::fromLocal8Bit(log.readAll().right(2000)));
        return false;
    }
    return true;
}

std::vector<std::pair<QString, QRect>> SwaySession::outputs() const
{
    std::vector<std::pair<QString, QRect>> out;
    const QJsonArray all = QJsonDocument::fromJson(
        run(QStringLiteral("swaymsg"), {QStringLiteral("-t"), QStringLiteral("get_outputs")}))
                               .array();
    for (const auto& value : all) {
        const QJsonObject o = value.toObject();
        // A disabled output stays in sway's list as inactive, and counting it would make callers
        // wait for a window there. The rectangle below is in scaled pixels: 640x480 at scale 2
        // gives 320x240.
        if (!o.value(QLatin1String("active")).toBool())
            continue;
        const QJsonObject r = o.value(QLatin1String("rect")).toObject();
        out.emplace_back(o.value(QLatin1String("name")).toString(),
            QRect(r.value(QLatin1String("x")).toInt(), r.value(QLatin1String("y")).toInt(),
                r.value(QLatin1String("width")).toInt(), r.value(QLatin1String("height")).toInt()));
    }
    return out;
}

QJsonObject SwaySession::tree() const
{
    return QJsonDocument::fromJson(
        run(QStringLiteral("swaymsg"), {QStringLiteral("-t"), QStringLiteral("get_tree")}))
        .object();
}

// An empty list means either no windows or a failed query.
std::vector<SwayWindow> SwaySession::windows() const
{
    std::vector<SwayWindow> out;
    const QJsonArray outputs = tree().value(QLatin1String("nodes")).toArray();
    for (const auto& output : outputs) {
        // Sway's own holder of hidden windows is no screen.
        if (output.toObject().value(QLatin1String("name")).toString() == QLatin1String("__i3"))
            continue;
        collect(output.toObject(), QString(), out);
    }
    return out;
}

std::vector<SwayWindow> SwaySession::windowsOf(qint64 pid) const
{
    std::vector<SwayWindow> out;
    for (const SwayWindow& w : windows())
        if (w.pid == pid)
            out.push_back(w);
    return out;
}

// The image has device pixels, unlike the rectangles from the layout: an 800x600 output at scale 2
// gives 1600x1200. The "-" sends the picture to standard output.
QImage SwaySession::screenshot(const QString& output, bool cursor) const
{
    QStringList args {QStringLiteral("-o"), output, QStringLiteral("-")};
    if (cursor)
        args.prepend(QStringLiteral("-c"));
    QImage shot;
    shot.loadFromData(run(QStringLiteral("grim"), args), "PNG");
    return shot;
}

bool SwaySession::waitForOutput(const QString& output,
    const std::function<bool(const QImage&)>& test, int ms, bool cursor) const
{
    QImage shot;
    // The last picture outlives the lambda so that it can be saved below. A failed screenshot
    // counts as not yet and never reaches `test`.
    if (waitFor(
            [&] {
                shot = screenshot(output, cursor);
                return !shot.isNull() && test(shot);
            },
            ms))
        return true;
    // The name holds the test function and the output but not the data row, so a later failure in
    // the same function on the same output replaces the picture.
    const QString file
        = QDir::temp().filePath(QStringLiteral("lumora-wayland-%1-%2.png")
                                    .arg(QString::fromLatin1(QTest::currentTestFunction()))
                                    .arg(output));
    if (!shot.isNull() && shot.save(file))
        qWarning("%s shows %s", qPrintable(output), qPrintable(file));
    return false;
}

bool SwaySession::key(const QString& name) const
{
    // wtype works through its arguments in order: wait 1500 ms, press, release. The exit code is
    // checked here because the output alone, as `run` returns it, could not tell success from
    // failure.
    auto wtype = process(QStringLiteral("wtype"),
        {QStringLiteral("-s"), QStringLiteral("1500"), QStringLiteral("-P"), name,
            QStringLiteral("-p"), name},
        environment());
    wtype->start();
    return wtype->waitForFinished(20000) && wtype->exitCode() == 0;
}

QString SwaySession::xDisplay() const
{
    // Sway gives its own children the display it will serve.
    const QString file = m_home.filePath(QStringLiteral("display"));
    // A file left by an earlier call would be read as the new answer.
    QFile::remove(file);
    if (!command(QStringLiteral("exec printenv DISPLAY > %1").arg(file)))
        return {};
    QString display;
    // Sway reports success once the command is launched, not when it has ended, so the file may be
    // absent or still empty at first. If DISPLAY is not set, this takes the full 10 s and the
    // result is empty.
    waitFor(
        [&] {
            QFile f(file);
            if (f.open(QIODevice::ReadOnly))
                display = QString::fromLocal8Bit(f.readAll()).trimmed();
            return !display.isEmpty();
        },
        10000);
    return display;
}

} // namespace lumora::testing
