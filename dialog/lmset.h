#pragma once

#include "commondialog.h"
#include "optiontable.h"

#include <QDialog>
#include <QPointer>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidgetItem;
class QPushButton;

namespace lumora {

namespace Module1 {
struct Settings;
}
namespace show {
class ShowList;
}

class HelpWindow;
class ImageControl;
class PictureWorker;
class ListBox;
class TextBox;

/// The help text Help opens: `preferred` when it exists, else the one installed with the
/// programs in `programFolder` (share/lumora beside their bin/ folder, or beside them, as on
/// Windows), in the first of `languages` that has one (helptext::installedFile); `preferred`
/// when neither is there.
[[nodiscard]] QString helpFileFor(
    const QString& programFolder, const QString& preferred, const QStringList& languages = {});

/// The settings dialog: edits the settings record in place, saves it to the current file and
/// opens other option sets.
class lmset : public QDialog
{
    Q_OBJECT
public:
    /// The dialog of the running program, whose folder holds "lumora.ini".
    explicit lmset(QWidget* parent = nullptr);
    /// The dialog as if the program lay in `programFolder`.
    explicit lmset(QString programFolder, QWidget* parent = nullptr);
    ~lmset() override;

    /// The settings file the dialog edits: "lumora.ini" or the full path of an option set.
    [[nodiscard]] const QString& currentFile() const { return m_currentFile; }
    /// The picture in the preview, from 1; 0 when the preview is empty after the last removal.
    [[nodiscard]] int currentImage() const { return m_currentImage; }

    void setOptions(const QString& fname);
    void showImageList();
    void showimage(int i);
    /// True while the preview's picture is still decoding.
    [[nodiscard]] bool previewPending() const;

    void chkAspect_Click();
    void chkTitle_Click();
    void chkTile_Click();
    void txtTitle_Change();
    void txtInterval_Change();
    void Command1_Click();
    void cmdHelp_Click();
    void cmdExit_Click();
    void cmdAddImage_Click();
    /// Adds a folder as one line, which stands for the pictures under it at each show.
    void cmdAddFolder_Click();
    void List1_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void List1_KeyDown(int KeyCode, Qt::KeyboardModifiers Shift);
    void cmdSave_Click();
    /// Opens the dialog of the show's extras.
    void cmdMore_Click();
    void Text1_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createControls();
    /// Lines up what the designed rectangles leave free: labels level with their boxes, one
    /// button height, whole rows in the list.
    void tidyLayout();
    /// Shrinks the font of a label or button whose translated text would be cut off.
    void fitTexts();
    void Form_Load();
    /// Shows the record in the controls; filling a control counts as an edit of it.
    void fillControls();
    /// Where a settings file name points: bare names lie in the program's folder.
    [[nodiscard]] QString filePath(const QString& fname) const;
    /// Shows CMDimage as an Open dialog: the chosen path, or nothing on Cancel or failure.
    [[nodiscard]] std::optional<QString> chooseFile();
    /// Appends the chosen pictures, and those in the chosen folders, in order; stops at a name
    /// the settings file cannot keep, keeping what came before.
    void addPictures(const QStringList& chosen);
    /// The list's row for line `text`: a picture's path, or a folder with its picture count.
    void describeRow(QListWidgetItem& item, const QString& text);
    /// The pictures under a folder line, read off the dialog's thread and kept while the
    /// dialog is open; the rows and the preview are brought up to date once they are known.
    /// Null until the folder has been read.
    const show::ShowList* folderPictures(const QString& folder);
    /// Starts reading the folders that wait, a few at a time.
    void readFolders();
    void folderRead(const QString& folder);
    /// Saves the record to `fname`, first keeping a file there that could not be read beside
    /// it. Returns the sentence that says where it was kept, or nothing.
    QString saveKeepingUnread(const QString& fname);

    QString m_programFolder;
    /// The file "lumora.ini" names: beside the programs or in the user's folder.
    QString m_settingsFile;
    QString m_currentFile;
    int m_currentImage = 0;
    /// The interval kept while the box holds text that is not a number.
    qint32 m_lastValidInterval = options::interval.fallback;
    /// Files that failed to load, by full path: the first save over one keeps its bytes.
    QSet<QString> m_unreadFiles;

    QLabel* Label1 = nullptr;
    TextBox* Text1 = nullptr;
    QLabel* C = nullptr;
    TextBox* txtTitle = nullptr;
    QLabel* Label2 = nullptr;
    TextBox* txtInterval = nullptr;
    QPushButton* Command1 = nullptr;
    QLabel* Label3 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QCheckBox* chkAspect = nullptr;
    QCheckBox* chkTitle = nullptr;
    QCheckBox* chkTile = nullptr;
    ListBox* List1 = nullptr;
    ImageControl* Image1 = nullptr;
    /// Decodes the preview off the dialog's thread: the list answers while a big file decodes.
    std::unique_ptr<PictureWorker> m_previewWorker;
    QPushButton* cmdAddImage = nullptr;
    QPushButton* cmdAddFolder = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdMore = nullptr;
    CommonDialog CommonDialog1;
    CommonDialog CMDimage;
    /// Help's own window while it is open.
    QPointer<HelpWindow> m_helpWindow;
    /// The folder chooser of Add folder, apart from CMDimage, whose settings other handlers
    /// rely on.
    CommonDialog CMDfolder;
    struct FolderRead
    {
        std::unique_ptr<Module1::Settings> line;
        std::unique_ptr<show::ShowList> pictures;
    };
    std::map<QString, FolderRead> m_folders;
    std::deque<QString> m_foldersToRead;
    int m_foldersReading = 0;
};

} // namespace lumora
