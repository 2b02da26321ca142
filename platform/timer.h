#pragma once

#include <QObject>
#include <QTimer>

namespace lumora {

/// A timer with an interval and an enabled flag that ticks while both allow it. Enabling a
/// timer that is already enabled keeps its count running; QTimer::start would restart it.
class Timer : public QObject
{
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);

    /// Milliseconds between ticks; 0 means no ticks. Changing it restarts the count.
    void setInterval(int ms);
    [[nodiscard]] int interval() const noexcept { return m_interval; }

    /// Starts the count when the timer was disabled; otherwise changes nothing.
    void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const noexcept { return m_enabled; }
    /// Milliseconds until the next tick; -1 when the timer does not run.
    [[nodiscard]] int remainingTime() const { return m_timer.remainingTime(); }

Q_SIGNALS:
    /// One tick.
    void timeout();

private:
    void apply();

    QTimer m_timer;
    int m_interval = 0;
    bool m_enabled = false;
};

} // namespace lumora
