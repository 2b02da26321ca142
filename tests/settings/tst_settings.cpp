/*
 * Tests the settings file from its bytes to the disk: reading and writing the record, the block of
 * extras, mixed encodings, and what a save leaves behind when it succeeds or fails. A `_data` slot
 * fills the rows, and the slot of the same name runs once for each. Reading cases compare whole
 * records; saving cases compare bytes, and where it matters inode, owner and mode, before and
 * after. `initTestCase` has to run first, as it puts the helper program where the saving account
 * can run it. Cases that need root are skipped or use a substitute without it.
 */
#include "cmnfunc.h"
#include "errors.h"
#include "module1.h"
#include "options.h"
#include "testutil.h"
#include "textcodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>
#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace lumora;
using namespace lumora::test;
using Module1::Extras;
using Module1::OptionValue;
using Module1::Settings;

// QTest keeps the cells of a row by their metatype, so these let a column hold a whole record.
Q_DECLARE_METATYPE(Settings)
Q_DECLARE_METATYPE(Extras)

namespace {

// A record with the defaults in the other fields. File and caption are added in pairs, so the two
// lists keep the same length, from which the file's picture count follows.
Settings record(
    const QString& title, std::initializer_list<std::pair<QString, QString>> pictures = {})
{
    Settings s;
    s.titleText = title;
    for (const auto& [file, caption] : pictures) {
        s.imageFiles << file;
        s.imageCaptions << caption;
    }
    return s;
}

// Works on its own copy, so the record that several rows share stays as it was.
Settings withColour(Settings s, qint32 colour, qint16 tile = 0)
{
    s.captionColor = colour;
    s.tileImages = tile;
    return s;
}

// The bytes that a save writes for a record titled "T" with defaults and no pictures. The fourth
// number of the first row is the picture count, and the second row starts with the caption colour
// and the tile option. The saving tests also use it as the old content that a failed save must
// leave alone.
const QByteArray header = "T\r\n 1  5000  1  0  0 \r\n 65535  0  0  0  0 \r\n";

// How a save through another process or a lambda ended. The -1 stays when the helper itself
// failed, so such a run matches neither success nor an expected error number.
struct Saved
{
    int error = -1; // 0: saved
    QString description;
};

#ifdef Q_OS_UNIX
/// The account that the permission cases save as: nobody when the tests run as root (as in
/// CI), where permissions would not bind, else the account running them.
struct Account
{
    uid_t uid;
    gid_t gid;
};

// Root passes permission checks that would stop other accounts, so as root the cases need a second
// account. Otherwise the account running the tests is already one that permissions bind.
Account saver()
{
    return ::geteuid() == 0 ? Account {65534, 65534} : Account {::geteuid(), ::getegid()};
}

/// Saves `bytes` to `file` through the helper program, as the saving account. `sizeLimit` caps
/// the size of the files it writes.
Saved saveAs(
    const QString& helper, const QString& file, const QByteArray& bytes, qint64 sizeLimit = -1)
{
    QString program = helper;
    QStringList args;
    if (::geteuid() == 0) {
        const Account a = saver();
        program = QStringLiteral("setpriv");
        // The supplementary groups are dropped too; otherwise the helper could keep root's groups
        // and get in through a file's group permissions. The "--" ends setpriv's own options
        // before the helper's path.
        args << QStringLiteral("--reuid=%1").arg(a.uid) << QStringLiteral("--regid=%1").arg(a.gid)
             << QStringLiteral("--clear-groups") << QStringLiteral("--") << helper;
    }
    args << file;
    // Left out, the helper sets no limit. A limit of 0 is passed on, as it is a real one.
    if (sizeLimit >= 0)
        args << QString::number(sizeLimit);
    QProcess p;
    p.start(program, args);
    p.write(bytes);
    // The helper reads its input to the end before it saves. Without this it would wait for more,
    // and the wait below would run out its 60 s.
    p.closeWriteChannel();
    // A refused save still exits with 0 and prints its number. Another exit code, a crash or a
    // timeout means that the helper did not do its work, which is reported as -1 with its error
    // output.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {-1, QString::fromUtf8(p.readAllStandardError())};
    const QString out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    // "0" has no space and gives an empty description. Otherwise the first space divides: "12 some
    // text" gives 12 and "some text", with the later spaces kept.
    const qsizetype space = out.indexOf(u' ');
    return {out.left(space).toInt(), space < 0 ? QString() : out.mid(space + 1)};
}

/// What a save may change about a file.
struct FileState
{
    bool exists = false;
    ino_t inode = 0;
    uid_t uid = 0;
    gid_t gid = 0;
    mode_t mode = 0;
    QByteArray bytes;
};

// A missing file gives the default state, with `exists` false and inode 0. `stat` follows a link,
// so the state is that of the file it leads to.
FileState stateOf(const QString& path)
{
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    // The mask keeps the permission, setuid, setgid and sticky bits and drops the file type, so
    // the mode can be compared with a plain 0640.
    return {true, st.st_ino, st.st_uid, st.st_gid, mode_t(st.st_mode & 07777), readAll(path)};
}

#endif

// Hidden and system entries are listed as well, so that a temporary file left by a save shows up
// whatever its name. The list comes sorted by name, which lets the tests compare it with a literal
// one.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

#ifdef Q_OS_UNIX
// Giving a file to another account needs root. An account that sets its own ids on its own file is
// let through, so callers without root can use this with `saver()`.
bool setOwner(const QString& path, uid_t uid, gid_t gid)
{
    return ::chown(QFile::encodeName(path).constData(), uid, gid) == 0;
}

// `chmod` is not subject to the umask, so the file gets just these bits: 0666 stays 0666 where a
// newly created file might get less.
bool setMode(const QString& path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

#endif

/// A record whose file is `size` bytes long: pictures, and a heading that makes up the rest.
Settings recordOfSize(qsizetype size)
{
    // Starts at 50 bytes without pictures, so `size` must not be less. A picture adds 35 bytes,
    // plus one when the count gains a digit. Stopping while 48 are still free keeps the list from
    // overshooting. For 125 bytes: 50 + 48 is less, so one picture makes it 85; 85 + 48 is more,
    // and the heading gets the last 40 as "x".
    Settings s = record(QStringLiteral("Holiday"));
    while (Module1::formatSettings(s).size() + 48 < size) {
        s.imageFiles << QStringLiteral("/home/u/Pictures/IMG_%1.jpg")
                            .arg(s.imageFiles.size(), 5, 10, QLatin1Char('0'));
        s.imageCaptions << QStringLiteral(" ");
    }
    s.titleText += QString(size - Module1::formatSettings(s).size(), u'x');
    return s;
}

#ifdef Q_OS_UNIX
/// A small tmpfs mounted over a folder, unmounted when it goes.
class SmallDisk
{
public:
    // Mounting needs root's rights. Where it fails the folder stays as it was, and `mounted` tells
    // the caller to make the disk full in another way.
    SmallDisk(const QString& folder, int kilobytes) : m_folder(QFile::encodeName(folder))
    {
        // The new file system's root hides the mode of the folder below it, so the mode is given
        // again here: the saving account has to pass through it.
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0755";
        m_mounted = ::mount("tmpfs", m_folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                        options.constData())
            == 0;
    }
    ~SmallDisk()
    {
        // A plain unmount fails while something still uses the disk. The detaching one takes it
        // off the folder at once, so that the folder can be deleted.
        if (m_mounted && ::umount(m_folder.constData()) != 0)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    // Two objects for one mount would both try to unmount the folder.
    SmallDisk& operator=(const SmallDisk&) = delete;
    [[nodiscard]] bool mounted() const { return m_mounted; }

private:
    QByteArray m_folder;
    bool m_mounted = false;
};

#endif

/// Fills the file system of `path` to the last byte, with the file `path`.
bool fill(const QString& path)
{
    // Unbuffered, so that each write reaches the file system and its result tells whether there
    // was room, instead of only filling a buffer.
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'f');
    // Whole blocks go first for speed, until one is refused or written in part. Single bytes then
    // use up what is left, so that not even a small save finds room.
    while (f.write(block) == block.size()) { }
    while (f.write("f", 1) == 1) { }
    // An empty filler means that nothing was taken from the disk, so the test would prove nothing.
    return f.size() > 0;
}

#ifdef Q_OS_UNIX
/// The file size limit of this process, for a full disk where none can be mounted.
class SizeLimit
{
public:
    explicit SizeLimit(rlim_t bytes)
    {
        // By default this signal ends the process at the first write past the limit. Ignored, the
        // write fails with an error that the code under test can report. It stays ignored after
        // the object is gone.
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit lim = m_old;
        // Only the soft limit is lowered. The hard one stays, because a process without root could
        // not raise that again and the destructor could not restore the old limit.
        lim.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lim);
    }
    // The limit binds each file that the process writes, the test log too if it goes to a file, so
    // the object should live no longer than the save it is for.
    ~SizeLimit() { ::setrlimit(RLIMIT_FSIZE, &m_old); }
    SizeLimit(const SizeLimit&) = delete;
    SizeLimit& operator=(const SizeLimit&) = delete;

private:
    rlimit m_old {};
};

#endif

} // namespace

