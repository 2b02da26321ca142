#pragma once

#include <QObject>
#include <array>
#include <csignal>
#include <memory>

class QSocketNotifier;

namespace lumora {

/// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the window's thread, so the program
/// ends through its own exit path instead of being killed mid-paint. Handled while an object
/// lives; the actions they had before come back when it is destroyed. One object at a time.
class EndSignals : public QObject
{
    Q_OBJECT
public:
    EndSignals();
    ~EndSignals() override;

Q_SIGNALS:
    /// One of the signals arrived (several at once are told once).
    void received(int signalNumber);

private:
    void readPipe();

    int m_pipe[2] = {-1, -1};
    // Of SIGTERM, SIGINT and SIGHUP.
    std::array<struct sigaction, 3> m_previous {};
    std::array<bool, 3> m_installed {};
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace lumora
