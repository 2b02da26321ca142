/*
 * Gathers picture paths from files and folders, tests which of them can be added, and words the
 * outcome. The list that expandChoice builds fits sortOut, whose Addition is what report puts into
 * text. Folders are read in one of two ways: collect recurses, skips linked folders and fills one
 * list, while walkPictures keeps its own stack, follows links and hands over a batch per folder.
 * Both order names with naturalLess and list a folder's own pictures before those of its
 * subfolders. Nothing is kept between calls; long work ends early when a callback says so.
 */
#include "picturelist.h"

#include "errors.h"
#include "module1.h"
#include "pictureformat.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <vector>

namespace lumora::picturelist {

namespace {

// An empty callback counts as consent, so callers without a progress display run to the end.
bool keepGoing(const Progress& progress, const QString& label, qsizetype done, qsizetype total)
{
    return !progress || progress(label, done, total);
}

bool isPictureName(QStringView name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return false;
    const QStringView suffix = name.sliced(dot + 1);
    const QStringList& known = pictureExtensions();
    return std::any_of(known.begin(), known.end(),
        [&](const QString& e) { return suffix.compare(e, Qt::CaseInsensitive) == 0; });
}

// Returns false as soon as progress declines, and that answer passes up through each level of the
// recursion. `found` then still holds what was gathered so far, which the callers drop by
// returning nullopt.
bool collect(const QString& folder, bool deep, const Progress& progress, QStringList& found)
{
    const QDir dir(folder);
    const QString label = QCoreApplication::translate("PictureList", "Looking for pictures in %1")
                              .arg(QDir::toNativeSeparators(folder));
    QStringList files = dir.entryList(QDir::Files);
    std::sort(files.begin(), files.end(), naturalLess);
    for (const QString& name : files) {
        if (pictureExtensions().contains(QFileInfo(name).suffix().toLower()))
            found << QDir::toNativeSeparators(dir.absoluteFilePath(name));
        // Asked for each file, picture or not, so a folder without pictures can be cancelled too.
        // Both counts are 0 because no total is known while looking.
        if (!keepGoing(progress, label, 0, 0))
            return false;
    }
    if (!deep)
        return true;
    // Links are not followed, so a link back up cannot loop.
    QStringList subfolders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    std::sort(subfolders.begin(), subfolders.end(), naturalLess);
    for (const QString& name : subfolders)
        if (!collect(dir.absoluteFilePath(name), true, progress, found))
            return false;
    return true;
}

} // namespace

// Orders runs of digits by value and other characters without regard to case. "img2" comes before
// "img10": the letters match, then the run "2" is shorter than "10".
bool naturalLess(const QString& a, const QString& b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            const qsizetype si = i, sj = j;
            while (i < a.size() && a[i].isDigit())
                ++i;
            while (j < b.size() && b[j].isDigit())
                ++j;
            // Leading zeros are dropped down to the last digit, so "007" becomes "7" and "000"
            // becomes "0". Without them the longer run is the larger number, and runs of equal
            // length compare digit by digit.
            QStringView x = QStringView(a).sliced(si, i - si);
            QStringView y = QStringView(b).sliced(sj, j - sj);
            // Compared as digit strings, so a run longer than any integer still orders.
            while (x.size() > 1 && x.front() == u'0')
                x = x.sliced(1);
            while (y.size() > 1 && y.front() == u'0')
                y = y.sliced(1);
            if (x.size() != y.size())
                return x.size() < y.size();
            if (const int c = x.compare(y); c != 0)
                return c < 0;
            // Both indexes already stand behind their runs, so the single step at the end of the
            // loop must be skipped.
            continue;
        }
        const QChar x = a[i].toCaseFolded(), y = b[j].toCaseFolded();
        if (x != y)
            return x < y;
        ++i;
        ++j;
    }
    // At least one text is used up here, and the one with less left goes first: "img" before
    // "img2".
    if ((a.size() - i) != (b.size() - j))
        return (a.size() - i) < (b.size() - j);
    // Texts that differ only in case or leading zeros, such as "a01" and "a1", get a fixed order
    // here. Only identical texts compare as equal, so a sort gives the same result whatever order
    // the disk returned.
    return a < b;
}

bool hasSubfolders(const QString& folder)
{
    // The filter matches the one collect descends with, so a folder holding nothing but links to
    // folders counts as having none.
    return !QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks).isEmpty();
}

std::optional<QStringList> picturesInFolder(
    const QString& folder, bool deep, const Progress& progress)
{
    QStringList found;
    if (!collect(folder, deep, progress, found))
        return std::nullopt;
    return found;
}