// QTest runs the private slots in the order declared here, with initTestCase before them. A
// `_data` slot is not a test of its own: it is called to fill the rows for its namesake.
class tst_settings : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_helperDir;
    // The helper's copy inside `m_helperDir`, which deletes it at the end. It stays empty on
    // Windows, where no case starts the helper.
    QString m_helper;

private Q_SLOTS:
    void initTestCase();
    void parse_data();
    void parse();
    void parseErrors_data();
    void parseErrors();
    void optionText();
    void optionTable();
    void roundTrip_data();
    void roundTrip();
    void exactBytes();
    void longLists_data();
    void longLists();
    void extrasBlock_data();
    void extrasBlock();
    void mixedEncodings();
    void pathLongerThanAPath();
    void unstorableValues_data();
    void unstorableValues();
    void loadIsStaged();
    void fileReadInBlocks_data();
    void fileReadInBlocks();
    void loadErrors();
    void saveReplacesWholeOrNothing();
    void saveFollowsLink();
    void saveKeepsAnotherAccountsOwnership();
    void savePermissions_data();
    void savePermissions();
    void saveOnFullDisk_data();
    void saveOnFullDisk();
    void intervalRule_data();
    void intervalRule();
    void centeredPosition_data();
    void centeredPosition();
};

void tst_settings::initTestCase()
{
#ifdef Q_OS_UNIX
    // A copy that every account may run: the build folder may lie where nobody cannot reach.
    m_helperDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_helperDir->isValid());
    // QTemporaryDir makes a folder that only its owner may enter, so the other account could not
    // reach the copy in it.
    QVERIFY(setMode(m_helperDir->path(), 0755));
    m_helper = m_helperDir->filePath(QStringLiteral("save_helper"));
    QVERIFY(QFile::copy(QStringLiteral(LUMORA_SAVE_HELPER), m_helper));
    // The copy takes over the mode of the built file, which may not let other accounts run it.
    QVERIFY(setMode(m_helper, 0755));
#endif
}

void tst_settings::parse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Settings>("expected");

    // What most rows here expect. 5000 and 65535 are the defaults for interval and colour, so a
    // row that spells them out yields the same record as one made without them.
    const Settings plain = record(QStringLiteral("T"));
    QTest::newRow("CR LF") << header << plain;
    QTest::newRow("LF only") << QByteArray(header).replace("\r\n", "\n") << plain;
    QTest::newRow("CR only") << QByteArray(header).replace("\r\n", "\r") << plain;
    QTest::newRow("no line end after the last line")
        << QByteArray("T\r\n1 5000 1 0 0\r\n65535 0 0 0 0") << plain;
    QTest::newRow("commas") << QByteArray("T\r\n1,5000,1,0,0\r\n255,0,0,0,0\r\n")
                            << withColour(plain, 255);
    QTest::newRow("commas and spaces mixed")
        << QByteArray("T\r\n 1 ,5000,   1 , 0,0 \r\n  255 ,0, 0,0 ,0\r\n")
        << withColour(plain, 255);
    // The ten numbers are read as one run, whatever lines they stand on: 1, 5000, 1, 0, 0, then
    // 255 as the colour and four zeros. The blank line between them counts for nothing, unlike the
    // empty place between two commas in a later row.
    QTest::newRow("values run over line ends")
        << QByteArray("T\r\n1\r\n5000\r\n\r\n1 0 0 255\r\n0 0 0 0\r\n") << withColour(plain, 255);
    // 65535, the default, is that yellow. The file's 0 is therefore not kept, and writing the
    // record again would give 65535.
    QTest::newRow("colour 0 becomes yellow")
        << QByteArray("T\r\n1 5000 1 0 0\r\n0 0 0 0 0\r\n") << plain;
    QTest::newRow("negative colour becomes yellow")
        << QByteArray("T\r\n1 5000 1 0 0\r\n-5 0 0 0 0\r\n") << plain;
    QTest::newRow("any tile value is kept")
        << QByteArray("T\r\n1 5000 1 0 0\r\n65535 5 0 0 0\r\n") << withColour(plain, 65535, 5);
    QTest::newRow("empty values read as 0")
        << QByteArray("T\r\n1,5000,1,,0\r\n255,,0,0,0\r\n") << withColour(plain, 255);

    // The first path loses its three leading spaces, while the second keeps the space after
    // ".jpg". Captions are taken as they stand, so " " stays a caption of one space and the comma
    // and quotes in the other divide nothing.
    QTest::newRow("paths lose leading spaces only, captions stay whole")
        << QByteArray("T\r\n 1  5000  1  2  0 \r\n 65535  0  0  0  0 \r\n   /p/a.bmp\r\n/p/b c.jpg "
                      "\r\n \r\n  cap, \"two\"\r\n")
        << record(QStringLiteral("T"),
               {{QStringLiteral("/p/a.bmp"), QStringLiteral(" ")},
                   {QStringLiteral("/p/b c.jpg "), QStringLiteral("  cap, \"two\"")}});
    QTest::newRow("title with commas and quotes")
        << QByteArray("He said, \"hi\", twice\r\n1 5000 1 0 0\r\n65535 0 0 0 0\r\n")
        << record(QStringLiteral("He said, \"hi\", twice"));
    // The replacement raises the picture count in the shared header from 0 to 1, so that the two
    // lines added after it are read as path and caption.
    QTest::newRow("quoted path keeps its comma")
        << QByteArray(header).replace(" 0  0 \r\n 65535", " 1  0 \r\n 65535")
            + "\"/p/a, b.bmp\"\r\ncap\r\n"
        << record(QStringLiteral("T"), {{QStringLiteral("/p/a, b.bmp"), QStringLiteral("cap")}});
    // The count is 2, and "/p/a" and "b.bmp" already fill it. The line "/p/c.bmp" is therefore
    // taken as the first caption and "last" as the second.
    QTest::newRow("unquoted comma splits a path")
        << QByteArray("T\r\n1 5000 1 2 0\r\n65535 0 0 0 0\r\n/p/a,b.bmp\r\n/p/c.bmp\r\nlast\r\n")
        << record(QStringLiteral("T"),
               {{QStringLiteral("/p/a"), QStringLiteral("/p/c.bmp")},
                   {QStringLiteral("b.bmp"), QStringLiteral("last")}});
    // The count decides what a line is, not its text. The first line after the path is the
    // caption, and "Shuffle=1" then stands outside any block and is not read.
    QTest::newRow("a caption that reads like the extras' heading is a caption")
        << QByteArray("T\r\n1 5000 1 1 0\r\n65535 0 0 0 0\r\n/a.gif\r\n[Lumora]\r\nShuffle=1\r\n")
        << record(QStringLiteral("T"), {{QStringLiteral("/a.gif"), QStringLiteral("[Lumora]")}});
    QTest::newRow("lines beyond the count are ignored")
        << QByteArray(
               "T\r\n1 5000 1 1 0\r\n65535 0 0 0 0\r\n/a.gif\r\n \r\nx\r\ny\r\nz\r\n1\r\n2\r\n")
        << record(QStringLiteral("T"), {{QStringLiteral("/a.gif"), QStringLiteral(" ")}});
    QTest::newRow("UTF-8 with byte-order mark")
        << QByteArray("\xEF\xBB\xBF\xC3\x89t\xC3\xA9\r\n1 5000 1 0 0\r\n65535 0 0 0 0\r\n")
        << record(QStringLiteral("Été"));
    // The heading's line is written back in Windows-1252, so its record says so.
    Settings windows = record(QString::fromUtf8("Été € “q”"));
    windows.windows1252Texts.insert(windows.titleText);
    QTest::newRow("Windows-1252 from a Windows installation")
        << QByteArray("\xC9t\xE9 \x80 \x93q\x94\r\n1 5000 1 0 0\r\n65535 0 0 0 0\r\n") << windows;

    // The first row gives stretch 0, interval 250, caption 0, no pictures and -7. In the second,
    // 16711680 is the colour and 0 the tile option; -3, 4 and 9 are read but must not make the
    // record differ. The interval stays 250 here, although `intervalFromText` would raise it to
    // 1000.
    Settings others = record(QString());
    others.stretchToFit = 0;
    others.intervalMs = 250;
    others.showCaption = 0;
    others.reservedValue = -7;
    others.captionColor = 16711680;
    QTest::newRow("every field") << QByteArray(
        "\r\n 0  250  0  0 -7 \r\n 16711680  0 -3  4  9 \r\n")
                                 << others;
}

