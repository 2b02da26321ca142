/*
 * Checks that the programs' own texts and Qt's appear in a locale's language once
 * translations::install() has run, and stay English when no translation fits. Tests that need a
 * language call install() first and only then build widgets or look texts up, because a text is
 * translated at the moment it is asked for. The translators belong to the application object,
 * which the tests share, so cleanup() has to take them off again between runs. The .ts sources are
 * checked separately as XML, without loading a translator.
 */
#include "errors.h"
#include "extras.h"
#include "helpwindow.h"
#include "lmset.h"
#include "msgbox.h"
#include "slideshow.h"
#include "translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

using namespace lumora;

namespace {

QString ours(const char* text)
{
    // translate() gives the source text back when no loaded translator knows it. languages()
    // relies on this: a result equal to the English text means that nothing was loaded.
    return QCoreApplication::translate("lumora::HelpWindow", text);
}

// Qt's own text on the standard Cancel button, as the choosers and message boxes show it.
QString qtCancel()
{
    // The context has to match the one in Qt's own catalogue, or the lookup would return "Cancel"
    // in any language and only the English rows would pass.
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

} // namespace

// Qt Test runs languages(), complete() and english() once for each row that the function of the
// same name ending in _data adds. The other test functions run once.
class tst_translations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each test function and after each data row. Without it, a German translator left
    // by one row would still answer in the next, and english() would find translated texts.
    void cleanup()
    {
        // This finds the translators only as long as they are children of the application object.
        // findChildren() returns a list of its own, so deleting an object does not disturb the
        // loop. Each one is removed before it is deleted.
        for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }

