// Feeds arbitrary bytes to the JPEG reader: its own marker walk (the count of scans, the EXIF
// block among the APP1 segments, skipped segments) and libjpeg behind it.

#include "jpeg_decode.h"
#include "picture_check.h"

#include <QBuffer>
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // A small bound keeps each run quick.
    const QSize bound(64, 48);
    const lumora::fuzz::Budget budget;
    try {
        const lumora::jpeg::Decoded decoded
            = lumora::jpeg::decode(buffer, bytes.size(), [bound](QSize) { return bound; });
        // The DCT scales stop at 1/8: the reader may return up to eight times the bound.
        lumora::fuzz::checkPicture("fuzz_jpeg", decoded.image, decoded.naturalSize,
            decoded.naturalSize.boundedTo(bound * 8));
    } catch (const std::exception& e) {
        lumora::fuzz::failPicture("fuzz_jpeg", e.what());
    } catch (...) {
        lumora::fuzz::failPicture("fuzz_jpeg", "an exception of unknown type");
    }
    return 0;
}
