#pragma once

#include <QString>
#include <optional>

/// The system's own colour chooser, where it has one.
namespace lumora::colorchooser {

/// What the system's chooser answered.
struct Answer
{
    bool shown = false; ///< false where the system has no chooser of its own (Linux)
    std::optional<qint32> color; ///< the colour chosen (0x00BBGGRR), none when cancelled
};

/// Shows Windows' colour chooser, in the user's language, modal over `owner` (a native window
/// id, 0 for none), opening on `initial` (0x00BBGGRR) when `useInitial`. The custom colours the
/// user mixed are kept for the rest of the run, as the chooser keeps its other properties.
[[nodiscard]] Answer choose(quintptr owner, qint32 initial, bool useInitial);

} // namespace lumora::colorchooser
