#include "decodehelper.h"

#include "decodecontrol.h"
#include "decoders.h"
#include "errors.h"
#include "helperprocess.h"
#include "picture_limits.h"
#include "processactivity.h"
#include "regularfile.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtEndian>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <utility>

namespace lumora {

namespace {

/// The messages between the two sides, each a type and a length ahead of its payload.
enum Message : quint32 {
    Request = 1, ///< path, file size: decode this file
    Natural = 2, ///< the picture's upright size, for the bound
    Bound = 3, ///< the pixels the picture must cover
    Result = 4, ///< the decoded picture, or none
};

constexpr qint64 headerSize = 12;
/// A size: two 32-bit numbers.
constexpr qint64 sizeMessage = 8;
/// A result's fixed part: whether it holds a picture, and its natural size.
constexpr qint64 resultHead = 12;
/// Larger than any picture that covers a screen: a longer message is not ours.
constexpr qint64 largestMessage = 1024LL * 1024 * 1024;
/// How often a wait for the helper looks at the stop control.
constexpr int sliceMs = 50;

thread_local DecodeHelper* currentHelper = nullptr;

QByteArray header(quint32 type, qint64 length)
{
    QByteArray bytes(headerSize, Qt::Uninitialized);
    qToLittleEndian<quint32>(type, bytes.data());
    qToLittleEndian<quint64>(quint64(length), bytes.data() + 4);
    return bytes;
}

QByteArray sizePayload(QSize size)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(size.width()) << qint32(size.height());
    return bytes;
}

QSize sizeFrom(const QByteArray& payload)
{
    QDataStream in(payload);
    qint32 w = 0, h = 0;
    in >> w >> h;
    return in.status() == QDataStream::Ok ? QSize(w, h) : QSize();
}

/// A size that a picture the loader accepts can have.
bool plausibleSize(QSize size)
{
    return size.width() > 0 && size.height() > 0
        && qint64(size.width()) * size.height() <= picturelimits::hardLimit;
}

bool acceptedFormat(int format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied
        || format == QImage::Format_Grayscale8;
}

// The helper's side reads and writes its standard streams, which block.

/// The request's end came early: the decoding side is gone.
struct InputEnded : std::exception
{
};

bool readFully(char* into, qint64 size)
{
    return std::fread(into, 1, size_t(size), stdin) == size_t(size);
}

void writeMessage(quint32 type, const QByteArray& payload)
{
    const QByteArray head = header(type, payload.size());
    if (std::fwrite(head.constData(), 1, size_t(head.size()), stdout) != size_t(head.size())
        || std::fwrite(payload.constData(), 1, size_t(payload.size()), stdout)
            != size_t(payload.size())
        || std::fflush(stdout) != 0)
        throw InputEnded();
}

/// The next message on standard input; throws InputEnded when input ends or is not ours.
std::pair<quint32, QByteArray> readMessage()
{
    char head[headerSize];
    if (!readFully(head, headerSize))
        throw InputEnded();
    const quint32 type = qFromLittleEndian<quint32>(head);
    const auto length = qint64(qFromLittleEndian<quint64>(head + 4));
    if (length < 0 || length > largestMessage)
        throw InputEnded();
    QByteArray payload(length, Qt::Uninitialized);
    if (length > 0 && !readFully(payload.data(), length))
        throw InputEnded();
    return {type, payload};
}

QByteArray resultPayload(const Decoded& decoded)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    const QImage& image = decoded.image;
    const bool ok = !image.isNull() && acceptedFormat(image.format());
    out << qint32(ok) << qint32(decoded.naturalSize.width())
        << qint32(decoded.naturalSize.height());
    if (ok) {
        out << qint32(image.format()) << qint32(image.width()) << qint32(image.height())
            << qint32(image.bytesPerLine());
        out.writeRawData(
            reinterpret_cast<const char*>(image.constBits()), int(image.sizeInBytes()));
    }
    return bytes;
}

} // namespace

DecodeHelper::DecodeHelper(QString program) : m_program(std::move(program)) { }

DecodeHelper::~DecodeHelper()
{
    stop();
}

