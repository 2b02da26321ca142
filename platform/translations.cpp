#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace lumora::translations {

QString folder(const QString& programFolder)
{
    const QDir programs(programFolder);
    const QString installed = programs.filePath(QStringLiteral("../share/lumora/translations"));
    if (QFileInfo(installed).isDir())
        return QDir::cleanPath(installed);
    return programs.filePath(QStringLiteral("translations"));
}

QString install(const QString& programFolder, const QLocale& locale)
{
    auto* app = QCoreApplication::instance();
    if (!app)
        return {};
    const QString ours = folder(programFolder);
    for (QString language : locale.uiLanguages()) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (language == QLatin1String("C") || language.startsWith(QLatin1String("en")))
            return {};
        // "pt_BR" first, then "pt"; "zh_Hans_CN" as "zh_CN".
        QStringList names {language};
        const QStringList parts = language.split(QLatin1Char('_'));
        if (parts.size() == 3)
            names << parts.at(0) + QLatin1Char('_') + parts.at(2);
        names << parts.at(0);
        for (const QString& name : names) {
            auto own = std::make_unique<QTranslator>(app);
            if (!own->load(QStringLiteral("lumora_") + name, ours))
                continue;
            const QString ownLanguage = own->language();
            QCoreApplication::installTranslator(own.release());
            // Qt's own texts in the same language: beside ours where the programs carry them
            // (Windows), else where the system's Qt has them (Debian: qt6-translations-l10n).
            // A static Qt's own path names its build machine's folder, so ours come first.
            auto qt = std::make_unique<QTranslator>(app);
            if (qt->load(QStringLiteral("qtbase_") + name, ours)
                || qt->load(QStringLiteral("qtbase_") + name,
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                QCoreApplication::installTranslator(qt.release());
            // Loading strips a name from the end ("pl_Latn_PL" finds lumora_pl.qm): the file's
            // own language says which was taken.
            return ownLanguage;
        }
    }
    return {};
}

} // namespace lumora::translations
