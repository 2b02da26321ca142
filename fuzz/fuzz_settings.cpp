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
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

using lumora::Error;
namespace Module1 = lumora::Module1;
using lumora::fuzz::describe;
using lumora::fuzz::shown;

const QString fileName = QStringLiteral("fuzz.ini");

[[noreturn]] void fail(const char* what, const QByteArray& detail = {})
{
    std::fprintf(stderr, "fuzz_settings: %s\n%s\n", what, detail.constData());
    std::abort();
}

void checkRecord(const Module1::Settings& s)
{
    if (s.imageFiles.size() != s.imageCaptions.size())
        fail("the picture and caption lists differ in length", describe(s));
    if (s.imageFiles.size() > Module1::maxImageCount)
        fail("more pictures than a file can count", describe(s));
    if (s.captionColor < 1)
        fail("a caption colour below 1 survived the load", describe(s));
}

void roundTrip(const Module1::Settings& record)
{
    QByteArray written;
    try {
        written = Module1::formatSettings(record);
    } catch (const Error& e) {
        if (e.number() != lumora::ErrorNumber::InvalidCall)
            fail("the writer raised an error other than 5", e.description().toUtf8());
        return;
    }
    Module1::Settings back;
    try {
        back = Module1::parseSettings(written, fileName);
    } catch (const Error& e) {
        fail("what the writer wrote does not read back",
            e.description().toUtf8() + "\nwritten:\n" + shown(written));
    }
    if (!(back == record))
        fail("what the writer wrote reads back as another record",
            "read:\n" + describe(record) + "read back:\n" + describe(back) + "written:\n"
                + shown(written));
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
        checkRecord(record);
        roundTrip(record);
    } catch (const std::exception& e) {
        fail("an exception that is not a numbered error", e.what());
    } catch (...) {
        fail("an exception of unknown type");
    }
    return 0;
}
