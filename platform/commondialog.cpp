#include "commondialog.h"

#include "colorchooser.h"
#include "errors.h"

#include <QAbstractItemView>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QStandardPaths>

namespace lumora {

namespace {
ScriptedCommonDialog* scripted = nullptr;

void cancelled(const ChooserProperties& properties)
{
    if (properties.CancelError)
        throw Error(ErrorNumber::Cancelled);
}

/// Qt's file dialog, which in ExistingFiles mode also takes a folder: Open on a folder picked
/// in the list hands the folder back. A folder typed into the name box is gone into, as every
/// chooser does, and so is one double-clicked.
class FileOrFolderDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const QStringList chosen = selectedFiles();
        if (fileMode() == QFileDialog::ExistingFiles && chosen.size() == 1
            && QFileInfo(chosen.constFirst()).isDir() && !typed()) {
            // QFileDialog's own accept would open the folder in the chooser.
            QDialog::accept(); // NOLINT(bugprone-parent-virtual-call)
            return;
        }
        QFileDialog::accept();
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QFileDialog::showEvent(event);
        QLineEdit* name = nameBox();
        if (!name || m_watching)
            return;
        m_watching = true;
        // Picking in the list fills the name box too, but never as an edit.
        connect(name, &QLineEdit::textEdited, this, [this] { m_edited = true; });
        if (auto* list = findChild<QAbstractItemView*>(QStringLiteral("listView")))
            connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
                if (QLineEdit* box = nameBox(); box && !box->hasFocus())
                    m_edited = false;
            });
    }

private:
    [[nodiscard]] QLineEdit* nameBox() const
    {
        return findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    }
    /// True when what Open takes was typed: the name box has the focus (Enter in it), or was
    /// edited since the last pick in the list.
    [[nodiscard]] bool typed() const
    {
        const QLineEdit* name = nameBox();
        return name && (name->hasFocus() || m_edited);
    }

    bool m_watching = false;
    bool m_edited = false;
};

/// Where a chooser opens when its folder is not there: the user's pictures, else the home
/// folder, else the working directory.
QString fallbackFolder()
{
    for (const QString& folder :
        {QStandardPaths::writableLocation(QStandardPaths::PicturesLocation), QDir::homePath()}) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::currentPath();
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
    const bool many = (properties.Flags & ChooserFlags::AllowMultiSelect) != 0;
    dialog.setFileMode(many ? QFileDialog::ExistingFiles
            : mustExist     ? QFileDialog::ExistingFile
                            : QFileDialog::AnyFile);
    if (properties.Flags & ChooserFlags::PickFolder) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
    }
#ifdef Q_OS_WIN
    // Windows' own chooser takes many files, a folder or a name still to be made, and speaks
    // the user's language.
    dialog.setOption(QFileDialog::DontUseNativeDialog, false);
#else
    // A desktop's own Open dialog may refuse a name that does not exist yet, and never hands
    // back a folder from a file chooser; Qt's does both.
    dialog.setOption(QFileDialog::DontUseNativeDialog, many || !mustExist);
#endif
    // The patterns stay out of sight: a filter shows its description as the form gives it.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    const QStringList filters = nameFiltersFor(properties.Filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(properties.DefaultExt);
    // A folder that is not set gives the working directory; one that does not exist, the
    // user's pictures.
    const QString folder = properties.InitDir;
    dialog.setDirectory(folder.isEmpty() ? QDir::currentPath()
            : QFileInfo(folder).isDir()  ? folder
                                         : fallbackFolder());
    if (!properties.FileName.isEmpty())
        dialog.selectFile(properties.FileName);
}

void CommonDialog::ShowOpen(QWidget* parent)
{
    QStringList chosen;
    if (scripted) {
        const ScriptedCommonDialog::Answer a
            = scripted->answer(ScriptedCommonDialog::Kind::Open, *this);
        if (a.cancel || a.fileNames.isEmpty())
            return cancelled(*this);
        chosen = a.fileNames;
    } else {
        FileOrFolderDialog dialog(parent);
        configureFileDialog(dialog, *this);
        if (dialog.exec() != QDialog::Accepted)
            return cancelled(*this);
        for (const QString& f : dialog.selectedFiles())
            chosen << QDir::toNativeSeparators(f);
        if (chosen.isEmpty())
            return cancelled(*this);
    }
    FileName = chosen.constFirst();
    FileNames = chosen;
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
    const bool rgbInit = (Flags & ChooserFlags::RgbInit) != 0;
    // The system's own chooser where it has one: in the user's language, with the custom
    // colours the user knows.
    const colorchooser::Answer system = colorchooser::choose(
        parent ? static_cast<quintptr>(parent->window()->winId()) : 0, Color, rgbInit);
    if (system.shown) {
        if (!system.color)
            return cancelled(*this);
        Color = *system.color;
        return;
    }
    const QColor initial = rgbInit ? colorFromValue(Color) : QColor(Qt::black);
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
