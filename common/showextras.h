#pragma once

#include "optiontable.h"

#include <QByteArray>
#include <QByteArrayList>

/// The show's opt-in extras. They live after the last caption line of a settings file, where a
/// reader that knows only the pictures stops: a "[Lumora]" line, then one "key=value" line for
/// each extra that is not at its default.
namespace lumora::Module1 {

enum class Transition { None, Crossfade, PanZoom };
enum class OtherScreens { Black, Pictures };
enum class Background { System, Black };
/// Whether a show begins after the picture the previous show of the list reached.
enum class Continue {
    WhenHosted, ///< inside a saver manager's window, which restarts the saver every few minutes
    Off,
    On,
};

/// The extras of one settings file. The defaults are the show without any extra.
struct Extras
{
    bool shuffle = false;
    Transition transition = Transition::None;
    int transitionMs = options::transitionMs.fallback;
    bool dateLine = false;
    OtherScreens otherScreens = OtherScreens::Black;
    Background background = Background::System;
    bool keepProportions = false;
    Continue continueShow = Continue::WhenHosted;
    /// Lines of the block that this version does not know, as they were read: a newer
    /// version's extras survive a save by this one.
    QByteArrayList unknownLines;

    /// True when every extra is at its default (unknown lines aside).
    [[nodiscard]] bool isDefault() const;

    friend bool operator==(const Extras&, const Extras&) = default;
};

/// True for the "[Lumora]" line that opens the block (in any case, between spaces).
[[nodiscard]] bool opensExtras(QByteArrayView line);

/// The extras held by the lines that follow the last caption line (raw bytes, without line
/// ends). Lines before a "[Lumora]" line are not ours; keys match without regard to case, and a
/// value out of range or unknown leaves its extra at the default. A line that holds a NUL byte
/// is damage: it is kept as an unknown line, never read.
[[nodiscard]] Extras parseExtras(const QByteArrayList& linesAfterCaptions);

/// The block for `extras`, every line ended by CR LF; empty when nothing differs from the
/// defaults and no unknown line is kept, so a file without extras stays as it was.
[[nodiscard]] QByteArray formatExtras(const Extras& extras);

/// The name a transition has in the file: "none", "crossfade", "panzoom".
[[nodiscard]] QByteArray transitionName(Transition transition);

} // namespace lumora::Module1
