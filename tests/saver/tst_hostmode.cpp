// The show window in a host's window and on several screens, on the offscreen platform: what
// start-up leaves out inside a host, the settings error as the caption, the show following the
// host's size, the end signals, and the black windows' input reaching the show's rules.
#include "badpictures.h"
#include "captionlabel.h"
#include "endsignals.h"
#include "fadeoverlay.h"
#include "form1.h"
#include "imagecontrol.h"
#include "module1.h"
#include "msgbox.h"
#include "timer.h"
#include "twips.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <csignal>

using namespace lumora;

namespace {

volatile std::sig_atomic_t lastRaised = 0;

/// A program folder; with `picture`, a "lumora.ini" that shows it.
struct Sandbox
{
    QTemporaryDir dir;
    QString picture = dir.filePath(QStringLiteral("wide.bmp"));

    explicit Sandbox(bool withSettings = true)
    {
        QImage image(90, 60, QImage::Format_RGB32);
        image.fill(Qt::red);
        testdata::writeFile(picture, testdata::bmpBytes(image));
        if (withSettings) {
            testdata::writeFile(dir.filePath(QStringLiteral("lumora.ini")),
                "Title\r\n 1  20000  1  1  0 \r\n 255  0  0  0  0 \r\n" + picture.toUtf8()
                    + "\r\n \r\n");
        }
    }
};

/// Runs the show with `during` called from inside its loop, then ends it as a signal does.
void runShow(Form1& form, const std::function<void()>& during)
{
    QTimer::singleShot(0, &form, [&] {
        QTRY_VERIFY_WITH_TIMEOUT(!form.waitingForPicture(), 30000);
        during();
        form.endShow();
    });
    form.Form_Load();
}

/// A pointer movement over `window`, delivered even where the pointer already is: the platform
/// would drop that one, and it is the case the rule is about.
void move(QWidget* window, QPoint at)
{
    QMouseEvent event(QEvent::MouseMove, at, window->mapToGlobal(QPointF(at)), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

/// Gives `window` the input that `steps` names, one word a step: "move" (or "same") to one
/// place, "elsewhere" to another, "click", "key".
void give(QWidget* window, const QString& steps)
{
    for (const QString& step : steps.split(QLatin1Char(' '))) {
        if (step == QLatin1String("move") || step == QLatin1String("same"))
            move(window, {100, 100});
        if (step == QLatin1String("elsewhere"))
            move(window, {140, 120});
        if (step == QLatin1String("click"))
            QTest::mouseClick(window, Qt::LeftButton, {}, {50, 50});
        if (step == QLatin1String("key"))
            QTest::keyClick(window, Qt::Key_A);
    }
}

QWidget* blackWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("blackout") && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

class tst_hostmode : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void insideHostWindow();
    void nothingToShow_data();
    void nothingToShow();
    void noticeEndsOnInput_data();
    void noticeEndsOnInput();
    void captionScalesWithHost();
    void endShowClosesAboutPanel();
    void endSignals_data();
    void endSignals();
    void blackWindowInput_data();
    void blackWindowInput();
    void picturesOnOtherScreens();
    void extrasInsideHostWindow();
    void continuesOverSuccessiveRuns_data();
    void continuesOverSuccessiveRuns();
};

void tst_hostmode::insideHostWindow()
{
    Sandbox box;
    QWindow host;
    host.resize(400, 300);
    host.show();
    int copyChecks = 0;
    Form1 form({box.dir.path(), QString(), [&] { return ++copyChecks, true; }, &host, {400, 300}});
    bool ran = false;
    runShow(form, [&] {
        ran = true;
        // No second-copy check, and the window is the host's size, a child of the host's.
        QCOMPARE(copyChecks, 0);
        QCOMPARE(form.size(), QSize(400, 300));
        QCOMPARE(form.windowHandle()->parent(), &host);
        QVERIFY(form.tpic());
        // No About button, and the input is the host's: nothing here ends the show.
        QVERIFY(!form.findChild<QPushButton*>(QStringLiteral("cmdOK"))->isVisible());
        QTest::mouseMove(&form, {10, 10});
        QTest::mouseMove(&form, {200, 150});
        QTest::mouseClick(&form, Qt::LeftButton, {}, {30, 30});
        QTest::keyClick(&form, Qt::Key_A);
        QCOMPARE(form.exitFlag(), qint16(0));
        QCOMPARE(blackWindow(), nullptr);
        // The host's new size: the picture is laid out again at once for its new height.
        form.hostResized({600, 400});
        QCOMPARE(form.size(), QSize(600, 400));
        auto* cell = form.findChild<QWidget*>(QStringLiteral("Image1_0"));
        QCOMPARE(cell->height(), 400);
        QCOMPARE(cell->width(), 600);
        // The caption wraps at 95 % of the new width.
        QCOMPARE(form.findChild<QLabel*>(QStringLiteral("Label1"))->width(), 570);
    });
    QVERIFY(ran);
    QCOMPARE(form.exitFlag(), qint16(-1));
}

void tst_hostmode::nothingToShow_data()
{
    QTest::addColumn<bool>("inHost");
    QTest::addColumn<QByteArray>("file"); // null: there is none
    QTest::addColumn<QString>("howTo");
    const QByteArray noPictures("Title\r\n 1  5000  1  0  0 \r\n 255  0  0  0  0 \r\n");
    QTest::newRow("host, no file") << true << QByteArray() << "lumorasetup";
    QTest::newRow("host, no pictures") << true << noPictures << "lumora /C";
    QTest::newRow("host, unreadable") << true << QByteArray("Title\r\n 1  5000 ") << "lumorasetup";
    QTest::newRow("full screen, no pictures") << false << noPictures << "lumora /C";
    // A saver started on idle time has no one to answer a message box: it says it here too.
    QTest::newRow("full screen, no file") << false << QByteArray() << "lumorasetup";
    QTest::newRow("full screen, unreadable")
        << false << QByteArray("Title\r\n 1  5000 ") << "lumorasetup";
}

void tst_hostmode::nothingToShow()
{
    // A first run says which file it looked for and how to choose pictures, in text that can
    // be read, over the whole window; no message box where no one could answer it.
    QFETCH(bool, inHost);
    QFETCH(QByteArray, file);
    QFETCH(QString, howTo);
    Sandbox box(false);
    const QString ini = box.dir.filePath(QStringLiteral("lumora.ini"));
    if (!file.isNull())
        testdata::writeFile(ini, file);
    ScriptedMsgBox msgbox;
    QWindow host;
    host.resize(320, 200);
    Form1::Startup startup {box.dir.path(), QStringLiteral("/S"), [] { return false; }};
    if (inHost) {
        startup.host = &host;
        startup.hostSize = {320, 200};
    }
    Form1 form(startup);
    QString text;
    bool ticking = true, captionShown = true;
    QRect area;
    QColor ink, paper;
    QImage shot;
    QTimer::singleShot(0, &form, [&] {
        auto* notice = form.findChild<CaptionLabel*>(QStringLiteral("notice"));
        QVERIFY(notice && notice->isVisible());
        text = notice->text();
        area = notice->geometry();
        ink = notice->palette().color(notice->foregroundRole());
        paper = notice->palette().color(notice->backgroundRole());
        shot = notice->grab().toImage();
        ticking = form.findChild<Timer*>(QStringLiteral("tmrDisplay"))->isEnabled();
        captionShown = form.findChild<QLabel*>(QStringLiteral("Label1"))->isVisible();
        form.endShow();
    });
    form.Form_Load();
    QVERIFY(msgbox.prompts().isEmpty());
    QVERIFY2(text.contains(ini), qPrintable(text));
    QVERIFY2(text.contains(howTo), qPrintable(text));
    QVERIFY(!ticking);
    QVERIFY(!captionShown);
    QCOMPARE(area, form.rect());
    QVERIFY2(contrastRatio(ink, paper) >= 4.5, qPrintable(ink.name() + " on " + paper.name()));
    // Drawn in those colours: the text's own, and the background at the corner.
    QCOMPARE(shot.pixelColor(1, 1), paper);
    int inked = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            inked += shot.pixelColor(x, y) == ink ? 1 : 0;
    QVERIFY2(inked > 100, qPrintable(QString::number(inked)));
}

void tst_hostmode::captionScalesWithHost()
{
    // The primary screen is 800 x 600 pixels.
    const auto points = [](Form1& form) {
        return form.findChild<QLabel*>(QStringLiteral("Label1"))->font().pointSizeF();
    };
    const auto height
        = [](Form1& form) { return form.findChild<QLabel*>(QStringLiteral("Label1"))->height(); };
    Sandbox box;
    {
        Form1 form({box.dir.path(), QStringLiteral("/S"), [] { return false; }});
        runShow(form, [&] {
            QCOMPARE(points(form), 13.5);
            QCOMPARE(height(form), Twips::toPixels(2055.0));
        });
    }
    QWindow host;
    host.resize(600, 400);
    host.show();
    Form1 form({box.dir.path(), QString(), [] { return false; }, &host, {600, 400}});
    runShow(form, [&] {
        // Two thirds of the screen's height: two thirds of the caption.
        QCOMPARE(points(form), 9.0);
        QCOMPARE(height(form), Twips::toPixels(2055.0 * 400 / 600));
        // The preview's size stops at 7 points; full size again at the screen's size.
        form.hostResized({200, 150});
        QCOMPARE(points(form), 7.0);
        form.hostResized({800, 600});
        QCOMPARE(points(form), 13.5);
        QCOMPARE(height(form), Twips::toPixels(2055.0));
    });
}

void tst_hostmode::endShowClosesAboutPanel()
{
    // A signal while the About panel is open: the panel closes and the show ends.
    Sandbox box;
    Form1 form({box.dir.path(), QStringLiteral("/S"), [] { return false; }});
    bool panelSeen = false;
    QTimer::singleShot(0, &form, [&] {
        QTRY_VERIFY_WITH_TIMEOUT(!form.waitingForPicture(), 30000);
        QTimer::singleShot(0, &form, [&] {
            panelSeen = QApplication::activeModalWidget() != nullptr;
            form.endShow();
        });
        form.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    form.Form_Load();
    QVERIFY(panelSeen);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(form.exitFlag(), qint16(-1));
}

void tst_hostmode::endSignals_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void tst_hostmode::endSignals()
{
    QFETCH(int, signalNumber);
    // Whatever handled the signal before is back once the object is gone.
    struct sigaction before = {}, mine = {};
    mine.sa_handler = [](int number) { lastRaised = number; };
    sigemptyset(&mine.sa_mask);
    QCOMPARE(::sigaction(signalNumber, &mine, &before), 0);
    lastRaised = 0;
    {
        EndSignals signals;
        QSignalSpy received(&signals, &EndSignals::received);
        QCOMPARE(signals.receivedSignal(), std::nullopt);
        QCOMPARE(::raise(signalNumber), 0);
        // Asked before the event loop has run: the one that came is known all the same, as
        // when it arrives while the show is ending.
        QCOMPARE(signals.receivedSignal(), std::optional<int>(signalNumber));
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).toInt(), signalNumber);
        QCOMPARE(int(lastRaised), 0);
    }
    QCOMPARE(::raise(signalNumber), 0);
    QCOMPARE(int(lastRaised), signalNumber);
    ::sigaction(signalNumber, &before, nullptr);
}

void tst_hostmode::noticeEndsOnInput_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("ends");
    QTest::newRow("first movement only records") << QStringLiteral("move") << false;
    QTest::newRow("movement elsewhere") << QStringLiteral("move elsewhere") << true;
    QTest::newRow("click") << QStringLiteral("click") << true;
    QTest::newRow("key") << QStringLiteral("key") << true;
}

void tst_hostmode::noticeEndsOnInput()
{
    // No settings file at all: the notice over the whole window ends as the show does.
    QFETCH(QString, input);
    QFETCH(bool, ends);
    Sandbox box(false);
    ScriptedMsgBox msgbox;
    Form1 form({box.dir.path(), QStringLiteral("/S"), [] { return false; }});
    qint16 flag = 0;
    runShow(form, [&] {
        auto* notice = form.findChild<CaptionLabel*>(QStringLiteral("notice"));
        QVERIFY(notice && notice->isVisible());
        QCOMPARE(notice->geometry(), form.rect());
        QVERIFY(form.isVisible());
        QCOMPARE(form.exitFlag(), qint16(0));
        give(&form, input);
        flag = form.exitFlag();
    });
    QCOMPARE(flag != 0, ends);
    QVERIFY(msgbox.prompts().isEmpty());
}

void tst_hostmode::blackWindowInput_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("ends");
    QTest::newRow("first movement only records") << QStringLiteral("move") << false;
    QTest::newRow("same place again") << QStringLiteral("move same") << false;
    QTest::newRow("movement elsewhere") << QStringLiteral("move elsewhere") << true;
    QTest::newRow("click") << QStringLiteral("click") << true;
    QTest::newRow("key") << QStringLiteral("key") << true;
}

