#pragma once

#include "decodecache.h"
#include "decodehelper.h"
#include "picture.h"
#include "resample.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

namespace lumora {

/// What one decode hands back: the picture, or the number of the error that stopped it.
struct DecodeResult
{
    QString path;
    /// Null when the decode failed; `error` then says why.
    PictureRef picture;
    int error = 0;
};

/// The longest one picture may take to decode, far beyond any real photo (a phone's takes a few
/// seconds): a file still decoding then is an unreadable picture.
inline constexpr std::chrono::milliseconds decodeCap {30000};

/// Decodes pictures on a thread of its own, one at a time, so that the window's thread never
/// waits on a file. It touches no widget and no settings: it gets a path and the sizes the
/// picture is wanted at, and hands back a picture or a numbered error on the thread that owns
/// it. A decode that runs past its cap is abandoned as an unreadable picture. HEIF and AVIF
/// decode in a helper process (decodehelper.h), which is killed when a decode must stop.
class PictureWorker : public QObject
{
    Q_OBJECT
public:
    /// For a picture's upright natural size, the device pixels it is to be shown at: it is
    /// resampled to exactly that size once, so that it is painted without scaling. An empty
    /// size keeps the decoded size.
    using TargetRule = std::function<QSize(QSize naturalSize)>;
    /// Receives the result on the worker object's own thread.
    using Done = std::function<void(const DecodeResult&)>;

    struct Request
    {
        FilePath path;
        /// The pixels the decode must cover, as LoadPicture takes them.
        BoundRule bound;
        TargetRule target;
        /// A decode still running after this long gives up.
        std::chrono::milliseconds cap = decodeCap;
        /// An opaque picture is kept in three bytes a pixel instead of four: for one that is
        /// painted once, as it is drawn a third as fast, too slow for a picture that moves.
        bool compact = false;
    };

    struct Options
    {
        /// The helper program for HEIF and AVIF pictures; empty: decoded on the worker's own
        /// thread.
        QString helper = defaultDecodeHelper();
        /// For tests: runs on the worker's thread as each decode begins.
        std::function<void()> onDecodeStart;
        /// The pictures still held that a decode finds again instead of decoding: one for all
        /// the workers made from copies of these options. The screens of a show each decode
        /// the picture after their own, which is the one the next screen shows now: shared,
        /// each such picture is decoded, and held, once.
        std::shared_ptr<DecodeCache> cache = std::make_shared<DecodeCache>();
    };

    /// With the helper beside the program, if there is one.
    PictureWorker();
    explicit PictureWorker(Options options, QObject* parent = nullptr);
    /// Cancels what is decoding and gives the thread a moment to give up at its next check; a
    /// decode that ignores its stop control is left to end on its own, so that the program
    /// never waits for it.
    ~PictureWorker() override;
    PictureWorker(const PictureWorker&) = delete;
    PictureWorker& operator=(const PictureWorker&) = delete;

    /// Decodes `request` after (or instead of) what runs now: an earlier request still queued
    /// or decoding is cancelled, and its result is never delivered. `done` runs later, from the
    /// event loop, never inside this call.
    void request(Request request, Done done);
    /// Cancels the queued and the running decode; no result of theirs is delivered.
    void cancel();
    /// True from a request until its result is delivered or it is cancelled.
    [[nodiscard]] bool busy() const noexcept { return m_busy; }

private:
    struct Shared;
    void deliver(quint64 ticket, const DecodeResult& result);

    std::shared_ptr<Shared> m_shared;
    Done m_done;
    quint64 m_ticket = 0;
    bool m_busy = false;
};

/// The synchronous decode the worker runs: LoadPicture within `request`'s bound, then one
/// resample to its target. Raises what LoadPicture raises.
[[nodiscard]] PictureRef decodeForDisplay(const PictureWorker::Request& request);

} // namespace lumora
