// The show as the user sees it, on a 1920 x 1080 Xvfb: how soon the first picture of a
// 24-megapixel photograph is on screen, against an empty show's time to map its window plus
// djpeg of the same file at the DCT scale the show decodes it at, and whether the window was
// ever lit before that picture; how soon input closes the window while a picture that takes
// half a minute decodes; the show's resident memory while it turns through 4-megapixel
// photographs every second, by mapping; and the processor time of a one-picture show over six
// ticks, against one decode. The screen is read a pixel at a time straight from the X server.
//
//   bench_show [PHOTO.jpg] [RUNS]    default: the build's samples/photo-24mp.jpg, 5 runs

#include "badpictures.h"
#include "showbench.h"
#include "xscreen.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using lumora::bench::median;
using lumora::bench::Resident;
using lumora::bench::residentOf;

constexpr int screenW = 1920, screenH = 1080;

QSize photoSize(const QString& file)
{
    return QImageReader(file).size();
}

/// The DCT scale in eighths the show decodes a picture of `natural` pixels at on the screen:
/// the smallest that covers the cell it fills, the full size where 5/8 to 7/8 would.
int showScale(QSize natural)
{
    const double fit
        = std::min(double(screenW) / natural.width(), double(screenH) / natural.height());
    const int cellW = int(natural.width() * fit), cellH = int(natural.height() * fit);
    int n = 1;
    while (
        n < 8 && ((natural.width() * n + 7) / 8 < cellW || (natural.height() * n + 7) / 8 < cellH))
        ++n;
    return n >= 5 ? 8 : n;
}

/// A process's resident memory by what is mapped, from /proc/PID/smaps: MB for each kind, and
/// for each library.
struct Mappings
{
    std::map<QString, double> kinds;
    std::vector<std::pair<double, QString>> libraries; // largest first
};

Mappings mappingsOf(qint64 pid)
{
    QFile smaps(QStringLiteral("/proc/%1/smaps").arg(pid));
    Mappings m;
    if (!smaps.open(QIODevice::ReadOnly))
        return m;
    std::map<QString, double> perLibrary;
    QString name;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // A mapping's first line: "start-end perms offset dev inode [name]".
        if (fields.size() >= 5 && fields[0].contains('-') && !fields[0].endsWith(':')) {
            name = fields.size() > 5 ? QString::fromUtf8(fields.mid(5).join(' ')) : QString();
            continue;
        }
        if (fields.size() < 2 || fields[0] != "Rss:")
            continue;
        const double mb = fields[1].toDouble() / 1024;
        QString kind;
        if (name.startsWith(QLatin1String("/memfd:")) || name.startsWith(QLatin1String("/SYSV"))
            || name.startsWith(QLatin1String("/dev/shm")))
            kind = QStringLiteral("shared memory (the window's backing store)");
        else if (name.isEmpty() || name.startsWith(QLatin1Char('[')))
            kind = QStringLiteral("heap, stacks, pictures (anonymous)");
        else if (name.contains(QLatin1String(".so")))
            kind = name.contains(QLatin1String("libQt6")) || name.contains(QLatin1String("/qt6/"))
                ? QStringLiteral("Qt's libraries and plugins")
                : QStringLiteral("other libraries");
        else
            kind = QStringLiteral("other files (program, fonts, caches, locale)");
        m.kinds[kind] += mb;
        if (name.contains(QLatin1String(".so")))
            perLibrary[name.section(QLatin1Char('/'), -1)] += mb;
    }
    for (const auto& [library, mb] : perLibrary)
        m.libraries.emplace_back(mb, library);
    std::sort(m.libraries.rbegin(), m.libraries.rend());
    return m;
}

/// True when two 0xRRGGBB colours differ by at most a few levels in each channel.
bool near(quint32 a, quint32 b)
{
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(int(a >> shift & 0xff) - int(b >> shift & 0xff)) > 4)
            return false;
    return true;
}

/// Milliseconds until `test` holds, polled every millisecond; -1 after `limitMs`.
double until(const std::function<bool()>& test, const QElapsedTimer& since, int limitMs = 30000)
{
    while (since.elapsed() < limitMs) {
        if (test())
            return since.nsecsElapsed() / 1e6;
        QThread::usleep(500);
    }
    return -1;
}

