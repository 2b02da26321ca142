/*
 * Starts and drives the outside programs that an end-to-end test needs: an X server, its client
 * tools, a host window's process and a folder with a copy of the saver. `XServer::start` has to
 * succeed first, because the display number it reads goes into `environment`, which the client
 * processes started here run with. Screens and windows are polled until they show what is asked or
 * the time runs out. `TestHost` talks to its process in lines, one answer for each command.
 */
#include "xsession.h"

#include "badpictures.h"
#include "xwd.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <csignal>
#include <sys/prctl.h>

namespace lumora::testing {

XServer::XServer() = default;

XServer::~XServer()
{
    // The server is asked to end first, so that it can clean up after itself, and is killed when
    // it has not ended in 10 s.
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(10000)) {
            m_server.kill();
            m_server.waitForFinished(5000);
        }
    }
}

bool XServer::start(const QString& program, const QStringList& args, QString* why)
{
    // A test that crashes takes its server with it.
    m_server.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // Without -noreset the server starts afresh whenever its last client leaves, between two
    // tests' programs: a client that connects meanwhile is refused, and the screen goes black.
    m_server.start(program,
        QStringList {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset")}
            + args);
    if (!m_server.waitForStarted(10000)) {
        *why = program + QStringLiteral(" does not start");
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    // Each wait is at most 1 s, so the 30 s limit and a server that has died are both noticed. The
    // loop goes on until a whole line is there, as a number read halfway would name another
    // display.
    while (
        !m_server.canReadLine() && clock.elapsed() < 30000 && m_server.state() == QProcess::Running)
        m_server.waitForReadyRead(1000);
    const QByteArray line = m_server.readLine().trimmed();
    if (line.isEmpty()) {
        *why = program + QStringLiteral(" told no display: ")
            + QString::fromLocal8Bit(m_server.readAllStandardError().right(2000));
        return false;
    }
    // The server prints the bare number: "99" becomes ":99".
    m_display = QStringLiteral(":") + QString::fromLatin1(line);
    return true;
}

QProcessEnvironment XServer::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    // Where a show keeps the picture it reached: the test's own, not the user's.
    env.insert(QStringLiteral("XDG_STATE_HOME"), m_runtime.filePath(QStringLiteral("state")));
    // Inherited from the session that runs the tests, it would name a window of another server.
    env.remove(QStringLiteral("XSCREENSAVER_WINDOW"));
    return env;
}

QImage XServer::screenshot() const
{
    QProcess xwd;
    xwd.setProcessEnvironment(environment());
    xwd.start(QStringLiteral("xwd"), {QStringLiteral("-root"), QStringLiteral("-silent")});
    if (!xwd.waitForFinished(20000))
        return {};
    return imageFromXwd(xwd.readAllStandardOutput());
}

// The screen is tested at least once, and a failed dump counts as not yet. After the time is up
// the last picture is returned although `test` refused it, so the caller has to test it again.
QImage XServer::waitForScreen(const std::function<bool(const QImage&)>& test, int ms) const
{
    QElapsedTimer clock;
    clock.start();
    QImage shot;
    do {
        shot = screenshot();
        if (!shot.isNull() && test(shot))
            return shot;
        QTest::qSleep(200);
    } while (clock.elapsed() < ms);
    // What the screen showed instead, for the failure that follows.
    const QString file = QDir::temp().filePath(
        QStringLiteral("lumora-e2e-%1.png").arg(QString::fromLatin1(QTest::currentTestFunction())));
    if (!shot.isNull() && shot.save(file))
        qWarning("the screen is %s", qPrintable(file));
    return shot;
}

QByteArray XServer::run(const QString& program, const QStringList& args, int ms) const
{
    QProcess tool;
    tool.setProcessEnvironment(environment());
    tool.start(program, args);
    // A tool that hangs is killed, but what it printed until then is still returned.
    if (!tool.waitForFinished(ms)) {
        tool.kill();
        tool.waitForFinished();
    }
    return tool.readAllStandardOutput().trimmed();
}

bool ends(QProcess& process, int ms)
{
    // The state is asked first because `waitForFinished` returns false for a process that has
    // already ended.
    return process.state() == QProcess::NotRunning || process.waitForFinished(ms);
}

QByteArray XServer::windowNamed(const QString& pattern, int ms) const
{
    QElapsedTimer clock;
    clock.start();
    QByteArray found;
    do {
        found = run(QStringLiteral("xdotool"),
            {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                pattern});
        // xdotool prints one window id a line; the first is taken.
        if (!found.isEmpty())
            return found.split('\n').constFirst();
        QTest::qSleep(200);
    } while (clock.elapsed() < ms);
    return {};
}

bool TestHost::start(const XServer& server, QRect geometry, QRgb colour, const QStringList& extra)
{
    m_process.setProcessEnvironment(server.environment());
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The arguments are size, place and colour: QRect(10, 20, 400, 300) gives "400x300+10+20". The
    // mask drops the alpha byte, so 0xFFFF0000 gives "ff0000".
    m_process.start(QStringLiteral(LUMORA_TESTHOST),
        QStringList {QStringLiteral("%1x%2+%3+%4")
                         .arg(geometry.width())
                         .arg(geometry.height())
                         .arg(geometry.x())
                         .arg(geometry.y()),
            QString::number(colour & 0xFFFFFF, 16)}
            + extra);
    if (!m_process.waitForStarted(10000))
        return false;
    // Ends with a whole line, or when 20 s bring no output or the process is gone; the "0x" check
    // below then fails on the empty id.
    while (!m_process.canReadLine() && m_process.waitForReadyRead(20000)) { }
    m_id = QString::fromLatin1(m_process.readLine().trimmed());
    return m_id.startsWith(QLatin1String("0x"));
}

TestHost::~TestHost()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
}

