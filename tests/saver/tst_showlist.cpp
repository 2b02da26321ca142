// The pictures a show goes through: picture lines and folder lines, read off the window's
// thread; and the small file that keeps where the last show of a list stopped.
#include "errors.h"
#include "filesystem.h"
#include "module1.h"
#include "showlist.h"
#include "showposition.h"
#include "testutil.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace lumora;
using namespace lumora::test;
using show::Reached;
using show::ShowList;

Q_DECLARE_METATYPE(std::optional<Reached>)

namespace {

Module1::Settings lines(const QStringList& files, const QStringList& captions)
{
    Module1::Settings s;
    s.imageFiles = files;
    s.imageCaptions = captions;
    return s;
}

/// The names of the list's pictures, and for each the caption it takes.
QStringList namesAndCaptions(const ShowList& list)
{
    QStringList out;
    for (int i = 1; i <= list.count(); ++i)
        out << list.name(i) + QStringLiteral(" | ") + list.caption(i);
    return out;
}

/// The list read to its end on the window's thread (or as far as 30 s took it).
std::unique_ptr<ShowList> readWhole(const Module1::Settings& s)
{
    auto list = std::make_unique<ShowList>(s, ShowList::Lines::PicturesAndFolders);
    (void)QTest::qWaitFor([&] { return list->complete(); }, 30000);
    return list;
}

} // namespace

class tst_showlist : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pictureLinesOnly();
    void folderLines();
    void folderReadAfresh();
    void growsWhileRead();
    void endsWhileReading();
    void position_data();
    void position();
    void positionFiles();
    void stateFolder();
};

void tst_showlist::pictureLinesOnly()
{
    // As lists were before folder lines: every line a picture, known at once.
    const Tree tree({"trip/1.jpg"});
    const Module1::Settings s
        = lines({"/p/a.jpg", tree.path("trip"), "/p/b.jpg"}, {"ca", "ct", "cb"});
    const ShowList list(s);
    QVERIFY(list.complete());
    QCOMPARE(list.count(), 3);
    QCOMPARE(list.name(2), tree.path("trip"));
    QCOMPARE(list.path(3).name, QStringLiteral("/p/b.jpg"));
    QCOMPARE(list.caption(3), QStringLiteral("cb"));
    QCOMPARE(list.line(3), 3);
    QCOMPARE(list.find(QStringLiteral("/p/b.jpg")), 3);
    QCOMPARE(list.find(QStringLiteral("/p/a.jpg"), 2), 0);
}

void tst_showlist::folderLines()
{
    const Tree tree(
        {"trip/10.jpg", "trip/2.jpg", "trip/sub/1.png", "trip/notes.txt", "empty/", "lib/x.gif"});
    const Module1::Settings s = lines({"/p/a.jpg", tree.path("trip"), tree.path("empty"),
                                          "/p/missing.jpg", tree.path("lib"), tree.path("trip")},
        {"ca", "trip caption", "ce", "cm", "cl", "again"});
    const auto list = readWhole(s);
    QVERIFY(list->complete());
    // A folder's pictures take its caption line; an empty folder stands for no picture; the
    // same folder twice is there twice; a missing file is still a picture line.
    QCOMPARE(namesAndCaptions(*list),
        QStringList({"/p/a.jpg | ca", tree.path("trip/2.jpg") + " | trip caption",
            tree.path("trip/10.jpg") + " | trip caption",
            tree.path("trip/sub/1.png") + " | trip caption", "/p/missing.jpg | cm",
            tree.path("lib/x.gif") + " | cl", tree.path("trip/2.jpg") + " | again",
            tree.path("trip/10.jpg") + " | again", tree.path("trip/sub/1.png") + " | again"}));
    QCOMPARE(list->line(4), 2);
    QCOMPARE(list->line(5), 4);
    QCOMPARE(list->line(9), 6);
    QCOMPARE(list->path(3).name, tree.path("trip/10.jpg"));
    QCOMPARE(list->find(tree.path("trip/2.jpg"), 3), 7);
}