void tst_settings::parse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Settings, expected);
    Settings got;
    try {
        got = Module1::parseSettings(bytes, QStringLiteral("t.ini"));
    } catch (const Error& e) {
        QFAIL(e.what());
    }
    // The fields are compared one by one first because QCOMPARE prints both values when they
    // differ. The last check covers the rest of the record but can only say that something is
    // unequal.
    QCOMPARE(got.titleText, expected.titleText);
    QCOMPARE(got.imageFiles, expected.imageFiles);
    QCOMPARE(got.imageCaptions, expected.imageCaptions);
    QCOMPARE(got.captionColor, expected.captionColor);
    QCOMPARE(got.tileImages, expected.tileImages);
    QVERIFY(got == expected);
}

void tst_settings::parseErrors_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("error");

    QTest::newRow("empty file") << QByteArray() << ErrorNumber::InputPastEndOfFile;
    QTest::newRow("title only") << QByteArray("T\r\n") << ErrorNumber::InputPastEndOfFile;
    // Ten numbers are needed. The first row has its five and the second only four, so the file
    // ends while the tenth is looked for.
    QTest::newRow("nine values") << QByteArray("T\r\n1 5000 1 0 0\r\n65535 0 0 0\r\n")
                                 << ErrorNumber::InputPastEndOfFile;
    QTest::newRow("count above the paths")
        << QByteArray("T\r\n1 5000 1 3 0\r\n65535 0 0 0 0\r\n/a\r\n/b\r\n")
        << ErrorNumber::InputPastEndOfFile;
    // Two paths and one caption: the captions are counted like the paths, and a missing one is not
    // filled in as empty.
    QTest::newRow("captions missing")
        << QByteArray("T\r\n1 5000 1 2 0\r\n65535 0 0 0 0\r\n/a\r\n/b\r\ncap\r\n")
        << ErrorNumber::InputPastEndOfFile;
    // Text is refused here, in the reserved value and in the count, but it is accepted for the
    // interval and the caption option, as `optionText` shows.
    QTest::newRow("text for the tile option")
        << QByteArray("T\r\n1 5000 1 0 0\r\n65535 x 0 0 0\r\n") << ErrorNumber::TypeMismatch;
    QTest::newRow("fraction in a reserved value")
        << QByteArray("T\r\n1 5000 1 0 1.5\r\n65535 0 0 0 0\r\n") << ErrorNumber::TypeMismatch;
    QTest::newRow("text for the count")
        << QByteArray("T\r\n1 5000 1 many 0\r\n65535 0 0 0 0\r\n") << ErrorNumber::TypeMismatch;
    QTest::newRow("negative count") << QByteArray("T\r\n1 5000 1 -1 0\r\n65535 0 0 0 0\r\n")
                                    << ErrorNumber::SubscriptOutOfRange;
    QTest::newRow("count above 32767 without its lines")
        << QByteArray("T\r\n1 5000 1 40000 0\r\n65535 0 0 0 0\r\n/a\r\n")
        << ErrorNumber::InputPastEndOfFile;
    // Room for two billion pictures is not taken before their lines are there.
    QTest::newRow("count of two billion in a short file")
        << QByteArray("T\r\n1 5000 1 2147483647 0\r\n65535 0 0 0 0\r\n/a\r\n")
        << ErrorNumber::InputPastEndOfFile;
    // 2147483648 is one more than a signed 32-bit number holds. 2147483647 in the row above still
    // fits, so there the error is about the lines that are missing.
    QTest::newRow("count above 32 bits")
        << QByteArray("T\r\n1 5000 1 2147483648 0\r\n65535 0 0 0 0\r\n") << ErrorNumber::Overflow;
    QTest::newRow("absurd count") << QByteArray(
        "T\r\n1 5000 1 99999999999999999999 0\r\n65535 0 0 0 0\r\n")
                                  << ErrorNumber::Overflow;
    QTest::newRow("reserved value above 16 bits")
        << QByteArray("T\r\n1 5000 1 0 40000\r\n65535 0 0 0 0\r\n") << ErrorNumber::Overflow;
    QTest::newRow("colour above 32 bits")
        << QByteArray("T\r\n1 5000 1 0 0\r\n4294967296 0 0 0 0\r\n") << ErrorNumber::Overflow;
    // Appended on its own, because a NUL inside the literal would end the text that the QByteArray
    // is made from.
    QTest::newRow("NUL byte") << QByteArray("T\r\n1 5000 1 0 0\r\n65535 0 0 0 0\r\n").append('\0')
                              << ErrorNumber::TypeMismatch;
    // The slash and 4096 letters make 4097 bytes, one more than the longest path that
    // `pathLongerThanAPath` loads.
    QTest::newRow("path of 4097 bytes") << QByteArray("T\r\n1 5000 1 1 0\r\n65535 0 0 0 0\r\n/")
            + QByteArray(4096, 'p')
            + "\r\n \r\n" << ErrorNumber::TypeMismatch;
    QTest::newRow("line of 70000 characters")
        << QByteArray(70000, 'x') + "\r\n1 5000 1 0 0\r\n65535 0 0 0 0\r\n"
        << ErrorNumber::TypeMismatch;
}

void tst_settings::parseErrors()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, error);
    try {
        (void)Module1::parseSettings(bytes, QStringLiteral("/sets/broken.csv"));
        // QFAIL notes the failure and returns from the slot, so the handler below sees only errors
        // that the parser raised.
        QFAIL("no error raised");
    } catch (const Error& e) {
        QCOMPARE(e.number(), error);
        // The message has to name the file, in the form that the user's system writes paths, so
        // that a broken one among several can be found.
        QVERIFY2(
            e.description().contains(QDir::toNativeSeparators(QStringLiteral("/sets/broken.csv"))),
            qPrintable(e.description()));
    }
}

void tst_settings::optionText()
{
    // Text where an option's number belongs is kept as text, and written back as it came.
    const QByteArray bytes = "T\r\n1 \"abc\" yes 0 0\r\n65535 0 0 0 0\r\n";
    const Settings s = Module1::parseSettings(bytes, QStringLiteral("t.ini"));
    QVERIFY(!s.intervalMs.isNumber());
    // The quotes around abc only delimit it in the file. They are not part of the value, and the
    // save below writes it without them.
    QCOMPARE(s.intervalMs.fileForm(), QStringLiteral("abc"));
    // Text gives no number, so the caller's own default comes back.
    QCOMPARE(s.intervalMs.toInt(5000), 5000);
    QCOMPARE(s.showCaption.isTrue(true), true);
    QCOMPARE(options::displayIntervalMs(s.intervalMs), options::interval.fallback);
    // A number brings its own leading space and text does not, hence the single space in " 1 abc
    // yes" and the double ones between the zeros.
    QCOMPARE(Module1::formatSettings(s),
        QByteArray("T\r\n 1 abc yes  0  0 \r\n 65535  0  0  0  0 \r\n"));
}

void tst_settings::optionTable()
{
    // A default outside its own range would be changed by the first save that clamps it.
    for (const options::Option* option : options::table) {
        QVERIFY2(option->least <= option->most, option->name.data());
        // `holds` and `clamp` are checked separately, as the range test and the correction could
        // disagree at an end of the range.
        QVERIFY2(option->holds(option->fallback), option->name.data());
        QCOMPARE(option->clamp(option->fallback), option->fallback);
    }
}

void tst_settings::roundTrip_data()
{
    QTest::addColumn<Settings>("original");

    QTest::newRow("defaults") << Settings();
    // The lines here are easily spoilt in writing: an empty caption beside one of a single space,
    // a path with spaces at its end, and quotes inside a path, which need no quoting because the
    // path does not start with one and has no comma.
    QTest::newRow("pictures and captions") << record(QStringLiteral("Holiday, 2026"),
        {{QStringLiteral("/home/u/Pictures/a.jpg"), QStringLiteral(" ")},
            {QStringLiteral("/home/u/Pictures/b c.bmp  "), QStringLiteral("")},
            {QStringLiteral("/x/\"odd\".gif"), QStringLiteral("  \"quoted\", caption")}});
    // Bare, the first path would be split at its comma and the second would lose its leading
    // spaces. Both have to be written in quotes to come back whole.
    QTest::newRow("paths that need quotes") << record(QStringLiteral("\"Q\""),
        {{QStringLiteral("/p/a,b.jpg"), QStringLiteral("1")},
            {QStringLiteral("  /p/lead.jpg"), QStringLiteral("2")}});
    QTest::newRow("accents and symbols") << record(QString::fromUtf8("Été — 日本 €"),
        {{QString::fromUtf8("/Bilder/Öl.jpg"), QString::fromUtf8("ñ")}});
    // The reader drops a byte-order mark at the start of a file. The one that belongs to the
    // heading has to survive that and come back as part of the text.
    QTest::newRow("heading that starts with a byte-order mark")
        << record(QChar(0xFEFF) + QStringLiteral("T"));

    // The ends of the ranges and options that hold text: -32768 is the lowest 16-bit value and the
    // colour is the highest 32-bit one. A colour of 0 or below would not do here, as it is read
    // back as yellow.
    Settings odd = record(QStringLiteral(""));
    odd.stretchToFit = OptionValue::fromText(QStringLiteral("a b"));
    odd.intervalMs = -1;
    odd.showCaption = OptionValue::fromText(QStringLiteral(""));
    odd.reservedValue = -32768;
    odd.captionColor = std::numeric_limits<qint32>::max();
    odd.tileImages = -1;
    QTest::newRow("extreme and text values") << odd;

    Settings extras
        = record(QStringLiteral("E"), {{QStringLiteral("/p/a.jpg"), QStringLiteral(" ")}});
    extras.extras.shuffle = true;
    extras.extras.transition = Module1::Transition::Crossfade;
    extras.extras.transitionMs = 2500;
    // A key that this program does not know is kept as the bytes of its line, so saving does not
    // lose it.
    extras.extras.unknownLines = {"Later=1"};
    QTest::newRow("extras") << extras;
}

