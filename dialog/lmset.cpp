#include "lmset.h"

#include "app.h"
#include "cmnfunc.h"
#include "controls.h"
#include "errors.h"
#include "extras.h"
#include "filewrite.h"
#include "helptext.h"
#include "helpwindow.h"
#include "module1.h"
#include "msgbox.h"
#include "options.h"
#include "pictureformat.h"
#include "picturelist.h"
#include "pictureworker.h"
#include "settingsplace.h"
#include "shell.h"
#include "showlist.h"
#include "slideshow.h"
#include "twips.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTranslator>
#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace lumora {

namespace {

const QString settingsFileName = settingsplace::fileName();
const QString helpFile = QStringLiteral("/zorvik/images/lumorahlp.TXT");
const QString pictureFolder = QStringLiteral("/zorvik/images");
constexpr int versionMajor = 1;
constexpr int versionMinor = 36;
constexpr double clientWidth = 7890;
constexpr double clientHeight = 4800;

QFont dialogFont(double pointSize)
{
    QFont font;
    // The layout was drawn for a narrow face; where it is missing, the nearest in width comes
    // before the system's wider default, so "Interval" still fits its label.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
        QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
        QStringLiteral("DejaVu Sans Condensed")});
    font.setPointSizeF(pointSize);
    font.setWeight(QFont::Normal);
    return font;
}

/// The chooser's entry for every picture format read, before the one the form has always
/// shown, which would hide PNG, WebP, TIFF, HEIC, AVIF and .jpeg files.
QString allPicturesFilter()
{
    QStringList patterns;
    for (const QString& extension : pictureExtensions())
        patterns << QStringLiteral("*.") + extension;
    return QCoreApplication::translate("lumora::lmset", "All pictures (%1)")
               .arg(readableFormatsText())
        + QLatin1Char('|') + patterns.join(QLatin1Char(';')) + QLatin1Char('|');
}

/// Shows a progress dialog with Cancel once work on the dialog's thread has taken a second,
/// and keeps the window painted while it goes on.
class AddProgress
{
public:
    explicit AddProgress(QWidget* parent) : m_parent(parent) { m_clock.start(); }

    /// Reports `done` of `total` (0 while the total is not known yet); false once the user
    /// has pressed Cancel.
    bool step(const QString& label, qsizetype done, qsizetype total)
    {
        const qint64 now = m_clock.elapsed();
        if (now < 1000 || now - m_lastPump < 50)
            return !m_cancelled;
        m_lastPump = now;
        if (!m_dialog) {
            m_dialog = std::make_unique<QProgressDialog>(m_parent);
            m_dialog->setWindowModality(Qt::WindowModal);
            m_dialog->setMinimumDuration(0);
            m_dialog->setAutoReset(false);
            m_dialog->setAutoClose(false);
            m_dialog->show();
        }
        m_dialog->setLabelText(label);
        m_dialog->setRange(0, static_cast<int>(total));
        m_dialog->setValue(static_cast<int>(std::min(done, total)));
        QCoreApplication::processEvents();
        m_cancelled = m_dialog->wasCanceled();
        return !m_cancelled;
    }

    void close() { m_dialog.reset(); }

private:
    QWidget* m_parent;
    QElapsedTimer m_clock;
    qint64 m_lastPump = 0;
    bool m_cancelled = false;
    std::unique_ptr<QProgressDialog> m_dialog;
};

} // namespace

QString helpFileFor(
    const QString& programFolder, const QString& preferred, const QStringList& languages)
{
    if (QFileInfo(preferred).isFile())
        return QDir::cleanPath(preferred);
    const QString installed = helptext::installedFile(programFolder, languages);
    return installed.isEmpty() ? preferred : installed;
}

lmset::lmset(QWidget* parent) : lmset(App::path(), parent) { }

lmset::lmset(QString programFolder, QWidget* parent)
    : QDialog(parent), m_programFolder(std::move(programFolder))
{
    createControls();
    Form_Load();
}

lmset::~lmset() = default;

