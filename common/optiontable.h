#pragma once

#include <QtGlobal>
#include <array>
#include <cstdint>
#include <string_view>

/// Every number the settings file holds, with its default and the range the show keeps it
/// within, in one table: the settings record, the extras, the dialog and the show all read
/// them from here.
namespace lumora::options {

/// One option: its default, and the least and most value the show takes (inclusive).
struct Option
{
    std::string_view name;
    qint32 fallback;
    qint32 least;
    qint32 most;

    /// `value` kept within the range.
    [[nodiscard]] constexpr qint32 clamp(qint64 value) const
    {
        return value < least ? least : (value > most ? most : static_cast<qint32>(value));
    }
    /// True when `value` lies within the range.
    [[nodiscard]] constexpr bool holds(qint64 value) const
    {
        return value >= least && value <= most;
    }
};

// clang-format off
//                                   name          default      least       most
/// Truth values: any non-zero number is true.
inline constexpr Option stretchToFit {"stretchToFit",      1, INT32_MIN, INT32_MAX};
/// The display time in ms: the show keeps it within its range, the file holds what was typed.
inline constexpr Option interval     {"intervalMs",     5000,      1000,     20000};
inline constexpr Option showCaption  {"showCaption",       1, INT32_MIN, INT32_MAX};
inline constexpr Option reserved     {"reservedValue",     0, INT16_MIN, INT16_MAX};
/// 0x00BBGGRR, yellow by default; a value below 1 reads as the default.
inline constexpr Option captionColor {"captionColor",  65535, INT32_MIN, INT32_MAX};
inline constexpr Option tileImages   {"tileImages",        0, INT16_MIN, INT16_MAX};
/// The extras' transition time in ms; a value outside the range reads as the default.
inline constexpr Option transitionMs {"TransitionMs",   1000,       300,      3000};
// clang-format on

/// The whole table, in the order the file holds the options.
inline constexpr std::array<const Option*, 7> table {
    &stretchToFit, &interval, &showCaption, &reserved, &captionColor, &tileImages, &transitionMs};

} // namespace lumora::options
