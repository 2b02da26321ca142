#pragma once

// What the loader's tests look at in a picture they loaded, and how they catch a refusal.

#include "errors.h"
#include "picture.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdlib>
#include <functional>
#include <optional>

namespace lumora::testdata {

/// The colours at the centres of a picture's four quadrants: top left, top right, bottom
/// left, bottom right.
using Quadrants = std::array<QRgb, 4>;

constexpr QRgb R = 0xffff0000, G = 0xff00ff00, B = 0xff0000ff, Y = 0xffffff00;

inline Quadrants quadrantsOf(const QImage& image)
{
    const int w = image.width(), h = image.height();
    return {image.pixel(w / 4, h / 4), image.pixel(w * 3 / 4, h / 4), image.pixel(w / 4, h * 3 / 4),
        image.pixel(w * 3 / 4, h * 3 / 4)};
}

/// The grey Qt makes of a colour (it weighs linear light, not qGray's sums).
inline int greyOf(QRgb colour)
{
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(colour);
    return qGray(pixel.convertToFormat(QImage::Format_Grayscale8).pixel(0, 0));
}

/// Whether `a` is `b` within what lossy coding makes of it; with `grey`, whether `a` is the
/// grey Qt makes of `b`.
inline bool near(QRgb a, QRgb b, bool grey = false)
{
    constexpr int tolerance = 48; // colour subsampling and lossy coding blur the quadrants
    if (grey)
        return std::abs(qGray(a) - greyOf(b)) <= tolerance;
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

inline QString describe(const Quadrants& q)
{
    QStringList names;
    for (QRgb c : q)
        names << QColor(c).name();
    return names.join(' ');
}

/// The error number LoadPicture raises, or nullopt when it loads (into `loaded`, if given).
inline std::optional<int> errorOf(const QString& path, QSize bound, PictureRef* loaded = nullptr)
{
    try {
        PictureRef picture = LoadPicture(path, bound);
        if (loaded)
            *loaded = std::move(picture);
        return std::nullopt;
    } catch (const Error& error) {
        return error.number();
    }
}

/// Qt's process-wide allocation limit for its image readers, set for a scope.
class QtReaderLimit
{
public:
    explicit QtReaderLimit(int mb) : m_previous(QImageReader::allocationLimit())
    {
        QImageReader::setAllocationLimit(mb);
    }
    ~QtReaderLimit() { QImageReader::setAllocationLimit(m_previous); }
    QtReaderLimit(const QtReaderLimit&) = delete;
    QtReaderLimit& operator=(const QtReaderLimit&) = delete;

private:
    int m_previous;
};

/// Collects what Qt's message functions are given while it lasts: the loader prints nothing,
/// and warnings of Qt's readers would go to standard error.
class MessageCatcher
{
public:
    MessageCatcher() : m_previous(qInstallMessageHandler(catchMessage)) { caught().clear(); }
    ~MessageCatcher() { qInstallMessageHandler(m_previous); }
    MessageCatcher(const MessageCatcher&) = delete;
    MessageCatcher& operator=(const MessageCatcher&) = delete;
    [[nodiscard]] static QStringList& caught()
    {
        static QStringList messages;
        return messages;
    }

private:
    static void catchMessage(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        caught().append(message);
    }
    QtMessageHandler m_previous;
};

#ifdef Q_OS_LINUX
/// A field of /proc/self/status in KB ("VmHWM", "VmRSS"); -1 when it cannot be read.
inline qint64 statusKb(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(QByteArray(field + ':')))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

/// How far this process's peak resident memory rose above its resident memory while `run`
/// ran, in MB: the kernel's peak is reset first (clear_refs 5). -1 when it cannot be.
inline double peakGrowthMb(const std::function<void()>& run)
{
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    if (!reset.open(QIODevice::WriteOnly) || reset.write("5") != 1)
        return -1;
    reset.close();
    const qint64 before = statusKb("VmRSS");
    run();
    const qint64 peak = statusKb("VmHWM");
    return before < 0 || peak < 0 ? -1 : double(peak - before) / 1024;
}
#endif

} // namespace lumora::testdata
