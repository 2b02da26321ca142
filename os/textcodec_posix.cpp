/*
 * Passes both conversions straight to the Windows-1252 functions, without asking the system for
 * its code page.
 */
#include "textcodec.h"

namespace lumora::textcodec {

QString decodeAnsi(QByteArrayView bytes)
{
    return decodeWindows1252(bytes);
}

std::optional<QByteArray> encodeAnsi(QStringView text)
{
    return encodeWindows1252(text);
}

bool typedTextInAnsi()
{
    return false;
}

} // namespace lumora::textcodec
