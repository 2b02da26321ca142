#include "options.h"

namespace lumora::options {

std::optional<qint32> intervalFromText(const QString& text)
{
    bool ok = false;
    const qint64 ms = text.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return clampInterval(ms);
}

qint32 displayIntervalMs(const Module1::OptionValue& intervalMs)
{
    const std::optional<qint32> n = intervalMs.number();
    return n ? clampInterval(*n) : defaultIntervalMs;
}

} // namespace lumora::options
