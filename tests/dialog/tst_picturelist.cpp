/*
 * Checks the path from what a user chooses to what enters the picture list: natural sorting,
 * reading folders, expanding chosen folders, sorting out what can be added, and the message about
 * the rest. The cases about files build a Tree of small entries, where a slash at the end makes a
 * folder and " -> " a link, and turn relative names into full paths with it. Callbacks count and
 * record their calls, so the tests also pin down how often a walk reports, asks or stops. The
 * message is tested on hand-filled Addition values, without files.
 */
#include "module1.h"
#include "pictureformat.h"
#include "picturelist.h"
#include "testutil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace lumora;
using namespace lumora::test;
namespace pl = lumora::picturelist;

namespace {

/// A folder of pictures in an order that only natural order gets right, with a stranger, a
/// folder named like a picture, a hidden folder and a link back up.
const QStringList trip {"trip/10.jpg", "trip/2.PNG", "trip/1.bmp", "trip/notes.txt", "trip/b/3.gif",
    "trip/A/x.jpeg", "trip/A/9.tif", "trip/folder.jpg/", "trip/.hidden/1.bmp", "trip/up -> ..",
    "trip/A/Z/1.webp"};

} // namespace

// Lets a list of string lists be the type of a test data column, as walkPictures_data() needs for
// its batches.
Q_DECLARE_METATYPE(QList<QStringList>)

