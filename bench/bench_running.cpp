// The running show's processor time a picture, beside feh's and djpeg's measured in the same
// run: `lumora /S` and `feh --fullscreen` take turns on one 1920 x 1080 Xvfb, each turning
// through the same photographs every second; their utime + stime come from /proc over a window
// of many pictures, and the pictures are counted as the screen changes. djpeg decodes each
// photograph as a process at every DCT scale that covers the show's cell, and the quickest is
// the floor a picture cannot go below. Then the same for 24-megapixel photographs, against djpeg
// at the scale the show decodes them at. Resident memory is sampled from /proc as the pictures
// turn, and lumora's is broken down by what holds it (/proc/PID/smaps).
//
//   bench_running [SECONDS] [RUNS]    default: a window of 30 s a show, 3 runs
//
// feh is not one of the build's packages: scripts/install-bench-deps installs it.

#include "childprocess.h"
#include "showbench.h"
#include "xscreen.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using lumora::bench::XScreen;

constexpr int screenW = 1920, screenH = 1080;
constexpr int intervalMs = 1000;

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

double residentMbOf(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return -1;
}

/// One part of a program's resident memory: what holds it, and how many megabytes.
struct Part
{
    std::string what;
    double mb = 0;
};

/// The resident memory of process `pid` by what holds it, from /proc/PID/smaps: the pixel
/// blocks first (anonymous mappings of a megabyte and more), the heap, the threads' malloc
/// arenas and stacks, other anonymous memory; each mapped file of half a megabyte or more,
/// largest first, and the rest of them together; the memory shared with the X server (the
/// window's backing store). The last part is the proportional set, where a page shared with
/// other processes counts a share.
std::vector<Part> residentPartsOf(qint64 pid)
{
    QFile smaps(QStringLiteral("/proc/%1/smaps").arg(pid));
    if (!smaps.open(QIODevice::ReadOnly))
        return {};
    struct Mapping
    {
        quint64 start = 0, end = 0;
        QByteArray perms, name;
        double rssKb = 0, pssKb = 0;
    };
    std::vector<Mapping> mappings;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 5 && fields[0].contains('-') && !fields[0].endsWith(':')) {
            const QList<QByteArray> range = fields[0].split('-');
            Mapping m;
            m.start = range.value(0).toULongLong(nullptr, 16);
            m.end = range.value(1).toULongLong(nullptr, 16);
            m.perms = fields[1];
            m.name = fields.size() > 5 ? fields.mid(5).join(' ') : QByteArray();
            mappings.push_back(m);
        } else if (!mappings.empty() && fields.size() >= 2 && fields[0] == "Rss:") {
            mappings.back().rssKb = fields[1].toDouble();
        } else if (!mappings.empty() && fields.size() >= 2 && fields[0] == "Pss:") {
            mappings.back().pssKb = fields[1].toDouble();
        }
    }
    constexpr quint64 megabyte = 1 << 20, arenaSize = 64 * megabyte;
    double heap = 0, arenas = 0, stacks = 0, otherAnonymous = 0, shared = 0, otherFiles = 0,
           pss = 0;
    int arenaCount = 0, stackCount = 0, otherFileCount = 0;
    double blocks = 0;
    std::map<QByteArray, double> files;
    for (size_t i = 0; i < mappings.size(); ++i) {
        const Mapping& m = mappings[i];
        pss += m.pssKb;
        if (m.rssKb == 0)
            continue;
        const quint64 size = m.end - m.start;
        const bool afterGuard = i > 0 && mappings[i - 1].end == m.start
            && mappings[i - 1].perms.startsWith("---") && mappings[i - 1].name.isEmpty();
        if (m.name.startsWith("/memfd:") || m.name.startsWith("/SYSV")
            || m.name.startsWith("/dev/shm")) {
            shared += m.rssKb;
        } else if (m.name == "[heap]") {
            heap += m.rssKb;
        } else if (m.name.startsWith('/')) {
            files[m.name.mid(m.name.lastIndexOf('/') + 1)] += m.rssKb;
        } else if (m.name.isEmpty() && m.start % arenaSize == 0 && i + 1 < mappings.size()
            && mappings[i + 1].start == m.end && mappings[i + 1].perms.startsWith("---")
            && mappings[i + 1].end - m.start == arenaSize) {
            // A thread's malloc arena: the used part of 64 MB it reserved, aligned to them.
            arenas += m.rssKb;
            ++arenaCount;
        } else if (m.name.isEmpty() && afterGuard && size >= 4 * megabyte && size <= 16 * megabyte
            && m.rssKb < 1024) {
            stacks += m.rssKb; // below it, the guard page
            ++stackCount;
        } else if (m.name.isEmpty() && size >= megabyte) {
            blocks += m.rssKb;
        } else {
            otherAnonymous += m.rssKb; // the main thread's stack, the vDSO, small mappings
        }
    }
    const auto mb = [](double kb) { return kb / 1024; };
    std::vector<Part> parts;
    parts.push_back({"pixel blocks", mb(blocks)});
    parts.push_back({"heap", mb(heap)});
    parts.push_back({std::to_string(arenaCount) + " malloc arenas of threads", mb(arenas)});
    parts.push_back({std::to_string(stackCount) + " threads' stacks", mb(stacks)});
    parts.push_back({"other anonymous", mb(otherAnonymous)});
    std::vector<std::pair<double, QByteArray>> byFile;
    for (const auto& [name, kb] : files) {
        if (mb(kb) >= 0.5) {
            byFile.emplace_back(kb, name);
        } else {
            otherFiles += kb;
            ++otherFileCount;
        }
    }
    std::sort(byFile.begin(), byFile.end(), std::greater<>());
    for (const auto& [kb, name] : byFile)
        parts.push_back({"file " + name.toStdString(), mb(kb)});
    parts.push_back(
        {"files under 0.5 MB each (" + std::to_string(otherFileCount) + ")", mb(otherFiles)});
    parts.push_back({"shared with the X server (the window's backing store)", mb(shared)});
    parts.push_back({"proportional set (PSS: shared pages count a share)", mb(pss)});
    return parts;
}

