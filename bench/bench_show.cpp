// The show as the user sees it, on a 1920 x 1080 Xvfb: how soon the first picture of a
// 24-megapixel photograph is on screen, against an empty show's time to map its window and
// against djpeg -scale 1/4 of the same file; and how soon input closes the window while a
// picture that takes half a minute decodes. The screen is read a pixel at a time straight from
// the X server.
//
//   bench_show [PHOTO.jpg] [RUNS]    default: the build's samples/photo-24mp.jpg, 5 runs

#include "badpictures.h"
#include "showbench.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

namespace {

constexpr int screenW = 1920, screenH = 1080;

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

/// An X server of our own and a connection that reads its screen.
class Display
{
public:
    bool start()
    {
        m_xvfb.start(QStringLiteral("Xvfb"),
            {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(screenW).arg(screenH),
                QStringLiteral("-br"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!m_xvfb.waitForStarted(10000))
            return false;
        QElapsedTimer clock;
        clock.start();
        while (!m_xvfb.canReadLine() && clock.elapsed() < 20000)
            m_xvfb.waitForReadyRead(1000);
        m_name = QStringLiteral(":") + QString::fromLatin1(m_xvfb.readLine().trimmed());
        m_connection = xcb_connect(m_name.toLatin1().constData(), nullptr);
        if (xcb_connection_has_error(m_connection))
            return false;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        return true;
    }

    ~Display()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
        m_xvfb.terminate();
        m_xvfb.waitForFinished(5000);
    }

    [[nodiscard]] const QString& name() const { return m_name; }

    /// The colour of one pixel of the screen, 0xRRGGBB.
    quint32 pixel(int x, int y)
    {
        const auto cookie = xcb_get_image(
            m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, qint16(x), qint16(y), 1, 1, ~0u);
        xcb_get_image_reply_t* reply = xcb_get_image_reply(m_connection, cookie, nullptr);
        if (!reply)
            return 0;
        quint32 value = 0;
        if (xcb_get_image_data_length(reply) >= 4)
            std::memcpy(&value, xcb_get_image_data(reply), 4);
        std::free(reply);
        return value & 0xFFFFFF;
    }

private:
    QProcess m_xvfb;
    QString m_name;
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
};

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

    bool start(const Display& display, const QByteArray& ini)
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

void xdotool(const Display& display, const QStringList& args)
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
    Display display;
    if (!display.start()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    // Where the photograph lies on screen, and a point that only the window covers.
    const std::vector<QPoint> probes {{300, 300}, {800, 540}, {1200, 800}, {500, 900}};
    const QPoint windowOnly(1900, 20);

    std::vector<double> mapped, firstPicture, djpeg, keyToClose, moveToClose, xdotoolAlone;
    quint32 background = 0;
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
            firstPicture.push_back(until(
                [&] {
                    return std::any_of(probes.begin(), probes.end(), [&](QPoint p) {
                        const quint32 c = display.pixel(p.x(), p.y());
                        return c != 0 && c != background;
                    });
                },
                clock));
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
                {QStringLiteral("-scale"), QStringLiteral("1/4"), QStringLiteral("-outfile"),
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

    const double map = median(mapped), first = median(firstPicture), dj = median(djpeg);
    std::printf("The show on a %d x %d Xvfb, medians of %d runs\n\n", screenW, screenH, runs);
    std::printf("  %-58s %8.1f ms\n", "empty show: start to window on screen", map);
    std::printf("  %-58s %8.1f ms\n", "24 MP photograph: start to the picture on screen", first);
    std::printf("  %-58s %8.1f ms\n", "djpeg -scale 1/4 of the same file", dj);
    std::printf("  %-58s %8.1f ms\n", "input to window closed, while a slow picture decodes: key",
        median(keyToClose));
    std::printf("  %-58s %8.1f ms\n", "  the same for a pointer movement", median(moveToClose));
    std::printf("  %-58s %8.1f ms\n", "  (of which xdotool's own start and send, about)",
        median(xdotoolAlone));

    std::printf("\nBudgets:\n");
    const double firstBudget = 1.5 * dj + map;
    const bool firstMet = first > 0 && first <= firstBudget;
    std::printf("  %-58s %8.1f ms  (at most 1.5 x djpeg + empty show: %.1f)  %s\n",
        "first picture on screen", first, firstBudget, firstMet ? "met" : "NOT MET");
    const double worstInput = std::max(median(keyToClose), median(moveToClose));
    const bool inputMet = worstInput >= 0 && worstInput < 100;
    std::printf("  %-58s %8.1f ms  (under 100)  %s\n", "input to window closed, slower of the two",
        worstInput, inputMet ? "met" : "NOT MET");
    std::printf("\n%s\n", firstMet && inputMet ? "All budgets met." : "Some budget is NOT met.");
    return firstMet && inputMet ? 0 : 1;
}
