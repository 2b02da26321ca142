/*
 * Drives the settings dialog lmset through its real controls and compares three views of the same
 * data: what the controls show, what the shared record Module1::settings holds and which bytes end
 * up on disk. Before each test init() makes a new temporary folder with four one-colour bitmaps
 * and resets the shared record. A test then typically writes lumora.ini there, sets up scripted
 * message boxes and choosers and constructs the dialog, whose constructor reads that file. Answers
 * to prompts and choosers have to be queued before the action that needs them. Pictures are told
 * apart by the colour of one preview pixel, so a colour stands for a file throughout.
 */
#include "commondialog.h"
#include "controls.h"
#include "extras.h"
#include "lmset.h"
#include "module1.h"
#include "msgbox.h"
#include "pictureformat.h"
#include "shell.h"
#include "testutil.h"
#include "twips.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

using namespace lumora;
using namespace lumora::test;
using Module1::Settings;

namespace {

// Looks a control up by object name and ends the whole run through qFatal() when it is absent or
// not a T, so callers use the result without a null check. T stays QWidget where only geometry,
// focus or the mouse matters.
template<typename T = QWidget>
T* control(const lmset& dialog, const char* name)
{
    T* w = dialog.findChild<T*>(QLatin1String(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

/// The colour of the preview's picture, invalid when the preview is empty; once the picture
/// asked for last has decoded.
QColor preview(const lmset& dialog)
{
    // The wait keeps the event loop running while it polls, up to 30 seconds. Returning a valid
    // colour after a timeout keeps a stall apart from an empty preview: a test that expects no
    // picture fails on it instead of passing.
    if (!QTest::qWaitFor([&] { return !dialog.previewPending(); }, 30000))
        return QColor(Qt::magenta); // no picture of the tests' has this colour
    const PictureRef& p = control<ImageControl>(dialog, "Image1")->picture();
    // One pixel is enough to identify a picture, since picture() fills each bitmap with a single
    // colour.
    return p ? p->image.pixelColor(0, 0) : QColor();
}

// Reads the palette role a QLabel draws its plain text with, so the colour can be checked without
// rendering the label.
QColor sampleColor(const lmset& dialog)
{
    return control<QLabel>(dialog, "Label3")->palette().color(QPalette::WindowText);
}

// Row texts from top to bottom. For plain pictures they equal Module1::settings.imageFiles; the
// row of a folder carries a count after its path, as in "  (2 pictures)", and so differs from the
// stored entry.
QStringList rows(const lmset& dialog)
{
    const auto* list = control<QListWidget>(dialog, "List1");
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// The events go to the viewport, because that is where an item view receives the mouse and what
// visualItemRect() measures from. The row counts from zero and must exist and be in view, whereas
// currentImage() counts from one: a left press on row 1 gives picture 2.
void pressRow(const lmset& dialog, int row, Qt::MouseButton button)
{
    auto* list = control<QListWidget>(dialog, "List1");
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mousePress(list->viewport(), button, {}, at);
    QTest::mouseRelease(list->viewport(), button, {}, at);
}

// Replaces the text by key events, so the dialog sees each step a user would cause: one deletion,
// then one change for each character. For "12x" the box passes through empty, "1", "12" and "12x",
// which is why typedInterval expects what "12" left behind. Empty text sends the Delete alone.
void typeInto(const lmset& dialog, const char* name, const QString& text)
{
    auto* box = control<QLineEdit>(dialog, name);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

} // namespace

// A single object runs all the tests, so members last from one to the next unless init() replaces
// them. A slot ending in _data fills the table for the slot without that ending, which then runs
// once for each row, with init() and cleanup() around each run. The check macros return from the
// function they stand in, so helpers that return a value use qFatal() instead.
class tst_dialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Full paths of the four bitmaps, set again by init() because the folder is a different one
    // for each run.
    QString m_red, m_green, m_blue, m_white;

    // Puts the folder in front of the name and creates nothing. The name may hold slashes, as in
    // "trip/1.bmp"; folders on the way have to be made by the test.
    QString path(const QString& name) const { return m_dir->filePath(name); }
    // The file the dialog opens by itself from the folder given to its constructor. Writing it has
    // to come before constructing the dialog, or the dialog starts from the defaults.
    QString ini() const { return path(QStringLiteral("lumora.ini")); }

    // The format is passed explicitly, so the extension in the name has no say in it. BMP is
    // lossless, which keeps the fill colour exact and lets tests compare preview() with a Qt
    // colour directly.
    QString picture(const QString& name, Qt::GlobalColor color)
    {
        QImage image(16, 12, QImage::Format_RGB32);
        image.fill(color);
        const QString file = path(name);
        if (!image.save(file, "BMP"))
            qFatal("cannot write %s", qPrintable(file));
        return file;
    }

    /// A record with the three pictures red, green, blue, captioned "cap 1" to "cap 3".
    Settings threePictures() const
    {
        // Each option differs from the defaults that noSettingsFile checks: stretching and caption
        // off instead of on, tiling on instead of off, 7000 instead of 5000, red instead of
        // yellow. An option that failed to come from the file would therefore show.
        Settings s;
        // The comma and the quotes have to survive each trip through the settings file that these
        // settings take.
        s.titleText = QStringLiteral("Beach, \"2024\"");
        s.stretchToFit = 0;
        s.intervalMs = 7000;
        s.showCaption = 0;
        s.tileImages = 1;
        s.captionColor = 255;
        s.imageFiles = QStringList {m_red, m_green, m_blue};
        s.imageCaptions = QStringList {
            QStringLiteral("cap 1"), QStringLiteral("cap 2"), QStringLiteral("cap 3")};
        return s;
    }

    // Uses the program's own writer, so the result is well formed by definition. Tests that need
    // malformed or hand-made input use writeAll() with literal bytes.
    void writeSettings(const QString& file, const Settings& s)
    {
        Module1::writeSettingsFile(file, s);
    }

private Q_SLOTS:
    void init()
    {
        // The folder comes first because path(), and through it picture(), reads m_dir.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_red = picture(QStringLiteral("red.bmp"), Qt::red);
        m_green = picture(QStringLiteral("green.bmp"), Qt::green);
        m_blue = picture(QStringLiteral("blue.bmp"), Qt::blue);
        m_white = picture(QStringLiteral("white.bmp"), Qt::white);
        // The record is shared by everything in the process. Without the reset, a test would start
        // with what the one before it had loaded or edited.
        Module1::settings = Settings {};
    }
    // Destroying the QTemporaryDir removes the folder and all that the test put in it. By then the
    // test function has returned, so the dialogs it declared are already gone.
    void cleanup() { m_dir.reset(); }

    // Rectangles are x, y, width and height in twips, and layout() converts them before comparing.
    // Widget geometry is relative to the parent, so a position counts from the parent's corner,
    // which need not be the window's.
    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRectF>("twips");
        QTest::addColumn<double>("fontSize");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");
        // The control's name is also the name of the data row, so a failure says which control is
        // meant. The text stays empty for List1, because layout() reads no text from a list.
        const auto row
            = [](const char* name, QRectF twips, double font, const char* text, const char* tip) {
                  QTest::newRow(name) << QString::fromLatin1(name) << twips << font
                                      << QString::fromLatin1(text) << QString::fromLatin1(tip);
              };
        row("Label1", {120, 240, 735, 495}, 13.5, "File:", "");
        row("Text1", {1080, 240, 5655, 420}, 12, "lumora.ini", "Click to edit other settings");
        row("C", {120, 1080, 975, 255}, 12, "Caption", "");
        row("txtTitle", {1080, 960, 5655, 420}, 12, "", "");
        row("List1", {120, 1560, 5175, 1500}, 9.75, "", "Right click to delete an image");
        row("Image1", {5520, 1560, 2175, 1575}, 8.25, "", "");
        row("Label3", {5760, 1800, 1095, 375}, 12, "Caption", "");
        row("Frame1", {2040, 3240, 1935, 1335}, 8.25, "Image Display", "");
        row("chkAspect", {120, 240, 1695, 375}, 8.25, "Stretch to fit", "");
        row("chkTitle", {120, 600, 1695, 255}, 8.25, "Show Caption", "");
        row("chkTile", {120, 960, 1695, 255}, 8.25, "Tile images",
            "Cycles thru images, showing 4 onscreen");
        row("cmdAddImage", {120, 3360, 1335, 495}, 8.25, "Add image",
            "Put another image in the list");
        row("Label2", {4320, 3360, 975, 375}, 12, "Interval", "");
        row("txtInterval", {5160, 3360, 975, 375}, 12, "5000", "Display time (1000 to 20000 msec)");
        row("Command1", {6360, 3360, 1335, 375}, 8.25, "Caption color", "");
        row("cmdHelp", {120, 4080, 1335, 495}, 8.25, "Help", "");
        row("cmdSave", {5160, 4200, 1215, 375}, 8.25, "Save", "Save curent settings");
        row("cmdExit", {6600, 4200, 1095, 375}, 8.25, "Exit", "Leave without saving changes");
        row("cmdMore", {4080, 4200, 975, 375}, 8.25, "&More...",
            "Shuffle, transitions and other extras");
    }
    // Runs on a folder without a settings file, so the texts compared are the ones shown for the
    // defaults, such as 5000 in txtInterval.
    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QRectF, twips);
        QFETCH(double, fontSize);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);
        // Declared before the dialog, here as in other tests: the constructor may already report a
        // file it cannot read, and since locals are destroyed in reverse order the script is there
        // until the dialog is gone.
        ScriptedMsgBox box;
        lmset dialog(m_dir->path());
        const QWidget* w = dialog.findChild<QWidget*>(name);
        QVERIFY(w);
        // Inside its designed rectangle, and exactly it where nothing lines it up.
        const QRect designed = Twips::toPixels(twips);
        // The three labels are levelled with their boxes, the list is cut to whole rows, and the
        // two buttons designed 495 twips high get the common height of 375. For these six only
        // containment can be asked here; tidyLayout checks where they end up.
        const QStringList tidied {"Label1", "C", "Label2", "List1", "cmdAddImage", "cmdHelp"};
        if (tidied.contains(name))
            QVERIFY2(designed.contains(w->geometry()), qPrintable(name));
        else
            QCOMPARE(w->geometry(), designed);
        // QFont::family() gives the family that was asked for, not the one the system found for
        // it, so this holds on machines without the font too.
        QCOMPARE(w->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(w->font().pointSizeF(), fontSize);
        QCOMPARE(w->toolTip(), toolTip);
        // A control of none of the types below leaves this null. A null and an empty QString
        // compare equal, which matches the empty text in its table row. The QAbstractButton branch
        // serves push buttons and check boxes alike.
        QString shown;
        if (const auto* l = qobject_cast<const QLabel*>(w))
            shown = l->text();
        else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            shown = b->text();
        else if (const auto* e = qobject_cast<const QLineEdit*>(w))
            shown = e->text();
        else if (const auto* g = qobject_cast<const QGroupBox*>(w))
            shown = g->title();
        QCOMPARE(shown, text);
    }

    // The rectangles are the ones layout_data has for the same labels, so a change of the design
    // has to be made in both tables.
    void tidyLayout_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QRectF>("designed");
        QTest::addColumn<QString>("box");
        QTest::newRow("File:") << "Label1" << QRectF(120, 240, 735, 495) << "Text1";
        QTest::newRow("Caption") << "C" << QRectF(120, 1080, 975, 255) << "txtTitle";
        QTest::newRow("Interval") << "Label2" << QRectF(4320, 3360, 975, 375) << "txtInterval";
    }
    void tidyLayout()
    {
        // What the design leaves free is made even: each label level with the middle of its
        // box (as near as its rectangle lets it), one button height, whole rows in the list.
        QFETCH(QString, label);
        QFETCH(QRectF, designed);
        QFETCH(QString, box);
        // The list needs at least one picture here, because sizeHintForRow(0) is -1 for an empty
        // list and the row height could not be measured.
        writeSettings(ini(), threePictures());
        ScriptedMsgBox msgbox;
        lmset dialog(m_dir->path());
        const auto* l = dialog.findChild<QLabel*>(label);
        const auto* b = dialog.findChild<QWidget*>(box);
        QVERIFY(l && b);
        QVERIFY(l->alignment() & Qt::AlignVCenter);
        // Centred, or as near as the rectangle allows: against its edge on the box's side.
        const QRect rect = Twips::toPixels(designed);
        // Positive when the label lies lower than its box. The Caption rectangle runs from 1080 to
        // 1335 twips and its box from 960 to 1380, with middles at 1207.5 and 1170, so that label
        // may stay low only if it touches the top of its rectangle. QRect::center() works in whole
        // pixels, hence the tolerance of one below.
        const int off = l->geometry().center().y() - b->geometry().center().y();
        const bool againstEdge
            = off > 0 ? l->geometry().top() == rect.top() : l->geometry().bottom() == rect.bottom();
        QVERIFY2(qAbs(off) <= 1 || againstEdge, qPrintable(QString::number(off)));
        // Its text is cut only where the rectangle is lower than a line.
        QCOMPARE(l->height(), std::min(l->fontMetrics().height(), rect.height()));

        // A set folds equal heights into one entry, so comparing it with a set of one value checks
        // all push buttons at once, also those that layout_data does not list, such as
        // cmdAddFolder.
        QSet<int> heights;
        for (const QPushButton* button : dialog.findChildren<QPushButton*>())
            heights << button->height();
        QCOMPARE(heights, QSet<int> {Twips::toPixels(375.0)});

        const auto* list = dialog.findChild<QListWidget*>(QStringLiteral("List1"));
        const int row = list->sizeHintForRow(0);
        QVERIFY(row > 0);
        // The frame takes its width off the height twice, at the top and at the bottom. What is
        // left must divide by the row height without remainder, or the last visible row would be
        // cut, and it must hold at least five rows.
        const int inside = list->height() - 2 * list->frameWidth();
        QCOMPARE(inside % row, 0);
        QVERIFY(inside / row >= 5);
    }

