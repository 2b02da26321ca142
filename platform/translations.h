#pragma once

#include <QLocale>
#include <QString>

/// The programs' texts in the user's language: their own translations (lumora_LANG.qm) and
/// Qt's (qtbase_LANG.qm, for the choosers and the standard buttons), loaded once at start.
namespace lumora::translations {

/// Where the programs' translations lie: share/lumora/translations beside their bin/ folder
/// (installed, and in the build tree), else translations/ beside the programs.
[[nodiscard]] QString folder(const QString& programFolder);

/// Installs into the running application the translations for the first of `locale`'s
/// languages that has one of ours. English, the language the texts are written in, and the C
/// locale stop the search: their texts stay as written. Returns the language loaded ("de",
/// "pt_BR"), empty when none.
QString install(const QString& programFolder, const QLocale& locale = QLocale());

} // namespace lumora::translations
