// Opening the settings dialog on 200000 pictures against opening it on none plus the load of
// that file, removing pictures from the full list, and adding a folder of 5000 pictures. Runs on
// the offscreen platform unless QT_QPA_PLATFORM says otherwise.
//   build/bench/bench_dialog

#include "commondialog.h"
#include "lmset.h"
#include "module1.h"
#include "msgbox.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <vector>

using namespace lumora;

namespace {

// A photo library's list: the dialog must open it within 5 s and edit it without pauses.
constexpr int pictureCount = 200000;

// Times the settings dialog on generated data and prints each median to stdout. Two temporary
// folders get a settings file, one with no pictures and one with the maximum, and the dialog is
// opened on each in turn and compared with the bare load. One dialog then stays open on the full
// list for the refill, the removals and the adding of 5000 pictures. These later steps share
// Module1::settings and change it, so their order matters: the removals need the full list, and
// adding starts by clearing it.
QTextStream out(stdout);

// Sorts its own copy, so the caller's order is kept. At least one value is needed; with 7 the
// result is v[3], and an even count gives the upper of the two middle values.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

/// Median wall time of `runs` calls, in milliseconds.
double timeIt(int runs, const std::function<void()>& call)
{
    std::vector<double> ms;
    // Whatever the call changes carries over to the next run, so a call that needs a fixed
    // starting state must restore it itself.
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        call();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    return median(ms);
}

void writeSettings(const QString& folder, int pictures)
{
    Module1::Settings s;
    for (int i = 0; i < pictures; ++i) {
        // Picture 12345 becomes holiday-123/picture-12345.jpg: a hundred pictures to a folder,
        // zero-padded.
        s.imageFiles << QStringLiteral("/zorvik/images/holiday-%1/picture-%2.jpg")
                            .arg(i / 100, 3, 10, QLatin1Char('0'))
                            .arg(i, 5, 10, QLatin1Char('0'));
        // One caption for each file keeps the two lists the same length.
        s.imageCaptions << QStringLiteral(" ");
    }
    Module1::writeSettingsFile(folder + QStringLiteral("/lumora.ini"), s);
}

/// Creates the dialog and shows it with its list painted.
double openAndShow(const QString& folder)
{
    // The clock starts before the constructor, so building the dialog counts; it stops before
    // close(), so tearing it down does not.
    QElapsedTimer t;
    t.start();
    lmset dialog(folder);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        qFatal("dialog not shown");
    QApplication::processEvents();
    const double ms = t.nsecsElapsed() / 1e6;
    dialog.close();
    return ms;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ScriptedMsgBox box;
    QTemporaryDir empty, full;
    writeSettings(empty.path(), 0);
    writeSettings(full.path(), pictureCount);
    const QString fullIni = full.filePath(QStringLiteral("lumora.ini"));
    constexpr int runs = 7;

    openAndShow(empty.path()); // fonts, styles and plugins load once
    std::vector<double> e, f;
    for (int i = 0; i < runs; ++i) {
        e.push_back(openAndShow(empty.path()));
        f.push_back(openAndShow(full.path()));
    }
    const double openEmpty = median(e);
    const double openFull = median(f);
    const double load = timeIt(runs, [&] { Module1::loadSettings(fullIni); });

    out << "open and show, no pictures:          " << openEmpty << " ms\n";
    out << "loadSettings, " << pictureCount << " pictures:       " << load << " ms\n";
    out << "open and show, " << pictureCount << " pictures:      " << openFull
        << " ms (goal: under 5000)\n";
    out << "  ratio to (empty + load):           " << openFull / (openEmpty + load)
        << " (goal: under 10)\n";

    lmset dialog(full.path());
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        qFatal("dialog not shown");
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("List1"));
    const double fill = timeIt(runs, [&] { dialog.showImageList(); });
    out << "showImageList, " << pictureCount << " rows:          " << fill << " ms\n";

    // The row is picked afresh for each removal, as the list shrinks.
    const auto removeAt = [&](const std::function<int(int)>& row) {
        return timeIt(runs, [&] {
            list->setCurrentRow(row(list->count()));
            box.queue(MsgBoxResult::Yes);
            dialog.List1_MouseDown(Qt::RightButton, {}, 0, 0);
            QApplication::processEvents();
        });
    };
    out << "remove the first picture:            " << removeAt([](int) { return 0; }) << " ms\n";
    out << "remove a middle picture:             " << removeAt([](int n) { return n / 2; })
        << " ms\n";
    out << "remove the last picture:             " << removeAt([](int n) { return n - 1; })
        << " ms\n";
    out << "pictures left:                       " << Module1::settings.imageCount() << "\n";

    // Adding a folder of 5000 pictures through Add image: listing, natural order, the header
    // check of each file and the list's refill; the chooser is scripted.
    QTemporaryDir photos;
    constexpr int folderSize = 5000;
    {
        QImage tiny(4, 3, QImage::Format_RGB32);
        tiny.fill(Qt::darkCyan);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        tiny.save(&buffer, "BMP");
        for (int i = 0; i < folderSize; ++i) {
            QFile f(photos.filePath(QStringLiteral("IMG_%1.bmp").arg((i * 7919) % folderSize)));
            if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
                qFatal("cannot write the folder of pictures");
        }
    }
    QStringList files;
    for (int i = 0; i < folderSize; ++i)
        files << photos.filePath(QStringLiteral("IMG_%1.bmp").arg(i));
    const auto addAll = [&](const QStringList& chosen) {
        return timeIt(runs, [&] {
            Module1::settings = Module1::Settings {};
            dialog.showImageList();
            ScriptedCommonDialog chooser;
            chooser.queueFiles(chosen);
            dialog.cmdAddImage_Click();
            QApplication::processEvents();
            if (Module1::settings.imageCount() != folderSize)
                qFatal("the folder was not added whole");
        });
    };
    out << "add a folder of 5000 pictures:       " << addAll({photos.path()}) << " ms\n";
    out << "add 5000 pictures chosen at once:    " << addAll(files) << " ms\n";
    return 0;
}