void lmset::createControls()
{
    setWindowTitle(tr("Zorvik Screensaver setup"));
    setFont(dialogFont(8.25));

    const auto label = [this](QLabel*& member, const char* name, const QString& text) {
        member = new QLabel(text, this);
        member->setObjectName(QLatin1String(name));
        member->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    };
    const auto textBox = [this](TextBox*& member, const char* name, const QString& text) {
        member = new TextBox(text, this);
        member->setObjectName(QLatin1String(name));
        // A box cuts what it shows at its length limit and hands the cut text back to the
        // record: no limit of its own, the settings file has one.
        member->setMaxLength(std::numeric_limits<int>::max());
    };
    const auto button
        = [](QPushButton*& member, QWidget* parent, const char* name, const QString& text) {
              member = new QPushButton(text, parent);
              member->setObjectName(QLatin1String(name));
              // A dialog's buttons default to taking Enter from anywhere, and the first one is
              // drawn as the default: here Enter only presses the button that has the focus.
              member->setAutoDefault(false);
          };

    label(Label1, "Label1", tr("File:"));
    textBox(Text1, "Text1", QStringLiteral("Text1"));
    Text1->setToolTip(tr("Click to edit other settings"));
    label(C, "C", tr("Caption"));
    textBox(txtTitle, "txtTitle", QStringLiteral("Text2"));
    label(Label2, "Label2", tr("Interval"));
    textBox(txtInterval, "txtInterval", QStringLiteral("Text2"));
    txtInterval->setToolTip(tr("Display time (1000 to 20000 msec)"));
    button(Command1, this, "Command1", tr("Caption color"));

    Frame1 = new QGroupBox(tr("Image Display"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    chkAspect = new QCheckBox(tr("Stretch to fit"), Frame1);
    chkAspect->setObjectName(QStringLiteral("chkAspect"));
    chkTitle = new QCheckBox(tr("Show Caption"), Frame1);
    chkTitle->setObjectName(QStringLiteral("chkTitle"));
    chkTile = new QCheckBox(tr("Tile images"), Frame1);
    chkTile->setObjectName(QStringLiteral("chkTile"));
    chkTile->setToolTip(tr("Cycles thru images, showing 4 onscreen"));

    List1 = new ListBox(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setToolTip(tr("Right click to delete an image"));
    // One row height for all rows keeps a list of thousands of paths quick to fill.
    List1->setUniformItemSizes(true);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    Image1 = new ImageControl(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The sample lies over the preview, transparent, as the caption lies over the show.
    label(Label3, "Label3", tr("Caption"));
    Label3->setAutoFillBackground(false);
    Label3->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label3->raise();

    button(cmdAddImage, this, "cmdAddImage", tr("Add image"));
    cmdAddImage->setToolTip(tr("Put another image in the list"));
    button(cmdAddFolder, this, "cmdAddFolder", tr("Add folder"));
    cmdAddFolder->setToolTip(
        tr("Put a folder in the list: each show takes the pictures it holds then"));
    // Outside the Tab chain, which stays as the dialog has always had it.
    cmdAddFolder->setFocusPolicy(Qt::ClickFocus);
    button(cmdSave, this, "cmdSave", tr("Save"));
    cmdSave->setToolTip(tr("Save curent settings"));
    button(cmdExit, this, "cmdExit", tr("Exit"));
    cmdExit->setToolTip(tr("Leave without saving changes"));
    button(cmdHelp, this, "cmdHelp", tr("Help"));
    button(cmdMore, this, "cmdMore", tr("&More..."));
    cmdMore->setToolTip(tr("Shuffle, transitions and other extras"));

    // What a screen reader says for the controls whose own text names nothing: each box is
    // named by its label (the label its buddy too), the list and the preview by what they hold.
    Label1->setBuddy(Text1);
    C->setBuddy(txtTitle);
    Label2->setBuddy(txtInterval);
    Text1->setAccessibleName(tr("File"));
    txtTitle->setAccessibleName(tr("Caption"));
    txtInterval->setAccessibleName(tr("Interval"));
    List1->setAccessibleName(tr("Pictures"));
    Image1->setAccessibleName(tr("Preview"));
    Label3->setAccessibleName(tr("Caption color sample"));

    struct Place
    {
        QWidget* control;
        double left, top, width, height;
        double fontSize; // 0: none of its own
        int tabIndex;
    };
    const std::vector<Place> places = {
        {Label1, 120, 240, 735, 495, 13.5, 2},
        {Text1, 1080, 240, 5655, 420, 12, 1},
        {C, 120, 1080, 975, 255, 12, 10},
        {txtTitle, 1080, 960, 5655, 420, 12, 9},
        {List1, 120, 1560, 5175, 1500, 9.75, 6},
        {Image1, 5520, 1560, 2175, 1575, 0, -1},
        {Label3, 5760, 1800, 1095, 375, 12, 15},
        {Frame1, 2040, 3240, 1935, 1335, 8.25, 4},
        {chkAspect, 120, 240, 1695, 375, 8.25, 11},
        {chkTitle, 120, 600, 1695, 255, 8.25, 12},
        {chkTile, 120, 960, 1695, 255, 8.25, 16},
        {cmdAddImage, 120, 3360, 1335, 495, 8.25, 3},
        {cmdAddFolder, 120, 3780, 1335, 375, 8.25, -1},
        {Label2, 4320, 3360, 975, 375, 12, 8},
        {txtInterval, 5160, 3360, 975, 375, 12, 7},
        {Command1, 6360, 3360, 1335, 375, 8.25, 14},
        {cmdHelp, 120, 4080, 1335, 495, 8.25, 13},
        {cmdSave, 5160, 4200, 1215, 375, 8.25, 5},
        // Last in the Tab chain, after the controls the dialog has always had.
        {cmdMore, 4080, 4200, 975, 375, 8.25, 17},
        {cmdExit, 6600, 4200, 1095, 375, 8.25, 0},
    };
    for (const Place& p : places) {
        p.control->setGeometry(Twips::toPixels(QRectF(p.left, p.top, p.width, p.height)));
        if (p.fontSize > 0)
            p.control->setFont(dialogFont(p.fontSize));
    }
    tidyLayout();
    // The layout was drawn for the English words; longer ones of a translation take a smaller
    // font where they would be cut off. Untranslated, every control keeps its designed font.
    if (!QCoreApplication::instance()->findChildren<QTranslator*>().isEmpty())
        fitTexts();

    // Keyboard focus follows the tab indexes; labels and the frame take none.
    std::vector<Place> order;
    std::copy_if(places.begin(), places.end(), std::back_inserter(order), [](const Place& p) {
        return p.tabIndex >= 0 && (p.control->focusPolicy() & Qt::TabFocus);
    });
    std::sort(order.begin(), order.end(),
        [](const Place& a, const Place& b) { return a.tabIndex < b.tabIndex; });
    for (size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1].control, order[i].control);

    setFixedSize(Twips::toPixels(clientWidth), Twips::toPixels(clientHeight));
    cmdExit->setFocus();

    connect(chkAspect, &QCheckBox::toggled, this, &lmset::chkAspect_Click);
    connect(chkTitle, &QCheckBox::toggled, this, &lmset::chkTitle_Click);
    connect(chkTile, &QCheckBox::toggled, this, &lmset::chkTile_Click);
    connect(txtTitle, &QLineEdit::textChanged, this, &lmset::txtTitle_Change);
    connect(txtInterval, &QLineEdit::textChanged, this, &lmset::txtInterval_Change);
    connect(Command1, &QPushButton::clicked, this, &lmset::Command1_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &lmset::cmdHelp_Click);
    connect(cmdExit, &QPushButton::clicked, this, &lmset::cmdExit_Click);
    connect(cmdAddImage, &QPushButton::clicked, this, &lmset::cmdAddImage_Click);
    connect(cmdAddFolder, &QPushButton::clicked, this, &lmset::cmdAddFolder_Click);
    connect(cmdSave, &QPushButton::clicked, this, &lmset::cmdSave_Click);
    connect(cmdMore, &QPushButton::clicked, this, &lmset::cmdMore_Click);
    connect(List1, &ListBox::mouseDown, this, &lmset::List1_MouseDown);
    connect(List1, &ListBox::keyDown, this, &lmset::List1_KeyDown);
    connect(Text1, &TextBox::clicked, this, &lmset::Text1_Click);
}

void lmset::fitTexts()
{
    for (QWidget* w : findChildren<QWidget*>()) {
        if (!qobject_cast<QLabel*>(w) && !qobject_cast<QAbstractButton*>(w))
            continue;
        // A push button's hint has a least width of the style's; its text needs only margins.
        const auto needed = [w] {
            if (const auto* b = qobject_cast<const QPushButton*>(w)) {
                return b->fontMetrics().horizontalAdvance(
                           QString(b->text()).remove(QLatin1Char('&')))
                    + 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
            }
            return w->sizeHint().width();
        };
        QFont font = w->font();
        while (needed() > w->width() && font.pointSizeF() > 6) {
            font.setPointSizeF(font.pointSizeF() - 0.5);
            w->setFont(font);
        }
    }
}

void lmset::tidyLayout()
{
    // Each control stays inside its designed rectangle; within it, the labels' text sits level
    // with the middle of its box.
    for (const auto& [label, box] :
        {std::pair<QLabel*, QWidget*> {Label1, Text1}, {C, txtTitle}, {Label2, txtInterval}}) {
        const QRect designed = label->geometry();
        const QRect boxRect = box->geometry();
        const int h = std::min(label->fontMetrics().height(), designed.height());
        const int top = std::clamp(
            boxRect.top() + (boxRect.height() - h) / 2, designed.top(), designed.bottom() + 1 - h);
        label->setGeometry(designed.left(), top, designed.width(), h);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    // One button height, the lowest the design gives; Add image keeps the top of its row (the
    // interval's), Help the bottom of its row (Save's and Exit's).
    const int buttonHeight = cmdSave->height();
    cmdAddImage->setGeometry(
        cmdAddImage->x(), cmdAddImage->y(), cmdAddImage->width(), buttonHeight);
    cmdHelp->setGeometry(cmdHelp->x(), cmdHelp->geometry().bottom() + 1 - buttonHeight,
        cmdHelp->width(), buttonHeight);

    // The list shows whole rows only: as many as its designed height holds.
    List1->addItem(QStringLiteral("/"));
    const int row = std::max(1, List1->sizeHintForRow(0));
    List1->clear();
    const int frame = 2 * List1->frameWidth();
    const int rows = std::max(1, (List1->height() - frame) / row);
    List1->resize(List1->width(), frame + rows * row);
}

QString lmset::filePath(const QString& fname) const
{
    // The working directory may have moved; "lumora.ini" always means the programs' own file.
    if (fname == settingsFileName)
        return m_settingsFile;
    return QDir::isAbsolutePath(fname) ? fname : QDir(m_programFolder).filePath(fname);
}

void lmset::Form_Load()
{
    try {
        App::chDir(m_programFolder);
    } catch (const Error&) {
        // Every settings file name is resolved against the program's folder anyway.
    }
    try {
        m_settingsFile = settingsplace::settingsFile(m_programFolder);
    } catch (const Error& e) {
        // The system-wide default cannot be read: said once; Save makes the user's own file.
        m_settingsFile = settingsplace::locate(m_programFolder);
        MsgBox(e.description());
    }
    setWindowTitle(windowTitle() + tr("  Version ") + QString::number(versionMajor)
        + QLatin1Char('.') + QString::number(versionMinor));
    try {
        setOptions(settingsFileName);
    } catch (const Error& e) {
        // A first run has no settings file yet: defaults, quietly. A file that is there but
        // cannot be read is reported once, and kept beside it before the first save over it.
        if (QFileInfo::exists(filePath(settingsFileName))) {
            m_unreadFiles.insert(filePath(settingsFileName));
            MsgBox(e.description());
        }
        Module1::settings = Module1::Settings {};
        fillControls();
    }
    m_currentImage = 1;
    showimage(m_currentImage);
}

void lmset::setOptions(const QString& fname)
{
    m_currentFile = fname;
    Module1::loadSettings(filePath(m_currentFile));
    m_unreadFiles.remove(filePath(m_currentFile));
    fillControls();
}

void lmset::fillControls()
{
    const Module1::Settings& s = Module1::settings;
    {
        const QSignalBlocker b1(chkAspect), b2(chkTitle), b3(chkTile), b4(txtTitle),
            b5(txtInterval);
        chkAspect->setChecked(s.stretchToFit.isTrue(true));
        chkTitle->setChecked(s.showCaption.isTrue(true));
        chkTile->setChecked(s.tileImages != 0);
        txtTitle->setText(s.titleText);
        const std::optional<qint32> ms = s.intervalMs.number();
        txtInterval->setText(ms ? QString::number(*ms) : s.intervalMs.fileForm());
    }
    // Filling a box is an edit of it: the record takes what the boxes now say, so an interval
    // out of range is clamped at once even when the box already showed the same text.
    chkAspect_Click();
    chkTitle_Click();
    chkTile_Click();
    txtTitle_Change();
    txtInterval_Change();

    QPalette palette = Label3->palette();
    const qint32 color = Module1::settings.captionColor;
    palette.setColor(QPalette::WindowText,
        color < 0 ? this->palette().color(QPalette::WindowText) : colorFromValue(color));
    Label3->setPalette(palette);

    cmnfunc::centerForm(*this);
    Text1->setText(m_currentFile);
    showImageList();
}

void lmset::showImageList()
{
    // One fill with painting held back: a long list appears at once.
    List1->setUpdatesEnabled(false);
    List1->clear();
    const QStringList& files = Module1::settings.imageFiles;
    List1->addItems(files);
    for (int i = 0; i < files.size(); ++i)
        if (picturelist::namesFolder(files[i]))
            describeRow(*List1->item(i), files[i]);
    List1->setUpdatesEnabled(true);
}

void lmset::describeRow(QListWidgetItem& item, const QString& text)
{
    if (!picturelist::namesFolder(text)) {
        item.setText(text);
        item.setIcon(QIcon());
        return;
    }
    const show::ShowList* pictures = folderPictures(text);
    const QString count = !pictures ? tr("counting pictures")
        : pictures->count() == 1    ? tr("1 picture")
                                    : tr("%L1 pictures").arg(pictures->count());
    item.setText(text + QStringLiteral("  (") + count + QLatin1Char(')'));
    item.setIcon(style()->standardIcon(QStyle::SP_DirIcon));
}

const show::ShowList* lmset::folderPictures(const QString& folder)
{
    FolderRead& read = m_folders[folder];
    if (!read.line) {
        read.line = std::make_unique<Module1::Settings>();
        read.line->imageFiles = QStringList {folder};
        read.line->imageCaptions = QStringList {QStringLiteral(" ")};
        m_foldersToRead.push_back(folder);
        readFolders();
    }
    return read.pictures && read.pictures->complete() ? read.pictures.get() : nullptr;
}

void lmset::readFolders()
{
    // A few at a time: a list of a thousand folders does not start a thousand threads.
    constexpr int atOnce = 4;
    while (m_foldersReading < atOnce && !m_foldersToRead.empty()) {
        const QString folder = m_foldersToRead.front();
        m_foldersToRead.pop_front();
        FolderRead& read = m_folders[folder];
        read.pictures = std::make_unique<show::ShowList>(
            *read.line, show::ShowList::Lines::PicturesAndFolders);
        ++m_foldersReading;
        connect(read.pictures.get(), &show::ShowList::grown, this, [this, folder] {
            if (!m_folders[folder].pictures->complete())
                return;
            --m_foldersReading;
            folderRead(folder);
            readFolders();
        });
    }
}

void lmset::folderRead(const QString& folder)
{
    const QStringList& files = Module1::settings.imageFiles;
    for (int i = 0; i < files.size() && i < List1->count(); ++i)
        if (files[i] == folder)
            describeRow(*List1->item(i), folder);
    if (m_currentImage >= 1 && m_currentImage <= files.size()
        && files[m_currentImage - 1] == folder)
        showimage(m_currentImage);
}

void lmset::showimage(int i)
{
    const Module1::Settings& s = Module1::settings;
    if (i < 1 || i > s.imageCount()) {
        if (m_previewWorker)
            m_previewWorker->cancel();
        Image1->setPicture(nullptr);
        Image1->setMessage(QString());
        return;
    }
    QString path = s.imageFiles[i - 1];
    FilePath file = s.picturePath(i);
    // A folder line shows its first picture, once the folder has been read.
    if (picturelist::namesFolder(path)) {
        const show::ShowList* pictures = folderPictures(path);
        const QString why = !pictures ? tr("Counting the pictures of %1")
            : pictures->count() == 0  ? tr("No pictures in %1")
                                      : QString();
        if (!why.isEmpty()) {
            if (m_previewWorker)
                m_previewWorker->cancel();
            Image1->setPicture(nullptr);
            Image1->setMessage(why.arg(QDir::toNativeSeparators(path)));
            return;
        }
        path = pictures->name(1);
        file = pictures->path(1);
    }
    // Made for the preview's own device pixels and drawn pixel for pixel.
    const QSize device
        = (Image1->size().toSizeF() * Image1->devicePixelRatioF()).toSize().expandedTo({1, 1});
    PictureWorker::Request request;
    request.path = std::move(file);
    request.bound = [device](QSize) { return device; };
    request.target = [device](QSize) { return device; };
    if (!m_previewWorker)
        m_previewWorker = std::make_unique<PictureWorker>();
    // A newer request supersedes this one: only the last picture asked for is shown.
    m_previewWorker->request(std::move(request), [this, path](const DecodeResult& result) {
        Image1->setPicture(result.picture);
        // An empty preview says why, in the words of the show's caption.
        const QString& title = Module1::settings.titleText;
        Image1->setMessage(result.picture ? QString()
                : result.error == ErrorNumber::FileNotFound
                ? slideshow::notFoundCaption(title, path)
                : slideshow::cannotBeShownCaption(title, path));
    });
}

bool lmset::previewPending() const
{
    return m_previewWorker && m_previewWorker->busy();
}

void lmset::chkAspect_Click()
{
    Module1::settings.stretchToFit = chkAspect->isChecked() ? 1 : 0;
}

void lmset::chkTitle_Click()
{
    Module1::settings.showCaption = chkTitle->isChecked() ? 1 : 0;
}

void lmset::chkTile_Click()
{
    Module1::settings.tileImages = chkTile->isChecked() ? 1 : 0;
}

void lmset::txtTitle_Change()
{
    Module1::settings.titleText = txtTitle->text();
}

void lmset::txtInterval_Change()
{
    // Text that is not a number keeps the last good interval; the box is left as typed.
    if (const std::optional<qint32> ms = options::intervalFromText(txtInterval->text()))
        m_lastValidInterval = *ms;
    Module1::settings.intervalMs = m_lastValidInterval;
}

void lmset::Command1_Click()
{
    CommonDialog1.CancelError = true;
    // Opens on the colour it returned last, not on the caption colour.
    CommonDialog1.Flags = ChooserFlags::RgbInit;
    try {
        CommonDialog1.ShowColor(this);
    } catch (const Error&) {
        return;
    }
    Module1::settings.captionColor = CommonDialog1.Color;
    QPalette palette = Label3->palette();
    palette.setColor(QPalette::WindowText, colorFromValue(CommonDialog1.Color));
    Label3->setPalette(palette);
}

void lmset::cmdHelp_Click()
{
#ifdef Q_OS_WIN
    // A viewer that cannot be started is not reported. Where the folder of pictures holds no
    // help text, the one installed with the programs is shown, in the user's language where
    // there is one (the saver in the system's folder finds it beside the installed programs).
    Shell::open(helpFileFor(
        settingsplace::sharedFolder(m_programFolder), helpFile, QLocale().uiLanguages()));
#else
    // The folder of pictures' own help text opens in the user's text viewer. Otherwise the
    // installed one, in the user's language, is shown here: a desktop may have no viewer set
    // for text at all, or one in a terminal that shows it hard-wrapped.
    if (QFileInfo(helpFile).isFile()) {
        Shell::open(helpFile);
        return;
    }
    if (!m_helpWindow) {
        m_helpWindow = new HelpWindow(
            helptext::installedFile(m_programFolder, QLocale().uiLanguages()), this);
        m_helpWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_helpWindow->show();
    m_helpWindow->raise();
    m_helpWindow->activateWindow();
#endif
}

void lmset::cmdExit_Click()
{
    close();
}

void lmset::keyPressEvent(QKeyEvent* event)
{
    // No button is the dialog's default or cancel button: Enter in a box presses no button, a
    // focused button takes it as it takes Space, and Esc does not throw the edits away.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
            button->click();
        event->accept();
        return;
    case Qt::Key_Escape:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void lmset::cmdAddImage_Click()
{
    CMDimage.MaxFileSize = 13000;
    CMDimage.CancelError = false;
    CMDimage.DefaultExt = QStringLiteral("bmp");
    CMDimage.DialogTitle = tr("Add images to screensaver list");
    CMDimage.FileName.clear();
    CMDimage.Filter = allPicturesFilter() + tr(" Image Files (bmp, jpg or gif)")
        + QStringLiteral("|*.bmp;*.gif;*.jpg");
    // Several pictures, or a whole folder, in one round through the chooser.
    CMDimage.Flags = ChooserFlags::FileMustExist | ChooserFlags::AllowMultiSelect;
    CMDimage.InitDir = pictureFolder;
    if (!chooseFile())
        return;
    addPictures(CMDimage.FileNames);
}

void lmset::cmdAddFolder_Click()
{
    CMDfolder.CancelError = false;
    CMDfolder.DialogTitle = tr("Add a folder to screensaver list");
    CMDfolder.Filter.clear();
    CMDfolder.Flags = ChooserFlags::PickFolder;
    if (CMDfolder.InitDir.isEmpty())
        CMDfolder.InitDir = pictureFolder;
    CMDfolder.FileName.clear();
    try {
        CMDfolder.ShowOpen(this);
    } catch (const Error&) {
        return;
    }
    if (CMDfolder.FileName.isEmpty())
        return;
    const QString folder = QDir::toNativeSeparators(QDir::cleanPath(CMDfolder.FileName));
    // Opens where the last folder came from.
    CMDfolder.InitDir = QFileInfo(folder).path();
    // A name that ends like a picture's would be taken for a picture by every show.
    if (!picturelist::namesFolder(folder)) {
        MsgBox((QFileInfo(folder).isDir()
                ? tr("%1 ends like the name of a picture, so the list would take it for one.\n"
                     "Rename the folder, or add its pictures with Add image.")
                : tr("%1 is not a folder."))
                   .arg(folder));
        return;
    }
    if (const std::optional<QString> why = picturelist::whyPathCannotBeKept(folder)) {
        MsgBox(tr("%1.\nThe folder was not added.").arg(*why));
        return;
    }
    Module1::Settings& s = Module1::settings;
    s.imageFiles.append(folder);
    s.imageCaptions.append(QStringLiteral(" "));
    auto* item = new QListWidgetItem(folder);
    describeRow(*item, folder);
    List1->addItem(item);
    m_currentImage = s.imageCount();
    showimage(m_currentImage);
}

void lmset::addPictures(const QStringList& chosen)
{
    AddProgress progress(this);
    const picturelist::Progress step
        = [&progress](const QString& label, qsizetype done, qsizetype total) {
              return progress.step(label, done, total);
          };
    // A folder stands for the pictures in it, with its subfolders' when the user wants them.
    const auto deep = [](const QString& folder) {
        return MsgBox(tr("%1 has folders in it. Add the pictures in them too?")
                          .arg(QDir::toNativeSeparators(folder)),
                   MsgBoxStyle::YesNo)
            == MsgBoxResult::Yes;
    };
    const std::optional<QStringList> paths = picturelist::expandChoice(chosen, deep, step);
    if (!paths)
        return;
    Module1::Settings& s = Module1::settings;
    const picturelist::Addition addition = picturelist::sortOut(*paths, step);
    progress.close();

    if (!addition.added.isEmpty()) {
        List1->setUpdatesEnabled(false);
        List1->addItems(addition.added);
        List1->setUpdatesEnabled(true);
        s.imageFiles.append(addition.added);
        s.imageCaptions.append(QStringList(addition.added.size(), QStringLiteral(" ")));
        m_currentImage = s.imageCount();
        showimage(m_currentImage);
    }
    if (const QString text = picturelist::report(addition); !text.isEmpty())
        MsgBox(text);
}

void lmset::List1_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int, int)
{
    const QModelIndexList selected = List1->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    Module1::Settings& s = Module1::settings;
    const int row = selected.constFirst().row();
    if (row >= s.imageCount())
        return;
    m_currentImage = row + 1;
    showimage(m_currentImage);
    if (button != Qt::RightButton)
        return;
    if (MsgBox(tr("Remove this image from screensaver"), MsgBoxStyle::YesNo) != MsgBoxResult::Yes)
        return;
    const int k = m_currentImage;
    s.imageFiles.removeAt(k - 1);
    s.imageCaptions.removeAt(k - 1);
    // The one row goes: a list of 200000 rows is not filled again for it.
    delete List1->takeItem(k - 1);
    if (m_currentImage > s.imageCount())
        m_currentImage = s.imageCount();
    showimage(m_currentImage);
}

void lmset::List1_KeyDown(int KeyCode, Qt::KeyboardModifiers Shift)
{
    // A key that moved the selection previews as a left press does; Delete asks as the right
    // button does.
    List1_MouseDown(KeyCode == Qt::Key_Delete ? Qt::RightButton : Qt::LeftButton, Shift, 0, 0);
}

QString lmset::saveKeepingUnread(const QString& fname)
{
    const QString path = filePath(fname);
    QString kept;
    // The file may be the only copy of a list that a newer tool or a hand edit damaged.
    if (m_unreadFiles.contains(path) && QFileInfo(path).isFile()) {
        const QString backup = path + QStringLiteral(".bak");
        const auto refuse = [&](const QString& why) {
            return Error(ErrorNumber::PathFileAccessError,
                tr("%1 could not be read, and was not saved over because it could not be kept: %2")
                    .arg(QDir::toNativeSeparators(path), why));
        };
        QFile old(path);
        if (!old.open(QIODevice::ReadOnly))
            throw refuse(old.errorString());
        const QByteArray bytes = old.readAll();
        if (old.error() != QFileDevice::NoError)
            throw refuse(old.errorString());
        try {
            writeFileAtomically(backup, bytes);
        } catch (const Error& e) {
            throw refuse(e.description());
        }
        kept = tr("\n\nThe file that could not be read was kept as %1")
                   .arg(QDir::toNativeSeparators(backup));
    }
    Module1::saveSettings(path);
    m_unreadFiles.remove(path);
    return kept;
}

void lmset::cmdMore_Click()
{
    // The extras are edited like the other options: in the record, stored by Save.
    ExtrasDialog extras(Module1::settings.extras, this);
    if (extras.exec() == QDialog::Accepted)
        Module1::settings.extras = extras.extras();
}

void lmset::cmdSave_Click()
{
    QString kept;
    try {
        kept = saveKeepingUnread(m_currentFile);
    } catch (const Error& e) {
        // Never claim a save that did not happen.
        MsgBox(e.description());
        return;
    }
    // The saver's file under any name: its own full path, or a link to it.
    if (settingsplace::sameFile(filePath(m_currentFile), m_settingsFile)) {
        MsgBox(tr("Current Screensaver options saved") + kept);
        return;
    }
    if (MsgBox(tr("%1 saved.  Also make this the current screen saver?").arg(m_currentFile) + kept,
            MsgBoxStyle::YesNo)
        == MsgBoxResult::Yes) {
        try {
            if (const QString keptToo = saveKeepingUnread(settingsFileName); !keptToo.isEmpty())
                MsgBox(tr("Current Screensaver options saved") + keptToo);
        } catch (const Error& e) {
            MsgBox(e.description());
        }
        return;
    }
    MsgBox(tr("%1 stored, but screen saver unchanged").arg(m_currentFile));
}

std::optional<QString> lmset::chooseFile()
{
    try {
        CMDimage.ShowOpen(this);
    } catch (const Error&) {
        return std::nullopt;
    }
    if (CMDimage.FileName.isEmpty())
        return std::nullopt;
    return CMDimage.FileName;
}

void lmset::Text1_Click()
{
    try {
        App::chDir(m_programFolder);
    } catch (const Error&) { }
    // Folder, must-exist rule and longest name stay as Add image last set them; one option
    // set is opened at a time.
    CMDimage.Flags &= ~ChooserFlags::AllowMultiSelect;
    CMDimage.CancelError = true;
    CMDimage.DefaultExt = QStringLiteral("csv");
    CMDimage.DialogTitle = tr("Open Screensaver Options");
    CMDimage.FileName.clear();
    CMDimage.Filter = tr(" Screensaver Option Files (*.csv)") + QStringLiteral("|*.csv");
    const std::optional<QString> chosen = chooseFile();
    if (!chosen)
        return;
    const QString& path = *chosen;
    try {
        setOptions(path);
    } catch (const Error& e) {
        // A set that does not exist yet is being named: the next Save creates it. One that
        // exists but cannot be read leaves everything as it was, and says why.
        if (QFileInfo::exists(filePath(path))) {
            m_unreadFiles.insert(filePath(path));
            MsgBox(e.description());
        }
    }
}

} // namespace lumora