void tst_showlist::folderReadAfresh()
{
    const Tree tree({"trip/1.jpg", "trip/3.jpg"});
    const Module1::Settings s = lines({tree.path("trip")}, {" "});
    QCOMPARE(readWhole(s)->count(), 2);
    // A picture added to the folder is in the next show's list, in its place.
    writeAll(tree.path("trip/2.jpg"), bmpHead);
    QVERIFY(QDir().mkpath(tree.path("trip/new")));
    writeAll(tree.path("trip/new/4.jpg"), bmpHead);
    const auto list = readWhole(s);
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->name(2), tree.path("trip/2.jpg"));
    QCOMPARE(list->name(4), tree.path("trip/new/4.jpg"));
}

void tst_showlist::growsWhileRead()
{
    // Lines are read on the list's own thread: the list is empty at first and grows on the
    // window's thread, where grown() tells of it.
    QStringList files;
    for (int i = 0; i < 200000; ++i)
        files << QStringLiteral("/p/%1.jpg").arg(i);
    const Module1::Settings s = lines(files, QStringList(files.size(), QStringLiteral(" ")));
    ShowList list(s, ShowList::Lines::PicturesAndFolders);
    QSignalSpy grown(&list, &ShowList::grown);
    QTRY_VERIFY_WITH_TIMEOUT(list.complete(), 30000);
    QVERIFY(grown.count() >= 1);
    QCOMPARE(list.count(), 200000);
    QCOMPARE(list.name(123457), QStringLiteral("/p/123456.jpg"));
    QCOMPARE(list.line(123457), 123457);
}

void tst_showlist::endsWhileReading()
{
    // A show that ends while its folders are being read does not wait for the reading.
    QStringList entries;
    for (int i = 0; i < 2000; ++i)
        entries << QStringLiteral("big/%1/%2.jpg").arg(i % 40).arg(i);
    const Tree tree(entries);
    const Module1::Settings s = lines({tree.path("big"), tree.path("big")}, {" ", " "});
    for (int round = 0; round < 20; ++round)
        ShowList(s, ShowList::Lines::PicturesAndFolders);
    const auto list = readWhole(s);
    QCOMPARE(list->count(), 4000);
}

void tst_showlist::position_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<std::optional<Reached>>("reached");
    const QString ini = QStringLiteral("/home/u/lumora.ini");
    const QByteArray good = showposition::format(ini, {42, QStringLiteral("/p/été.jpg")});
    QTest::newRow("as written") << good << std::optional<Reached>(Reached {42, "/p/été.jpg"});
    QTest::newRow("empty") << QByteArray() << std::optional<Reached>();
    QTest::newRow("cut short") << good.chopped(3) << std::optional<Reached>();
    QTest::newRow("another list's") << showposition::format(QStringLiteral("/home/u/other.csv"),
        {42, "/p/a.jpg"}) << std::optional<Reached>();
    QTest::newRow("another version's")
        << QByteArray(good).replace("position 1", "position 2") << std::optional<Reached>();
    QTest::newRow("a number that is none")
        << QByteArray(good).replace("\n42\n", "\n4x2\n") << std::optional<Reached>();
    QTest::newRow("picture 0") << QByteArray(good).replace("\n42\n", "\n0\n")
                               << std::optional<Reached>();
    QTest::newRow("above 32 bits")
        << QByteArray(good).replace("\n42\n", "\n4294967338\n") << std::optional<Reached>();
    QTest::newRow("a line more") << good + "x\n" << std::optional<Reached>();
    QTest::newRow("not UTF-8") << QByteArray(good).replace("\xC3\xA9", "\xE9")
                               << std::optional<Reached>();
    QTest::newRow("no name") << QByteArray(good).replace(QStringLiteral("/p/été.jpg").toUtf8(), "")
                             << std::optional<Reached>();
    const Reached shuffled(
        5, QStringLiteral("/p/a.jpg"), show::Sequence::Dealt {4000000000u, 3, 7, 9});
    const QByteArray dealt = showposition::format(ini, shuffled);
    QTest::newRow("a shuffled show's") << dealt << std::optional<Reached>(shuffled);
    QTest::newRow("a shuffled line cut short")
        << QByteArray(dealt).replace(" 7 9\n", " 7\n") << std::optional<Reached>();
    QTest::newRow("more shown of a round than it holds")
        << QByteArray(dealt).replace(" 7 9\n", " 9 9\n") << std::optional<Reached>();
    QTest::newRow("a seed above 32 bits")
        << QByteArray(dealt).replace("4000000000", "4300000000") << std::optional<Reached>();
    QTest::newRow("a fifth line of another kind")
        << QByteArray(dealt).replace("shuffled", "ordered") << std::optional<Reached>();
}

