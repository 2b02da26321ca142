// The saver inside a host's window under Xvfb, as XScreenSaver runs it: the time from starting
// `lumora --window-id` to its first picture in the host's window, and from SIGTERM to the
// process's end; the same end for `lumora /S`. Each the median of five runs.
//   bench_host [runs]
#include "badpictures.h"
#include "xsession.h"
#include "xwd.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTextStream>
#include <algorithm>
#include <csignal>

using namespace lumora;
using namespace lumora::testing;

namespace {

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n == 0 ? -1 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

/// A dump of one window only: small, so the polling is fine-grained.
QImage windowShot(const XServer& x, const QString& id)
{
    QProcess xwd;
    xwd.setProcessEnvironment(x.environment());
    xwd.start(QStringLiteral("xwd"), {QStringLiteral("-id"), id, QStringLiteral("-silent")});
    return xwd.waitForFinished(10000) ? imageFromXwd(xwd.readAllStandardOutput()) : QImage();
}

/// Milliseconds from SIGTERM to the process's end; -1 when it did not end within 10 s.
double endOnSigterm(QProcess& saver)
{
    QElapsedTimer clock;
    clock.start();
    ::kill(static_cast<pid_t>(saver.processId()), SIGTERM);
    if (!saver.waitForFinished(10000) || saver.exitCode() != 0)
        return -1;
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 5;
    QTextStream out(stdout);
    XServer x;
    QString why;
    if (!x.start(QStringLiteral("Xvfb"),
            {QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x720x24"),
                QStringLiteral("-nolisten"), QStringLiteral("tcp")},
            &why)) {
        out << why << Qt::endl;
        return 1;
    }
    QTemporaryDir pictures;
    const QString picture = pictures.filePath(QStringLiteral("halves.bmp"));
    testdata::writeFile(picture, testdata::bmpBytes(halves({400, 300})));
    const auto folder = installSaver(iniFor({picture}));
    if (!folder) {
        out << "cannot copy lumora" << Qt::endl;
        return 1;
    }

    QList<double> firstPicture, hostEnd, showEnd;
    for (int run = 0; run < runs; ++run) {
        TestHost host;
        if (!host.start(x, QRect(100, 50, 400, 300), 0x404040)) {
            out << "no host window" << Qt::endl;
            return 1;
        }
        QProcess saver;
        saver.setProcessEnvironment(x.environment());
        QElapsedTimer clock;
        clock.start();
        saver.start(
            folder->filePath(QStringLiteral("lumora")), {QStringLiteral("--window-id"), host.id()});
        bool shown = false;
        while (!shown && clock.elapsed() < 30000) {
            const QImage shot = windowShot(x, host.id());
            shown = !shot.isNull() && near(shot.pixelColor(100, 225), Qt::red)
                && near(shot.pixelColor(300, 225), Qt::blue);
        }
        if (shown)
            firstPicture << double(clock.nsecsElapsed()) / 1e6;
        // Past its first second, as a host would end a saver that has run a while.
        QTest::qWait(1000);
        if (const double ms = endOnSigterm(saver); ms >= 0)
            hostEnd << ms;

        QProcess show;
        show.setProcessEnvironment(x.environment());
        show.start(folder->filePath(QStringLiteral("lumora")), {QStringLiteral("/S")});
        x.waitForScreen([](const QImage& s) {
            return near(s.pixelColor(240, 540), Qt::red) && near(s.pixelColor(720, 540), Qt::blue);
        });
        QTest::qWait(1000);
        if (const double ms = endOnSigterm(show); ms >= 0)
            showEnd << ms;
    }
    out << "runs: " << runs << " (median; a screenshot of the host window every few ms)\n";
    out << "lumora --window-id, start to first picture in the host window: "
        << QString::number(median(firstPicture), 'f', 1) << " ms (" << firstPicture.size()
        << " runs)\n";
    out << "lumora --window-id, SIGTERM to exit: " << QString::number(median(hostEnd), 'f', 1)
        << " ms (" << hostEnd.size() << " runs)\n";
    out << "lumora /S, SIGTERM to exit: " << QString::number(median(showEnd), 'f', 1) << " ms ("
        << showEnd.size() << " runs)" << Qt::endl;
    return 0;
}
