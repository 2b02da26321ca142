#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

namespace lumora::textcodec {

/// Windows-1252 itself, whatever the system: its five unassigned bytes keep their C1 code, as
/// Windows does.
[[nodiscard]] QString decodeWindows1252(QByteArrayView bytes);
[[nodiscard]] std::optional<QByteArray> encodeWindows1252(QStringView text);

} // namespace lumora::textcodec
