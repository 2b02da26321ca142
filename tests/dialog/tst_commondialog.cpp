/*
 * Opens the real choosers and message box and drives them from inside the process, comparing what
 * they show and what they hand back. Since a modal call blocks its caller, a case first queues its
 * action with whenShown and then calls ShowOpen, ShowColor or MsgBox; the action runs in that
 * call's event loop, works the dialog's own widgets and closes it, and the results are compared
 * once the call returns. The filter and colour conversions and the dialog's configuration are
 * checked directly, with no dialog shown.
 */
#include "commondialog.h"
#include "errors.h"
#include "msgbox.h"
#include "testutil.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace lumora;
using namespace lumora::test;

namespace {

/// Runs `act` on the modal chooser as soon as it is up.
template<typename Dialog>
void whenShown(std::function<void(Dialog&)> act)
{
    // A zero timer fires when an event loop next runs, which is the one the modal call starts, so
    // whenShown must come before that call. The action is copied into the timer because whenShown
    // has returned by then. What the action captures by reference must live until the modal call
    // returns.
    QTimer::singleShot(0, qApp, [act] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // The visibility test passes over a dialog of the same type that exists but is not up.
            // The first match takes the action and ends the search.
            if (auto* d = qobject_cast<Dialog*>(w); d && d->isVisible()) {
                act(*d);
                return;
            }
        }
        // Stops the whole run: a modal dialog that no action closes would block the test in its
        // own loop.
        qFatal("no chooser is shown");
    });
}

} // namespace

