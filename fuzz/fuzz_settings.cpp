// Feeds arbitrary bytes to the settings reader. A numbered error is the reader's correct answer
// to a broken file; anything else (a crash, a sanitizer report, another exception) is a bug.
// Every file that reads must also survive the writer: what it writes reads back to the same
// record, or it refuses with error 5 (a text the file cannot carry).

#include "errors.h"
#include "module1.h"
#include "report.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>

namespace {

using lumora::Error;
namespace Module1 = lumora::Module1;
using lumora::fuzz::describe;
using lumora::fuzz::fail;

const QString fileName = QStringLiteral("fuzz.ini");

void checkRecord(const Module1::Settings& s, qsizetype fileBytes)
{
    if (s.imageFiles.size() != s.imageCaptions.size())
        fail("the picture and caption lists differ in length", describe(s));
    // Each picture takes a line end of its own at least.
    if (s.imageFiles.size() > fileBytes)
        fail("more pictures than the file has lines", describe(s));
    if (s.captionColor < 1)
        fail("a caption colour below 1 survived the load", describe(s));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Raw data, not a copy, so AddressSanitizer sees a read one byte past the input.
    const QByteArray bytes = QByteArray::fromRawData(
        reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        Module1::Settings record;
        try {
            record = Module1::parseSettings(bytes, fileName);
        } catch (const Error&) {
            return 0;
        }
        checkRecord(record, bytes.size());
        (void)lumora::fuzz::checkRoundTrip(record, record);
    } catch (const std::exception& e) {
        fail("an exception that is not a numbered error", e.what());
    } catch (...) {
        fail("an exception of unknown type");
    }
    return 0;
}
