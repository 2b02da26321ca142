// What the settings store asks of the operating system, the same questions on Linux and on
// Windows: the 8-bit code page of its lines, whether a folder or file may be written (found by
// trying where rights decide), whether two names are one file, a new file made whole, and the
// user's folder. Display-free, so it runs under Wine too.
#include "app.h"
#include "commandline.h"
#include "errors.h"
#include "filesystem.h"
#include "filewrite.h"
#include "module1.h"
#include "testutil.h"
#include "textcodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include "../desktop/unprivileged.h"

#include <unistd.h>
#endif

using namespace lumora;
using namespace lumora::test;
using commandline::System;
using commandline::thisSystem;

namespace {

constexpr auto readOnlyBits
    = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
constexpr auto writableBits = readOnlyBits | QFileDevice::WriteOwner;

} // namespace

class tst_systemfiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void windows1252_data();
    void windows1252();
    void typedTextOnThisSystem_data();
    void typedTextOnThisSystem();
    void mayWrite();
    void readOnlyFile();
    void sameFile();
    void createWhole();
    void userSettingsFolder();
    void oneCopyPerUser();

private:
#ifndef Q_OS_WIN
    test::Unprivileged m_unprivileged;
#endif
};

void tst_systemfiles::windows1252_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ASCII") << QByteArray("C:\\a b.jpg") << QStringLiteral("C:\\a b.jpg");
    QTest::newRow("Latin-1 letters") << QByteArray("\xC9t\xE9 \xFF") << QString::fromUtf8("Été ÿ");
    QTest::newRow("the 0x80 row") << QByteArray("\x80\x8A\x9C\x9F")
                                  << QString::fromUtf8("€Šœ\u0178");
    // Unassigned in Windows-1252: Windows keeps their C1 code, and so do we.
    QTest::newRow("unassigned bytes") << QByteArray("\x81\x8D\x8F\x90\x9D")
                                      << QString::fromUtf8("\u0081\u008D\u008F\u0090\u009D");
}

void tst_systemfiles::windows1252()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(textcodec::decodeWindows1252(bytes), text);
    QCOMPARE(textcodec::encodeWindows1252(text), std::optional<QByteArray>(bytes));
    // A character the code page lacks has no bytes there, rather than a question mark.
    QCOMPARE(textcodec::encodeWindows1252(QString(text + QString::fromUtf8("日"))), std::nullopt);
}

void tst_systemfiles::typedTextOnThisSystem_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("onLinux");
    QTest::addColumn<QByteArray>("onWindows");
    QTest::newRow("ASCII") << QStringLiteral("Sky") << QByteArray("Sky") << QByteArray("Sky");
    // Windows' ANSI code page where it fits, so the original program reads it.
    QTest::newRow("accented") << QString::fromUtf8("Café") << QByteArray("Caf\xC3\xA9")
                              << QByteArray("Caf\xE9");
    QTest::newRow("euro sign") << QString::fromUtf8("5 €") << QByteArray("5 \xE2\x82\xAC")
                               << QByteArray("5 \x80");
    // Nothing else would keep it: UTF-8, which Lumora reads back anywhere.
    QTest::newRow("beyond the code page")
        << QString::fromUtf8("日本") << QByteArray("\xE6\x97\xA5\xE6\x9C\xAC")
        << QByteArray("\xE6\x97\xA5\xE6\x9C\xAC");
    // Its ANSI bytes would read as UTF-8, and so as other letters.
    QTest::newRow("ANSI bytes that are UTF-8") << QString::fromUtf8(
        "Ã©") << QByteArray("\xC3\x83\xC2\xA9") << QByteArray("\xC3\x83\xC2\xA9");
}

void tst_systemfiles::typedTextOnThisSystem()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, onLinux);
    QFETCH(QByteArray, onWindows);
    QCOMPARE(textcodec::typedTextInAnsi(), thisSystem == System::Windows);
    Module1::Settings s;
    s.titleText = typed;
    s.imageFiles = QStringList {QStringLiteral("C:\\p\\") + typed + QStringLiteral(".jpg")};
    s.imageCaptions = QStringList {typed};
    const QByteArray line = thisSystem == System::Windows ? onWindows : onLinux;
    const QByteArray bytes = Module1::formatSettings(s);
    QCOMPARE(bytes,
        line + "\r\n 1  5000  1  1  0 \r\n 65535  0  0  0  0 \r\nC:\\p\\" + line + ".jpg\r\n" + line
            + "\r\n");
    // Read back as typed, whichever system wrote it.
    for (const QByteArray& written : {onLinux, onWindows}) {
        const Module1::Settings back = Module1::parseSettings(
            QByteArray(bytes).replace(line, written), QStringLiteral("t.ini"));
        QCOMPARE(back.titleText, typed);
        QCOMPARE(back.imageCaptions, s.imageCaptions);
        QCOMPARE(back.imageFiles, s.imageFiles);
    }
}

void tst_systemfiles::mayWrite()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lumora.ini"));
    writeAll(file, "x");
    QVERIFY(filesystem::mayCreateFilesIn(dir.path()));
    QVERIFY(!filesystem::mayCreateFilesIn(dir.filePath(QStringLiteral("missing"))));
    QVERIFY(filesystem::mayWrite(file));
    QVERIFY(!filesystem::mayWrite(dir.filePath(QStringLiteral("missing.ini"))));
    // Asking leaves nothing behind and changes nothing.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
        QStringList {QStringLiteral("lumora.ini")});
    QCOMPARE(readAll(file), QByteArray("x"));
}

