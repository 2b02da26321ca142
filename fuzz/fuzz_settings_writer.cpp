// Builds a settings record from arbitrary bytes, as the dialog could leave it, and saves it: the
// file must read back to the same record, or the writer refuses with error 5 (a text that the
// file cannot carry). This reaches the writer's quoting with values no file would give, and its
// Windows-1252 lines with texts that one encoding or the other cannot hold.

#include "errors.h"
#include "module1.h"
#include "report.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <fuzzer/FuzzedDataProvider.h>

namespace {

using lumora::Error;
namespace Module1 = lumora::Module1;
using lumora::fuzz::describe;
using lumora::fuzz::fail;

QString text(FuzzedDataProvider& in, std::size_t longest = 200)
{
    return QString::fromStdString(in.ConsumeRandomLengthString(longest));
}

Module1::OptionValue option(FuzzedDataProvider& in)
{
    if (in.ConsumeBool())
        return Module1::OptionValue(in.ConsumeIntegral<qint32>());
    return Module1::OptionValue::fromText(text(in));
}

/// A text that any line of the file can hold: no line break, quote or NUL, and not huge.
bool plain(const QString& s)
{
    return s.size() < 1000 && !s.contains(u'\r') && !s.contains(u'\n') && !s.contains(u'"')
        && !s.contains(QChar(0));
}

/// An option held as text is plain when it does not look like a number: digits too large for
/// the field are text in the record but would read back as an overflowing number.
bool plain(const Module1::OptionValue& v)
{
    if (v.isNumber())
        return true;
    const QString t = v.fileForm();
    QStringView digits(t);
    if (digits.startsWith(u'-') || digits.startsWith(u'+'))
        digits = digits.sliced(1);
    const bool numeric = !digits.isEmpty()
        && std::all_of(
            digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    return !numeric && plain(t);
}

bool plain(const Module1::Settings& r)
{
    if (!plain(r.titleText) || !plain(r.stretchToFit) || !plain(r.intervalMs)
        || !plain(r.showCaption))
        return false;
    for (const QStringList* list : {&r.imageFiles, &r.imageCaptions})
        for (const QString& s : *list)
            if (!plain(s))
                return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    Module1::Settings record;
    // The heading may be long enough to meet the limit of a line.
    record.titleText = text(in, 70000);
    record.stretchToFit = option(in);
    record.intervalMs = option(in);
    record.showCaption = option(in);
    record.reservedValue = in.ConsumeIntegral<qint16>();
    record.captionColor = in.ConsumeIntegral<qint32>();
    record.tileImages = in.ConsumeIntegral<qint16>();
    const int count = in.ConsumeIntegralInRange(0, 40);
    for (int i = 0; i < count; ++i) {
        record.imageFiles.append(text(in));
        record.imageCaptions.append(text(in));
    }
    // Some texts as if read from Windows-1252 lines; the writer keeps that only where it can.
    const int marked = in.ConsumeIntegralInRange(0, 4);
    for (int i = 0; i < marked && !record.imageFiles.isEmpty(); ++i) {
        const int pick = in.ConsumeIntegralInRange<int>(0, 2 * int(record.imageFiles.size()));
        record.windows1252Texts.insert(pick == 0 ? record.titleText
                : pick % 2                       ? record.imageFiles[(pick - 1) / 2]
                                                 : record.imageCaptions[(pick - 1) / 2]);
    }

    try {
        // Loading turns a colour below 1 into yellow; everything else comes back as it was.
        Module1::Settings expected = record;
        if (expected.captionColor < 1)
            expected.captionColor = 65535;
        if (const auto refused = lumora::fuzz::checkRoundTrip(record, expected);
            refused && plain(record))
            fail("the writer refused a record of plain texts",
                refused->description().toUtf8() + "\n" + describe(record));
    } catch (const std::exception& e) {
        fail("an exception that is not a numbered error", e.what());
    } catch (...) {
        fail("an exception of unknown type");
    }
    return 0;
}
