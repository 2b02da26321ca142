#pragma once

#include <atomic>
#include <chrono>
#include <memory>

/// When a picture's decode must give up: the user ended the show, a newer request superseded
/// it, or it ran past its time budget. The worker that runs a decode installs its control for
/// the thread; the decoders poll it between rows, scans and segments, so a slow file never
/// keeps the program from ending.
namespace lumora::decode {

using Clock = std::chrono::steady_clock;

/// Shared between the thread that asks for a decode and the worker that runs it.
class Control
{
public:
    Control() = default;
    explicit Control(Clock::time_point deadline) : m_deadline(deadline) { }

    /// Asks the decode to stop at its next check; safe from any thread.
    void cancel() noexcept { m_cancelled.store(true, std::memory_order_relaxed); }
    [[nodiscard]] bool cancelled() const noexcept
    {
        return m_cancelled.load(std::memory_order_relaxed);
    }
    /// True once the time budget is spent.
    [[nodiscard]] bool timedOut() const noexcept { return Clock::now() >= m_deadline; }
    /// True when the decode should give up, for either reason.
    [[nodiscard]] bool shouldStop() const noexcept { return cancelled() || timedOut(); }

private:
    std::atomic<bool> m_cancelled {false};
    Clock::time_point m_deadline = Clock::time_point::max();
};

namespace detail {
inline thread_local const Control* current = nullptr;
}

/// True when the decode running on this thread should give up; false outside a worker.
[[nodiscard]] inline bool interrupted() noexcept
{
    return detail::current && detail::current->shouldStop();
}

/// Installs a control for the decodes this thread runs while the scope lasts.
class Scope
{
public:
    explicit Scope(const Control& control) noexcept : m_previous(detail::current)
    {
        detail::current = &control;
    }
    ~Scope() { detail::current = m_previous; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    const Control* m_previous;
};

} // namespace lumora::decode
