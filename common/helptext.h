#pragma once

#include <QString>
#include <QStringList>

/// The help text as the settings dialog shows it in a window of its own: which file, in which
/// language, and its lines reflowed to the window's width.
namespace lumora::helptext {

/// The installed help text for the first of `languages` (as QLocale::uiLanguages() gives them,
/// "de-DE" then "de") that has one, lumorahlp.LANGUAGE.txt beside lumorahlp.txt; else, or
/// when English or C comes first, the English lumorahlp.txt. Looked for in share/lumora beside the programs' bin/ folder, then
/// beside the programs. Empty when there is none.
[[nodiscard]] QString installedFile(const QString& programFolder, const QStringList& languages);

/// The text file's lines as HTML that wraps at any width: a line underlined with "=" or "-" is
/// a heading, lines of a paragraph are joined, an indented "- " line starts a list item, an
/// indented name followed by two spaces or more starts a row of a two-column table (lines
/// under its text continue it; lines indented further are kept as they are, as commands).
[[nodiscard]] QString toHtml(const QString& text);

} // namespace lumora::helptext
