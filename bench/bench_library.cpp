// A photo library's list: a settings file of 200000 and of 1000000 lines, and one folder line
// that stands for a folder of 100000 files. For each, in a child process of its own: the show's
// start to its first picture and its memory, and the settings dialog's open time on the file.
// On the offscreen platform, so the figures are the program's own, not an X server's.
//   build/bench/bench_library [FOLDER]    FOLDER holds the files made (default: a temporary one)

#include "childprocess.h"
#include "form1.h"
#include "lmset.h"
#include "module1.h"
#include "msgbox.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <string>

using namespace lumora;

namespace {

// Goals: the first picture of a 1000000-line list within 1 s, of a 200000-line one within 3 s
// and under 150 MB; the dialog open on 200000 lines within 5 s.
constexpr double firstPictureGoalMs = 1000;
constexpr double memoryGoalMb = 150;
constexpr double dialogGoalMs = 5000;

/// The memory of this process now (VmRSS) and at its peak (VmHWM), in MB.
std::pair<double, double> memoryMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    double now = -1, peak = -1;
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            const double mb = line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
            if (line.startsWith("VmRSS:"))
                now = mb;
            else if (line.startsWith("VmHWM:"))
                peak = mb;
        }
    }
    return {now, peak};
}

/// A list of `lines` pictures: the first one `picture`, then paths as a photo library's are.
void writeList(const QString& file, const QString& picture, int lines)
{
    Module1::Settings s;
    s.titleText = QStringLiteral("Library");
    s.imageFiles.reserve(lines);
    s.imageCaptions.reserve(lines);
    s.imageFiles << picture;
    s.imageCaptions << QStringLiteral(" ");
    for (int i = 1; i < lines; ++i) {
        s.imageFiles << QStringLiteral("/home/ana/Pictures/%1/%1-%2 Holiday/IMG_%3.jpg")
                            .arg(1998 + i % 29)
                            .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                            .arg(i, 7, 10, QLatin1Char('0'));
        s.imageCaptions << QStringLiteral(" ");
    }
    Module1::writeSettingsFile(file, s);
}

/// The child's part: the show of the folder's lumora.ini until its first picture, then two
/// seconds more, for its memory once the whole list has been read.
int runShow(const QString& folder)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    Form1 form({folder, QStringLiteral("/S"), [] { return false; }});
    double firstMs = -1;
    QObject::connect(&form, &Form1::pictureShown, &form, [&] {
        if (firstMs >= 0)
            return;
        firstMs = sinceStart.nsecsElapsed() / 1e6;
        QTimer::singleShot(2000, &form, [&] { form.endShow(); });
    });
    QTimer::singleShot(60000, &form, [&] { form.endShow(); });
    form.Form_Load();
    const auto [now, peak] = memoryMb();
    std::printf("%.1f %.1f %.1f %d\n", firstMs, now, peak, form.tpic() ? 1 : 0);
    return 0;
}

/// The child's part: the dialog opened on the folder's lumora.ini, shown and painted.
int runDialog(const QString& folder)
{
    ScriptedMsgBox box;
    QElapsedTimer t;
    t.start();
    lmset dialog(folder);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return 1;
    QApplication::processEvents();
    const double ms = t.nsecsElapsed() / 1e6;
    const auto [now, peak] = memoryMb();
    std::printf("%.1f %.1f %.1f %d\n", ms, now, peak, int(Module1::settings.imageCount()));
    return 0;
}

struct Figures
{
    double ms = -1, nowMb = -1, peakMb = -1;
    int extra = 0;
};

std::optional<Figures> child(const std::string& self, const char* part, const QString& folder)
{
    const std::optional<bench::ChildRun> run
        = bench::runChild({self, part, folder.toStdString()});
    if (!run)
        return std::nullopt;
    Figures f;
    if (std::sscanf(run->output.c_str(), "%lf %lf %lf %d", &f.ms, &f.nowMb, &f.peakMb, &f.extra)
        != 4)
        return std::nullopt;
    return f;
}

