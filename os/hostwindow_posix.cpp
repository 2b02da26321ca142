/*
 * Attaches to an X window that another program owns and turns its X events into Qt signals. The
 * factory connects, resolves id 0 to a root window, checks the window, selects its structure
 * events and reads its size; a failure on the way throws. After that a notifier on the
 * connection's socket calls readEvents() from the Qt event loop, which updates the stored size
 * before it signals.
 */
#include "errors.h"
#include "hostwindow.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cstdlib>
#include <xcb/xcb.h>

namespace lumora {

namespace {

QString hex(quint32 id)
{
    return QStringLiteral("0x") + QString::number(id, 16);
}

// xcb hands out replies, errors and events as malloc'ed blocks, so they need free(), not delete.
struct FreeReply
{
    void operator()(void* reply) const { std::free(reply); }
};
template<class T>
using Reply = std::unique_ptr<T, FreeReply>;

QString noDisplay()
{
    return QCoreApplication::translate("System", "Cannot open the X display \"%1\"")
        .arg(QString::fromLocal8Bit(qgetenv("DISPLAY")));
}

} // namespace

struct HostWindowWatch::Connection
{
    // Takes over even a failed connection: xcb_connect never returns null, and its result must be
    // disconnected either way.
    explicit Connection(xcb_connection_t* c) noexcept : c(c) { }
    ~Connection() { xcb_disconnect(c); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    xcb_connection_t* c;
};

std::unique_ptr<HostWindowWatch> HostWindowWatch::open(quint32 id)
{
    int screenNumber = 0;
    // Whatever goes wrong below, the connection is closed with it.
    auto connection = std::make_unique<Connection>(xcb_connect(nullptr, &screenNumber));
    xcb_connection_t* const c = connection->c;
    if (xcb_connection_has_error(c))
        throw Error(ErrorNumber::InvalidCall, noDisplay());
    if (id == 0) {
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
        // The iterator starts at screen 0, so for display ":0.1" it steps once; the test of rem
        // stops it at the last screen.
        for (int i = 0; i < screenNumber && it.rem > 0; ++i)
            xcb_screen_next(&it);
        id = it.data->root;
    }
    // Copies id after 0 was replaced, so the message names the real root window.
    const auto noWindow = [id] {
        return Error(ErrorNumber::InvalidCall,
            QCoreApplication::translate("System", "There is no window %1 on this display")
                .arg(hex(id)));
    };

    // Asked before anything is sent about it, so a wrong id is an error reply, not a crash.
    const Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr));
    if (!attributes)
        throw noWindow();
    if (attributes->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT) {
        throw Error(ErrorNumber::InvalidCall,
            QCoreApplication::translate(
                "System", "Window %1 takes input only: nothing can be drawn in it")
                .arg(hex(id)));
    }
    // Another client may select these on the same window; only the redirects are exclusive.
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    // The checked request waits for the server's answer; null means it was accepted.
    if (Reply<xcb_generic_error_t> error(xcb_request_check(
            c, xcb_change_window_attributes_checked(c, id, XCB_CW_EVENT_MASK, &mask)));
        error) {
        throw noWindow();
    }
    // Its size once the watch is on, so no resize can fall between the two.
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
    if (!geometry)
        throw noWindow();
    return std::unique_ptr<HostWindowWatch>(
        new HostWindowWatch(std::move(connection), id, QSize(geometry->width, geometry->height)));
}

HostWindowWatch::HostWindowWatch(std::unique_ptr<Connection> connection, quint32 id, QSize size)
    : m_connection(std::move(connection)), m_id(id), m_size(size),
      m_notifier(std::make_unique<QSocketNotifier>(
          xcb_get_file_descriptor(m_connection->c), QSocketNotifier::Read))
{
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &HostWindowWatch::readEvents);
}

HostWindowWatch::~HostWindowWatch()
{
    // The notifier goes first, while the descriptor it watches is still open.
    m_notifier.reset();
}

void HostWindowWatch::readEvents()
{
    bool resized = false, gone = false;
    // Drains the queue: events xcb has already read from the socket would not wake the notifier
    // again.
    while (xcb_generic_event_t* raw = xcb_poll_for_event(m_connection->c)) {
        const Reply<xcb_generic_event_t> event(raw);
        // The top bit marks events sent by another client; masked off, those count too.
        switch (event->response_type & 0x7f) {
        case XCB_CONFIGURE_NOTIFY: {
            const auto* configure = reinterpret_cast<xcb_configure_notify_event_t*>(raw);
            if (configure->window == m_id) {
                const QSize size(configure->width, configure->height);
                // Several resizes in one batch give one signal, with the last size.
                resized = resized || size != m_size;
                m_size = size;
            }
            break;
        }
        case XCB_DESTROY_NOTIFY:
            gone = gone || reinterpret_cast<xcb_destroy_notify_event_t*>(raw)->window == m_id;
            break;
        default:
            break;
        }
    }
    // A lost display connection ends the watch as the window's end does.
    if (xcb_connection_has_error(m_connection->c)) {
        // A dead socket stays readable and would wake us endlessly.
        m_notifier->setEnabled(false);
        gone = true;
    }
    if (gone)
        Q_EMIT this->gone();
    else if (resized)
        Q_EMIT this->resized(m_size);
}

} // namespace lumora
