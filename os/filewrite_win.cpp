#include "errors.h"
#include "filewrite.h"
#include "win32util.h"

#include <QRandomGenerator>
#include <algorithm>
#include <string>

namespace lumora {

namespace {

using win32::Handle;

[[noreturn]] void raiseFor(DWORD error, const QString& fname)
{
    throw Error::forFile(win32::errorNumberFor(error), fname);
}

/// Writes all of `bytes` at `offset`: 0 or the error.
DWORD writeAll(HANDLE file, QByteArrayView bytes, qint64 offset)
{
    const char* p = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        OVERLAPPED at {};
        at.Offset = static_cast<DWORD>(offset & 0xFFFFFFFF);
        at.OffsetHigh = static_cast<DWORD>(offset >> 32);
        const auto chunk = static_cast<DWORD>(std::min<qsizetype>(left, 1 << 30));
        DWORD written = 0;
        if (!::WriteFile(file, p, chunk, &written, &at))
            return ::GetLastError();
        if (written == 0)
            return ERROR_DISK_FULL; // no progress and no error: nothing more fits
        p += written;
        left -= written;
        offset += written;
    }
    return 0;
}

DWORD flush(HANDLE file)
{
    return ::FlushFileBuffers(file) ? 0 : ::GetLastError();
}

DWORD truncateAt(HANDLE file, qint64 size)
{
    LARGE_INTEGER at;
    at.QuadPart = size;
    if (!::SetFilePointerEx(file, at, nullptr, FILE_BEGIN) || !::SetEndOfFile(file))
        return ::GetLastError();
    return 0;
}

/// The file a path names after its links, so that a link stays a link; the path itself when
/// it cannot be followed.
std::wstring followLinks(const std::wstring& path)
{
    const Handle file(
        ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.isOpen())
        return path;
    std::wstring final(MAX_PATH, L'\0');
    DWORD n = ::GetFinalPathNameByHandleW(
        file.get(), final.data(), static_cast<DWORD>(final.size()), FILE_NAME_NORMALIZED);
    if (n >= final.size()) {
        final.resize(n + 1);
        n = ::GetFinalPathNameByHandleW(
            file.get(), final.data(), static_cast<DWORD>(final.size()), FILE_NAME_NORMALIZED);
    }
    if (n == 0 || n >= final.size())
        return path;
    final.resize(n);
    return final;
}

/// Writes the file itself, for a folder that takes no new file. The growth is written first,
/// past the old end, so a full disk fails before a byte of the old content is touched.
void writeInPlace(const std::wstring& target, QByteArrayView bytes, const QString& fname)
{
    const Handle file(::CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.isOpen())
        raiseFor(::GetLastError(), fname);
    LARGE_INTEGER size;
    if (!::GetFileSizeEx(file.get(), &size))
        raiseFor(::GetLastError(), fname);
    const qsizetype oldSize = static_cast<qsizetype>(size.QuadPart);
    if (bytes.size() > oldSize) {
        DWORD err = writeAll(file.get(), bytes.sliced(oldSize), oldSize);
        if (err == 0)
            err = flush(file.get());
        if (err != 0) {
            (void)truncateAt(file.get(), oldSize);
            raiseFor(err, fname);
        }
    }
    if (const DWORD err = writeAll(file.get(), bytes.first(std::min(bytes.size(), oldSize)), 0))
        raiseFor(err, fname);
    if (bytes.size() < oldSize) {
        if (const DWORD err = truncateAt(file.get(), bytes.size()))
            raiseFor(err, fname);
    }
    if (const DWORD err = flush(file.get()))
        raiseFor(err, fname);
}

/// A new file beside `target`, made with CREATE_NEW so that it is never someone else's file.
Handle createTemporary(const std::wstring& target, std::wstring& name, DWORD& err)
{
    static constexpr wchar_t letters[]
        = L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target + L'.';
        for (int i = 0; i < 6; ++i)
            name += letters[QRandomGenerator::global()->bounded(int(std::size(letters)) - 1)];
        Handle file(::CreateFileW(
            name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file.isOpen()) {
            err = 0;
            return file;
        }
        err = ::GetLastError();
        if (err != ERROR_FILE_EXISTS && err != ERROR_ALREADY_EXISTS)
            return Handle();
    }
    return Handle();
}

/// Removes the temporary file unless the save got it into place; closed first, as an open
/// file cannot be deleted here.
class TemporaryGuard
{
public:
    TemporaryGuard(const std::wstring& name, Handle& file) : m_name(name), m_file(file) { }
    ~TemporaryGuard()
    {
        if (m_name.empty())
            return;
        if (m_file.isOpen())
            (void)m_file.close();
        ::DeleteFileW(m_name.c_str());
    }
    TemporaryGuard(const TemporaryGuard&) = delete;
    TemporaryGuard& operator=(const TemporaryGuard&) = delete;
    void release() { m_name.clear(); }

private:
    std::wstring m_name;
    Handle& m_file;
};

} // namespace

void writeFileAtomically(const QString& fname, QByteArrayView bytes)
{
    const std::wstring target = followLinks(win32::nativePath(fname));
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (!exists && ::GetLastError() != ERROR_FILE_NOT_FOUND)
        raiseFor(::GetLastError(), fname);
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        throw Error::forFile(ErrorNumber::PathFileAccessError, fname);
    // A read-only file stays read-only, for every account.
    if (exists && (attributes & FILE_ATTRIBUTE_READONLY))
        throw Error::forFile(ErrorNumber::PermissionDenied, fname);
    if (exists) {
        // Its ACL decides, asked by opening it for writing, which changes nothing: a file we
        // may not write is not replaced either.
        Handle probe(::CreateFileW(target.c_str(), GENERIC_WRITE,
            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
            FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!probe.isOpen())
            raiseFor(::GetLastError(), fname);
    }

    std::wstring tmpName;
    DWORD err = 0;
    Handle tmp = createTemporary(target, tmpName, err);
    if (!tmp.isOpen()) {
        if (exists && err == ERROR_ACCESS_DENIED)
            return writeInPlace(target, bytes, fname);
        raiseFor(err, fname);
    }
    TemporaryGuard guard(tmpName, tmp);

    if ((err = writeAll(tmp.get(), bytes, 0)) != 0 || (err = flush(tmp.get())) != 0
        || (err = tmp.close()) != 0)
        raiseFor(err, fname);

    // ReplaceFileW keeps the old file's rights, attributes and creation time on the new one.
    // Where it fails, the target may be gone already, so the plain move finishes the job.
    if (!exists
        || !::ReplaceFileW(target.c_str(), tmpName.c_str(), nullptr,
            REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr, nullptr)) {
        if (!::MoveFileExW(tmpName.c_str(), target.c_str(),
                MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            raiseFor(::GetLastError(), fname);
    }
    guard.release();
}

} // namespace lumora