struct Saver
{
    QTemporaryDir folder;
    QProcess process;

    bool start(const lumora::bench::XScreen& display, const QByteArray& ini)
    {
        return lumora::bench::startShow(process, folder, display.name(), ini);
    }

    ~Saver()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
};

void xdotool(const lumora::bench::XScreen& display, const QStringList& args)
{
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display.name());
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral("xdotool"), args);
    tool.waitForFinished(10000);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // The show runs in its own folder: the path must not depend on ours.
    const QString photo
        = QFileInfo(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(LUMORA_BENCH_PHOTO))
              .absoluteFilePath();
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    if (!QFile::exists(photo)) {
        std::fprintf(
            stderr, "no photograph at %s (build the sample_photos target)\n", qPrintable(photo));
        return 1;
    }
    lumora::bench::XScreen display;
    if (!display.start(screenW, screenH)) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    // Where the photograph lies on screen, and a point that only the window covers.
    const std::vector<QPoint> probes {{300, 300}, {800, 540}, {1200, 800}, {500, 900}};
    const QPoint windowOnly(1900, 20);

    const QString scale = QStringLiteral("%1/8").arg(showScale(photoSize(photo)));
    std::vector<double> mapped, firstPicture, djpeg, keyToClose, moveToClose, xdotoolAlone;
    quint32 background = 0;
    // Runs in which the window showed before its first picture, lit instead of black.
    int litBeforePicture = 0;
    // What the probes show once the picture has long been up.
    std::vector<quint32> shown;
    {
        Saver saver;
        if (!saver.start(display, lumora::bench::settingsFor({photo}, 20000, false)))
            return 1;
        QThread::msleep(3000);
        for (const QPoint p : probes)
            shown.push_back(display.pixel(p.x(), p.y()));
        xdotool(display, {QStringLiteral("key"), QStringLiteral("Escape")});
        saver.process.waitForFinished(10000);
    }
    for (int run = 0; run < runs; ++run) {
        {
            // An empty show: the window's own start-up.
            Saver saver;
            QElapsedTimer clock;
            clock.start();
            if (!saver.start(display, lumora::bench::settingsFor({}, 20000, false)))
                return 1;
            mapped.push_back(until([&] { return display.pixel(800, 540) != 0; }, clock));
            QThread::msleep(300);
            background = display.pixel(windowOnly.x(), windowOnly.y());
            xdotool(display, {QStringLiteral("key"), QStringLiteral("Escape")});
            saver.process.waitForFinished(10000);
            until([&] { return display.pixel(800, 540) == 0; }, clock);
        }
        {
            Saver saver;
            QElapsedTimer clock;
            clock.start();
            if (!saver.start(display, lumora::bench::settingsFor({photo}, 20000, false)))
                return 1;
            // The picture's own colours, not the window's first paint or its background. The
            // corner is read first: lit while the probes still lack the picture, it was a frame
            // of the window without it.
            bool lit = false;
            firstPicture.push_back(until(
                [&] {
                    const bool cornerLit = display.pixel(windowOnly.x(), windowOnly.y()) != 0;
                    for (size_t i = 0; i < probes.size(); ++i)
                        if (!near(display.pixel(probes[i].x(), probes[i].y()), shown[i])) {
                            lit |= cornerLit;
                            return false;
                        }
                    return true;
                },
                clock));
            litBeforePicture += lit ? 1 : 0;
            if (firstPicture.back() < 0)
                std::fprintf(stderr, "no picture: %06x %06x, background %06x\n",
                    display.pixel(800, 540), display.pixel(300, 300), background);
            xdotool(display, {QStringLiteral("key"), QStringLiteral("Escape")});
            saver.process.waitForFinished(10000);
            until([&] { return display.pixel(800, 540) == 0; }, clock);
        }
        {
            QElapsedTimer clock;
            clock.start();
            QProcess tool;
            tool.start(QStringLiteral("djpeg"),
                {QStringLiteral("-scale"), scale, QStringLiteral("-outfile"),
                    QStringLiteral("/dev/null"), photo});
            if (tool.waitForFinished(30000) && tool.exitCode() == 0)
                djpeg.push_back(clock.nsecsElapsed() / 1e6);
        }
    }

    // Input while a picture decodes: the decode runs from the start, again after each budget
    // of two seconds.
    QTemporaryDir slowFolder;
    const QString slow = slowFolder.filePath(QStringLiteral("slow.gif"));
    lumora::testdata::writeFile(slow, lumora::testdata::slowGifBytes(QSize(65535, 65535)));
    for (int run = 0; run < runs; ++run) {
        for (const bool key : {true, false}) {
            Saver saver;
            QElapsedTimer clock;
            clock.start();
            if (!saver.start(display, lumora::bench::settingsFor({slow}, 20000, false)))
                return 1;
            until([&] { return display.pixel(800, 540) != 0; }, clock);
            QThread::msleep(1500); // well inside the decode
            if (!key) {
                xdotool(display,
                    {QStringLiteral("mousemove"), QStringLiteral("100"), QStringLiteral("100")});
                QThread::msleep(200);
            }
            QElapsedTimer input;
            input.start();
            if (key)
                xdotool(display, {QStringLiteral("key"), QStringLiteral("a")});
            else
                xdotool(display,
                    {QStringLiteral("mousemove"), QStringLiteral("300"), QStringLiteral("250")});
            const double closed = until([&] { return display.pixel(800, 540) == 0; }, input);
            (key ? keyToClose : moveToClose).push_back(closed);
            saver.process.waitForFinished(10000);
        }
        QElapsedTimer alone;
        alone.start();
        xdotool(display, {QStringLiteral("key"), QStringLiteral("a")}); // nothing listens
        xdotoolAlone.push_back(alone.nsecsElapsed() / 1e6);
    }

    // Resident memory while the show turns through 4-megapixel photographs every second: the
    // highest of samples taken every quarter second over eight seconds.
    Resident steady; // the highest sample, a decode under way
    std::vector<double> residentSamples;
    Mappings mappings; // after the last sample
    {
        QStringList small;
        for (int i = 1; i <= 3; ++i)
            small << QStringLiteral(LUMORA_BENCH_SAMPLES "/photo-4mp-%1.jpg").arg(i);
        Saver saver;
        QElapsedTimer clock;
        clock.start();
        if (!saver.start(display, lumora::bench::settingsFor(small, 1000, false)))
            return 1;
        until([&] { return display.pixel(800, 540) != 0; }, clock);
        QThread::msleep(2500); // the first pictures and the one decoded ahead
        for (int i = 0; i < 32; ++i) {
            const Resident now = residentOf(saver.process.processId());
            if (now.total > steady.total)
                steady = now;
            if (now.total > 0)
                residentSamples.push_back(now.total);
            QThread::msleep(250);
        }
        mappings = mappingsOf(saver.process.processId());
        xdotool(display, {QStringLiteral("key"), QStringLiteral("Escape")});
        saver.process.waitForFinished(10000);
    }

    // A one-picture show asks for its picture at every tick: processor time over six ticks once
    // it is up, against one decode of it by djpeg (start-up included).
    double oneListCpu = -1, oneDecodeCpu = -1;
    {
        Saver saver;
        QElapsedTimer clock;
        clock.start();
        if (!saver.start(display, lumora::bench::settingsFor({photo}, 1000, false)))
            return 1;
        until([&] { return display.pixel(800, 540) != 0; }, clock);
        QThread::msleep(1500);
        const double from = lumora::bench::cpuSecondsOf(saver.process.processId());
        QThread::msleep(6000);
        const double to = lumora::bench::cpuSecondsOf(saver.process.processId());
        if (from >= 0 && to >= 0)
            oneListCpu = (to - from) * 1000;
        xdotool(display, {QStringLiteral("key"), QStringLiteral("Escape")});
        saver.process.waitForFinished(10000);
        const pid_t pid = ::fork();
        if (pid == 0) {
            const QByteArray file = QFile::encodeName(photo);
            const QByteArray eighths = scale.toLatin1();
            ::execlp("djpeg", "djpeg", "-scale", eighths.constData(), "-outfile", "/dev/null",
                file.constData(), nullptr);
            ::_exit(127);
        }
        int status = 0;
        rusage usage {};
        if (pid > 0 && ::wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status)
            && WEXITSTATUS(status) == 0)
            oneDecodeCpu = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
                + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    }

    const double map = median(mapped), first = median(firstPicture), dj = median(djpeg);
    std::printf("The show on a %d x %d Xvfb, medians of %d runs\n\n", screenW, screenH, runs);
    std::printf("  %-58s %8.1f ms\n", "empty show: start to window on screen", map);
    std::printf("  %-58s %8.1f ms\n", "24 MP photograph: start to the picture on screen", first);
    std::printf("  %-58s %8.1f ms\n",
        qPrintable(
            QStringLiteral("djpeg -scale %1 of the same file (the show's scale)").arg(scale)),
        dj);
    std::printf("  %-58s %8.1f ms\n", "input to window closed, while a slow picture decodes: key",
        median(keyToClose));
    std::printf("  %-58s %8.1f ms\n", "  the same for a pointer movement", median(moveToClose));
    std::printf("  %-58s %8.1f ms\n", "  (of which xdotool's own start and send, about)",
        median(xdotoolAlone));
    const double steadyMb = median(residentSamples);
    std::printf("  %-58s %8.1f MB\n", "resident, 4 MP photographs every second (median)", steadyMb);
    std::printf("  %-58s %8.1f MB\n", "  the highest, a decode under way", steady.total);
    std::printf(
        "  %-58s %8.1f MB\n", "  of which libraries and program (mapped files)", steady.files);
    std::printf("  %-58s %8.1f MB\n", "  of which pictures and heap (anonymous)", steady.anonymous);
    std::printf("  %-58s %8.1f MB\n", "  of which the window's backing store (shared memory)",
        steady.shared);
    std::printf("  by mapping, after the last sample (/proc/PID/smaps):\n");
    for (const auto& [kind, mb] : mappings.kinds)
        std::printf("    %-56s %8.1f MB\n", qPrintable(kind), mb);
    std::printf("    the largest libraries:");
    for (size_t i = 0; i < std::min<size_t>(8, mappings.libraries.size()); ++i)
        std::printf("%s %s %.1f", i ? "," : "", qPrintable(mappings.libraries[i].second),
            mappings.libraries[i].first);
    std::printf("\n");
    std::printf(
        "  %-58s %8.1f ms\n", "one-picture show: processor time over six ticks", oneListCpu);
    std::printf(
        "  %-58s %8.1f ms\n", "  one djpeg decode of that picture (processor time)", oneDecodeCpu);

    std::printf("\nBudgets (each ratio beside its floor, from the runs above):\n");
    bool allMet = true;
    const auto budget = [&](const char* what, double value, const char* rule, bool met) {
        std::printf("  %-58s %8.2f  (%s)  %s\n", what, value, rule, met ? "met" : "FAIL");
        allMet &= met;
    };
    const double firstRatio = first > 0 && dj > 0 ? first / (dj + map) : -1;
    budget("first picture / (djpeg + empty show's start)", firstRatio, "at most 1.25",
        firstRatio > 0 && firstRatio <= 1.25);
    budget("runs with a lit window before the first picture", litBeforePicture,
        "none: black until the picture", litBeforePicture == 0);
    const double worstInput = std::max(median(keyToClose), median(moveToClose));
    budget("input to window closed, slower of the two (ms)", worstInput, "under 100",
        worstInput >= 0 && worstInput < 100);
    budget("resident with 4 MP photographs, median (MB)", steadyMb, "at most 40",
        steadyMb > 0 && steadyMb <= 40);
    const double decodesAgain
        = oneListCpu >= 0 && oneDecodeCpu > 0 ? oneListCpu / oneDecodeCpu : -1;
    budget("one-picture show: six ticks' processor time / one decode", decodesAgain,
        "under 0.50: decoded once", decodesAgain >= 0 && decodesAgain < 0.5);
    std::printf("\n%s\n", allMet ? "All budgets met." : "Some budget FAILS.");
    return allMet ? 0 : 1;
}
