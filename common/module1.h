#pragma once

#include "optiontable.h"
#include "regularfile.h"
#include "showextras.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

/// The settings record shared by the saver and the dialog, and the settings file's reader and
/// writer. "lumora.ini" and option-set files have the same layout.
namespace lumora::Module1 {

/// A display option as the file holds it: a whole number, or the text that did not read as one
/// (written back as it came, so such a file round-trips).
class OptionValue
{
public:
    constexpr OptionValue(qint32 number = 0) noexcept : m_number(number) { }
    /// The value of a delimited field: a number when the text reads as a whole number.
    [[nodiscard]] static OptionValue fromText(const QString& text);

    [[nodiscard]] bool isNumber() const noexcept { return !m_text.has_value(); }
    [[nodiscard]] std::optional<qint32> number() const
    {
        return isNumber() ? std::optional<qint32>(m_number) : std::nullopt;
    }
    /// The number, or `fallback` when the value is text.
    [[nodiscard]] qint32 toInt(qint32 fallback) const { return isNumber() ? m_number : fallback; }
    /// True for a non-zero number; text counts as `fallback`.
    [[nodiscard]] bool isTrue(bool fallback) const { return isNumber() ? m_number != 0 : fallback; }
    /// The text the file holds for it: " 65535 ", "-1 ", or the text itself.
    [[nodiscard]] QString fileForm() const;

    friend bool operator==(const OptionValue&, const OptionValue&) = default;

private:
    qint32 m_number;
    std::optional<QString> m_text;
};

/// The settings record. Its defaults are what the dialog offers when there is no file yet.
/// Pictures are numbered from 1: picture i is imageFiles[i - 1], captioned imageCaptions[i - 1].
struct Settings
{
    QString titleText;
    OptionValue stretchToFit = options::stretchToFit.fallback;
    OptionValue intervalMs = options::interval.fallback;
    OptionValue showCaption = options::showCaption.fallback;
    qint16 reservedValue = options::reserved.fallback;
    qint32 captionColor = options::captionColor.fallback;
    qint16 tileImages = options::tileImages.fallback;
    QStringList imageFiles;
    QStringList imageCaptions; // always as long as imageFiles
    /// Heading, paths and captions that were read from Windows-1252 lines (a file from a
    /// Windows installation): their lines are written back so, and so a path keeps naming its
    /// file. Every other line is UTF-8, as a text typed in the dialog is.
    QSet<QString> windows1252Texts;
    /// The show's opt-in extras, kept after the last caption line.
    Extras extras;

    /// The number of lines in the picture list.
    [[nodiscard]] int imageCount() const { return static_cast<int>(imageFiles.size()); }
    /// Whether the line holding `text` is written in Windows-1252.
    [[nodiscard]] bool keepsWindows1252(const QString& text) const;
    /// The file of picture `i` (from 1) as the openers take it: a path read from a
    /// Windows-1252 line brings that line's bytes, the name its file has on a Windows disk.
    [[nodiscard]] FilePath picturePath(int i) const;

    /// Equal records write the same file: the same texts in the same encodings.
    friend bool operator==(const Settings& a, const Settings& b);
};

/// The process's one settings record.
inline Settings settings;
/// The picture on screen (1-based), 0 before the show's first tick.
inline int slideIndex = 0;
/// The separator of the caption's lines.
inline const QString crlf = QStringLiteral("\r\n");

/// Parses the bytes of a settings file; `fileName` names it in error descriptions.
/// Raises 62 when it ends early, 13 for a value that must be a number and is not (or a NUL
/// byte, a line too long, a picture path longer than a path can be), 6 for a number too large
/// for its field (a picture count above 2147483647 among them), 9 for a negative picture count.
[[nodiscard]] Settings parseSettings(const QByteArray& bytes, const QString& fileName);
/// The bytes of a settings file for `record`. Raises 5 for a text that the file cannot carry.
[[nodiscard]] QByteArray formatSettings(const Settings& record);

/// Reads the named file into `settings`, which changes only when the whole file was read.
void loadSettings(const QString& fname);
/// Writes `settings` to the named file; the old file stays whole when writing fails.
void saveSettings(const QString& fname);

/// Reads a settings file into a record of its own (what loadSettings stores).
[[nodiscard]] Settings readSettingsFile(const QString& fname);
/// Writes a record to a settings file atomically (what saveSettings does).
void writeSettingsFile(const QString& fname, const Settings& record);

} // namespace lumora::Module1
