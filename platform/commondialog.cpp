#include "commondialog.h"

#include "errors.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace lumora {

namespace {
ScriptedCommonDialog* scripted = nullptr;

void cancelled(const ChooserProperties& properties)
{
    if (properties.CancelError)
        throw Error(ErrorNumber::Cancelled);
}
} // namespace

ScriptedCommonDialog::ScriptedCommonDialog() : m_previous(scripted)
{
    scripted = this;
}

ScriptedCommonDialog::~ScriptedCommonDialog()
{
    scripted = m_previous;
}

ScriptedCommonDialog::Answer ScriptedCommonDialog::answer(
    Kind kind, const ChooserProperties& properties)
{
    m_calls.push_back({kind, properties});
    if (m_answers.empty())
        return {true, {}, 0};
    Answer next = m_answers.front();
    m_answers.pop_front();
    return next;
}

QStringList nameFiltersFor(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : patterns)
            p = p.trimmed();
        filters << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' '))
                + QLatin1Char(')');
    }
    return filters;
}

void configureFileDialog(QFileDialog& dialog, const ChooserProperties& properties)
{
    dialog.setWindowTitle(properties.DialogTitle);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Without must-exist the chooser also takes the name of a file still to be made.
    const bool mustExist = (properties.Flags & ChooserFlags::FileMustExist) != 0;
    dialog.setFileMode(mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // A desktop's own Open dialog may refuse a name that does not exist yet; Qt's takes it.
    dialog.setOption(QFileDialog::DontUseNativeDialog, !mustExist);
    // The patterns stay out of sight: a filter shows its description as the form gives it.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    const QStringList filters = nameFiltersFor(properties.Filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(properties.DefaultExt);
    // A folder that is not set, or does not exist, gives the working directory.
    const QString folder = properties.InitDir;
    dialog.setDirectory(
        !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::currentPath());
    if (!properties.FileName.isEmpty())
        dialog.selectFile(properties.FileName);
}

void CommonDialog::ShowOpen(QWidget* parent)
{
    if (scripted) {
        const ScriptedCommonDialog::Answer a
            = scripted->answer(ScriptedCommonDialog::Kind::Open, *this);
        if (a.cancel)
            return cancelled(*this);
        FileName = a.fileName;
        return;
    }
    QFileDialog dialog(parent);
    configureFileDialog(dialog, *this);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return cancelled(*this);
    FileName = QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

void CommonDialog::ShowColor(QWidget* parent)
{
    if (scripted) {
        const ScriptedCommonDialog::Answer a
            = scripted->answer(ScriptedCommonDialog::Kind::Color, *this);
        if (a.cancel)
            return cancelled(*this);
        Color = a.color;
        return;
    }
    const QColor initial
        = (Flags & ChooserFlags::RgbInit) ? colorFromValue(Color) : QColor(Qt::black);
    QColorDialog dialog(initial, parent);
    if (!DialogTitle.isEmpty())
        dialog.setWindowTitle(DialogTitle);
    if (dialog.exec() != QDialog::Accepted)
        return cancelled(*this);
    Color = valueFromColor(dialog.selectedColor());
}

QColor colorFromValue(qint32 value)
{
    const auto v = static_cast<quint32>(value);
    return QColor(static_cast<int>(v & 0xff), static_cast<int>((v >> 8) & 0xff),
        static_cast<int>((v >> 16) & 0xff));
}

qint32 valueFromColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16);
}

} // namespace lumora
