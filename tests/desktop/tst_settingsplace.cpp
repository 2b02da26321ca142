// Where the settings live, for each kind of installation: a folder the user may write, a
// system-wide one with or without a default lumora.ini, a writable file in a read-only folder.
// Permissions bind only other users than root, so as root each case runs again as nobody.
#include "commandline.h"
#include "commondialog.h"
#include "errors.h"
#include "form1.h"
#include "lmset.h"
#include "module1.h"
#include "msgbox.h"
#include "settingsplace.h"
#include "testutil.h"
#include "unprivileged.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace lumora;
using namespace lumora::test;

namespace {

constexpr auto readOnlyFolder = QFileDevice::ReadOwner | QFileDevice::ExeOwner
    | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
    | QFileDevice::ExeOther;
constexpr auto writableFolder = readOnlyFolder | QFileDevice::WriteOwner;
constexpr auto readOnlyFile
    = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
constexpr auto writableFile = readOnlyFile | QFileDevice::WriteOwner;

const QByteArray systemDefault = "System default\r\n 1  7000  1  0  0 \r\n 255  0  0  0  0 \r\n";
const QByteArray userOwn = "Mine\r\n 0  9000  0  0  0 \r\n 16711680  1  0  0  0 \r\n";

/// A program folder and a user's configuration folder, made by the user running the case.
struct Installation
{
    QTemporaryDir dir;
    QString programs = dir.filePath(QStringLiteral("programs"));
    QString user = dir.filePath(QStringLiteral("config/lumora"));
    QString beside = programs + QStringLiteral("/lumora.ini");
    QString own = user + QStringLiteral("/lumora.ini");

    Installation() { QDir().mkpath(programs); }
    ~Installation()
    {
        // Writable again, so the folder can be removed.
        QFile::setPermissions(programs, writableFolder);
    }
};

#ifdef Q_OS_UNIX
mode_t modeOf(const QString& path)
{
    struct stat st
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}
#endif

} // namespace

class tst_settingsplace : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void place_data();
    void place();
    void installedCopies_data();
    void installedCopies();
    void unreadableDefault();
    void bothProgramsUseTheUserFile();
    void sameFile();

private:
    Unprivileged m_unprivileged;
};

void tst_settingsplace::place_data()
{
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<int>("besideFile"); // 0 none, 1 read-only, 2 writable
    QTest::addColumn<bool>("ownFile"); // the user has a file of their own already
    QTest::addColumn<bool>("expectBeside");
    QTest::addColumn<QByteArray>("expectedBytes"); // of the file the programs then use

    const QByteArray defaults = Module1::formatSettings(Module1::Settings {});
    // Nothing is made beside the programs: a missing file there is the first run's.
    QTest::newRow("writable folder") << true << 0 << false << true << QByteArray();
    QTest::newRow("writable folder with a file") << true << 1 << true << true << systemDefault;
    QTest::newRow("read-only folder without a file") << false << 0 << false << false << defaults;
    QTest::newRow("read-only folder with a system default")
        << false << 1 << false << false << systemDefault;
    QTest::newRow("read-only folder, the user's file kept")
        << false << 1 << true << false << userOwn;
    QTest::newRow("writable file in a read-only folder")
        << false << 2 << false << true << systemDefault;
}

void tst_settingsplace::place()
{
    if (Unprivileged::needed()) {
        QVERIFY(m_unprivileged.runCurrentCase());
        return;
    }
    QFETCH(bool, folderWritable);
    QFETCH(int, besideFile);
    QFETCH(bool, ownFile);
    QFETCH(bool, expectBeside);
    QFETCH(QByteArray, expectedBytes);
    if (!folderWritable && !Unprivileged::permissionsBind())
        QSKIP(Unprivileged::foldersStayWritableUnderWine);

    Installation inst;
    if (besideFile != 0) {
        writeAll(inst.beside, systemDefault);
        QVERIFY(QFile::setPermissions(inst.beside, besideFile == 2 ? writableFile : readOnlyFile));
    }
    if (ownFile) {
        QVERIFY(QDir().mkpath(inst.user));
        writeAll(inst.own, userOwn);
    }
    QVERIFY(QFile::setPermissions(inst.programs, folderWritable ? writableFolder : readOnlyFolder));

    const QString expected = expectBeside ? inst.beside : inst.own;
    QCOMPARE(settingsplace::locate(inst.programs, inst.user), expected);
    QCOMPARE(settingsplace::settingsFile(inst.programs, inst.user), expected);
    QCOMPARE(readAll(expected), expectedBytes);
    if (expectBeside) {
        // The user's folder is neither made nor used.
        QCOMPARE(readAll(inst.own), ownFile ? userOwn : QByteArray());
        QCOMPARE(QFileInfo::exists(inst.user), ownFile);
    } else {
        // Made for this user, who may then save it; the default beside stays as it was.
        QVERIFY(QFileInfo(inst.own).isWritable());
#ifdef Q_OS_UNIX
        if (!ownFile)
            QCOMPARE(modeOf(inst.own), mode_t(0644));
#endif
        if (besideFile != 0)
            QCOMPARE(readAll(inst.beside), systemDefault);
        // Nothing else is left in the user's folder.
        QCOMPARE(QDir(inst.user).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList {QStringLiteral("lumora.ini")});
    }
    // A second start finds the same file and leaves it alone.
    QCOMPARE(settingsplace::settingsFile(inst.programs, inst.user), expected);
    QCOMPARE(readAll(expected), expectedBytes);
}

