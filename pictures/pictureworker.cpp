#include "pictureworker.h"

#include "decodecache.h"
#include "decodecontrol.h"
#include "errors.h"
#include "heap.h"
#include "pixelblocks.h"

#include <QMetaObject>
#include <algorithm>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace lumora {

namespace {

/// Decodes larger than this leave the heap grown (libjpeg's coefficient buffers of a
/// progressive file, a full-size BMP): it is handed back to the system after them.
constexpr qint64 trimAfterPixels = 4'000'000;

/// How long the end of a worker waits for its decode to give up.
constexpr std::chrono::milliseconds stopWait {300};

/// Blocks from this size up get pages of their own, given back the moment they are freed. By
/// default glibc's threshold climbs to the largest block freed so far (up to 32 MB), after which
/// a decode buffer stays in the worker's arena between pictures.
constexpr int ownPagesFrom = 1 << 20;

/// The pixel memory of a picture the show has let go, kept for the next decode to write its
/// picture into: enough for a 4K screen's.
constexpr std::size_t keepPixelBytes = std::size_t(48) << 20;

} // namespace

PictureRef decodeForDisplay(const PictureWorker::Request& request)
{
    const Packing packing = request.compact ? Packing::ThreeBytes : Packing::AsSource;
    PictureRef picture = LoadPicture(request.path, request.bound, request.target, packing);
    const QSize target = request.target ? request.target(picture->naturalSize) : QSize();
    const bool resample = !target.isEmpty() && target != picture->image.size();
    const bool compact = request.compact && picture->image.format() == QImage::Format_RGB32;
    if (!resample && !compact)
        return picture;
    auto shown = std::make_shared<Picture>();
    shown->naturalSize = picture->naturalSize;
    shown->taken = picture->taken;
    // Packed as it is resampled; one decoded at its size on screen already is converted.
    shown->image = resample ? resampled(picture->image, target, Instructions::Widest, packing)
                            : std::as_const(picture->image).convertToFormat(QImage::Format_RGB888);
    return shown;
}

struct PictureWorker::Shared
{
    struct Job
    {
        quint64 ticket;
        Request request;
    };

    explicit Shared(Options o)
        : options(std::move(o)),
          cache(options.cache ? options.cache : std::make_shared<DecodeCache>())
    { }

    void run();

    const Options options;
    std::mutex mutex;
    std::condition_variable wake;
    std::optional<Job> queued;
    std::shared_ptr<decode::Control> running;
    bool stopping = false;
    /// The worker object results go to; null once it is gone, while a stuck decode goes on.
    PictureWorker* receiver = nullptr;
    /// Set when the thread has left its loop.
    bool ended = false;
    std::condition_variable endedChanged;
    const std::shared_ptr<DecodeCache> cache;
    PixelBlocks blocks {keepPixelBytes};
    ResampleWeights weights;
};

void PictureWorker::Shared::run()
{
    // Started on first need, kept for the next picture, ended with the thread.
    std::optional<DecodeHelper> helper;
    if (!options.helper.isEmpty())
        helper.emplace(options.helper);
    const DecodeHelper::Scope helperScope(helper ? &*helper : nullptr);
    const PixelBlocks::Scope blocksScope(blocks);
    const ResampleWeights::Scope weightsScope(weights);
    for (;;) {
        Job job;
        std::shared_ptr<decode::Control> control;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [&] { return stopping || queued; });
            if (stopping)
                break;
            job = std::move(*queued);
            queued.reset();
            // The cap counts from the moment the decode starts.
            control = std::make_shared<decode::Control>(decode::Clock::now() + job.request.cap);
            running = control;
        }
        const std::uint64_t freedBefore = blocks.freedSoFar();
        DecodeResult result;
        result.path = job.request.path.name;
        qint64 pixels = 0;
        try {
            const decode::Scope scope(*control);
            if (options.onDecodeStart)
                options.onDecodeStart();
            if (helper)
                helper->setFile(job.request.path);
            result.picture = cache->orDecode(job.request.path, job.request.target,
                [&] { return decodeForDisplay(job.request); });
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
        // Pixels let go before this decode that it did not take (a picture of another size)
        // are given back; the rows it streamed through are kept for the next, for their first
        // touch (zeroing a large page) costs a millisecond a picture.
        blocks.giveBackFreedBefore(freedBefore);
        if (pixels == 0 || pixels > trimAfterPixels)
            heap::giveBackUnused();
        std::lock_guard lock(mutex);
        running.reset();
        // Posted under the lock, so that the worker object cannot go in between.
        if (!control->cancelled() && receiver)
            QMetaObject::invokeMethod(
                receiver,
                [receiver = receiver, ticket = job.ticket, result] {
                    receiver->deliver(ticket, result);
                },
                Qt::QueuedConnection);
    }
    std::lock_guard lock(mutex);
    ended = true;
    endedChanged.notify_all();
}

PictureWorker::PictureWorker() : PictureWorker(Options {}) { }

PictureWorker::PictureWorker(Options options, QObject* parent)
    : QObject(parent), m_shared(std::make_shared<Shared>(std::move(options)))
{
    heap::ownPagesFrom(ownPagesFrom);
    m_shared->receiver = this;
    // The thread shares the state it needs, so that it may outlive this object.
    std::thread([shared = m_shared] { shared->run(); }).detach();
}

PictureWorker::~PictureWorker()
{
    std::unique_lock lock(m_shared->mutex);
    m_shared->stopping = true;
    m_shared->receiver = nullptr;
    m_shared->queued.reset();
    if (m_shared->running)
        m_shared->running->cancel();
    m_shared->wake.notify_all();
    // Every decoder looks at its stop control many times a second, and the helper is killed at
    // once. One that does not is left running: the program must still end when the user says.
    m_shared->endedChanged.wait_for(lock, stopWait, [&] { return m_shared->ended; });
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
    const Done done = std::move(m_done);
    m_done = nullptr;
    done(result);
}

} // namespace lumora
