#pragma once

#include <QString>

/// What the show says when it has nothing to show, as on a first run: which settings file it
/// looked for and how to choose pictures.
namespace lumora::firstrun {

/// Why there is nothing to show.
enum class Reason {
    NoFile, ///< the settings file does not exist yet
    NoPictures, ///< the settings file was read and lists no picture
    Unreadable, ///< the settings file is there but cannot be read
};

/// The text the show puts in its window. `problem` is the reading error's description, for
/// Unreadable.
[[nodiscard]] QString notice(Reason reason, const QString& settingsFile, const QString& problem);

/// The lines added to the message that a missing settings file ends the program with.
[[nodiscard]] QString noFileHint();

} // namespace lumora::firstrun