/// What one program did over its window.
struct Turn
{
    double cpuMs = -1; // its own
    double serverCpuMs = -1; // the X server's meanwhile: the drawing it asked for
    int pictures = 0;
    double residentMb = -1; // median of the samples
    std::vector<Part> resident; // at the window's end
    [[nodiscard]] double perPicture() const { return pictures > 0 ? cpuMs / pictures : -1; }
    [[nodiscard]] double serverPerPicture() const
    {
        return pictures > 0 ? serverCpuMs / pictures : -1;
    }
};

/// Points inside the cell of a picture of 3:2; a picture is new when what they show changes.
const std::vector<QPoint> probes {{480, 300}, {960, 540}, {1440, 800}, {700, 900}, {1200, 200}};

std::vector<quint32> probe(XScreen& screen)
{
    std::vector<quint32> colours;
    colours.reserve(probes.size());
    for (const QPoint p : probes)
        colours.push_back(screen.pixel(p.x(), p.y()));
    return colours;
}

bool differs(const std::vector<quint32>& a, const std::vector<quint32>& b)
{
    for (size_t i = 0; i < a.size(); ++i)
        for (int shift = 0; shift < 24; shift += 8)
            if (std::abs(int(a[i] >> shift & 0xff) - int(b[i] >> shift & 0xff)) > 2)
                return true;
    return false;
}