void tst_settings::roundTrip()
{
    QFETCH(Settings, original);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lumora.ini"));
    // Goes through a real file, so that encoding and reading from disk are tested together with
    // the format.
    Module1::writeSettingsFile(file, original);
    QVERIFY(Module1::readSettingsFile(file) == original);
}

void tst_settings::exactBytes()
{
    Settings s = record(QStringLiteral("Night, sky"),
        {{QStringLiteral("/a.bmp"), QStringLiteral(" ")},
            {QStringLiteral("/b,c.jpg"), QStringLiteral("two")}});
    s.showCaption = 0;
    s.reservedValue = -1;
    s.captionColor = 255;
    s.tileImages = 1;
    // A number is written with a space after it and one before it in the place of the sign. The
    // count 2 and the reserved -1 thus make " 2 -1 ". All paths come before the captions, and only
    // the path with a comma gets quotes.
    QCOMPARE(Module1::formatSettings(s),
        QByteArray("Night, sky\r\n 1  5000  0  2 -1 \r\n 255  1  0  0  0 \r\n/a.bmp\r\n"
                   "\"/b,c.jpg\"\r\n \r\ntwo\r\n"));
    QCOMPARE(Module1::formatSettings(Settings()),
        QByteArray("\r\n 1  5000  1  0  0 \r\n 65535  0  0  0  0 \r\n"));
}

void tst_settings::longLists_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("32767, the old limit") << 32767;
    QTest::newRow("32768") << 32768;
    QTest::newRow("65536, past 16 bits unsigned") << 65536;
    QTest::newRow("200000") << 200000;
}

void tst_settings::longLists()
{
    // The count is written as the number it is; nothing else in the file changes with it.
    QFETCH(int, count);
    Settings s = record(QStringLiteral("Library"));
    s.imageFiles.reserve(count);
    s.imageCaptions.reserve(count);
    for (int i = 0; i < count; ++i) {
        s.imageFiles << QStringLiteral("/p/%1.jpg").arg(i);
        // The captions differ by position, so a list that is shifted by one does not compare
        // equal: odd indexes get a single space, even ones "c" and their number.
        s.imageCaptions << (i % 2 ? QStringLiteral(" ") : QStringLiteral("c%1").arg(i));
    }
    const QByteArray bytes = Module1::formatSettings(s);
    const QByteArray head = QByteArray("Library\r\n 1  5000  1  ")
                                .append(QByteArray::number(count))
                                .append("  0 \r\n");
    QVERIFY(bytes.startsWith(head));
    QVERIFY(bytes.contains("\r\n/p/0.jpg\r\n/p/1.jpg\r\n"));
    // Three lines of heading and numbers, then a path and a caption for each picture: 32767
    // pictures make 65537 lines.
    QCOMPARE(bytes.count('\n'), 3 + 2 * count);
    // The last index is count - 1. For an even count it is odd, so its caption is a space; for
    // 32767 it is 32766 and the caption is "c32766".
    const QByteArray lastCaption = count % 2 == 0
        ? QByteArray(" \r\n")
        : QByteArray("c").append(QByteArray::number(count - 1)).append("\r\n");
    // The line end in front makes the match cover the whole last line and not only the end of a
    // longer one.
    QVERIFY(bytes.endsWith(QByteArray("\r\n").append(lastCaption)));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lumora.ini"));
    writeAll(file, bytes);
    const Settings read = Module1::readSettingsFile(file);
    QCOMPARE(read.imageCount(), count);
    QCOMPARE(read.imageFiles.constLast(), s.imageFiles.constLast());
    QVERIFY(read == s);
    // Writing what was read gives the same bytes again, so repeated saves do not change the file.
    QCOMPARE(Module1::formatSettings(read), bytes);
}

void tst_settings::extrasBlock_data()
{
    QTest::addColumn<QByteArray>("tail"); // what follows the last caption line
    QTest::addColumn<Extras>("expected");
    QTest::addColumn<QByteArray>("written"); // what a save writes after it

    const Extras none;
    QTest::newRow("no block") << QByteArray() << none << QByteArray();

    Extras all;
    all.shuffle = true;
    all.transition = Module1::Transition::PanZoom;
    all.transitionMs = 3000;
    all.dateLine = true;
    all.otherScreens = Module1::OtherScreens::Pictures;
    all.background = Module1::Background::Black;
    all.keepProportions = true;
    // The order in which a save writes the keys. The next rows read them in another order and
    // spelling and still expect this text.
    const QByteArray allWritten = "[Lumora]\r\nShuffle=1\r\nTransition=panzoom\r\n"
                                  "TransitionMs=3000\r\nDateLine=1\r\nOtherScreens=pictures\r\n"
                                  "Background=black\r\nKeepProportions=1\r\n";
    QTest::newRow("every extra, in the order written") << allWritten << all << allWritten;
    QTest::newRow("keys and values in any case, spaces, any order, LF")
        << QByteArray("[LUMORA]\nkeepproportions = 1\n BACKGROUND=Black\notherscreens=PICTURES\n"
                      "dateline=1\ntransitionms= 3000 \ntransition=PanZoom\nSHUFFLE=1\n")
        << all << allWritten;
    QTest::newRow("last line without a line end") << QByteArray("[Lumora]\r\nDateLine=1") << [] {
        Extras e;
        e.dateLine = true;
        return e;
    }() << QByteArray("[Lumora]\r\nDateLine=1\r\n");

    Extras fade;
    fade.transition = Module1::Transition::Crossfade;
    fade.transitionMs = 300;
    QTest::newRow("shortest transition time")
        << QByteArray("[Lumora]\r\nTransition=crossfade\r\nTransitionMs=300\r\n") << fade
        << QByteArray("[Lumora]\r\nTransition=crossfade\r\nTransitionMs=300\r\n");
    // Each value is just outside what its key takes; 299 lies one below the shortest time. With
    // the defaults back in place nothing is left to write, so the block disappears from the saved
    // file.
    QTest::newRow("out of range and unknown values fall back to the defaults") << QByteArray(
        "[Lumora]\r\nShuffle=2\r\nTransition=wipe\r\nTransitionMs=299\r\n"
        "DateLine=yes\r\nOtherScreens=mirror\r\nBackground=red\r\n"
        "KeepProportions=-1\r\n") << none << QByteArray();
    QTest::newRow("time above the range")
        << QByteArray("[Lumora]\r\nTransitionMs=3001\r\n") << none << QByteArray();
    QTest::newRow("time that is not a number")
        << QByteArray("[Lumora]\r\nTransitionMs=1e3\r\n") << none << QByteArray();
    // 1000 is the default transition time. Extras that equal the defaults are left out, so a file
    // without them stays as it was before there were extras.
    QTest::newRow("a block of defaults is not written")
        << QByteArray("[Lumora]\r\nShuffle=0\r\nTransition=none\r\nTransitionMs=1000\r\n") << none
        << QByteArray();

    Extras kept;
    kept.shuffle = true;
    // Lines are kept as bytes, so \xE9 is not turned into UTF-8. The blank line and the note are
    // kept too, and so is the bare "Shuffle", which has no value and therefore sets nothing.
    kept.unknownLines = {"Future=7", "", "  # a note, \xE9t\xE9", "Shuffle"};
    QTest::newRow("unknown lines written back as read, after the known ones")
        << QByteArray(
               "[Lumora]\r\nFuture=7\r\n\r\nshuffle=1\r\n  # a note, \xE9t\xE9\r\nShuffle\r\n")
        << kept
        << QByteArray(
               "[Lumora]\r\nShuffle=1\r\nFuture=7\r\n\r\n  # a note, \xE9t\xE9\r\nShuffle\r\n");
    Extras onlyUnknown;
    onlyUnknown.unknownLines = {"Future=7"};
    QTest::newRow("unknown lines alone keep the block") << QByteArray(
        "[Lumora]\r\nFuture=7\r\n") << onlyUnknown << QByteArray("[Lumora]\r\nFuture=7\r\n");
    // The "x" and the first "Shuffle=1" stand after the last caption but before the heading, so
    // they are neither read as extras nor written back.
    QTest::newRow("lines before the block are not ours")
        << QByteArray("x\r\nShuffle=1\r\n[Lumora]\r\nDateLine=1\r\n") <<
        [] {
            Extras e;
            e.dateLine = true;
            return e;
        }()
        << QByteArray("[Lumora]\r\nDateLine=1\r\n");
    QTest::newRow("keys without a block are not read")
        << QByteArray("Shuffle=1\r\n") << none << QByteArray();
    // Both 1 and 0 are written, unlike the other switches, whose 0 is left out: with no line at
    // all the choice is the host's, so an explicit 0 says something different.
    for (const auto& [value, choice] :
        {std::pair {"1", Module1::Continue::On}, std::pair {"0", Module1::Continue::Off}}) {
        Extras e;
        e.continueShow = choice;
        const QByteArray line = QByteArray("[Lumora]\r\nContinue=").append(value).append("\r\n");
        QTest::addRow("Continue=%s", value) << line << e << line;
    }
    QTest::newRow("Continue that is no flag is left to the host")
        << QByteArray("[Lumora]\r\ncontinue=yes\r\n") << none << QByteArray();
    // Damage inside the block costs at most the extras: the lines before it load, the good
    // lines of the block too, and the damaged ones are kept as they were read.
    const QByteArray nul = QByteArray("Date\0Line=1", 11);
    // The lengths 11 and 10 count the NUL. Without them the array would end at it, and the row
    // would test an undamaged line.
    const QByteArray shuffleNul = QByteArray("Shuffle=1\0", 10);
    Extras damaged;
    damaged.shuffle = true;
    damaged.unknownLines = {nul};
    QTest::newRow("a NUL byte in the block") << "[Lumora]\r\nShuffle=1\r\n" + nul
            + "\r\n" << damaged << "[Lumora]\r\nShuffle=1\r\n" + nul + "\r\n";
    // The line starts like a valid "Shuffle=1", yet the NUL makes its value unknown. Shuffle stays
    // off and the line is kept with its NUL.
    Extras damagedValue;
    damagedValue.unknownLines = {shuffleNul};
    QTest::newRow("a NUL byte in a known value") << "[Lumora]\r\n" + shuffleNul
            + "\r\n" << damagedValue << "[Lumora]\r\n" + shuffleNul + "\r\n";
    // Longer than a block of the file as it is read, too.
    const QByteArray longLine = "Future=" + QByteArray(1200000, 'x');
    Extras tooLong;
    tooLong.dateLine = true;
    tooLong.unknownLines = {longLine};
    // The known key behind the long line is still read. In the saved file it moves in front, as
    // known keys are written before the kept lines.
    QTest::newRow("an over-long line in the block") << "[Lumora]\r\n" + longLine
            + "\r\nDateLine=1\r\n" << tooLong << "[Lumora]\r\nDateLine=1\r\n" + longLine + "\r\n";
}

