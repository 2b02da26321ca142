// The saver window on the offscreen platform: start-up in each mode, the display tick in both
// layouts, the input watch, the About panel and the exit path.
#include "badpictures.h"
#include "cmnfunc.h"
#include "errors.h"
#include "fadeoverlay.h"
#include "form1.h"
#include "formatfixtures.h"
#include "hyperlnk.h"
#include "layout.h"
#include "lmreg.h"
#include "lmset.h"
#include "module1.h"
#include "msgbox.h"
#include "photolike.h"
#include "saver.h"
#include "shell.h"
#include "slideshow.h"
#include "testutil.h"
#include "timer.h"
#include "twips.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <stdexcept>

using namespace lumora;

namespace {

/// What a test's "lumora.ini" holds.
struct ShowFile
{
    QString title = QStringLiteral("Title");
    int stretch = 1;
    int interval = 20000; // long enough that the tests' own calls are the only ticks
    int showCaption = 1;
    qint32 colour = 255;
    int tile = 0;
    QList<std::pair<QString, QString>> pictures;
    QByteArray extras; // the lines after the last caption
};

QByteArray number(qint64 n)
{
    return (n < 0 ? QByteArray() : QByteArray(" ")) + QByteArray::number(n) + ' ';
}

QByteArray iniBytes(const ShowFile& f)
{
    QByteArray out = f.title.toUtf8() + "\r\n";
    out += number(f.stretch) + number(f.interval) + number(f.showCaption)
        + number(f.pictures.size()) + number(0) + "\r\n";
    out += number(f.colour) + number(f.tile) + number(0) + number(0) + number(0) + "\r\n";
    for (const auto& p : f.pictures)
        out += p.first.toUtf8() + "\r\n";
    for (const auto& p : f.pictures)
        out += p.second.toUtf8() + "\r\n";
    return out + f.extras;
}

QImage solid(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QImage indexed(QSize size, QColor colour)
{
    return solid(size, colour).convertToFormat(QImage::Format_Indexed8);
}

/// A program folder with its pictures: wide BMP, tall GIF, square JPEG.
struct Sandbox
{
    QTemporaryDir dir;
    QString wide, tall, square, missing, text;

    Sandbox()
    {
        wide = dir.filePath(QStringLiteral("wide.bmp"));
        tall = dir.filePath(QStringLiteral("tall.gif"));
        square = dir.filePath(QStringLiteral("square.jpg"));
        missing = dir.filePath(QStringLiteral("gone.jpg"));
        text = dir.filePath(QStringLiteral("notes.jpg"));
        testdata::writeFile(wide, testdata::bmpBytes(solid({90, 60}, Qt::red)));
        testdata::writeFile(tall, testdata::gifBytes({indexed({40, 100}, Qt::green)}));
        testdata::writeFile(square, testdata::jpegBytes(solid({64, 64}, Qt::blue)));
        testdata::writeFile(text, "these are notes, not a picture\n");
    }

    void write(const ShowFile& f) const
    {
        testdata::writeFile(dir.filePath(QStringLiteral("lumora.ini")), iniBytes(f));
    }

    [[nodiscard]] Form1::Startup startup(const QString& command) const
    {
        return {dir.path(), command, [] { return false; }};
    }

    /// A GIF that takes about a second to decode at 14000 x 14000, half a minute at 65535.
    [[nodiscard]] QString slowGif(int side) const
    {
        const QString path = dir.filePath(QStringLiteral("slow-%1.gif").arg(side));
        testdata::writeFile(path, testdata::slowGifBytes(QSize(side, side)));
        return path;
    }

    /// The milliseconds a pixel of the slow GIF takes to decode on this build and machine,
    /// whatever their speed (a sanitized build is many times slower): timed on a small one.
    [[nodiscard]] double msPerSlowGifPixel() const
    {
        const QString probe = slowGif(4000);
        QElapsedTimer calibration;
        calibration.start();
        (void)LoadPicture(probe, QSize(640, 480));
        return std::max(1e-7, calibration.elapsed() / (4000.0 * 4000.0));
    }

    /// A slow GIF twice as wide as it is tall that takes about `ms` to decode.
    [[nodiscard]] QString slowWideGif(double ms) const
    {
        const int height = std::clamp(int(std::sqrt(ms / msPerSlowGifPixel() / 2)), 2000, 32767);
        const QString path = dir.filePath(QStringLiteral("slow-wide.gif"));
        testdata::writeFile(path, testdata::slowGifBytes(QSize(2 * height, height)));
        return path;
    }
};

template<class T>
T* child(const QObject& form, const char* name)
{
    return form.findChild<T*>(QString::fromLatin1(name));
}

ImageControl* cell(const QObject& form, int i)
{
    return form.findChild<ImageControl*>(QStringLiteral("Image1_%1").arg(i));
}

/// Runs the show with `during` called from inside its loop once the first picture, which the
/// show decodes and shows on its own, is on screen; the show is then ended, whatever `during`
/// found, so a failing check never leaves the loop running.
void runShow(Form1& form, const std::function<void()>& during)
{
    QTimer::singleShot(0, &form, [&] {
        QTRY_VERIFY_WITH_TIMEOUT(!form.waitingForPicture(), 30000);
        during();
        form.Form_Click();
    });
    form.Form_Load();
}

/// One display tick, and the wait for its picture: a tick only swaps in a picture decoded
/// ahead, and one not ready yet is shown the moment it is.
void tick(Form1& form)
{
    QSignalSpy shown(&form, &Form1::pictureShown);
    form.tmrDisplay_Timer();
    if (shown.isEmpty())
        QVERIFY(shown.wait(30000));
    QVERIFY(!form.waitingForPicture());
}

/// A pointer movement without buttons delivered to `widget`, as the window system's is.
void move(QWidget* widget, QPoint at)
{
    QMouseEvent event(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)),
        Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

/// Pixel rectangle of a rectangle in twips, as the window places its cells.
QRect px(const layout::TwipsRect& r)
{
    return Twips::toPixels(r.toRectF());
}

layout::TwipsRect windowTwips(const QWidget& form)
{
    return {0, 0, static_cast<float>(Twips::fromPixels(form.width())),
        static_cast<float>(Twips::fromPixels(form.height()))};
}

} // namespace

class tst_form1 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void declinedModes_data();
    void declinedModes();
    void settingsErrorEndsWithMessage_data();
    void settingsErrorEndsWithMessage();
    void previewSettingsErrorHasNoBox_data();
    void previewSettingsErrorHasNoBox();
    void secondCopyEndsSilently();
    void configureOpensDialog();
    void configureOnFirstRunOpensDefaults();
    void configureFailureIsTold_data();
    void configureFailureIsTold();
    void settingsPreviewDecodesOffTheThread();
    void startLayout_data();
    void startLayout();
    void singleTicks();
    void hiddenCaptionStillTakesNotFound();
    void captionShowsMarkupAsTyped();
    void tileTicks();
    void blackUntilFirstPicture_data();
    void blackUntilFirstPicture();
    void shuffledKeptOnBlack_data();
    void shuffledKeptOnBlack();
    void stillPicturesKeptInThreeBytes_data();
    void stillPicturesKeptInThreeBytes();
    void crossfadeFrames();
    void panZoomFrames();
    void dateLine_data();
    void dateLine();
    void emptyList();
    void folderLines();
    void onlyEmptyFolders();
#ifdef Q_OS_UNIX
    void windows1252PathsShowTheirFiles();
#endif
    void decodesForTheCell_data();
    void decodesForTheCell();
    void badPictureCorpus();
    void inputEndsShowWhileDecoding();
    void exitDoesNotWaitForAStuckDecode();
    void slowPictureStaysItsWholeInterval_data();
    void slowPictureStaysItsWholeInterval();
    void pointerRule_data();
    void pointerRule();
    void inputEndsShow_data();
    void inputEndsShow();
    void aboutButtonOpensPanelOverShow_data();
    void aboutButtonOpensPanelOverShow();
    void wholeProgramRunsAndExits();
    void aboutPanel();
    void aboutPanelKeys();
    void openLink();
};

void tst_form1::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("lumora"));
}

void tst_form1::declinedModes_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("/P") << "/P";
    QTest::newRow("/p 5678") << "/p 5678";
    QTest::newRow("empty") << "";
    QTest::newRow("/a") << "/a";
}