/// Watches the program `process` runs on `screen`: once it shows a picture, `warmUpMs` more,
/// then its processor time over `seconds`, the pictures that appear meanwhile (what the probes
/// show changes and holds for two readings, so that a picture drawn in parts counts once) and
/// its resident memory every quarter second.
Turn watch(XScreen& screen, QProcess& process, double seconds, int warmUpMs)
{
    Turn turn;
    QElapsedTimer clock;
    clock.start();
    const std::vector<quint32> black(probes.size(), 0);
    while (!differs(probe(screen), black) && clock.elapsed() < 30000)
        QThread::msleep(20);
    QThread::msleep(warmUpMs);
    const qint64 pid = process.processId();
    const double from = lumora::bench::cpuSecondsOf(pid);
    const double serverFrom = lumora::bench::cpuSecondsOf(screen.serverPid());
    std::vector<quint32> shown = probe(screen), candidate = shown;
    std::vector<double> resident;
    QElapsedTimer window, sampled;
    window.start();
    sampled.start();
    while (window.elapsed() < seconds * 1000) {
        QThread::msleep(10);
        const std::vector<quint32> now = probe(screen);
        if (differs(now, shown) && !differs(now, candidate)) {
            ++turn.pictures;
            shown = now;
        }
        candidate = now;
        if (sampled.elapsed() >= 250) {
            resident.push_back(residentMbOf(pid));
            sampled.restart();
        }
    }
    turn.resident = residentPartsOf(pid);
    const double to = lumora::bench::cpuSecondsOf(pid);
    const double serverTo = lumora::bench::cpuSecondsOf(screen.serverPid());
    if (from >= 0 && to >= 0 && process.state() == QProcess::Running)
        turn.cpuMs = (to - from) * 1000;
    if (serverFrom >= 0 && serverTo >= 0)
        turn.serverCpuMs = (serverTo - serverFrom) * 1000;
    turn.residentMb = median(resident);
    return turn;
}

void stop(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

Turn runLumora(XScreen& screen, const QStringList& pictures, double seconds)
{
    QTemporaryDir folder;
    QProcess show;
    if (!lumora::bench::startShow(
            show, folder, screen.name(), lumora::bench::settingsFor(pictures, intervalMs, false)))
        return {};
    Turn turn = watch(screen, show, seconds, 2 * intervalMs);
    stop(show);
    return turn;
}

Turn runFeh(XScreen& screen, const QStringList& pictures, double seconds)
{
    QProcess feh;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), screen.name());
    feh.setProcessEnvironment(env);
    QStringList args {QStringLiteral("--fullscreen"), QStringLiteral("--hide-pointer"),
        QStringLiteral("--quiet"), QStringLiteral("--slideshow-delay"),
        QString::number(intervalMs / 1000.0)};
    feh.start(QStringLiteral("feh"), args + pictures);
    if (!feh.waitForStarted(10000))
        return {};
    Turn turn = watch(screen, feh, seconds, 2 * intervalMs);
    stop(feh);
    return turn;
}

/// djpeg's processor time for one decode of `file` at `eighths`/8, start-up included.
double djpegMs(const QString& file, int eighths)
{
    const auto run = lumora::bench::runChild({"djpeg", "-scale", std::to_string(eighths) + "/8",
        "-outfile", "/dev/null", QFile::encodeName(file).toStdString()});
    return run ? run->cpuMs : -1;
}

/// The cell a picture of `natural` pixels fills on the screen, its proportions kept.
QSize cellOf(QSize natural)
{
    const double fit
        = std::min(double(screenW) / natural.width(), double(screenH) / natural.height());
    return QSize(int(natural.width() * fit), int(natural.height() * fit));
}

bool covers(QSize natural, int n, QSize cell)
{
    return (natural.width() * n + 7) / 8 >= cell.width()
        && (natural.height() * n + 7) / 8 >= cell.height();
}

/// The DCT scale the show decodes a picture at: the smallest that covers its cell, the full
/// size where 5/8 to 7/8 would (they have no SIMD inverse DCT).
int showScale(QSize natural)
{
    int n = 1;
    while (n < 8 && !covers(natural, n, cellOf(natural)))
        ++n;
    return n >= 5 ? 8 : n;
}

struct Floor
{
    double ms = -1;
    int eighths = 8;
};