void tst_settings::extrasBlock()
{
    QFETCH(QByteArray, tail);
    QFETCH(Extras, expected);
    QFETCH(QByteArray, written);
    // One picture, so the block follows a caption line.
    const QByteArray head = "T\r\n 1  5000  1  1  0 \r\n 65535  0  0  0  0 \r\n/a.jpg\r\n \r\n";
    Settings got;
    try {
        got = Module1::parseSettings(head + tail, QStringLiteral("t.ini"));
    } catch (const Error& e) {
        QFAIL(e.what());
    }
    QCOMPARE(got.imageFiles, QStringList {QStringLiteral("/a.jpg")});
    // Compared field by field, so that a failing row names the extra that went wrong.
    QCOMPARE(got.extras.shuffle, expected.shuffle);
    QCOMPARE(got.extras.transition, expected.transition);
    QCOMPARE(got.extras.transitionMs, expected.transitionMs);
    QCOMPARE(got.extras.dateLine, expected.dateLine);
    QCOMPARE(got.extras.otherScreens, expected.otherScreens);
    QCOMPARE(got.extras.background, expected.background);
    QCOMPARE(got.extras.keepProportions, expected.keepProportions);
    QCOMPARE(got.extras.continueShow, expected.continueShow);
    QCOMPARE(got.extras.unknownLines, expected.unknownLines);
    // The lines before the block must come back unchanged whatever the block held, so a damaged
    // block costs nothing outside it.
    QCOMPARE(Module1::formatSettings(got), head + written);
    // What was written reads back to the same record, through a file as option sets are.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("set.csv"));
    Module1::writeSettingsFile(file, got);
    QVERIFY(Module1::readSettingsFile(file) == got);
}

void tst_settings::mixedEncodings()
{
    // UTF-8 lines around Windows-1252 ones, as a hand edit on another system leaves them.
    const QByteArray bytes = "\xC3\x89t\xC3\xA9\r\n 1  5000  1  3  0 \r\n 65535  0  0  0  0 \r\n"
                             "/p/caf\xC3\xA9.jpg\r\n"
                             "/p/na\xEFve.jpg\r\n"
                             "\"/p/\xC9t\xE9, plage.jpg\"\r\n"
                             "\xA9 Ana\r\n"
                             "No\xC3\xABl\r\n"
                             " \r\n";
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lumora.ini"));
    writeAll(file, bytes);
    // Each line is decoded for itself. In "na\xEFve" the byte EF would open a UTF-8 sequence but a
    // "v" follows, so that line is taken as Windows-1252, while the valid C3 A9 in "caf\xC3\xA9"
    // is read as UTF-8.
    const Settings s = Module1::readSettingsFile(file);
    QCOMPARE(s.titleText, QString::fromUtf8("Été"));
    QCOMPARE(s.imageFiles,
        QStringList({QString::fromUtf8("/p/café.jpg"), QString::fromUtf8("/p/naïve.jpg"),
            QString::fromUtf8("/p/Été, plage.jpg")}));
    QCOMPARE(s.imageCaptions,
        QStringList({QString::fromUtf8("© Ana"), QString::fromUtf8("Noël"), QStringLiteral(" ")}));
    // Each path names its file as its line spelled it: a Windows disk's names are those bytes.
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(s.picturePath(i).name, s.imageFiles[i - 1]);
    // Empty for a path that came as UTF-8. The two below keep the original bytes of their lines,
    // without the quotes that surrounded the third.
    QCOMPARE(s.picturePath(1).windows1252, QByteArray());
    QCOMPARE(s.picturePath(2).windows1252, QByteArray("/p/na\xEFve.jpg"));
    QCOMPARE(s.picturePath(3).windows1252, QByteArray("/p/\xC9t\xE9, plage.jpg"));

    // Written back byte for byte, each line in the encoding it came in; where the system's
    // text is 8-bit (Windows), every line that fits goes in its code page.
    const bool ansi = textcodec::typedTextInAnsi();
    // The same text with each accented letter as one byte, so that C3 89 becomes C9 and C3 AB
    // becomes EB.
    const QByteArray inAnsi = "\xC9t\xE9\r\n 1  5000  1  3  0 \r\n 65535  0  0  0  0 \r\n"
                              "/p/caf\xE9.jpg\r\n"
                              "/p/na\xEFve.jpg\r\n"
                              "\"/p/\xC9t\xE9, plage.jpg\"\r\n"
                              "\xA9 Ana\r\n"
                              "No\xEBl\r\n"
                              " \r\n";
    Module1::writeSettingsFile(file, s);
    QCOMPARE(readAll(file), ansi ? inAnsi : bytes);
    QVERIFY(Module1::readSettingsFile(file) == s);

    // A path the dialog adds is UTF-8 on Linux, beside the lines that stay as they were.
    Settings edited = s;
    edited.imageFiles << QString::fromUtf8("/p/naïve 2.jpg");
    edited.imageCaptions << QString::fromUtf8("é");
    // The record changed, so the checks below are about the edited one and not about a leftover of
    // the first.
    QVERIFY(!(edited == s));
    const QByteArray written = Module1::formatSettings(edited);
    QVERIFY(written.contains("\r\n/p/na\xEFve.jpg\r\n"));
    QVERIFY(written.contains(ansi ? "\r\n/p/na\xEFve 2.jpg\r\n" : "\r\n/p/na\xC3\xAFve 2.jpg\r\n"));
    // The new path never stood in a file as Windows-1252, so it has no such bytes, even though the
    // path it resembles does.
    QCOMPARE(edited.picturePath(4).windows1252, QByteArray());
    QVERIFY(written.endsWith(ansi ? " \r\n\xE9\r\n" : " \r\n\xC3\xA9\r\n"));
    // Read back, the new lines and the old ones give the edited record, including which texts were
    // Windows-1252.
    QVERIFY(Module1::parseSettings(written, file) == edited);
}