void tst_systemfiles::readOnlyFile()
{
#ifndef Q_OS_WIN
    if (test::Unprivileged::needed()) {
        QVERIFY(m_unprivileged.runCurrentCase());
        return;
    }
#endif
    // A read-only file is no file to write: the question says so, and a save raises 70 and
    // keeps it.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lumora.ini"));
    writeAll(file, "old");
    QVERIFY(QFile::setPermissions(file, readOnlyBits));
    QVERIFY(!filesystem::mayWrite(file));
    QCOMPARE(errorOf([&] { writeFileAtomically(file, "new"); }), ErrorNumber::PermissionDenied);
    QCOMPARE(readAll(file), QByteArray("old"));
    QVERIFY(QFile::setPermissions(file, writableBits));
    QVERIFY(filesystem::mayWrite(file));
    writeFileAtomically(file, "new");
    QCOMPARE(readAll(file), QByteArray("new"));
}

void tst_systemfiles::sameFile()
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("lumora.ini"));
    writeAll(a, "a");
    writeAll(dir.filePath(QStringLiteral("other.ini")), "b");
    QVERIFY(filesystem::sameFile(a, dir.filePath(QStringLiteral("sub/../lumora.ini"))));
    QVERIFY(filesystem::sameFile(a, QDir::toNativeSeparators(a)));
    QVERIFY(!filesystem::sameFile(a, dir.filePath(QStringLiteral("other.ini"))));
    // Another name of the same file: one file by its volume and index (device and inode).
    const QString hard = dir.filePath(QStringLiteral("hard.ini"));
#ifdef Q_OS_WIN
    QVERIFY(::CreateHardLinkW(QDir::toNativeSeparators(hard).toStdWString().c_str(),
        QDir::toNativeSeparators(a).toStdWString().c_str(), nullptr));
#else
    QCOMPARE(::link(QFile::encodeName(a).constData(), QFile::encodeName(hard).constData()), 0);
#endif
    QVERIFY(filesystem::sameFile(a, hard));
    QVERIFY(!filesystem::sameFile(hard, dir.filePath(QStringLiteral("other.ini"))));
    // Another spelling of the same name is the same file where the system ignores case.
    QCOMPARE(filesystem::sameFile(a, dir.filePath(QStringLiteral("LUMORA.INI"))),
        thisSystem == System::Windows);
    // Files still to be made compare by name, as the system compares names.
    const QString fresh = dir.filePath(QStringLiteral("new.csv"));
    QVERIFY(filesystem::sameFile(fresh, dir.filePath(QStringLiteral("x/../new.csv"))));
    QCOMPARE(filesystem::sameFile(fresh, dir.filePath(QStringLiteral("New.csv"))),
        thisSystem == System::Windows);
}

void tst_systemfiles::createWhole()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("config/lumora/lumora.ini"));
    QVERIFY(filesystem::createWhole(file, "first"));
    QCOMPARE(readAll(file), QByteArray("first"));
    // Never over a file that is there: the first one made is kept.
    QVERIFY(!filesystem::createWhole(file, "second"));
    QCOMPARE(readAll(file), QByteArray("first"));
    QCOMPARE(QDir(QFileInfo(file).path()).entryList(QDir::Files | QDir::Hidden),
        QStringList {QStringLiteral("lumora.ini")});
}

void tst_systemfiles::userSettingsFolder()
{
    const QString folder = filesystem::userSettingsFolder();
    if (thisSystem == System::Windows) {
        QVERIFY2(folder.endsWith(QLatin1String("/AppData/Roaming/Lumora"), Qt::CaseInsensitive),
            qPrintable(folder));
        return;
    }
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/tmp/lumora-config");
    QCOMPARE(filesystem::userSettingsFolder(), QStringLiteral("/tmp/lumora-config/lumora"));
    qputenv("XDG_CONFIG_HOME", before);
}

void tst_systemfiles::oneCopyPerUser()
{
    // Run again as a second copy of this program, which answers what it was told to expect.
    const QByteArray expected = qgetenv("LUMORA_TEST_ANOTHER_COPY");
    if (!expected.isEmpty()) {
        QCOMPARE(App::prevInstance(), expected == "1");
        return;
    }
    const auto secondCopySees = [](bool another) {
        QProcess copy;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LUMORA_TEST_ANOTHER_COPY"),
            another ? QStringLiteral("1") : QStringLiteral("0"));
        copy.setProcessEnvironment(env);
        copy.setProcessChannelMode(QProcess::MergedChannels);
        copy.start(QCoreApplication::applicationFilePath(), {QStringLiteral("oneCopyPerUser")});
        const bool finished = copy.waitForFinished(60000);
        const QByteArray output = copy.readAll();
        if (!finished || copy.exitStatus() != QProcess::NormalExit || copy.exitCode() != 0)
            qWarning("the second copy:\n%s", output.constData());
        return finished && copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0;
    };
    // Linux keeps the lock in the runtime folder, which the copies share; Windows names it.
    const QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QVERIFY(!App::prevInstance());
    QVERIFY2(secondCopySees(true), "a second copy did not see the first");
    // Asked again, the first copy still holds it.
    QVERIFY(!App::prevInstance());
    QVERIFY2(secondCopySees(true), "the lock went on a second question");
    // Given up, as before the end by a signal: the next copy runs.
    App::releaseInstance();
    QVERIFY2(secondCopySees(false), "a copy after the release saw another");
}

QTEST_GUILESS_MAIN(tst_systemfiles)
#include "tst_systemfiles.moc"
