#pragma once

#include "showstate.h"

#include <QByteArray>
#include <QString>
#include <optional>

/// Where the last show of a list stopped, so that the next one can go on from there. It is
/// kept in the user's state folder, one small file a settings file, and never in the settings
/// file itself: a show that writes where it stopped must not rewrite the user's settings.
namespace lumora::showposition {

/// The file in `stateFolder` that keeps the position of the shows of `settingsFile`.
[[nodiscard]] QString fileFor(const QString& stateFolder, const QString& settingsFile);

/// The bytes of a position file: which settings file it belongs to, and the picture reached.
[[nodiscard]] QByteArray format(const QString& settingsFile, const show::Reached& reached);
/// The picture a position file names, or nothing when the bytes are damaged or belong to
/// another settings file.
[[nodiscard]] std::optional<show::Reached> parse(
    const QByteArray& bytes, const QString& settingsFile);

/// The position kept for `settingsFile`; nothing when there is none or it cannot be used.
[[nodiscard]] std::optional<show::Reached> read(
    const QString& stateFolder, const QString& settingsFile);
/// Keeps `reached` for `settingsFile`, making the folder first. Raises the numbered errors of
/// writeFileAtomically.
void write(const QString& stateFolder, const QString& settingsFile, const show::Reached& reached);

} // namespace lumora::showposition