    void languages_data()
    {
        // `locale` is what the system would report, while `loaded` is the name install() must
        // return. They differ where a translation serves a whole language: de_AT must give "de",
        // but pt_BR must give "pt_BR".
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QString>("cancel"); // Qt's own, from qt6-translations-l10n
        QTest::newRow("German") << "de_DE"
                                << "de"
                                << "Abbrechen";
        QTest::newRow("Austrian German: the language alone") << "de_AT"
                                                             << "de"
                                                             << "Abbrechen";
        QTest::newRow("French") << "fr_FR"
                                << "fr"
                                << "Annuler";
        QTest::newRow("Spanish") << "es_ES"
                                 << "es"
                                 << "Cancelar";
        QTest::newRow("Italian") << "it_IT"
                                 << "it"
                                 << "Annulla";
        QTest::newRow("Portuguese (Brazil)") << "pt_BR"
                                             << "pt_BR"
                                             << "Cancelar";
        QTest::newRow("Dutch") << "nl_NL"
                               << "nl"
                               << "Annuleren";
        QTest::newRow("Polish") << "pl_PL"
                                << "pl"
                                << "Anuluj";
        QTest::newRow("Japanese") << "ja_JP"
                                  << "ja"
                                  << "キャンセル";
        QTest::newRow("Simplified Chinese, named with its script") << "zh_CN"
                                                                   << "zh_CN"
                                                                   << "取消";
    }
    void languages()
    {
        QFETCH(QString, locale);
        QFETCH(QString, loaded);
        QFETCH(QString, cancel);
        // This has to come before the first widget, whose texts would otherwise be fetched while
        // no translator is installed.
        QCOMPARE(translations::install(QStringLiteral(LUMORA_BIN_DIR), QLocale(locale)), loaded);
        const QString title = ours("Lumora Help");
        QVERIFY2(title != QLatin1String("Lumora Help") && !title.isEmpty(), qPrintable(title));
        QCOMPARE(HelpWindow(QString()).windowTitle(), title);
        // The choosers' own texts in the same language.
        QCOMPARE(qtCancel(), cancel);
        // The dialog's fixed layout cuts no translated word off.
        const QTemporaryDir folder;
        QVERIFY(folder.isValid());
        ScriptedMsgBox box;
        // The dialog is never shown, so the widths compared below are those it has after
        // construction.
        const lmset dialog(folder.path());
        for (const QWidget* w : dialog.findChildren<QWidget*>()) {
            // Push buttons are tested first because they are abstract buttons too and would
            // otherwise fall into the branch below. Only the text's own width counts here, not the
            // margins that sizeHint() adds.
            if (const auto* b = qobject_cast<const QPushButton*>(w)) {
                // The ampersand marks the mnemonic and is not drawn with a width of its own, so
                // "&Save" is measured as "Save".
                const QString text = QString(b->text()).remove(QLatin1Char('&'));
                QVERIFY2(b->fontMetrics().horizontalAdvance(text) < b->width(), qPrintable(text));
            } else if (qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w)) {
                // For labels, check boxes and option buttons the size hint also covers what is
                // drawn beside the text, such as the indicator.
                QVERIFY2(w->sizeHint().width() <= w->width(), qPrintable(w->objectName()));
            }
        }
    }

    void german()
    {
        // Texts from each part of the programs, in German once it is loaded.
        QCOMPARE(
            translations::install(QStringLiteral(LUMORA_BIN_DIR), QLocale(QStringLiteral("de_DE"))),
            QStringLiteral("de"));
        QCOMPARE(
            ExtrasDialog(Module1::Extras {}).windowTitle(), QStringLiteral("Weitere Optionen"));
        QCOMPARE(
            Error(ErrorNumber::FileNotFound).description(), QStringLiteral("Datei nicht gefunden"));
        const QTemporaryDir folder;
        QVERIFY(folder.isValid());
        ScriptedMsgBox box;
        const lmset dialog(folder.path());
        // The button is found by its object name, so renaming cmdSave in the dialog means changing
        // it here as well.
        QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("cmdSave"))->text(),
            QStringLiteral("Speichern"));
        QCOMPARE(dialog.windowTitle(),
            QStringLiteral("Zorvik Bildschirmschoner einrichten  Version 1.36"));
        QCOMPARE(slideshow::notFoundCaption(QStringLiteral("Urlaub"), QStringLiteral("/a.jpg")),
            QStringLiteral("Urlaub  *** /a.jpg *** nicht gefunden"));
    }

    void complete_data()
    {
        QTest::addColumn<QString>("file");
        // Each .ts file in the folder becomes a row named after it, so a new language is checked
        // without a change here. entryList() gives bare names, hence the folder put in front.
        for (const QString& name :
            QDir(QStringLiteral(LUMORA_TS_DIR)).entryList({QStringLiteral("*.ts")}, QDir::Files))
            QTest::newRow(qPrintable(name)) << QStringLiteral(LUMORA_TS_DIR "/") + name;
    }
    void complete()
    {
        // Every text translated, with the same placeholders (%1, %2) and line breaks at its
        // start, and one mnemonic where the text has one: a translation that lost a %1 would
        // drop a file name from a message.
        QFETCH(QString, file);
        QFile ts(file);
        QVERIFY(ts.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&ts);
        QString source;
        int messages = 0;
        // Matches one digit, with or without the L that asks for localised numbers: "%1" and "%L1"
        // count as different placeholders.
        static const QRegularExpression placeholder(QStringLiteral("%L?[0-9]"));
        const auto placeholders = [](const QString& text) {
            QStringList found;
            for (auto it = placeholder.globalMatch(text); it.hasNext();)
                found << it.next().captured();
            // Sorted because a translation may need another word order: "%2 in %1" matches a
            // source with "%1" before "%2". Repeated placeholders stay in the list, so their
            // number must agree too.
            found.sort();
            return found;
        };
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("source")) {
                // In a .ts message the source stands before its translation, so `source` holds the
                // matching text when the translation is reached.
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                // The attributes must be read first, since readElementText() moves the reader on
                // to the closing tag.
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                const QString text = xml.readElementText();
                // Entries whose text has gone from the program are kept in the file by Qt's tools
                // but are not shown, so they are neither checked nor counted.
                if (type == QLatin1String("obsolete") || type == QLatin1String("vanished"))
                    continue;
                ++messages;
                // A finished translation has no type. One still marked "unfinished" fails here
                // even when it has a text.
                QVERIFY2(type.isEmpty() && !text.isEmpty(), qPrintable(source));
                QVERIFY2(placeholders(text) == placeholders(source), qPrintable(source));
                QVERIFY2(text.startsWith(QLatin1Char('\n')) == source.startsWith(QLatin1Char('\n')),
                    qPrintable(source));
                QVERIFY2(text.count(QLatin1Char('&')) == source.count(QLatin1Char('&')),
                    qPrintable(source));
            }
        }
        // A parse error also ends the loop above, so without this check a file broken halfway
        // would pass on the messages before the break.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // Keeps a file with hardly any messages from passing merely because there was nothing to
        // compare.
        QVERIFY(messages > 50);
    }

    void english_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("C") << "C";
        QTest::newRow("American English") << "en_US";
        QTest::newRow("British English") << "en_GB";
        QTest::newRow("a language without a translation") << "sw_KE";
    }
    void english()
    {
        // Texts exactly as written, Qt's as well.
        QFETCH(QString, locale);
        // An empty name means that nothing was loaded. QString comparison treats null and empty
        // alike, so either is accepted.
        QCOMPARE(translations::install(QStringLiteral(LUMORA_BIN_DIR), QLocale(locale)), QString());
        QCOMPARE(HelpWindow(QString()).windowTitle(), QStringLiteral("Lumora Help"));
        QCOMPARE(qtCancel(), QStringLiteral("Cancel"));
    }

    void folder()
    {
        // Installed beside bin/, and in the build tree alike; else beside the programs.
        QCOMPARE(translations::folder(QStringLiteral(LUMORA_BIN_DIR)),
            QDir::cleanPath(QStringLiteral(LUMORA_BIN_DIR "/../share/lumora/translations")));
        // The fallback is returned although this folder does not exist, so a caller cannot take
        // the result as proof that translations are there.
        QCOMPARE(translations::folder(QStringLiteral("/nonexistent/bin")),
            QStringLiteral("/nonexistent/bin/translations"));
    }
};

QTEST_MAIN(tst_translations)
#include "tst_translations.moc"
