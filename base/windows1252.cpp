/*
 * Converts between Windows-1252 bytes and UTF-16 one unit at a time, so the length stays the same;
 * both directions share one table for 0x80 to 0x9F, and other bytes equal their code.
 */
#include "windows1252.h"

#include <algorithm>
#include <iterator>

namespace lumora::textcodec {

namespace {

// Windows-1252 for 0x80..0x9F.
constexpr char16_t cp1252High[] = u"\u20AC\u0081\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030"
                                  u"\u0160\u2039\u0152\u008D\u017D\u008F\u0090\u2018\u2019\u201C"
                                  u"\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\u009D"
                                  u"\u017E\u0178";

} // namespace

QString decodeWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        // Where char is signed, byte 0x80 would be -128 and miss the table without this cast.
        const auto b = static_cast<unsigned char>(c);
        *out++ = (b >= 0x80 && b < 0xA0) ? QChar(cp1252High[b - 0x80]) : QChar(b);
    }
    return text;
}

std::optional<QByteArray> encodeWindows1252(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            *out++ = static_cast<char>(u);
            continue;
        }
        // The - 1 leaves out the literal's terminating zero. U+2019 is found at index 18 and
        // becomes 0x92; U+0080 is not in the table, so the whole text is refused.
        const auto* hit = std::find(std::begin(cp1252High), std::end(cp1252High) - 1, u);
        if (hit == std::end(cp1252High) - 1)
            return std::nullopt;
        *out++ = static_cast<char>(0x80 + (hit - std::begin(cp1252High)));
    }
    return bytes;
}

} // namespace lumora::textcodec