    void window()
    {
        ScriptedMsgBox box;
        lmset dialog(m_dir->path());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Zorvik Screensaver setup  Version 1.36"));
        const QSize client(Twips::toPixels(7890), Twips::toPixels(4800));
        // The current, the smallest and the largest size being equal is what gives the window its
        // fixed size.
        QCOMPARE(dialog.size(), client);
        QCOMPARE(dialog.minimumSize(), client);
        QCOMPARE(dialog.maximumSize(), client);
        // The sample is drawn over the preview, on no background of its own.
        const auto* sample = control<QLabel>(dialog, "Label3");
        const auto* image = control<ImageControl>(dialog, "Image1");
        QVERIFY(!sample->autoFillBackground());
        QVERIFY(image->geometry().contains(sample->geometry()));
        // Siblings later in children() are drawn over earlier ones, so the label has to come after
        // the image to be seen. childAt() nevertheless answers with the image at the label's
        // centre, because it passes over widgets that let the mouse through.
        const QObjectList& stack = dialog.children();
        QVERIFY(stack.indexOf(sample) > stack.indexOf(image));
        QCOMPARE(dialog.childAt(sample->geometry().center()), image);

        // The Tab order, which does not follow the positions on the form: it starts at Exit, goes
        // up to the file box and then on through the buttons and boxes.
        const QStringList expected {"cmdExit", "Text1", "cmdAddImage", "cmdSave", "List1",
            "txtInterval", "txtTitle", "chkAspect", "chkTitle", "cmdHelp", "Command1", "chkTile",
            "cmdMore"};
        QCOMPARE(dialog.focusWidget(), control(dialog, "cmdExit"));
        QStringList order;
        QWidget* w = control(dialog, "cmdExit");
        // The focus chain is a ring, so the walk starts and ends at cmdExit and tests its
        // condition last. The dialog itself is in the ring too, as are widgets Tab passes by; only
        // enabled, named children with a Tab policy are collected.
        do {
            if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && dialog.isAncestorOf(w)
                && !w->objectName().isEmpty())
                order << w->objectName();
            w = w->nextInFocusChain();
        } while (w != control(dialog, "cmdExit"));
        QCOMPARE(order, expected);
    }

    void opensFileIntoControls()
    {
        writeSettings(ini(), threePictures());
        ScriptedMsgBox box;
        lmset dialog(m_dir->path());
        QVERIFY(box.prompts().isEmpty());
        QCOMPARE(dialog.currentFile(), QStringLiteral("lumora.ini"));
        QCOMPARE(control<QLineEdit>(dialog, "Text1")->text(), QStringLiteral("lumora.ini"));
        QCOMPARE(control<QLineEdit>(dialog, "txtTitle")->text(), threePictures().titleText);
        QCOMPARE(control<QLineEdit>(dialog, "txtInterval")->text(), QStringLiteral("7000"));
        QVERIFY(!control<QCheckBox>(dialog, "chkAspect")->isChecked());
        QVERIFY(!control<QCheckBox>(dialog, "chkTitle")->isChecked());
        QVERIFY(control<QCheckBox>(dialog, "chkTile")->isChecked());
        QCOMPARE(sampleColor(dialog), QColor(Qt::red));
        QCOMPARE(rows(dialog), threePictures().imageFiles);
        // Pictures are numbered from one, and opening a file makes its first picture the current
        // one without a click in the list. The number 0 is left for an emptied list, as
        // remove_data shows.
        QCOMPARE(dialog.currentImage(), 1);
        QCOMPARE(preview(dialog), QColor(Qt::red));
        QCOMPARE(Module1::settings, threePictures());
        // Opening also makes the dialog's folder the current directory. The system reports that
        // directory with links resolved, so the temporary path has to be made canonical before the
        // two can be equal.
        QCOMPARE(QDir::currentPath(), QDir(m_dir->path()).canonicalPath());
    }

    // The record holds intervals from 1000 to 20000 with both ends included, and a value outside
    // takes the nearer end: 250 and -5 become 1000, 25000 becomes 20000.
    void intervalFromFile_data()
    {
        QTest::addColumn<int>("inFile");
        QTest::addColumn<int>("held");
        QTest::newRow("250") << 250 << 1000;
        QTest::newRow("1000") << 1000 << 1000;
        QTest::newRow("20000") << 20000 << 20000;
        QTest::newRow("25000") << 25000 << 20000;
        QTest::newRow("-5") << -5 << 1000;
    }
    void intervalFromFile()
    {
        QFETCH(int, inFile);
        QFETCH(int, held);
        Settings s;
        s.intervalMs = inFile;
        writeSettings(ini(), s);
        ScriptedMsgBox box;
        lmset dialog(m_dir->path());
        // The box shows the file's number unchanged while the record holds the limited one. For
        // 25000 that means 25000 on the form and 20000 in the record.
        QCOMPARE(control<QLineEdit>(dialog, "txtInterval")->text(), QString::number(inFile));
        QCOMPARE(Module1::settings.intervalMs, Module1::OptionValue(held));
    }

    void textOptionsInFile()
    {
        // Option values that are not numbers: the boxes show them, the record keeps usable
        // values (a ticked box for the stretch option, the default interval).
        writeAll(ini(), "T\r\n yes , fast , 0 , 0 , 0\r\n 255 , 0 , 0 , 0 , 0\r\n");
        ScriptedMsgBox box;
        lmset dialog(m_dir->path());
        QVERIFY(box.prompts().isEmpty());
        QCOMPARE(control<QLineEdit>(dialog, "txtInterval")->text(), QStringLiteral("fast"));
        // The number that replaces "fast" is the same 5000 that a dialog without any settings file
        // starts with.
        QCOMPARE(Module1::settings.intervalMs, Module1::OptionValue(5000));
        QVERIFY(control<QCheckBox>(dialog, "chkAspect")->isChecked());
        QCOMPARE(Module1::settings.stretchToFit, Module1::OptionValue(1));
        QCOMPARE(Module1::settings.showCaption, Module1::OptionValue(0));
    }

    void typedInterval_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("held");
        QTest::newRow("500") << "500" << 1000;
        QTest::newRow("1000") << "1000" << 1000;
        // The record follows each key: "1", "12" and "120" are held as 1000, "1200" as itself, and
        // the last zero gives 12000.
        QTest::newRow("12000") << "12000" << 12000;
        QTest::newRow("20000") << "20000" << 20000;
        QTest::newRow("25000") << "25000" << 20000;
        // Not a number: the last good value stays (7000 from the file, 1000 after "12").
        QTest::newRow("text") << "abc" << 7000;
        // typeInto() sends only the Delete here. An empty box is no number, so 7000 from the file
        // stays, and each of the other rows passes through this same state before its first key.
        QTest::newRow("empty") << "" << 7000;
        QTest::newRow("text after digits") << "12x" << 1000;
    }
    void typedInterval()
    {
        QFETCH(QString, typed);
        QFETCH(int, held);
        writeSettings(ini(), threePictures());
        ScriptedMsgBox box;
        lmset dialog(m_dir->path());
        typeInto(dialog, "txtInterval", typed);
        QCOMPARE(control<QLineEdit>(dialog, "txtInterval")->text(), typed);
        QCOMPARE(Module1::settings.intervalMs, Module1::OptionValue(held));
    }

    // A file that is not there is no error: the dialog starts from the defaults without a prompt
    // and creates nothing until Save is pressed.
    void noSettingsFile()
    {
        ScriptedMsgBox box;
        lmset dialog(m_dir->path());
        QVERIFY(box.prompts().isEmpty());
        QCOMPARE(Module1::settings, Settings {});
        QCOMPARE(control<QLineEdit>(dialog, "txtInterval")->text(), QStringLiteral("5000"));
        QVERIFY(control<QCheckBox>(dialog, "chkAspect")->isChecked());
        QVERIFY(control<QCheckBox>(dialog, "chkTitle")->isChecked());
        QVERIFY(!control<QCheckBox>(dialog, "chkTile")->isChecked());
        QCOMPARE(sampleColor(dialog), QColor(Qt::yellow));
        QVERIFY(!preview(dialog).isValid());
        QVERIFY(!QFile::exists(ini()));
        control<QPushButton>(dialog, "cmdSave")->click();
        QCOMPARE(box.prompts(), QStringList {"Current Screensaver options saved"});
        // Comparing with the formatter's own output fixes the file byte for byte, including line
        // ends and spacing.
        QCOMPARE(readAll(ini()), Module1::formatSettings(Settings {}));
    }

    void unreadableSettingsFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The fourth number of the second line says how many pictures follow, first all the file
        // names and then all the captions. Here it promises 4 and the file ends at once.
        QTest::newRow("ends early") << QByteArray("Title\r\n 1  5000  1  4  0 \r\n");
        QTest::newRow("not a number") << QByteArray("T\r\n 1 5000 1 0 zz\r\n 1 0 0 0 0\r\n");
        // Empty bytes tell the test to make a folder called lumora.ini in place of a file.
        QTest::newRow("a folder") << QByteArray();
    }
    void unreadableSettingsFile()
    {
        QFETCH(QByteArray, bytes);
        if (bytes.isEmpty())
            QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("lumora.ini")));
        else
            writeAll(ini(), bytes);
        // Puts a full record in place after init() has cleared it, so the defaults found below
        // have to come from the failed read itself.
        Module1::settings = threePictures();
        ScriptedMsgBox box;
        {
            // The enclosing block closes and destroys the dialog before the last two checks, which
            // therefore show that leaving it neither wrote to the unread file nor asked anything
            // more.
            lmset dialog(m_dir->path());
            QCOMPARE(box.prompts().size(), 1);
            QVERIFY2(box.prompts().constFirst().contains(ini()), qPrintable(box.prompts()[0]));
            QCOMPARE(Module1::settings, Settings {});
            QCOMPARE(rows(dialog), QStringList());
            dialog.close();
        }
        QCOMPARE(readAll(ini()), bytes);
        QCOMPARE(box.prompts().size(), 1);
    }

    void saveKeepsUnreadFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("isSet"); // an option set rather than lumora.ini
        // True when a .bak from an earlier occasion already lies there. The test expects its
        // content to be replaced by the bytes of the file that could not be read now.
        QTest::addColumn<bool>("olderBackup");
        // One caption short of its count: a long file that cannot be read is kept whole.
        QByteArray many = "Long list\r\n 1  5000  1  40001  0 \r\n 65535  0  0  0  0 \r\n";
        // The header announces 40001 pictures, and 40001 names but only 40000 captions follow. The
        // read therefore gets through more than 80000 lines before it fails on the last one.
        for (int i = 0; i < 40001; ++i)
            many += "/p/" + QByteArray::number(i) + ".jpg\r\n";
        for (int i = 0; i < 40000; ++i)
            many += " \r\n";
        QTest::newRow("40001 pictures, a caption short") << many << false << false;
        QTest::newRow("ends early, an older backup there")
            << QByteArray("Title\r\n 1  5000  1  4  0 \r\n/a.jpg\r\n") << false << true;
        QTest::newRow("option set") << QByteArray("Title only\r\n") << true << false;
    }
    // The first Save after a failed read has to keep the unread bytes under the same name with
    // .bak added before it writes the file anew. The test follows the backup, the new file and the
    // message through that Save, and then saves once more to see the backup left alone.
    void saveKeepsUnreadFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, isSet);
        QFETCH(bool, olderBackup);
        const QString file = isSet ? path(QStringLiteral("broken.csv")) : ini();
        const QString backup = file + QStringLiteral(".bak");
        // lumora.ini has to be readable for this row, so that the one prompt expected after
        // opening belongs to the broken set.
        if (isSet)
            writeSettings(ini(), threePictures());
        writeAll(file, bytes);
        if (olderBackup)
            writeAll(backup, "older");
        ScriptedMsgBox box;
        ScriptedCommonDialog chooser;
        lmset dialog(m_dir->path());
        if (isSet) {
            chooser.queueFile(file);
            dialog.Text1_Click();
        }
        QCOMPARE(box.prompts().size(), 1);
        QVERIFY2(box.prompts()[0].contains(file), qPrintable(box.prompts()[0]));
        // What Save is going to write. After an unreadable lumora.ini these are the defaults;
        // after a broken set they are still the three pictures loaded before it.
        const Settings shown = Module1::settings;

        // Meant for the question that follows saving a set, whether to make it the current screen
        // saver too. With No the set alone is written.
        box.queue(MsgBoxResult::No);
        control<QPushButton>(dialog, "cmdSave")->click();
        QCOMPARE(readAll(backup), bytes);
        QCOMPARE(readAll(file), Module1::formatSettings(shown));
        QVERIFY(box.prompts().size() >= 2);
        // Prompt 0 is the report from opening the file, so prompt 1 is the first one this Save
        // brought up.
        const QString said = box.prompts()[1];
        QVERIFY2(said.startsWith(isSet ? file + QStringLiteral(" saved.")
                                       : QStringLiteral("Current Screensaver options saved")),
            qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("could not be read was kept as ") + backup),
            qPrintable(said));

        // Only the first save keeps it: after that the file holds what the dialog wrote.
        const qsizetype before = box.prompts().size();
        typeInto(dialog, "txtTitle", QStringLiteral("Edited"));
        box.queue(MsgBoxResult::No);
        control<QPushButton>(dialog, "cmdSave")->click();
        QCOMPARE(readAll(backup), bytes);
        QVERIFY(!box.prompts()[before].contains(QStringLiteral(".bak")));
        QCOMPARE(Module1::readSettingsFile(file).titleText, QStringLiteral("Edited"));
    }

    void unreadFileThatCannotBeKept()
    {
        // A count of 40000 with nothing after it, so the read fails and the dialog has an unread
        // file to keep.
        const QByteArray bytes = "T\r\n 1  5000  1  40000  0 \r\n";
        writeAll(ini(), bytes);
        // A folder where the backup belongs: the file cannot be kept, so it is not saved over.
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("lumora.ini.bak")));
        ScriptedMsgBox box;
        lmset dialog(m_dir->path());
        control<QPushButton>(dialog, "cmdSave")->click();
        // One prompt for the failed read and one for the refused save. The confirmation must not
        // appear, and the bytes on disk stay as they were.
        QCOMPARE(box.prompts().size(), 2);
        QVERIFY2(box.prompts()[1].contains(QStringLiteral("not saved over")),
            qPrintable(box.prompts()[1]));
        QVERIFY(!box.prompts()[1].contains(QStringLiteral("options saved")));
        QCOMPARE(readAll(ini()), bytes);
    }

    void checkBoxes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("field"); // 0 stretchToFit, 1 showCaption, 2 tileImages
        QTest::newRow("chkAspect") << "chkAspect" << 0;
        QTest::newRow("chkTitle") << "chkTitle" << 1;
        QTest::newRow("chkTile") << "chkTile" << 2;
    }
    // A click has to reach the shared record at once; Save plays no part here. The second click
    // shows that the way back works as well.
    void checkBoxes()
    {
        QFETCH(QString, name);
        QFETCH(int, field);
        // Looks into the shared record afresh at each call, so the same lambda serves before and
        // after each click. Two of the fields need toInt(), while tileImages is a plain number.
        const auto value = [field] {
            const Settings& s = Module1::settings;
            return field == 0 ? s.stretchToFit.toInt(-99)
                              : (field == 1 ? s.showCaption.toInt(-99) : s.tileImages);
        };
        Settings s;
        s.stretchToFit = 0;
        s.showCaption = 0;
        s.tileImages = -1; // any true value shows as ticked and is stored as 1
        writeSettings(ini(), s);
        ScriptedMsgBox box;
        lmset dialog(m_dir->path());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* check = dialog.findChild<QCheckBox*>(name);
        // Only chkTile starts ticked, because -1 in the file is held as 1. Its value goes 1, 0, 1
        // with the two clicks, that of the other boxes 0, 1, 0.
        const int before = field == 2 ? 1 : 0;
        QCOMPARE(value(), before);
        QTest::mouseClick(check, Qt::LeftButton);
        QCOMPARE(value(), 1 - before);
        QTest::mouseClick(check, Qt::LeftButton);
        QCOMPARE(value(), before);
    }

    void captionText()
    {
        writeSettings(ini(), threePictures());
        ScriptedMsgBox box;
        lmset dialog(m_dir->path());
        typeInto(dialog, "txtTitle", QStringLiteral("Night, sky"));
        QCOMPARE(Module1::settings.titleText, QStringLiteral("Night, sky"));
        // An empty heading is a value like any other: it replaces the old text, unlike an empty
        // interval, which leaves the last number standing.
        typeInto(dialog, "txtTitle", QString());
        QCOMPARE(Module1::settings.titleText, QString());

        // A heading longer than a text box holds by default comes back whole.
        Settings s;
        // A QLineEdit takes 32767 characters unless told otherwise, so 40000 come back whole only
        // if the box's limit was raised. Otherwise the text would be cut on its way through the
        // box into the record.
        s.titleText = QString(40000, QLatin1Char('x'));
        writeSettings(ini(), s);
        // A second dialog reads the file anew into the same shared record while the first one
        // still exists, so the size below is the second one's doing.
        lmset again(m_dir->path());
        QCOMPARE(Module1::settings.titleText.size(), 40000);
    }

    void colourChooser()
    {
        ScriptedMsgBox box;
        ScriptedCommonDialog chooser;
        lmset dialog(m_dir->path());
        auto* button = control<QPushButton>(dialog, "Command1");
        // Colours are numbers with red in the lowest byte and blue in the third: 0x0000ff is 255
        // and shows as red, 0xff0000 is 16711680 and shows as blue. Qt's own RGB values have these
        // two the other way round.
        chooser.queueColor(0x0000ff); // red
        button->click();
        QCOMPARE(Module1::settings.captionColor, 255);
        QCOMPARE(sampleColor(dialog), QColor(Qt::red));
        chooser.queueColor(0xff0000); // blue
        button->click();
        QCOMPARE(Module1::settings.captionColor, 16711680);
        QCOMPARE(sampleColor(dialog), QColor(Qt::blue));
        // A cancelled chooser leaves the record and the sample alone but is still recorded, which
        // makes it the third call counted below.
        chooser.queueCancel();
        button->click();
        QCOMPARE(Module1::settings.captionColor, 16711680);
        QCOMPARE(sampleColor(dialog), QColor(Qt::blue));

        // Preset: black at first although the caption is yellow, then the colour returned last.
        QCOMPARE(chooser.calls().size(), 3);
        // The colour each chooser opened with: 0 at first, then 255 after red was returned, then
        // 16711680 after blue. The Cancel came last, so no fourth preset shows its effect.
        const QList<qint32> presets {0, 255, 16711680};
        for (int i = 0; i < 3; ++i) {
            const ChooserProperties& p = chooser.calls()[i].properties;
            QCOMPARE(chooser.calls()[i].kind, ScriptedCommonDialog::Kind::Color);
            QCOMPARE(p.Color, presets[i]);
            QVERIFY(p.CancelError);
            QCOMPARE(p.Flags, ChooserFlags::RgbInit);
        }
        QVERIFY(box.prompts().isEmpty());
    }

    void addToListOfThree()
    {
        writeSettings(ini(), threePictures());
        ScriptedMsgBox box;
        ScriptedCommonDialog chooser;
        lmset dialog(m_dir->path());
        chooser.queueFile(m_white);
        control<QPushButton>(dialog, "cmdAddImage")->click();

        const QStringList files {m_red, m_green, m_blue, m_white};
        QCOMPARE(rows(dialog), files);
        QCOMPARE(Module1::settings.imageFiles, files);
        // Names and captions are two lists matched by index, so each picture added brings a
        // caption with it, a single space rather than an empty string.
        QCOMPARE(Module1::settings.imageCaptions.size(), 4);
        QCOMPARE(Module1::settings.imageCaptions[3], QStringLiteral(" "));
        QCOMPARE(Module1::settings.imageCount(), 4);
        // The picture just added becomes the current one: three were there, so its number is 4.
        QCOMPARE(dialog.currentImage(), 4);
        QCOMPARE(preview(dialog), QColor(Qt::white));
        QVERIFY(box.prompts().isEmpty());

        QCOMPARE(chooser.calls().size(), 1);
        QCOMPARE(chooser.calls()[0].kind, ScriptedCommonDialog::Kind::Open);
        // The whole property record is compared at the end, so a property the dialog sets without
        // it being named here fails the test too.
        ChooserProperties expected;
        expected.MaxFileSize = 13000;
        expected.CancelError = false;
        expected.DefaultExt = QStringLiteral("bmp");
        expected.DialogTitle = QStringLiteral("Add images to screensaver list");
        // Every format read first, then the form's own filter; the real chooser's view of
        // them is tested in addImageChooserFilters.
        const QStringList filter = chooser.calls()[0].properties.Filter.split(QLatin1Char('|'));
        // Splitting at the bars gives descriptions and patterns in turn: entries 0 and 1 are the
        // filter for all pictures, 2 and 3 the form's own, four in total.
        QCOMPARE(filter.value(0), "All pictures (" + readableFormatsText() + ")");
        QCOMPARE(
            filter.mid(2), QStringList({" Image Files (bmp, jpg or gif)", "*.bmp;*.gif;*.jpg"}));
        const QStringList all = filter.value(1).split(QLatin1Char(';'));
        for (const char* ext : {"bmp", "gif", "jpg", "jpeg", "jpe", "png", "webp", "tif", "tiff",
                 "heic", "heif", "avif"})
            QVERIFY2(all.contains(QStringLiteral("*.") + QLatin1String(ext)), ext);
        QCOMPARE(filter.size(), 4);
        // The filter has been checked piece by piece above. Copying it over lets the comparison of
        // the whole record decide about the remaining properties.
        expected.Filter = chooser.calls()[0].properties.Filter;
        expected.Flags = ChooserFlags::FileMustExist | ChooserFlags::AllowMultiSelect;
        expected.InitDir = QStringLiteral("/zorvik/images");
        QCOMPARE(chooser.calls()[0].properties, expected);
    }

    void addImageChooserFilters()
    {
        // The real chooser, as Add image shows it: all pictures, then the form's filter, each
        // matching names in any case. It opens in the user's pictures where the form's folder
        // does not exist.
        const QStringList pictures {"a.bmp", "b.JPG", "c.jpeg", "d.Png", "e.webp", "f.TIFF",
            "g.heic", "h.jpe", "i.Gif", "j.tif", "k.HEIF"};
        // A folder apart from the test's own, which already holds four bitmaps that would turn up
        // in the listing.
        QTemporaryDir folder;
        for (const QString& name : pictures + QStringList {"notes.txt", "l.jpg.txt"})
            writeAll(QDir(folder.path()).filePath(name), "x");
        ScriptedMsgBox box;
        lmset dialog(m_dir->path());
        // Has to be in place before the chooser opens, since the folder it is expected to open in
        // is the one named here.
        const PicturesFolder userPictures(folder.path());
        // With that folder on the machine the chooser would open there, and the fallback this test
        // is about would not be taken.
        QVERIFY2(!QFileInfo::exists(QStringLiteral("/zorvik/images")), "the form's folder exists");
        QStringList types;
        QString opened;
        QList<QStringList> shown;
        bool listed = true;
        // cmdAddImage_Click() does not return while the chooser is open, so the inspection is
        // queued first and runs in the chooser's own event loop. It has to end with reject(), or
        // nothing would close the chooser and the click would not come back.
        QTimer::singleShot(0, &dialog, [&] {
            QFileDialog* d = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = qobject_cast<QFileDialog*>(w); f && f->isVisible())
                    d = f;
            // A plain return would leave the test waiting in the chooser's event loop, so the run
            // ends here instead.
            if (!d)
                qFatal("no chooser is shown");
            // These are the object names inside Qt's own file dialog, so the test relies on that
            // dialog and not on the platform's. If either is not found the loops below do not run,
            // and the comparisons after the chooser fail.
            const auto* combo = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            auto* view = d->findChild<QListView*>(QStringLiteral("listView"));
            for (int i = 0; combo && i < combo->count(); ++i)
                types << combo->itemText(i);
            opened = d->directory().absolutePath();
            // All eleven pictures match the first filter. The form's own matches three, a.bmp,
            // b.JPG and i.Gif, because it has no pattern for .jpeg or .jpe. The two .txt names
            // match neither.
            const QList<int> counts {int(pictures.size()), 3};
            for (qsizetype i = 0; view && i < d->nameFilters().size() && i < counts.size(); ++i) {
                d->selectNameFilter(d->nameFilters()[i]);
                const auto names = [view] {
                    QStringList out;
                    // The model covers more than the folder shown; the entries of that folder are
                    // the rows under the view's root index.
                    const QModelIndex root = view->rootIndex();
                    for (int r = 0; r < view->model()->rowCount(root); ++r)
                        out << view->model()->index(r, 0, root).data().toString();
                    out.sort();
                    return out;
                };
                // The folder is read in the background.
                listed
                    = QTest::qWaitFor([&] { return names().size() == counts[i]; }, 20000) && listed;
                // Recorded after a timeout as well, so that the failure message can print the
                // names that were there.
                shown << names();
            }
            d->reject();
        });
        dialog.cmdAddImage_Click();
        QCOMPARE(types,
            QStringList(
                {"All pictures (" + readableFormatsText() + ")", "Image Files (bmp, jpg or gif)"}));
        QCOMPARE(QDir(opened).canonicalPath(), QDir(folder.path()).canonicalPath());
        QVERIFY2(listed, qPrintable(shown.value(0).join(' ') + " | " + shown.value(1).join(' ')));
        // Both sides are put into QString's own order, which takes the view's sorting out of the
        // comparison.
        QStringList all = pictures;
        all.sort();
        QCOMPARE(shown.value(0), all);
        QCOMPARE(shown.value(1), QStringList({"a.bmp", "b.JPG", "i.Gif"}));
        // reject() counts as Cancel, so none of the files looked at ends up in the list.
        QCOMPARE(Module1::settings.imageCount(), 0);
    }

    void addMany_data()
    {
        // A folder "trip" holds 10, 2 and 1.BMP (blue, red, green), "notes.txt" and, in
        // "trip/later" and "trip/later/2", the pictures 9 and 3 (white) and a fake "x.jpg".
        QTest::addColumn<QStringList>("chosen"); // names under the test folder
        QTest::addColumn<int>("answer"); // to the question about subfolders: 0 none, 1 Yes, 2 No
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("refused");
        // Files go into the list in the order the chooser gives them, not sorted: white, red,
        // green.
        QTest::newRow("files in the chooser's order")
            << QStringList {"white.bmp", "red.bmp", "green.bmp"} << 0
            << QStringList {"white.bmp", "red.bmp", "green.bmp"} << QStringList();
        // A file chosen twice is added twice. One that is no picture is refused by name and does
        // not stop those after it.
        QTest::newRow("the same file twice, and a stranger")
            << QStringList {"green.bmp", "trip/notes.txt", "green.bmp"} << 0
            << QStringList {"green.bmp", "green.bmp"} << QStringList {"trip/notes.txt"};
        // The prefix marks a file that does not exist; the test puts the full path in after it
        // before looking for it in the message.
        QTest::newRow("a file that is gone")
            << QStringList {"gone.bmp", "red.bmp"} << 0 << QStringList {"red.bmp"}
            << QStringList {"File not found: " + QString("gone.bmp")};
        // Numbers in names are sorted by value, so 2 comes before 10 where plain text order would
        // put 10 first. The extension counts in capitals too.
        QTest::newRow("folder, its own pictures")
            << QStringList {"trip"} << 2 << QStringList {"trip/1.BMP", "trip/2.bmp", "trip/10.bmp"}
            << QStringList();
        // The pictures of a folder come before those of its subfolders. Inside a folder notes.txt
        // is passed over in silence, as its name is not a picture's, while x.jpg has a picture's
        // name but not the content and is reported.
        QTest::newRow("folder and subfolders")
            << QStringList {"trip"} << 1
            << QStringList {"trip/1.BMP", "trip/2.bmp", "trip/10.bmp", "trip/later/3.bmp",
                   "trip/later/9.bmp", "trip/later/2/3.bmp"}
            << QStringList {"trip/later/x.jpg"};
        // This folder has no folders in it, so no question is asked and no answer may be needed.
        QTest::newRow("folder without subfolders")
            << QStringList {"trip/later/2"} << 0 << QStringList {"trip/later/2/3.bmp"}
            << QStringList();
    }
    void addMany()
    {
        QFETCH(QStringList, chosen);
        QFETCH(int, answer);
        QFETCH(QStringList, added);
        QFETCH(QStringList, refused);
        QDir dir(m_dir->path());
        QVERIFY(dir.mkpath(QStringLiteral("trip/later/2")));
        // The copies differ in colour, so the preview at the end tells which of them was added
        // last.
        QVERIFY(QFile::copy(m_blue, path("trip/10.bmp")));
        QVERIFY(QFile::copy(m_red, path("trip/2.bmp")));
        QVERIFY(QFile::copy(m_green, path("trip/1.BMP")));
        writeAll(path("trip/notes.txt"), "not a picture");
        for (const char* name : {"trip/later/9.bmp", "trip/later/3.bmp", "trip/later/2/3.bmp"})
            QVERIFY(QFile::copy(m_white, path(name)));
        writeAll(path("trip/later/x.jpg"), "not a picture either");
        writeSettings(ini(), threePictures());

        ScriptedMsgBox box;
        ScriptedCommonDialog chooser;
        lmset dialog(m_dir->path());
        QStringList paths;
        for (const QString& c : chosen)
            paths << path(c);
        chooser.queueFiles(paths);
        // Nothing is queued when no question is expected, and the count of prompts below would
        // show one that came all the same.
        if (answer)
            box.queue(answer == 1 ? MsgBoxResult::Yes : MsgBoxResult::No);
        control<QPushButton>(dialog, "cmdAddImage")->click();

        QStringList expected = threePictures().imageFiles;
        for (const QString& a : added)
            expected << path(a);
        QCOMPARE(Module1::settings.imageFiles, expected);
        QCOMPARE(rows(dialog), expected);
        QCOMPARE(Module1::settings.imageCaptions,
            threePictures().imageCaptions + QStringList(added.size(), QStringLiteral(" ")));
        QCOMPARE(dialog.currentImage(), expected.size());
        // Which file comes last depends on the data row, so the expected colour is read from that
        // file: green for the first row, white for the folder with its subfolders.
        const QImage last(expected.last());
        QCOMPARE(preview(dialog), last.pixelColor(0, 0));

        QStringList prompts = box.prompts();
        if (answer) {
            QCOMPARE(box.styles().value(0), MsgBoxStyle::YesNo);
            QCOMPARE(prompts.takeFirst(),
                path("trip") + QStringLiteral(" has folders in it. Add the pictures in them too?"));
        }
        // All refused files share one message, however many there are. The question about
        // subfolders, if there was one, has been taken off the front by now.
        QCOMPARE(prompts.size(), refused.isEmpty() ? 0 : 1);
        for (const QString& r : refused) {
            // The prefix is 16 characters long, so mid(16) leaves "gone.bmp" to be turned into a
            // full path.
            const QString named = r.startsWith(QStringLiteral("File not found: "))
                ? QStringLiteral("File not found: ") + path(r.mid(16))
                : path(r);
            QVERIFY2(prompts[0].contains(named), qPrintable(prompts[0]));
            QVERIFY2(prompts[0].contains(readableFormatsText()), qPrintable(prompts[0]));
        }
    }

    void addManyStops_data()
    {
        QTest::addColumn<int>("before"); // pictures in the list before
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<int>("kept"); // of the chosen, the first ones added
        QTest::addColumn<QString>("said");
        // A quote followed directly by a comma is what the settings file cannot store. Adding
        // stops at that name, keeps red.bmp before it and does not go on to green.bmp.
        QTest::newRow("name the file cannot keep")
            << 3 << QStringList {"red.bmp", "a\",b.bmp", "green.bmp"} << 1 << "a\",b.bmp";
        // The folder is taken apart first and its two pictures count as added, so the stop comes
        // after 2.
        QTest::newRow("folder, then a name the file cannot keep")
            << 2 << QStringList {"trip", "a\",b.bmp", "green.bmp"} << 2 << "a\",b.bmp";
    }
    void addManyStops()
    {
        QFETCH(int, before);
        QFETCH(QStringList, chosen);
        QFETCH(int, kept);
        QFETCH(QString, said);
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("trip")));
        QVERIFY(QFile::copy(m_red, path("trip/1.bmp")));
        QVERIFY(QFile::copy(m_green, path("trip/2.bmp")));
        QVERIFY(QFile::copy(m_red, path("a\",b.bmp")));
        Settings s;
        s.imageFiles = QStringList(before, m_blue);
        s.imageCaptions = QStringList(before, QStringLiteral("c"));
        writeSettings(ini(), s);
        ScriptedMsgBox box;
        ScriptedCommonDialog chooser;
        lmset dialog(m_dir->path());
        QStringList paths;
        for (const QString& c : chosen)
            paths << path(c);
        chooser.queueFiles(paths);
        control<QPushButton>(dialog, "cmdAddImage")->click();

        // A folder chosen with Add image enters the list as the pictures in it. For that row the
        // expected files are therefore the two in "trip", and for the other row the chosen files
        // themselves.
        const QStringList candidates = chosen.constFirst() == QStringLiteral("trip")
            ? QStringList {path("trip/1.bmp"), path("trip/2.bmp")}
            : paths;
        QCOMPARE(Module1::settings.imageCount(), before + kept);
        QCOMPARE(Module1::settings.imageFiles.mid(before), candidates.first(kept));
        QCOMPARE(rows(dialog).size(), before + kept);
        QCOMPARE(box.prompts().size(), 1);
        QVERIFY2(box.prompts()[0].contains(said), qPrintable(box.prompts()[0]));
        if (kept > 0) {
            QCOMPARE(dialog.currentImage(), before + kept);
            // The message is compared only as far as the singular and the plural read alike, so
            // the same text serves for one picture and for two.
            QVERIFY2(box.prompts()[0].startsWith(
                         QStringLiteral("Adding stopped after %1 pictur").arg(kept)),
                qPrintable(box.prompts()[0]));
        }
    }

    void addFolder_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("row"); // the row it makes; empty when it is refused
        QTest::addColumn<QString>("said"); // a part of the message; empty when none
        QTest::addColumn<QColor>("shown"); // the preview afterwards
        // "trip" holds 1.bmp in green and sub/2.bmp in red. The count takes in the subfolder and
        // leaves notes.txt out, which gives 2, and the preview shows the first, green.
        QTest::newRow("a folder and its subfolder")
            << "trip"
            << "  (2 pictures)" << QString() << QColor(Qt::green);
        QTest::newRow("a folder of one picture") << "trip/sub"
                                                 << "  (1 picture)" << QString() << QColor(Qt::red);
        // A folder with nothing in it is accepted; it counts 0 and leaves the preview empty.
        QTest::newRow("a folder without pictures") << "empty"
                                                   << "  (0 pictures)" << QString() << QColor();
        // Refused for its name alone, since odd.jpg really is a folder here.
        QTest::newRow("a folder named like a picture")
            << "odd.jpg" << QString() << "ends like the name of a picture" << QColor();
        QTest::newRow("a file") << "red.bmp" << QString() << "is not a folder" << QColor();
        QTest::newRow("a name the file cannot keep")
            << "a\",b" << QString() << "The folder was not added" << QColor();
    }
    void addFolder()
    {
        // A folder line stands for the pictures under it; the list shows how many there are
        // now, and the preview the first of them.
        QFETCH(QString, chosen);
        QFETCH(QString, row);
        QFETCH(QString, said);
        QFETCH(QColor, shown);
        for (const char* folder : {"trip/sub", "empty", "odd.jpg", "a\",b"})
            QVERIFY(QDir(m_dir->path()).mkpath(QString::fromLatin1(folder)));
        QVERIFY(QFile::copy(m_green, path("trip/1.bmp")));
        QVERIFY(QFile::copy(m_red, path("trip/sub/2.bmp")));
        writeAll(path("trip/notes.txt"), "text");
        writeSettings(ini(), threePictures());
        ScriptedMsgBox box;
        ScriptedCommonDialog chooser;
        lmset dialog(m_dir->path());
        // Folder lines are kept with the platform's own separators, so the same converted string
        // serves as the chooser's answer and as the expected entry.
        const QString folder = QDir::toNativeSeparators(path(chosen));
        chooser.queueFile(folder);
        control<QPushButton>(dialog, "cmdAddFolder")->click();
        QCOMPARE(chooser.calls().size(), 1);
        QVERIFY(chooser.calls()[0].properties.Flags & ChooserFlags::PickFolder);
        // After a refusal the record and the rows must be exactly as the file gave them, with one
        // message saying why.
        if (row.isEmpty()) {
            QCOMPARE(box.prompts().size(), 1);
            QVERIFY2(box.prompts()[0].contains(said), qPrintable(box.prompts()[0]));
            QCOMPARE(Module1::settings, threePictures());
            QCOMPARE(rows(dialog), threePictures().imageFiles);
            return;
        }
        QVERIFY(box.prompts().isEmpty());
        QCOMPARE(Module1::settings.imageFiles, threePictures().imageFiles + QStringList {folder});
        QCOMPARE(Module1::settings.imageCaptions.constLast(), QStringLiteral(" "));
        QCOMPARE(dialog.currentImage(), 4);
        // The folder is counted in the background and the number reaches the row later, so this
        // polls for it instead of looking once.
        QTRY_COMPARE_WITH_TIMEOUT(rows(dialog).value(3), folder + row, 30000);
        QCOMPARE(preview(dialog), shown);
        // Save keeps the folder itself, not the pictures it holds today.
        control<QPushButton>(dialog, "cmdSave")->click();
        QCOMPARE(Module1::readSettingsFile(ini()).imageFiles.value(3), folder);
    }

    void folderLinesListed()
    {
        // A list read from a file shows its folder lines as folders, and keeps up with a
        // removal above them.
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("trip")));
        QVERIFY(QFile::copy(m_blue, path("trip/1.bmp")));
        Settings s = threePictures();
        // Inserted at the same index in both lists, because a caption belongs to the file with its
        // index.
        s.imageFiles.insert(1, QDir::toNativeSeparators(path("trip")));
        s.imageCaptions.insert(1, QStringLiteral("the trip"));
        writeSettings(ini(), s);
        ScriptedMsgBox box;
        lmset dialog(m_dir->path());
        const QString folderRow = s.imageFiles[1] + QStringLiteral("  (1 picture)");
        QTRY_COMPARE_WITH_TIMEOUT(rows(dialog).value(1), folderRow, 30000);
        // The icon tells a folder's row from a picture's, which has none.
        QVERIFY(!control<QListWidget>(dialog, "List1")->item(1)->icon().isNull());
        QVERIFY(control<QListWidget>(dialog, "List1")->item(0)->icon().isNull());
        pressRow(dialog, 1, Qt::LeftButton);
        QCOMPARE(preview(dialog), QColor(Qt::blue));
        pressRow(dialog, 0, Qt::LeftButton);
        // Removing row 0 moves the folder from row 1 to row 0. Its count has to go along with it
        // instead of staying with the row number, where a picture stands afterwards.
        box.queue(MsgBoxResult::Yes);
        pressRow(dialog, 0, Qt::RightButton);
        // The extra parentheses keep the commas inside the braces from being taken as separate
        // arguments of the macro.
        QCOMPARE(rows(dialog), (QStringList {folderRow, m_green, m_blue}));
        QCOMPARE(Module1::settings.imageFiles, s.imageFiles.mid(1));
    }

    void manyFolderLines()
    {
        // Folders are counted a few at a time; every row gets its count in the end.
        Settings s;
        QStringList expected;
        // Folder i gets i % 3 pictures: none, one, two, none again and so on. Neighbouring rows
        // thus have different counts, and a number written to the wrong row is noticed.
        for (int i = 0; i < 12; ++i) {
            const QString folder = QDir::toNativeSeparators(path(QStringLiteral("f%1").arg(i)));
            QVERIFY(QDir().mkpath(folder));
            for (int k = 0; k < i % 3; ++k)
                QVERIFY(QFile::copy(m_red, folder + QStringLiteral("/%1.bmp").arg(k)));
            s.imageFiles << folder;
            s.imageCaptions << QStringLiteral(" ");
            expected << folder
                    + (i % 3 == 1 ? QStringLiteral("  (1 picture)")
                                  : QStringLiteral("  (%1 pictures)").arg(i % 3));
        }
        writeSettings(ini(), s);
        ScriptedMsgBox box;
        lmset dialog(m_dir->path());
        QTRY_COMPARE_WITH_TIMEOUT(rows(dialog), expected, 30000);
    }

    void addTwiceAndCancel()
    {
        ScriptedMsgBox box;
        ScriptedCommonDialog chooser;
        lmset dialog(m_dir->path());
        auto* add = control<QPushButton>(dialog, "cmdAddImage");
        // The choosers are answered in the order queued here: the same file twice, which makes two
        // entries, then a Cancel, which leaves the list at two.
        chooser.queueFile(m_green);
        chooser.queueFile(m_green);
        chooser.queueCancel();
        add->click();
        QCOMPARE(dialog.currentImage(), 1);
        add->click();
        add->click();
        QCOMPARE(rows(dialog), QStringList({m_green, m_green}));
        QCOMPARE(Module1::settings.imageFiles, QStringList({m_green, m_green}));
        QCOMPARE(Module1::settings.imageCaptions, QStringList({" ", " "}));
        QCOMPARE(dialog.currentImage(), 2);
        QCOMPARE(chooser.calls().size(), 3);
    }

    void addRefusesNameTheFileCannotKeep_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("kept");
        // A comma alone or a quote alone can be stored.
        QTest::newRow("comma") << "a,b.bmp" << true;
        QTest::newRow("quote") << "a\"b.bmp" << true;
        // The two together, quote first, cannot be stored, and neither can a line feed or a
        // carriage return in the rows after this, since the file gives each name a line of its
        // own.
        QTest::newRow("quote and comma") << "a\",b.bmp" << false;
        QTest::newRow("line feed") << "a\nb.bmp" << false;
        QTest::newRow("carriage return") << "a\rb.bmp" << false;
    }
    void addRefusesNameTheFileCannotKeep()
    {
        QFETCH(QString, name);
        QFETCH(bool, kept);
        const QString file = path(name);
        QVERIFY(QFile::copy(m_red, file));
        writeSettings(ini(), threePictures());
        ScriptedMsgBox box;
        ScriptedCommonDialog chooser;
        lmset dialog(m_dir->path());
        chooser.queueFile(file);
        control<QPushButton>(dialog, "cmdAddImage")->click();
        if (!kept) {
            QCOMPARE(box.prompts().size(), 1);
            QVERIFY2(box.prompts()[0].contains(file), qPrintable(box.prompts()[0]));
            QCOMPARE(Module1::settings, threePictures());
            QCOMPARE(rows(dialog), threePictures().imageFiles);
            return;
        }
        QVERIFY(box.prompts().isEmpty());
        control<QPushButton>(dialog, "cmdSave")->click();
        QCOMPARE(box.prompts(), QStringList {"Current Screensaver options saved"});
        // The name has to come back from the saved file exactly as it was chosen, which is the
        // meaning of kept in the table.
        QCOMPARE(Module1::readSettingsFile(ini()).imageFiles.value(3), file);
    }

    void addPastTheOldLimit()
    {
        // 32767 pictures was once the most a list could hold; the next one is added and saved
        // like any other.
        constexpr int oldLimit = 32767;
        Settings s;
        // The same small bitmap again and again: the test needs that many entries, not that many
        // files.
        s.imageFiles = QStringList(oldLimit, m_red);
        s.imageCaptions = QStringList(oldLimit, QStringLiteral(" "));
        writeSettings(ini(), s);
        ScriptedMsgBox box;
        ScriptedCommonDialog chooser;
        lmset dialog(m_dir->path());
        QCOMPARE(rows(dialog).size(), oldLimit);
        chooser.queueFile(m_green);
        control<QPushButton>(dialog, "cmdAddImage")->click();
        QVERIFY(box.prompts().isEmpty());
        QCOMPARE(Module1::settings.imageCount(), oldLimit + 1);
        QCOMPARE(rows(dialog).size(), oldLimit + 1);
        QCOMPARE(dialog.currentImage(), oldLimit + 1);
        control<QPushButton>(dialog, "cmdSave")->click();
        // Read back from disk, so this checks what the writer and the reader do with 32768 entries
        // and not only what the record held.
        const Settings saved = Module1::readSettingsFile(ini());
        QCOMPARE(saved.imageCount(), oldLimit + 1);
        QCOMPARE(saved.imageFiles.constLast(), m_green);
    }

    void remove_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("left"); // pictures left, by their number before
        QTest::addColumn<int>("current");
        // The current picture keeps its number when another moves up into its place: with 2 of 3
        // removed, number 2 now means the former picture 3.
        QTest::newRow("middle") << 3 << 1 << QList<int> {1, 3} << 2;
        // Nothing follows the last picture, so the number steps back from 3 to 2.
        QTest::newRow("last") << 3 << 2 << QList<int> {1, 2} << 2;
        QTest::newRow("first") << 3 << 0 << QList<int> {2, 3} << 1;
        // An emptied list has the current number 0 and no preview.
        QTest::newRow("only") << 1 << 0 << QList<int> {} << 0;
    }
    void remove()
    {
        QFETCH(int, count);
        QFETCH(int, row);
        QFETCH(QList<int>, left);
        QFETCH(int, current);
        Settings s = threePictures();
        s.imageFiles = s.imageFiles.mid(0, count);
        s.imageCaptions = s.imageCaptions.mid(0, count);
        writeSettings(ini(), s);
        ScriptedMsgBox box;
        lmset dialog(m_dir->path());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // A left press selects and asks nothing. The right press further down then asks about the
        // selected row, so the two have to come in this order, with the answer queued before the
        // second.
        pressRow(dialog, row, Qt::LeftButton);
        QVERIFY(box.prompts().isEmpty());
        QCOMPARE(dialog.currentImage(), row + 1);
        box.queue(MsgBoxResult::Yes);
        pressRow(dialog, row, Qt::RightButton);
        QCOMPARE(box.prompts(), QStringList {"Remove this image from screensaver"});
        QCOMPARE(box.styles(), QList<MsgBoxStyle> {MsgBoxStyle::YesNo});

        QStringList files, captions;
        for (int n : left) {
            files << s.imageFiles[n - 1];
            captions << s.imageCaptions[n - 1];
        }
        QCOMPARE(Module1::settings.imageFiles, files);
        QCOMPARE(Module1::settings.imageCaptions, captions);
        QCOMPARE(rows(dialog), files);
        QCOMPARE(dialog.currentImage(), current);
        const QList<QColor> colours {Qt::red, Qt::green, Qt::blue};
        // Two steps from one-based numbers to a colour. For the middle row current is 2, left[1]
        // is 3 and colours[2] is blue. A current number of 0 stands for an empty preview.
        QCOMPARE(preview(dialog), current ? colours[left[current - 1] - 1] : QColor());

        if (files.isEmpty()) {
            // The emptied list takes a new first picture.
            ScriptedCommonDialog chooser;
            chooser.queueFile(m_white);
            control<QPushButton>(dialog, "cmdAddImage")->click();
            QCOMPARE(dialog.currentImage(), 1);
            QCOMPARE(preview(dialog), QColor(Qt::white));
        }
    }

    void removeAnsweredNo()
    {
        writeSettings(ini(), threePictures());
        ScriptedMsgBox box;
        lmset dialog(m_dir->path());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        pressRow(dialog, 1, Qt::LeftButton);
        box.queue(MsgBoxResult::No);
        // The right press concerns the selected row, wherever the pointer is.
        pressRow(dialog, 2, Qt::RightButton);
        QCOMPARE(box.prompts().size(), 1);
        // After No the record, the rows, the selection and the preview all have to be as before.
        // The selected row 1 and the current picture 2 are the same entry, counted from zero and
        // from one.
        QCOMPARE(Module1::settings, threePictures());
        QCOMPARE(rows(dialog), threePictures().imageFiles);
        QCOMPARE(control<QListWidget>(dialog, "List1")->currentRow(), 1);
        QCOMPARE(dialog.currentImage(), 2);
        QCOMPARE(preview(dialog), QColor(Qt::green));

        // Only the left button selects: a middle press also concerns the selected row.
        pressRow(dialog, 0, Qt::MiddleButton);
        QCOMPARE(control<QListWidget>(dialog, "List1")->currentRow(), 1);
        QCOMPARE(dialog.currentImage(), 2);
        // Still the one prompt from the right press: the middle button neither selects nor asks.
        QCOMPARE(box.prompts().size(), 1);
    }

    void selectionSurvivesPressesThatWouldClearIt_data()
    {
        QTest::addColumn<bool>("emptyPart");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("empty part") << true << int(Qt::NoModifier);
        QTest::newRow("empty part, Ctrl") << true << int(Qt::ControlModifier);
        // In Qt's item views a click with Ctrl on the selected row would normally take the
        // selection away, as a click on the empty part would. The dialog's list keeps it.
        QTest::newRow("selected row, Ctrl") << false << int(Qt::ControlModifier);
    }
    void selectionSurvivesPressesThatWouldClearIt()
    {
        QFETCH(bool, emptyPart);
        QFETCH(int, modifiers);
        writeSettings(ini(), threePictures());
        ScriptedMsgBox box;
        lmset dialog(m_dir->path());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* list = control<QListWidget>(dialog, "List1");
        pressRow(dialog, 1, Qt::LeftButton);
        // Three rows in a list that shows at least five leave the bottom free, so a point 3 pixels
        // above the lower edge lies on no row.
        const QPoint at = emptyPart ? QPoint(5, list->viewport()->height() - 3)
                                    : list->visualItemRect(list->item(1)).center();
        // Confirms that the point is what the data row says, on a row or on none, before the click
        // relies on it.
        QVERIFY(!list->itemAt(at) == emptyPart);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::KeyboardModifiers(modifiers), at);
        QCOMPARE(list->selectedItems(), QList<QListWidgetItem*> {list->item(1)});
        QCOMPARE(dialog.currentImage(), 2);
        QCOMPARE(preview(dialog), QColor(Qt::green));

        // So the next right press still concerns the selected picture.
        box.queue(MsgBoxResult::Yes);
        pressRow(dialog, 0, Qt::RightButton);
        QCOMPARE(box.prompts(), QStringList {"Remove this image from screensaver"});
        QCOMPARE(Module1::settings.imageFiles, QStringList({m_red, m_blue}));
    }

    void keys_data()
    {
        QTest::addColumn<int>("from"); // the row selected first, -1 for none
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to"); // the row selected after the key
        QTest::newRow("Down") << 0 << int(Qt::Key_Down) << 1;
        QTest::newRow("Up") << 2 << int(Qt::Key_Up) << 1;
        // The selection stops at the ends and does not wrap round.
        QTest::newRow("Up at the top") << 0 << int(Qt::Key_Up) << 0;
        QTest::newRow("End") << 0 << int(Qt::Key_End) << 3;
        QTest::newRow("Home") << 3 << int(Qt::Key_Home) << 0;
        // All four rows fit into the list at once, so one page reaches the last row, and PageUp
        // the first.
        QTest::newRow("PageDown") << 0 << int(Qt::Key_PageDown) << 3;
        QTest::newRow("PageUp") << 3 << int(Qt::Key_PageUp) << 0;
        // The focus puts the current row on the first one, unselected.
        QTest::newRow("Down, none selected") << -1 << int(Qt::Key_Down) << 1;
        // Space selects the row the focus is on, which is the first, where Down above has already
        // moved on to the second.
        QTest::newRow("Space, none selected") << -1 << int(Qt::Key_Space) << 0;
    }
    void keys()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        Settings s = threePictures();
        s.imageFiles << m_white;
        s.imageCaptions << QStringLiteral("cap 4");
        writeSettings(ini(), s);
        ScriptedMsgBox box;
        lmset dialog(m_dir->path());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* list = control<QListWidget>(dialog, "List1");
        if (from >= 0)
            pressRow(dialog, from, Qt::LeftButton);
        // The key goes to the list itself, and with nothing selected this focus is what gives it a
        // current row to start from.
        list->setFocus();
        QTest::keyClick(list, Qt::Key(key));
        QCOMPARE(list->currentRow(), to);
        QCOMPARE(list->selectedItems(), QList<QListWidgetItem*> {list->item(to)});
        QCOMPARE(dialog.currentImage(), to + 1);
        const QList<QColor> colours {Qt::red, Qt::green, Qt::blue, Qt::white};
        QCOMPARE(preview(dialog), colours[to]);
        QVERIFY(box.prompts().isEmpty());
        // Moving through the list changes the selection and the preview but nothing that would be
        // saved.
        QCOMPARE(Module1::settings, s);
    }

    void deleteKey_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    void deleteKey()
    {
        QFETCH(bool, yes);
        writeSettings(ini(), threePictures());
        ScriptedMsgBox box;
        lmset dialog(m_dir->path());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* list = control<QListWidget>(dialog, "List1");
        list->setFocus();
        // Nothing selected yet: Delete asks nothing.
        QTest::keyClick(list, Qt::Key_Delete);
        QVERIFY(box.prompts().isEmpty());
        pressRow(dialog, 1, Qt::LeftButton);
        box.queue(yes ? MsgBoxResult::Yes : MsgBoxResult::No);
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(box.prompts(), QStringList {"Remove this image from screensaver"});
        QCOMPARE(box.styles(), QList<MsgBoxStyle> {MsgBoxStyle::YesNo});
        QCOMPARE(Module1::settings.imageFiles,
            yes ? QStringList({m_red, m_blue}) : threePictures().imageFiles);
        QCOMPARE(rows(dialog), Module1::settings.imageFiles);
        // The number is 2 either way, so the preview decides: after Yes the blue picture has moved
        // up into second place, after No the green one is still there.
        QCOMPARE(dialog.currentImage(), 2);
        QCOMPARE(preview(dialog), yes ? QColor(Qt::blue) : QColor(Qt::green));
    }

    void pressWithoutSelection()
    {
        writeSettings(ini(), threePictures());
        ScriptedMsgBox box;
        lmset dialog(m_dir->path());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        pressRow(dialog, 2, Qt::RightButton);
        // The handler is called directly because a real left press would select a row first, and
        // the case without a selection would be gone.
        dialog.List1_MouseDown(Qt::LeftButton, {}, 0, 0);
        QVERIFY(box.prompts().isEmpty());
        QCOMPARE(dialog.currentImage(), 1);
        QCOMPARE(preview(dialog), QColor(Qt::red));
        QCOMPARE(Module1::settings, threePictures());
    }

    void previewOfMissingOrBrokenPicture()
    {
        Settings s = threePictures();
        const QString broken = path(QStringLiteral("broken.bmp"));
        // The text begins with the two letters that open a bitmap file but is no picture, so the
        // file exists and its decoding fails.
        writeAll(broken, "BM not really a bitmap");
        s.imageFiles = QStringList {path(QStringLiteral("gone.bmp")), broken, m_blue};
        writeSettings(ini(), s);
        ScriptedMsgBox box;
        lmset dialog(m_dir->path());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!preview(dialog).isValid());
        // A good picture is shown in between, so the empty preview after the next press has to
        // come from the broken file and cannot be left over from the one that is gone.
        pressRow(dialog, 2, Qt::LeftButton);
        QCOMPARE(preview(dialog), QColor(Qt::blue));
        pressRow(dialog, 1, Qt::LeftButton);
        QVERIFY(!preview(dialog).isValid());
        QCOMPARE(dialog.currentImage(), 2);
        QCOMPARE(rows(dialog), s.imageFiles);
        QVERIFY(box.prompts().isEmpty());
    }

