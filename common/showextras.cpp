/*
 * Turns the block of extras at the end of a settings file into an Extras value and back.
 * parseExtras() starts from the defaults, skips to the opening line and passes each later line to
 * apply(); what that does not recognise is stored raw. formatExtras() goes the other way, writing
 * the extras that differ from the defaults and then the stored lines.
 */
#include "showextras.h"

#include <optional>

namespace lumora::Module1 {

namespace {

const QByteArray blockHeader = "[Lumora]";

std::optional<bool> flag(const QByteArray& value)
{
    if (value == "0")
        return false;
    if (value == "1")
        return true;
    return std::nullopt;
}

/// Sets the extra that `key` names from `value`; false for a key this version does not know.
bool apply(Extras& e, const QByteArray& key, const QByteArray& value)
{
    // A bad value resets its extra instead of being skipped: "Shuffle=1" followed by "Shuffle=x"
    // ends as false. Without a bad value, the last of several lines with one key wins.
    const Extras defaults;
    const QByteArray v = value.toLower();
    if (key == "shuffle") {
        e.shuffle = flag(value).value_or(defaults.shuffle);
    } else if (key == "transition") {
        e.transition = v == "crossfade" ? Transition::Crossfade
            : v == "panzoom"            ? Transition::PanZoom
                                        : Transition::None;
    } else if (key == "transitionms") {
        bool ok = false;
        const int ms = value.toInt(&ok);
        // A number out of range falls back to the default here, while formatExtras() clamps it.
        e.transitionMs = ok && options::transitionMs.holds(ms) ? ms : defaults.transitionMs;
    } else if (key == "dateline") {
        e.dateLine = flag(value).value_or(defaults.dateLine);
    } else if (key == "otherscreens") {
        e.otherScreens = v == "pictures" ? OtherScreens::Pictures : OtherScreens::Black;
    } else if (key == "background") {
        e.background = v == "black" ? Background::Black : Background::System;
    } else if (key == "keepproportions") {
        e.keepProportions = flag(value).value_or(defaults.keepProportions);
    } else if (key == "continue") {
        const std::optional<bool> on = flag(value);
        e.continueShow = !on ? defaults.continueShow : *on ? Continue::On : Continue::Off;
    } else {
        // Only an unknown key makes parseExtras() keep the line; a known key with a bad value
        // returns true, and its text is lost on the next save.
        return false;
    }
    return true;
}

} // namespace

bool Extras::isDefault() const
{
    // With the unknown lines copied over, the comparison of whole values can differ only in the
    // extras.
    Extras plain;
    plain.unknownLines = unknownLines;
    return *this == plain;
}

QByteArray transitionName(Transition transition)
{
    switch (transition) {
    case Transition::Crossfade:
        return "crossfade";
    case Transition::PanZoom:
        return "panzoom";
    case Transition::None:
        break;
    }
    return "none";
}

bool opensExtras(QByteArrayView line)
{
    return line.trimmed().compare(blockHeader, Qt::CaseInsensitive) == 0;
}

Extras parseExtras(const QByteArrayList& linesAfterCaptions)
{
    Extras e;
    bool inBlock = false;
    for (const QByteArray& line : linesAfterCaptions) {
        if (!inBlock) {
            inBlock = opensExtras(line);
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        // The first '=' splits the line, so "a=b=c" has the value "b=c". Blank lines and a second
        // opening line have no '=' and are kept as unknown.
        if (eq < 0 || line.contains('\0')
            || !apply(e, line.left(eq).trimmed().toLower(), line.mid(eq + 1).trimmed()))
            e.unknownLines.append(line);
    }
    return e;
}

QByteArray formatExtras(const Extras& e)
{
    // isDefault() ignores unknown lines, so they need a test of their own or a save would drop
    // them.
    if (e.isDefault() && e.unknownLines.isEmpty())
        return {};
    const Extras d;
    QByteArray out = blockHeader + "\r\n";
    const auto line = [&out](const char* key, const QByteArray& value) {
        out += key;
        out += '=';
        out += value;
        out += "\r\n";
    };
    const auto bit = [](bool b) { return QByteArray(b ? "1" : "0"); };
    if (e.shuffle != d.shuffle)
        line("Shuffle", bit(e.shuffle));
    if (e.transition != d.transition)
        line("Transition", transitionName(e.transition));
    if (e.transitionMs != d.transitionMs)
        line("TransitionMs", QByteArray::number(options::transitionMs.clamp(e.transitionMs)));
    if (e.dateLine != d.dateLine)
        line("DateLine", bit(e.dateLine));
    // With two enumerators, differing from the default leaves one possible name; a third would
    // need a real choice here and for Background.
    if (e.otherScreens != d.otherScreens)
        line("OtherScreens", "pictures");
    if (e.background != d.background)
        line("Background", "black");
    if (e.keepProportions != d.keepProportions)
        line("KeepProportions", bit(e.keepProportions));
    // WhenHosted is the default and has no written form: only On ("1") and Off ("0") reach this
    // line.
    if (e.continueShow != d.continueShow)
        line("Continue", bit(e.continueShow == Continue::On));
    for (const QByteArray& unknown : e.unknownLines)
        out += unknown + "\r\n";
    return out;
}

} // namespace lumora::Module1