void tst_settings::pathLongerThanAPath()
{
    // The longest path the system takes loads; one byte more is damage, named by its line.
    const QString longest = QLatin1Char('/') + QString(4095, u'p');
    const QByteArray head = "T\r\n 1  5000  1  2  0 \r\n 65535  0  0  0  0 \r\n/a.jpg\r\n";
    const QByteArray fits = head + longest.toLatin1() + "\r\n \r\n \r\n";
    // The slash and 4095 letters make 4096 bytes, which still loads. Index 1 is the second
    // picture.
    QCOMPARE(Module1::parseSettings(fits, QStringLiteral("t.ini")).imageFiles.value(1), longest);
    try {
        (void)Module1::parseSettings(
            head + longest.toLatin1() + "p\r\n \r\n \r\n", QStringLiteral("t.ini"));
        QFAIL("loaded");
    } catch (const Error& e) {
        QCOMPARE(e.number(), ErrorNumber::TypeMismatch);
        QVERIFY2(
            e.description().startsWith(QStringLiteral("Line 5 ")), qPrintable(e.description()));
    }
    // The writer refuses what the reader would refuse.
    QCOMPARE(errorOf([&] {
        (void)Module1::formatSettings(
            record(QStringLiteral("T"), {{longest + QLatin1Char('p'), QStringLiteral(" ")}}));
    }),
        ErrorNumber::InvalidCall);
}

// Records that would not read back as they are, or not at all. A path with a comma needs quotes,
// which a quote inside it would end early, and a line break would turn one line into two. The long
// heading has only 25000 characters, but at three UTF-8 bytes each they make 75000 bytes.
void tst_settings::unstorableValues_data()
{
    QTest::addColumn<Settings>("bad");
    QTest::newRow("path with a comma and a quote")
        << record(QStringLiteral("T"), {{QStringLiteral("/p/a,\"b\".jpg"), QStringLiteral(" ")}});
    QTest::newRow("path that starts with a quote")
        << record(QStringLiteral("T"), {{QStringLiteral("\"/p/q.jpg"), QStringLiteral(" ")}});
    QTest::newRow("path with a line break")
        << record(QStringLiteral("T"), {{QStringLiteral("/p/a\nb.jpg"), QStringLiteral(" ")}});
    QTest::newRow("caption with a line break")
        << record(QStringLiteral("T"), {{QStringLiteral("/p/a.jpg"), QStringLiteral("a\r\nb")}});
    QTest::newRow("caption with a NUL character") << record(
        QStringLiteral("T"), {{QStringLiteral("/p/a.jpg"), QStringLiteral("a") + QChar(0)}});
    Settings tooLarge = record(QStringLiteral("T"));
    // One above the largest signed 32-bit number. The option may hold text, but this text is a
    // number that does not fit.
    tooLarge.intervalMs = OptionValue::fromText(QStringLiteral("2147483648"));
    QTest::newRow("option text too large for its field") << tooLarge;
    QTest::newRow("heading with a line break") << record(QStringLiteral("T\rX"));
    // Characters no 8-bit code page holds, so the line is UTF-8 on every system.
    QTest::newRow("heading whose UTF-8 is too long for a line")
        << record(QString(25000, QChar(0x65E5)));
    QTest::newRow("path too long for a line")
        << record(QStringLiteral("T"), {{QString(70000, u'a'), QStringLiteral(" ")}});
}

void tst_settings::unstorableValues()
{
    QFETCH(Settings, bad);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lumora.ini"));
    // A good file is in place beforehand. The refusal has to come before it is touched, which the
    // last comparison checks.
    writeAll(file, header);
    try {
        Module1::writeSettingsFile(file, bad);
        QFAIL("written");
    } catch (const Error& e) {
        QCOMPARE(e.number(), ErrorNumber::InvalidCall);
        QVERIFY2(
            e.description().endsWith(QDir::toNativeSeparators(file)), qPrintable(e.description()));
    }
    QCOMPARE(readAll(file), header);
}

void tst_settings::fileReadInBlocks_data()
{
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::addColumn<int>("shift"); // where the block boundary falls, from the line end
    // The row's name shows the line end percent-encoded, such as "%0D%0A, boundary +1", as the raw
    // bytes would break up the test log.
    for (const char* end : {"\r\n", "\r", "\n"})
        for (const int shift : {0, 1, 2})
            QTest::addRow(
                "%s, boundary %+d", QByteArray(end).toPercentEncoding().constData(), shift)
                << QByteArray(end) << shift;
}

void tst_settings::fileReadInBlocks()
{
    // A file is read in blocks of 1 MB: a line end split between two, in any of the three
    // kinds, must read as the same line end.
    QFETCH(QByteArray, lineEnd);
    QFETCH(int, shift);
    constexpr qsizetype block = 1 << 20;
    Settings s = record(QStringLiteral("T"));
    // Each path line takes at least 36 bytes, so 32767 of them exceed 1048576 and the block
    // boundary falls among the paths, not in the captions.
    for (int i = 0; i < 32767; ++i) {
        s.imageFiles
            << QStringLiteral("/home/u/Pictures/holiday/%1.jpg").arg(i, 6, 10, QLatin1Char(u'0'));
        s.imageCaptions << QStringLiteral("c %1").arg(i);
    }
    QByteArray bytes = Module1::formatSettings(s).replace("\r\n", lineEnd);
    // Lengthen the heading so that a line end starts `shift` bytes before the boundary.
    const qsizetype before = bytes.lastIndexOf(lineEnd.at(0), block - 1);
    // Shift 0 puts the first byte of a line end on the last byte of the first block, so that with
    // CR LF the LF opens the second. Shift 1 puts both in the first block. If the last line end
    // before the boundary starts at 1048560, shift 1 needs 1048575 - 1 - 1048560 = 14 bytes.
    const qsizetype pad = block - 1 - shift - before;
    // Fails if that line end already lies closer to the boundary than `shift` asks, since text can
    // be added but not taken away.
    QVERIFY(pad >= 0);
    // Put in after the "T", so the heading becomes "Txxx..." and the later lines only move. The
    // expected title below grows by the same letters.
    bytes.insert(1, QByteArray(pad, 'x'));
    s.titleText += QString(pad, u'x');
    QCOMPARE(bytes.at(block - 1 - shift), lineEnd.at(0));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lumora.ini"));
    writeAll(file, bytes);
    const Settings read = Module1::readSettingsFile(file);
    QCOMPARE(read.imageFiles, s.imageFiles);
    QCOMPARE(read.imageCaptions, s.imageCaptions);
    QVERIFY(read == s);
}

void tst_settings::loadIsStaged()
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.ini"));
    const QString broken = dir.filePath(QStringLiteral("broken.ini"));
    writeAll(good, "Good\r\n1 5000 1 1 0\r\n255 0 0 0 0\r\n/a.jpg\r\ncap\r\n");
    // The heading and ten numbers are valid and differ from the good file's. The error comes only
    // at the second of three paths, when much of the record has already been read.
    writeAll(broken, "Broken\r\n0 9000 0 3 0\r\n16711680 1 0 0 0\r\n/x.jpg\r\n");

    Module1::loadSettings(good);
    // A copy, as the loader works on the shared `Module1::settings` itself.
    const Settings before = Module1::settings;
    QCOMPARE(before.titleText, QStringLiteral("Good"));
    QCOMPARE(errorOf([&] { Module1::loadSettings(broken); }), ErrorNumber::InputPastEndOfFile);
    QVERIFY(Module1::settings == before);

    // What a later Save writes is the whole record that was there, not half of the broken one.
    const QString saved = dir.filePath(QStringLiteral("saved.ini"));
    Module1::saveSettings(saved);
    // The save differs from the good file only in how the numbers are spaced, so the expected
    // bytes are that file with its two rows respelled.
    QCOMPARE(readAll(saved),
        readAll(good).replace(
            "1 5000 1 1 0\r\n255 0 0 0 0", " 1  5000  1  1  0 \r\n 255  0  0  0  0 "));
}

void tst_settings::loadErrors()
{
    QTemporaryDir dir;
#ifdef Q_OS_UNIX
    const QString fifo = dir.filePath(QStringLiteral("fifo.ini"));
    // Opening a pipe for reading normally waits until someone opens it for writing. Nobody does
    // here, so a loader that did not refuse it would hang the test.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
#endif

    // A missing file and a missing folder are different errors, and a folder in the file's place
    // is a third.
    const struct
    {
        QString path;
        int error;
    } cases[] = {
        {dir.filePath(QStringLiteral("missing.ini")), ErrorNumber::FileNotFound},
        {dir.filePath(QStringLiteral("no/such/folder/lumora.ini")), ErrorNumber::PathNotFound},
        {dir.path(), ErrorNumber::PathFileAccessError},
#ifdef Q_OS_UNIX
        {fifo, ErrorNumber::PathFileAccessError}, // refused at once, never blocks
#endif
    };
    for (const auto& c : cases) {
        try {
            Module1::loadSettings(c.path);
            QFAIL(qPrintable(c.path + QStringLiteral(" loaded")));
        } catch (const Error& e) {
            QCOMPARE(e.number(), c.error);
            QVERIFY2(e.description().contains(QDir::toNativeSeparators(c.path)),
                qPrintable(e.description()));
        }
    }
}

