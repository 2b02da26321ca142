#include "module1.h"

#include "errors.h"
#include "filewrite.h"
#include "textcodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace lumora::Module1 {

namespace {

// Longest line a settings file may hold; a longer one is damage, not a picture path.
constexpr qsizetype maxLineLength = 65536;
// Largest file worth reading: every line at its longest would still be far below this.
constexpr qint64 maxFileSize = 256LL * 1024 * 1024;
// The longest path the system takes: a longer picture path cannot name a file.
constexpr qsizetype maxPathBytes = 4096;

/// Whether `bytes` starts with UTF-8's byte-order mark.
bool startsWithByteOrderMark(QByteArrayView bytes)
{
    return bytes.size() >= 3 && bytes[0] == '\xEF' && bytes[1] == '\xBB' && bytes[2] == '\xBF';
}

/// The bytes a line written in the 8-bit code page (Windows-1252 on Linux, the ANSI code page
/// on Windows) holds for `text`, when only that encoding gives the text back: bytes that are
/// valid UTF-8 would read as UTF-8.
std::optional<QByteArray> windows1252Only(QStringView text)
{
    std::optional<QByteArray> bytes = textcodec::encodeAnsi(text);
    if (bytes && QByteArrayView(*bytes).isValidUtf8())
        return std::nullopt;
    return bytes;
}

/// The first CR or LF in [from, end), or end.
const char* firstLineEnd(const char* from, const char* end)
{
    // Two memchr passes beat one loop that tests both bytes. Each is bounded by a window that
    // grows while no line end turns up: a search for the byte a file never uses (CR in a file
    // written on Linux, LF in one from an old Mac) would otherwise run to the end of the buffer
    // on every line.
    for (qsizetype window = 256;; window *= 2) {
        const char* stop = end - from > window ? from + window : end;
        const auto* lf = static_cast<const char*>(std::memchr(from, '\n', size_t(stop - from)));
        if (lf)
            stop = lf;
        const auto* cr = static_cast<const char*>(std::memchr(from, '\r', size_t(stop - from)));
        if (cr)
            return cr;
        if (lf || stop == end)
            return stop;
        from = stop;
    }
}

/// The bytes of a settings file, one line at a time, from memory or read from a file in
/// blocks, so that a large file is never held whole. A line ends at CR, LF or CR LF.
class LineSplitter
{
public:
    LineSplitter(const QByteArray& bytes, const QString& fileName)
        : m_buffer(bytes), m_fileName(fileName), m_exhausted(true)
    { }
    LineSplitter(QFile& file, const QString& fileName) : m_file(&file), m_fileName(fileName) { }

    /// The next line without its line end, valid until the next call; false at the end.
    /// `ended` tells whether a line end followed it. Raises 13 for a NUL byte or a line too
    /// long for a settings file, unless `lenient`: such a line is then given as it is.
    bool next(QByteArrayView& line, bool& ended, bool lenient = false)
    {
        ++m_number;
        for (qsizetype scanned = m_pos;;) {
            const char* const begin = m_buffer.constData() + m_pos;
            const char* const end = m_buffer.constData() + m_buffer.size();
            const char* const from = m_buffer.constData() + scanned;
            const char* brk = firstLineEnd(from, end);
            // A CR at the end of what has been read may be the first half of a CR LF.
            const bool needMore = brk == end || (*brk == '\r' && brk + 1 == end);
            if (!lenient && brk - begin > maxLineLength)
                throw Error::forFile(ErrorNumber::TypeMismatch, m_fileName,
                    QCoreApplication::translate(
                        "Module1", "Line %1 is too long to be part of a settings file")
                        .arg(m_number));
            if (needMore && !m_exhausted) {
                scanned = brk - m_buffer.constData();
                scanned -= refill();
                continue;
            }
            if (brk == end && begin == end)
                return false;
            line = QByteArrayView(begin, brk);
            if (!lenient && std::memchr(begin, '\0', size_t(line.size())))
                throw Error::forFile(ErrorNumber::TypeMismatch, m_fileName,
                    QCoreApplication::translate(
                        "Module1", "Not a settings file (it holds a NUL byte)"));
            m_lineStart = m_pos;
            m_lineLength = line.size();
            ended = brk != end;
            if (ended)
                brk += (*brk == '\r' && brk + 1 < end && brk[1] == '\n') ? 2 : 1;
            m_pos = brk - m_buffer.constData();
            return true;
        }
    }