void tst_settingsplace::installedCopies_data()
{
    QTest::addColumn<QString>("copy"); // which copy starts: its folder under the test's
    QTest::addColumn<bool>("installed"); // the copy is one the installer put in place
    // Every folder is writable, as for an administrator: an installed copy still never keeps
    // a file of its own beside itself.
    QTest::newRow("the installed programs") << QStringLiteral("Program Files/Lumora") << true;
    QTest::newRow("the saver in the system folder") << QStringLiteral("System32") << true;
    // Windows' names do not tell case apart, nor do its installers' records.
    QTest::newRow("the installed folder in other case")
        << QStringLiteral("PROGRAM FILES/lumora") << true;
    QTest::newRow("a copy unzipped elsewhere") << QStringLiteral("Downloads/Lumora") << false;
}

void tst_settingsplace::installedCopies()
{
    QFETCH(QString, copy);
    QFETCH(bool, installed);
    QTemporaryDir dir;
    const QString programs = dir.filePath(QStringLiteral("Program Files/Lumora"));
    const settingsplace::Installation installation {
        programs, dir.filePath(QStringLiteral("System32"))};
    const QString user = dir.filePath(QStringLiteral("AppData/Lumora"));
    const QString folder = dir.filePath(copy);
    QVERIFY(QDir().mkpath(programs) && QDir().mkpath(installation.system));
    QVERIFY(QDir().mkpath(folder));
    // The installer's starter, beside the installed programs.
    writeAll(programs + QStringLiteral("/lumora.ini"), systemDefault);

    const QString expected
        = installed ? user + QStringLiteral("/lumora.ini") : folder + QStringLiteral("/lumora.ini");
    QCOMPARE(settingsplace::installedFolder(folder, installation).isEmpty(), !installed);
    QCOMPARE(settingsplace::locate(folder, user, installation), expected);
    QCOMPARE(settingsplace::settingsFile(folder, user, installation), expected);
    if (installed) {
        // Seeded from the starter, which stays as it was for the next user.
        QCOMPARE(readAll(expected), systemDefault);
        writeAll(expected, userOwn);
        QCOMPARE(settingsplace::settingsFile(folder, user, installation), expected);
        QCOMPARE(readAll(expected), userOwn);
        QCOMPARE(readAll(programs + QStringLiteral("/lumora.ini")), systemDefault);
    } else {
        // A copy of its own keeps to its folder, and the first run has no file yet.
        QVERIFY(!QFileInfo::exists(expected));
        QVERIFY(!QFileInfo::exists(user));
    }
}

void tst_settingsplace::unreadableDefault()
{
    if (Unprivileged::needed()) {
        QVERIFY(m_unprivileged.runCurrentCase());
        return;
    }
    if (!Unprivileged::permissionsBind())
        QSKIP(Unprivileged::foldersStayWritableUnderWine);
    Installation inst;
    writeAll(inst.beside, systemDefault);
    QVERIFY(QFile::setPermissions(inst.beside, QFileDevice::Permissions()));
    QVERIFY(QFile::setPermissions(inst.programs, readOnlyFolder));

    QCOMPARE(settingsplace::locate(inst.programs, inst.user), inst.own);
    try {
        (void)settingsplace::settingsFile(inst.programs, inst.user);
        QFAIL("no error for a default that cannot be read");
    } catch (const Error& e) {
        QCOMPARE(e.number(), ErrorNumber::PermissionDenied);
        QVERIFY2(e.description().contains(inst.beside), qPrintable(e.description()));
    }
    // Not replaced by the dialog's defaults behind the user's back.
    QVERIFY(!QFileInfo::exists(inst.own));
}