#ifdef Q_OS_UNIX
    void windows1252PathsPreviewAndSaveAsTheyCame()
    {
        // A settings file from a Windows installation beside pictures copied from its disk,
        // whose names keep their Latin-1 bytes; the second is there under its UTF-8 spelling
        // only.
        ByteNamedFiles files;
        // Paths are put together as bytes here, because the name with \xC9 and \xE9 is not valid
        // UTF-8 and has to reach the disk exactly like this.
        const QByteArray folder = QFile::encodeName(m_dir->path()) + '/';
        files.write(folder + "\xC9t\xE9.bmp", readAll(m_red));
        QVERIFY(QFile::copy(m_green, path(QString::fromUtf8("Noël.bmp"))));
        // A complete file in one-byte characters: the heading, a count of 2, the colour line, two
        // names and two captions, the second a single space. The accented letters are one byte
        // each, in the heading and the caption as well as in the names.
        const QByteArray bytes = "Vacances \xE0 la mer\r\n 1  5000  1  2  0 \r\n"
                                 " 255  0  0  0  0 \r\n"
            + folder + "\xC9t\xE9.bmp\r\n" + folder + "No\xEBl.bmp\r\n\xC9t\xE9\r\n \r\n";
        writeAll(ini(), bytes);
        ScriptedMsgBox box;
        lmset dialog(m_dir->path());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(rows(dialog),
            QStringList({path(QString::fromUtf8("Été.bmp")), path(QString::fromUtf8("Noël.bmp"))}));
        QCOMPARE(preview(dialog), QColor(Qt::red));
        pressRow(dialog, 1, Qt::LeftButton);
        // The settings file spells this name with one byte for the accented letter, while the disk
        // has only the UTF-8 spelling. The picture is found all the same.
        QCOMPARE(preview(dialog), QColor(Qt::green));
        pressRow(dialog, 0, Qt::LeftButton);
        QCOMPARE(preview(dialog), QColor(Qt::red));
        // Saved as it came, so the saver finds the same files.
        control<QPushButton>(dialog, "cmdSave")->click();
        QCOMPARE(box.prompts(), QStringList {"Current Screensaver options saved"});
        QCOMPARE(readAll(ini()), bytes);
    }