    /// The number of the line `next` last gave, from 1.
    [[nodiscard]] int lineNumber() const { return m_number; }

    /// Whether the line `next` last gave holds the byte `c`.
    [[nodiscard]] bool lastHolds(char c) const
    {
        return std::memchr(m_buffer.constData() + m_lineStart, c, size_t(m_lineLength));
    }

private:
    // Reads the next block behind what is left of the buffer; returns how far the kept bytes
    // moved towards its start.
    qsizetype refill()
    {
        constexpr qsizetype block = 1 << 20;
        const qsizetype shift = m_pos;
        const qsizetype kept = m_buffer.size() - shift;
        // Moved by hand: remove() would only advance the start, and the next resize would
        // then take a new buffer, whose pages are all faulted in again. Room for what is left
        // of a line, so one buffer serves the whole file.
        if (m_buffer.capacity() < block + maxLineLength + 2)
            m_buffer.reserve(block + maxLineLength + 2);
        std::memmove(m_buffer.data(), m_buffer.constData() + shift, size_t(kept));
        m_pos = 0;
        m_buffer.resize(kept + block);
        const qint64 n = m_file->read(m_buffer.data() + kept, block);
        if (n < 0)
            throw Error::forFile(ErrorNumber::PathFileAccessError, m_fileName);
        m_buffer.resize(kept + n);
        m_total += n;
        if (m_total > maxFileSize)
            throw Error::forFile(ErrorNumber::PathFileAccessError, m_fileName,
                QCoreApplication::translate("Module1", "Too large to be a settings file"));
        m_exhausted = n == 0;
        return shift;
    }

    QFile* m_file = nullptr;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    // The last line given, in the buffer.
    qsizetype m_lineStart = 0;
    qsizetype m_lineLength = 0;
    qint64 m_total = 0;
    QString m_fileName;
    bool m_exhausted = false;
    int m_number = 0;
};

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

/// The reader of the file's text: whole lines, and delimited values that may be quoted. Each
/// line is decoded on its own: UTF-8 where it is valid UTF-8, else Windows-1252, as files from
/// a Windows installation are.
class Reader
{
public:
    Reader(LineSplitter& lines, const QString& fileName) : m_lines(lines), m_fileName(fileName)
    {
        loadLine(true);
    }

    /// Everything up to the line end; the line end is consumed. `windows1252` tells whether
    /// the line was read as Windows-1252.
    QString readLine(bool* windows1252 = nullptr)
    {
        if (atEnd())
            throw endOfFile();
        if (windows1252)
            *windows1252 = m_windows1252;
        const qsizetype start = m_pos;
        m_pos = m_line.size();
        QString line = take(start);
        consumeLineEnd();
        return line;
    }

    /// One delimited value. A number ends at a space, a comma or the line end, and line ends
    /// before it are skipped; a text ends at a comma or the line end. A quoted value runs to
    /// the closing quote. `quoted` tells whether the value was in quotes, `windows1252`
    /// whether its line was read as Windows-1252.
    QString readValue(bool number, bool* quoted = nullptr, bool* windows1252 = nullptr)
    {
        skipSpaces();
        if (number) {
            while (atLineEnd()) {
                consumeLineEnd();
                skipSpaces();
            }
        }
        if (atEnd())
            throw endOfFile();
        m_valueLine = m_lines.lineNumber();
        if (windows1252)
            *windows1252 = m_windows1252;
        const bool inQuotes = here() == u'"';
        if (quoted)
            *quoted = inQuotes;

        if (inQuotes) {
            const qsizetype start = ++m_pos;
            const qsizetype close = m_line.indexOf(u'"', start);
            m_pos = close < 0 ? m_line.size() : close;
            QString value = take(start);
            if (here() == u'"')
                ++m_pos;
            // Whatever stands between the closing quote and the delimiter is not part of it;
            // for values of lines 2 and 3 a space is a delimiter too.
            while (m_pos < m_line.size() && here() != u',' && !(number && here() == u' '))
                ++m_pos;
            endValue(number);
            return value;
        }

        const qsizetype start = m_pos;
        if (number) {
            while (m_pos < m_line.size() && here() != u',' && here() != u' ')
                ++m_pos;
        } else {
            // A text ends only at a comma: a path is most of a line, so a fast search pays,
            // and one of the line's bytes is faster still. Only the byte of a comma decodes
            // to a comma, in either encoding.
            const qsizetype comma = m_lines.lastHolds(',') ? m_line.indexOf(u',', m_pos) : -1;
            m_pos = comma < 0 ? m_line.size() : comma;
        }
        QString value = take(start);
        endValue(number);
        return value;
    }