void tst_form1::declinedModes()
{
    QFETCH(QString, command);
    Sandbox box;
    box.write({});
    Form1 form(box.startup(command));
    QSignalSpy unloaded(&form, &Form1::unloaded);
    form.Form_Load();
    QVERIFY(!form.isLoaded());
    QVERIFY(!form.isVisible());
    QCOMPARE(unloaded.count(), 1);
    QVERIFY(!child<Timer>(form, "tmrDisplay")->isEnabled());
}

void tst_form1::settingsErrorEndsWithMessage_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("file"); // empty: no file at all
    // The show says it over its own window instead (tst_hostmode), the preview on the console.
    QTest::newRow("too short, /C") << "/C" << QByteArray("Title\r\n 1  5000 ");
    QTest::newRow("missing, no switch") << "" << QByteArray();
    QTest::newRow("too short, no switch") << "" << QByteArray("Title\r\n 1  5000 ");
}

void tst_form1::settingsErrorEndsWithMessage()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, file);
    Sandbox box;
    if (!file.isEmpty())
        testdata::writeFile(box.dir.filePath(QStringLiteral("lumora.ini")), file);
    ScriptedMsgBox msgbox;
    QCOMPARE(runSaver(box.startup(command)), 1);
    QCOMPARE(msgbox.prompts().size(), 1);
    QVERIFY2(msgbox.prompts().constFirst().contains(QStringLiteral("lumora.ini")),
        qPrintable(msgbox.prompts().constFirst()));
    // A first run also says how to make the file; "lumora /C" cannot, it needs the file too.
    const bool firstRun = file.isEmpty();
    QCOMPARE(msgbox.prompts().constFirst().contains(QStringLiteral("run lumorasetup")), firstRun);
    QVERIFY(!msgbox.prompts().constFirst().contains(QStringLiteral("lumora /C")));
    QCOMPARE(msgbox.titles().constFirst(), QStringLiteral("lumora"));
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
}

void tst_form1::previewSettingsErrorHasNoBox_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: no file at all
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("too short") << QByteArray("Title\r\n 1  5000 ");
}

void tst_form1::previewSettingsErrorHasNoBox()
{
    // The system starts the preview whenever the saver is picked in its list: a box there
    // would come back each time. It declines, and the status says something was wrong.
    QFETCH(QByteArray, file);
    Sandbox box;
    if (!file.isEmpty())
        testdata::writeFile(box.dir.filePath(QStringLiteral("lumora.ini")), file);
    ScriptedMsgBox msgbox;
    QCOMPARE(runSaver(box.startup(QStringLiteral("/p 5678"))), 1);
    QVERIFY2(msgbox.prompts().isEmpty(), qPrintable(msgbox.prompts().join(QLatin1Char('|'))));
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
}

void tst_form1::secondCopyEndsSilently()
{
    Sandbox box; // and no settings file: the second copy never reads it
    ScriptedMsgBox msgbox;
    Form1::Startup startup = box.startup(QStringLiteral("/S"));
    startup.anotherCopy = [] { return true; };
    QCOMPARE(runSaver(startup), 0);
    QVERIFY(msgbox.prompts().isEmpty());
}

void tst_form1::configureOpensDialog()
{
    Sandbox box;
    ShowFile f;
    f.title = QStringLiteral("Sandbox settings");
    box.write(f);
    ScriptedMsgBox msgbox; // whatever the dialog asks is answered
    Form1 form(box.startup(QStringLiteral("/c:1234")));
    QString shown, title;
    QTimer::singleShot(0, &form, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        shown = QString::fromLatin1(modal->metaObject()->className());
        if (auto* txtTitle = child<QLineEdit>(*modal, "txtTitle"))
            title = txtTitle->text();
        modal->close();
    });
    form.Form_Load();
    QCOMPARE(shown, QStringLiteral("lumora::lmset"));
    // The dialog edits the settings file of the saver's own folder.
    QCOMPARE(title, f.title);
    QVERIFY(!form.isLoaded());
    QVERIFY(!form.isVisible());
}

void tst_form1::configureOnFirstRunOpensDefaults()
{
    Sandbox box; // no settings file yet
    ScriptedMsgBox msgbox;
    Form1 form(box.startup(QStringLiteral("/c")));
    const QString file = box.dir.filePath(QStringLiteral("lumora.ini"));
    QString shown, interval;
    QTimer::singleShot(0, &form, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        shown = QString::fromLatin1(modal->metaObject()->className());
        if (auto* txtInterval = child<QLineEdit>(*modal, "txtInterval"))
            interval = txtInterval->text();
        if (auto* save = child<QPushButton>(*modal, "cmdSave"))
            save->click();
        modal->close();
    });
    form.Form_Load();
    QCOMPARE(shown, QStringLiteral("lumora::lmset"));
    QCOMPARE(interval, QStringLiteral("5000"));
    // Nothing said about the missing file but the Save's own answer; the Save made the file.
    QCOMPARE(msgbox.prompts(), QStringList {QStringLiteral("Current Screensaver options saved")});
    QCOMPARE(Module1::readSettingsFile(file).intervalMs.toInt(0), 5000);
    QVERIFY(!form.isLoaded());
}

void tst_form1::configureFailureIsTold_data()
{
    QTest::addColumn<int>("number"); // 0: not one of ours
    QTest::addColumn<QString>("message");
    QTest::newRow("numbered") << int(ErrorNumber::PermissionDenied)
                              << QStringLiteral("Permission denied: /somewhere/lumora.ini");
    QTest::newRow("other") << 0 << QStringLiteral("out of memory");
}

void tst_form1::configureFailureIsTold()
{
    QFETCH(int, number);
    QFETCH(QString, message);
    Sandbox box;
    box.write({});
    ScriptedMsgBox msgbox;
    Form1::Startup startup = box.startup(QStringLiteral("/c"));
    QString folder;
    startup.configure = [&](const QString& f) {
        folder = f;
        if (number != 0)
            throw Error(number, message);
        throw std::runtime_error(message.toStdString());
    };
    Form1 form(startup);
    form.Form_Load();
    QCOMPARE(folder, box.dir.path());
    // Said once, then the window is unloaded as after the dialog.
    QCOMPARE(msgbox.prompts(), QStringList {message});
    QVERIFY(!form.isLoaded());
    QVERIFY(!form.isVisible());
}

void tst_form1::settingsPreviewDecodesOffTheThread()
{
    Sandbox box;
    ShowFile f;
    const QString slow = box.slowGif(65535);
    f.pictures = {{slow, QStringLiteral(" ")}, {box.wide, QStringLiteral(" ")},
        {box.text, QStringLiteral(" ")}, {box.missing, QStringLiteral(" ")}};
    box.write(f);
    ScriptedMsgBox msgbox;
    lmset dialog(box.dir.path());
    auto* preview = dialog.findChild<ImageControl*>(QStringLiteral("Image1"));
    QVERIFY(preview);
    // The first picture takes half a minute: the dialog answers meanwhile, and a newer
    // request takes its place.
    QVERIFY(dialog.previewPending());
    dialog.showimage(2);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.previewPending(), 10000);
    QVERIFY(preview->picture());
    QCOMPARE(preview->picture()->naturalSize, QSize(90, 60));
    // Made for the preview's own pixels.
    QCOMPARE(preview->picture()->image.size(),
        (preview->size().toSizeF() * preview->devicePixelRatioF()).toSize());
    QVERIFY(preview->message().isEmpty());

    // An empty preview says why.
    dialog.showimage(3);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.previewPending(), 10000);
    QVERIFY(!preview->picture());
    QCOMPARE(preview->message(), slideshow::cannotBeShownCaption(f.title, box.text));
    dialog.showimage(4);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.previewPending(), 10000);
    QCOMPARE(preview->message(), slideshow::notFoundCaption(f.title, box.missing));
    dialog.showimage(0);
    QVERIFY(!preview->picture() && preview->message().isEmpty());
}

void tst_form1::startLayout_data()
{
    QTest::addColumn<int>("tile");
    QTest::newRow("single") << 0;
    QTest::newRow("tile 1") << 1;
    QTest::newRow("tile 5") << 5;
}