void tst_settingsplace::bothProgramsUseTheUserFile()
{
    if (Unprivileged::needed()) {
        QVERIFY(m_unprivileged.runCurrentCase());
        return;
    }
    if (!Unprivileged::permissionsBind())
        QSKIP(Unprivileged::foldersStayWritableUnderWine);
    Installation inst;
    writeAll(inst.beside, systemDefault);
    QVERIFY(QFile::setPermissions(inst.beside, readOnlyFile));
    QVERIFY(QFile::setPermissions(inst.programs, readOnlyFolder));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(inst.dir.filePath(QStringLiteral("config"))));

    // The saver's start reads the user's copy of the default.
    Form1 form({inst.programs, QStringLiteral("/P"), nullptr});
    form.Form_Load();
    QCOMPARE(readAll(inst.own), systemDefault);
    QCOMPARE(Module1::settings.titleText, QStringLiteral("System default"));

    ScriptedMsgBox box;
    ScriptedCommonDialog chooser;
    lmset dialog(inst.programs);
    QCOMPARE(dialog.currentFile(), QStringLiteral("lumora.ini"));
    auto* title = dialog.findChild<QLineEdit*>(QStringLiteral("txtTitle"));
    auto* save = dialog.findChild<QPushButton*>(QStringLiteral("cmdSave"));
    QVERIFY(title && save);
    QCOMPARE(title->text(), QStringLiteral("System default"));
    title->setText(QStringLiteral("Edited"));
    save->click();
    QCOMPARE(box.prompts(), QStringList {QStringLiteral("Current Screensaver options saved")});
    QCOMPARE(Module1::readSettingsFile(inst.own).titleText, QStringLiteral("Edited"));
    QCOMPARE(readAll(inst.beside), systemDefault);

    // The user's file opened by its full path is still the saver's file.
    chooser.queueFile(inst.own);
    dialog.Text1_Click();
    QCOMPARE(dialog.currentFile(), inst.own);
    save->click();
    QCOMPARE(box.prompts().size(), 2);
    QCOMPARE(box.prompts().last(), QStringLiteral("Current Screensaver options saved"));

    // A set made current goes to the user's file too.
    const QString set = inst.dir.filePath(QStringLiteral("night.csv"));
    writeAll(set, userOwn);
    chooser.queueFile(set);
    dialog.Text1_Click();
    box.queue(MsgBoxResult::Yes);
    save->click();
    QCOMPARE(box.prompts().last(),
        set + QStringLiteral(" saved.  Also make this the current screen saver?"));
    QCOMPARE(readAll(inst.own), userOwn);
    QCOMPARE(readAll(inst.beside), systemDefault);
    qunsetenv("XDG_CONFIG_HOME");
}

void tst_settingsplace::sameFile()
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("lumora.ini"));
    writeAll(a, userOwn);
#ifdef Q_OS_WIN
    // Windows names one file in any case and with either slash; QFile::link makes a shell
    // shortcut there, a file of its own (tst_systemfiles checks a hard link there).
    const QString link = QDir::toNativeSeparators(a).toUpper();
#else
    const QString link = dir.filePath(QStringLiteral("link.ini"));
    QVERIFY(QFile::link(a, link));
#endif
    QVERIFY(settingsplace::sameFile(a, link));
    QDir::setCurrent(dir.path());
    QVERIFY(settingsplace::sameFile(a, dir.filePath(QStringLiteral("./x/../lumora.ini"))));
    QVERIFY(settingsplace::sameFile(QStringLiteral("lumora.ini"), a));
    QVERIFY(!settingsplace::sameFile(a, dir.filePath(QStringLiteral("other.ini"))));
    // Files still to be made compare by name.
    QVERIFY(settingsplace::sameFile(
        dir.filePath(QStringLiteral("new.csv")), dir.filePath(QStringLiteral("sub/../new.csv"))));
    // Windows' names do not tell case apart.
    QCOMPARE(settingsplace::sameFile(
                 dir.filePath(QStringLiteral("new.csv")), dir.filePath(QStringLiteral("New.csv"))),
        commandline::thisSystem == commandline::System::Windows);
}

QTEST_MAIN(tst_settingsplace)
#include "tst_settingsplace.moc"
