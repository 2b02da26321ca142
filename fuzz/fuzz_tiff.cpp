// Feeds arbitrary bytes to the TIFF reader; see picture_check.h for what counts as a bug.

#include "decoders.h"
#include "picture_check.h"

#include <cstddef>
#include <cstdint>
#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // A small bound keeps each run quick.
    const QSize bound(64, 48);
    const lumora::fuzz::Budget budget;
    try {
        const lumora::Decoded decoded = lumora::tiff::decode(bytes, bound);
        lumora::fuzz::checkPicture("fuzz_tiff", decoded.image, decoded.naturalSize, bound);
    } catch (const std::exception& e) {
        lumora::fuzz::failPicture("fuzz_tiff", e.what());
    } catch (...) {
        lumora::fuzz::failPicture("fuzz_tiff", "an exception of unknown type");
    }
    return 0;
}