void tst_form1::startLayout()
{
    QFETCH(int, tile);
    Sandbox box;
    ShowFile f;
    f.tile = tile;
    f.interval = 30000;
    // The first tick, which comes at once, finds no file: the start-up layout stays.
    f.pictures = {{box.missing, QStringLiteral(" ")}};
    box.write(f);
    Form1 form(box.startup(QStringLiteral("/s")));
    runShow(form, [&] {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(form.geometry(), screen);
        QVERIFY(form.isVisible());
        QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(form.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(form.cursor().shape(), Qt::BlankCursor);
        QVERIFY(!child<QPushButton>(form, "cmdOK")->isVisible());
        // The display time applies, clamped to 20 s.
        QCOMPARE(child<Timer>(form, "tmrDisplay")->interval(), 20000);
        QVERIFY(child<Timer>(form, "tmrDisplay")->isEnabled());
        const layout::StartLayout start = layout::startLayout(windowTwips(form), tile != 0);
        QCOMPARE(form.cellCount(), tile ? 4 : 1);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(cell(form, i)->pos(), px(start.cells[std::size_t(i)]).topLeft());
            if (!tile)
                QCOMPARE(cell(form, i)->geometry(), form.rect());
        }
        if (!tile)
            QCOMPARE(child<QLabel>(form, "Label1")->width(), Twips::toPixels(start.labelWidth));
    });
}

void tst_form1::singleTicks()
{
    Sandbox box;
    ShowFile f;
    f.pictures = {{box.wide, QStringLiteral("Wide")}, {box.tall, QStringLiteral("Tall")},
        {box.square, QStringLiteral(" ")}, {box.missing, QStringLiteral("Gone")},
        {box.text, QStringLiteral("Text")}};
    box.write(f);
    Form1 form(box.startup(QStringLiteral("/S")));
    runShow(form, [&] {
        auto* label = child<QLabel>(form, "Label1");
        auto* about = child<QPushButton>(form, "cmdOK");
        const layout::TwipsRect win = windowTwips(form);
        const double k = Twips::perPixel();

        // The first picture came without a tick of the timer.
        QCOMPARE(Module1::slideIndex, 1);
        QCOMPARE(
            label->text(), QStringLiteral("Title\r\n") + box.wide + QStringLiteral("\r\nWide"));
        QCOMPARE(form.cellCount(), 1);
        QVERIFY(form.tpic());
        QCOMPARE(cell(form, 0)->picture(), form.tpic());
        QVERIFY(cell(form, 0)->isVisible());
        QVERIFY(!cell(form, 1)->isVisible() && !cell(form, 2)->isVisible());
        const float w = float(90 * k), h = float(60 * k);
        QCOMPARE(cell(form, 0)->geometry(), px(layout::layoutSingle(win, w, h, true).cells[0]));
        QCOMPARE(cell(form, 0)->height(), form.height());
        // The overlays: caption at the top-left in its colour, over the picture; About button
        // 800 twips in from the corner, with the focus.
        QCOMPARE(label->pos(), QPoint(0, 0));
        QCOMPARE(label->palette().color(label->foregroundRole()), QColor(255, 0, 0));
        QVERIFY(form.children().indexOf(label) > form.children().indexOf(cell(form, 0)));
        QVERIFY(about->isVisible());
        QCOMPARE(about->pos(), px(layout::placeOverlays(win, 0).button).topLeft());
        QCOMPARE(form.focusWidget(), about);
        const QImage shot = form.grab().toImage();
        QCOMPARE(shot.pixelColor(cell(form, 0)->geometry().center()), QColor(Qt::red));

        // A tall picture twice, one shared picture in both halves.
        tick(form);
        QCOMPARE(Module1::slideIndex, 2);
        QCOMPARE(form.cellCount(), 2);
        QCOMPARE(cell(form, 0)->picture().get(), form.tpic().get());
        QCOMPARE(cell(form, 1)->picture().get(), form.tpic().get());
        QVERIFY(cell(form, 0)->isVisible() && cell(form, 1)->isVisible());
        QCOMPARE(cell(form, 1)->x(), Twips::toPixels(win.width / 2));
        QCOMPARE(cell(form, 0)->width(), cell(form, 1)->width());

        tick(form);
        QCOMPARE(form.cellCount(), 1);
        QVERIFY(!cell(form, 1)->isVisible());
        const PictureRef before = form.tpic();
        const QRect placed = cell(form, 0)->geometry();

        // A missing file: the exact not-found caption; no cell changes.
        tick(form);
        QCOMPARE(Module1::slideIndex, 4);
        QCOMPARE(label->text(),
            QStringLiteral("Title  *** ") + box.missing + QStringLiteral(" *** not found"));
        QCOMPARE(cell(form, 0)->picture(), before);
        QCOMPARE(cell(form, 0)->geometry(), placed);
        QVERIFY(cell(form, 0)->isVisible());
        QVERIFY(!cell(form, 1)->isVisible());

        // A file that is not a picture says so; the picture on screen stays.
        tick(form);
        QCOMPARE(label->text(),
            QStringLiteral("Title  *** ") + box.text + QStringLiteral(" *** cannot be shown"));
        QCOMPARE(cell(form, 0)->picture(), before);
        QVERIFY(cell(form, 0)->isVisible());

        // After the last picture the show wraps to the first.
        tick(form);
        QCOMPARE(Module1::slideIndex, 1);
        QVERIFY(form.tpic() != before);
    });
}

void tst_form1::hiddenCaptionStillTakesNotFound()
{
    Sandbox box;
    ShowFile f;
    f.showCaption = 0;
    f.title.clear();
    f.pictures = {{box.square, QStringLiteral(" ")}, {box.missing, QStringLiteral(" ")}};
    box.write(f);
    Form1 form(box.startup(QStringLiteral("/S")));
    runShow(form, [&] {
        auto* label = child<QLabel>(form, "Label1");
        QVERIFY(!label->isVisible());
        const PictureRef shown = form.tpic();
        tick(form);
        QVERIFY(!label->isVisible());
        QCOMPARE(label->text(),
            QStringLiteral("  *** ") + box.missing + QStringLiteral(" *** not found"));
        QCOMPARE(cell(form, 0)->picture(), shown);
        QVERIFY(cell(form, 0)->isVisible());
    });
}

void tst_form1::captionShowsMarkupAsTyped()
{
    Sandbox box;
    ShowFile f;
    f.title = QStringLiteral("<font color=#00ff00>Title</font>");
    f.pictures = {{box.square, QStringLiteral("<b>x</b>")}};
    box.write(f);
    Form1 form(box.startup(QStringLiteral("/S")));
    runShow(form, [&] {
        // The settings file's texts are shown as they are, in the caption's colour: never read
        // as markup, which could also make the label load files named in it.
        const QImage shot = child<QLabel>(form, "Label1")->grab().toImage();
        bool red = false, green = false;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                red = red || (c.red() > 200 && c.green() < 60);
                green = green || (c.green() > 200 && c.red() < 60);
            }
        }
        QVERIFY(red);
        QVERIFY(!green);
    });
}

void tst_form1::tileTicks()
{
    Sandbox box;
    ShowFile f;
    f.tile = 1;
    f.pictures = {{box.wide, QStringLiteral("a")}, {box.square, QStringLiteral("b")},
        {box.tall, QStringLiteral("c")}, {box.wide, QStringLiteral("d")},
        {box.missing, QStringLiteral("e")}, {box.square, QStringLiteral("f")}};
    box.write(f);
    Form1 form(box.startup(QStringLiteral("/S")));
    runShow(form, [&] {
        auto* label = child<QLabel>(form, "Label1");
        const layout::TwipsRect win = windowTwips(form);
        const auto stackIndex = [&](QObject* o) { return form.children().indexOf(o); };
        for (int i = 0; i < 4; ++i) {
            if (i > 0)
                tick(form);
            QCOMPARE(form.tileIndex(), (i + 1) % 4);
            QCOMPARE(cell(form, i)->picture(), form.tpic());
            QVERIFY(cell(form, i)->isVisible());
            QCOMPARE(label->text(), QString());
            QVERIFY(child<QPushButton>(form, "cmdOK")->hasFocus()
                || form.focusWidget() == child<QPushButton>(form, "cmdOK"));
        }
        QCOMPARE(form.cellCount(), 4);
        QCOMPARE(cell(form, 0)->geometry(), px({0, 0, win.width / 2, win.height / 2}));
        QCOMPARE(cell(form, 3)->geometry(),
            px({win.width / 2, win.height / 2, win.width / 2, win.height / 2}));
        // The tall picture in quadrant 2 spans its column from the top.
        QCOMPARE(cell(form, 2)->geometry(), px({0, 0, win.width / 2, win.height}));
        QVERIFY(stackIndex(cell(form, 2)) > stackIndex(cell(form, 0)));

        // A missing file leaves quadrant 0 due and every cell as it was.
        const PictureRef inFirst = cell(form, 0)->picture();
        tick(form);
        QCOMPARE(form.tileIndex(), 0);
        QCOMPARE(cell(form, 0)->picture(), inFirst);
        QVERIFY(label->text().endsWith(QStringLiteral(" *** not found")));

        // The next picture goes into that quadrant and comes to the front over the tall one,
        // under the caption and the About button.
        tick(form);
        QCOMPARE(form.tileIndex(), 1);
        QVERIFY(cell(form, 0)->picture() != inFirst);
        QVERIFY(stackIndex(cell(form, 0)) > stackIndex(cell(form, 2)));
        QVERIFY(stackIndex(label) > stackIndex(cell(form, 0)));
        QVERIFY(stackIndex(child<QPushButton>(form, "cmdOK")) > stackIndex(cell(form, 0)));
    });
}