void tst_showlist::position()
{
    QFETCH(QByteArray, bytes);
    QFETCH(std::optional<Reached>, reached);
    const std::optional<Reached> got
        = showposition::parse(bytes, QStringLiteral("/home/u/./lumora.ini"));
    QCOMPARE(got.has_value(), reached.has_value());
    if (reached) {
        QCOMPARE(got->index, reached->index);
        QCOMPARE(got->name, reached->name);
        QCOMPARE(got->dealt.has_value(), reached->dealt.has_value());
        if (reached->dealt) {
            QCOMPARE(got->dealt->seed, reached->dealt->seed);
            QCOMPARE(got->dealt->round, reached->dealt->round);
            QCOMPARE(got->dealt->taken, reached->dealt->taken);
            QCOMPARE(got->dealt->count, reached->dealt->count);
        }
    }
}

void tst_showlist::positionFiles()
{
    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("state/lumora"));
    const QString a = dir.filePath(QStringLiteral("a/lumora.ini"));
    const QString b = dir.filePath(QStringLiteral("b/lumora.ini"));
    QVERIFY(!showposition::read(state, a));
    // The folder is made on the first write; each settings file keeps its own position.
    showposition::write(state, a, {7, QStringLiteral("/p/7.jpg")});
    showposition::write(state, b, {3, QStringLiteral("/p/3.jpg")});
    QCOMPARE(showposition::read(state, a)->index, 7);
    QCOMPARE(showposition::read(state, b)->name, QStringLiteral("/p/3.jpg"));
    showposition::write(state, a, {8, QStringLiteral("/p/8.jpg")});
    QCOMPARE(showposition::read(state, a)->index, 8);
    QCOMPARE(QDir(state).entryList(QDir::Files).size(), 2);

    // A damaged file is passed over, and the next write replaces it.
    writeAll(showposition::fileFor(state, a), "Lumora position 1\n\xFF\xFE garbage");
    QVERIFY(!showposition::read(state, a));
    showposition::write(state, a, {9, QStringLiteral("/p/9.jpg")});
    QCOMPARE(showposition::read(state, a)->index, 9);

    // A folder where the state folder should be: nothing is read, and a write says why.
    const QString blocked = dir.filePath(QStringLiteral("blocked"));
    writeAll(blocked, "a file");
    QVERIFY(!showposition::read(blocked + QStringLiteral("/lumora"), a));
    QVERIFY(errorOf([&] {
        showposition::write(blocked + QStringLiteral("/lumora"), a, {1, QStringLiteral("x")});
    }) != 0);
}

void tst_showlist::stateFolder()
{
#ifdef Q_OS_WIN
    // The local application data, not the roaming one: a position is of this machine's show.
    const QString folder = filesystem::userStateFolder();
    QVERIFY2(folder.endsWith(QStringLiteral("/AppData/Local/Lumora"), Qt::CaseInsensitive),
        qPrintable(folder));
#else
    const QByteArray before = qgetenv("XDG_STATE_HOME");
    const QString byDefault = QDir::homePath() + QStringLiteral("/.local/state/lumora");
    qputenv("XDG_STATE_HOME", "/var/tmp/st/");
    QCOMPARE(filesystem::userStateFolder(), QStringLiteral("/var/tmp/st/lumora"));
    // A relative value is no base folder, and neither is an empty one.
    qputenv("XDG_STATE_HOME", "st");
    QCOMPARE(filesystem::userStateFolder(), byDefault);
    qputenv("XDG_STATE_HOME", "");
    QCOMPARE(filesystem::userStateFolder(), byDefault);
    qputenv("XDG_STATE_HOME", before);
#endif
}

QTEST_GUILESS_MAIN(tst_showlist)
#include "tst_showlist.moc"
