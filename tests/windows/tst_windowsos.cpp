// The Windows side of the OS seam where it differs from POSIX: what opening a picture refuses,
// and the decoding helper's tie to the program that started it. Run under Wine.
#include "errors.h"
#include "helperprocess.h"
#include "regularfile.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <windows.h>

using namespace lumora;

namespace {

/// The test started as a parent that starts a tied child and waits to be killed.
constexpr char parentSwitch[] = "--tied-parent";
/// The test started as that child, which only sleeps.
constexpr char childSwitch[] = "--sleeping-child";

int runParent()
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(childSwitch)});
    if (!child.waitForStarted(30000) || !tieToThisProcess(child.processId(), child))
        return 2;
    std::printf("%lld\n", child.processId());
    std::fflush(stdout);
    ::Sleep(INFINITE);
    return 0;
}

} // namespace

class tst_WindowsOs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void refusesWhatIsNoFile_data();
    void refusesWhatIsNoFile();
    void readsAFile();
    void missingFileAndFolder();
    void helperEndsWithItsParent();
};

void tst_WindowsOs::refusesWhatIsNoFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("NUL device") << QStringLiteral("NUL");
    QTest::newRow("device path") << QStringLiteral("\\\\.\\NUL");
    QTest::newRow("named pipe")
        << QStringLiteral("\\\\.\\pipe\\lumora-test-%1").arg(QCoreApplication::applicationPid());
    QTest::newRow("folder") << QCoreApplication::applicationDirPath();
}

void tst_WindowsOs::refusesWhatIsNoFile()
{
    QFETCH(QString, name);
    // A pipe with a free end, as a program that writes one would offer it: opening it must not
    // read from it.
    HANDLE pipe = INVALID_HANDLE_VALUE;
    if (name.contains(QLatin1String("\\pipe\\"))) {
        pipe = ::CreateNamedPipeW(name.toStdWString().c_str(), PIPE_ACCESS_OUTBOUND,
            PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
        QVERIFY(pipe != INVALID_HANDLE_VALUE);
    }
    std::unique_ptr<QFile> file;
    try {
        file = openRegularFile(name);
    } catch (const Error& e) {
        QFAIL(qPrintable(QStringLiteral("raised %1: %2").arg(e.number()).arg(e.description())));
    }
    if (pipe != INVALID_HANDLE_VALUE)
        ::CloseHandle(pipe);
    QVERIFY(!file);
}

void tst_WindowsOs::readsAFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString name = dir.filePath(QStringLiteral("Zo\u00eb.bmp"));
    QFile out(name);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("BM0123456789");
    out.close();
    const std::unique_ptr<QFile> file = openRegularFile(name);
    QVERIFY(file);
    QCOMPARE(file->size(), 12);
    QVERIFY(file->seek(2));
    QCOMPARE(file->readAll(), QByteArray("0123456789"));
    // Opened for reading, the file may still be replaced or removed by others.
    QVERIFY(QFile::remove(name));
}

void tst_WindowsOs::missingFileAndFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto number = [](const QString& name) {
        try {
            (void)openRegularFile(name);
        } catch (const Error& e) {
            return e.number();
        }
        return 0;
    };
    QCOMPARE(number(dir.filePath(QStringLiteral("none.jpg"))), int(ErrorNumber::FileNotFound));
    QCOMPARE(number(dir.filePath(QStringLiteral("none/none.jpg"))), int(ErrorNumber::PathNotFound));
    QCOMPARE(number(QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b.jpg")),
        int(ErrorNumber::FileNotFound));
}

void tst_WindowsOs::helperEndsWithItsParent()
{
    QProcess parent;
    parent.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(parentSwitch)});
    QVERIFY(parent.waitForStarted(30000));
    QTRY_VERIFY_WITH_TIMEOUT(parent.canReadLine() || parent.state() != QProcess::Running, 60000);
    const DWORD childId = parent.readLine().trimmed().toULong();
    QVERIFY2(childId != 0, "the parent did not start and tie its child");
    const HANDLE child = ::OpenProcess(SYNCHRONIZE, FALSE, childId);
    QVERIFY(child);
    // Killed, as the show is by a task manager: nothing of its own runs on the way out.
    parent.kill();
    QVERIFY(parent.waitForFinished(30000));
    const DWORD waited = ::WaitForSingleObject(child, 20000);
    if (waited != WAIT_OBJECT_0) {
        ::TerminateProcess(child, 1);
        ::CloseHandle(child);
        QFAIL("the child lived on after its parent was killed");
    }
    ::CloseHandle(child);
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], parentSwitch) == 0)
        return runParent();
    if (argc > 1 && qstrcmp(argv[1], childSwitch) == 0) {
        ::Sleep(INFINITE);
        return 0;
    }
    tst_WindowsOs test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowsos.moc"