void tst_form1::blackUntilFirstPicture_data()
{
    QTest::addColumn<QByteArray>("background");
    QTest::addColumn<bool>("buttonFace");
    QTest::newRow("system background") << QByteArray() << true;
    QTest::newRow("black background") << QByteArray("Background=black\r\n") << false;
}

void tst_form1::blackUntilFirstPicture()
{
    QFETCH(QByteArray, background);
    QFETCH(bool, buttonFace);
    Sandbox box;
    ShowFile f;
    f.showCaption = 0;
    // Wide and kept so, about two seconds to decode: the window is up well before it, with
    // bands of background under it afterwards.
    const QString wide = box.slowWideGif(2000);
    f.pictures = {{wide, QStringLiteral(" ")}};
    f.extras = "[Lumora]\r\nKeepProportions=1\r\n" + background;
    box.write(f);
    Form1 form(box.startup(QStringLiteral("/S")));
    const auto under = [&] { return QPoint(form.width() / 2, form.height() - 2); };
    const auto band = [&] {
        const QImage shot = form.grab().toImage();
        return shot.pixelColor(under() * shot.devicePixelRatio());
    };
    bool decoding = false;
    QColor whileDecoding, afterwards;
    QTimer::singleShot(0, &form, [&] {
        decoding = form.isVisible() && form.waitingForPicture();
        whileDecoding = band();
        // The show ends however the wait went; the checks below say what came.
        if (QTest::qWaitFor([&] { return !form.waitingForPicture(); }, 30000)
            && !cell(form, 0)->geometry().contains(under()))
            afterwards = band();
        form.Form_Click();
    });
    form.Form_Load();
    QVERIFY(decoding);
    // Nothing light on screen while the first picture decodes.
    QCOMPARE(whileDecoding, QColor(Qt::black));
    // With the picture the configured background arrives, beside it.
    QVERIFY(cell(form, 0)->picture());
    QCOMPARE(afterwards,
        buttonFace ? QApplication::palette().color(QPalette::Button) : QColor(Qt::black));
}

void tst_form1::shuffledKeptOnBlack_data()
{
    QTest::addColumn<int>("tile");
    QTest::newRow("single") << 0;
    QTest::newRow("tiles") << 1;
}

void tst_form1::shuffledKeptOnBlack()
{
    QFETCH(int, tile);
    Sandbox box;
    ShowFile f;
    f.tile = tile;
    f.pictures = {{box.wide, QStringLiteral("Wide")}, {box.tall, QStringLiteral("Tall")},
        {box.square, QStringLiteral("Square")}};
    f.extras = "[Lumora]\r\nShuffle=1\r\nBackground=black\r\nKeepProportions=1\r\n";
    box.write(f);
    const QHash<QString, QSize> natural {
        {box.wide, {90, 60}}, {box.tall, {40, 100}}, {box.square, {64, 64}}};
    Form1 form(box.startup(QStringLiteral("/S")));
    runShow(form, [&] {
        auto* label = child<QLabel>(form, "Label1");
        auto* about = child<QPushButton>(form, "cmdOK");
        QList<int> order;
        int black = 0;
        for (int i = 0; i < 9; ++i) {
            if (i > 0)
                tick(form);
            // slideIndex names the picture on screen, whatever the order.
            const int shown = Module1::slideIndex;
            order << shown;
            const QString path = f.pictures[shown - 1].first;
            QCOMPARE(form.tpic()->naturalSize, natural[path]);
            if (tile == 0)
                QVERIFY2(label->text().contains(path), qPrintable(label->text()));
            // Each cell keeps its picture's shape.
            const QSize n = natural[path];
            for (int c = 0; c < 4; ++c) {
                const ImageControl* one = cell(form, c);
                if (!one->isVisible() || one->picture() != form.tpic())
                    continue;
                QVERIFY(std::abs(one->width() * n.height() - one->height() * n.width())
                    <= 2 * std::max(n.width(), n.height()));
            }
            // Black where no picture, caption or button is.
            const QImage shot = form.grab().toImage();
            const int w = form.width(), h = form.height();
            for (const QPoint p : {QPoint(1, h / 2), QPoint(w - 2, h / 2), QPoint(w / 2, h - 2),
                     QPoint(w / 4, h - 2), QPoint(w - 2, h / 4)}) {
                bool covered = label->geometry().contains(p) || about->geometry().contains(p);
                for (int c = 0; c < 4; ++c)
                    covered = covered
                        || (cell(form, c)->isVisible() && cell(form, c)->picture()
                            && cell(form, c)->geometry().contains(p));
                if (covered)
                    continue;
                QCOMPARE(shot.pixelColor(p * shot.devicePixelRatio()), QColor(Qt::black));
                ++black;
            }
        }
        // A wide and a tall picture leave part of the window uncovered.
        QVERIFY(black > 0);
        // Three rounds of the three pictures, never one twice in a row.
        for (int round = 0; round < 3; ++round) {
            QList<int> one = order.mid(round * 3, 3);
            std::sort(one.begin(), one.end());
            QCOMPARE(one, QList<int>({1, 2, 3}));
        }
        for (int i = 1; i < order.size(); ++i)
            QVERIFY(order[i] != order[i - 1]);
    });
}

void tst_form1::stillPicturesKeptInThreeBytes_data()
{
    QTest::addColumn<QByteArray>("transition");
    QTest::addColumn<bool>("translucent");
    QTest::addColumn<bool>("compact");
    QTest::newRow("still") << QByteArray("none") << false << true;
    QTest::newRow("still, translucent") << QByteArray("none") << true << false;
    QTest::newRow("crossfade") << QByteArray("crossfade") << false << false;
    QTest::newRow("pan and zoom") << QByteArray("panzoom") << false << false;
}

void tst_form1::stillPicturesKeptInThreeBytes()
{
    QFETCH(QByteArray, transition);
    QFETCH(bool, translucent);
    QFETCH(bool, compact);
    Sandbox box;
    ShowFile f;
    const QString path = box.dir.filePath(QStringLiteral("shown.png"));
    QImage source = solid({90, 60}, QColor(200, 40, 20));
    if (translucent) {
        source.convertTo(QImage::Format_ARGB32);
        source.setPixelColor(0, 0, QColor(0, 0, 0, 0));
    }
    testdata::writeFile(path, testdata::pngBytes(source));
    f.pictures = {{path, QStringLiteral(" ")}};
    f.extras = "[Lumora]\r\nTransition=" + transition + "\r\n";
    box.write(f);
    Form1 form(box.startup(QStringLiteral("/S")));
    runShow(form, [&] {
        const QImage& kept = form.tpic()->image;
        // Three bytes a pixel for an opaque picture painted once a tick; one painted every frame
        // keeps the format that draws fastest, and transparency is never dropped.
        QCOMPARE(kept.format() == QImage::Format_RGB888, compact);
        QCOMPARE(kept.hasAlphaChannel(), translucent);
        QCOMPARE(kept.pixelColor(kept.width() / 2, kept.height() / 2), QColor(200, 40, 20));
        if (transition == "none") {
            // Painted as it was decoded.
            const QImage shot = form.grab().toImage();
            QCOMPARE(shot.pixelColor(cell(form, 0)->geometry().center() * shot.devicePixelRatio()),
                QColor(200, 40, 20));
        }
    });
}

