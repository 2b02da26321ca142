// Feeds arbitrary bytes to the show's side of the decoder helper's protocol, as the answers of
// a helper that a hostile file has taken over. Refusing them (nullopt) or a null picture is the
// correct answer; a crash, a sanitizer report, an exception, or a picture that is not what its
// answer said, is a bug.

#include "decodehelper.h"

#include <QImage>
#include <QSize>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_helper: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::size_t at = 0;
    const auto receive = [&](char* into, qint64 wanted) {
        if (wanted < 0 || std::size_t(wanted) > size - at)
            return false;
        if (wanted > 0)
            std::memcpy(into, data + at, std::size_t(wanted));
        at += std::size_t(wanted);
        return true;
    };
    int sent = 0;
    const auto send = [&](quint32, const QByteArray&) { return ++sent < 4; };
    QSize asked;
    const auto boundFor = [&](QSize natural) {
        if (natural.width() <= 0 || natural.height() <= 0)
            fail("the bound was asked for a size no picture has");
        asked = natural;
        return QSize(64, 48);
    };
    try {
        bool answered = false;
        const std::optional<lumora::HelperPicture> picture
            = lumora::readHelperAnswers(receive, send, boundFor, answered);
        if (picture && !picture->image.isNull()) {
            const QImage& image = picture->image;
            const QSize natural = picture->naturalSize;
            if (natural.width() < image.width() || natural.height() < image.height())
                fail("a picture larger than its natural size");
            // Every pixel is readable.
            volatile std::uint8_t sum = 0;
            for (int y = 0; y < image.height(); ++y)
                sum = sum + image.constScanLine(y)[image.bytesPerLine() - 1];
        }
        if (!answered && at > 0)
            fail("bytes were read but no answer counted");
    } catch (const std::exception& e) {
        fail(e.what());
    } catch (...) {
        fail("an exception of unknown type");
    }
    return 0;
}
