// Lumora as XScreenSaver runs it: the real xscreensaver daemon on Xvfb, with Lumora the one
// saver of its list, blanks on `xscreensaver-command -activate`; our picture must be on the
// screen, and the saver must end when XScreenSaver unblanks. XScreenSaver runs no saver as
// root, so under root (CI) it runs as `nobody`.
#include "badpictures.h"
#include "xsession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <pwd.h>
#include <unistd.h>

using namespace lumora;
using namespace lumora::testing;

class tst_xscreensaver : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void activateShowsOurPicture_data();
    void activateShowsOurPicture();

private:
    /// The command as the user XScreenSaver runs as, in that user's home.
    QProcess* asSaverUser(QProcess& process, const QString& program, const QStringList& args);
    /// The ids of running processes whose command line names `path`.
    static QStringList processesOf(const QString& path);

    XServer m_x;
    QTemporaryDir m_work;
    QString m_home;
    QString m_halves;
    bool m_dropToNobody = false;
};

void tst_xscreensaver::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xscreensaver")).isEmpty())
        QSKIP("xscreensaver is not installed (scripts/install-deps installs it)");
    QString why;
    QVERIFY2(m_x.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x720x24"),
                     QStringLiteral("-nolisten"), QStringLiteral("tcp")},
                 &why),
        qPrintable(why));
    m_dropToNobody = ::geteuid() == 0;
    // Everything the saver's user reads is under a folder it may enter.
    QVERIFY(QFile::setPermissions(m_work.path(),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther
            | QFile::ReadGroup | QFile::ExeGroup));
    m_halves = m_work.filePath(QStringLiteral("halves.bmp"));
    QVERIFY(testdata::writeFile(m_halves, testdata::bmpBytes(halves({400, 300}))));
    m_home = m_work.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(m_home + QStringLiteral("/runtime")));
    QVERIFY(QFile::setPermissions(m_home + QStringLiteral("/runtime"),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    if (m_dropToNobody) {
        const passwd* nobody = ::getpwnam("nobody");
        QVERIFY(nobody);
        for (const QString& path : {m_home, QString(m_home + QStringLiteral("/runtime"))})
            QVERIFY(
                ::chown(QFile::encodeName(path).constData(), nobody->pw_uid, nobody->pw_gid) == 0);
    }
}

QProcess* tst_xscreensaver::asSaverUser(
    QProcess& process, const QString& program, const QStringList& args)
{
    QProcessEnvironment env = m_x.environment();
    env.insert(QStringLiteral("HOME"), m_home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home + QStringLiteral("/runtime"));
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(m_home);
    if (m_dropToNobody) {
        process.start(QStringLiteral("setpriv"),
            QStringList {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                QStringLiteral("--clear-groups"), program}
                + args);
    } else {
        process.start(program, args);
    }
    process.waitForStarted(10000);
    return &process;
}

QStringList tst_xscreensaver::processesOf(const QString& path)
{
    QStringList out;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& pid : entries) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().startsWith(path.toLocal8Bit()))
            out << pid;
    }
    return out;
}

void tst_xscreensaver::activateShowsOurPicture_data()
{
    QTest::addColumn<QString>("options"); // empty: lumora --install-xscreensaver writes them
    QTest::addColumn<QByteArray>("existing"); // the file before it; null: there is none
    const QByteArray quiet = "timeout: 0:30:00\nlock: False\nfade: False\nunfade: False\n"
                             "splash: False\ndpmsEnabled: False\n";
    // What a user adds to XScreenSaver's list, and the command line they typed for Windows.
    QTest::newRow("--root") << QStringLiteral("--root") << QByteArray();
    QTest::newRow("/S") << QStringLiteral("/S") << QByteArray();
    // The README's command, over a list that XScreenSaver picks from at random (a disabled
    // saver among them still counts in "selected"), and on a first run with no file at all.
    QTest::newRow("installed into a random list") << QString()
                                                  << "mode: random\nselected: -1\n" + quiet
            + "programs: \\\n  maze -root \\n\\\n- bsod -root \\n\\\n"
              "  GL: superquadrics -root \\n\n";
    QTest::newRow("installed, no file yet") << QString() << QByteArray();
}