void tst_settings::saveReplacesWholeOrNothing()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lumora.ini"));
    writeAll(file, header);

    Settings s = record(QStringLiteral("New"), {{QStringLiteral("/n.jpg"), QStringLiteral(" ")}});
    Module1::writeSettingsFile(file, s);
    QVERIFY(Module1::readSettingsFile(file) == s);
    // The new file took the old one's name, and no second file was left next to it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList {QStringLiteral("lumora.ini")});

    QCOMPARE(
        errorOf([&] { Module1::writeSettingsFile(dir.filePath(QStringLiteral("no/x.ini")), s); }),
        ErrorNumber::PathNotFound);
    // A folder with the name of the target can be neither replaced nor written to, and the save
    // must say so.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub.ini")));
    QCOMPARE(
        errorOf([&] { Module1::writeSettingsFile(dir.filePath(QStringLiteral("sub.ini")), s); }),
        ErrorNumber::PathFileAccessError);
    QVERIFY(Module1::readSettingsFile(file) == s);
}

void tst_settings::saveFollowsLink()
{
#ifdef Q_OS_WIN
    QSKIP("QFile::link makes a shell shortcut on Windows, not a link that opening a file "
          "follows");
#else
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("real.ini"));
    const QString link = dir.filePath(QStringLiteral("lumora.ini"));
    writeAll(real, header);
    // The link's target is relative, so it has to be resolved from the folder of the link and not
    // from the working directory.
    QVERIFY(QFile::link(QStringLiteral("real.ini"), link));
    const Settings s = record(QStringLiteral("New"));
    Module1::writeSettingsFile(link, s);
    // Replacing by name alone would put a plain file where the link was and leave the real file
    // with its old content. The link must remain and its target must have changed.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readAll(real), Module1::formatSettings(s));
    QCOMPARE(entries(dir.path()),
        QStringList({QStringLiteral("lumora.ini"), QStringLiteral("real.ini")}));
#endif
}

void tst_settings::saveKeepsAnotherAccountsOwnership()
{
#ifdef Q_OS_WIN
    QSKIP("Windows files have no Unix owner and mode to keep");
#else
    // Root may give the new file the old one's owner, so the save stays a replace.
    if (::geteuid() != 0)
        QSKIP("only root can save over another account's file and keep its owner");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lumora.ini"));
    writeAll(file, header);
    // The owner is neither root nor a default of a file that root creates, and others may not read
    // it, so a save that forgets owner or mode is noticed.
    QVERIFY(setOwner(file, 65534, 65534) && setMode(file, 0640));
    const FileState before = stateOf(file);
    const Settings s = record(QStringLiteral("New"));
    Module1::writeSettingsFile(file, s);
    const FileState after = stateOf(file);
    QCOMPARE(after.bytes, Module1::formatSettings(s));
    // Another inode shows that a new file took the old one's place. Owner, group and mode below
    // were therefore given to it and did not simply remain.
    QVERIFY(after.inode != before.inode);
    QCOMPARE(after.uid, uid_t(65534));
    QCOMPARE(after.gid, gid_t(65534));
    QCOMPARE(after.mode, mode_t(0640));
#endif
}

void tst_settings::savePermissions_data()
{
    // Owners: 0 none (no file), 1 the saving account, 2 another account, 3 another account
    // with the saving account's group.
    QTest::addColumn<int>("folderOwner");
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<int>("fileOwner");
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<int>("error");
    // Whether the old file itself is written, keeping its inode, instead of a new one taking its
    // place. It has a meaning only where the save succeeds.
    QTest::addColumn<bool>("inPlace");

    QTest::newRow("own file, writable folder") << 1 << 0755 << 1 << 0640 << 0 << false;
    QTest::newRow("own file open to all, kept so") << 1 << 0755 << 1 << 0666 << 0 << false;
    QTest::newRow("new file") << 1 << 0755 << 0 << 0 << 0 << false;
    // Renaming a new file over this one would need rights on the folder only, and those are there.
    // The save has to respect the file's own mode and refuse.
    QTest::newRow("read-only own file")
        << 1 << 0755 << 1 << 0444 << ErrorNumber::PermissionDenied << false;
    // No new file can be made in this folder, but the old one may be written, so the save goes
    // into it.
    QTest::newRow("writable file in a read-only folder") << 1 << 0555 << 1 << 0644 << 0 << true;
    QTest::newRow("no file in a read-only folder")
        << 1 << 0555 << 0 << 0 << ErrorNumber::PermissionDenied << false;
    QTest::newRow("read-only file in a read-only folder")
        << 1 << 0555 << 1 << 0444 << ErrorNumber::PermissionDenied << false;
    // The folder would allow a replacement, but the new file would belong to the saving account,
    // which cannot give it away. Writing in place keeps the owner.
    QTest::newRow("another account's writable file") << 2 << 0777 << 2 << 0666 << 0 << true;
    // The saving account gets in by its group alone: both 0775 and 0664 let the group write and
    // others only read.
    QTest::newRow("another account's file, the group may write")
        << 3 << 0775 << 3 << 0664 << 0 << true;
    QTest::newRow("another account's read-only file")
        << 2 << 0777 << 2 << 0644 << ErrorNumber::PermissionDenied << false;
    // In a sticky folder only the owner of the file or of the folder may rename over or delete a
    // file. Writing into it is still allowed.
    QTest::newRow("another account's file in a sticky folder")
        << 2 << 01777 << 2 << 0666 << 0 << true;
}

void tst_settings::savePermissions()
{
#ifdef Q_OS_WIN
    QSKIP("Windows decides by ACLs, which Wine does not keep, and these cases need files of "
          "another account; the Linux build runs them as another account");
#else
    QFETCH(int, folderOwner);
    QFETCH(int, folderMode);
    QFETCH(int, fileOwner);
    QFETCH(int, fileMode);
    QFETCH(int, error);
    QFETCH(bool, inPlace);
    if ((folderOwner > 1 || fileOwner > 1) && ::geteuid() != 0)
        QSKIP("another account's file can only be made by root");

    const Account me = saver();
    // Turns the row's number into ids: 1 gives the account and its group, 2 gives root for both,
    // and 3 gives root with the account's group.
    const auto chownTo = [&](const QString& path, int owner) {
        return setOwner(path, owner == 1 ? me.uid : 0, owner == 2 ? 0 : me.gid);
    };
    QTemporaryDir dir;
    // The saving account has to pass through this folder to reach the one under test.
    QVERIFY(setMode(dir.path(), 0755));
    const QString folder = dir.filePath(QStringLiteral("folder"));
    const QString file = folder + QStringLiteral("/lumora.ini");
    QVERIFY(QDir().mkdir(folder));
    // The file is made before the folder gets its mode: in a folder of 0555 an account other than
    // root could no longer create it.
    if (fileOwner != 0) {
        writeAll(file, header);
        QVERIFY(chownTo(file, fileOwner));
        QVERIFY(setMode(file, fileMode));
    }
    QVERIFY(chownTo(folder, folderOwner));
    QVERIFY(setMode(folder, folderMode));

    const FileState before = stateOf(file);
    const QByteArray bytes = Module1::formatSettings(
        record(QStringLiteral("New"), {{QStringLiteral("/n.jpg"), QStringLiteral(" ")}}));
    const Saved saved = saveAs(m_helper, file, bytes);
    const FileState after = stateOf(file);
    // Done before the comparisons, since a failing one returns from the slot at once.
    QVERIFY(setMode(folder, 0755)); // so that the folder can be removed

    QCOMPARE(saved.error, error);
    if (error != 0) {
        QVERIFY2(saved.description.endsWith(file), qPrintable(saved.description));
        // A refused save changes nothing: the file is neither created, emptied nor swapped for
        // another.
        QCOMPARE(after.exists, before.exists);
        QCOMPARE(after.bytes, before.bytes);
        QCOMPARE(after.inode, before.inode);
    } else {
        QCOMPARE(after.bytes, bytes);
        // For a new file the inode before is 0, so the comparison gives false, as the row says.
        QCOMPARE(after.inode == before.inode, inPlace);
    }
    // Checked after refusals as well as after saves, whichever way the file was written.
    if (before.exists) {
        QCOMPARE(after.uid, before.uid);
        QCOMPARE(after.gid, before.gid);
        QCOMPARE(after.mode, before.mode);
    } else if (error == 0) {
        QCOMPARE(after.uid, me.uid);
        // 0666 without the bits of the umask 077 leaves 0600.
        QCOMPARE(after.mode, mode_t(0600)); // what the helper's umask leaves
    }
    // Only the settings file may be there, or nothing if it was never made, so a temporary file
    // fails the row.
    QCOMPARE(entries(folder),
        after.exists ? QStringList {QStringLiteral("lumora.ini")} : QStringList {});
#endif
}

