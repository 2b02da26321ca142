/*
 * Wraps a QTimer that runs only while enabled with a positive interval; both setters go through
 * apply().
 */
#include "timer.h"

namespace lumora {

Timer::Timer(QObject* parent) : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &Timer::timeout);
}

void Timer::setInterval(int ms)
{
    m_interval = ms > 0 ? ms : 0;
    // Without this stop, apply() would leave a running timer on its old interval.
    m_timer.stop();
    apply();
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (!enabled)
        m_timer.stop();
    else
        apply();
}

void Timer::apply()
{
    if (m_enabled && m_interval > 0 && !m_timer.isActive())
        m_timer.start(m_interval);
}

} // namespace lumora