void tst_form1::crossfadeFrames()
{
    Sandbox box;
    ShowFile f;
    f.pictures = {{box.wide, QStringLiteral("Wide")}, {box.square, QStringLiteral("Square")}};
    f.extras = "[Lumora]\r\nTransition=crossfade\r\nTransitionMs=1500\r\n";
    box.write(f);
    Form1 form(box.startup(QStringLiteral("/S")));
    runShow(form, [&] {
        auto* fade = form.findChild<FadeOverlay*>(QStringLiteral("fade"));
        auto* frames = form.findChild<QTimer*>(QStringLiteral("tmrTransition"));
        QVERIFY(fade && frames);
        // The first picture may fade in over the empty window.
        QTRY_VERIFY_WITH_TIMEOUT(!fade->running(), 10000);
        QVERIFY(!frames->isActive());
        const qreal ratio = form.devicePixelRatioF();
        const QPoint at = cell(form, 0)->geometry().center();
        const QColor red = form.grab().toImage().pixelColor(at * ratio);

        tick(form);
        // The new picture and its caption are there at once, under the old one's still.
        QVERIFY(fade->running());
        QVERIFY(frames->isActive());
        QVERIFY(child<QLabel>(form, "Label1")->text().contains(box.square));
        QCOMPARE(fade->still().size(), form.size() * ratio);
        QCOMPARE(fade->still().pixelColor(at * ratio), red);
        QVERIFY(
            form.children().indexOf(fade) < form.children().indexOf(child<QLabel>(form, "Label1")));

        // Frames sampled while it runs, each with the old picture's strength at that frame.
        QList<std::pair<qreal, QColor>> samples;
        const QMetaObject::Connection sampler = connect(frames, &QTimer::timeout, &form, [&] {
            if (fade->running())
                samples.append({fade->opacity(), form.grab().toImage().pixelColor(at * ratio)});
        });
        QTRY_VERIFY_WITH_TIMEOUT(!fade->running(), 20000);
        disconnect(sampler);
        QVERIFY(!frames->isActive());
        QVERIFY(fade->still().isNull());
        const QColor blue = form.grab().toImage().pixelColor(at * ratio);
        QVERIFY(blue.blue() > 200 && blue.red() < 50);
        int between = 0;
        qreal last = 1;
        for (const auto& [strength, colour] : samples) {
            QVERIFY(strength <= last);
            last = strength;
            if (strength > 0.05 && strength < 0.95)
                ++between;
            // The old picture over the new one, blended by its strength.
            const auto blend = [s = strength](int old, int now) { return old * s + now * (1 - s); };
            QVERIFY2(std::abs(colour.red() - blend(red.red(), blue.red())) <= 4
                    && std::abs(colour.blue() - blend(red.blue(), blue.blue())) <= 4,
                qPrintable(QStringLiteral("%1: %2").arg(strength).arg(colour.name())));
        }
        QVERIFY2(between >= 3, qPrintable(QString::number(samples.size())));
    });
}

void tst_form1::panZoomFrames()
{
    Sandbox box;
    ShowFile f;
    f.tile = 1;
    f.pictures = {{box.wide, QStringLiteral("Wide")}, {box.square, QStringLiteral("Square")}};
    f.extras = "[Lumora]\r\nTransition=panzoom\r\nTransitionMs=300\r\n";
    box.write(f);
    Form1 form(box.startup(QStringLiteral("/S")));
    runShow(form, [&] {
        auto* frames = form.findChild<QTimer*>(QStringLiteral("tmrTransition"));
        QVERIFY(frames);
        tick(form);
        const QRectF whole(0, 0, 1, 1);
        // Each quadrant's picture moves on its own, within itself, between the transitions too:
        // looked at once a frame.
        std::array<QRectF, 2> first {cell(form, 0)->source(), cell(form, 1)->source()};
        std::array<int, 2> moved {};
        QStringList faults;
        const QMetaObject::Connection watch = connect(frames, &QTimer::timeout, &form, [&] {
            for (int c = 0; c < 2; ++c) {
                const QRectF now = cell(form, c)->source();
                if (!whole.contains(now) || now.width() < 1 / 1.1 - 1e-9 || now.width() > 1)
                    faults << QStringLiteral("cell %1 shows %2,%3 %4x%5")
                                  .arg(c)
                                  .arg(now.x())
                                  .arg(now.y())
                                  .arg(now.width())
                                  .arg(now.height());
                if (now != first[std::size_t(c)])
                    ++moved[std::size_t(c)];
                first[std::size_t(c)] = now;
            }
        });
        QTRY_VERIFY_WITH_TIMEOUT(!frames->isActive() || (moved[0] >= 3 && moved[1] >= 3), 10000);
        disconnect(watch);
        QVERIFY(frames->isActive());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY(moved[0] >= 3 && moved[1] >= 3);
        // Made a tenth larger than its cell, as the nearest view shows it.
        const qreal ratio = form.devicePixelRatioF();
        for (int c = 0; c < 2; ++c) {
            const QSize made = cell(form, c)->picture()->image.size();
            const QSizeF wanted = cell(form, c)->size().toSizeF() * ratio * 1.1;
            QVERIFY2(std::abs(made.width() - wanted.width()) <= 2
                    && std::abs(made.height() - wanted.height()) <= 2,
                qPrintable(QStringLiteral("%1x%2").arg(made.width()).arg(made.height())));
        }
    });
}

void tst_form1::dateLine_data()
{
    QTest::addColumn<bool>("on");
    QTest::newRow("DateLine=1") << true;
    QTest::newRow("off") << false;
}

void tst_form1::dateLine()
{
    QFETCH(bool, on);
    Sandbox box;
    const QString dated = box.dir.filePath(QStringLiteral("dated.jpg"));
    testdata::writeFile(dated,
        testdata::jpegWithExif(testdata::jpegBytes(solid({80, 60}, Qt::blue)),
            testdata::exifDateBlock("2023:07:14 18:05:09")));
    ShowFile f;
    f.pictures = {{dated, QStringLiteral("Dated")}, {box.wide, QStringLiteral("Undated")}};
    if (on)
        f.extras = "[Lumora]\r\nDateLine=1\r\n";
    box.write(f);
    Form1 form(box.startup(QStringLiteral("/S")));
    runShow(form, [&] {
        auto* label = child<QLabel>(form, "Label1");
        QCOMPARE(form.tpic()->taken, QDateTime(QDate(2023, 7, 14), QTime(18, 5, 9)));
        const QString three = QStringLiteral("Title\r\n") + dated + QStringLiteral("\r\nDated");
        // A fourth line with the day, in the user's language.
        QCOMPARE(label->text(),
            on ? three + QStringLiteral("\r\n")
                    + QLocale().toString(QDate(2023, 7, 14), QLocale::LongFormat)
               : three);
        // A picture without a date keeps three lines.
        tick(form);
        QCOMPARE(
            label->text(), QStringLiteral("Title\r\n") + box.wide + QStringLiteral("\r\nUndated"));
    });
}

void tst_form1::emptyList()
{
    Sandbox box;
    box.write({});
    Form1 form(box.startup(QStringLiteral("/S")));
    runShow(form, [&] {
        form.tmrDisplay_Timer();
        form.tmrDisplay_Timer();
        QCOMPARE(Module1::slideIndex, 0);
        QCOMPARE(child<QLabel>(form, "Label1")->text(),
            slideshow::emptyListCaption(QStringLiteral("Title")));
        QVERIFY(!form.tpic());
        for (int i = 0; i < 4; ++i)
            QVERIFY(!cell(form, i)->picture());
    });
}

