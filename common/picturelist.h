#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

/// The rules of adding pictures to the list: which files a choice stands for, in what order,
/// which of them the list takes and what the user is told about the rest. None needs a window,
/// so they run on any thread.
namespace lumora::picturelist {

/// Told what is being done and how far it has come (`total` 0 while not known); returns false
/// to stop the work, as Cancel does.
using Progress = std::function<bool(const QString& label, qsizetype done, qsizetype total)>;

/// Natural order of names: runs of digits by their value ("2" before "10"), the rest without
/// regard to case; names still equal then as plain text, so the order never depends on the locale.
[[nodiscard]] bool naturalLess(const QString& a, const QString& b);

/// Does `folder` hold folders of its own (hidden ones and links aside)?
[[nodiscard]] bool hasSubfolders(const QString& folder);

/// The files in `folder` whose names end in a picture extension, in natural order, with native
/// separators; with `deep` each subfolder's follow its own files, subfolders in natural order
/// too. Linked and hidden folders are not entered. Nothing when `progress` stopped it.
[[nodiscard]] std::optional<QStringList> picturesInFolder(
    const QString& folder, bool deep, const Progress& progress = {});

/// Receives the pictures of one folder of a walk, in order; returns false to stop the walk.
using FolderPictures = std::function<bool(QStringList pictures)>;

/// The pictures under `folder` as a folder line of the list stands for them: its own pictures
/// in natural order, then each subfolder's in turn, subfolders in natural order too, hidden ones
/// left out. Linked folders are entered, but no folder twice, so a link back up cannot loop.
/// Each folder's pictures go to `take` as soon as they are known (folders without any are
/// passed by). False when `take` stopped the walk, or `stopped` said so while a folder was read.
bool walkPictures(
    const QString& folder, const FolderPictures& take, const std::function<bool()>& stopped = {});

/// Whether a line of the list names a folder rather than a picture: a name that ends in a
/// picture extension is taken for a picture without asking the file system.
[[nodiscard]] bool namesFolder(const QString& line);

/// The files a choice stands for, in its order: a file as it is, a folder as the pictures in
/// it, and in its subfolders where it has some and `deep(folder)` says so. Nothing when stopped.
[[nodiscard]] std::optional<QStringList> expandChoice(const QStringList& chosen,
    const std::function<bool(const QString& folder)>& deep, const Progress& progress = {});

/// Why the settings file could not keep `path` as a picture's name; nothing when it can. Asks
/// the writer itself, so the dialog refuses exactly what Save would fail on.
[[nodiscard]] std::optional<QString> whyPathCannotBeKept(const QString& path);

/// What adding files to the list comes to.
struct Addition
{
    QStringList added; ///< the pictures the list takes, in order
    QStringList refused; ///< files that are no picture we read: a path, or why it could not be read
    std::optional<QString> stopped; ///< why adding ended before the last file
    bool cancelled = false; ///< the user stopped it; `added` holds what came before
};

/// Which of `paths` the list takes: pictures by their header (no decoding, so thousands go
/// quickly), and only names the file can keep; the first that does not fit ends the adding.
[[nodiscard]] Addition sortOut(const QStringList& paths, const Progress& progress = {});

/// What to tell the user about an addition: the files refused (the first ten named) and why it
/// stopped; empty when every file went in.
[[nodiscard]] QString report(const Addition& addition);

} // namespace lumora::picturelist
