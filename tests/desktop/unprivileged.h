#pragma once

// Permissions do not bind root, and CI runs as root: a case about them runs again in a copy of
// its test program as user nobody, whose verdict counts.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace lumora::test {

class Unprivileged
{
public:
    /// True when this process runs as root, so cases must be run again as nobody.
    [[nodiscard]] static bool needed()
    {
#ifdef Q_OS_UNIX
        return ::geteuid() == 0;
#else
        return false;
#endif
    }

    /// True when a folder made read-only refuses a new file here. Windows has no read-only
    /// folders (ACLs decide), and Wine keeps no ACLs: a Windows program cannot make a folder
    /// it may not write to there.
    [[nodiscard]] static bool permissionsBind()
    {
        QTemporaryDir dir;
        const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
        if (!QFile::setPermissions(dir.path(), readOnly))
            return false;
        QFile probe(dir.filePath(QStringLiteral("probe")));
        const bool refused = !probe.open(QIODevice::WriteOnly);
        probe.close();
        probe.remove();
        QFile::setPermissions(dir.path(), readOnly | QFileDevice::WriteOwner);
        return refused;
    }
    static constexpr const char* foldersStayWritableUnderWine
        = "a folder made read-only takes new files here (Windows decides by ACLs, which Wine "
          "does not keep); the Linux build runs these cases as another account";

    /// Runs the current case (function and data row) in a copy of this program as nobody;
    /// true when it passed there. The copy lies in a folder that nobody may read, wherever
    /// the build is.
    [[nodiscard]] bool runCurrentCase()
    {
        if (!m_dir) {
            m_dir = std::make_unique<QTemporaryDir>();
            const QString copy = m_dir->filePath(QStringLiteral("test"));
            const auto readable = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                | QFileDevice::ReadOther | QFileDevice::ExeOther;
            if (!QFile::setPermissions(m_dir->path(), readable)
                || !QFile::copy(QCoreApplication::applicationFilePath(), copy)
                || !QFile::setPermissions(copy, readable))
                return false;
        }
        QString testCase = QString::fromLatin1(QTest::currentTestFunction());
        if (const char* tag = QTest::currentDataTag())
            testCase += QLatin1Char(':') + QString::fromLocal8Bit(tag);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), QDir::tempPath());
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        env.remove(QStringLiteral("XDG_CONFIG_HOME"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.setWorkingDirectory(QDir::tempPath());
        child.start(QStringLiteral("setpriv"),
            {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                QStringLiteral("--clear-groups"), QStringLiteral("--"),
                m_dir->filePath(QStringLiteral("test")), testCase});
        const bool finished = child.waitForFinished(120000);
        const QByteArray output = child.readAll();
        if (!finished || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            qWarning("as nobody:\n%s", output.constData());
            return false;
        }
        // A case the child did not find, or skipped, passes nothing.
        const QByteArray tag = QTest::currentDataTag() ? QByteArray(QTest::currentDataTag()) : "";
        const QByteArray needle = "::" + QByteArray(QTest::currentTestFunction()) + '(' + tag + ')';
        for (const QByteArray& line : output.split('\n'))
            if (line.startsWith("PASS") && line.contains(needle))
                return true;
        qWarning("as nobody, the case did not pass:\n%s", output.constData());
        return false;
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

} // namespace lumora::test