class TestPictureList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // In each row, a has to sort before b; naturalLess() also tries the reverse.
    void naturalLess_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::newRow("numbers by value") << "2"
                                          << "10";
        QTest::newRow("numbers inside names") << "IMG 9.jpg"
                                              << "img 10.jpg";
        QTest::newRow("case does not count") << "apple"
                                             << "Banana";
        // Both numbers are 7, so the letters after them decide, b before c. Compared as text
        // alone, the zero would decide.
        QTest::newRow("leading zeros do not count") << "07b"
                                                    << "7c";
        // With the values equal and nothing left to compare, the plain text breaks the tie: '0'
        // comes before '7'.
        QTest::newRow("equal value, zeros then as text") << "007"
                                                         << "7";
        QTest::newRow("equal but for case, as text") << "Abc"
                                                     << "abc";
        QTest::newRow("a name before its longer self") << "trip"
                                                       << "trip2";
        QTest::newRow("digits before letters") << "1"
                                               << "a";
        // Neither number fits in 64 bits, so converting them to integers would overflow. The run
        // with fewer digits is the smaller one.
        QTest::newRow("longer than any integer") << "99999999999999999999"
                                                 << "100000000000000000000";
        QTest::newRow("the same run, then the rest") << "a10b"
                                                     << "a10c";
        // The first words differ only in the case of their accented letters. They must count as
        // equal for 2 and 10 to decide.
        QTest::newRow("letters beyond ASCII") << QString::fromUtf8("\xC3\xA9t\xC3\xA9 2")
                                              << QString::fromUtf8("\xC3\x89T\xC3\x89 10");
    }
    void naturalLess()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        // A strict order: a before b, never b before a, nothing before itself.
        QVERIFY(pl::naturalLess(a, b));
        // std::sort requires this: a comparison that holds both ways round, or for a name with
        // itself, makes sorting undefined.
        QVERIFY(!pl::naturalLess(b, a));
        QVERIFY(!pl::naturalLess(a, a));
    }

    void naturalOrderSorts()
    {
        // No two of these names are equal under naturalLess(), so the result is fixed although
        // std::sort does not keep the order of equals: "01.jpg" goes before "1.jpg" and "A" before
        // "a" by the tie-break on text.
        QStringList names {"10.jpg", "b", "2.JPG", "A", "1.jpg", "01.jpg", "a"};
        std::sort(names.begin(), names.end(), pl::naturalLess);
        QCOMPARE(names, QStringList({"01.jpg", "1.jpg", "2.JPG", "10.jpg", "A", "a", "b"}));
    }

    void picturesInFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("deep");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("its own pictures")
            << "trip" << false << QStringList {"trip/1.bmp", "trip/2.PNG", "trip/10.jpg"};
        // A folder's own pictures come before those of its subfolders, and the subfolders follow
        // in natural order too, so A with its Z is finished before b begins.
        QTest::newRow("and its subfolders', links and hidden ones aside")
            << "trip" << true
            << QStringList {"trip/1.bmp", "trip/2.PNG", "trip/10.jpg", "trip/A/9.tif",
                   "trip/A/x.jpeg", "trip/A/Z/1.webp", "trip/b/3.gif"};
        QTest::newRow("a folder without pictures") << "trip/folder.jpg" << true << QStringList();
        // A missing folder gives an empty list, like one without pictures. std::nullopt is kept
        // for a search that was stopped.
        QTest::newRow("a folder that does not exist") << "gone" << true << QStringList();
    }
    void picturesInFolder()
    {
        QFETCH(QString, folder);
        QFETCH(bool, deep);
        QFETCH(QStringList, found);
        const Tree tree(trip);
        // By extension alone: the files are only headers, and notes.txt is not looked into.
        QCOMPARE(pl::picturesInFolder(tree.path(folder), deep), tree.paths(found));
    }

    // A Progress callback answers true to go on and false to stop. Here the third call stops the
    // search.
    void picturesInFolderStops()
    {
        const Tree tree(trip);
        int calls = 0;
        QStringList labels;
        const pl::Progress stopAtThird = [&](const QString& label, qsizetype, qsizetype total) {
            labels << label;
            // While folders are searched, the total is not known and is passed as 0. Any other
            // total would answer false without being counted, and the count of 3 below would fail.
            return total == 0 && ++calls < 3;
        };
        // A stopped search gives no partial list. The callback must not be called again after its
        // false, hence exactly three calls.
        QCOMPARE(pl::picturesInFolder(tree.path("trip"), true, stopAtThird), std::nullopt);
        QCOMPARE(calls, 3);
        QCOMPARE(labels.first(), "Looking for pictures in " + tree.path("trip"));
    }

    void walkPictures_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QList<QStringList>>("batches"); // what each call of `take` received
        // Each folder with pictures makes one batch. A folder is followed by its subfolders before
        // its next sibling, so A/Z comes before b.
        QTest::newRow("natural order, subfolders after their folder's own pictures")
            << trip << "trip"
            << QList<QStringList> {{"trip/1.bmp", "trip/2.PNG", "trip/10.jpg"},
                   {"trip/A/9.tif", "trip/A/x.jpeg"}, {"trip/A/Z/1.webp"}, {"trip/b/3.gif"}};
        // The pictures behind the link keep the path through it, lib/phone/2.jpg rather than
        // dcim/2.jpg. Both loop and self lead to folders already visited, so the walk ends.
        QTest::newRow("a linked folder is entered, a link back up is not followed round")
            << QStringList {"lib/1.jpg", "lib/phone -> ../dcim", "dcim/2.jpg", "dcim/3.jpg",
                   "dcim/loop -> ../lib", "dcim/self -> ."}
            << "lib" << QList<QStringList> {{"lib/1.jpg"}, {"lib/phone/2.jpg", "lib/phone/3.jpg"}};
        // The two names lead to one folder. The first in natural order, a, supplies the paths, and
        // b adds nothing.
        QTest::newRow("a folder reached twice is read once") << QStringList {
            "lib/a/1.jpg", "lib/b -> a"} << "lib" << QList<QStringList> {{"lib/a/1.jpg"}};
        // Reading once applies to folders only: a link to a picture is listed under its own name
        // beside its target.
        QTest::newRow("a linked picture is a picture") << QStringList {"lib/x.jpg",
            "lib/y.jpg -> x.jpg"} << "lib" << QList<QStringList> {{"lib/x.jpg", "lib/y.jpg"}};
        // A folder without pictures is passed over silently; the callback is not called with an
        // empty list.
        QTest::newRow("no pictures")
            << QStringList {"empty/", "empty/sub/n.txt"} << "empty" << QList<QStringList> {};
        QTest::newRow("a folder that does not exist")
            << QStringList {} << "gone" << QList<QStringList> {};
    }
    void walkPictures()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, folder);
        QFETCH(QList<QStringList>, batches);
        const Tree tree(entries);
        QList<QStringList> got;
        // The walk returns true when it reached its end, which includes a folder that is missing.
        // The callback's true asks for the next batch.
        QVERIFY(pl::walkPictures(tree.path(folder), [&](const QStringList& pictures) {
            got << pictures;
            return true;
        }));
        QList<QStringList> expected;
        for (const QStringList& batch : batches)
            expected << tree.paths(batch);
        QCOMPARE(got, expected);
        // Every picture the dialog adds for a folder and its subfolders, in the same order.
        if (!entries.join(QString()).contains(QStringLiteral(" -> "))) {
            // Reached only for entries without links: picturesInFolder() leaves linked folders
            // aside while walkPictures() enters them, so their results may differ.
            QStringList all;
            for (const QStringList& batch : got)
                all << batch;
            QCOMPARE(pl::picturesInFolder(tree.path(folder), true), all);
        }
    }

    void walkPicturesStops()
    {
        const Tree tree(trip);
        int calls = 0;
        // Returning false from the callback ends the walk after the first batch, and the walk
        // reports this by returning false itself.
        QVERIFY(!pl::walkPictures(tree.path("trip"), [&](const QStringList&) {
            ++calls;
            return false;
        }));
        QCOMPARE(calls, 1);
        // Stopped from outside while a large folder is read: it gives nothing.
        QStringList many;
        for (int i = 0; i < 3000; ++i)
            many << QStringLiteral("big/%1.jpg").arg(i);
        const Tree big(many);
        int asked = 0;
        // The third argument asks whether to stop, so true ends the walk here, the opposite of a
        // Progress callback. It says so on its first call.
        QVERIFY(!pl::walkPictures(
            big.path("big"),
            [&](const QStringList&) {
                ++calls;
                return true;
            },
            [&] { return ++asked > 0; }));
        // Still 1 from the walk above: the second one handed over no batch, not even the pictures
        // read before it was stopped.
        QCOMPARE(calls, 1);
        QCOMPARE(asked, 1);
    }

    void namesFolder_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("folder");
        QTest::newRow("a folder") << "trip/A" << true;
        // Tells that the slash is harmless, but the folder still has to exist: the missing ones
        // below are not folders, whatever their names look like.
        QTest::newRow("a folder, written with a slash at its end") << "trip/A/" << true;
        QTest::newRow("a picture") << "trip/1.bmp" << false;
        QTest::newRow("a missing picture") << "trip/gone.jpg" << false;
        QTest::newRow("a missing folder") << "trip/gone" << false;
        QTest::newRow("a file without extension") << "trip/noext" << false;
        // Taken by its name, as a picture that cannot be shown: no line is asked about twice.
        QTest::newRow("a folder named like a picture") << "trip/folder.jpg" << false;
    }
    void namesFolder()
    {
        QFETCH(QString, line);
        QFETCH(bool, folder);
        // The shared tree has no file without an extension, so one is added for the row that needs
        // it.
        const Tree tree(trip + QStringList {"trip/noext"});
        QCOMPARE(pl::namesFolder(tree.path(line)), folder);
    }

    void expandChoice_data()
    {
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<bool>("answer"); // to "add the subfolders' too?"
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QStringList>("paths");
        // Chosen files pass through unchecked, even a missing one, a text file or a repeated one.
        // Refusing files is left to sortOut().
        QTest::newRow("files as they are, in the chooser's order, twice or gone")
            << QStringList {"trip/10.jpg", "gone.bmp", "trip/notes.txt", "trip/10.jpg"} << true
            << QStringList()
            << QStringList {"trip/10.jpg", "gone.bmp", "trip/notes.txt", "trip/10.jpg"};
        // The folder is replaced, at its place in the choice, by its own pictures alone.
        // trip/b/3.gif stays because it was chosen itself, not because of the folder.
        QTest::newRow("a folder with subfolders, answered No")
            << QStringList {"trip/b/3.gif", "trip"} << false << QStringList {"trip"}
            << QStringList {"trip/b/3.gif", "trip/1.bmp", "trip/2.PNG", "trip/10.jpg"};
        QTest::newRow("a folder with subfolders, answered Yes")
            << QStringList {"trip/A"} << true << QStringList {"trip/A"}
            << QStringList {"trip/A/9.tif", "trip/A/x.jpeg", "trip/A/Z/1.webp"};
        // Neither folder has a subfolder, so the answer would change nothing and the callback must
        // not be called. Their pictures follow the order of the choice, not natural order.
        QTest::newRow("a folder without subfolders is not asked about") << QStringList {"trip/b",
            "trip/A/Z"} << true << QStringList() << QStringList {"trip/b/3.gif", "trip/A/Z/1.webp"};
    }
    void expandChoice()
    {
        QFETCH(QStringList, chosen);
        QFETCH(bool, answer);
        QFETCH(QStringList, asked);
        QFETCH(QStringList, paths);
        const Tree tree(trip);
        QStringList questions;
        // Records each question, so the comparison below also fails when a folder is asked about
        // twice or in another order.
        const auto deep = [&](const QString& folder) {
            questions << folder;
            return answer;
        };
        QCOMPARE(pl::expandChoice(tree.paths(chosen), deep), tree.paths(paths));
        QCOMPARE(questions, tree.paths(asked));
    }

    void expandChoiceStops()
    {
        const Tree tree(trip);
        const pl::Progress stop = [](const QString&, qsizetype, qsizetype) { return false; };
        const auto yes = [](const QString&) { return true; };
        // Stopping drops the whole choice, including trip/1.bmp, which needed no search.
        QCOMPARE(pl::expandChoice(tree.paths({"trip/1.bmp", "trip"}), yes, stop), std::nullopt);
        // Files alone need no look into a folder, so there is nothing to stop.
        QCOMPARE(
            pl::expandChoice(tree.paths({"trip/1.bmp"}), yes, stop), tree.paths({"trip/1.bmp"}));
    }

    void whyPathCannotBeKept_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("kept");
        QTest::newRow("plain") << "/p/a b.bmp" << true;
        QTest::newRow("comma") << "/p/a,b.bmp" << true;
        QTest::newRow("quote") << "/p/a\"b.bmp" << true;
        // A quote or a comma alone can be kept, as the rows above show, but this name has both.
        QTest::newRow("quote and comma") << "/p/a\",b.bmp" << false;
        QTest::newRow("line feed") << "/p/a\nb.bmp" << false;
        QTest::newRow("carriage return") << "/p/a\rb.bmp" << false;
    }
    void whyPathCannotBeKept()
    {
        QFETCH(QString, path);
        QFETCH(bool, kept);
        const std::optional<QString> why = pl::whyPathCannotBeKept(path);
        // No value means that the path can be kept; otherwise the value is the reason shown to the
        // user.
        QCOMPARE(!why.has_value(), kept);
        if (why)
            QVERIFY2(!why->isEmpty(), "a refusal says why");
        // The same verdict as a save of a list that holds it.
        Module1::Settings s;
        // The first path is a harmless one, so an error while formatting comes from the path under
        // test. Each of the two pictures gets a caption.
        s.imageFiles = QStringList {QStringLiteral("/p/fine.bmp"), path};
        s.imageCaptions = QStringList {QStringLiteral(" "), QStringLiteral(" ")};
        QCOMPARE(errorOf([&] { (void)Module1::formatSettings(s); }) == 0, kept);
    }

    void sortOut_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("refused"); // a name, or "gone:" and the missing one
        QTest::addColumn<QString>("stopped"); // a part of the reason; empty when it went on
        QTest::newRow("pictures, in order, twice too")
            << QStringList {"b.bmp", "a.bmp", "b.bmp"} << QStringList {"b.bmp", "a.bmp", "b.bmp"}
            << QStringList() << QString();
        // Refused files do not end the adding: b.bmp still gets in after three of them. A missing
        // file is listed with a message before its path, the others by path alone, and a folder is
        // refused despite its picture name.
        QTest::newRow("strangers and missing files are passed by")
            << QStringList {"notes.txt", "a.bmp", "gone.bmp", "folder.bmp", "b.bmp"}
            << QStringList {"a.bmp", "b.bmp"}
            << QStringList {"notes.txt", "gone:gone.bmp", "folder.bmp"} << QString();
        // What was added before stays. The name itself is not listed as refused, since the reason
        // in stopped covers it, and b.bmp after it is no longer looked at.
        QTest::newRow("a name the file cannot keep ends it")
            << QStringList {"a.bmp", "q\",c.bmp", "b.bmp"} << QStringList {"a.bmp"} << QStringList()
            << "The picture was not added.";
    }
    void sortOut()
    {
        QFETCH(QStringList, paths);
        QFETCH(QStringList, added);
        QFETCH(QStringList, refused);
        QFETCH(QString, stopped);
        // The file with the quote and comma really exists here, so it is turned away for its name
        // and not as missing.
        const Tree tree({"a.bmp", "b.bmp", "q\",c.bmp", "notes.txt", "folder.bmp/"});
        const pl::Addition result = pl::sortOut(tree.paths(paths));
        QCOMPARE(result.added, tree.paths(added));
        QStringList expectedRefused;
        // The mark "gone:" is five characters long, so "gone:gone.bmp" becomes the message
        // followed by the full path of gone.bmp.
        for (const QString& r : refused)
            expectedRefused << (r.startsWith(QStringLiteral("gone:"))
                    ? QStringLiteral("File not found: ") + tree.path(r.mid(5))
                    : tree.path(r));
        QCOMPARE(result.refused, expectedRefused);
        QCOMPARE(result.stopped.has_value(), !stopped.isEmpty());
        if (result.stopped)
            QVERIFY2(result.stopped->contains(stopped), qPrintable(*result.stopped));
        // Ending at a name that cannot be kept is not a cancellation; that flag is for the user's
        // own stop through the callback.
        QVERIFY(!result.cancelled);
    }

    void sortOutCancelled()
    {
        const Tree tree({"a.bmp", "b.bmp"});
        QList<std::pair<qsizetype, qsizetype>> steps;
        const pl::Progress cancelAtSecond
            = [&](const QString& label, qsizetype done, qsizetype total) {
                  steps.append({done, total});
                  // The first call goes on only if the label is right. A wrong label would cancel
                  // at once and leave the added list empty.
                  if (done == 0)
                      return label == QStringLiteral("Adding pictures: 0 of 3");
                  return false;
              };
        const pl::Addition result
            = pl::sortOut(tree.paths({"a.bmp", "b.bmp", "a.bmp"}), cancelAtSecond);
        QVERIFY(result.cancelled);
        // Unlike a stopped folder search, cancelling keeps what was done: the first picture went
        // in before the second call, with 1 of 3 done, said no.
        QCOMPARE(result.added, tree.paths({"a.bmp"}));
        QVERIFY(!result.stopped);
        QCOMPARE(steps, (QList<std::pair<qsizetype, qsizetype>> {{0, 3}, {1, 3}}));
        // A cancelled run has no message, even though only one of three pictures was added.
        QCOMPARE(pl::report(result), QString());
    }

    void report_data()
    {
        QTest::addColumn<int>("added");
        QTest::addColumn<int>("refused");
        QTest::addColumn<QString>("stopped");
        QTest::addColumn<QStringList>("said"); // the message's paragraphs, the list of names aside
        QTest::newRow("all went in") << 3 << 0 << QString() << QStringList();
        QTest::newRow("one refused")
            << 2 << 1 << QString()
            << QStringList {"This file is not a picture that can be shown, and was not added:"};
        // Ten is the most that is named, so no line about more may follow. Twelve below leaves 12
        // - 10 = 2 to be counted.
        QTest::newRow("ten refused, all named")
            << 0 << 10 << QString()
            << QStringList {"These 10 files are not pictures that can be shown, and were not "
                            "added:"};
        QTest::newRow("twelve refused, ten named")
            << 0 << 12 << QString()
            << QStringList {"These 12 files are not pictures that can be shown, and were not "
                            "added:",
                   "(and 2 more)"};
        // With nothing added, the reason stands alone, without a sentence about how many pictures
        // went in.
        QTest::newRow("stopped at once") << 0 << 0 << "Full." << QStringList {"Full."};
        QTest::newRow("stopped after one")
            << 1 << 0 << "Full." << QStringList {"Adding stopped after 1 picture.", "Full."};
        QTest::newRow("refused and stopped")
            << 2 << 1 << "Full."
            << QStringList {"This file is not a picture that can be shown, and was not added:",
                   "Adding stopped after 2 pictures.", "Full."};
    }
    void report()
    {
        QFETCH(int, added);
        QFETCH(int, refused);
        QFETCH(QString, stopped);
        QFETCH(QStringList, said);
        pl::Addition addition;
        for (int i = 1; i <= added; ++i)
            addition.added << QStringLiteral("/p/%1.bmp").arg(i);
        for (int i = 1; i <= refused; ++i)
            addition.refused << QStringLiteral("/p/%1.txt").arg(i);
        if (!stopped.isEmpty())
            addition.stopped = stopped;
        const QString text = pl::report(addition);
        if (said.isEmpty()) {
            QCOMPARE(text, QString());
            return;
        }
        for (const QString& part : said)
            QVERIFY2(text.contains(part), qPrintable(text));
        // The sentence about readable formats helps only when files were refused, so a message
        // about a stop alone must not have it.
        QCOMPARE(text.contains(formats()), refused > 0);
        // The first ten refused are named, one a line; the rest only counted.
        for (int i = 1; i <= refused; ++i)
            QCOMPARE(text.contains(QStringLiteral("\n/p/%1.txt\n").arg(i)), i <= 10);
        // Without a reason for stopping, the formats sentence closes the message; with one, the
        // reason comes last.
        if (refused > 0 && stopped.isEmpty())
            QVERIFY(text.endsWith(formats()));
        // The reason is either a paragraph of its own after a blank line or the whole message.
        if (!stopped.isEmpty())
            QVERIFY(text.endsWith(QStringLiteral("\n\n") + stopped) || text == stopped);
    }

private:
    // Built from the same readableFormatsText() that the program offers, so the test holds
    // whichever formats are readable.
    static QString formats()
    {
        return QStringLiteral("Pictures are read from ") + readableFormatsText()
            + QStringLiteral(" files.");
    }
};

// Runs with a core application and no GUI, so the tests need no display.
QTEST_GUILESS_MAIN(TestPictureList)
#include "tst_picturelist.moc"
