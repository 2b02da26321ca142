#pragma once

#include "module1.h"
#include "optiontable.h"

#include <QString>
#include <optional>

/// Rules for the display options that the dialog edits and the saver applies.
namespace lumora::options {

/// The interval rule: a number kept within 1000..20000 ms (inclusive limits).
[[nodiscard]] constexpr qint32 clampInterval(qint64 ms)
{
    return interval.clamp(ms);
}

/// The interval typed into the dialog, clamped; nullopt when the text is not a whole number.
[[nodiscard]] std::optional<qint32> intervalFromText(const QString& text);

/// The display timer's period for a stored interval: clamped, 5000 ms when it is not a number.
[[nodiscard]] qint32 displayIntervalMs(const Module1::OptionValue& intervalMs);

} // namespace lumora::options