void tst_hostmode::blackWindowInput()
{
    QFETCH(QString, input);
    QFETCH(bool, ends);
    QCOMPARE(QGuiApplication::screens().size(), 2);
    Sandbox box;
    Form1 form({box.dir.path(), QStringLiteral("/S"), [] { return false; }});
    qint16 flag = 0;
    runShow(form, [&] {
        QScreen* primary = QGuiApplication::primaryScreen();
        QCOMPARE(form.geometry(), primary->geometry());
        QWidget* black = blackWindow();
        QVERIFY(black);
        QScreen* other = QGuiApplication::screens().at(primary == QGuiApplication::screens()[0]);
        QCOMPARE(black->geometry(), other->geometry());
        QCOMPARE(black->palette().color(QPalette::Window), QColor(Qt::black));
        give(black, input);
        flag = form.exitFlag();
    });
    QCOMPARE(flag != 0, ends);
    // The black windows go with the show.
    QTRY_COMPARE(blackWindow(), nullptr);
}

void tst_hostmode::picturesOnOtherScreens()
{
    QCOMPARE(QGuiApplication::screens().size(), 2);
    Sandbox box(false);
    // Three pictures told apart by their size.
    QStringList paths;
    QByteArray ini = "Title\r\n 1  20000  1  3  0 \r\n 255  0  0  0  0 \r\n";
    for (int i = 0; i < 3; ++i) {
        QImage image(40 + 10 * i, 30, QImage::Format_RGB32);
        image.fill(Qt::blue);
        paths << box.dir.filePath(QStringLiteral("p%1.bmp").arg(i + 1));
        testdata::writeFile(paths.back(), testdata::bmpBytes(image));
        ini += paths.back().toUtf8() + "\r\n";
    }
    ini += " \r\n \r\n \r\n[Lumora]\r\nTransition=crossfade\r\nTransitionMs=2500\r\n"
           "OtherScreens=pictures\r\nBackground=black\r\n";
    testdata::writeFile(box.dir.filePath(QStringLiteral("lumora.ini")), ini);
    Form1 form({box.dir.path(), QStringLiteral("/S"), [] { return false; }});
    qint16 flag = 0;
    runShow(form, [&] {
        QWidget* other = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("otherscreen") && w->isVisible())
                other = w;
        // The analyzer cannot see that a failed check returns.
        if (!other)
            QFAIL("no other screen's window");
        QScreen* primary = QGuiApplication::primaryScreen();
        QScreen* second = QGuiApplication::screens().at(primary == QGuiApplication::screens()[0]);
        QCOMPARE(other->geometry(), second->geometry());
        QCOMPARE(blackWindow(), nullptr);
        auto* cell = other->findChild<ImageControl*>(QStringLiteral("Image1_0"));
        QVERIFY(cell);
        const auto widthShown
            = [&] { return cell->picture() ? cell->picture()->naturalSize.width() : 0; };
        // The picture after the main screen's, in the other screen's own layout.
        QCOMPARE(form.tpic()->naturalSize.width(), 40);
        QTRY_COMPARE_WITH_TIMEOUT(widthShown(), 50, 10000);
        QVERIFY(cell->isVisible());
        QCOMPARE(cell->height(), second->geometry().height());
        QCOMPARE(cell->width(), second->geometry().height() * 50 / 30);
        // Each tick moves both on, wrapping, and the other screen blends too.
        auto* fade = other->findChild<FadeOverlay*>(QStringLiteral("fade"));
        QVERIFY(fade);
        for (const auto& [main, beside] : {std::pair {50, 60}, std::pair {60, 40}}) {
            QTRY_VERIFY_WITH_TIMEOUT(!fade->running(), 10000);
            form.tmrDisplay_Timer();
            QTRY_COMPARE_WITH_TIMEOUT(form.tpic()->naturalSize.width(), main, 10000);
            QTRY_COMPARE_WITH_TIMEOUT(widthShown(), beside, 10000);
            QVERIFY(fade->running());
        }
        QTRY_VERIFY_WITH_TIMEOUT(!fade->running(), 10000);
        // Input there still ends the show.
        QTest::mouseClick(other, Qt::LeftButton, {}, {50, 50});
        flag = form.exitFlag();
    });
    QVERIFY(flag != 0);
}