#endif

    void saveOnSettingsFile()
    {
        writeSettings(ini(), threePictures());
        ScriptedMsgBox box;
        lmset dialog(m_dir->path());
        typeInto(dialog, "txtTitle", QStringLiteral("Edited"));
        control<QPushButton>(dialog, "cmdSave")->click();
        // Saving lumora.ini itself is confirmed by a single OK message. The question whether to
        // make the file the current screen saver belongs to option sets, as saveOnSet shows.
        QCOMPARE(box.prompts(), QStringList {"Current Screensaver options saved"});
        QCOMPARE(box.styles(), QList<MsgBoxStyle> {MsgBoxStyle::OKOnly});
        Settings expected = threePictures();
        expected.titleText = QStringLiteral("Edited");
        QCOMPARE(readAll(ini()), Module1::formatSettings(expected));
    }

    void saveOnSet_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    void saveOnSet()
    {
        QFETCH(bool, yes);
        writeSettings(ini(), threePictures());
        // Kept to show that answering No leaves lumora.ini as it was, byte for byte.
        const QByteArray iniBefore = readAll(ini());
        const QString set = path(QStringLiteral("beach.csv"));
        Settings other;
        other.titleText = QStringLiteral("Other");
        other.imageFiles = QStringList {m_green};
        other.imageCaptions = QStringList {QStringLiteral("g")};
        writeSettings(set, other);

        ScriptedMsgBox box;
        ScriptedCommonDialog chooser;
        lmset dialog(m_dir->path());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        chooser.queueFile(set);
        // A click on the file box opens the chooser for option sets, so its answer has to be
        // queued by now.
        QTest::mouseClick(control(dialog, "Text1"), Qt::LeftButton);
        QCOMPARE(dialog.currentFile(), set);
        typeInto(dialog, "txtTitle", QStringLiteral("Other, edited"));
        other.titleText = QStringLiteral("Other, edited");
        const QByteArray expected = Module1::formatSettings(other);

        const QString question = set + " saved.  Also make this the current screen saver?";
        box.queue(yes ? MsgBoxResult::Yes : MsgBoxResult::No);
        control<QPushButton>(dialog, "cmdSave")->click();
        QCOMPARE(readAll(set), expected);
        // Yes writes the same bytes to lumora.ini as to the set, with no further message. No
        // leaves lumora.ini alone and says so in a second one.
        if (yes) {
            QCOMPARE(box.prompts(), QStringList {question});
            QCOMPARE(readAll(ini()), expected);
        } else {
            QCOMPARE(box.prompts(),
                QStringList({question, set + " stored, but screen saver unchanged"}));
            QCOMPARE(readAll(ini()), iniBefore);
        }
        QCOMPARE(box.styles()[0], MsgBoxStyle::YesNo);
        QCOMPARE(control<QLineEdit>(dialog, "Text1")->text(), set);

        // The set is still the file being edited: a second Save asks again.
        control<QPushButton>(dialog, "cmdSave")->click();
        // No answer is queued for this second Save, and the dialog goes the same way as after No.
        QCOMPARE(box.prompts().last(), set + " stored, but screen saver unchanged");
        // The first Save left one prompt after Yes and two after No, so the repeated question has
        // index 1 or 2.
        QCOMPARE(box.prompts()[yes ? 1 : 2], question);
    }

    void failedSave()
    {
        ScriptedMsgBox box;
        ScriptedCommonDialog chooser;
        // A folder where the file belongs makes both the reading and the later writing fail, which
        // brings one prompt each.
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("lumora.ini")));
        lmset dialog(m_dir->path());
        QCOMPARE(box.prompts().size(), 1);
        control<QPushButton>(dialog, "cmdSave")->click();
        QCOMPARE(box.prompts().size(), 2);
        QVERIFY2(box.prompts()[1].contains(ini()), qPrintable(box.prompts()[1]));
        QVERIFY(!box.prompts()[1].contains(QStringLiteral("saved")));

        // A set in a folder that does not exist: named, so the save fails and is not confirmed.
        const QString set = path(QStringLiteral("gone/night.csv"));
        // Naming a file that does not exist is accepted without a prompt, even when its folder is
        // not there either. Only Save finds out.
        chooser.queueFile(set);
        dialog.Text1_Click();
        QCOMPARE(box.prompts().size(), 2);
        QCOMPARE(dialog.currentFile(), set);
        // The Yes must have no effect: a set that was not written is not offered as the screen
        // saver, and the one new prompt is a plain OK message naming the file.
        box.queue(MsgBoxResult::Yes);
        control<QPushButton>(dialog, "cmdSave")->click();
        QCOMPARE(box.prompts().size(), 3);
        QVERIFY2(box.prompts()[2].contains(set), qPrintable(box.prompts()[2]));
        QCOMPARE(box.styles()[2], MsgBoxStyle::OKOnly);
        QVERIFY(!QFile::exists(set));
    }

    void openSet()
    {
        writeSettings(ini(), threePictures());
        const QString set = path(QStringLiteral("night.csv"));
        Settings other;
        other.titleText = QStringLiteral("Night");
        other.intervalMs = 30000;
        other.captionColor = 16711680;
        other.stretchToFit = 1;
        other.imageFiles = QStringList {m_white, m_green};
        other.imageCaptions = QStringList {QStringLiteral("w"), QStringLiteral("g")};
        writeSettings(set, other);

        ScriptedMsgBox box;
        ScriptedCommonDialog chooser;
        lmset dialog(m_dir->path());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Puts the third picture in the preview, which has to be there still after the set is
        // opened.
        pressRow(dialog, 2, Qt::LeftButton);
        QCOMPARE(preview(dialog), QColor(Qt::blue));
        // Moves the current directory away, so the check further down can tell that opening a set
        // brings it back to the dialog's folder.
        QDir::setCurrent(QDir::tempPath());
        chooser.queueFile(set);
        QTest::mouseClick(control(dialog, "Text1"), Qt::LeftButton);

        QVERIFY(box.prompts().isEmpty());
        QCOMPARE(dialog.currentFile(), set);
        QCOMPARE(control<QLineEdit>(dialog, "Text1")->text(), set);
        QCOMPARE(control<QLineEdit>(dialog, "txtTitle")->text(), QStringLiteral("Night"));
        QCOMPARE(control<QLineEdit>(dialog, "txtInterval")->text(), QStringLiteral("30000"));
        QVERIFY(control<QCheckBox>(dialog, "chkAspect")->isChecked());
        QVERIFY(!control<QCheckBox>(dialog, "chkTile")->isChecked());
        QCOMPARE(sampleColor(dialog), QColor(Qt::blue));
        QCOMPARE(rows(dialog), other.imageFiles);
        // The box shows 30000 as the set has it, while the record holds the upper limit. The
        // remaining fields are compared as written.
        other.intervalMs = 20000;
        QCOMPARE(Module1::settings, other);
        // The preview stays on the picture shown before.
        QCOMPARE(dialog.currentImage(), 3);
        QCOMPARE(preview(dialog), QColor(Qt::blue));
        QCOMPARE(QDir::currentPath(), QDir(m_dir->path()).canonicalPath());

        ChooserProperties expected; // nothing set by Add image yet
        expected.CancelError = true;
        expected.DefaultExt = QStringLiteral("csv");
        expected.DialogTitle = QStringLiteral("Open Screensaver Options");
        expected.Filter = QStringLiteral(" Screensaver Option Files (*.csv)|*.csv");
        QCOMPARE(chooser.calls().size(), 1);
        // No chooser has run before this one, so the properties not named above have their initial
        // values. What Add image leaves behind for this chooser is checked in
        // choosersShareSettings.
        QCOMPARE(chooser.calls()[0].properties, expected);
    }

    // A name without a file is taken as the target for the next Save: currentFile() changes, while
    // the file box, the record and the list keep what was loaded.
    void openMissingSet()
    {
        writeSettings(ini(), threePictures());
        ScriptedMsgBox box;
        ScriptedCommonDialog chooser;
        lmset dialog(m_dir->path());
        const QString set = path(QStringLiteral("new.csv"));
        chooser.queueFile(set);
        dialog.Text1_Click();
        QVERIFY(box.prompts().isEmpty());
        QCOMPARE(dialog.currentFile(), set);
        QCOMPARE(control<QLineEdit>(dialog, "Text1")->text(), QStringLiteral("lumora.ini"));
        QCOMPARE(Module1::settings, threePictures());
        QCOMPARE(rows(dialog), threePictures().imageFiles);

        // Save now creates the set from the three pictures still loaded. With no answer queued, it
        // is stored without becoming the screen saver.
        control<QPushButton>(dialog, "cmdSave")->click();
        QCOMPARE(box.prompts(),
            QStringList({set + " saved.  Also make this the current screen saver?",
                set + " stored, but screen saver unchanged"}));
        QCOMPARE(readAll(set), Module1::formatSettings(threePictures()));
    }

    void openBrokenSet()
    {
        writeSettings(ini(), threePictures());
        const QString set = path(QStringLiteral("broken.csv"));
        writeAll(set, "Title only\r\n");
        ScriptedMsgBox box;
        ScriptedCommonDialog chooser;
        lmset dialog(m_dir->path());
        chooser.queueFile(set);
        dialog.Text1_Click();
        QCOMPARE(box.prompts().size(), 1);
        QVERIFY2(box.prompts()[0].contains(set), qPrintable(box.prompts()[0]));
        // The set becomes the current file although it could not be read, so the next Save goes to
        // it; saveKeepsUnreadFile checks that its old bytes are kept then.
        QCOMPARE(dialog.currentFile(), set);
        QCOMPARE(control<QLineEdit>(dialog, "Text1")->text(), QStringLiteral("lumora.ini"));
        QCOMPARE(control<QLineEdit>(dialog, "txtTitle")->text(), threePictures().titleText);
        QCOMPARE(Module1::settings, threePictures());
        QCOMPARE(rows(dialog), threePictures().imageFiles);
    }

    void cancelOpenSet()
    {
        writeSettings(ini(), threePictures());
        ScriptedMsgBox box;
        ScriptedCommonDialog chooser;
        lmset dialog(m_dir->path());
        // Cancelling is not reported and changes neither the current file nor the record.
        chooser.queueCancel();
        dialog.Text1_Click();
        QCOMPARE(chooser.calls().size(), 1);
        QCOMPARE(dialog.currentFile(), QStringLiteral("lumora.ini"));
        QCOMPARE(Module1::settings, threePictures());
        QVERIFY(box.prompts().isEmpty());
    }

    void choosersShareSettings()
    {
        ScriptedMsgBox box;
        ScriptedCommonDialog chooser;
        lmset dialog(m_dir->path());
        // All three choosers are cancelled, because only the properties they were opened with are
        // of interest.
        chooser.queueCancel();
        dialog.cmdAddImage_Click();
        chooser.queueCancel();
        dialog.Text1_Click();
        chooser.queueCancel();
        dialog.cmdAddImage_Click();
        QCOMPARE(chooser.calls().size(), 3);

        // The option-set chooser keeps the folder, must-exist rule and longest name that Add
        // image set, and sets its own title, filter, extension and Cancel report.
        const ChooserProperties& set = chooser.calls()[1].properties;
        QCOMPARE(set.InitDir, QStringLiteral("/zorvik/images"));
        // Compared for equality, so the multiple selection that Add image allows must be off again
        // here: a set is a single file.
        QCOMPARE(set.Flags, ChooserFlags::FileMustExist);
        QCOMPARE(set.MaxFileSize, 13000);
        QVERIFY(set.CancelError);
        QCOMPARE(set.DefaultExt, QStringLiteral("csv"));
        QCOMPARE(set.DialogTitle, QStringLiteral("Open Screensaver Options"));
        QCOMPARE(set.FileName, QString());
        // The third call matches the first in each property, so nothing the option-set chooser
        // changed is left over when Add image comes round again.
        QCOMPARE(chooser.calls()[2].properties, chooser.calls()[0].properties);
    }

    void help()
    {
        // Installed as cmake --install lays it out: bin/ and share/lumora/lumorahlp.txt.
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("bin")));
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("share/lumora")));
        const QString own = path(QStringLiteral("share/lumora/lumorahlp.txt"));
        writeAll(own, "Lumora Screen Saver - help\n==========================\nIts first\nline.\n");
        const QString preferred = QStringLiteral("/zorvik/images/lumorahlp.TXT");
        ScriptedMsgBox box;
        // Records what would be opened in the user's viewer, and setResult(false) further down
        // makes it report a failure.
        Shell::ScriptedShell shell;
        // The dialog is given bin/ as its folder, so it has to find the text by way of
        // share/lumora beside it.
        lmset dialog(path(QStringLiteral("bin")));
        control<QPushButton>(dialog, "cmdHelp")->click();
        // A viewer that could not be started is not reported.
        shell.setResult(false);
        control<QPushButton>(dialog, "cmdHelp")->click();
        QVERIFY(box.prompts().isEmpty());
