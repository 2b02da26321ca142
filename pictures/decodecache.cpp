#include "decodecache.h"

#include <QDateTime>
#include <QFileDevice>
#include <algorithm>

namespace lumora {

namespace {

/// More than a tile layout's cells and the picture decoded ahead; only pointers are kept.
constexpr size_t maxEntries = 16;

} // namespace

std::optional<FileStamp> fileStamp(const FilePath& path)
{
    try {
        const std::unique_ptr<QFile> file = openRegularFile(path);
        if (!file)
            return std::nullopt;
        // Read from the open file itself: a name given as Windows-1252 bytes may not be the
        // file's name as text.
        const QDateTime modified = file->fileTime(QFileDevice::FileModificationTime);
        if (!modified.isValid())
            return std::nullopt;
        return FileStamp {file->size(), modified.toMSecsSinceEpoch()};
    } catch (...) {
        return std::nullopt;
    }
}

PictureRef DecodeCache::orDecode(
    const FilePath& path, const TargetRule& target, const std::function<PictureRef()>& decode)
{
    const std::optional<FileStamp> stamp = target ? fileStamp(path) : std::nullopt;
    if (!stamp)
        return decode();
    {
        const std::lock_guard lock(m_mutex);
        std::erase_if(m_entries, [](const Entry& e) { return e.picture.expired(); });
        for (const Entry& e : m_entries) {
            if (e.name != path.name || e.windows1252 != path.windows1252 || e.stamp != *stamp)
                continue;
            if (target(e.naturalSize) != e.shownSize)
                continue;
            if (PictureRef kept = e.picture.lock())
                return kept;
        }
    }
    PictureRef picture = decode();
    if (!picture)
        return picture;
    const std::lock_guard lock(m_mutex);
    if (m_entries.size() >= maxEntries)
        m_entries.erase(m_entries.begin());
    m_entries.push_back(Entry {
        path.name, path.windows1252, *stamp, picture->naturalSize, picture->image.size(), picture});
    return picture;
}

} // namespace lumora
