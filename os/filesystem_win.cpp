#include "filesystem.h"
#include "win32util.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <knownfolders.h>
#include <optional>
#include <shlobj.h>

namespace lumora::filesystem {

namespace {

using win32::Handle;
using win32::nativePath;

/// The volume and the file's index on it: what makes a file the same file on Windows.
std::optional<std::pair<DWORD, quint64>> identity(const QString& path)
{
    const Handle file(::CreateFileW(nativePath(path).c_str(), 0,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info {};
    if (!file.isOpen() || !::GetFileInformationByHandle(file.get(), &info))
        return std::nullopt;
    return std::pair {
        info.dwVolumeSerialNumber, (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

QString randomName()
{
    return QStringLiteral(".lumora-%1.tmp")
        .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
}

} // namespace

bool mayCreateFilesIn(const QString& folder)
{
    // The folder's ACL decides, and only trying tells: a file that goes when it is closed.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const Handle probe(::CreateFileW(
            nativePath(folder + QLatin1Char('/') + randomName()).c_str(), GENERIC_WRITE, 0, nullptr,
            CREATE_NEW,
            FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
        if (probe.isOpen())
            return true;
        if (::GetLastError() != ERROR_FILE_EXISTS)
            return false;
    }
    return false;
}

bool mayWrite(const QString& path)
{
    // The read-only attribute binds every account, as the open below would show on Windows;
    // asked first, so that it binds where a write open would not tell (Wine as root).
    const std::wstring native = nativePath(path);
    const DWORD attributes = ::GetFileAttributesW(native.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return false;
    // Opened for writing and closed again: the file is not changed.
    const Handle file(::CreateFileW(native.c_str(), GENERIC_WRITE,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_ATTRIBUTE_NORMAL, nullptr));
    return file.isOpen();
}

bool sameFile(const QString& a, const QString& b)
{
    const auto ia = identity(a);
    const auto ib = identity(b);
    if (ia && ib)
        return *ia == *ib;
    // Windows' names do not tell case apart.
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath())
               .compare(QDir::cleanPath(QFileInfo(b).absoluteFilePath()), Qt::CaseInsensitive)
        == 0;
}

bool createWhole(const QString& target, QByteArrayView bytes)
{
    const QString folder = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    const std::wstring tmpName = nativePath(folder + QLatin1Char('/') + randomName());
    Handle tmp(::CreateFileW(
        tmpName.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!tmp.isOpen())
        return false;
    DWORD written = 0;
    const bool whole = bytes.size() < (1 << 30)
        && ::WriteFile(tmp.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)
        && written == static_cast<DWORD>(bytes.size()) && ::FlushFileBuffers(tmp.get());
    // Without MOVEFILE_REPLACE_EXISTING: a copy that got there first is kept.
    if (tmp.close() == 0 && whole
        && ::MoveFileExW(tmpName.c_str(), nativePath(target).c_str(), MOVEFILE_WRITE_THROUGH))
        return true;
    ::DeleteFileW(tmpName.c_str());
    return false;
}

QString userSettingsFolder()
{
    PWSTR roaming = nullptr;
    QString folder;
    if (SUCCEEDED(
            ::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &roaming)))
        folder = QDir::fromNativeSeparators(QString::fromWCharArray(roaming));
    ::CoTaskMemFree(roaming);
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/AppData/Roaming");
    return folder + QStringLiteral("/Lumora");
}

QString installedProgramsFolder()
{
    // The installer's entry is in the 64-bit view, whatever reads it.
    wchar_t folder[MAX_PATH + 1] {};
    DWORD size = sizeof folder - sizeof(wchar_t);
    if (::RegGetValueW(HKEY_LOCAL_MACHINE,
            L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Lumora", L"InstallLocation",
            RRF_RT_REG_SZ | RRF_SUBKEY_WOW6464KEY, nullptr, folder, &size)
        != ERROR_SUCCESS)
        return {};
    const QString path = QDir::fromNativeSeparators(QString::fromWCharArray(folder));
    return QFileInfo(path).isDir() ? QDir::cleanPath(path) : QString();
}

QString systemProgramsFolder()
{
    wchar_t folder[MAX_PATH + 1] {};
    const UINT length = ::GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length > MAX_PATH)
        return {};
    return QDir::cleanPath(
        QDir::fromNativeSeparators(QString::fromWCharArray(folder, int(length))));
}

QString userStateFolder()
{
    PWSTR local = nullptr;
    QString folder;
    if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_DEFAULT, nullptr, &local)))
        folder = QDir::fromNativeSeparators(QString::fromWCharArray(local));
    ::CoTaskMemFree(local);
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/AppData/Local");
    return folder + QStringLiteral("/Lumora");
}

} // namespace lumora::filesystem
