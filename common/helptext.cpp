/*
 * Finds the help text that suits the user's languages and turns such a text into HTML.
 * installedFile() only gives a path; reading the file is left to the caller, who hands its text to
 * toHtml(). That one goes through the lines once, with at most one block open at a time, and the
 * block that is open and its text column decide what the next line means.
 */
#include "helptext.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace lumora::helptext {

QString installedFile(const QString& programFolder, const QStringList& languages)
{
    // File names in order of preference: "de-DE" gives lumorahlp.de_DE.txt, then lumorahlp.de.txt,
    // and lumorahlp.txt always comes last.
    QStringList names;
    for (QString language : languages) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        // English is the text as written, as the programs' own texts stop there too: a user
        // who puts English before German gets both in English.
        if (language == QLatin1String("C") || language.startsWith(QLatin1String("en")))
            break;
        // Also the language alone: "pt_BR" first, then "pt".
        for (const QString& name : {language, language.section(QLatin1Char('_'), 0, 0)}) {
            const QString file = QStringLiteral("lumorahlp.%1.txt").arg(name);
            if (!name.isEmpty() && !names.contains(file))
                names << file;
        }
    }
    names << QStringLiteral("lumorahlp.txt");
    const QDir programs(programFolder);
    // The folder counts before the language: an English text in share/lumora wins over a German
    // one beside the programs.
    for (const QString& folder : {QStringLiteral("../share/lumora"), QStringLiteral(".")}) {
        for (const QString& name : names) {
            const QString candidate = programs.filePath(folder + QLatin1Char('/') + name);
            if (QFileInfo(candidate).isFile())
                return QDir::cleanPath(candidate);
        }
    }
    return {};
}

namespace {

qsizetype indentOf(const QString& line)
{
    qsizetype n = 0;
    while (n < line.size() && line.at(n) == QLatin1Char(' '))
        ++n;
    return n;
}

bool isUnderline(const QString& line)
{
    static const QRegularExpression rule(QStringLiteral("^(=+|-+)$"));
    return line.size() >= 3 && rule.match(line).hasMatch();
}

} // namespace

QString toHtml(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    // Trailing blanks go first, so that a line of spaces counts as empty and an underline still
    // matches its rule.
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
    }
    // A name, two spaces or more, its text: a row of a table.
    static const QRegularExpression row(QStringLiteral("^ {1,3}(\\S(?:.*?\\S)?) {2,}(\\S.*)$"));
    static const QRegularExpression item(QStringLiteral("^( *)- (.*)$"));

    QString html;
    enum class Block { None, Paragraph, List, Table } open = Block::None;
    // The end tags are indexed by Block's values, so both lists must keep the same order. With no
    // block open it adds nothing, and may be called at any time.
    auto close = [&] {
        static const char* const ends[] = {"", "</p>", "</li></ul>", "</td></tr></table>"};
        html += QLatin1String(ends[static_cast<int>(open)]);
        open = Block::None;
    };
    // Where the lines that continue the open list item or row begin.
    qsizetype column = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        const QString escaped = line.trimmed().toHtmlEscaped();
        const qsizetype indent = indentOf(line);
        if (line.isEmpty()) {
            close();
            continue;
        }
        // Looks one line ahead; the underline is then skipped, or it would become text of its own.
        if (indent == 0 && i + 1 < lines.size() && isUnderline(lines.at(i + 1))) {
            close();
            const char* level = lines.at(i + 1).startsWith(QLatin1Char('=')) ? "h1" : "h2";
            html += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(level), escaped);
            ++i;
            continue;
        }
        // Tested before items and rows, so a deeper "- " line stays part of the open block. After
        // "  - text" the column is 4: a line indented by 4 is joined, one by 6 becomes a command,
        // and one by 2 goes on to the tests below.
        if ((open == Block::List || open == Block::Table) && indent >= column) {
            if (indent == column) {
                html += QLatin1Char(' ') + escaped;
            } else {
                // A command to type: kept on a line of its own, as it stands.
                html += QStringLiteral("<br><code>%1</code>").arg(escaped);
            }
            continue;
        }
        if (const auto match = item.match(line); match.hasMatch() && indent > 0) {
            if (open == Block::List) {
                html += QLatin1String("</li><li>");
            } else {
                close();
                html += QLatin1String("<ul><li>");
                open = Block::List;
            }
            html += match.captured(2).toHtmlEscaped();
            column = indent + 2;
            continue;
        }
        // The name ends at the first run of two spaces, so it may hold single ones.
        if (const auto match = row.match(line); match.hasMatch()) {
            if (open == Block::Table) {
                html += QLatin1String("</td></tr><tr>");
            } else {
                close();
                html += QLatin1String("<table cellpadding=\"2\"><tr>");
                open = Block::Table;
            }
            html += QStringLiteral("<td valign=\"top\"><b>%1</b></td><td valign=\"top\">%2")
                        .arg(match.captured(1).toHtmlEscaped(), match.captured(2).toHtmlEscaped());
            // Counted in the unescaped line, as indent is: "  /C   Opens" gives 7.
            column = match.capturedStart(2);
            continue;
        }
        // Whatever matched nothing above is paragraph text, and it ends an open list or table.
        if (open == Block::Paragraph) {
            html += QLatin1Char(' ') + escaped;
        } else {
            close();
            html += QLatin1String("<p>") + escaped;
            open = Block::Paragraph;
        }
    }
    // The text may end without an empty line, which leaves its last block open.
    close();
    return html;
}

} // namespace lumora::helptext
