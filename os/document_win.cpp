#include "document.h"
#include "win32util.h"

#include <shellapi.h>

namespace lumora::document {

bool openWithSystem(const QString& path)
{
    // The native path itself, not a file: address, which Windows may hand to a browser and
    // Wine to nothing at all.
    const std::wstring file = win32::nativePath(path);
    const auto result = reinterpret_cast<INT_PTR>(
        ::ShellExecuteW(nullptr, L"open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    // Above 32 when the handler was started.
    if (result > 32)
        return true;
    // A text that no program claims (a new Wine prefix maps no .txt) opens in the system's own
    // viewer, which every Windows has.
    if (!path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        return false;
    const std::wstring quoted = L"\"" + file + L"\"";
    return reinterpret_cast<INT_PTR>(::ShellExecuteW(
               nullptr, L"open", L"notepad.exe", quoted.c_str(), nullptr, SW_SHOWNORMAL))
        > 32;
}

} // namespace lumora::document