    /// The line that the last value began on, from 1.
    [[nodiscard]] int valueLine() const { return m_valueLine; }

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
                QCoreApplication::translate("Module1", "Overflow: %1 is out of range (%2)")
                    .arg(field, token));
        if (!n)
            throw Error::forFile(ErrorNumber::TypeMismatch, m_fileName,
                QCoreApplication::translate("Module1", "Type mismatch: %1 is not a number (%2)")
                    .arg(field, token));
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
                QCoreApplication::translate("Module1", "Overflow: %1 is out of range (%2)")
                    .arg(field, token));
        if (!n && token.isEmpty() && !quoted)
            return OptionValue(0);
        return n ? OptionValue(static_cast<qint32>(*n)) : OptionValue::fromText(token);
    }

    /// The lines after the last one needed, as their bytes. Up to the extras' block they may
    /// not hold a NUL byte or be too long either; inside it such a line costs at most the
    /// extras, which keep it as it was.
    QByteArrayList restLines()
    {
        QByteArrayList rest;
        bool inExtras = false;
        // The line already loaded is a line of its own when nothing of it has been read.
        if (m_pos == 0 && (m_ended || !m_line.isEmpty())) {
            rest.append(m_rawLine.toByteArray());
            inExtras = opensExtras(m_rawLine);
        }
        QByteArrayView line;
        bool ended = false;
        if (m_ended) {
            while (m_lines.next(line, ended, inExtras)) {
                rest.append(line.toByteArray());
                inExtras = inExtras || opensExtras(line);
            }
        }
        return rest;
    }

private:
    [[nodiscard]] bool atEnd() const { return m_pos >= m_line.size() && !m_ended; }
    [[nodiscard]] bool atLineEnd() const { return m_pos >= m_line.size() && m_ended; }
    /// The character at the read position; NUL at the end of the line.
    [[nodiscard]] QChar here() const { return m_pos < m_line.size() ? m_line[m_pos] : QChar(); }

    void loadLine(bool first)
    {
        QByteArrayView bytes;
        m_pos = 0;
        if (!m_lines.next(bytes, m_ended)) {
            m_line.clear();
            m_rawLine = {};
            m_ended = false;
            return;
        }
        m_rawLine = bytes;
        // Each text of the record takes an allocation, which costs more than reading it. Most
        // pictures keep the caption the dialog gives them, a single space: a literal needs no
        // memory at all.
        if (bytes == " ") {
            m_line = QStringLiteral(" ");
            m_windows1252 = false;
            return;
        }
        // A leading byte-order mark is dropped; a second one belongs to the heading.
        if (first && startsWithByteOrderMark(bytes))
            bytes = bytes.sliced(3);
        m_windows1252 = !bytes.isValidUtf8();
        if (m_windows1252) {
            m_line = textcodec::decodeAnsi(bytes);
        } else if (startsWithByteOrderMark(bytes)) {
            // fromUtf8 would drop it; past the first one it is part of the text.
            m_utf8.resetState();
            m_line = m_utf8.decode(bytes);
        } else {
            // The validity check and fromUtf8's fast path together take a fraction of the time
            // the decoder takes on its own.
            m_line = QString::fromUtf8(bytes);
        }
    }

    /// The text from `start` to the read position. A whole line is handed over, not shared:
    /// sharing it would cost two atomic count changes for every line.
    QString take(qsizetype start)
    {
        if (start == 0 && m_pos == m_line.size())
            return std::move(m_line);
        return m_line.mid(start, m_pos - start);
    }

    void skipSpaces()
    {
        while (m_pos < m_line.size() && m_line[m_pos] == u' ')
            ++m_pos;
    }

    void consumeLineEnd()
    {
        if (atLineEnd())
            loadLine(false);
    }

    /// Consumes what ends a value: spaces after a number belong to it, and so does a comma or
    /// line end after them.
    void endValue(bool number)
    {
        if (number && here() == u' ') {
            skipSpaces();
            if (here() == u',' || atLineEnd())
                consumeDelimiter();
        } else {
            consumeDelimiter();
        }
    }

    void consumeDelimiter()
    {
        if (here() == u',')
            ++m_pos;
        else
            consumeLineEnd();
    }

    [[nodiscard]] Error endOfFile() const
    {
        return Error::forFile(ErrorNumber::InputPastEndOfFile, m_fileName);
    }

    LineSplitter& m_lines;
    QString m_fileName;
    QStringDecoder m_utf8 {QStringDecoder::Utf8,
        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom};
    QString m_line;
    qsizetype m_pos = 0;
    bool m_ended = false;
    bool m_windows1252 = false;
    // The bytes of the line loaded last, valid until the next one is read.
    QByteArrayView m_rawLine;
    int m_valueLine = 0;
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

