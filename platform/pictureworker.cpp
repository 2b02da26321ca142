/*
 * Decodes pictures on one background thread and hands each result back on the object's own thread.
 * request() fills a single waiting place and cancels the running decode; the thread takes the job,
 * decodes it within its time budget and posts the result to deliver(), which calls the callback if
 * the ticket is still the latest. The mutex guards the waiting job, the running control and the
 * stop flag. The ticket, callback and busy flag have no lock, so request() and cancel() must be
 * called on the object's own thread.
 */
#include "pictureworker.h"

#include "decodecontrol.h"
#include "errors.h"

#include <QMetaObject>
#include <algorithm>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace lumora {

namespace {

/// Decodes larger than this leave the heap grown (libjpeg's coefficient buffers of a
/// progressive file, a full-size BMP): it is handed back to the system after them.
constexpr qint64 trimAfterPixels = 4'000'000;

} // namespace

// Twice the interval, held between 1 and 10 seconds: 300 ms gives 1000, 3000 gives 6000, 8000
// gives 10000. The doubling is done in 64 bits so a large interval cannot overflow.
std::chrono::milliseconds decodeBudget(int intervalMs)
{
    return std::chrono::milliseconds(std::clamp<qint64>(2 * qint64(intervalMs), 1000, 10000));
}

PictureRef decodeForDisplay(const PictureWorker::Request& request)
{
    PictureRef picture = LoadPicture(request.path, request.bound);
    const QSize target = request.target ? request.target(picture->naturalSize) : QSize();
    if (target.isEmpty() || target == picture->image.size())
        return picture;
    // The natural size is carried over, since the resampled pixels no longer tell it.
    auto shown = std::make_shared<Picture>();
    shown->naturalSize = picture->naturalSize;
    shown->image = resampled(picture->image, target);
    return shown;
}

struct PictureWorker::Shared
{
    struct Job
    {
        quint64 ticket;
        Request request;
    };

    std::mutex mutex;
    std::condition_variable wake;
    // One place, not a list: a newer request overwrites a job that has not started.
    std::optional<Job> queued;
    std::shared_ptr<decode::Control> running;
    bool stopping = false;
    std::thread thread;
};

PictureWorker::PictureWorker(QObject* parent)
    : QObject(parent), m_shared(std::make_shared<Shared>())
{
    // The raw pointers stay valid because the destructor joins the thread before the members go.
    m_shared->thread = std::thread([shared = m_shared.get(), this] {
        for (;;) {
            Shared::Job job;
            std::shared_ptr<decode::Control> control;
            {
                std::unique_lock lock(shared->mutex);
                shared->wake.wait(lock, [&] { return shared->stopping || shared->queued; });
                if (shared->stopping)
                    return;
                job = std::move(*shared->queued);
                shared->queued.reset();
                // The budget counts from the moment the decode starts.
                control
                    = std::make_shared<decode::Control>(decode::Clock::now() + job.request.budget);
                // Set under the same lock that empties the queue, so request() and cancel() find
                // the job either waiting or running, never in between.
                shared->running = control;
            }
            DecodeResult result;
            result.path = job.request.path.name;
            qint64 pixels = 0;
            try {
                const decode::Scope scope(*control);
                result.picture = decodeForDisplay(job.request);
                pixels = qint64(result.picture->naturalSize.width())
                    * result.picture->naturalSize.height();
            } catch (const Error& e) {
                result.error = e.number();
            } catch (const std::exception&) {
                // Out of memory for one picture: unreadable like any other broken file.
                result.error = ErrorNumber::InvalidPicture;
            }
            if (!result.picture && result.error == 0)
                result.error = ErrorNumber::InvalidPicture;
            // A stopped decode, whatever the decoder made of it, is an unreadable picture.
            if (control->shouldStop()) {
                result.picture.reset();
                result.error = ErrorNumber::InvalidPicture;
            }
            bool cancelled = false;
            {
                std::lock_guard lock(shared->mutex);
                shared->running.reset();
                cancelled = control->cancelled();
            }
#ifdef __GLIBC__
            // Zero pixels means the decode failed with its size unknown, so the heap is trimmed
            // then too. A 4000 x 3000 picture is trimmed after, a 1920 x 1080 one is not.
            if (pixels == 0 || pixels > trimAfterPixels)
                malloc_trim(0);
#endif
            if (!cancelled)
                QMetaObject::invokeMethod(
                    this, [this, ticket = job.ticket, result] { deliver(ticket, result); },
                    Qt::QueuedConnection);
        }
    });
}

// The lock is released before the join, as the thread needs it to finish its job. The join then
// lasts until the running decode notices the cancel.
PictureWorker::~PictureWorker()
{
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->stopping = true;
        m_shared->queued.reset();
        if (m_shared->running)
            m_shared->running->cancel();
    }
    m_shared->wake.notify_all();
    m_shared->thread.join();
}

void PictureWorker::request(Request request, Done done)
{
    m_done = std::move(done);
    m_busy = true;
    const quint64 ticket = ++m_ticket;
    {
        std::lock_guard lock(m_shared->mutex);
        if (m_shared->running)
            m_shared->running->cancel();
        m_shared->queued = Shared::Job {ticket, std::move(request)};
    }
    m_shared->wake.notify_one();
}

void PictureWorker::cancel()
{
    // Makes a result that is already posted stale, which cancelling the decode can no longer do.
    ++m_ticket;
    m_busy = false;
    m_done = nullptr;
    std::lock_guard lock(m_shared->mutex);
    m_shared->queued.reset();
    if (m_shared->running)
        m_shared->running->cancel();
}

void PictureWorker::deliver(quint64 ticket, const DecodeResult& result)
{
    // A result that a later request or a cancel superseded is dropped here, on our thread.
    if (ticket != m_ticket || !m_done)
        return;
    m_busy = false;
    // The callback is moved out and the state cleared before the call, so it may itself call
    // request() without its new callback being wiped afterwards.
    const Done done = std::move(m_done);
    m_done = nullptr;
    done(result);
}

} // namespace lumora
