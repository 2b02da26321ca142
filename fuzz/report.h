#pragma once

// What the settings fuzz targets share: the failure report (texts percent-encoded and cut short)
// and the check that what the writer writes reads back.

#include "errors.h"
#include "module1.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace lumora::fuzz {

/// A text for the failure report: percent-encoded, and cut short when long.
inline QByteArray shown(const QByteArray& utf8)
{
    constexpr qsizetype most = 300;
    QByteArray out = utf8.left(most).toPercentEncoding(" ");
    if (utf8.size() > most)
        out += "... (" + QByteArray::number(utf8.size()) + " bytes)";
    return out;
}

inline QByteArray shown(const QString& text)
{
    return shown(text.toUtf8());
}

/// Every field of a record, and its first pictures; "1252:" marks a text kept in Windows-1252.
inline QByteArray describe(const Module1::Settings& s)
{
    const auto text = [&](const QString& t) {
        return QByteArray(s.keepsWindows1252(t) ? "1252:[" : "[") + shown(t) + "]";
    };
    QByteArray out = "title=" + text(s.titleText) + " options=[" + shown(s.stretchToFit.fileForm())
        + "|" + shown(s.intervalMs.fileForm()) + "|" + shown(s.showCaption.fileForm())
        + "] reserved=" + QByteArray::number(s.reservedValue) + " color="
        + QByteArray::number(s.captionColor) + " tile=" + QByteArray::number(s.tileImages)
        + " count=" + QByteArray::number(s.imageCount()) + "\n";
    const qsizetype listed = std::min<qsizetype>(s.imageFiles.size(), 20);
    for (qsizetype i = 0; i < listed; ++i)
        out += "  " + text(s.imageFiles[i]) + " " + text(s.imageCaptions.value(i)) + "\n";
    if (listed < s.imageFiles.size())
        out += "  ... " + QByteArray::number(s.imageFiles.size()) + " pictures\n";
    return out;
}

/// Ends the run with what went wrong; libFuzzer keeps the input.
[[noreturn]] inline void fail(const char* what, const QByteArray& detail = {})
{
    std::fprintf(stderr, "fuzz: %s\n%s\n", what, detail.constData());
    std::abort();
}

/// Writes `record` and reads the bytes back, which must give `expected`. Returns the error when
/// the writer refuses the record, which it may only do with error 5.
inline std::optional<Error> checkRoundTrip(
    const Module1::Settings& record, const Module1::Settings& expected)
{
    QByteArray written;
    try {
        written = Module1::formatSettings(record);
    } catch (const Error& e) {
        if (e.number() != ErrorNumber::InvalidCall)
            fail("the writer raised an error other than 5", e.description().toUtf8());
        return e;
    }
    Module1::Settings back;
    try {
        back = Module1::parseSettings(written, QStringLiteral("fuzz.ini"));
    } catch (const Error& e) {
        fail("what the writer wrote does not read back",
            e.description().toUtf8() + "\n" + describe(record) + "written:\n" + shown(written));
    }
    if (!(back == expected))
        fail("what the writer wrote reads back as another record",
            "expected:\n" + describe(expected) + "read back:\n" + describe(back) + "written:\n"
                + shown(written));
    // Each line keeps its encoding: writing what was read gives the same bytes again (where
    // loading changed nothing), and records that compare equal write the same bytes.
    QByteArray again, fromExpected;
    try {
        again = Module1::formatSettings(back);
        fromExpected = record == expected ? written : Module1::formatSettings(expected);
    } catch (const Error& e) {
        fail("what was read back cannot be written", e.description().toUtf8());
    }
    if (again != fromExpected)
        fail("writing what was read back gives other bytes",
            "first:\n" + shown(fromExpected) + "\nsecond:\n" + shown(again));
    return std::nullopt;
}

} // namespace lumora::fuzz