/// Why a line of the file cannot hold `text` (its length aside), or an empty string when it
/// can.
QString unstorable(const QString& text)
{
    if (hasLineBreak(text))
        return QCoreApplication::translate("Module1", "it holds a line break");
    if (text.contains(QChar(0)))
        return QCoreApplication::translate("Module1", "it holds a NUL character");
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

// What a value is, for an error message: made only when one is raised.
QString describe(const char* what)
{
    return QCoreApplication::translate("Module1", what);
}
template<typename F>
QString describe(F what)
{
    return what();
}

template<typename What>
[[noreturn]] void refuse(What what, const QString& why)
{
    throw Error(ErrorNumber::InvalidCall,
        QCoreApplication::translate("Module1", "%1 cannot be stored in a settings file: %2")
            .arg(describe(what), why));
}

/// A delimited option text as the file holds it, quoted when needed. Raises 5 when the file
/// cannot carry it at all.
QString delimitedForm(const QString& value, const char* what)
{
    const bool quotes = needsQuotes(value, true);
    QString why = unstorable(value);
    if (why.isEmpty() && quotes && value.contains(u'"'))
        why = QCoreApplication::translate("Module1", "it holds a double quote and needs quotes");
    // The reader counts a line's bytes as written, quotes included.
    if (why.isEmpty() && utf8Length(value) + 2 > maxLineLength)
        why = QCoreApplication::translate("Module1", "it is too long");
    if (!why.isEmpty())
        refuse(what, why);
    return quotes ? QLatin1Char('"') + value + QLatin1Char('"') : value;
}

/// The bytes of a settings file, built line by line: each text line in UTF-8, or in
/// Windows-1252 where the record read it so.
class FileWriter
{
public:
    FileWriter(const Settings& record, qsizetype estimate) : m_record(record)
    {
        m_out.reserve(estimate);
    }

    /// Line 1. Raises 5 for a heading the file cannot carry.
    void heading(const QString& text)
    {
        const char* what = QT_TRANSLATE_NOOP("Module1", "The caption heading");
        if (const QString why = unstorable(text); !why.isEmpty())
            refuse(what, why);
        const qsizetype length = append(text, true);
        // A line that starts like a byte-order mark keeps it only behind one the reader drops.
        if (m_out.startsWith("\xEF\xBB\xBF"))
            m_out.prepend("\xEF\xBB\xBF");
        if (length + 2 > maxLineLength)
            refuse(what, QCoreApplication::translate("Module1", "it is too long"));
        m_out += "\r\n";
    }

    /// Lines 2 and 3, made of numbers and option texts.
    void values(const QString& text)
    {
        append(text, false);
        m_out += "\r\n";
    }

    /// A picture path, quoted when the reader would not give it back otherwise. Raises 5 for
    /// a path the file cannot carry.
    template<typename What>
    void path(const QString& text, What what)
    {
        const bool quotes = needsQuotes(text, false);
        QString why = unstorable(text);
        if (why.isEmpty() && quotes && text.contains(u'"'))
            why = QCoreApplication::translate(
                "Module1", "it holds a double quote and needs quotes");
        if (!why.isEmpty())
            refuse(what, why);
        if (quotes)
            m_out += '"';
        if (append(text, true) > maxPathBytes)
            refuse(what, QCoreApplication::translate("Module1", "it is longer than a path can be"));
        if (quotes)
            m_out += '"';
        m_out += "\r\n";
    }

    /// A caption line. Raises 5 for a caption the file cannot carry.
    template<typename What>
    void caption(const QString& text, What what)
    {
        if (const QString why = unstorable(text); !why.isEmpty())
            refuse(what, why);
        if (append(text, true) + 2 > maxLineLength)
            refuse(what, QCoreApplication::translate("Module1", "it is too long"));
        m_out += "\r\n";
    }

    [[nodiscard]] QByteArray take() { return std::move(m_out); }

private:
    /// Appends `text` in its line's encoding; returns its length in bytes.
    qsizetype append(const QString& text, bool kept)
    {
        const qsizetype at = m_out.size();
        // Where the system's own text is 8-bit, whatever fits goes in its code page.
        if (kept
            && (textcodec::typedTextInAnsi()
                || (!m_record.windows1252Texts.isEmpty()
                    && m_record.windows1252Texts.contains(text)))) {
            if (const std::optional<QByteArray> bytes = windows1252Only(text)) {
                m_out += *bytes;
                return bytes->size();
            }
        }
        m_out.resize(at + m_utf8.requiredSpace(text.size()));
        char* const end = m_utf8.appendToBuffer(m_out.data() + at, text);
        m_out.resize(end - m_out.constData());
        return m_out.size() - at;
    }

    const Settings& m_record;
    QByteArray m_out;
    QStringEncoder m_utf8 {QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
};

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
            QCoreApplication::translate(
                "Module1", "%1 cannot be stored in a settings file: it is out of range (%2)")
                .arg(describe(what), value.fileForm()));
    // A text ends at a space like a number, so it gets the space a number carries after it;
    // without it the next value would run into this one.
    return delimitedForm(value.fileForm(), what) + QLatin1Char(' ');
}