#ifdef Q_OS_WIN
        const QString expected = QFileInfo::exists(preferred) ? preferred : own;
        QCOMPARE(shell.opened(), QStringList(2, expected));
#else
        // Both presses of Help are behind us here, so a second window would show up in this list.
        const auto windows = dialog.findChildren<QDialog*>(QStringLiteral("HelpWindow"));
        if (QFileInfo::exists(preferred)) {
            // The folder of pictures' own text opens in the user's viewer.
            QCOMPARE(shell.opened(), QStringList(2, preferred));
            QVERIFY(windows.isEmpty());
            return;
        }
        // Shown in a window of the dialog's own, once however often Help is pressed, with the
        // text's lines joined so that it wraps at the window's width.
        QVERIFY(shell.opened().isEmpty());
        QCOMPARE(windows.size(), 1);
        QVERIFY(windows.first()->isVisible());
        auto* text = windows.first()->findChild<QTextBrowser*>(QStringLiteral("txtHelp"));
        QVERIFY(text);
        QVERIFY(text->isReadOnly());
        // The row of equals signs under the title is left out, and the two lines after it become
        // one, joined by a space.
        QCOMPARE(
            text->toPlainText(), QStringLiteral("Lumora Screen Saver - help\nIts first line."));
        QCOMPARE(text->lineWrapMode(), QTextEdit::WidgetWidth);
        // Closed, it goes; Help opens it afresh.
        windows.first()->close();
        // The closed window is deleted only when events are processed, hence the polling. The
        // pointers in the list of windows are not to be used from here on.
        QTRY_VERIFY_WITH_TIMEOUT(
            dialog.findChildren<QDialog*>(QStringLiteral("HelpWindow")).isEmpty(), 10000);
        control<QPushButton>(dialog, "cmdHelp")->click();
        QCOMPARE(dialog.findChildren<QDialog*>(QStringLiteral("HelpWindow")).size(), 1);