void tst_settings::saveOnFullDisk_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("readOnlyFolder");
    // Two sizes far below a page and two of several pages, each with a folder that allows a new
    // file and with one that forces writing in place: eight rows.
    for (const int size : {88, 125, 15 * 1024, 77 * 1024}) {
        QTest::addRow("%d bytes", size) << size << false;
        QTest::addRow("%d bytes, written in place", size) << size << true;
    }
}

// Saves a longer record when no space is left, expects the old file whole, then frees the space
// and expects the same save to succeed. Without the second half a save that fails for some other
// reason could pass.
void tst_settings::saveOnFullDisk()
{
    QFETCH(int, size);
    QFETCH(bool, readOnlyFolder);

#ifdef Q_OS_WIN
    // A small drive of its own to fill (scripts/test-windows maps a small tmpfs as one).
    const QString drive = qEnvironmentVariable("LUMORA_TEST_SMALL_DRIVE");
    if (drive.isEmpty())
        QSKIP("needs a small drive to fill, named by LUMORA_TEST_SMALL_DRIVE (scripts/test-windows "
              "maps one when run as root)");
    if (readOnlyFolder)
        QSKIP("a read-only folder does not stop writes on Windows: ACLs do");
    QTemporaryDir dir(drive + QStringLiteral("/full-XXXXXX"));
    QVERIFY(dir.isValid());
    const bool diskMounted = true;
#else
    // Declared before the disk so that it is destroyed after it: the disk is unmounted before the
    // folder is deleted.
    QTemporaryDir dir;
    QVERIFY(setMode(dir.path(), 0755));
    // A real full file system where this may mount one (root, as in CI); else a file size limit
    // that fails the write the same way.
    const SmallDisk disk(dir.path(), 256);
    const bool diskMounted = disk.mounted();
    const Account me = saver();
#endif
    const QString folder = dir.filePath(QStringLiteral("folder"));
    const QString file = folder + QStringLiteral("/lumora.ini");
    const QString filler = dir.filePath(QStringLiteral("filler"));
    QVERIFY(QDir().mkdir(folder));
    const Settings old = recordOfSize(size);
    const QByteArray oldBytes = Module1::formatSettings(old);
    // The size is what the row is about, so it is checked before being relied on, also as the
    // limit below.
    QCOMPARE(oldBytes.size(), size);
    writeAll(file, oldBytes);
#ifdef Q_OS_UNIX
    // Files made by root belong to root. The helper runs as the other account and needs to own
    // both, so that only the folder's mode keeps it from making a new file. Without root these are
    // the account's own ids already.
    QVERIFY(setOwner(folder, me.uid, me.gid) && setOwner(file, me.uid, me.gid));
    if (readOnlyFolder)
        QVERIFY(setMode(folder, 0555));
#endif

    // More than a page more, so that the growth cannot hide in the old file's last block.
    Settings next = old;
    // The added lines make 6890 bytes, against 4096 for a page.
    for (int i = 0; i < 200; ++i) {
        next.imageFiles << QStringLiteral("/home/u/Pictures/new/%1.jpg").arg(i);
        next.imageCaptions << QStringLiteral("new");
    }
    const QByteArray nextBytes = Module1::formatSettings(next);
    const auto save = [&](qint64 sizeLimit) -> Saved {
#ifdef Q_OS_UNIX
        // Root could create a file in the folder despite its mode, so here the save runs as the
        // other account, which has to write in place. The limit goes along and is set inside the
        // helper.
        if (readOnlyFolder)
            return saveAs(m_helper, file, nextBytes, sizeLimit);
        // Empty unless a limit is asked for. It is lifted when the lambda returns, also after an
        // error, so that the checks and the test log are not bound by it.
        std::optional<SizeLimit> limit;
        if (sizeLimit >= 0)
            limit.emplace(rlim_t(sizeLimit));
#else
        Q_UNUSED(sizeLimit);
#endif
        try {
            Module1::writeSettingsFile(file, next);
        } catch (const Error& e) {
            return {e.number(), e.description()};
        }
        return {0, {}};
    };

    Saved saved;
    if (diskMounted) {
        // The disk is filled only after the old file and folder are in place, as they need room
        // themselves.
        QVERIFY(fill(filler));
        saved = save(-1);
    } else {
        qInfo("no file system can be mounted here: a file size limit stands in for a full disk");
        // The limit is the old file's length: 88 bytes may be written in the first case and the
        // next fails. That stops a new file as well as growth of the old one.
        saved = save(size);
    }
    QCOMPARE(saved.error, ErrorNumber::DiskFull);
    QVERIFY2(
        saved.description.startsWith(QStringLiteral("Disk full")), qPrintable(saved.description));
    QVERIFY2(
        saved.description.endsWith(QDir::toNativeSeparators(file)), qPrintable(saved.description));
    // The old bytes have to be there in both ways of saving. In place this is the harder demand,
    // since the only copy of the record is the file being written.
    QCOMPARE(readAll(file), oldBytes);
    // The unfinished new file, if there was one, has been removed again, and it would also have
    // kept space from the next attempt.
    QCOMPARE(entries(folder), QStringList {QStringLiteral("lumora.ini")});

    // With room again the same save goes through: it was the space that was missing.
    QVERIFY(!QFile::exists(filler) || QFile::remove(filler));
    QCOMPARE(save(-1).error, 0);
    QCOMPARE(readAll(file), nextBytes);
#ifdef Q_OS_UNIX
    // In a folder of 0555 an account without root could not delete the file, and the temporary
    // folder would stay behind.
    QVERIFY(setMode(folder, 0755));
#endif
}

void tst_settings::intervalRule_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored"); // -1: not a number

    // Numbers are brought into 1000 to 20000: 500 and -3 become 1000, 25000 becomes 20000, and
    // values inside stay.
    QTest::newRow("500") << QStringLiteral("500") << 1000;
    QTest::newRow("1000") << QStringLiteral("1000") << 1000;
    QTest::newRow("12000") << QStringLiteral("12000") << 12000;
    QTest::newRow("20000") << QStringLiteral("20000") << 20000;
    QTest::newRow("25000") << QStringLiteral("25000") << 20000;
    QTest::newRow("huge") << QStringLiteral("99999999999") << 20000;
    // Too many digits for a 64-bit number still count as a very large number, not as wrong input,
    // and the sign decides which end it gets.
    QTest::newRow("digits beyond 64 bits") << QStringLiteral("123456789012345678901234") << 20000;
    QTest::newRow("negative") << QStringLiteral("-3") << 1000;
    QTest::newRow("negative beyond 64 bits") << QStringLiteral("-123456789012345678901234") << 1000;
    // Digits followed by a letter are no number; the 12 is not taken from the front.
    QTest::newRow("letters") << QStringLiteral("12a") << -1;
    QTest::newRow("empty") << QString() << -1;
}

void tst_settings::intervalRule()
{
    QFETCH(QString, typed);
    QFETCH(int, stored);
    const std::optional<qint32> got = options::intervalFromText(typed);
    // No value at all is shown as -1, which cannot be mistaken for a stored interval, as those
    // start at 1000.
    QCOMPARE(got.value_or(-1), stored);
}

void tst_settings::centeredPosition_data()
{
    QTest::addColumn<QSizeF>("screen");
    QTest::addColumn<QSizeF>("window");
    QTest::addColumn<QPointF>("expected");

    // Half of what is left over on each axis: (28800 - 7890) / 2 = 10455 and (16200 - 4800) / 2 =
    // 5700. The screen is 1920 x 1080 pixels at 15 units each.
    QTest::newRow("dialog on 1920x1080")
        << QSizeF(28800, 16200) << QSizeF(7890, 4800) << QPointF(10455, 5700);
    // (1000 - 1) / 2 is 499.5, which whole numbers would cut to 499.
    QTest::newRow("odd difference keeps its half")
        << QSizeF(1000, 1001) << QSizeF(1, 0) << QPointF(499.5, 500.5);
    // The difference is negative, (9600 - 12000) / 2 = -1200, and is not raised to 0: the window
    // sticks out equally on both sides.
    QTest::newRow("window larger than the screen")
        << QSizeF(9600, 7200) << QSizeF(12000, 8000) << QPointF(-1200, -400);
}

void tst_settings::centeredPosition()
{
    QFETCH(QSizeF, screen);
    QFETCH(QSizeF, window);
    QFETCH(QPointF, expected);
    QCOMPARE(cmnfunc::centeredPosition(screen, window), expected);
}

// Runs without a GUI application, so these tests need no display.
QTEST_GUILESS_MAIN(tst_settings)
#include "tst_settings.moc"
