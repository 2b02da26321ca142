#include "module1.h"

#include "errors.h"
#include "filewrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <limits>

namespace lumora::Module1 {

namespace {

// Longest line a settings file may hold; a longer one is damage, not a picture path.
constexpr qsizetype maxLineLength = 65536;
// Largest file worth reading: every line at its longest would still be far below this.
constexpr qint64 maxFileSize = 256LL * 1024 * 1024;

// Windows-1252 for 0x80..0x9F; the five unassigned bytes keep their C1 code, as Windows does.
constexpr char16_t cp1252High[] = u"\u20AC\u0081\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030"
                                  u"\u0160\u2039\u0152\u008D\u017D\u008F\u0090\u2018\u2019\u201C"
                                  u"\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\u009D"
                                  u"\u017E\u0178";

QString decodeWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = (b >= 0x80 && b < 0xA0) ? QChar(cp1252High[b - 0x80]) : QChar(b);
    }
    return text;
}

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// UTF-8 as written on this system; a file that is not valid UTF-8 comes from a Windows
// installation and is read as Windows-1252 so its accented titles survive.
QString decodeSettingsText(const QByteArray& bytes, const QString& fileName)
{
    if (bytes.contains('\0'))
        throw Error::forFile(ErrorNumber::TypeMismatch, fileName,
            QStringLiteral("Not a settings file (it holds a NUL byte)"));

    // Line lengths in bytes; the array need not end in a NUL, so the search is bounded.
    const char* const dataEnd = bytes.constData() + bytes.size();
    const char* line = bytes.constData();
    for (int number = 1;; ++number) {
        const char* end
            = std::find_if(line, dataEnd, [](char c) { return c == '\r' || c == '\n'; });
        if (end - line > maxLineLength)
            throw Error::forFile(ErrorNumber::TypeMismatch, fileName,
                QStringLiteral("Line %1 is too long to be part of a settings file").arg(number));
        if (end == dataEnd)
            break;
        line = end + (*end == '\r' && end + 1 < dataEnd && end[1] == '\n' ? 2 : 1);
    }

    // A leading byte-order mark is dropped (fromUtf8 drops it); a second one belongs to the
    // heading.
    if (QByteArrayView(bytes).isValidUtf8())
        return QString::fromUtf8(bytes);
    QByteArrayView body(bytes);
    if (body.startsWith("\xEF\xBB\xBF"))
        body = body.sliced(3);
    return decodeWindows1252(body);
}

/// A whole number as written in the file; nullopt for text. `overflow` is set for digits that
/// do not fit 64 bits.
std::optional<qint64> parseWhole(QStringView token, bool& overflow)
{
    overflow = false;
    QStringView digits = token;
    if (!digits.isEmpty() && (digits.front() == u'-' || digits.front() == u'+'))
        digits = digits.sliced(1);
    if (digits.isEmpty())
        return std::nullopt;
    for (const QChar c : digits)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    bool ok = false;
    const qint64 n = token.toLongLong(&ok);
    if (!ok) {
        overflow = true;
        return std::nullopt;
    }
    return n;
}

/// The reader of the file's text: whole lines, and delimited values that may be quoted.
class Reader
{
public:
    Reader(QString text, const QString& fileName)
        : m_text(std::move(text)), m_p(m_text.constData()), m_end(m_p + m_text.size()),
          m_fileName(fileName)
    { }

    /// Everything up to the line end; the line end is consumed.
    QString readLine()
    {
        if (atEnd())
            throw endOfFile();
        const QChar* start = m_p;
        // Every delimiter sorts at or below ',', so most characters take one comparison.
        while (m_p < m_end && (m_p->unicode() > u'\r' || !isLineEnd(*m_p)))
            ++m_p;
        QString line(start, m_p - start);
        consumeLineEnd();
        return line;
    }

