#include "xwd.h"

#include <QtEndian>

namespace lumora::testing {

QImage imageFromXwd(const QByteArray& dump)
{
    // The header is 25 big-endian 32-bit fields, then the window's name, then the colour map.
    constexpr int fields = 25;
    if (dump.size() < fields * 4)
        return {};
    const auto field = [&](int i) {
        return qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(dump.constData()) + 4 * i);
    };
    const quint32 headerSize = field(0);
    const quint32 width = field(4), height = field(5);
    const quint32 byteOrder = field(7); // 0 LSBFirst
    const quint32 bitsPerPixel = field(11);
    const quint32 bytesPerLine = field(12);
    const quint32 colours = field(19);
    // 24 bits a pixel is what xwd writes when the windows on screen use more than one visual.
    if ((bitsPerPixel != 32 && bitsPerPixel != 24) || width == 0 || height == 0 || width > 16384
        || height > 16384)
        return {};
    const qint64 start = qint64(headerSize) + qint64(colours) * 12;
    const quint32 bytesPerPixel = bitsPerPixel / 8;
    if (start + qint64(bytesPerLine) * height > dump.size() || bytesPerLine < width * bytesPerPixel)
        return {};
    QImage image(int(width), int(height), QImage::Format_RGB32);
    for (quint32 y = 0; y < height; ++y) {
        const auto* row
            = reinterpret_cast<const uchar*>(dump.constData()) + start + y * bytesPerLine;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(int(y)));
        for (quint32 x = 0; x < width; ++x) {
            const uchar* p = row + bytesPerPixel * x;
            quint32 v = 0;
            for (quint32 b = 0; b < bytesPerPixel; ++b)
                v |= quint32(p[byteOrder == 0 ? b : bytesPerPixel - 1 - b]) << (8 * b);
            out[x] = 0xFF000000u | (v & 0xFFFFFFu);
        }
    }
    return image;
}

} // namespace lumora::testing
