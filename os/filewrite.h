#pragma once

#include <QByteArrayView>
#include <QString>

namespace lumora {

/// Replaces the named file's content with `bytes`, or leaves the old file byte for byte as it
/// was and raises a numbered error: 61 when the disk is full (or a quota or size limit is met),
/// 70 when the file or its folder may not be written, 76 when the folder does not exist, 75
/// for anything else. A symbolic link is followed, so its target gets the new content.
///
/// The bytes go to a temporary file beside the target, which is synced (fsync, FlushFileBuffers)
/// and put in its place with the target's owner and permissions (rename on Linux, ReplaceFileW
/// on Windows). Where the folder takes no new file, or the file belongs to another account
/// whose ownership a new file could not keep, the file is written in place instead, its growth
/// reserved first so that a full disk cannot leave it half written.
void writeFileAtomically(const QString& fname, QByteArrayView bytes);

} // namespace lumora
