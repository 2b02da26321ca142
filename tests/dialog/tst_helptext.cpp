/*
 * Checks how the plain help text becomes HTML, whether the translations keep the layout and names
 * of the English text, and which help file is picked for a list of languages. Each check pairs a
 * data method, which fills rows of named columns, with a method that fetches one row and compares.
 * The translation check reads the real files under LUMORA_DATA_DIR and uses toHtml() itself to
 * measure layout. The file search works on a temporary folder per row, so the rows share no state.
 */
#include "helptext.h"
#include "testutil.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace lumora;

class tst_helptext : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toHtml_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("html");
        QTest::newRow("headings") << "Help\n====\n\nPart\n----\n"
                                  << "<h1>Help</h1><h2>Part</h2>";
        QTest::newRow("a paragraph's lines joined; a blank line ends it")
            << "one\ntwo\n\nthree\n"
            << "<p>one two</p><p>three</p>";
        QTest::newRow("CR LF lines, trailing spaces") << "one  \r\ntwo\r\n"
                                                      << "<p>one two</p>";
        // The line of dashes counts as an underline only when it suits the length of the word
        // above: here two dashes stand under one letter, so both lines are joined as a paragraph.
        QTest::newRow("a dash under a short word is no heading") << "a\n--\n"
                                                                 << "<p>a --</p>";
        // Indentation decides what belongs together: "programs;" starts in column 4 like the
        // item's own text and continues it, while "After." in column 0 closes the list.
        QTest::newRow("list items and their continuations")
            << "Both:\n  - beside the\n    programs;\n  - otherwise here.\nAfter.\n"
            << "<p>Both:</p><ul><li>beside the programs;</li><li>otherwise here.</li></ul>"
               "<p>After.</p>";
        // A single space stays inside the name, and two or more end it. Both descriptions start in
        // column 16, and so does the continuation "being edited.".
        QTest::newRow("rows of a table, a name of two words")
            << "  File          The file\n                being edited.\n"
               "  Picture list  The pictures.\n"
            << "<table cellpadding=\"2\"><tr><td valign=\"top\"><b>File</b></td>"
               "<td valign=\"top\">The file being edited.</td></tr><tr>"
               "<td valign=\"top\"><b>Picture list</b></td><td valign=\"top\">The pictures."
               "</td></tr></table>";
        // The description starts in column 8. The command stands deeper, in column 10, so it gets
        // a line of its own and keeps its double space; "then go on." is back in column 8 and is
        // running text again.
        QTest::newRow("a command under a row kept as it stands")
            << "  MATE  Link it:\n          sudo ln -sf a  b\n        then go on.\n"
            << "<table cellpadding=\"2\"><tr><td valign=\"top\"><b>MATE</b></td>"
               "<td valign=\"top\">Link it:<br><code>sudo ln -sf a  b</code> then go on."
               "</td></tr></table>";
        QTest::newRow("text that looks like markup is text")
            << "Use <b> & \"quotes\"\n"
            << "<p>Use &lt;b&gt; &amp; &quot;quotes&quot;</p>";
        QTest::newRow("nothing") << ""
                                 << "";
    }
    void toHtml()
    {
        QFETCH(QString, text);
        QFETCH(QString, html);
        QCOMPARE(helptext::toHtml(text), html);
    }

    void translated_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"de", "fr", "es", "it", "pt_BR", "nl", "pl", "ja", "zh_CN"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void translated()
    {
        // Each translation of the help text reads as the English one does: the same headings,
        // rows, list items and commands, so none lost its layout.
        QFETCH(QString, language);
        // A file that cannot be opened reads as an empty string, which the isEmpty() check below
        // turns into a failure for a missing translation.
        const auto read = [](const QString& name) {
            QFile file(QStringLiteral(LUMORA_DATA_DIR "/") + name);
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        const QString englishText = read(QStringLiteral("lumorahlp.txt"));
        const QString translatedText = read(QStringLiteral("lumorahlp.%1.txt").arg(language));
        const QString english = helptext::toHtml(englishText);
        const QString translated = helptext::toHtml(translatedText);
        QVERIFY(!translatedText.isEmpty());
        // A plain copy of the English text would pass the counts below, so it is ruled out first.
        QVERIFY(translated != english);
        for (const char* mark : {"<h1>", "<h2>", "<p>", "<tr>", "<li>", "<code>"}) {
            // Only the number of each tag is compared, not its place. Angle brackets in the text
            // itself are escaped by toHtml() and cannot add to a count.
            QCOMPARE(translated.count(QLatin1String(mark)), english.count(QLatin1String(mark)));
        }
        for (const char* format : {"BMP", "GIF", "JPEG", "PNG", "WebP", "TIFF", "HEIC", "AVIF"})
            QVERIFY2(translated.contains(QLatin1String(format)), format);
        // Every path, switch and option the English text names is in the translation too: a
        // paragraph added to the English one and not yet translated usually names one.
        static const QRegularExpression named(QStringLiteral(R"(\S*[\\/%$~]\S*|--[a-z-]+)"));
        for (const QRegularExpressionMatch& match : named.globalMatch(englishText)) {
            QString name = match.captured();
            // Punctuation around a name may differ between languages, so it is cut off: "/a/b").
            // loses its last three characters here and its opening quote below. A leading dot
            // stays, as it can be part of a path.
            while (!name.isEmpty() && QStringLiteral(",;:.()\"'").contains(name.back()))
                name.chop(1);
            while (!name.isEmpty() && QStringLiteral("(\"'").contains(name.front()))
                name.remove(0, 1);
            // Underlines of headings are no names.
            if (name.isEmpty() || name.count(QLatin1Char('-')) == name.size())
                continue;
            // Searched in the raw text, since the HTML has escaped characters and joined lines.
            QVERIFY2(translatedText.contains(name), qPrintable(name));
        }
    }

    void installedFile_data()
    {
        QTest::addColumn<QStringList>("present"); // relative to the sandbox
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("found");
        const QString share = QStringLiteral("share/lumora/");
        QTest::newRow("the user's language")
            << QStringList {share + "lumorahlp.txt", share + "lumorahlp.de.txt"}
            << QStringList {"de-DE", "de"} << share + "lumorahlp.de.txt";
        // The hyphen of "pt-BR" becomes the underscore of the file name. With both files present,
        // the more exact one must win.
        QTest::newRow("language and country before the language")
            << QStringList {share + "lumorahlp.txt", share + "lumorahlp.pt.txt",
                   share + "lumorahlp.pt_BR.txt"}
            << QStringList {"pt-BR"} << share + "lumorahlp.pt_BR.txt";
        QTest::newRow("the language alone, from a name with the country")
            << QStringList {share + "lumorahlp.txt", share + "lumorahlp.fr.txt"}
            << QStringList {"fr-CA"} << share + "lumorahlp.fr.txt";
        QTest::newRow("a language without one: English")
            << QStringList {share + "lumorahlp.txt", share + "lumorahlp.de.txt"}
            << QStringList {"ja-JP", "ja"} << share + "lumorahlp.txt";
        QTest::newRow("the C locale: English") << QStringList {share + "lumorahlp.txt"}
                                               << QStringList {"C"} << share + "lumorahlp.txt";
        // The file without a language in its name is the English one, so "en" is already satisfied
        // by it and the search must not go on to "de".
        QTest::newRow("English before German: English, as the dialog's texts")
            << QStringList {share + "lumorahlp.txt", share + "lumorahlp.de.txt"}
            << QStringList {"en-US", "en", "de-DE"} << share + "lumorahlp.txt";
        QTest::newRow("beside the programs in the user's language, as on Windows")
            << QStringList {"bin/lumorahlp.txt", "bin/lumorahlp.de.txt"}
            << QStringList {"de-DE", "de"} << "bin/lumorahlp.de.txt";
        QTest::newRow("beside the programs, as on Windows")
            << QStringList {"bin/lumorahlp.txt"} << QStringList {"en-US"} << "bin/lumorahlp.txt";
        // The slash at the end makes an entry a folder. A search that only asked whether the name
        // exists would stop at it instead of going on to the English file.
        QTest::newRow("a folder of that name is no text")
            << QStringList {share + "lumorahlp.de.txt/", share + "lumorahlp.txt"}
            << QStringList {"de"} << share + "lumorahlp.txt";
        QTest::newRow("none") << QStringList() << QStringList {"de"} << QString();
    }
    void installedFile()
    {
        QFETCH(QStringList, present);
        QFETCH(QStringList, languages);
        QFETCH(QString, found);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QDir sandbox(dir.path());
        // Rows with files under share alone, or with none, would otherwise leave the folder handed
        // to installedFile() missing.
        QVERIFY(sandbox.mkpath(QStringLiteral("bin")));
        test::makeFiles(sandbox, present, "help\n");
        // An empty name needs its own case, because filePath() would turn it into the path of the
        // sandbox.
        QCOMPARE(helptext::installedFile(sandbox.filePath(QStringLiteral("bin")), languages),
            found.isEmpty() ? QString() : sandbox.filePath(found));
    }
};

QTEST_APPLESS_MAIN(tst_helptext)
#include "tst_helptext.moc"
