// Processor time of a running show: `lumora /S` under Xvfb, its utime + stime read from
// /proc/PID/stat over a window, as a share of one core. Three shows run side by side, each on
// its own X server: one waiting for its first tick (the show loop alone), one picture every
// 20 s, and every sample picture (24-megapixel photographs included) every 5 s.
//   bench_idle [seconds]    the window of the last two cases, 60 s unless given
#include "showbench.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <memory>

namespace {

// Measures processor use by sampling two counters per show, one of the saver process and one of
// its X server, at the start and end of a time window. Each show is first brought up in order: X
// server, display number, then the saver pointed at that display. One polling loop then takes the
// samples for all shows against a shared clock, where -1 marks a sample not yet taken. Members are
// destroyed in reverse order, so the saver is killed before its X server and the folder goes last.
struct Show
{
    QString name;
    double from = 0, to = 0; // window, seconds after the start
    QTemporaryDir folder;
    QProcess xvfb;
    QProcess saver;
    double saverStart = -1, saverEnd = -1, xStart = -1, xEnd = -1;
};

// Returns once the saver has been launched, or false at the first step that fails. Processes
// already started stay with the Show, whose destructor ends them.
bool startShow(Show& show, const QStringList& pictures, int intervalMs)
{
    // With -displayfd 1 the server picks a free display number itself and writes it to its
    // standard output when ready, so several servers can start without clashing.
    show.xvfb.start(QStringLiteral("Xvfb"),
        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
            QStringLiteral("0"), QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"),
            QStringLiteral("tcp")});
    if (!show.xvfb.waitForStarted(10000))
        return false;
    QElapsedTimer clock;
    clock.start();
    // Waits for a whole line, not just some bytes, so that a number is not read half written.
    while (!show.xvfb.canReadLine() && clock.elapsed() < 20000)
        show.xvfb.waitForReadyRead(1000);
    const QByteArray display = show.xvfb.readLine().trimmed();
    if (display.isEmpty())
        return false;
    // The line "7" becomes the display name ":7".
    return lumora::bench::startShow(show.saver, show.folder,
        QStringLiteral(":") + QString::fromLatin1(display),
        lumora::bench::settingsFor(pictures, intervalMs, true));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const double minute = argc > 1 ? QString::fromLocal8Bit(argv[1]).toDouble() : 60.0;
    // Text that is no number converts to 0 and is refused here; the negated test also catches NaN,
    // which "minute <= 0" would let through.
    if (!(minute > 0)) {
        out << "usage: bench_idle [seconds]\n";
        return 2;
    }
    const QDir samples(QStringLiteral(LUMORA_SAMPLES_DIR));
    QStringList all;
    for (const QString& name : samples.entryList(
             {QStringLiteral("*.bmp"), QStringLiteral("*.gif"), QStringLiteral("*.jpg")}))
        all << samples.filePath(name);
    for (const char* photo : {LUMORA_PHOTO, LUMORA_PORTRAIT})
        all << QString::fromLocal8Bit(photo);
    const QString oneJpeg = samples.filePath(QStringLiteral("dusk-wide.jpg"));

    std::array<std::unique_ptr<Show>, 3> shows;
    for (auto& s : shows)
        s = std::make_unique<Show>();
    // The first tick comes 20 s after the start: the first window sees the loop alone.
    shows[0]->name = QStringLiteral("show loop alone, before the first tick");
    shows[0]->from = 1.5;
    shows[0]->to = 19;
    shows[1]->name = QStringLiteral("one 1.2 MP JPEG every 20000 ms");
    shows[1]->from = 1.5;
    // With the default of 60 this window runs from 1.5 s to 61.5 s; the first show's 17.5 s stay
    // the same whatever the argument.
    shows[1]->to = 1.5 + minute;
    shows[2]->name = QStringLiteral("%1 samples (two 24 MP) every 5000 ms").arg(all.size());
    shows[2]->from = 1.5;
    shows[2]->to = 1.5 + minute;
    if (!startShow(*shows[0], {oneJpeg}, 20000) || !startShow(*shows[1], {oneJpeg}, 20000)
        || !startShow(*shows[2], all, 5000)) {
        out << "bench_idle: could not start Xvfb or lumora\n";
        return 1;
    }
    // Started after the last show is up, so every window counts from this one moment.
    QElapsedTimer clock;
    clock.start();
    bool pending = true;
    while (pending) {
        pending = false;
        const double now = clock.elapsed() / 1000.0;
        for (auto& s : shows) {
            // The negative mark makes each sample happen once, and reading both processes together
            // gives them the same window.
            if (s->saverStart < 0 && now >= s->from) {
                s->saverStart = lumora::bench::cpuSecondsOf(s->saver.processId());
                s->xStart = lumora::bench::cpuSecondsOf(s->xvfb.processId());
            }
            if (s->saverEnd < 0 && now >= s->to) {
                s->saverEnd = lumora::bench::cpuSecondsOf(s->saver.processId());
                s->xEnd = lumora::bench::cpuSecondsOf(s->xvfb.processId());
            }
            // One show without its end sample keeps the loop going for all.
            pending = pending || s->saverEnd < 0;
        }
        QThread::msleep(50);
    }

    out << "CPU of lumora /S under Xvfb 1920x1080, share of one core (utime + stime from /proc)\n";
    out << QStringLiteral("%1 %2 %3 %4\n")
               .arg(QStringLiteral("case"), -44)
               .arg(QStringLiteral("window"), 8)
               .arg(QStringLiteral("lumora"), 9)
               .arg(QStringLiteral("Xvfb"), 9);
    bool ok = true;
    for (auto& s : shows) {
        const double window = s->to - s->from;
        const bool alive = s->saver.state() == QProcess::Running;
        // For example, 0.035 s of processor time over a 17.5 s window prints as 0.200 %.
        const double saver = 100.0 * (s->saverEnd - s->saverStart) / window;
        const double x = 100.0 * (s->xEnd - s->xStart) / window;
        out << QStringLiteral("%1 %2 %3 %4%5\n")
                   .arg(s->name, -44)
                   .arg(QStringLiteral("%1 s").arg(window, 0, 'f', 1), 8)
                   .arg(QStringLiteral("%1 %").arg(saver, 0, 'f', 3), 9)
                   .arg(QStringLiteral("%1 %").arg(x, 0, 'f', 3), 9)
                   .arg(alive ? QString() : QStringLiteral("  (lumora ended early)"));
        // The percentages do not affect the exit code; the budget below is printed for the reader
        // to compare.
        ok = ok && alive && s->saverStart >= 0;
        // The saver goes first, while its display still exists.
        s->saver.terminate();
        s->saver.waitForFinished(5000);
        s->xvfb.terminate();
        s->xvfb.waitForFinished(5000);
    }
    out << "budget: under 1 % of a core between ticks; a busy show loop would cost 100 %\n";
    return ok ? 0 : 1;
}