const char* verdict(bool pass)
{
    return pass ? "PASS" : "FAIL";
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("show"))
        return runShow(args[2]);
    if (args.size() == 3 && args[1] == QLatin1String("dialog"))
        return runDialog(args[2]);

    QTemporaryDir temporary;
    const QString root = args.size() > 1 ? args[1] : temporary.path();
    const QString picture = QDir(root).filePath(QStringLiteral("picture.bmp"));
    QImage image(1920, 1080, QImage::Format_RGB32);
    image.fill(QColor(200, 120, 40));
    if (!image.save(picture, "BMP")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(picture));
        return 1;
    }

    struct Case
    {
        const char* name;
        QString folder;
        bool dialog;
        double firstGoalMs;
    };
    std::vector<Case> cases;
    for (const int lines : {200000, 1000000}) {
        const QString folder = QDir(root).filePath(QStringLiteral("lines-%1").arg(lines));
        QDir().mkpath(folder);
        writeList(folder + QStringLiteral("/lumora.ini"), picture, lines);
        cases.push_back({lines == 200000 ? "200000 lines" : "1000000 lines", folder, true,
            lines == 200000 ? 3000.0 : firstPictureGoalMs});
    }
    {
        // One folder line for 100000 files: the first in natural order the picture, the
        // others named like photos (the list reads names, not pictures).
        const QString folder = QDir(root).filePath(QStringLiteral("folder-line"));
        const QString photos = folder + QStringLiteral("/photos");
        QDir().mkpath(photos);
        QFile::copy(picture, photos + QStringLiteral("/0.bmp"));
        for (int i = 1; i < 100000; ++i) {
            QFile f(photos + QStringLiteral("/IMG_%1.jpg").arg(i));
            if (!f.open(QIODevice::WriteOnly)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
                return 1;
            }
        }
        Module1::Settings s;
        s.imageFiles = QStringList {QDir::toNativeSeparators(photos)};
        s.imageCaptions = QStringList {QStringLiteral(" ")};
        Module1::writeSettingsFile(folder + QStringLiteral("/lumora.ini"), s);
        cases.push_back({"a folder line, 100000 files", folder, false, firstPictureGoalMs});
    }

    const std::string self = bench::selfPath(argv[0]);
    std::printf("show: start to first picture, memory 2 s later (now / peak)\n");
    bool pass = true;
    for (const Case& c : cases) {
        const std::optional<Figures> f = child(self, "show", c.folder);
        if (!f || f->extra != 1) {
            std::printf("  %-28s  no picture shown\n", c.name);
            pass = false;
            continue;
        }
        const bool first = f->ms <= c.firstGoalMs;
        const bool memory = f->peakMb <= memoryGoalMb || std::string(c.name) != "200000 lines";
        std::printf("  %-28s  first picture %7.1f ms (goal %4.0f) %s   memory %6.1f / %6.1f MB%s\n",
            c.name, f->ms, c.firstGoalMs, verdict(first), f->nowMb, f->peakMb,
            std::string(c.name) == "200000 lines"
                ? (f->peakMb <= memoryGoalMb ? " (goal 150) PASS" : " (goal 150) FAIL")
                : "");
        pass = pass && first && memory;
    }
    std::printf("dialog: open, show and paint the list\n");
    for (const Case& c : cases) {
        if (!c.dialog)
            continue;
        const std::optional<Figures> f = child(self, "dialog", c.folder);
        if (!f) {
            std::printf("  %-28s  did not open\n", c.name);
            pass = false;
            continue;
        }
        const bool open = f->ms <= dialogGoalMs;
        std::printf("  %-28s  %7.1f ms (goal %4.0f) %s   %d rows   memory %6.1f / %6.1f MB\n",
            c.name, f->ms, dialogGoalMs, verdict(open), f->extra, f->nowMb, f->peakMb);
        pass = pass && open;
    }
    return pass ? 0 : 1;
}
