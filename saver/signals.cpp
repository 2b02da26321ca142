/*
 * Carries a signal from its handler, where almost nothing may be called, to the Qt event loop
 * through a non-blocking pipe. The handler writes the signal's number as one byte; a notifier on
 * the read end then drains the pipe and emits received() once per drain, with the last number
 * read. The constructor has the pipe and notifier ready before it installs the handlers, and the
 * destructor restores the old actions before it closes the pipe.
 */
#include "signals.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace lumora {

namespace {

constexpr std::array endSignals {SIGTERM, SIGINT, SIGHUP};
// The handler may do nothing but write(2): the pipe's write end is all it knows.
volatile std::sig_atomic_t writeEnd = -1;

extern "C" void onEndSignal(int number)
{
    // write() may change errno under the code that the signal interrupted.
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(number);
    // A full pipe already holds a signal the window's thread has yet to read.
    [[maybe_unused]] const auto written = ::write(writeEnd, &byte, 1);
    errno = saved;
}

} // namespace

EndSignals::EndSignals()
{
    // Without a pipe no handler is installed, and the signals keep their earlier actions.
    if (::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    writeEnd = m_pipe[1];
    m_notifier = std::make_unique<QSocketNotifier>(m_pipe[0], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &EndSignals::readPipe);
    struct sigaction action = {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < endSignals.size(); ++i)
        m_installed[i] = ::sigaction(endSignals[i], &action, &m_previous[i]) == 0;
}

EndSignals::~EndSignals()
{
    for (std::size_t i = 0; i < endSignals.size(); ++i) {
        if (m_installed[i])
            ::sigaction(endSignals[i], &m_previous[i], nullptr);
    }
    writeEnd = -1;
    m_notifier.reset();
    for (const int fd : m_pipe)
        if (fd >= 0)
            ::close(fd);
}

void EndSignals::readPipe()
{
    unsigned char bytes[16];
    int last = 0;
    ssize_t n = 0;
    while ((n = ::read(m_pipe[0], bytes, sizeof bytes)) > 0)
        last = bytes[n - 1];
    if (last != 0)
        Q_EMIT received(last);
}

} // namespace lumora