int errorNumberForOpen(const QFileInfo& info)
{
    if (!info.exists())
        return info.absoluteDir().exists() ? ErrorNumber::FileNotFound : ErrorNumber::PathNotFound;
    if (!info.isFile())
        return ErrorNumber::PathFileAccessError;
    return info.isReadable() ? ErrorNumber::PathFileAccessError : ErrorNumber::PermissionDenied;
}

/// Reads a settings file of `fileBytes` bytes line by line into a record.
Settings parseLines(LineSplitter& lines, const QString& fileName, qint64 fileBytes)
{
    Reader in(lines, fileName);
    Settings s;
    bool windows1252 = false;
    // Only a text whose Windows-1252 bytes are no UTF-8 needs to be written back that way.
    const auto keep = [&](const QString& text) {
        if (windows1252 && windows1252Only(text))
            s.windows1252Texts.insert(text);
    };
    s.titleText = in.readLine(&windows1252);
    keep(s.titleText);
    s.stretchToFit = in.readOption(QCoreApplication::translate("Module1", "the stretch option"));
    s.intervalMs = in.readOption(QCoreApplication::translate("Module1", "the display time"));
    s.showCaption = in.readOption(QCoreApplication::translate("Module1", "the caption option"));
    const OptionValue count
        = in.readOption(QCoreApplication::translate("Module1", "the picture count"));
    if (!count.isNumber())
        throw Error::forFile(ErrorNumber::TypeMismatch, fileName,
            QCoreApplication::translate(
                "Module1", "Type mismatch: the picture count is not a number (%1)")
                .arg(count.fileForm()));
    const qint32 imageCount = count.toInt(0);
    if (imageCount < 0)
        throw Error::forFile(ErrorNumber::SubscriptOutOfRange, fileName,
            QCoreApplication::translate(
                "Module1", "Subscript out of range: the picture count is negative (%1)")
                .arg(imageCount));
    using options::captionColor, options::reserved, options::tileImages;
    s.reservedValue = static_cast<qint16>(
        in.readNumber(QCoreApplication::translate("Module1", "the reserved value"), reserved.least,
            reserved.most));
    s.captionColor = static_cast<qint32>(
        in.readNumber(QCoreApplication::translate("Module1", "the caption colour"),
            captionColor.least, captionColor.most));
    s.tileImages = static_cast<qint16>(
        in.readNumber(QCoreApplication::translate("Module1", "the tile option"), tileImages.least,
            tileImages.most));
    for (int i = 0; i < 3; ++i)
        (void)in.readNumber(QCoreApplication::translate("Module1", "a reserved value"),
            reserved.least, reserved.most);
    if (s.captionColor < 1)
        s.captionColor = captionColor.fallback;

    // The count is a claim until the lines are there: room for what the file's bytes can hold
    // (a picture takes two line ends at least), never more.
    const auto room = static_cast<qsizetype>(std::min<qint64>(imageCount, fileBytes / 2));
    s.imageFiles.reserve(room);
    s.imageCaptions.reserve(room);
    for (int i = 0; i < imageCount; ++i) {
        QString path = in.readValue(false, nullptr, &windows1252);
        // A character takes at most three bytes: only a long path needs counting.
        const qsizetype bytes
            = windows1252 || path.size() * 3 <= maxPathBytes ? path.size() : utf8Length(path);
        // No file system takes a longer name: the line is damage, not a picture.
        if (bytes > maxPathBytes)
            throw Error::forFile(ErrorNumber::TypeMismatch, fileName,
                QCoreApplication::translate("Module1",
                    "Line %1 holds a picture path of %2 bytes, longer than any file name can be")
                    .arg(in.valueLine())
                    .arg(bytes));
        keep(path);
        s.imageFiles.append(std::move(path));
    }
    for (int i = 0; i < imageCount; ++i) {
        s.imageCaptions.append(in.readLine(&windows1252));
        keep(s.imageCaptions.constLast());
    }
    s.extras = parseExtras(in.restLines());
    return s;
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
    LineSplitter lines(bytes, fileName);
    return parseLines(lines, fileName, bytes.size());
}

