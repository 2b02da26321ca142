/*
 * Builds the translated message for a show without pictures, naming the settings file and the
 * steps that fill it. notice() picks the wording by reason and borrows noFileHint() for a file
 * that does not exist.
 */
#include "firstrun.h"

#include <QCoreApplication>
#include <QDir>

namespace lumora::firstrun {

QString noFileHint()
{
    // The menu's entry is what a user finds; "lumora /C" makes the file too.
    return QCoreApplication::translate("FirstRun",
        "To choose pictures, run lumorasetup (Lumora Screen Saver Settings in "
        "the menu), add them with Add image and press Save, which makes this "
        "file.");
}

QString notice(Reason reason, const QString& settingsFile, const QString& problem)
{
    const QString file = QDir::toNativeSeparators(settingsFile);
    switch (reason) {
    case Reason::NoFile:
        return QCoreApplication::translate("FirstRun",
            "Lumora has no pictures to show yet.\n\nIt looked for its settings "
            "in %1, and there is no such file.\n\n%2")
            .arg(file, noFileHint());
    case Reason::NoPictures:
        return QCoreApplication::translate("FirstRun",
            "Lumora has no pictures to show yet.\n\nIts settings in %1 list no "
            "pictures.\n\nTo choose some, run lumorasetup (Lumora Screen Saver "
            "Settings in the menu) or lumora /C, add them with Add image and "
            "press Save.")
            .arg(file);
    // Leaves the switch for the return below, which so also answers a value outside the
    // enumerators.
    case Reason::Unreadable:
        break;
    }
    // One arg() call fills both places in a single pass, so a path that itself holds "%2" stays as
    // it is.
    return QCoreApplication::translate("FirstRun",
        "Lumora cannot read its settings in %1:\n%2\n\nTo choose pictures "
        "again, run lumorasetup (Lumora Screen Saver Settings in the menu), "
        "add them with Add image and press Save.")
        .arg(file, problem);
}

} // namespace lumora::firstrun