void tst_form1::folderLines()
{
    // A folder line stands for the pictures under it, read afresh at each show's start; its
    // caption line is theirs, and the caption's path is each picture's own.
    Sandbox box;
    QDir dir(box.dir.path());
    QVERIFY(dir.mkpath(QStringLiteral("trip/sub")) && dir.mkpath(QStringLiteral("empty")));
    const auto in = [&](const char* name) {
        return QDir::toNativeSeparators(dir.filePath(QString::fromLatin1(name)));
    };
    QVERIFY(QFile::copy(box.wide, in("trip/1.bmp")));
    QVERIFY(QFile::copy(box.square, in("trip/sub/2.jpg")));
    ShowFile f;
    f.pictures = {{in("trip"), "Trip"}, {in("empty"), "E"}, {box.tall, "Tall"}};
    box.write(f);
    const auto captions = [&](int ticks) {
        Form1 form(box.startup(QStringLiteral("/S")));
        QStringList seen;
        runShow(form, [&] {
            for (int i = 0; i < ticks; ++i) {
                if (i > 0)
                    tick(form);
                seen << child<QLabel>(form, "Label1")->text();
            }
        });
        return seen;
    };
    const auto caption = [](const QString& path, const char* text) -> QString {
        return QStringLiteral("Title\r\n") + path + QStringLiteral("\r\n") + QLatin1String(text);
    };
    QCOMPARE(captions(4),
        QStringList({caption(in("trip/1.bmp"), "Trip"), caption(in("trip/sub/2.jpg"), "Trip"),
            caption(box.tall, "Tall"), caption(in("trip/1.bmp"), "Trip")}));
    // A picture added to the folder is in the next show.
    QVERIFY(QFile::copy(box.tall, in("trip/1b.gif")));
    QCOMPARE(captions(2),
        QStringList({caption(in("trip/1.bmp"), "Trip"), caption(in("trip/1b.gif"), "Trip")}));
}

void tst_form1::onlyEmptyFolders()
{
    // Folders without pictures leave nothing to show, which the show then says.
    Sandbox box;
    QVERIFY(QDir(box.dir.path()).mkpath(QStringLiteral("empty")));
    ShowFile f;
    f.pictures = {{QDir::toNativeSeparators(box.dir.filePath(QStringLiteral("empty"))), " "}};
    box.write(f);
    Form1 form(box.startup(QStringLiteral("/S")));
    runShow(form, [&] {
        QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(form, "Label1")->text(),
            slideshow::emptyListCaption(QStringLiteral("Title")), 30000);
        form.tmrDisplay_Timer();
        QCOMPARE(child<QLabel>(form, "Label1")->text(),
            slideshow::emptyListCaption(QStringLiteral("Title")));
        QCOMPARE(Module1::slideIndex, 0);
        QVERIFY(!form.tpic());
    });
}

#ifdef Q_OS_UNIX
void tst_form1::windows1252PathsShowTheirFiles()
{
    // A settings file from a Windows installation beside pictures copied from its disk, whose
    // names keep their Latin-1 bytes; the second picture is there under its UTF-8 spelling only.
    Sandbox box;
    test::ByteNamedFiles files;
    const QByteArray folder = QFile::encodeName(box.dir.path()) + '/';
    files.write(folder + "\xC9t\xE9.bmp", testdata::bmpBytes(solid({90, 60}, Qt::red)));
    testdata::writeFile(box.dir.filePath(QString::fromUtf8("Noël.bmp")),
        testdata::bmpBytes(solid({90, 60}, Qt::green)));
    testdata::writeFile(box.dir.filePath(QStringLiteral("lumora.ini")),
        "Vacances \xE0 la mer\r\n 1  20000  1  2  0 \r\n 255  0  0  0  0 \r\n" + folder
            + "\xC9t\xE9.bmp\r\n" + folder + "No\xEBl.bmp\r\n\xC9t\xE9\r\n \r\n");
    Form1 form(box.startup(QStringLiteral("/S")));
    runShow(form, [&] {
        auto* label = child<QLabel>(form, "Label1");
        const QString title = QString::fromUtf8("Vacances à la mer");
        // The picture shown at start-up is the file of the line's bytes, not "not found".
        QCOMPARE(Module1::slideIndex, 1);
        QCOMPARE(label->text(),
            title + QStringLiteral("\r\n") + box.dir.filePath(QString::fromUtf8("Été.bmp"))
                + QString::fromUtf8("\r\nÉté"));
        QVERIFY(form.tpic());
        QCOMPARE(
            form.grab().toImage().pixelColor(cell(form, 0)->geometry().center()), QColor(Qt::red));
        tick(form);
        QCOMPARE(Module1::slideIndex, 2);
        QCOMPARE(label->text(),
            title + QStringLiteral("\r\n") + box.dir.filePath(QString::fromUtf8("Noël.bmp"))
                + QStringLiteral("\r\n "));
        QCOMPARE(form.grab().toImage().pixelColor(cell(form, 0)->geometry().center()),
            QColor(Qt::green));
    });
}
#endif

void tst_form1::decodesForTheCell_data()
{
    QTest::addColumn<int>("tile");
    QTest::addColumn<QSize>("natural");
    QTest::newRow("single, wide") << 0 << QSize(2400, 1800);
    QTest::newRow("single, tall") << 0 << QSize(1200, 2400);
    QTest::newRow("tile, wide") << 1 << QSize(2400, 1800);
    QTest::newRow("tile, tall") << 1 << QSize(1200, 2400);
}

void tst_form1::decodesForTheCell()
{
    QFETCH(int, tile);
    QFETCH(QSize, natural);
    Sandbox box;
    const QString photo = box.dir.filePath(QStringLiteral("photo.jpg"));
    QVERIFY(testdata::writeFile(photo, testdata::jpegBytes(testdata::photoLike(natural))));
    ShowFile f;
    f.tile = tile;
    f.pictures = {{photo, QStringLiteral(" ")}};
    box.write(f);
    Form1 form(box.startup(QStringLiteral("/S")));
    runShow(form, [&] {
        QVERIFY(form.tpic());
        QCOMPARE(form.tpic()->naturalSize, natural);
        const QSize decoded = form.tpic()->image.size();
        // In device pixels: on a high-density screen a cell covers more pixels than its size.
        const QSize shown
            = (cell(form, 0)->size().boundedTo(form.size()).toSizeF() * form.devicePixelRatioF())
                  .toSize();
        // Sharp in its cell, and far from the photograph's full size.
        QVERIFY2(decoded.width() >= shown.width() - 1 && decoded.height() >= shown.height() - 1,
            qPrintable(QStringLiteral("%1x%2 for a cell of %3x%4")
                           .arg(decoded.width())
                           .arg(decoded.height())
                           .arg(shown.width())
                           .arg(shown.height())));
        QVERIFY(decoded.width() <= 2 * shown.width() && decoded.height() <= 2 * shown.height());
        QVERIFY(decoded.width() <= natural.width() / 2);
    });
}

void tst_form1::badPictureCorpus()
{
    Sandbox box;
    const QList<testdata::BadPicture> corpus = testdata::makeBadPictureCorpus(QDir(box.dir.path()));
    QVERIFY(corpus.size() > 10);
    ShowFile f;
    for (const testdata::BadPicture& bad : corpus) {
        f.pictures.append({box.dir.filePath(bad.fileName), bad.what});
        f.pictures.append({box.square, QStringLiteral("good")});
    }
    f.pictures.append({box.missing, QStringLiteral("gone")});
    box.write(f);
    Form1 form(box.startup(QStringLiteral("/S")));
    runShow(form, [&] {
        auto* label = child<QLabel>(form, "Label1");
        // In device pixels, which a picture is made for.
        const QSize screen = (form.size().toSizeF() * form.devicePixelRatioF()).toSize();
        PictureRef before; // nothing was on screen before the first picture
        for (qsizetype i = 0; i < f.pictures.size(); ++i) {
            if (i > 0) {
                before = form.tpic();
                tick(form);
            }
            const auto& [path, what] = f.pictures[i];
            QVERIFY2(!label->text().contains(QStringLiteral("not found")) || path == box.missing,
                qPrintable(what));
            if (path == box.square) {
                // The square is on screen again; while it was held, the same picture object.
                QVERIFY(form.tpic());
                QCOMPARE(form.tpic()->naturalSize, QSize(64, 64));
                const QRgb middle = form.tpic()->image.pixel(form.tpic()->image.rect().center());
                QVERIFY(qBlue(middle) > 200 && qRed(middle) < 60 && qGreen(middle) < 60);
                QCOMPARE(cell(form, 0)->picture(), form.tpic());
                QVERIFY(cell(form, 0)->isVisible());
            } else if (form.tpic() != before) {
                // A damaged file shown in part: never larger than the screen needs.
                const QSize decoded = form.tpic()->image.size();
                QVERIFY2(decoded.width() <= 2 * screen.width() + 64
                        && decoded.height() <= 2 * screen.height() + 64,
                    qPrintable(what));
            } else if (path != box.missing) {
                // Nothing of it could be shown: the caption says so, not what it would be.
                QCOMPARE(label->text(), slideshow::cannotBeShownCaption(f.title, path));
            }
        }
        QCOMPARE(label->text(),
            QStringLiteral("Title  *** ") + box.missing + QStringLiteral(" *** not found"));
    });
}