    /// One delimited value. A number ends at a space, a comma or the line end, and line ends
    /// before it are skipped; a text ends at a comma or the line end. A quoted value runs to
    /// the closing quote. `quoted` tells whether the value was in quotes.
    QString readValue(bool number, bool* quoted = nullptr)
    {
        skipSpaces();
        if (number) {
            while (m_p < m_end && isLineEnd(*m_p)) {
                consumeLineEnd();
                skipSpaces();
            }
        }
        if (atEnd())
            throw endOfFile();
        if (quoted)
            *quoted = *m_p == u'"';

        if (*m_p == u'"') {
            const QChar* start = ++m_p;
            while (m_p < m_end && *m_p != u'"' && !isLineEnd(*m_p))
                ++m_p;
            QString value(start, m_p - start);
            if (m_p < m_end && *m_p == u'"')
                ++m_p;
            // Whatever stands between the closing quote and the delimiter is not part of it;
            // for values of lines 2 and 3 a space is a delimiter too.
            while (m_p < m_end && *m_p != u',' && !isLineEnd(*m_p) && !(number && *m_p == u' '))
                ++m_p;
            endValue(number);
            return value;
        }

        const QChar* start = m_p;
        while (m_p < m_end
            && (m_p->unicode() > u','
                || (*m_p != u',' && !isLineEnd(*m_p) && !(number && *m_p == u' '))))
            ++m_p;
        QString value(start, m_p - start);
        endValue(number);
        return value;
    }

    /// A value that must be a whole number within [min, max].
    qint64 readNumber(const QString& field, qint64 min, qint64 max)
    {
        const QString token = readValue(true);
        if (token.isEmpty())
            return 0;
        bool overflow = false;
        const std::optional<qint64> n = parseWhole(token, overflow);
        if (overflow || (n && (*n < min || *n > max)))
            throw Error::forFile(ErrorNumber::Overflow, m_fileName,
                QStringLiteral("Overflow: %1 is out of range (%2)").arg(field, token));
        if (!n)
            throw Error::forFile(ErrorNumber::TypeMismatch, m_fileName,
                QStringLiteral("Type mismatch: %1 is not a number (%2)").arg(field, token));
        return *n;
    }

    /// A display option: a number when it reads as a whole number, else the text itself.
    OptionValue readOption(const QString& field)
    {
        bool quoted = false;
        const QString token = readValue(true, &quoted);
        bool overflow = false;
        const std::optional<qint64> n = parseWhole(token, overflow);
        if (overflow
            || (n
                && (*n < std::numeric_limits<qint32>::min()
                    || *n > std::numeric_limits<qint32>::max())))
            throw Error::forFile(ErrorNumber::Overflow, m_fileName,
                QStringLiteral("Overflow: %1 is out of range (%2)").arg(field, token));
        if (!n && token.isEmpty() && !quoted)
            return OptionValue(0);
        return n ? OptionValue(static_cast<qint32>(*n)) : OptionValue::fromText(token);
    }

private:
    [[nodiscard]] bool atEnd() const { return m_p >= m_end; }

    void skipSpaces()
    {
        while (m_p < m_end && *m_p == u' ')
            ++m_p;
    }

    void consumeLineEnd()
    {
        if (m_p < m_end && *m_p == u'\r')
            ++m_p;
        else if (m_p < m_end && *m_p == u'\n')
            ++m_p;
        else
            return;
        if (m_p[-1] == u'\r' && m_p < m_end && *m_p == u'\n')
            ++m_p;
    }

    /// Consumes what ends a value: spaces after a number belong to it, and so does a comma or
    /// line end after them.
    void endValue(bool number)
    {
        if (number && m_p < m_end && *m_p == u' ') {
            skipSpaces();
            if (m_p < m_end && (*m_p == u',' || isLineEnd(*m_p)))
                consumeDelimiter();
        } else {
            consumeDelimiter();
        }
    }

    void consumeDelimiter()
    {
        if (m_p < m_end && *m_p == u',')
            ++m_p;
        else
            consumeLineEnd();
    }

    [[nodiscard]] Error endOfFile() const
    {
        return Error::forFile(ErrorNumber::InputPastEndOfFile, m_fileName);
    }

    QString m_text;
    const QChar* m_p;
    const QChar* m_end;
    QString m_fileName;
};

bool hasLineBreak(const QString& text)
{
    return text.contains(u'\r') || text.contains(u'\n');
}

/// The length of `text` in UTF-8, as the file holds it.
qsizetype utf8Length(QStringView text)
{
    qsizetype bytes = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // A surrogate pair takes four bytes: two for each half.
        bytes += u < 0x80 ? 1 : (u < 0x800 || QChar::isSurrogate(u) ? 2 : 3);
    }
    return bytes;
}

/// Why a line of the file cannot hold `text`, or an empty string when it can.
QString unstorable(const QString& text)
{
    if (hasLineBreak(text))
        return QStringLiteral("it holds a line break");
    if (text.contains(QChar(0)))
        return QStringLiteral("it holds a NUL character");
    // The reader counts a line's bytes as written, quotes included.
    if (text.size() * 3 + 2 > maxLineLength && utf8Length(text) + 2 > maxLineLength)
        return QStringLiteral("it is too long");
    return {};
}

