#include "endsignals.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace lumora {

namespace {

constexpr std::array endSignals {SIGTERM, SIGINT, SIGHUP};
// The handler may do nothing but write(2): the pipe's write end is all it knows.
volatile std::sig_atomic_t writeEnd = -1;

extern "C" void onEndSignal(int number)
{
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(number);
    // A full pipe already holds a signal the window's thread has yet to read.
    [[maybe_unused]] const auto written = ::write(writeEnd, &byte, 1);
    errno = saved;
}

} // namespace

struct EndSignals::Handlers
{
    int pipe[2] = {-1, -1};
    // Of SIGTERM, SIGINT and SIGHUP.
    std::array<struct sigaction, endSignals.size()> previous {};
    std::array<bool, endSignals.size()> installed {};
    std::unique_ptr<QSocketNotifier> notifier;
};

EndSignals::EndSignals() : m_handlers(std::make_unique<Handlers>())
{
    Handlers& h = *m_handlers;
    if (::pipe2(h.pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    writeEnd = h.pipe[1];
    h.notifier = std::make_unique<QSocketNotifier>(h.pipe[0], QSocketNotifier::Read);
    connect(h.notifier.get(), &QSocketNotifier::activated, this, &EndSignals::readPipe);
    struct sigaction action = {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < endSignals.size(); ++i)
        h.installed[i] = ::sigaction(endSignals[i], &action, &h.previous[i]) == 0;
}

EndSignals::~EndSignals()
{
    Handlers& h = *m_handlers;
    for (std::size_t i = 0; i < endSignals.size(); ++i) {
        if (h.installed[i])
            ::sigaction(endSignals[i], &h.previous[i], nullptr);
    }
    writeEnd = -1;
    h.notifier.reset();
    for (const int fd : h.pipe)
        if (fd >= 0)
            ::close(fd);
}

void EndSignals::readPipe()
{
    unsigned char bytes[16];
    int last = 0;
    ssize_t n = 0;
    while ((n = ::read(m_handlers->pipe[0], bytes, sizeof bytes)) > 0)
        last = bytes[n - 1];
    if (last == 0)
        return;
    if (!m_received)
        m_received = last;
    Q_EMIT received(last);
}

std::optional<int> EndSignals::receivedSignal()
{
    // One may have come while the window's thread was busy ending.
    if (!m_received && m_handlers->pipe[0] >= 0)
        readPipe();
    return m_received;
}

void EndSignals::endBy(int signalNumber)
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signalNumber, &action, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signalNumber);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signalNumber);
    // A signal whose default is not to end the process: the shell's convention instead.
    std::_Exit(128 + signalNumber);
}

} // namespace lumora