// Returns true when the whole tree was walked, false when `take` or `stopped` ended it. `take`
// gets one sorted, non-empty batch per folder; batches already handed over stay with the receiver.
bool walkPictures(
    const QString& folder, const FolderPictures& take, const std::function<bool()>& stopped)
{
    QSet<QString> visited;
    // Depth first by hand: a tree as deep as paths go cannot exhaust the stack.
    std::vector<QString> pending {QDir(folder).absolutePath()};
    while (!pending.empty()) {
        const QString here = std::move(pending.back());
        pending.pop_back();
        // Links to folders are followed here, so the resolved path is what tells folders apart: a
        // link back up, or a second link to the same place, is read once. The result is empty for
        // a folder that no longer exists, which is skipped.
        const QString real = QFileInfo(here).canonicalFilePath();
        if (real.isEmpty() || visited.contains(real))
            continue;
        visited.insert(real);
        // Names first, sorted without the folder they share, then made into paths.
        QStringList files;
        QStringList subfolders;
        QDirIterator it(here, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        for (int read = 0; it.hasNext(); ++read) {
            // A folder of a hundred thousand names is not read to its end once stopped.
            if (stopped && read % 1024 == 1023 && stopped())
                return false;
            it.next();
            const QFileInfo info = it.fileInfo();
            if (info.isDir())
                subfolders << info.fileName();
            else if (isPictureName(info.fileName()))
                files << info.fileName();
        }
        // A root such as "/" already ends in a slash and must not get a second one. Paths are
        // built on `here` rather than `real`, so they keep the name of the link they were reached
        // by.
        const QString base = here.endsWith(u'/') ? here : here + QLatin1Char('/');
        const QString prefix = QDir::toNativeSeparators(base);
        if (!files.isEmpty()) {
            std::sort(files.begin(), files.end(), naturalLess);
            for (QString& name : files)
                name.prepend(prefix);
            if (!take(std::move(files)))
                return false;
        }
        std::sort(subfolders.begin(), subfolders.end(), naturalLess);
        // Pushed in reverse because the stack gives back the last entry first: with "a" and "b",
        // "b" goes in before "a", and "a" with all below it is walked before "b".
        for (auto sub = subfolders.crbegin(); sub != subfolders.crend(); ++sub)
            pending.push_back(base + *sub);
    }
    return true;
}

bool namesFolder(const QString& line)
{
    // Either kind of slash ends the folder part. With neither, both searches give -1 and the whole
    // line is taken as the name.
    const qsizetype slash = std::max(line.lastIndexOf(u'/'), line.lastIndexOf(u'\\'));
    // A picture's extension settles the answer without touching the disk, so a folder named like a
    // picture is reported as not being one.
    if (isPictureName(QStringView(line).sliced(slash + 1)))
        return false;
    return QFileInfo(line).isDir();
}

std::optional<QStringList> expandChoice(const QStringList& chosen,
    const std::function<bool(const QString& folder)>& deep, const Progress& progress)
{
    QStringList paths;
    for (const QString& path : chosen) {
        if (!QFileInfo(path).isDir()) {
            paths << path;
            continue;
        }
        // `deep` is asked only about a folder that has subfolders; an empty `deep` means the top
        // level alone. Paths that are not folders pass through unchecked, in their place.
        const bool wanted = hasSubfolders(path) && deep && deep(path);
        if (!collect(path, wanted, progress, paths))
            return std::nullopt;
    }
    return paths;
}

// Tries the path out by formatting a record with this one picture and discarding the bytes, so the
// rules stay those of the settings writer. The single caption keeps both lists the same length, as
// the record requires.
std::optional<QString> whyPathCannotBeKept(const QString& path)
{
    Module1::Settings one;
    one.imageFiles = QStringList {path};
    one.imageCaptions = QStringList {QStringLiteral(" ")};
    try {
        (void)Module1::formatSettings(one);
    } catch (const Error& e) {
        return e.description();
    }
    return std::nullopt;
}

// Goes through the paths in order. An unsuitable file is refused and the loop continues, but a
// path the settings file cannot hold ends it, as does a cancel; pictures accepted before that
// remain in `added`.
Addition sortOut(const QStringList& paths, const Progress& progress)
{
    Addition result;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (!keepGoing(progress,
                QCoreApplication::translate("PictureList", "Adding pictures: %1 of %2")
                    .arg(i)
                    .arg(paths.size()),
                i, paths.size())) {
            result.cancelled = true;
            break;
        }
        const QString& path = paths[i];
        try {
            if (pictureFormatOf(path) == PictureFormat::Unknown) {
                result.refused << path;
                continue;
            }
        } catch (const Error& e) {
            // The error's description takes the place of the path in the list, so report shows the
            // reason on that line.
            result.refused << e.description();
            continue;
        }
        if (const std::optional<QString> why = whyPathCannotBeKept(path)) {
            result.stopped
                = QCoreApplication::translate("PictureList", "%1.\nThe picture was not added.")
                      .arg(*why);
            break;
        }
        result.added << path;
    }
    return result;
}

// Gives an empty text when nothing was refused and nothing stopped the run; a cancel adds no words
// of its own.
QString report(const Addition& addition)
{
    QStringList parts;
    const QStringList& refused = addition.refused;
    if (!refused.isEmpty()) {
        // Caps the names listed, which keeps the message short: 13 refused files give ten lines
        // and "(and 3 more)".
        constexpr qsizetype named = 10;
        QString text = refused.size() == 1
            ? QCoreApplication::translate(
                "PictureList", "This file is not a picture that can be shown, and was not added:")
            : QCoreApplication::translate("PictureList",
                "These %1 files are not pictures that can be shown, and were not added:")
                  .arg(refused.size());
        text += QLatin1Char('\n') + refused.mid(0, named).join(QLatin1Char('\n'));
        if (refused.size() > named)
            text += QCoreApplication::translate("PictureList", "\n(and %1 more)")
                        .arg(refused.size() - named);
        text += QCoreApplication::translate("PictureList", "\nPictures are read from %1 files.")
                    .arg(readableFormatsText());
        parts << text;
    }
    if (addition.stopped) {
        const qsizetype added = addition.added.size();
        if (added > 0)
            parts << (added == 1
                    ? QCoreApplication::translate("PictureList", "Adding stopped after 1 picture.")
                    : QCoreApplication::translate(
                        "PictureList", "Adding stopped after %1 pictures.")
                          .arg(added));
        parts << *addition.stopped;
    }
    return parts.join(QStringLiteral("\n\n"));
}

} // namespace lumora::picturelist