class tst_commondialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void nameFilters_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("expected");
        // The bar parts description from patterns, the semicolons become spaces, and the patterns
        // go in brackets behind the description. The leading space survives this step; the dialog
        // drops it later.
        QTest::newRow("pictures") << " Image Files (bmp, jpg or gif)|*.bmp;*.gif;*.jpg"
                                  << QStringList {
                                         " Image Files (bmp, jpg or gif) (*.bmp *.gif *.jpg)"};
        // Brackets already in the description are kept, so the pattern stands there twice.
        QTest::newRow("sets") << " Screensaver Option Files (*.csv)|*.csv"
                              << QStringList {" Screensaver Option Files (*.csv) (*.csv)"};
        QTest::newRow("two") << "Text|*.txt|All|*.*" << QStringList {"Text (*.txt)", "All (*.*)"};
        // An empty filter gives an empty list, not a list with one empty entry.
        QTest::newRow("none") << "" << QStringList();
    }
    void nameFilters()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, expected);
        QCOMPARE(nameFiltersFor(filter), expected);
    }

    void fileDialogSettings_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("folderExists");
        QTest::newRow("must exist") << ChooserFlags::FileMustExist << true;
        QTest::newRow("any name") << 0 << true;
        QTest::newRow("missing folder") << ChooserFlags::FileMustExist << false;
    }
    void fileDialogSettings()
    {
        QFETCH(int, flags);
        QFETCH(bool, folderExists);
        QTemporaryDir dir, pictures;
        // Held to the end of the case, because the row with the missing folder expects the dialog
        // to open on this path.
        const PicturesFolder userPictures(pictures.path());
        ChooserProperties p;
        p.DialogTitle = QStringLiteral("Add images to screensaver list");
        p.Filter = QStringLiteral(" Image Files (bmp, jpg or gif)|*.bmp;*.gif;*.jpg");
        p.DefaultExt = QStringLiteral("bmp");
        p.Flags = flags;
        // The folder "nowhere" is never made, so this path names nothing on disk.
        p.InitDir = folderExists ? dir.path() : dir.filePath(QStringLiteral("nowhere"));
        QFileDialog d;
        configureFileDialog(d, p);
        QCOMPARE(d.windowTitle(), p.DialogTitle);
        QCOMPARE(d.acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(d.fileMode(), flags ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        // Qt's chooser shows each filter simplified, so the description's leading space goes.
        QCOMPARE(d.nameFilters(),
            QStringList {QStringLiteral("Image Files (bmp, jpg or gif) (*.bmp *.gif *.jpg)")});
        QCOMPARE(d.defaultSuffix(), QStringLiteral("bmp"));
        // A folder that is not there gives the user's pictures.
        QCOMPARE(QDir(d.directory()).canonicalPath(),
            QDir(folderExists ? dir.path() : pictures.path()).canonicalPath());
    }

    void filtersAsShown_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("pictures") << " Image Files (bmp, jpg or gif)|*.bmp;*.gif;*.jpg"
                                  << QStringList {"Image Files (bmp, jpg or gif)"};
        QTest::newRow("sets") << " Screensaver Option Files (*.csv)|*.csv"
                              << QStringList {"Screensaver Option Files (*.csv)"};
        QTest::newRow("two") << "Text|*.txt|All|*.*" << QStringList {"Text", "All"};
    }
    void filtersAsShown()
    {
        // The chooser's own list of filters shows the descriptions, without the patterns.
        QFETCH(QString, filter);
        QFETCH(QStringList, shown);
        QTemporaryDir dir;
        // The two flag values give the dialog different file modes, existing file and any file,
        // and the list must read the same in both.
        for (const int flags : {ChooserFlags::FileMustExist, 0}) {
            CommonDialog chooser;
            chooser.InitDir = dir.path();
            chooser.Filter = filter;
            chooser.Flags = flags;
            QStringList items;
            // The box is looked up by the object name Qt's own widget dialog gives it. If it is
            // not found, items stays empty and the comparison fails.
            whenShown<QFileDialog>([&items](QFileDialog& d) {
                if (const auto* types = d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
                    for (int i = 0; i < types->count(); ++i)
                        items << types->itemText(i);
                // Reached whether or not the box was found, so ShowOpen returns. CancelError is
                // left unset here, so the cancel raises nothing.
                d.reject();
            });
            chooser.ShowOpen();
            QCOMPARE(items, shown);
        }
    }

    void openAcceptAndCancel()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("a.bmp"));
        QFile f(file);
        // The file has to be on disk before the chooser opens, as FileMustExist refuses a name
        // that is not there. Its content does not matter.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();

        CommonDialog chooser;
        chooser.InitDir = dir.path();
        chooser.Flags = ChooserFlags::FileMustExist;
        whenShown<QFileDialog>([file](QFileDialog& d) {
            d.selectFile(file);
            // QFileDialog declares accept protected while QDialog has it public; the call through
            // the base is virtual and still reaches the file dialog's version.
            static_cast<QDialog&>(d).accept(); // QFileDialog's own accept checks the name
        });
        chooser.ShowOpen();
        QCOMPARE(chooser.FileName, file);

        // Cancel leaves the name alone, and raises 32755 only when asked to.
        whenShown<QFileDialog>([](QFileDialog& d) { d.reject(); });
        QCOMPARE(errorOf([&] { chooser.ShowOpen(); }), 0);
        QCOMPARE(chooser.FileName, file);
        chooser.CancelError = true;
        whenShown<QFileDialog>([](QFileDialog& d) { d.reject(); });
        QCOMPARE(errorOf([&] { chooser.ShowOpen(); }), ErrorNumber::Cancelled);
    }

    void manyFilesOrAFolder_data()
    {
        QTest::addColumn<int>("flags");
        // Typed into the name box, "@" for the chooser's folder: Qt's chooser looks for a
        // typed relative name in the working directory when it decides whether to add the
        // default extension, so a folder is named in full (clicked in the list, it is).
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("chosen"); // empty: the chooser is still open
        const int many = ChooserFlags::FileMustExist | ChooserFlags::AllowMultiSelect;
        // The names are given as b, then a, and must come back in that order, so FileName, the
        // first of them, is b.bmp.
        QTest::newRow("two files")
            << many << "\"b.bmp\" \"a.bmp\"" << QStringList {"b.bmp", "a.bmp"};
        // The default extension bmp turns "a" into a.bmp, which exists, so must-exist is
        // satisfied.
        QTest::newRow("a name without extension") << many << "a" << QStringList {"a.bmp"};
        // A folder typed and Enter goes into it, as in every chooser, with the flag or not.
        QTest::newRow("a folder") << many << "@/trip" << QStringList();
        QTest::newRow("folder, one file at a time")
            << ChooserFlags::FileMustExist << "@/trip" << QStringList();
    }
    void manyFilesOrAFolder()
    {
        QFETCH(int, flags);
        QFETCH(QString, typed);
        QFETCH(QStringList, chosen);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("trip")));
        for (const char* name : {"a.bmp", "b.bmp"})
            writeAll(dir.filePath(QLatin1String(name)), "BM");
        CommonDialog chooser;
        chooser.InitDir = dir.path();
        chooser.Flags = flags;
        chooser.DefaultExt = QStringLiteral("bmp");
        bool stillOpen = false;
        QString folder;
        whenShown<QFileDialog>([&](QFileDialog& d) {
            if (auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                // The last character typed, as the user does: the chooser tells typing from a
                // pick in the list. (Typed whole, a "/" would send the chooser to the root.)
                const QString text = QString(typed).replace(QLatin1Char('@'), dir.path());
                // A widget gets the keyboard focus only while its window is active, and the typing
                // below relies on that focus.
                QApplication::setActiveWindow(&d);
                name->setFocus();
                // For "@/trip" the box is set to the folder's path plus "/tri" and the "p" is
                // typed; for "a" it is set empty and the "a" is typed.
                name->setText(text.chopped(1));
                QTest::keyClicks(name, text.right(1));
                QTest::keyClick(name, Qt::Key_Return);
            }
            // Read before the reject below, which would hide the dialog in any case. Still visible
            // after Return means that the chooser went into the folder or refused the name; the
            // folder compared at the end tells which.
            stillOpen = d.isVisible();
            folder = d.directory().absolutePath();
            if (stillOpen)
                d.reject();
        });
        const int error = errorOf([&] { chooser.ShowOpen(); });
        QCOMPARE(error, 0);
        QStringList expected;
        for (const QString& c : chosen)
            expected << dir.filePath(c);
        QCOMPARE(stillOpen, chosen.isEmpty());
        QCOMPARE(chooser.FileNames, expected);
        // value(0) gives an empty string for an empty list, so the folder rows also check that a
        // cancelled chooser leaves FileName empty.
        QCOMPARE(chooser.FileName, expected.value(0));
        if (stillOpen)
            QCOMPARE(QDir(folder).canonicalPath(), QDir(dir.filePath("trip")).canonicalPath());
    }

    void folderPickedInTheList()
    {
        // A folder picked in the list and Open: the folder is the answer, to add its pictures.
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("trip")));
        CommonDialog chooser;
        chooser.InitDir = dir.path();
        chooser.Flags = ChooserFlags::FileMustExist | ChooserFlags::AllowMultiSelect;
        whenShown<QFileDialog>([&](QFileDialog& d) {
            auto* list = d.findChild<QListView*>(QStringLiteral("listView"));
            auto* buttons = d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            QPushButton* open = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
            // Without the list or the button there is nothing to click; the reject leaves no
            // chosen names, and the comparison at the end fails.
            if (!list || !open) {
                d.reject();
                return;
            }
            list->setFocus();
            // The folder is read in the background.
            QModelIndex trip;
            (void)QTest::qWaitFor(
                [&] {
                    // Root and rows are asked for again on each try, since the model fills while
                    // qWaitFor lets events through.
                    const QModelIndex root = list->rootIndex();
                    for (int r = 0; r < list->model()->rowCount(root); ++r)
                        if (list->model()->index(r, 0, root).data().toString() == "trip")
                            trip = list->model()->index(r, 0, root);
                    return trip.isValid();
                },
                20000);
            // The click goes to the viewport, as visualRect is in its coordinates and the items
            // are drawn there.
            QTest::mouseClick(
                list->viewport(), Qt::LeftButton, {}, list->visualRect(trip).center());
            QTest::mouseClick(open, Qt::LeftButton);
            // Had Open gone into the folder instead of returning it, the dialog would still be up
            // and ShowOpen would never return.
            if (d.isVisible())
                d.reject();
        });
        QCOMPARE(errorOf([&] { chooser.ShowOpen(); }), 0);
        QCOMPARE(chooser.FileNames, QStringList {dir.filePath(QStringLiteral("trip"))});
    }

    void typedNameTakesDefaultExtension()
    {
        // A new option set is named by typing it: without must-exist the chooser takes a file
        // that is not there yet, and adds the default extension.
        QTemporaryDir dir;
        CommonDialog chooser;
        chooser.InitDir = dir.path();
        chooser.DefaultExt = QStringLiteral("csv");
        chooser.Filter = QStringLiteral(" Screensaver Option Files (*.csv)|*.csv");
        // With this set a cancel raises an error, so the 0 expected below also shows that the name
        // was accepted.
        chooser.CancelError = true;
        whenShown<QFileDialog>([](QFileDialog& d) {
            auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name) {
                d.reject(); // the name stays empty and the comparison below fails
                return;
            }
            name->setText(QStringLiteral("night"));
            static_cast<QDialog&>(d).accept();
        });
        QCOMPARE(errorOf([&] { chooser.ShowOpen(); }), 0);
        QCOMPARE(QFileInfo(chooser.FileName).fileName(), QStringLiteral("night.csv"));
        // The folder is compared apart from the name because night.csv does not exist, and Qt
        // gives an empty canonical path for a missing file. Resolving both sides lets a temporary
        // folder reached through a link compare equal.
        QCOMPARE(QFileInfo(chooser.FileName).absoluteDir().canonicalPath(),
            QDir(dir.path()).canonicalPath());
    }

    void colourPresetAndResult()
    {
        CommonDialog chooser;
        chooser.Color = 255;
        QColor shown;
        // Without the preset flag the chooser opens on black.
        whenShown<QColorDialog>([&shown](QColorDialog& d) {
            // Taken before the new colour is set, so it is the colour the dialog opened with:
            // black, although Color holds 255, which is red.
            shown = d.currentColor();
            d.setCurrentColor(QColor(0, 0, 255));
            d.accept();
        });
        chooser.ShowColor();
        QCOMPARE(shown, QColor(Qt::black));
        // Blue sits in the third byte: 255 * 65536 = 16711680.
        QCOMPARE(chooser.Color, 16711680);

        // Color still holds the blue from the first round, so with the preset flag the dialog must
        // open on blue, and the cancel must leave the value as it is.
        chooser.Flags = ChooserFlags::RgbInit;
        chooser.CancelError = true;
        whenShown<QColorDialog>([&shown](QColorDialog& d) {
            shown = d.currentColor();
            d.reject();
        });
        QCOMPARE(errorOf([&] { chooser.ShowColor(); }), ErrorNumber::Cancelled);
        QCOMPARE(shown, QColor(Qt::blue));
        QCOMPARE(chooser.Color, 16711680);
    }

    void colourValues_data()
    {
        QTest::addColumn<qint32>("value");
        QTest::addColumn<QColor>("color");
        QTest::newRow("red") << 255 << QColor(255, 0, 0);
        QTest::newRow("blue") << 16711680 << QColor(0, 0, 255);
        QTest::newRow("yellow") << 65535 << QColor(255, 255, 0);
        // Red is the lowest byte, then green, then blue: 0x00336699 gives red 0x99, green 0x66 and
        // blue 0x33, the reverse of the order the hex digits are read in.
        QTest::newRow("mixed") << 0x00336699 << QColor(0x99, 0x66, 0x33);
    }
    void colourValues()
    {
        QFETCH(qint32, value);
        QFETCH(QColor, color);
        QCOMPARE(colorFromValue(value), color);
        // Each row is checked in both directions, so the two conversions must undo each other.
        QCOMPARE(valueFromColor(color), value);
    }

    void messageBox()
    {
        // A file's name is shown as written, never read as markup.
        const QString prompt
            = QStringLiteral("/tmp/<b>night</b>.csv stored, but screen saver unchanged");
        QString text, title;
        // This and the icon below start with values other than the expected ones, so the
        // comparisons cannot pass unless the box was really read.
        Qt::TextFormat format = Qt::RichText;
        QMessageBox::Icon icon = QMessageBox::Warning;
        whenShown<QMessageBox>([&](QMessageBox& box) {
            text = box.text();
            title = box.windowTitle();
            format = box.textFormat();
            icon = box.icon();
            // Clicking No both closes the box and decides the result MsgBox returns.
            box.button(QMessageBox::No)->click();
        });
        QCOMPARE(MsgBox(prompt, MsgBoxStyle::YesNo), MsgBoxResult::No);
        QCOMPARE(text, prompt);
        QCOMPARE(format, Qt::PlainText);
        // The call passes no title, and the box then bears the application's name.
        QCOMPARE(title, QCoreApplication::applicationName());
        QCOMPARE(icon, QMessageBox::NoIcon);
    }
};

QTEST_MAIN(tst_commondialog)
#include "tst_commondialog.moc"