void tst_form1::inputEndsShowWhileDecoding()
{
    Sandbox box;
    ShowFile f;
    const QString slow = box.slowGif(65535);
    f.pictures = {{box.wide, QStringLiteral(" ")}, {slow, QStringLiteral(" ")}};
    box.write(f);
    QElapsedTimer sinceKey;
    {
        Form1 form(box.startup(QStringLiteral("/S")));
        runShow(form, [&] {
            const PictureRef shown = form.tpic();
            form.tmrDisplay_Timer();
            // The tick waits for its picture without holding the window: the one on screen
            // stays, and the event loop runs on.
            QVERIFY(form.waitingForPicture());
            QCOMPARE(Module1::slideIndex, 1);
            bool loopRan = false;
            QTimer::singleShot(0, &form, [&] { loopRan = true; });
            QTRY_VERIFY_WITH_TIMEOUT(loopRan, 10000);
            QVERIFY(form.waitingForPicture());
            QCOMPARE(cell(form, 0)->picture(), shown);
            sinceKey.start();
            QTest::keyClick(child<QPushButton>(form, "cmdOK"), Qt::Key_A);
            QCOMPARE(form.exitFlag(), -1);
        });
        QVERIFY(!form.waitingForPicture());
    }
    // The decode would take half a minute; cancelled, it lets the window go at once.
    QVERIFY2(sinceKey.elapsed() < 5000, qPrintable(QString::number(sinceKey.elapsed())));
}

void tst_form1::exitDoesNotWaitForAStuckDecode()
{
    // A decoder that never looks at its stop control must not keep the program: a key ends the
    // show, and the process is gone within a second.
    Sandbox box;
    ShowFile f;
    f.pictures = {{box.wide, QStringLiteral(" ")}};
    box.write(f);
    QProcess show;
    show.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    show.start(QStringLiteral(LUMORA_STUCKSHOW), {box.dir.path()});
    QVERIFY(show.waitForStarted(10000));
    QElapsedTimer sinceKey;
    QTRY_VERIFY_WITH_TIMEOUT(show.canReadLine() || show.state() != QProcess::Running, 30000);
    sinceKey.start();
    QCOMPARE(show.readLine().trimmed(), QByteArray("key"));
    const bool ended = show.waitForFinished(5000);
    const qint64 ms = sinceKey.elapsed();
    if (!ended) {
        show.kill();
        show.waitForFinished(5000);
    }
    QVERIFY2(ended && ms < 1000,
        qPrintable(QStringLiteral("still running %1 ms after the key").arg(ms)));
    QCOMPARE(show.exitStatus(), QProcess::NormalExit);
    QCOMPARE(show.exitCode(), 0);
}

void tst_form1::slowPictureStaysItsWholeInterval_data()
{
    QTest::addColumn<int>("interval");
    QTest::newRow("decoded within the interval") << 20000;
    // A phone photo takes seconds: shown when it is ready, never given up for the interval.
    QTest::newRow("decoded for three intervals") << 1000;
}

void tst_form1::slowPictureStaysItsWholeInterval()
{
    QFETCH(int, interval);
    Sandbox box;
    ShowFile f;
    f.interval = interval;
    // About three seconds to decode on this build and machine, whatever their speed: well
    // beyond the second the check below allows, far within the decode's cap.
    const int side = std::clamp(int(std::sqrt(3000.0 / box.msPerSlowGifPixel())), 4000, 65535);
    const QString slow = box.slowGif(side);
    f.pictures = {{box.wide, QStringLiteral(" ")}, {slow, QStringLiteral("slow")}};
    box.write(f);
    Form1 form(box.startup(QStringLiteral("/S")));
    runShow(form, [&] {
        auto* timer = child<Timer>(form, "tmrDisplay");
        QSignalSpy shown(&form, &Form1::pictureShown);
        QElapsedTimer waited;
        waited.start();
        form.tmrDisplay_Timer();
        QVERIFY(form.waitingForPicture());
        QVERIFY(shown.wait(60000));
        QCOMPARE(Module1::slideIndex, 2);
        QCOMPARE(form.tpic()->naturalSize, QSize(side, side));
        QCOMPARE(
            child<QLabel>(form, "Label1")->text(), slideshow::captionText(Module1::settings, 2));
        // Its display time counts from when it appeared, not from the tick that asked for it.
        const int remaining = timer->remainingTime();
        QVERIFY2(remaining >= f.interval - 1000,
            qPrintable(QStringLiteral("%1 ms left after a decode of %2 ms")
                           .arg(remaining)
                           .arg(waited.elapsed())));
    });
}

void tst_form1::pointerRule_data()
{
    QTest::addColumn<QList<QPointF>>("moves");
    QTest::addColumn<int>("exitFlag");
    QTest::newRow("first event only records") << QList<QPointF> {{300, 200}} << 0;
    QTest::newRow("same place again") << QList<QPointF> {{300, 200}, {300, 200}} << 0;
    QTest::newRow("one twip away") << QList<QPointF> {{300, 200}, {301, 200}} << -1;
    QTest::newRow("the position is not followed")
        << QList<QPointF> {{300, 200}, {300, 200}, {300, 199.5}} << -1;
    QTest::newRow("(0, 0) is not recorded") << QList<QPointF> {{0, 0}, {15, 15}, {15, 15}} << 0;
    QTest::newRow("(0, 0), then a move") << QList<QPointF> {{0, 0}, {15, 15}, {0, 0}} << -1;
}

void tst_form1::pointerRule()
{
    QFETCH(QList<QPointF>, moves);
    QFETCH(int, exitFlag);
    Sandbox box;
    Form1 form(box.startup(QStringLiteral("/S")));
    for (const QPointF& p : moves)
        form.Form_MouseMove(Qt::NoButton, Qt::NoModifier, float(p.x()), float(p.y()));
    QCOMPARE(form.exitFlag(), exitFlag);
}

void tst_form1::inputEndsShow_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("afterTick");
    QTest::newRow("key before the first picture") << "key" << false;
    QTest::newRow("letter on the About button") << "key" << true;
    QTest::newRow("Tab on the About button") << "tab" << true;
    // As the window system delivers it: the show holds the keyboard grab.
    QTest::newRow("Tab through the grab") << "tab through grab" << true;
    QTest::newRow("Shift+Tab through the grab") << "backtab through grab" << true;
    QTest::newRow("click on a picture") << "click" << true;
    QTest::newRow("right button over the About button") << "right on button" << true;
    QTest::newRow("moves over a picture") << "moves" << true;
    QTest::newRow("moves over the About button") << "moves on button" << true;
    QTest::newRow("wheel") << "wheel" << true;
    // A touch screen's tap reaches the window as the mouse press Qt makes of it.
    QTest::newRow("touch on a picture") << "touch" << true;
}

