// A phone's HEIC, a 4032 x 3024 grid of 512 x 512 tiles, for a 1920 x 1080 cell: our decode
// (in this process, and through the worker and its helper process as the show runs it) beside
// libheif's own heif-convert, which decodes the same file at full size and writes raw frames.
// Then the peak memory of the show's side and of its helper together, each in a fresh process,
// for the largest HEICs a user meets: a phone's 24-megapixel 10-bit HDR photo, and a
// 14000 x 14000 grid.
//
//   bench_heifgrid [FOLDER] [RUNS]   default: the build's bench-heifgrid/ (the files are made
//                                    there on the first run), 5 runs
//   bench_heifgrid --peak FILE       one decode through the worker; prints both peaks

#include "badpictures.h"
#include "childprocess.h"
#include "formatfixtures.h"
#include "photolike.h"
#include "picture.h"
#include "pictureworker.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// One decode of `path` for a 1920 x 1080 cell as the show runs it, in this fresh process:
/// prints "SHOW_KB HELPER_KB".
int measurePeak(const QString& path)
{
    using namespace lumora;
    // The peak counts from here: the program's start-up is the show's as well.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    clear.close();
    PictureWorker worker(PictureWorker::Options {QStringLiteral(LUMORA_DECODER), {}});
    PictureWorker::Request request;
    request.path = path;
    request.bound = [](QSize) { return QSize(1920, 1080); };
    bool done = false, shown = false;
    worker.request(std::move(request), [&](const DecodeResult& r) {
        done = true;
        shown = bool(r.picture);
    });
    if (!QTest::qWaitFor([&] { return done; }, 120000) || !shown) {
        std::fprintf(stderr, "the helper's decode of %s failed\n", qPrintable(path));
        return 1;
    }
    // The helper stays for the next picture: its peak can be read.
    QProcess pgrep;
    pgrep.start(QStringLiteral("pgrep"),
        {QStringLiteral("-P"), QString::number(QCoreApplication::applicationPid()),
            QStringLiteral("-x"), QStringLiteral("lumora-decoder")});
    pgrep.waitForFinished(5000);
    const QString helper = QString::fromLatin1(pgrep.readAllStandardOutput()).trimmed();
    std::printf("%ld %ld\n", bench::peakKbOf(QStringLiteral("self")), bench::peakKbOf(helper));
    return 0;
}

/// Makes the file at `path` with `make` unless it is there.
bool ensure(const QString& path, const char* what, const std::function<QByteArray()>& make)
{
    if (QFile::exists(path))
        return true;
    std::printf("making %s (%s)...\n", qPrintable(path), what);
    std::fflush(stdout);
    const QByteArray bytes = make();
    return !bytes.isEmpty() && lumora::testdata::writeFile(path, bytes);
}

} // namespace

