#include "textcodec.h"

#include <string>
#include <windows.h>

namespace lumora::textcodec {

namespace {

/// A system whose ANSI code page is UTF-8 has no 8-bit one: files from elsewhere are then
/// read as Windows-1252, as on Linux.
bool ansiIsUtf8()
{
    return ::GetACP() == CP_UTF8;
}

} // namespace

QString decodeAnsi(QByteArrayView bytes)
{
    if (ansiIsUtf8() || bytes.isEmpty())
        return decodeWindows1252(bytes);
    const int size = static_cast<int>(bytes.size());
    const int n = ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, nullptr, 0);
    if (n <= 0)
        return decodeWindows1252(bytes);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, wide.data(), n);
    return QString::fromWCharArray(wide.data(), n);
}

std::optional<QByteArray> encodeAnsi(QStringView text)
{
    if (ansiIsUtf8())
        return encodeWindows1252(text);
    if (text.isEmpty())
        return QByteArray();
    const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
    const int size = static_cast<int>(text.size());
    // No best fit: a character the code page lacks must not come back as another one.
    BOOL lossy = FALSE;
    const int n = ::WideCharToMultiByte(
        CP_ACP, WC_NO_BEST_FIT_CHARS, wide, size, nullptr, 0, nullptr, &lossy);
    if (n <= 0 || lossy)
        return std::nullopt;
    QByteArray bytes(n, Qt::Uninitialized);
    ::WideCharToMultiByte(
        CP_ACP, WC_NO_BEST_FIT_CHARS, wide, size, bytes.data(), n, nullptr, &lossy);
    if (lossy)
        return std::nullopt;
    return bytes;
}

bool typedTextInAnsi()
{
    return !ansiIsUtf8();
}

} // namespace lumora::textcodec
