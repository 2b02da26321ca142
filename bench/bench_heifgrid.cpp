// A phone's HEIC, a 4032 x 3024 grid of 512 x 512 tiles, for a 1920 x 1080 cell: our decode
// (in this process, and through the worker and its helper process as the show runs it) beside
// libheif's own heif-convert, which decodes the same file at full size and writes raw frames.
//
//   bench_heifgrid [FOLDER] [RUNS]   default: the build's bench-heifgrid/ (the file is made
//                                    there on the first run), 5 runs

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
#include <QTest>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    using namespace lumora;
    // No window is shown: any display, or none, will do.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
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
    return 0;
}