/// A text value that the reader would not give back as written: it must go in quotes.
bool needsQuotes(const QString& value, bool number)
{
    if (value.isEmpty())
        return number;
    if (value.front() == u' ' || value.front() == u'"' || value.contains(u','))
        return true;
    return number && value.contains(u' ');
}

/// A delimited text value as the file holds it, quoted when needed. Raises 5 when the file
/// cannot carry it at all.
// What a value is, for an error message: made only when one is raised.
QString describe(const char* what)
{
    return QString::fromUtf8(what);
}
template<typename F>
QString describe(F what)
{
    return what();
}

template<typename What>
QString delimitedForm(const QString& value, bool number, What what)
{
    const bool quotes = needsQuotes(value, number);
    QString why = unstorable(value);
    if (why.isEmpty() && quotes && value.contains(u'"'))
        why = QStringLiteral("it holds a double quote and needs quotes");
    if (!why.isEmpty())
        throw Error(ErrorNumber::InvalidCall,
            QStringLiteral("%1 cannot be stored in a settings file: %2").arg(describe(what), why));
    return quotes ? QLatin1Char('"') + value + QLatin1Char('"') : value;
}

/// A whole line of the file; raises 5 when the file cannot carry it.
template<typename What>
const QString& lineForm(const QString& value, What what)
{
    const QString why = unstorable(value);
    if (!why.isEmpty())
        throw Error(ErrorNumber::InvalidCall,
            QStringLiteral("%1 cannot be stored in a settings file: %2").arg(describe(what), why));
    return value;
}

QString numberForm(qint64 n)
{
    return (n < 0 ? QString() : QStringLiteral(" ")) + QString::number(n) + QLatin1Char(' ');
}

QString optionForm(const OptionValue& value, const char* what)
{
    if (value.isNumber())
        return value.fileForm();
    // Digits too large for the field would read back as an overflow, not as this text.
    bool overflow = false;
    if (parseWhole(value.fileForm(), overflow) || overflow)
        throw Error(ErrorNumber::InvalidCall,
            QStringLiteral("%1 cannot be stored in a settings file: it is out of range (%2)")
                .arg(QString::fromUtf8(what), value.fileForm()));
    // A text ends at a space like a number, so it gets the space a number carries after it;
    // without it the next value would run into this one.
    return delimitedForm(value.fileForm(), true, what) + QLatin1Char(' ');
}

int errorNumberForOpen(const QFileInfo& info)
{
    if (!info.exists())
        return info.absoluteDir().exists() ? ErrorNumber::FileNotFound : ErrorNumber::PathNotFound;
    if (!info.isFile())
        return ErrorNumber::PathFileAccessError;
    return info.isReadable() ? ErrorNumber::PathFileAccessError : ErrorNumber::PermissionDenied;
}

} // namespace

OptionValue OptionValue::fromText(const QString& text)
{
    bool overflow = false;
    const std::optional<qint64> n = parseWhole(text, overflow);
    if (n && *n >= std::numeric_limits<qint32>::min() && *n <= std::numeric_limits<qint32>::max())
        return OptionValue(static_cast<qint32>(*n));
    OptionValue v;
    v.m_text = text;
    return v;
}

QString OptionValue::fileForm() const
{
    return m_text ? *m_text : numberForm(m_number);
}

