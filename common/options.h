#pragma once

#include "module1.h"

#include <QString>
#include <optional>

/// Rules for the display options that the dialog edits and the saver applies.
namespace lumora::options {

constexpr qint32 minIntervalMs = 1000;
constexpr qint32 maxIntervalMs = 20000;
constexpr qint32 defaultIntervalMs = 5000;

/// The interval rule: a number kept within 1000..20000 ms (inclusive limits).
[[nodiscard]] constexpr qint32 clampInterval(qint64 ms)
{
    return ms < minIntervalMs ? minIntervalMs
                              : (ms > maxIntervalMs ? maxIntervalMs : static_cast<qint32>(ms));
}

/// The interval typed into the dialog, clamped; nullopt when the text is not a whole number.
[[nodiscard]] std::optional<qint32> intervalFromText(const QString& text);

/// The display timer's period for a stored interval: clamped, 5000 ms when it is not a number.
[[nodiscard]] qint32 displayIntervalMs(const Module1::OptionValue& intervalMs);

} // namespace lumora::options