DecodeHelper* DecodeHelper::current() noexcept
{
    return currentHelper;
}

DecodeHelper::Scope::Scope(DecodeHelper* helper) noexcept : m_previous(currentHelper)
{
    currentHelper = helper;
}

DecodeHelper::Scope::~Scope()
{
    currentHelper = m_previous;
}

bool DecodeHelper::start()
{
    // A helper that died while it waited (killed for the system's memory, say) is seen only
    // when asked: the next picture starts another.
    if (m_process && m_process->state() == QProcess::Running && !m_process->waitForFinished(0))
        return true;
    stop();
    auto process = std::make_unique<QProcess>();
    // What the helper says on its error stream is not the user's business, nor the show's.
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(m_program, {});
    if (!process->waitForStarted(5000))
        return false;
    // Killed with the show, it ends too, instead of decoding on for no one.
    (void)tieToThisProcess(process->processId(), *process);
    m_process = std::move(process);
    return true;
}

void DecodeHelper::stop()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(1000);
    }
    m_process.reset();
}

bool DecodeHelper::send(quint32 type, const QByteArray& payload)
{
    if (m_process->write(header(type, payload.size())) != headerSize
        || m_process->write(payload) != payload.size())
        return false;
    while (m_process->bytesToWrite() > 0) {
        if (decode::interrupted() || m_process->state() != QProcess::Running)
            return false;
        m_process->waitForBytesWritten(sliceMs);
    }
    return true;
}

bool DecodeHelper::receive(char* into, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        if (decode::interrupted())
            return false;
        const qint64 got = m_process->read(into + done, size - done);
        if (got < 0)
            return false;
        done += got;
        if (got > 0)
            m_watch.progressed();
        if (done == size)
            break;
        if (!m_process->waitForReadyRead(sliceMs) && m_process->state() != QProcess::Running
            && m_process->bytesAvailable() == 0)
            return false; // it crashed, or was killed for its memory
        if (m_watch.stuck(processActivity(m_process->processId()))) {
            m_stuck = true;
            return false;
        }
    }
    return true;
}

bool HelperWatch::stuck(std::optional<quint64> activity, Clock::time_point now)
{
    if (!activity)
        return false; // the system cannot tell a stuck helper from a slow one
    if (!m_since || activity != m_activity) {
        m_activity = activity;
        m_since = now;
        return false;
    }
    return now - *m_since >= stuckAfter;
}

void HelperWatch::progressed(Clock::time_point now)
{
    m_since = now;
}

void DecodeHelper::setFile(const FilePath& path)
{
    // The helper may have started in another working folder.
    m_path = path;
    if (!path.name.isEmpty() && QFileInfo(path.name).isRelative()) {
        const QString folder = QDir::currentPath() + QLatin1Char('/');
        m_path.name = folder + path.name;
        if (!path.windows1252.isEmpty())
            m_path.windows1252 = QFile::encodeName(folder) + path.windows1252;
    }
}

std::optional<HelperPicture> DecodeHelper::exchange(
    qint64 fileSize, const std::function<QSize(QSize)>& boundFor, bool& answered)
{
    QByteArray request;
    {
        QDataStream out(&request, QIODevice::WriteOnly);
        out << m_path.name << m_path.windows1252 << fileSize;
    }
    m_watch = HelperWatch();
    if (!send(Request, request))
        return std::nullopt;
    return readHelperAnswers([this](char* into, qint64 size) { return receive(into, size); },
        [this](quint32 type, const QByteArray& payload) { return send(type, payload); }, boundFor,
        answered);
}