/// Of the scales that cover the cell (only `only` when given), the one djpeg decodes quickest,
/// and its processor time a picture: the median of `runs` decodes of each file, averaged over
/// the files.
Floor djpegFloor(const QStringList& files, int runs, int only = 0)
{
    const QSize natural = QImageReader(files.front()).size();
    Floor best;
    for (int n = 1; n <= 8; ++n) {
        if ((only && n != only) || !covers(natural, n, cellOf(natural)))
            continue;
        double sum = 0;
        for (const QString& f : files) {
            std::vector<double> times;
            times.reserve(size_t(runs));
            for (int r = 0; r < runs; ++r)
                times.push_back(djpegMs(f, n));
            sum += median(times);
        }
        const double ms = sum / double(files.size());
        if (best.ms < 0 || ms < best.ms)
            best = {ms, n};
    }
    return best;
}

struct Row
{
    std::vector<Turn> lumora, feh;
    [[nodiscard]] static double medianOf(
        const std::vector<Turn>& turns, double (Turn::*what)() const)
    {
        std::vector<double> v;
        for (const Turn& t : turns)
            if ((t.*what)() >= 0)
                v.push_back((t.*what)());
        return median(v);
    }
    [[nodiscard]] static double medianOf(const std::vector<Turn>& turns, double Turn::*what)
    {
        std::vector<double> v;
        v.reserve(turns.size());
        for (const Turn& t : turns)
            v.push_back(t.*what);
        return median(v);
    }
    [[nodiscard]] static int pictures(const std::vector<Turn>& turns)
    {
        int n = 0;
        for (const Turn& t : turns)
            n += t.pictures;
        return n;
    }
};

