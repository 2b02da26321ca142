#pragma once

#include "windows1252.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

/// The 8-bit code page of settings lines that are not UTF-8. On Windows it is the system's
/// ANSI code page, which the original program writes and reads; on Linux, where the system's
/// text is UTF-8, it is Windows-1252, the code page of files that come from a Windows
/// installation.
namespace lumora::textcodec {

/// Text from bytes in that code page.
[[nodiscard]] QString decodeAnsi(QByteArrayView bytes);
/// The bytes of `text` in that code page; nothing when a character has no byte there.
[[nodiscard]] std::optional<QByteArray> encodeAnsi(QStringView text);
/// True where text the user typed is written in that code page when it fits (Windows, so
/// that the original program reads our files), false where it is written in UTF-8 (Linux).
[[nodiscard]] bool typedTextInAnsi();

} // namespace lumora::textcodec