std::optional<HelperPicture> readHelperAnswers(const std::function<bool(char*, qint64)>& receive,
    const std::function<bool(quint32, const QByteArray&)>& send,
    const std::function<QSize(QSize)>& boundFor, bool& answered)
{
    // Every size the helper gives is checked in 64 bits before it is used: a helper that a
    // hostile file has taken over may say anything.
    bool asked = false;
    for (;;) {
        char head[headerSize];
        if (!receive(head, headerSize))
            return std::nullopt;
        answered = true;
        const quint32 type = qFromLittleEndian<quint32>(head);
        const auto length = qint64(qFromLittleEndian<quint64>(head + 4));
        if ((type == Natural && (asked || length != sizeMessage))
            || (type == Result && (length < resultHead || length > largestMessage))
            || (type != Natural && type != Result))
            return std::nullopt;
        QByteArray payload(length, Qt::Uninitialized);
        if (!receive(payload.data(), length))
            return std::nullopt;
        if (type == Natural) {
            const QSize natural = sizeFrom(payload);
            if (!plausibleSize(natural))
                return std::nullopt;
            asked = true;
            if (!send(Bound, sizePayload(boundFor(natural))))
                return std::nullopt;
            continue;
        }
        QDataStream in(payload);
        qint32 ok = 0, nw = 0, nh = 0;
        in >> ok >> nw >> nh;
        if (in.status() != QDataStream::Ok || (ok != 0 && ok != 1))
            return std::nullopt;
        if (!ok)
            return HelperPicture {};
        const QSize natural(nw, nh);
        qint32 format = 0, w = 0, h = 0, stride = 0;
        in >> format >> w >> h >> stride;
        if (in.status() != QDataStream::Ok || !acceptedFormat(format) || !plausibleSize(natural)
            || w <= 0 || h <= 0 || w > nw || h > nh)
            return std::nullopt;
        const qint64 rowBytes = qint64(w) * (format == QImage::Format_Grayscale8 ? 1 : 4);
        const qint64 offset = in.device()->pos();
        if (qint64(stride) < rowBytes || qint64(h) * stride != payload.size() - offset)
            return std::nullopt;
        QImage image(w, h, QImage::Format(format));
        if (image.isNull())
            return HelperPicture {};
        const char* rows = payload.constData() + offset;
        for (int y = 0; y < h; ++y)
            std::memcpy(image.scanLine(y), rows + qsizetype(y) * stride, size_t(rowBytes));
        return HelperPicture {std::move(image), natural};
    }
}

std::optional<HelperPicture> DecodeHelper::decodeHeif(
    qint64 fileSize, const std::function<QSize(QSize)>& boundFor)
{
    if (m_path.name.isEmpty() || !start())
        return std::nullopt;
    for (int attempt = 0;; ++attempt) {
        bool answered = false;
        if (std::optional<HelperPicture> picture = exchange(fileSize, boundFor, answered))
            return picture;
        // Whatever ends a decode early leaves the helper in the middle of it: it goes. One
        // that ended before it said a word died while it waited: another takes the file.
        // One that made no progress for a while is stuck on this file: the show goes on.
        stop();
        const bool stuck = std::exchange(m_stuck, false);
        if (answered || stuck || attempt > 0 || decode::interrupted() || !start())
            return HelperPicture {};
    }
}

QString defaultDecodeHelper()
{
    const QString name = QStringLiteral("lumora-decoder") + helperExecutableSuffix();
    const QString path = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable() ? path : QString();
}

int serveDecodeRequests()
{
    try {
        for (;;) {
            const auto [type, payload] = readMessage();
            if (type != Request)
                return 1;
            FilePath path;
            qint64 fileSize = 0;
            {
                QDataStream in(payload);
                in >> path.name >> path.windows1252 >> fileSize;
                if (in.status() != QDataStream::Ok)
                    return 1;
            }
            Decoded decoded;
            std::unique_ptr<QFile> file;
            try {
                file = openRegularFile(path);
            } catch (const Error&) {
                // Gone since the program looked: unreadable now.
            }
            if (file) {
                try {
                    decoded = heif::decode(*file, file->size(), [](QSize natural) {
                        writeMessage(Natural, sizePayload(natural));
                        const auto [answer, bound] = readMessage();
                        if (answer != Bound)
                            throw InputEnded();
                        return sizeFrom(bound);
                    });
                } catch (const InputEnded&) {
                    throw;
                } catch (const std::exception&) {
                    // Out of memory under the helper's limit: an unreadable picture.
                    decoded = {};
                }
            }
            writeMessage(Result, resultPayload(decoded));
        }
    } catch (const InputEnded&) {
        return 0;
    }
}

} // namespace lumora
