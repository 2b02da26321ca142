#include "png_decode.h"

#include "decodecontrol.h"
#include "jpeg_decode.h"
#include "picture_limits.h"
#include "rowshrink.h"

#include <QBuffer>
#include <QIODevice>
#include <QImageReader>
#include <algorithm>

namespace lumora::png {

namespace {

using picturelimits::hardLimit;
using picturelimits::MiB;

/// Deflate packs at most 1032 bytes into one; a row's filter byte and the pixels' bytes
/// count, so a picture claims at most about that many pixels a byte.
constexpr qint64 pixelsPerByte = 1032;
/// Where the metadata before the pixels is looked for.
constexpr qint64 headLength = 256 * 1024;

quint32 bigEndian(QByteArrayView data, qsizetype at)
{
    return quint32(quint8(data[at])) << 24 | quint32(quint8(data[at + 1])) << 16
        | quint32(quint8(data[at + 2])) << 8 | quint32(quint8(data[at + 3]));
}

/// Lets Qt's reader allocate `bytes` for one read, and puts its process-wide limit back after.
class AllocationLimit
{
public:
    explicit AllocationLimit(qint64 bytes) : m_previous(QImageReader::allocationLimit())
    {
        const qint64 needed = bytes / MiB + 2;
        if (m_previous > 0 && needed > m_previous)
            QImageReader::setAllocationLimit(int(std::min<qint64>(needed, hardLimit / MiB)));
    }
    ~AllocationLimit() { QImageReader::setAllocationLimit(m_previous); }
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;

private:
    int m_previous;
};

} // namespace

int pngOrientation(QByteArrayView head)
{
    qsizetype at = 8; // the signature
    while (at + 8 <= head.size()) {
        const qint64 length = bigEndian(head, at);
        const QByteArrayView type = head.sliced(at + 4, 4);
        if (type == "IDAT" || type == "IEND")
            break;
        if (type == "eXIf") {
            if (at + 8 + length > head.size())
                break;
            const int orientation = jpeg::exifOrientation(head.sliced(at + 8, length));
            return orientation >= 1 && orientation <= 8 ? orientation : 1;
        }
        at += 12 + length;
    }
    return 1;
}

Decoded decode(QIODevice& device, qint64 fileSize, const std::function<QSize(QSize)>& boundFor)
{
    const int orientation = pngOrientation(device.peek(headLength));
    QImageReader reader(&device, "png");
    reader.setAutoTransform(false); // the eXIf chunk is read above, for the size too
    const QSize stored = reader.size();
    if (stored.width() <= 0 || stored.height() <= 0)
        return {};
    const QSize natural = rowshrink::storedSize(stored, orientation);
    const QSize bound = boundFor(natural);
    const QSize out = rowshrink::coverSize(stored, rowshrink::storedSize(bound, orientation));
    const qint64 cost = qint64(out.width()) * out.height() * 4;
    const qint64 pixels = qint64(stored.width()) * stored.height();
    if (cost > hardLimit || pixels > fileSize * pixelsPerByte)
        return {};
    if (decode::interrupted())
        return {};
    if (out != stored)
        reader.setScaledSize(out);
    QImage image;
    {
        const AllocationLimit limit(cost);
        image = reader.read(); // the default image: an animation's first frame
    }
    if (image.isNull() || decode::interrupted())
        return {};
    return {rowshrink::oriented(std::move(image), orientation), natural};
}

Decoded decode(QByteArrayView bytes, QSize bound)
{
    QByteArray data = QByteArray::fromRawData(bytes.data(), bytes.size());
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return decode(buffer, bytes.size(), [bound](QSize) { return bound; });
}

} // namespace lumora::png
