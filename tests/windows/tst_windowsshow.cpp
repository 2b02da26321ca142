// The show's loop on Windows' event dispatcher, which hands queued events over at the start of
// a pass and then sleeps until the next message: input handled there must still end the show
// at once. Run under Wine.
#include "form1.h"
#include "testutil.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

using namespace lumora;

namespace {

/// The show makes its folder the working directory, and Windows removes no folder that is one.
struct WorkingDirectoryKept
{
    const QString path = QDir::currentPath();
    ~WorkingDirectoryKept() { QDir::setCurrent(path); }
};

} // namespace

class tst_WindowsShow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void queuedInputEndsShow_data();
    void queuedInputEndsShow();
};

void tst_WindowsShow::queuedInputEndsShow_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("two pointer movements") << QStringLiteral("moves");
    QTest::newRow("button press") << QStringLiteral("press");
    QTest::newRow("key") << QStringLiteral("key");
    QTest::newRow("wheel") << QStringLiteral("wheel");
}

void tst_WindowsShow::queuedInputEndsShow()
{
    QFETCH(QString, input);
    QTemporaryDir dir;
    const WorkingDirectoryKept kept;
    // No pictures: the show shows its notice and has no timer of its own to wake its loop.
    test::writeAll(dir.filePath(QStringLiteral("lumora.ini")),
        "Title\r\n 1  20000  1  0  0 \r\n 255  0  0  0  0 \r\n");
    Form1 form({dir.path(), QStringLiteral("/S"), [] { return false; }});
    // Posted from a timer's message, the events reach the form at the start of the loop's
    // next pass, as the window system's mouse input does.
    QTimer post;
    post.setSingleShot(true);
    connect(&post, &QTimer::timeout, &form, [&] {
        const QPointF at(40, 30);
        const QPointF global = form.mapToGlobal(at);
        const auto send = [&form](QEvent* event) { QCoreApplication::postEvent(&form, event); };
        if (input == QLatin1String("moves")) {
            // The first records where the pointer is; the second, elsewhere, ends the show.
            send(new QMouseEvent(
                QEvent::MouseMove, at, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier));
            send(new QMouseEvent(QEvent::MouseMove, at + QPointF(3, 2), global + QPointF(3, 2),
                Qt::NoButton, Qt::NoButton, Qt::NoModifier));
        } else if (input == QLatin1String("press")) {
            send(new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                Qt::LeftButton, Qt::NoModifier));
        } else if (input == QLatin1String("key")) {
            send(new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
        } else {
            send(new QWheelEvent(
                at, global, {}, {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false));
        }
    });
    post.start(100);
    // Only a loop that sleeps on after the input waits this long; the watchdog then ends the
    // show so that the test can report it.
    bool sleptOn = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, &form, [&] {
        sleptOn = true;
        form.endShow();
    });
    watchdog.start(20000);
    form.Form_Load();
    QVERIFY2(!post.isActive(), "the show ended before its input came");
    QVERIFY2(!sleptOn, "the show's loop slept on after the input that ended it");
    QCOMPARE(form.exitFlag(), -1);
}

QTEST_MAIN(tst_WindowsShow)
#include "tst_windowsshow.moc"
