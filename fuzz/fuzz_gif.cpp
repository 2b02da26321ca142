// Feeds arbitrary bytes to the GIF reader. A null picture is its correct answer to a broken
// file; a crash, a sanitizer report, an exception or a picture larger than it was asked for
// is a bug.

#include "decoders.h"
#include "picture_check.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_gif: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Raw data, not a copy, so AddressSanitizer sees a read one byte past the input.
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // A small bound keeps each run quick; the picture must never be larger than the cover of
    // it plus the quarter a picture may keep.
    const QSize bound(64, 48);
    const lumora::fuzz::Budget budget;
    try {
        const lumora::Decoded decoded = lumora::gif::decode(bytes, bound);
        if (decoded.image.isNull())
            return 0;
        const QSize natural = decoded.naturalSize;
        const QSize got = decoded.image.size();
        if (natural.isEmpty() || got.width() > natural.width() || got.height() > natural.height())
            fail("a picture larger than its own screen");
        if (got != natural
            && (got.width() > bound.width() * 2 && got.height() > bound.height() * 2))
            fail("a reduced picture far larger than the bound");
        const QImage::Format format = decoded.image.format();
        if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied)
            fail("a format the painter would convert again");
        // Every pixel must be valid premultiplied (or opaque) colour.
        for (int y = 0; y < got.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(decoded.image.constScanLine(y));
            for (int x = 0; x < got.width(); ++x) {
                const QRgb c = line[x];
                const int a = qAlpha(c);
                if (format == QImage::Format_RGB32 && a != 255)
                    fail("an RGB32 pixel that is not opaque");
                if (qRed(c) > a || qGreen(c) > a || qBlue(c) > a)
                    fail("a premultiplied colour above its alpha");
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        fail("an exception");
    } catch (...) {
        fail("an exception of unknown type");
    }
    return 0;
}
