#include "picturelist.h"

#include "errors.h"
#include "module1.h"
#include "pictureformat.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace lumora::picturelist {

namespace {

bool keepGoing(const Progress& progress, const QString& label, qsizetype done, qsizetype total)
{
    return !progress || progress(label, done, total);
}

bool collect(const QString& folder, bool deep, const Progress& progress, QStringList& found)
{
    const QDir dir(folder);
    const QString label
        = QStringLiteral("Looking for pictures in ") + QDir::toNativeSeparators(folder);
    QStringList files = dir.entryList(QDir::Files);
    std::sort(files.begin(), files.end(), naturalLess);
    for (const QString& name : files) {
        if (pictureExtensions().contains(QFileInfo(name).suffix().toLower()))
            found << QDir::toNativeSeparators(dir.absoluteFilePath(name));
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
            continue;
        }
        const QChar x = a[i].toCaseFolded(), y = b[j].toCaseFolded();
        if (x != y)
            return x < y;
        ++i;
        ++j;
    }
    if ((a.size() - i) != (b.size() - j))
        return (a.size() - i) < (b.size() - j);
    return a < b;
}

bool hasSubfolders(const QString& folder)
{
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

std::optional<QStringList> expandChoice(const QStringList& chosen,
    const std::function<bool(const QString& folder)>& deep, const Progress& progress)
{
    QStringList paths;
    for (const QString& path : chosen) {
        if (!QFileInfo(path).isDir()) {
            paths << path;
            continue;
        }
        const bool wanted = hasSubfolders(path) && deep && deep(path);
        if (!collect(path, wanted, progress, paths))
            return std::nullopt;
    }
    return paths;
}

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

Addition sortOut(const QStringList& paths, const Progress& progress)
{
    Addition result;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (!keepGoing(progress,
                QStringLiteral("Adding pictures: %1 of %2").arg(i).arg(paths.size()), i,
                paths.size())) {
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
            result.refused << e.description();
            continue;
        }
        if (const std::optional<QString> why = whyPathCannotBeKept(path)) {
            result.stopped = *why + QStringLiteral(".\nThe picture was not added.");
            break;
        }
        result.added << path;
    }
    return result;
}

QString report(const Addition& addition)
{
    QStringList parts;
    const QStringList& refused = addition.refused;
    if (!refused.isEmpty()) {
        constexpr qsizetype named = 10;
        QString text = refused.size() == 1
            ? QStringLiteral("This file is not a picture that can be shown, and was not added:")
            : QStringLiteral("These %1 files are not pictures that can be shown, and were not "
                             "added:")
                  .arg(refused.size());
        text += QLatin1Char('\n') + refused.mid(0, named).join(QLatin1Char('\n'));
        if (refused.size() > named)
            text += QStringLiteral("\n(and %1 more)").arg(refused.size() - named);
        text += QStringLiteral("\nPictures are read from ") + readableFormatsText()
            + QStringLiteral(" files.");
        parts << text;
    }
    if (addition.stopped) {
        const qsizetype added = addition.added.size();
        if (added > 0)
            parts << (added == 1 ? QStringLiteral("Adding stopped after 1 picture.")
                                 : QStringLiteral("Adding stopped after %1 pictures.").arg(added));
        parts << *addition.stopped;
    }
    return parts.join(QStringLiteral("\n\n"));
}

} // namespace lumora::picturelist