void tst_hostmode::extrasInsideHostWindow()
{
    Sandbox box(false);
    QImage tall(30, 90, QImage::Format_RGB32);
    tall.fill(Qt::green);
    const QString second = box.dir.filePath(QStringLiteral("tall.bmp"));
    testdata::writeFile(second, testdata::bmpBytes(tall));
    testdata::writeFile(box.dir.filePath(QStringLiteral("lumora.ini")),
        "Title\r\n 1  20000  1  2  0 \r\n 255  0  0  0  0 \r\n" + box.picture.toUtf8() + "\r\n"
            + second.toUtf8()
            + "\r\n \r\n \r\n[Lumora]\r\nTransition=crossfade\r\nTransitionMs=300\r\n"
              "Background=black\r\nKeepProportions=1\r\nOtherScreens=pictures\r\n");
    QWindow host;
    host.resize(400, 300);
    host.show();
    Form1 form({box.dir.path(), QString(), [] { return true; }, &host, {400, 300}});
    runShow(form, [&] {
        auto* fade = form.findChild<FadeOverlay*>(QStringLiteral("fade"));
        QVERIFY(fade);
        QTRY_VERIFY_WITH_TIMEOUT(!fade->running(), 10000);
        bool faded = false;
        const auto watch
            = QObject::connect(&form, &Form1::pictureShown, [&] { faded = fade->running(); });
        const QSize natural = form.tpic()->naturalSize;
        form.tmrDisplay_Timer();
        QTRY_VERIFY_WITH_TIMEOUT(form.tpic()->naturalSize != natural, 10000);
        QObject::disconnect(watch);
        // The transition runs in the host's window too, and ends.
        QVERIFY(faded);
        QTRY_VERIFY_WITH_TIMEOUT(!fade->running(), 10000);
        // The tall picture twice, each copy in its own half and in its own shape, on black.
        auto* left = form.findChild<QWidget*>(QStringLiteral("Image1_0"));
        auto* right = form.findChild<QWidget*>(QStringLiteral("Image1_1"));
        QVERIFY(left->isVisible() && right->isVisible());
        QCOMPARE(left->geometry(), QRect(50, 0, 100, 300));
        QCOMPARE(right->geometry(), QRect(250, 0, 100, 300));
        const QImage shot = form.grab().toImage();
        QCOMPARE(shot.pixelColor(200, 150), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(100, 150), QColor(Qt::green));
        // A host's window is one screen's worth: no windows on the other screens.
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible() || w == &form || w->objectName() != "otherscreen",
                qPrintable(w->objectName()));
    });
}

