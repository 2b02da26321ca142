#include "options.h"

#include <QRegularExpression>

namespace lumora::options {

std::optional<qint32> intervalFromText(const QString& text)
{
    const QString digits = text.trimmed();
    bool ok = false;
    const qint64 ms = digits.toLongLong(&ok);
    if (ok)
        return clampInterval(ms);
    // A whole number too long for 64 bits is still beyond a limit, not text.
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
    if (whole.match(digits).hasMatch())
        return digits.startsWith(u'-') ? interval.least : interval.most;
    return std::nullopt;
}

qint32 displayIntervalMs(const Module1::OptionValue& intervalMs)
{
    const std::optional<qint32> n = intervalMs.number();
    return n ? clampInterval(*n) : interval.fallback;
}

} // namespace lumora::options
