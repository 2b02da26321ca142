#pragma once

// An X server that a benchmark starts for itself, and a connection that reads its screen.

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace lumora::bench {

/// An X server of our own and a connection that reads its screen.
class XScreen
{
public:
    /// Starts Xvfb with one screen of `width` x `height`, shown as `monitors` monitors side by
    /// side (RandR 1.5 monitors, which Qt takes for screens); false when it does not come up.
    bool start(int width, int height, int monitors = 1)
    {
        m_xvfb.start(QStringLiteral("Xvfb"),
            {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(width).arg(height),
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
        return monitors <= 1 || splitInto(width, height, monitors);
    }

    ~XScreen()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
        m_xvfb.terminate();
        m_xvfb.waitForFinished(5000);
    }

    [[nodiscard]] const QString& name() const { return m_name; }
    /// The X server's process, whose processor time is the drawing the programs ask of it.
    [[nodiscard]] qint64 serverPid() const { return m_xvfb.processId(); }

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
    /// Replaces the one monitor of the screen by `count` of equal width, the first the primary
    /// one (it keeps the screen's output).
    bool splitInto(int width, int height, int count)
    {
        const int each = width / count;
        for (int i = 0; i < count; ++i) {
            // Sizes in millimetres too, at 96 dots an inch, so the screens' density stays.
            const QString geometry = QStringLiteral("%1/%2x%3/%4+%5+0")
                                         .arg(each)
                                         .arg(each * 254 / 960)
                                         .arg(height)
                                         .arg(height * 254 / 960)
                                         .arg(each * i);
            QProcess xrandr;
            xrandr.start(QStringLiteral("xrandr"),
                {QStringLiteral("-display"), m_name, QStringLiteral("--setmonitor"),
                    QStringLiteral("screen-%1").arg(i), geometry,
                    i == 0 ? QStringLiteral("screen") : QStringLiteral("none")});
            if (!xrandr.waitForFinished(10000) || xrandr.exitCode() != 0)
                return false;
        }
        return true;
    }

    QProcess m_xvfb;
    QString m_name;
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
};

} // namespace lumora::bench
