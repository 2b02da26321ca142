#pragma once

#include "regularfile.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QProcess;

/// HEIF and AVIF pictures decode in a helper process: libheif cannot be told to stop inside its
/// HEVC and AV1 decoders, and a library that crashes on a hostile file must not take the show
/// with it. The helper is the small program `lumora-decoder` beside the programs; it is started
/// on first need, kept for the next picture, and killed when a decode must stop.
namespace lumora {

/// What the helper hands back: the picture reduced to cover the bound, and its upright size.
struct HelperPicture
{
    /// Null when the file cannot be decoded, the decode was stopped or the helper failed.
    QImage image;
    QSize naturalSize;
};

/// Tells a stuck helper from a slow one: stuck once neither its activity (processActivity())
/// nor its answer has moved for `stuckAfter`. A helper frozen or wedged in a decode would
/// otherwise hold the show's picture until the decode's cap.
class HelperWatch
{
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds stuckAfter {4};

    /// Takes the helper's activity now; true once it has not changed for `stuckAfter` and no
    /// answer came meanwhile. Never true when the activity cannot be known.
    [[nodiscard]] bool stuck(std::optional<quint64> activity, Clock::time_point now = Clock::now());
    /// Bytes of an answer came.
    void progressed(Clock::time_point now = Clock::now());

private:
    std::optional<quint64> m_activity;
    std::optional<Clock::time_point> m_since;
};

/// The decoding side's end of one helper process; used on one thread only (the worker's).
class DecodeHelper
{
public:
    /// `program` is the helper's executable.
    explicit DecodeHelper(QString program);
    /// Kills the helper if it runs.
    ~DecodeHelper();
    DecodeHelper(const DecodeHelper&) = delete;
    DecodeHelper& operator=(const DecodeHelper&) = delete;

    /// Names the file the next decodes of this thread read (its reader opens it without a name).
    void setFile(const FilePath& path);

    /// Decodes the HEIF file named by setFile in the helper. `boundFor` is asked here, on this
    /// thread, once the helper has read the picture's size. Polls the thread's stop control and
    /// kills the helper when the decode must stop; a helper that crashes or is killed gives a null
    /// picture, and a new one is started for the next file. Nullopt when no helper could be
    /// started: the caller decodes the file itself.
    [[nodiscard]] std::optional<HelperPicture> decodeHeif(
        qint64 fileSize, const std::function<QSize(QSize)>& boundFor);

    /// The helper installed for the decodes of this thread, if any.
    [[nodiscard]] static DecodeHelper* current() noexcept;

    /// Installs a helper for the decodes this thread runs while the scope lasts.
    class Scope
    {
    public:
        explicit Scope(DecodeHelper* helper) noexcept;
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        DecodeHelper* m_previous;
    };

private:
    bool start();
    /// One request and its answers; nullopt when the helper failed, and `answered` says
    /// whether it had begun to answer.
    std::optional<HelperPicture> exchange(
        qint64 fileSize, const std::function<QSize(QSize)>& boundFor, bool& answered);
    void stop();
    bool send(quint32 type, const QByteArray& payload);
    /// Reads `size` bytes into `into`, waiting in short slices so that a stop is seen at once;
    /// false, with `m_stuck` set, when the helper is stuck.
    bool receive(char* into, qint64 size);

    QString m_program;
    FilePath m_path;
    std::unique_ptr<QProcess> m_process;
    HelperWatch m_watch;
    bool m_stuck = false;
};

/// The decoding side of one request's answers, over any channel: `receive` reads exactly so
/// many bytes, `send` sends a message (each false when the helper failed or the decode must
/// stop). `boundFor` is asked once the helper has said the picture's size. Nullopt when the
/// helper failed or said something that is not an answer, and `answered` then says whether it
/// had begun to answer; a null picture when it found the file unreadable.
[[nodiscard]] std::optional<HelperPicture> readHelperAnswers(
    const std::function<bool(char*, qint64)>& receive,
    const std::function<bool(quint32, const QByteArray&)>& send,
    const std::function<QSize(QSize)>& boundFor, bool& answered);

/// The executable of the helper beside the running program; empty when there is none.
[[nodiscard]] QString defaultDecodeHelper();

/// The helper's own side: answers decode requests on standard input and output until input
/// ends. Returns the process's exit status.
int serveDecodeRequests();

} // namespace lumora
