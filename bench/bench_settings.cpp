// Times loadSettings and saveSettings on a settings file of the most pictures a file can list
// (about 3 MB), next to reading and writing the same bytes raw in the same folder; then the peak
// memory of a process that loads a settings file of about 250 MB (32767 long entries, just under
// the largest file read).
// Budgets: load and save each within 4x of the raw byte time; the large load's peak within 3x
// of the file's size. Prints PASS or FAIL per budget and exits non-zero when one fails.
//   build-bench/bench/bench_settings [RUNS]

#include "childprocess.h"
#include "errors.h"
#include "module1.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <unistd.h>
#include <vector>

namespace {

// The largest list the first versions could keep: the figures stay comparable with theirs.
constexpr int pictureCount = 32767;

namespace Module1 = lumora::Module1;

constexpr double budgetRatio = 4.0;
constexpr double memoryBudgetRatio = 3.0;

/// A record like a large real collection: paths of 80 to 100 characters in dated folders, a few
/// with commas or accents, most captions the dialog's " " and the others short titles.
Module1::Settings bigRecord()
{
    const QStringList owners = {QStringLiteral("marguerite"), QStringLiteral("jonas"),
        QStringLiteral("ana-lucia"), QStringLiteral("theo")};
    const QStringList trips
        = {QStringLiteral("Brittany holiday"), QStringLiteral("Grandparents' garden"),
            QStringLiteral("Lisbon, Porto and the coast"), QStringLiteral("Fête de la musique"),
            QStringLiteral("School concert"), QStringLiteral("Winter hike above the lakes")};
    const QStringList captions
        = {QStringLiteral("Beach at dusk"), QStringLiteral("The old harbour"),
            QStringLiteral("Breakfast on the terrace"), QStringLiteral("First snow")};
    Module1::Settings s;
    s.titleText = QStringLiteral("Family pictures, 1998 to 2026");
    s.captionColor = 255;
    s.tileImages = -1;
    for (int i = 0; i < pictureCount; ++i) {
        const int year = 1998 + i % 29;
        const int month = 1 + i % 12;
        s.imageFiles.append(QStringLiteral("/home/%1/Pictures/Photos/%2/%2-%3 %4/IMG_%2%3%5_%6.jpg")
                                .arg(owners[i % owners.size()])
                                .arg(year)
                                .arg(month, 2, 10, QLatin1Char('0'))
                                .arg(trips[(i / 7) % trips.size()])
                                .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                                .arg(100000 + i * 37 % 899999));
        s.imageCaptions.append(
            i % 3 == 0 ? captions[(i / 3) % captions.size()] : QStringLiteral(" "));
    }
    return s;
}

/// Drops the file's pages from the page cache, so the next read comes from the disk.
void evict(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return;
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

/// Milliseconds of the median of `runs` calls, after one call to warm the caches.
double medianMs(int runs, const std::function<void()>& work)
{
    work();
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

[[noreturn]] void die(const QString& what)
{
    std::fprintf(stderr, "bench_settings: %s\n", qPrintable(what));
    std::exit(2);
}

QByteArray readRaw(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        die(QStringLiteral("cannot read ") + path);
    return file.readAll();
}

void writeRaw(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        die(QStringLiteral("cannot write ") + path);
    file.close();
}

/// The same bytes through a temporary file that is synced and renamed over the target.
void writeRawAtomic(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        die(QStringLiteral("cannot write ") + path);
}

/// Writes a settings file of `count` entries whose paths and captions are long enough to make
/// about `megabytes` in all; straight to the file, so the bench never holds it.
void writeLargeFile(const QString& path, int count, int megabytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        die(QStringLiteral("cannot write ") + path);
    const qint64 perEntry = qint64(megabytes) * 1024 * 1024 / count;
    // Paths as long as a path can be, captions take the rest.
    const qint64 pathBytes = std::min<qint64>(perEntry / 2, 4000);
    const qint64 captionBytes = perEntry - pathBytes - 4;
    QByteArray out = "Large collection\r\n 1  5000  1  " + QByteArray::number(count)
        + "  0 \r\n 65535  0  0  0  0 \r\n";
    const QByteArray folder = "/home/u/Pictures/" + QByteArray(pathBytes - 40, 'd') + "/";
    for (int i = 0; i < count; ++i) {
        out += folder + QByteArray::number(100000 + i) + ".jpg\r\n";
        if (out.size() > (1 << 20)) {
            file.write(out);
            out.clear();
        }
    }
    const QByteArray caption = QByteArray(captionBytes, 'c') + "\r\n";
    for (int i = 0; i < count; ++i) {
        out += caption;
        if (out.size() > (1 << 20)) {
            file.write(out);
            out.clear();
        }
    }
    if (file.write(out) != out.size() || !file.flush())
        die(QStringLiteral("cannot write ") + path);
}

/// The child's side: loads the file, and prints the process's peak resident size in KB.
int printPeakAfterLoad(const QString& path)
{
    try {
        if (!path.isEmpty())
            Module1::loadSettings(path);
    } catch (const lumora::Error& e) {
        die(QStringLiteral("error %1: %2").arg(e.number()).arg(e.description()));
    }
    const long peakKb = lumora::bench::peakKbSinceExec();
    if (peakKb < 0)
        die(QStringLiteral("no peak in /proc/self/status"));
    std::printf("%ld\n", peakKb);
    std::printf("%d\n", int(Module1::settings.imageCount()));
    return 0;
}

/// The peak resident size in MB of a fresh process that loads `path` (none: loads nothing),
/// and the pictures it read.
std::pair<double, int> peakOfLoad(const QString& path)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--peak"), path});
    if (!child.waitForFinished(300000) || child.exitCode() != 0)
        die(QStringLiteral("the loading process failed: ")
            + QString::fromLocal8Bit(child.readAllStandardError()));
    const QList<QByteArray> out = child.readAllStandardOutput().split('\n');
    return {out.value(0).toDouble() / 1024.0, out.value(1).toInt()};
}

bool report(const char* what, double ms, const char* rawWhat, double rawMs)
{
    const double ratio = ms / rawMs;
    const bool pass = ratio <= budgetRatio;
    std::printf("%-5s %8.2f ms   %-10s %7.2f ms   ratio %5.2fx   budget %.0fx   %s\n", what, ms,
        rawWhat, rawMs, ratio, budgetRatio, pass ? "PASS" : "FAIL");
    return pass;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--peak") == 0)
        return printPeakAfterLoad(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());
    // The peak is measured in a process of its own, started from this program's path.
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    QTemporaryDir dir;
    if (!dir.isValid())
        die(QStringLiteral("no temporary folder"));
    const QString iniPath = dir.filePath(QStringLiteral("lumora.ini"));
    const QString rawPath = dir.filePath(QStringLiteral("raw.ini"));

    try {
        const Module1::Settings record = bigRecord();
        Module1::settings = record;
        Module1::saveSettings(iniPath);
        const QByteArray bytes = readRaw(iniPath);
        Module1::loadSettings(iniPath);
        if (!(Module1::settings == record))
            die(QStringLiteral("the file read back as another record"));

        std::printf("settings file: %d pictures, %lld bytes, median of %d runs\n",
            static_cast<int>(record.imageCount()), static_cast<long long>(bytes.size()), runs);

        qsizetype sink = 0;
        const double loadMs = medianMs(runs, [&] { Module1::loadSettings(iniPath); });
        const double readMs = medianMs(runs, [&] { sink += readRaw(iniPath).size(); });
        const double saveMs = medianMs(runs, [&] { Module1::saveSettings(iniPath); });
        const double writeMs = medianMs(runs, [&] { writeRaw(rawPath, bytes); });
        const double atomicMs = medianMs(runs, [&] { writeRawAtomic(rawPath, bytes); });
        const double parseMs
            = medianMs(runs, [&] { sink += Module1::parseSettings(bytes, iniPath).imageCount(); });
        const double formatMs
            = medianMs(runs, [&] { sink += Module1::formatSettings(record).size(); });
        // The least any reader of a text file does: the bytes as text, split into lines.
        const double linesMs = medianMs(runs, [&] {
            sink += QString::fromUtf8(readRaw(iniPath)).split(QStringLiteral("\r\n")).size();
        });
        // A saver reads its file once at start, often not from the cache: the same pair cold.
        const double coldLoadMs = medianMs(runs, [&] {
            evict(iniPath);
            Module1::loadSettings(iniPath);
        });
        const double coldReadMs = medianMs(runs, [&] {
            evict(iniPath);
            sink += readRaw(iniPath).size();
        });
        // A file edited by hand on Linux has LF line ends; it should load as fast as CR LF.
        const QString lfPath = dir.filePath(QStringLiteral("lf.ini"));
        writeRaw(lfPath, QByteArray(bytes).replace("\r\n", "\n"));
        const double lfLoadMs = medianMs(runs, [&] { Module1::loadSettings(lfPath); });
        if (!(Module1::settings == record))
            die(QStringLiteral("the file with LF line ends read back as another record"));
        if (sink == 0)
            die(QStringLiteral("nothing was read"));

        bool pass = report("load", loadMs, "raw read", readMs);
        pass = report("save", saveMs, "raw write", writeMs) && pass;
        std::printf("context: raw write through a synced temporary file %.2f ms; "
                    "parse alone %.2f ms, format alone %.2f ms\n",
            atomicMs, parseMs, formatMs);
        std::printf(
            "context: raw read + UTF-8 decode + split into lines %.2f ms (load is %.2fx that)\n",
            linesMs, loadMs / linesMs);
        std::printf("context: from a cold cache, load %.2f ms and raw read %.2f ms (ratio %.2fx)\n",
            coldLoadMs, coldReadMs, coldLoadMs / coldReadMs);
        std::printf("context: the same file with LF line ends loads in %.2f ms\n", lfLoadMs);

        // The saver holds the record for the whole show; reading the file must not cost a
        // multiple of it on top.
        const QString largePath = dir.filePath(QStringLiteral("large.ini"));
        writeLargeFile(largePath, pictureCount, 250);
        const double fileMb = static_cast<double>(QFileInfo(largePath).size()) / (1024.0 * 1024.0);
        const auto [baseMb, none] = peakOfLoad(QString());
        const auto [peakMb, loaded] = peakOfLoad(largePath);
        QFile::remove(largePath);
        if (loaded != pictureCount)
            die(QStringLiteral("the large file read back %1 pictures").arg(loaded));
        const double memoryRatio = peakMb / fileMb;
        const bool memoryPass = memoryRatio <= memoryBudgetRatio;
        std::printf("large load: file %.1f MB, peak %.1f MB, ratio %.2fx   budget %.0fx   %s\n",
            fileMb, peakMb, memoryRatio, memoryBudgetRatio, memoryPass ? "PASS" : "FAIL");
        std::printf("context: a process that loads nothing peaks at %.1f MB; the record itself "
                    "holds the texts as UTF-16, twice the bytes of an ASCII file\n",
            baseMb);
        pass = memoryPass && pass;
        return pass ? 0 : 1;
    } catch (const lumora::Error& e) {
        die(QStringLiteral("error %1: %2").arg(e.number()).arg(e.description()));
    }
}