Settings parseSettings(const QByteArray& bytes, const QString& fileName)
{
    Reader in(decodeSettingsText(bytes, fileName), fileName);
    Settings s;
    s.titleText = in.readLine();
    s.stretchToFit = in.readOption(QStringLiteral("the stretch option"));
    s.intervalMs = in.readOption(QStringLiteral("the display time"));
    s.showCaption = in.readOption(QStringLiteral("the caption option"));
    const OptionValue count = in.readOption(QStringLiteral("the picture count"));
    if (!count.isNumber())
        throw Error::forFile(ErrorNumber::TypeMismatch, fileName,
            QStringLiteral("Type mismatch: the picture count is not a number (%1)")
                .arg(count.fileForm()));
    const qint32 imageCount = count.toInt(0);
    if (imageCount < 0)
        throw Error::forFile(ErrorNumber::SubscriptOutOfRange, fileName,
            QStringLiteral("Subscript out of range: the picture count is negative (%1)")
                .arg(imageCount));
    if (imageCount > maxImageCount)
        throw Error::forFile(ErrorNumber::Overflow, fileName,
            QStringLiteral("Overflow: the picture count is above %1 (%2)")
                .arg(maxImageCount)
                .arg(imageCount));
    s.reservedValue
        = static_cast<qint16>(in.readNumber(QStringLiteral("the reserved value"), -32768, 32767));
    s.captionColor = static_cast<qint32>(in.readNumber(QStringLiteral("the caption colour"),
        std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
    s.tileImages
        = static_cast<qint16>(in.readNumber(QStringLiteral("the tile option"), -32768, 32767));
    for (int i = 0; i < 3; ++i)
        (void)in.readNumber(QStringLiteral("a reserved value"), -32768, 32767);
    if (s.captionColor < 1)
        s.captionColor = 65535;

    s.imageFiles.reserve(imageCount);
    s.imageCaptions.reserve(imageCount);
    for (int i = 0; i < imageCount; ++i)
        s.imageFiles.append(in.readValue(false));
    for (int i = 0; i < imageCount; ++i)
        s.imageCaptions.append(in.readLine());
    return s;
}

QByteArray formatSettings(const Settings& record)
{
    if (record.imageCaptions.size() != record.imageFiles.size())
        throw Error(ErrorNumber::SubscriptOutOfRange);
    if (record.imageFiles.size() > maxImageCount)
        throw Error(ErrorNumber::Overflow);

    QString text;
    qsizetype size = record.titleText.size() + 64;
    for (const QString& f : record.imageFiles)
        size += f.size() + 4;
    for (const QString& c : record.imageCaptions)
        size += c.size() + 2;
    text.reserve(size);

    // A heading that starts with a byte-order mark keeps it only behind one that the reader
    // drops.
    if (record.titleText.startsWith(QChar(0xFEFF)))
        text += QChar(0xFEFF);
    text += lineForm(record.titleText, "The caption heading");
    text += crlf;
    text += optionForm(record.stretchToFit, "The stretch option");
    text += optionForm(record.intervalMs, "The display time");
    text += optionForm(record.showCaption, "The caption option");
    text += numberForm(record.imageCount());
    text += numberForm(record.reservedValue);
    text += crlf;
    text += numberForm(record.captionColor);
    text += numberForm(record.tileImages);
    for (int i = 0; i < 3; ++i)
        text += numberForm(0);
    text += crlf;
    for (const QString& file : record.imageFiles) {
        text += delimitedForm(
            file, false, [&]() -> QString { return QStringLiteral("The picture path ") + file; });
        text += crlf;
    }
    for (qsizetype i = 0; i < record.imageCaptions.size(); ++i) {
        text += lineForm(record.imageCaptions[i],
            [&] { return QStringLiteral("The caption of picture %1").arg(i + 1); });
        text += crlf;
    }
    return text.toUtf8();
}

Settings readSettingsFile(const QString& fname)
{
    const QFileInfo info(fname);
    // A FIFO or device would block or never end: only a regular file is a settings file.
    if (!info.exists() || !info.isFile())
        throw Error::forFile(errorNumberForOpen(info), fname);
    if (info.size() > maxFileSize)
        throw Error::forFile(ErrorNumber::PathFileAccessError, fname,
            QStringLiteral("Too large to be a settings file"));
    QFile file(fname);
    if (!file.open(QIODevice::ReadOnly))
        throw Error::forFile(errorNumberForOpen(info), fname);
    // Sized from the file itself: read(n) reserves n bytes before it reads.
    const QByteArray bytes = file.read(info.size() + 1);
    if (bytes.size() > maxFileSize)
        throw Error::forFile(ErrorNumber::PathFileAccessError, fname,
            QStringLiteral("Too large to be a settings file"));
    if (file.error() != QFileDevice::NoError)
        throw Error::forFile(ErrorNumber::PathFileAccessError, fname);
    return parseSettings(bytes, fname);
}

void writeSettingsFile(const QString& fname, const Settings& record)
{
    QByteArray bytes;
    try {
        bytes = formatSettings(record);
    } catch (const Error& e) {
        // Say which file was not written.
        throw Error::forFile(e.number(), fname, e.description());
    }
    writeFileAtomically(fname, bytes);
}

void loadSettings(const QString& fname)
{
    settings = readSettingsFile(fname);
}

void saveSettings(const QString& fname)
{
    writeSettingsFile(fname, settings);
}

} // namespace lumora::Module1
