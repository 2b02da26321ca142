#include "endsignals.h"

#include <csignal>
#include <cstdlib>

namespace lumora {

// Windows ends a windowed program through its windows (input, WM_CLOSE), never by SIGTERM,
// SIGINT or SIGHUP: there is nothing to handle.
struct EndSignals::Handlers
{
};

EndSignals::EndSignals() : m_handlers(std::make_unique<Handlers>()) { }

EndSignals::~EndSignals() = default;

void EndSignals::readPipe() { }

std::optional<int> EndSignals::receivedSignal()
{
    return m_received;
}

void EndSignals::endBy(int signalNumber)
{
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
    std::_Exit(3);
}

} // namespace lumora