bool TestHost::command(const QByteArray& line)
{
    // One answer is read for each command. One left unread would be taken for the answer to the
    // next command.
    m_process.write(line + '\n');
    while (!m_process.canReadLine() && m_process.waitForReadyRead(20000)) { }
    return m_process.readLine().trimmed() == "done";
}

bool TestHost::resize(QSize size)
{
    return command(
        "resize " + QByteArray::number(size.width()) + ' ' + QByteArray::number(size.height()));
}

bool TestHost::destroy()
{
    return command("destroy");
}

std::unique_ptr<QTemporaryDir> installSaver(const QByteArray& ini)
{
    // The folder is deleted with its owner, so an early return leaves no half-filled one behind.
    auto folder = std::make_unique<QTemporaryDir>();
    if (!QFile::copy(QStringLiteral(LUMORA_EXE), folder->filePath(QStringLiteral("lumora"))))
        return nullptr;
    // The helper that decodes HEIF pictures lives beside the programs, as installed.
    if (!QFile::copy(
            QStringLiteral(LUMORA_DECODER), folder->filePath(QStringLiteral("lumora-decoder"))))
        return nullptr;
    if (!ini.isEmpty() && !testdata::writeFile(folder->filePath(QStringLiteral("lumora.ini")), ini))
        return nullptr;
    return folder;
}

QByteArray iniFor(const QStringList& pictures, bool tile)
{
    // A space on both sides of each number: two pictures give " 1  1000  1  2  0 ".
    const auto number = [](qint64 n) -> QByteArray { return ' ' + QByteArray::number(n) + ' '; };
    QByteArray out = "Holiday\r\n";
    out += number(1) + number(1000) + number(1) + number(pictures.size()) + number(0) + "\r\n";
    out += number(65280) + number(tile ? 1 : 0) + number(0) + number(0) + number(0) + "\r\n";
    // Paths go out unquoted, so they must hold no comma, at which the reader splits. The captions
    // follow after the last path, one for each.
    for (const QString& p : pictures)
        out += p.toUtf8() + "\r\n";
    for (qsizetype i = 0; i < pictures.size(); ++i)
        out += "Caption\r\n";
    return out;
}

QImage halves(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    // With an odd width the middle column is blue: at 5 wide, columns 0 and 1 are red and 2 to 4
    // blue.
    for (int y = 0; y < size.height(); ++y)
        for (int x = size.width() / 2; x < size.width(); ++x)
            image.setPixelColor(x, y, Qt::blue);
    return image;
}

bool near(QColor a, QColor b)
{
    // A difference of 40 is already too much: red 255 is near 216 but not 215. Alpha is not
    // compared.
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40
        && qAbs(a.blue() - b.blue()) < 40;
}

} // namespace lumora::testing