void tst_form1::inputEndsShow()
{
    QFETCH(QString, input);
    QFETCH(bool, afterTick);
    Sandbox box;
    ShowFile f;
    // Without a picture to show, the About button never comes.
    f.pictures = {{afterTick ? box.wide : box.missing, QStringLiteral(" ")}};
    box.write(f);
    Form1 form(box.startup(QStringLiteral("/S")));
    runShow(form, [&] {
        auto* about = child<QPushButton>(form, "cmdOK");
        QCOMPARE(about->isVisible(), afterTick);
        QCOMPARE(form.exitFlag(), 0);
        const QPoint onPicture = cell(form, 0)->geometry().center();
        if (input == QLatin1String("key")) {
            QTest::keyClick(afterTick ? static_cast<QWidget*>(about) : &form, Qt::Key_A);
        } else if (input == QLatin1String("tab")) {
            QTest::keyClick(about, Qt::Key_Tab);
        } else if (input == QLatin1String("tab through grab")) {
            QCOMPARE(QWidget::keyboardGrabber(), &form);
            QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
        } else if (input == QLatin1String("backtab through grab")) {
            QTest::keyClick(form.windowHandle(), Qt::Key_Tab, Qt::ShiftModifier);
        } else if (input == QLatin1String("click")) {
            QTest::mouseClick(&form, Qt::LeftButton, {}, onPicture);
        } else if (input == QLatin1String("right on button")) {
            QTest::mousePress(about, Qt::RightButton, {}, QPoint(5, 5));
        } else if (input == QLatin1String("moves")) {
            // Pictures and caption let the mouse through to the window.
            QCOMPARE(form.childAt(onPicture), nullptr);
            move(&form, onPicture);
            move(&form, onPicture + QPoint(3, 2));
        } else if (input == QLatin1String("moves on button")) {
            QCOMPARE(form.childAt(about->geometry().center()), about);
            move(about, QPoint(5, 5));
            move(about, QPoint(9, 9));
        } else if (input == QLatin1String("wheel")) {
            QWheelEvent wheel(onPicture, form.mapToGlobal(QPointF(onPicture)), {}, {0, 120},
                Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&form, &wheel);
        } else if (input == QLatin1String("touch")) {
            static QPointingDevice* const touchScreen = QTest::createTouchDevice();
            QTest::touchEvent(form.windowHandle(), touchScreen).press(0, onPicture);
            QTest::touchEvent(form.windowHandle(), touchScreen).release(0, onPicture);
        }
        QCOMPARE(form.exitFlag(), -1);
    });
    QVERIFY(!child<Timer>(form, "tmrDisplay")->isEnabled());
    QVERIFY(child<Timer>(form, "tmrExit")->isEnabled());
}

void tst_form1::aboutButtonOpensPanelOverShow_data()
{
    QTest::addColumn<bool>("throughWindow");
    QTest::newRow("Space on the button") << false;
    // As the window system delivers it: the show holds the keyboard grab.
    QTest::newRow("Space through the grab") << true;
}

void tst_form1::aboutButtonOpensPanelOverShow()
{
    QFETCH(bool, throughWindow);
    Sandbox box;
    ShowFile f;
    f.interval = 1000; // the show goes on behind the panel
    f.pictures = {{box.wide, QStringLiteral(" ")}, {box.square, QStringLiteral(" ")}};
    box.write(f);
    Form1 form(box.startup(QStringLiteral("/S")));
    QSignalSpy unloaded(&form, &Form1::unloaded);
    bool opened = false;
    runShow(form, [&] {
        auto* about = child<QPushButton>(form, "cmdOK");
        QTimer::singleShot(0, &form, [&] {
            auto* panel = qobject_cast<lmreg*>(QApplication::activeModalWidget());
            if (!panel)
                return;
            opened = true;
            QCOMPARE(form.exitFlag(), -1);
            const int shown = Module1::slideIndex;
            QTRY_VERIFY_WITH_TIMEOUT(Module1::slideIndex != shown, 15000);
            QTest::keyClick(panel, Qt::Key_Escape);
        });
        QCOMPARE(QWidget::keyboardGrabber(), &form);
        // Returns once the panel is closed.
        if (throughWindow)
            QTest::keyClick(form.windowHandle(), Qt::Key_Space);
        else
            QTest::keyClick(about, Qt::Key_Space);
        QVERIFY(!QApplication::activeModalWidget());
    });
    QVERIFY(opened);
    // The exit timer unloads the window once the loop has stopped.
    QTRY_VERIFY(!form.isLoaded());
    QCOMPARE(unloaded.count(), 1);
    QVERIFY(!form.isVisible());
}

void tst_form1::wholeProgramRunsAndExits()
{
    Sandbox box;
    ShowFile f;
    f.pictures = {{box.tall, QStringLiteral(" ")}};
    box.write(f);
    ScriptedMsgBox msgbox;
    bool sawShow = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* form = qobject_cast<Form1*>(w); form && form->isVisible()) {
                sawShow = true;
                form->tmrDisplay_Timer();
                QTest::keyClick(child<QPushButton>(*form, "cmdOK"), Qt::Key_Q);
            }
        }
    });
    QCOMPARE(runSaver(box.startup(QStringLiteral("/S"))), 0);
    QVERIFY(sawShow);
    QVERIFY(msgbox.prompts().isEmpty());
}

void tst_form1::aboutPanel()
{
    Shell::ScriptedShell shell;
    ScriptedMsgBox msgbox;
    lmreg panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCOMPARE(panel.size(), QSize(Twips::toPixels(5850), Twips::toPixels(4995)));
    QCOMPARE(panel.palette().color(QPalette::Window), QColor(255, 255, 0));
    QVERIFY(panel.windowFlags() & Qt::FramelessWindowHint);
    const QPointF centre = cmnfunc::centeredPosition(
        Twips::screenSize(), {Twips::fromPixels(panel.width()), Twips::fromPixels(panel.height())});
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint expected
        = screen.topLeft() + QPoint(Twips::toPixels(centre.x()), Twips::toPixels(centre.y()));
    QCOMPARE(panel.pos(), expected);
    QVERIFY((panel.frameGeometry().center() - screen.center()).manhattanLength() <= 2);

    auto* exit = child<QPushButton>(panel, "Command1");
    auto* first = child<QPushButton>(panel, "Command5");
    auto* second = child<QPushButton>(panel, "Command6");
    auto* third = child<QPushButton>(panel, "Command3");
    QCOMPARE(exit->text(), QStringLiteral(" Exit"));
    QVERIFY(exit->isDefault());
    QCOMPARE(exit->geometry(), Twips::toPixels(QRectF(3120, 3480, 2175, 495)));
    QCOMPARE(first->geometry(), Twips::toPixels(QRectF(600, 2760, 2175, 495)));
    QCOMPARE(
        child<QLabel>(panel, "Label1")->palette().color(QPalette::WindowText), QColor(255, 0, 255));
    // Focus order Exit, third link, first link, second link; the labels take no focus.
    QCOMPARE(panel.focusWidget(), exit);
    for (QPushButton* next : {third, first, second, exit}) {
        QTest::keyClick(panel.focusWidget(), Qt::Key_Tab);
        QCOMPARE(panel.focusWidget(), next);
    }
    QCOMPARE(child<QLabel>(panel, "Label3")->focusPolicy(), Qt::NoFocus);
    for (QPushButton* link : {first, second, third}) {
        QVERIFY(!link->toolTip().isEmpty());
        QVERIFY(!link->text().trimmed().isEmpty());
    }

    // Each link asks the shell every time, and the panel stays; with no browser nothing shows.
    QTest::mouseClick(second, Qt::LeftButton);
    QTest::mouseClick(second, Qt::LeftButton);
    shell.setResult(false);
    QTest::mouseClick(third, Qt::LeftButton);
    QTest::mouseClick(first, Qt::LeftButton);
    QCOMPARE(shell.opened(),
        (QStringList {
            lmreg::command6Url, lmreg::command6Url, lmreg::command3Url, lmreg::command5Url}));
    for (const QString& url : shell.opened())
        QVERIFY(url.startsWith(QStringLiteral("https://zorvik.example/")));
    QVERIFY(panel.isVisible());
    QVERIFY(msgbox.prompts().isEmpty());

    // Reopened, it is centred again.
    panel.hide();
    panel.move(3, 4);
    panel.show();
    QCOMPARE(panel.pos(), expected);
}

void tst_form1::aboutPanelKeys()
{
    Shell::ScriptedShell shell;
    {
        lmreg panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QTest::keyClick(&panel, Qt::Key_Escape);
        QVERIFY(!panel.isVisible());
    }
    {
        lmreg panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // Enter on a link opens it and leaves the panel open; Enter on Exit closes it.
        auto* link = child<QPushButton>(panel, "Command5");
        link->setFocus();
        QTest::keyClick(link, Qt::Key_Return);
        QCOMPARE(shell.opened(), QStringList {lmreg::command5Url});
        QVERIFY(panel.isVisible());
        child<QPushButton>(panel, "Command1")->setFocus();
        QTest::keyClick(child<QPushButton>(panel, "Command1"), Qt::Key_Return);
        QVERIFY(!panel.isVisible());
        QCOMPARE(shell.opened().size(), 1);
    }
}

void tst_form1::openLink()
{
    Shell::ScriptedShell shell;
    const QString target = QStringLiteral("https://zorvik.example/a page?x=1&y=2");
    Hyperlnk::openLink(target);
    QCOMPARE(shell.opened(), QStringList {target});
}

QTEST_MAIN(tst_form1)
#include "tst_form1.moc"
