#pragma once

#include "picture.h"
#include "regularfile.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace lumora {

/// A file's size and last change, as they are now: a picture decoded from it before either
/// changed is the same picture.
struct FileStamp
{
    qint64 size = 0;
    qint64 modifiedMs = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

/// The stamp of the regular file `path` names; nothing when it is not one or cannot be opened
/// (the decode then reports why).
[[nodiscard]] std::optional<FileStamp> fileStamp(const FilePath& path);

/// Pictures already decoded and resampled for the screen, found again instead of decoded
/// again: the one picture of a one-picture list, the pictures of a tile layout with fewer cells'
/// worth of files than cells, a relayout to the same size. It keeps no picture alive itself:
/// only one that the show still holds (on screen, or decoded ahead) is found, so it costs no
/// memory beyond what the show keeps anyway.
class DecodeCache
{
public:
    /// For a picture's upright natural size, the pixels it is shown at.
    using TargetRule = std::function<QSize(QSize naturalSize)>;

    /// The picture `path` holds, at the size `target` gives it: one still held from an earlier
    /// decode of the same file, unchanged since, to the same size; otherwise what `decode`
    /// returns, kept for next time. Raises what `decode` raises. Safe from any thread.
    [[nodiscard]] PictureRef orDecode(
        const FilePath& path, const TargetRule& target, const std::function<PictureRef()>& decode);

private:
    struct Entry
    {
        QString name;
        QByteArray windows1252;
        FileStamp stamp;
        QSize naturalSize;
        QSize shownSize;
        std::weak_ptr<const Picture> picture;
    };

    std::mutex m_mutex;
    std::vector<Entry> m_entries;
};

} // namespace lumora