void printTurns(const char* who, const std::vector<Turn>& turns)
{
    std::printf("  %-40s %8.1f ms %8.1f ms %7d %8.1f MB\n", who,
        Row::medianOf(turns, &Turn::perPicture), Row::medianOf(turns, &Turn::serverPerPicture),
        Row::pictures(turns), Row::medianOf(turns, &Turn::residentMb));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 30;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    if (!(seconds > 0)) {
        std::fprintf(stderr, "usage: bench_running [SECONDS] [RUNS]\n");
        return 2;
    }
    for (const char* tool : {"Xvfb", "feh", "djpeg", "jpegtran"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            std::fprintf(stderr, "%s is missing: scripts/install-bench-deps installs it\n", tool);
            return 1;
        }
    QStringList small;
    for (int i = 1; i <= 3; ++i)
        small << QStringLiteral(LUMORA_BENCH_SAMPLES "/photo-4mp-%1.jpg").arg(i);
    // One 24-megapixel photograph and its mirror images, made without loss by jpegtran: the
    // same work to decode, and the screen changes from one to the next.
    QTemporaryDir large;
    QStringList big {QStringLiteral(LUMORA_BENCH_SAMPLES "/photo-24mp.jpg")};
    for (const char* flip : {"horizontal", "vertical"}) {
        big << large.filePath(QStringLiteral("%1.jpg").arg(QString::fromLatin1(flip)));
        lumora::bench::runChild(
            {"jpegtran", "-flip", flip, "-outfile", QFile::encodeName(big.back()).toStdString(),
                QFile::encodeName(big.front()).toStdString()});
    }
    for (const QString& f : small + big)
        if (!QFile::exists(f)) {
            std::fprintf(
                stderr, "no photograph at %s (build the sample_photos target)\n", qPrintable(f));
            return 1;
        }
    XScreen screen;
    if (!screen.start(screenW, screenH)) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }

    // The programs take turns, so that a busier stretch of the machine falls on both.
    Row four, twentyFour;
    for (int run = 0; run < runs; ++run) {
        four.lumora.push_back(runLumora(screen, small, seconds));
        four.feh.push_back(runFeh(screen, small, seconds));
        twentyFour.lumora.push_back(runLumora(screen, big, seconds));
        twentyFour.feh.push_back(runFeh(screen, big, seconds));
    }
    const int djpegRuns = std::max(5, runs * 3);
    const Floor fourFloor = djpegFloor(small, djpegRuns);
    const QSize bigSize = QImageReader(big.front()).size();
    const Floor bigFloor = djpegFloor(big.mid(0, 1), djpegRuns, showScale(bigSize));

    const QSize smallSize = QImageReader(small.front()).size();
    std::printf("The running show on a %d x %d Xvfb, a picture every %d ms, windows of %.0f s, "
                "medians of %d runs\n\n",
        screenW, screenH, intervalMs, seconds, runs);
    std::printf("  %-40s %11s %11s %7s %11s\n", "", "CPU/picture", "X server", "shown", "resident");
    std::printf(
        "%d x %d JPEGs (%d files):\n", smallSize.width(), smallSize.height(), int(small.size()));
    printTurns("lumora /S", four.lumora);
    printTurns("feh --fullscreen", four.feh);
    std::printf("  %-40s %8.1f ms\n",
        qPrintable(
            QStringLiteral("djpeg -scale %1/8, the quickest covering").arg(fourFloor.eighths)),
        fourFloor.ms);
    std::printf("%d x %d JPEGs:\n", bigSize.width(), bigSize.height());
    printTurns("lumora /S", twentyFour.lumora);
    printTurns("feh --fullscreen", twentyFour.feh);
    std::printf("  %-40s %8.1f ms\n",
        qPrintable(QStringLiteral("djpeg -scale %1/8, the show's scale").arg(bigFloor.eighths)),
        bigFloor.ms);

    // What the resident memory holds: each part, so that the budget's miss can be weighed.
    if (!four.lumora.empty() && !four.lumora.back().resident.empty()) {
        std::printf("\nlumora /S's resident memory with %d x %d JPEGs, by what holds it "
                    "(smaps, end of the last window):\n",
            smallSize.width(), smallSize.height());
        double sum = 0;
        const std::vector<Part>& parts = four.lumora.back().resident;
        // A picture is held as its cell's pixels, three bytes each.
        const QSize cell = cellOf(smallSize);
        const double pictureMb = cell.width() * cell.height() * 3 / double(1 << 20);
        std::printf("  (pixel blocks: the picture shown and the one decoded ahead, %.1f MB each "
                    "at %d x %d, and the decode's rows)\n",
            pictureMb, cell.width(), cell.height());
        for (size_t i = 0; i < parts.size(); ++i) {
            if (i + 1 == parts.size())
                std::printf("  %-64s %6.1f MB\n", "together", sum);
            sum += parts[i].mb;
            std::printf("  %-64s %6.1f MB\n", parts[i].what.c_str(), parts[i].mb);
        }
    }

    std::printf("\nBudgets:\n");
    bool allMet = true;
    const auto budget = [&](const char* what, double value, const char* rule, bool met) {
        std::printf("  %-52s %8.2f  (%s)  %s\n", what, value, rule, met ? "met" : "FAIL");
        allMet &= met;
    };
    const double lumoraFour = Row::medianOf(four.lumora, &Turn::perPicture);
    const double fehFour = Row::medianOf(four.feh, &Turn::perPicture);
    const double lumoraBig = Row::medianOf(twentyFour.lumora, &Turn::perPicture);
    const auto ratio = [](double a, double b) { return a > 0 && b > 0 ? a / b : -1; };
    const double toDjpeg = ratio(lumoraFour, fourFloor.ms);
    budget("4 MP: lumora's CPU a picture / djpeg's process", toDjpeg, "at most 1.3",
        toDjpeg > 0 && toDjpeg <= 1.3);
    const double toFeh = ratio(lumoraFour, fehFour);
    budget("4 MP: lumora's CPU a picture / feh's", toFeh, "at most 0.7", toFeh > 0 && toFeh <= 0.7);
    const double bigToDjpeg = ratio(lumoraBig, bigFloor.ms);
    budget("24 MP: lumora's CPU a picture / djpeg's at its scale", bigToDjpeg, "at most 1.1",
        bigToDjpeg > 0 && bigToDjpeg <= 1.1);
    const double resident = Row::medianOf(four.lumora, &Turn::residentMb);
    budget("4 MP: lumora's resident memory (MB)", resident, "at most 45",
        resident > 0 && resident <= 45);
    std::printf("\n%s\n", allMet ? "All budgets met." : "Some budget FAILS.");
    return allMet ? 0 : 1;
}