void tst_xscreensaver::activateShowsOurPicture()
{
    QFETCH(QString, options);
    QFETCH(QByteArray, existing);
    const auto folder = installSaver(iniFor({m_halves}));
    QVERIFY(folder);
    QVERIFY(QFile::setPermissions(folder->path(),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther
            | QFile::ReadGroup | QFile::ExeGroup));
    const QString exe = folder->filePath(QStringLiteral("lumora"));
    const QByteArray config = "mode: one\nselected: 0\ntimeout: 0:30:00\nlock: False\n"
                              "fade: False\nunfade: False\nsplash: False\ndpmsEnabled: False\n"
                              "programs: \"Lumora\" "
        + exe.toLocal8Bit() + ' ' + options.toLocal8Bit() + " \\n\n";
    const QString rc = m_home + QStringLiteral("/.xscreensaver");
    QFile::remove(rc);
    if (!options.isEmpty() || !existing.isNull()) {
        QVERIFY(testdata::writeFile(rc, options.isEmpty() ? existing : config));
        QVERIFY(QFile::setPermissions(rc, QFile::ReadOwner | QFile::ReadOther | QFile::WriteOwner));
        if (m_dropToNobody) {
            const passwd* nobody = ::getpwnam("nobody");
            QVERIFY(
                ::chown(QFile::encodeName(rc).constData(), nobody->pw_uid, nobody->pw_gid) == 0);
        }
    }
    if (options.isEmpty()) {
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        asSaverUser(install, exe, {QStringLiteral("--install-xscreensaver")});
        QVERIFY(install.waitForFinished(20000));
        const QByteArray said = install.readAll();
        QVERIFY2(install.exitCode() == 0, said.constData());
        QVERIFY2(said.contains("Lumora added and selected"), said.constData());
    }

    QProcess daemon;
    daemon.setProcessChannelMode(QProcess::MergedChannels);
    // Verbose: the daemon then logs how each saver it ran ended.
    asSaverUser(daemon, QStringLiteral("xscreensaver"),
        {QStringLiteral("-no-splash"), QStringLiteral("-verbose")});
    QVERIFY(daemon.state() == QProcess::Running);
    // The daemon answers commands once it is up.
    QElapsedTimer clock;
    clock.start();
    QByteArray answer;
    do {
        QProcess command;
        command.setProcessChannelMode(QProcess::MergedChannels);
        asSaverUser(command, QStringLiteral("xscreensaver-command"), {QStringLiteral("-activate")});
        command.waitForFinished(20000);
        answer = command.readAll();
        if (command.exitCode() == 0 && answer.contains("blanking"))
            break;
        QTest::qSleep(500);
    } while (clock.elapsed() < 30000);
    QVERIFY2(answer.contains("blanking"), answer.constData());

    // 400 x 300 at the screen's height: 960 wide, red then blue.
    const auto shown = [](const QImage& s) {
        return near(s.pixelColor(240, 540), Qt::red) && near(s.pixelColor(720, 540), Qt::blue);
    };
    const QImage shot = m_x.waitForScreen(shown);
    if (!shown(shot)) {
        daemon.kill();
        daemon.waitForFinished();
        QFAIL(qPrintable(QStringLiteral("our picture is not on the screen; xscreensaver said: ")
            + QString::fromLocal8Bit(daemon.readAll().right(3000))));
    }
    QVERIFY(!processesOf(exe).isEmpty());

    // Cycling ends this copy by SIGTERM and starts the next while the daemon keeps running, so
    // it logs how the copy ended: by the signal, as its own savers end, not "abnormally".
    QProcess cycle;
    asSaverUser(cycle, QStringLiteral("xscreensaver-command"), {QStringLiteral("-cycle")});
    cycle.waitForFinished(20000);
    QByteArray log;
    const auto ended = [&] {
        log += daemon.readAll();
        return log.contains(") exited ");
    };
    QTRY_VERIFY_WITH_TIMEOUT(ended(), 10000);
    const QByteArray exitLine
        = log.mid(log.lastIndexOf('\n', log.indexOf(") exited ")) + 1).split('\n').constFirst();
    QVERIFY2(exitLine.contains("lumora") && exitLine.contains("exited normally with SIGTERM"),
        exitLine.constData());

    // Unblanking, as on the user's input, ends the saver: XScreenSaver sends it SIGTERM.
    QProcess deactivate;
    asSaverUser(
        deactivate, QStringLiteral("xscreensaver-command"), {QStringLiteral("-deactivate")});
    deactivate.waitForFinished(20000);
    QTRY_VERIFY_WITH_TIMEOUT(processesOf(exe).isEmpty(), 10000);
    QProcess exit;
    asSaverUser(exit, QStringLiteral("xscreensaver-command"), {QStringLiteral("-exit")});
    exit.waitForFinished(20000);
    if (!daemon.waitForFinished(10000)) {
        daemon.kill();
        daemon.waitForFinished();
    }
}

QTEST_MAIN(tst_xscreensaver)
#include "tst_xscreensaver.moc"