QByteArray formatSettings(const Settings& record)
{
    if (record.imageCaptions.size() != record.imageFiles.size())
        throw Error(ErrorNumber::SubscriptOutOfRange);
    if (record.imageFiles.size() > std::numeric_limits<qint32>::max())
        throw Error(ErrorNumber::Overflow);

    qsizetype size = record.titleText.size() + 64;
    for (const QString& f : record.imageFiles)
        size += f.size() + 4;
    for (const QString& c : record.imageCaptions)
        size += c.size() + 2;
    FileWriter out(record, size);

    out.heading(record.titleText);
    out.values(optionForm(record.stretchToFit, QT_TRANSLATE_NOOP("Module1", "The stretch option"))
        + optionForm(record.intervalMs, QT_TRANSLATE_NOOP("Module1", "The display time"))
        + optionForm(record.showCaption, QT_TRANSLATE_NOOP("Module1", "The caption option"))
        + numberForm(record.imageCount()) + numberForm(record.reservedValue));
    out.values(numberForm(record.captionColor) + numberForm(record.tileImages) + numberForm(0)
        + numberForm(0) + numberForm(0));
    for (const QString& file : record.imageFiles)
        out.path(file, [&]() -> QString {
            return QCoreApplication::translate("Module1", "The picture path %1").arg(file);
        });
    for (qsizetype i = 0; i < record.imageCaptions.size(); ++i)
        out.caption(record.imageCaptions[i], [&] {
            return QCoreApplication::translate("Module1", "The caption of picture %1").arg(i + 1);
        });
    return out.take() + formatExtras(record.extras);
}

bool Settings::keepsWindows1252(const QString& text) const
{
    return (textcodec::typedTextInAnsi() || windows1252Texts.contains(text))
        && windows1252Only(text).has_value();
}

FilePath Settings::picturePath(int i) const
{
    const QString& path = imageFiles.at(i - 1);
    if (windows1252Texts.isEmpty() || !windows1252Texts.contains(path))
        return path;
    return FilePath(path, windows1252Only(path).value_or(QByteArray()));
}

bool operator==(const Settings& a, const Settings& b)
{
    if (a.titleText != b.titleText || a.stretchToFit != b.stretchToFit
        || a.intervalMs != b.intervalMs || a.showCaption != b.showCaption
        || a.reservedValue != b.reservedValue || a.captionColor != b.captionColor
        || a.tileImages != b.tileImages || a.imageFiles != b.imageFiles
        || a.imageCaptions != b.imageCaptions || a.extras != b.extras)
        return false;
    // Where every text that fits goes in the code page, equal texts are written alike.
    if (textcodec::typedTextInAnsi()
        || (a.windows1252Texts.isEmpty() && b.windows1252Texts.isEmpty()))
        return true;
    // The same texts: they must also be written in the same encoding.
    const auto same
        = [&](const QString& text) { return a.keepsWindows1252(text) == b.keepsWindows1252(text); };
    return same(a.titleText) && std::all_of(a.imageFiles.begin(), a.imageFiles.end(), same)
        && std::all_of(a.imageCaptions.begin(), a.imageCaptions.end(), same);
}

Settings readSettingsFile(const QString& fname)
{
    const QFileInfo info(fname);
    // A FIFO or device would block or never end: only a regular file is a settings file.
    if (!info.exists() || !info.isFile())
        throw Error::forFile(errorNumberForOpen(info), fname);
    if (info.size() > maxFileSize)
        throw Error::forFile(ErrorNumber::PathFileAccessError, fname,
            QCoreApplication::translate("Module1", "Too large to be a settings file"));
    QFile file(fname);
    // Our own blocks: the file is read once, a line at a time, and never held whole.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw Error::forFile(errorNumberForOpen(info), fname);
    LineSplitter lines(file, fname);
    return parseLines(lines, fname, info.size());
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
