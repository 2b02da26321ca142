#pragma once

#include <QObject>
#include <memory>
#include <optional>

namespace lumora {

/// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the window's thread, so the program
/// cleans up through its own exit path instead of being killed mid-paint, and then ends by the
/// signal's own default action (endBy), as whoever sent it expects. Handled while an object
/// lives; the actions they had before come back when it is destroyed. One object at a time.
/// Windows sends a windowed program none of these: there the object never reports one.
class EndSignals : public QObject
{
    Q_OBJECT
public:
    EndSignals();
    ~EndSignals() override;

    /// The first of the signals that arrived, those not yet told included; nothing while none
    /// has.
    [[nodiscard]] std::optional<int> receivedSignal();

    /// Ends the process by `signalNumber`'s default action: to its parent it was killed by that
    /// signal. Static destructors and exit handlers do not run.
    [[noreturn]] static void endBy(int signalNumber);

Q_SIGNALS:
    /// One of the signals arrived (several at once are told once).
    void received(int signalNumber);

private:
    struct Handlers;
    void readPipe();

    std::unique_ptr<Handlers> m_handlers;
    std::optional<int> m_received;
};

} // namespace lumora
