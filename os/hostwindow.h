#pragma once

#include <QObject>
#include <QSize>
#include <memory>
#include <optional>

class QSocketNotifier;

namespace lumora {

/// A window that a saver manager (XScreenSaver, mate-screensaver) owns and gives us to draw in:
/// checked to exist and to take a window of ours inside, then watched, on a display connection
/// of its own, for resizes and for its destruction. X11 only: on Windows no program gives us a
/// window to draw in (the preview is declined), and open() refuses.
class HostWindowWatch : public QObject
{
    Q_OBJECT
public:
    /// Opens window `id` of the X display named by DISPLAY; 0 is the root window of its
    /// default screen. Raises error 5 with a message naming the window when there is no such
    /// window or no display, or when the window cannot hold one of ours (an input-only window).
    [[nodiscard]] static std::unique_ptr<HostWindowWatch> open(quint32 id);
    ~HostWindowWatch() override;

    [[nodiscard]] quint32 id() const noexcept { return m_id; }
    /// The window's size in pixels, as last seen.
    [[nodiscard]] QSize size() const noexcept { return m_size; }

Q_SIGNALS:
    /// The host gave its window a new size.
    void resized(QSize size);
    /// The host destroyed its window, and ours with it.
    void gone();

private:
    struct Connection;
    HostWindowWatch(std::unique_ptr<Connection> connection, quint32 id, QSize size);
    void readEvents();

    std::unique_ptr<Connection> m_connection;
    quint32 m_id;
    QSize m_size;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace lumora
