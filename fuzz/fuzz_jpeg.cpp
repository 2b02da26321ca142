// Feeds arbitrary bytes to the JPEG reader: its own marker walk (the count of scans, the EXIF
// block among the APP1 segments, skipped segments) and libjpeg behind it.

#include "decoders.h"
#include "errors.h"
#include "picture_check.h"

#include <QBuffer>
#include <QByteArray>
#include <algorithm>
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
        const lumora::Decoded decoded
            = lumora::jpeg::decode(buffer, bytes.size(), [bound](QSize) { return bound; });
        // The DCT scales stop at 1/8: the reader returns the smallest scale that covers the
        // bound, at most twice the cover, or an eighth of a picture too large for that (the
        // loader reduces it after).
        const QSize natural = decoded.naturalSize;
        const QSize allowed(std::max(2 * bound.width(), (natural.width() + 7) / 8),
            std::max(2 * bound.height(), (natural.height() + 7) / 8));
        lumora::fuzz::checkPicture("fuzz_jpeg", decoded.image, natural, allowed);
        // Again resampled to a cell while it decodes: an upright picture then streams through
        // the resampler's own ring of rows, never held whole. A stop heard once its bands are
        // made is raised as an error, as the worker expects, and only then.
        buffer.seek(0);
        const QSize cell(50, 37);
        lumora::Decoded streamed;
        try {
            streamed = lumora::jpeg::decode(
                buffer, bytes.size(), [bound](QSize) { return bound; },
                [cell](QSize) { return cell; });
        } catch (const lumora::Error&) {
            if (!lumora::decode::interrupted())
                lumora::fuzz::failPicture("fuzz_jpeg", "an error raised while not stopped");
            return 0;
        }
        if (!streamed.image.isNull() && streamed.image.size() != cell
            && streamed.image.size() != decoded.image.size())
            lumora::fuzz::failPicture("fuzz_jpeg", "resampled to neither the cell nor the decode");
    } catch (const std::exception& e) {
        lumora::fuzz::failPicture("fuzz_jpeg", e.what());
    } catch (...) {
        lumora::fuzz::failPicture("fuzz_jpeg", "an exception of unknown type");
    }
    return 0;
}