QTEST_MAIN(tst_hostmode)
#include "tst_hostmode.moc"

void tst_hostmode::continuesOverSuccessiveRuns_data()
{
    QTest::addColumn<bool>("inHost");
    QTest::addColumn<QByteArray>("extras");
    QTest::addColumn<QList<int>>("firsts"); // the first picture of each run
    const QList<int> continuing {1, 3, 5, 2, 4};
    const QList<int> fromTheStart {1, 1, 1, 1, 1};
    QTest::newRow("in a host, by default") << true << QByteArray() << continuing;
    QTest::newRow("in a host, Continue=0")
        << true << QByteArray("[Lumora]\r\nContinue=0\r\n") << fromTheStart;
    QTest::newRow("full screen, by default") << false << QByteArray() << fromTheStart;
    QTest::newRow("full screen, Continue=1")
        << false << QByteArray("[Lumora]\r\nContinue=1\r\n") << continuing;
    // No order to name: each run's pictures go on the shuffled rounds of the one before.
    QTest::newRow("in a host, shuffled")
        << true << QByteArray("[Lumora]\r\nShuffle=1\r\n") << QList<int> {0, 0, 0, 0, 0};
}

void tst_hostmode::continuesOverSuccessiveRuns()
{
    // A saver manager's cycle restarts the saver every few minutes: each run shows two
    // pictures here, and the next run goes on after them, through the whole list, a folder
    // line's pictures among them, and round again.
    QFETCH(bool, inHost);
    QFETCH(QByteArray, extras);
    QFETCH(QList<int>, firsts);
    QTemporaryDir dir;
    QTemporaryDir state;
    QByteArray list;
    QStringList names;
    for (const char* name : {"1.bmp", "2.bmp", "folder/3.bmp", "folder/sub/4.bmp", "5.bmp"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QImage image(60, 40, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(testdata::writeFile(path, testdata::bmpBytes(image)));
        names << QDir::toNativeSeparators(path);
    }
    for (const QString& line :
        {names[0], names[1], dir.filePath(QStringLiteral("folder")), names[4]})
        list += line.toUtf8() + "\r\n";
    const QByteArray ini = "Title\r\n 1  20000  1  4  0 \r\n 255  0  0  0  0 \r\n" + list
        + " \r\n \r\n \r\n \r\n" + extras;
    QVERIFY(testdata::writeFile(dir.filePath(QStringLiteral("lumora.ini")), ini));

    QWindow host;
    host.resize(400, 300);
    QList<int> seen;
    for (const int first : firsts) {
        Form1::Startup startup {dir.path(), QStringLiteral("/S"), [] { return false; }};
        if (inHost) {
            host.show();
            startup.host = &host;
            startup.hostSize = {400, 300};
        }
        startup.stateFolder = state.filePath(QStringLiteral("lumora"));
        Form1 form(std::move(startup));
        QList<int> shown;
        QStringList captions;
        runShow(form, [&] {
            QTRY_VERIFY_WITH_TIMEOUT(Module1::slideIndex > 0, 30000);
            shown << Module1::slideIndex;
            form.tmrDisplay_Timer();
            QTRY_VERIFY_WITH_TIMEOUT(Module1::slideIndex != shown.last(), 30000);
            shown << Module1::slideIndex;
            captions << form.findChild<QLabel*>(QStringLiteral("Label1"))->text();
        });
        // The caption names the picture itself, a folder line's too.
        QVERIFY2(captions.last().contains(names[shown.last() - 1]), qPrintable(captions.last()));
        seen << shown;
        if (first == 0)
            continue;
        QCOMPARE(shown, (QList<int> {first, first % int(names.size()) + 1}));
    }
    // Shuffled: the ten pictures of five runs are two whole rounds, never one twice in a row.
    if (firsts.constFirst() == 0) {
        for (int round = 0; round < 2; ++round) {
            QList<int> pictures = seen.mid(round * 5, 5);
            std::sort(pictures.begin(), pictures.end());
            QCOMPARE(pictures, (QList<int> {1, 2, 3, 4, 5}));
        }
        for (qsizetype i = 1; i < seen.size(); ++i)
            QVERIFY(seen[i] != seen[i - 1]);
    }
    // Kept beside the settings, never in them.
    QFile file(dir.filePath(QStringLiteral("lumora.ini")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), ini);
}