int main(int argc, char* argv[])
{
    using namespace lumora;
    // No window is shown: any display, or none, will do.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc > 2 && std::strcmp(argv[1], "--peak") == 0)
        return measurePeak(QString::fromLocal8Bit(argv[2]));
    const QString folder = argc > 1 && *argv[1]
        ? QString::fromLocal8Bit(argv[1])
        : QStringLiteral(LUMORA_BENCH_DIR "/bench-heifgrid");
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/grid-12mp.heic");
    const QSize size(4032, 3024), cell(1920, 1080);
    if (!QFile::exists(path)) {
        std::printf("making %s (48 tiles)...\n", qPrintable(path));
        const QByteArray bytes = testdata::heicGridBytes(testdata::photoLike(size, 7));
        if (bytes.isEmpty() || !testdata::writeFile(path, bytes)) {
            std::fprintf(stderr, "cannot make the grid file\n");
            return 1;
        }
    }
    std::printf("%s: %.1f MB, %d x %d in 512 x 512 tiles; %d cores\n", qPrintable(path),
        QFileInfo(path).size() / 1e6, size.width(), size.height(), QThread::idealThreadCount());

    std::vector<double> own, worker, convert;
    PictureWorker helper(PictureWorker::Options {QStringLiteral(LUMORA_DECODER), {}});
    const QString frames = folder + QStringLiteral("/out.y4m");
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        const PictureRef picture = LoadPicture(path, cell);
        own.push_back(timer.nsecsElapsed() / 1e6);
        if (!picture || picture->naturalSize != size) {
            std::fprintf(stderr, "our decode failed\n");
            return 1;
        }

        PictureWorker::Request request;
        request.path = path;
        request.bound = [cell](QSize) { return cell; };
        bool done = false, shown = false;
        timer.restart();
        helper.request(std::move(request), [&](const DecodeResult& r) {
            done = true;
            shown = bool(r.picture);
        });
        if (!QTest::qWaitFor([&] { return done; }, 60000) || !shown) {
            std::fprintf(stderr, "the helper's decode failed\n");
            return 1;
        }
        worker.push_back(timer.nsecsElapsed() / 1e6);

        timer.restart();
        if (!bench::runChild({"heif-convert", path.toStdString(), frames.toStdString()})) {
            std::fprintf(stderr, "heif-convert failed (Debian package libheif-examples)\n");
            return 1;
        }
        convert.push_back(timer.nsecsElapsed() / 1e6);
    }
    QFile::remove(frames);
    std::printf("median of %d runs:\n", runs);
    std::printf("  ours, in this process          %8.1f ms\n", median(own));
    std::printf("  ours, worker + helper process  %8.1f ms\n", median(worker));
    std::printf("  heif-convert to raw frames     %8.1f ms\n", median(convert));

    // The largest pictures: both processes' peaks, which the show must keep under 400 MB.
    // Phones code 4:2:0; a file coded 4:4:4 has twice the chroma.
    struct Large
    {
        const char* name;
        const char* what;
        std::function<QByteArray()> make;
    };
    const auto grid = [](bool subsampled) {
        return testdata::heicGridBytes(
            QSize(14000, 14000), QSize(512, 512),
            [](int r, int c) { return testdata::photoLike(QSize(512, 512), r * 28 + c); }, 8,
            subsampled);
    };
    const std::vector<Large> large {
        {"hdr-24mp-10bit-420.heic", "6000 x 4000, 10 bits, 4:2:0",
            [] {
                return testdata::deepHeicBytes(testdata::photoLike(QSize(6000, 4000), 3), 10, true);
            }},
        {"hdr-24mp-10bit.heic", "6000 x 4000, 10 bits, 4:4:4",
            [] { return testdata::deepHeicBytes(testdata::photoLike(QSize(6000, 4000), 3), 10); }},
        {"grid-14000-420.heic", "14000 x 14000 in 784 tiles, 4:2:0", [grid] { return grid(true); }},
        {"grid-14000.heic", "14000 x 14000 in 784 tiles, 4:4:4", [grid] { return grid(false); }},
    };
    QStringList files;
    for (const Large& l : large) {
        files << folder + QLatin1Char('/') + QLatin1String(l.name);
        if (!ensure(files.last(), l.what, l.make)) {
            std::fprintf(stderr, "cannot make %s\n", l.name);
            return 1;
        }
    }
    std::printf("peak resident memory for a 1920 x 1080 cell, show's side + helper (median of "
                "%d):\n",
        runs);
    for (const QString& file : files) {
        std::vector<double> show, helper, both;
        for (int i = 0; i < runs; ++i) {
            const std::optional<bench::ChildRun> run
                = bench::runChild({QCoreApplication::applicationFilePath().toStdString(), "--peak",
                    file.toStdString()});
            long showKb = -1, helperKb = -1;
            if (!run || std::sscanf(run->output.c_str(), "%ld %ld", &showKb, &helperKb) != 2
                || showKb < 0 || helperKb < 0) {
                std::fprintf(stderr, "the peak of %s was not measured\n", qPrintable(file));
                return 1;
            }
            show.push_back(showKb / 1024.0);
            helper.push_back(helperKb / 1024.0);
            both.push_back((showKb + helperKb) / 1024.0);
        }
        std::printf("  %-24s %5.1f MB file  show %6.1f MB + helper %6.1f MB = %6.1f MB\n",
            qPrintable(QFileInfo(file).fileName()), QFileInfo(file).size() / 1e6, median(show),
            median(helper), median(both));
    }
    return 0;
}