#endif
    }

    void helpNotInstalled()
    {
#ifdef Q_OS_WIN
        QSKIP("Help opens the text in the user's viewer on Windows");
#else
        if (QFileInfo::exists(QStringLiteral("/zorvik/images/lumorahlp.TXT")))
            QSKIP("/zorvik/images/lumorahlp.TXT exists here, and Help opens it");
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("bin")));
        // Keeps Help from starting a real viewer during the test.
        Shell::ScriptedShell shell;
        lmset dialog(path(QStringLiteral("bin")));
        control<QPushButton>(dialog, "cmdHelp")->click();
        // The window opens even without a text to show and says that it is not installed.
        auto* text = dialog.findChild<QTextBrowser*>(QStringLiteral("txtHelp"));
        QVERIFY(text);
        QVERIFY2(text->toPlainText().contains(QStringLiteral("not installed")),
            qPrintable(text->toPlainText()));
#endif
    }

    void helpFile_data()
    {
        // A name that ends in a slash is made as a folder, which the row about a folder of that
        // name uses.
        QTest::addColumn<QStringList>("present"); // relative to the sandbox
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QStringList>("languages"); // the user's, as QLocale gives them
        const QString own = QStringLiteral("share/lumora/lumorahlp.txt");
        // With both texts there, the one in the folder of pictures goes before the installed one.
        QTest::newRow("the folder of pictures' own")
            << QStringList {"images/lumorahlp.TXT", own} << "images/lumorahlp.TXT" << QStringList();
        QTest::newRow("installed beside bin/") << QStringList {own} << own << QStringList();
        QTest::newRow("beside the programs")
            << QStringList {"bin/lumorahlp.txt"} << "bin/lumorahlp.txt" << QStringList();
        // Folders do not count as help texts, so nothing is found and the answer is the same as
        // with no file at all.
        QTest::newRow("a folder of that name is no text")
            << QStringList {"images/lumorahlp.TXT/", "share/lumora/lumorahlp.txt/"}
            << "images/lumorahlp.TXT" << QStringList();
        // With nothing found the result is still a path, the one in the folder of pictures, and
        // not an empty string.
        QTest::newRow("none: the folder of pictures' own")
            << QStringList() << "images/lumorahlp.TXT" << QStringList();
        // Within one folder the text in the user's language goes before the plain one.
        QTest::newRow("the user's language, as on Windows")
            << QStringList {"bin/lumorahlp.txt", "bin/lumorahlp.de.txt"} << "bin/lumorahlp.de.txt"
            << QStringList {"de-DE", "de"};
        QTest::newRow("the folder of pictures' own before the user's language")
            << QStringList {"images/lumorahlp.TXT", "bin/lumorahlp.de.txt"}
            << "images/lumorahlp.TXT" << QStringList {"de-DE"};
    }
    // Calls helpFileFor() directly, without a dialog, so the languages and the pictures' folder
    // can be chosen freely and the machine's own settings play no part.
    void helpFile()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, opened);
        QFETCH(QStringList, languages);
        const QDir sandbox(m_dir->path());
        QVERIFY(sandbox.mkpath(QStringLiteral("bin")));
        makeFiles(sandbox, present, "help\n");
        QCOMPARE(helpFileFor(path(QStringLiteral("bin")),
                     path(QStringLiteral("images/lumorahlp.TXT")), languages),
            path(opened));
    }

    void accessibleNames()
    {
        // What a screen reader says for each control of both dialogs: never nothing, never a
        // value (a list box's current text) in place of what the control is.
        writeSettings(ini(), threePictures());
        lmset dialog(m_dir->path());
        // Built from default extras and never shown; the accessible names can be read without
        // that.
        const ExtrasDialog extras(Module1::Extras {});
        // The names expected for a choice of controls from both dialogs. The ampersand of
        // "&More..." and the colon of "File:" are on the form but must not be in the name.
        const QHash<QString, QString> named {{"Text1", "File"}, {"txtTitle", "Caption"},
            {"txtInterval", "Interval"}, {"List1", "Pictures"}, {"Image1", "Preview"},
            {"cmdMore", "More..."}, {"cmbTransition", "Transition"},
            {"sldTransitionMs", "Transition time"}, {"cmdExit", "Exit"},
            {"chkTile", "Tile images"}};
        // Collects which of the named controls turned up. One that was renamed or taken away makes
        // the comparison after the loop fail instead of being skipped unnoticed.
        QStringList seen;
        for (const QWidget* form :
            {static_cast<const QWidget*>(&dialog), static_cast<const QWidget*>(&extras)}) {
            for (QWidget* w : form->findChildren<QWidget*>()) {
                // Unnamed widgets and those whose names begin with qt_ are inner parts of Qt's
                // controls, not controls of the form.
                if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
                    continue;
                QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
                QVERIFY(face);
                const QString name = face->text(QAccessible::Name);
                QVERIFY2(!name.trimmed().isEmpty(), qPrintable(w->objectName()));
                if (named.contains(w->objectName())) {
                    QCOMPARE(name, named.value(w->objectName()));
                    seen << w->objectName();
                }
            }
        }
        seen.sort();
        QStringList all = named.keys();
        all.sort();
        QCOMPARE(seen, all);
        // The boxes' labels point at them.
        QCOMPARE(control<QLabel>(dialog, "Label2")->buddy(), control(dialog, "txtInterval"));
    }

    void enterInABox_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("txtTitle") << "txtTitle";
        QTest::newRow("txtInterval") << "txtInterval";
        QTest::newRow("Text1") << "Text1";
        QTest::newRow("List1") << "List1";
        QTest::newRow("chkTile") << "chkTile";
    }
    void enterInABox()
    {
        QFETCH(QString, name);
        writeSettings(ini(), threePictures());
        ScriptedMsgBox box;
        ScriptedCommonDialog chooser;
        lmset dialog(m_dir->path());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // No button is the dialog's default: Enter outside a button presses none.
        QWidget* w = control(dialog, qPrintable(name));
        w->setFocus();
        // Return is the key of the main block and Enter that of the number pad. QDialog treats
        // both as a press of the default button, so both are tried.
        QTest::keyClick(w, Qt::Key_Return);
        QTest::keyClick(w, Qt::Key_Enter);
        // Each way a button could have been pressed leaves a trace: Exit would close the window,
        // an Add button would open a chooser, Save would bring up a prompt.
        QVERIFY(dialog.isVisible());
        QVERIFY(chooser.calls().isEmpty());
        QVERIFY(box.prompts().isEmpty());
        QCOMPARE(Module1::settings, threePictures());

        // Nor does any button look like the default one.
        for (const QPushButton* b : dialog.findChildren<QPushButton*>())
            QVERIFY2(!b->isDefault(), qPrintable(b->objectName()));

        // A button with the focus takes Enter.
        QWidget* save = control(dialog, "cmdSave");
        save->setFocus();
        QTest::keyClick(save, Qt::Key_Return);
        QCOMPARE(box.prompts(), QStringList {"Current Screensaver options saved"});
    }

    void extras_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK, then Save stores them") << true;
        QTest::newRow("Cancel keeps them as they were") << false;
    }
    void extras()
    {
        QFETCH(bool, ok);
        // A file with extras, one of them from a newer version.
        Settings file = threePictures();
        file.extras.transition = Module1::Transition::Crossfade;
        file.extras.transitionMs = 1500;
        file.extras.keepProportions = true;
        file.extras.continueShow = Module1::Continue::Off;
        // The dialog has no control for this key, yet both expected files below end with its line:
        // it is carried along whether the extras are changed or not.
        file.extras.unknownLines = {"Newer=3"};
        writeSettings(ini(), file);
        ScriptedMsgBox box;
        lmset dialog(m_dir->path());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        // Set inside the lambda and checked after the click, so the test also fails when the
        // extras dialog did not open or lacked a control.
        bool seen = false;
        // The click on More... does not return until the extras dialog is closed, so the work is
        // queued before it and runs in that dialog's event loop.
        QTimer::singleShot(0, &dialog, [&] {
            auto* more = qobject_cast<ExtrasDialog*>(QApplication::activeModalWidget());
            if (!more)
                return;
            auto* shuffle = more->findChild<QCheckBox*>(QStringLiteral("chkShuffle"));
            auto* keep = more->findChild<QCheckBox*>(QStringLiteral("chkKeepProportions"));
            auto* black = more->findChild<QCheckBox*>(QStringLiteral("chkBlack"));
            auto* transition = more->findChild<QComboBox*>(QStringLiteral("cmbTransition"));
            auto* time = more->findChild<QSlider*>(QStringLiteral("sldTransitionMs"));
            auto* timeText = more->findChild<QLabel*>(QStringLiteral("lblTransitionMs"));
            auto* begins = more->findChild<QComboBox*>(QStringLiteral("cmbContinue"));
            // Closes the dialog even when a control is not found, since otherwise the click would
            // not return. The variable seen stays false and the test fails afterwards.
            if (!shuffle || !keep || !black || !transition || !time || !timeText || !begins)
                return more->reject();
            // The controls show the file's extras.
            seen = !shuffle->isChecked() && keep->isChecked() && !black->isChecked()
                && transition->currentText() == QStringLiteral("Crossfade") && time->isEnabled()
                && time->value() == 1500 && timeText->text() == QStringLiteral("1500 ms")
                && begins->currentText().startsWith(QStringLiteral("At the first"));
            // On the box itself, where a click lands whatever width the dialog gives the row.
            const QPoint box(8, shuffle->height() / 2);
            QTest::mouseClick(shuffle, Qt::LeftButton, {}, box);
            // Entry 1 here is written as Continue=1. In the same way entry 2 of the transitions
            // becomes panzoom, and the slider's maximum becomes TransitionMs=3000.
            begins->setCurrentIndex(1);
            // The file had this option on, so one click turns it off, and KeepProportions is gone
            // from the block expected after OK.
            QTest::mouseClick(keep, Qt::LeftButton, {}, box);
            black->setChecked(true);
            transition->setCurrentIndex(2);
            time->setValue(time->maximum());
            QTest::mouseClick(
                more->findChild<QPushButton*>(ok ? "cmdOK" : "cmdCancel"), Qt::LeftButton);
        });
        // A real click there reaches the button: nothing lies over it.
        QWidget* more = control(dialog, "cmdMore");
        QCOMPARE(dialog.childAt(more->geometry().center()), more);
        QTest::mouseClick(more, Qt::LeftButton);
        QVERIFY(seen);
        QVERIFY(!QApplication::activeModalWidget());
        control<QPushButton>(dialog, "cmdSave")->click();
        QCOMPARE(box.prompts(), QStringList {"Current Screensaver options saved"});

        // The extras stand in a block after the ordinary options. With the bytes of the same
        // settings without extras taken off the front, only that block is left to compare.
        const QByteArray written = readAll(ini());
        const QByteArray plain = Module1::formatSettings(threePictures());
        QVERIFY(written.startsWith(plain));
        // Cancel gives back the loaded extras: crossfade, 1500, proportions kept, Continue=0. A
        // box that is not ticked has no line, so Shuffle and Background appear only after OK and
        // KeepProportions only after Cancel.
        QCOMPARE(written.mid(plain.size()),
            ok ? QByteArray("[Lumora]\r\nShuffle=1\r\nTransition=panzoom\r\nTransitionMs=3000\r\n"
                            "Background=black\r\nContinue=1\r\nNewer=3\r\n")
               : QByteArray("[Lumora]\r\nTransition=crossfade\r\nTransitionMs=1500\r\n"
                            "KeepProportions=1\r\nContinue=0\r\nNewer=3\r\n"));
    }

    void extrasOfAnOptionSet()
    {
        // Opening a set brings its extras; turning the last one off writes no block at all.
        Settings set = threePictures();
        set.extras.dateLine = true;
        writeSettings(ini(), set);
        ScriptedMsgBox box;
        lmset dialog(m_dir->path());
        // Shows that the date line came in with the file, so its absence after Save is the work of
        // the extras dialog.
        QVERIFY(Module1::settings.extras.dateLine);
        QTimer::singleShot(0, &dialog, [&] {
            auto* more = qobject_cast<ExtrasDialog*>(QApplication::activeModalWidget());
            if (!more)
                return;
            if (auto* date = more->findChild<QCheckBox*>(QStringLiteral("chkDateLine")))
                date->setChecked(false);
            // The time means nothing without a transition.
            if (auto* time = more->findChild<QSlider*>(QStringLiteral("sldTransitionMs")))
                QVERIFY(!time->isEnabled());
            more->accept();
        });
        dialog.cmdMore_Click();
        control<QPushButton>(dialog, "cmdSave")->click();
        QCOMPARE(readAll(ini()), Module1::formatSettings(threePictures()));
    }

    void exitSavesNothing_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Exit") << false;
        QTest::newRow("close box") << true;
    }
    void exitSavesNothing()
    {
        QFETCH(bool, closeBox);
        writeSettings(ini(), threePictures());
        const QByteArray before = readAll(ini());
        ScriptedMsgBox box;
        lmset dialog(m_dir->path());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The edit reaches the shared record in memory but must not reach the file, which is
        // compared with its earlier bytes at the end.
        typeInto(dialog, "txtTitle", QStringLiteral("Lost"));
        // Escape would normally reject a QDialog and hide it. This dialog stays open, so Exit and
        // the close box are the ways out that are tried below.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        if (closeBox)
            QVERIFY(dialog.close());
        else
            QTest::mouseClick(control(dialog, "cmdExit"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(readAll(ini()), before);
        QVERIFY(box.prompts().isEmpty());
    }
};

// Supplies main() with a QApplication and runs the test slots. The moc output is included after it
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(tst_dialog)
#include "tst_dialog.moc"
