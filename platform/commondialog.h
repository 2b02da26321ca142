#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <deque>

class QFileDialog;
class QWidget;

namespace lumora {

/// Flag values of the chooser, as the forms set them.
namespace ChooserFlags {
/// Colour chooser: open on the colour held in `Color`.
constexpr int RgbInit = 0x1;
/// File chooser: take several files at once, or a folder (opened with the Open button).
constexpr int AllowMultiSelect = 0x200;
/// File chooser: accept only names of files that exist.
constexpr int FileMustExist = 0x1000;
/// File chooser: choose one existing folder rather than files.
constexpr int PickFolder = 0x1000000;
} // namespace ChooserFlags

/// The chooser's settings. They stay as last set between uses, so one chooser configured by one
/// handler still carries what another handler set before it.
struct ChooserProperties
{
    QString DialogTitle;
    QString FileName;
    /// Pairs of description and patterns: "Text files|*.txt;*.text|All|*.*".
    QString Filter;
    QString DefaultExt;
    QString InitDir;
    int Flags = 0;
    /// Longest file name the form accepts; kept for the form's sake (Qt has no name buffer).
    int MaxFileSize = 260;
    /// When set, Cancel raises error 32755 instead of returning quietly.
    bool CancelError = false;
    /// The colour chosen, 0x00BBGGRR.
    qint32 Color = 0;

    friend bool operator==(const ChooserProperties&, const ChooserProperties&) = default;
};

/// A file-open and colour chooser object whose properties persist between uses.
class CommonDialog : public ChooserProperties
{
public:
    /// Shows the Open chooser. On OK `FileName` holds the full path chosen and `FileNames` every
    /// path chosen, in the chooser's order (with AllowMultiSelect several files, or one
    /// folder). On Cancel both are left as they were, and error 32755 is raised when
    /// `CancelError` is set.
    void ShowOpen(QWidget* parent = nullptr);
    /// Shows the colour chooser. On OK `Color` holds the colour chosen; Cancel as for ShowOpen.
    void ShowColor(QWidget* parent = nullptr);

    QStringList FileNames;
};

/// Qt name filters for a chooser filter: " Images|*.bmp;*.gif" gives " Images (*.bmp *.gif)".
[[nodiscard]] QStringList nameFiltersFor(const QString& filter);
/// Applies the file chooser's properties to a Qt file dialog (what ShowOpen shows).
void configureFileDialog(QFileDialog& dialog, const ChooserProperties& properties);

/// The colour of a 0x00BBGGRR value (red in the low byte).
[[nodiscard]] QColor colorFromValue(qint32 value);
/// The 0x00BBGGRR value of a colour.
[[nodiscard]] qint32 valueFromColor(const QColor& color);

/// Replaces the real choosers while it lives, so a test can answer them: each call records the
/// chooser's properties as they were when it was shown and takes the next queued answer
/// (Cancel when none is left).
class ScriptedCommonDialog
{
public:
    enum class Kind { Open, Color };
    struct Call
    {
        Kind kind;
        ChooserProperties properties;
    };

    ScriptedCommonDialog();
    ~ScriptedCommonDialog();
    ScriptedCommonDialog(const ScriptedCommonDialog&) = delete;
    ScriptedCommonDialog& operator=(const ScriptedCommonDialog&) = delete;

    /// The next chooser is answered with OK on this full path.
    void queueFile(const QString& fileName) { queueFiles({fileName}); }
    /// The next chooser is answered with OK on these paths (files, or a folder), in this order.
    void queueFiles(const QStringList& fileNames) { m_answers.push_back({false, fileNames, 0}); }
    /// The next chooser is answered with OK on this colour (0x00BBGGRR).
    void queueColor(qint32 color) { m_answers.push_back({false, {}, color}); }
    /// The next chooser is cancelled.
    void queueCancel() { m_answers.push_back({true, {}, 0}); }

    [[nodiscard]] const QList<Call>& calls() const { return m_calls; }

private:
    friend class CommonDialog;
    struct Answer
    {
        bool cancel;
        QStringList fileNames;
        qint32 color;
    };
    Answer answer(Kind kind, const ChooserProperties& properties);

    std::deque<Answer> m_answers;
    QList<Call> m_calls;
    ScriptedCommonDialog* m_previous = nullptr;
};

} // namespace lumora
