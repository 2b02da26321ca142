#include "form1.h"

#include "app.h"
#include "captionlabel.h"
#include "errors.h"
#include "filesystem.h"
#include "firstrun.h"
#include "lmreg.h"
#include "lmset.h"
#include "module1.h"
#include "msgbox.h"
#include "options.h"
#include "otherscreens.h"
#include "screencover.h"
#include "settingsplace.h"
#include "showposition.h"
#include "slideshow.h"
#include "timer.h"
#include "twips.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace lumora {

namespace {

/// The notice's colours: contrast 16:1.
const QColor noticeBackground(0x20, 0x20, 0x20);
const QColor noticeText(Qt::white);

// A running show keeps the picture it reached at most this often, and once more as it ends: a
// show killed outright loses a minute at most.
constexpr qint64 keepPositionEveryMs = 60000;

} // namespace

Form1::Startup Form1::fromProgram()
{
    Startup startup {App::path(), App::command(), [] { return App::prevInstance(); }};
    startup.stateFolder = filesystem::userStateFolder();
    return startup;
}

Form1::Form1(Startup startup)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_startup(std::move(startup)), tmrDisplay(new Timer(this)), tmrExit(new Timer(this))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("lumora"));
    setAutoFillBackground(true);
    applyBackground();
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);

    tmrDisplay->setObjectName(QStringLiteral("tmrDisplay"));
    tmrDisplay->setInterval(options::interval.fallback);
    tmrExit->setObjectName(QStringLiteral("tmrExit"));
    connect(tmrDisplay, &Timer::timeout, this, &Form1::tmrDisplay_Timer);
    connect(tmrExit, &Timer::timeout, this, &Form1::tmrExit_Timer);

    const auto px = [this](float twips) { return Twips::toPixels(twips, screen()); };
    // The pictures first, so the caption and the About button stay above them.
    m_screen = std::make_unique<ScreenShow>(*this, m_startup.decoding, tmrDisplay);
    connect(m_screen.get(), &ScreenShow::framed, this, &Form1::applyFrame);
    connect(m_screen.get(), &ScreenShow::pictureShown, this, &Form1::pictureOnScreen);

    Label1 = new CaptionLabel(QStringLiteral("Label1"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont captionFont(QStringLiteral("MS Sans Serif"));
    captionFont.setStyleHint(QFont::SansSerif);
    captionFont.setPointSizeF(13.5);
    captionFont.setBold(true);
    Label1->setFont(captionFont);
    // Titles, paths and captions come from the settings file: shown as typed, never as markup.
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The window's button-face background would make the text take the button-text colour.
    Label1->setForegroundRole(QPalette::WindowText);
    Label1->resize(px(layout::labelDesignWidth), px(layout::labelDesignHeight));
    QPalette captionPalette = Label1->palette();
    captionPalette.setColor(QPalette::WindowText, Qt::red);
    Label1->setPalette(captionPalette);

    // What the show says instead of a caption when it has nothing to show: light on dark over
    // the whole window, readable whatever the caption's colour.
    m_notice = new CaptionLabel(QString(), this);
    m_notice->setObjectName(QStringLiteral("notice"));
    m_notice->setFont(captionFont);
    m_notice->setTextFormat(Qt::PlainText);
    m_notice->setWordWrap(true);
    m_notice->setAlignment(Qt::AlignCenter);
    m_notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_notice->setAutoFillBackground(true);
    // Its own roles: it would take the window's button face and button text.
    m_notice->setBackgroundRole(QPalette::Window);
    m_notice->setForegroundRole(QPalette::WindowText);
    QPalette noticePalette = m_notice->palette();
    noticePalette.setColor(QPalette::Window, noticeBackground);
    noticePalette.setColor(QPalette::WindowText, noticeText);
    m_notice->setPalette(noticePalette);
    m_notice->hide();

    cmdOK = new QPushButton(tr("About"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->resize(px(layout::buttonSize), px(layout::buttonSize));
    cmdOK->setMouseTracking(true);
    cmdOK->installEventFilter(this);
    connect(cmdOK, &QPushButton::clicked, this, &Form1::cmdOK_Click);
    m_screen->setOverlays({Label1, cmdOK});
}

Form1::~Form1() = default;

void Form1::Form_Load()
{
    tmrExit->setInterval(1);
    tmrExit->setEnabled(false);
    Label1->setText(QString());
    App::chDir(m_startup.folder);
    // A host runs one copy on each of its screens and one in its preview beside them.
    if (watchesInput() && m_startup.anotherCopy && m_startup.anotherCopy()) {
        unload();
        return;
    }
    cmdOK->hide();

    if (m_startup.host) {
        // A child of the host's window, filling it; the host stacks, maps and unmaps it.
        winId();
        windowHandle()->setParent(m_startup.host);
        setGeometry(QRect(QPoint(), m_startup.hostSize));
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // At the screen's top-left corner and exactly its size, set explicitly: without a
        // window manager nothing else would place or size the window.
        setGeometry(screen->geometry());
    }

    // The host's window is there to show the show in, whatever the command line's switch.
    const slideshow::RunMode mode
        = watchesInput() ? slideshow::parseSwitch(m_startup.command) : slideshow::RunMode::Show;
    try {
        m_settingsFile = settingsplace::settingsFile(m_startup.folder);
        Module1::loadSettings(m_settingsFile);
    } catch (const Error& e) {
        // The show says why over the whole window and ends on any input as it always does: a
        // message box there would hold a saver started on idle time until someone pressed
        // Enter, and inside a host's window no one could answer one. Screen Saver Settings'
        // Settings button on a first run: the dialog opens on its defaults, as lumorasetup
        // does, and its Save makes the file.
        if (mode == slideshow::RunMode::Show
            || (mode == slideshow::RunMode::Configure && !m_settingsFile.isEmpty()
                && !QFileInfo::exists(m_settingsFile)))
            m_settingsError = e.description();
        // A first run: the message says how to make the file it names.
        else if (!m_settingsFile.isEmpty() && !QFileInfo::exists(m_settingsFile))
            throw Error(
                e.number(), e.description() + QStringLiteral("\n\n") + firstrun::noFileHint());
        else
            throw;
    }

    applyBackground();

    // Both layouts want the window at the screen's corner, where it already is; that corner is
    // not the desktop's origin when the primary screen is not the top-left one.
    m_list = std::make_shared<show::ShowList>(
        Module1::settings, show::ShowList::Lines::PicturesAndFolders);
    // A show that keeps its place goes on from the last one's, or from its start when none
    // was kept: a shuffled one then deals rounds the next show can deal again.
    if (continues())
        m_continueAfter
            = showposition::read(m_startup.stateFolder, m_settingsFile).value_or(show::Reached {});
    m_screen->restart(m_list, m_continueAfter);
    m_screen->apply(show::Step::Unchanged);

    switch (mode) {
    case slideshow::RunMode::Configure:
        // A dialog that fails is skipped and the window unloaded all the same, but the user
        // who asked for it is told why it did not open.
        try {
            if (m_startup.configure) {
                m_startup.configure(m_startup.folder);
            } else {
                lmset dialog(m_startup.folder);
                dialog.exec();
            }
        } catch (const Error& e) {
            MsgBox(e.description());
        } catch (const std::exception& e) {
            MsgBox(QString::fromLocal8Bit(e.what()));
        }
        unload();
        return;
    case slideshow::RunMode::Show:
        runShow();
        return;
    case slideshow::RunMode::Preview:
    case slideshow::RunMode::Other:
        unload();
        return;
    }
}

void Form1::runShow()
{
    Module1::slideIndex = 0;
    // The display time the user chose, read once when the show starts.
    tmrDisplay->setInterval(options::displayIntervalMs(Module1::settings.intervalMs));
    // With no settings or no pictures there is nothing to show but the reason.
    const bool ticking = m_settingsError.isEmpty() && Module1::settings.imageCount() > 0;
    if (!ticking)
        showNotice();
    tmrDisplay->setEnabled(ticking);
    // The first tick comes at once: picture 1 decodes while the window maps, and is shown the
    // moment it is ready.
    if (ticking)
        tmrDisplay_Timer();
    // The host owns the pointer in its window.
    if (watchesInput())
        setCursor(Qt::BlankCursor);
    bool first = watchesInput();
    if (first) {
        if (QScreen* primary = QGuiApplication::primaryScreen())
            coverScreen(*this, *primary, CoverRole::Show);
    }
    do {
        show();
        if (first) {
            // Without a window manager nothing else gives the new window the keyboard; the grab
            // keeps every key for the show when another window takes the focus.
            activateWindow();
            setFocus();
            grabKeyboard();
            // The other screens go black; a host's window is one screen's worth.
            m_otherScreens = std::make_unique<OtherScreenWindows>(*this,
                Module1::settings.extras.otherScreens == Module1::OtherScreens::Pictures,
                m_startup.decoding, [this](ScreenShow& screen, int ahead) {
                    screen.restart(m_list, m_continueAfter, ahead);
                });
            followPrimaryScreen();
            first = false;
        }
        tmrDisplay->setEnabled(ticking);
        // Sleeps until the next event instead of spinning; the flag is tested after each pass.
        App::doEvents(true);
    } while (m_exitFlag == 0);
    releaseKeyboard();
    tmrDisplay->setEnabled(false);
    // Whatever is decoding gives up at its next check, so the program can end at once.
    m_screen->stopDecoding();
    keepPosition();
    tmrExit->setEnabled(true);
}

bool Form1::continues() const
{
    using Module1::Continue;
    const Continue choice = Module1::settings.extras.continueShow;
    return !m_startup.stateFolder.isEmpty() && m_settingsError.isEmpty()
        && (choice == Continue::On || (choice == Continue::WhenHosted && m_startup.host));
}

void Form1::keepPosition()
{
    if (!m_reached)
        return;
    try {
        showposition::write(m_startup.stateFolder, m_settingsFile, *m_reached);
    } catch (const Error&) {
        // The show itself is unharmed: the next one starts at the beginning.
    }
    m_reached.reset();
    m_sinceKept.start();
}

void Form1::applyBackground()
{
    // Black until the show first has something to show: the button face painted while the
    // first picture decodes would flash a light window before it.
    if (!m_backgroundShown || Module1::settings.extras.background == Module1::Background::Black) {
        // The About button keeps its own face.
        QPalette black = palette();
        black.setColor(QPalette::Window, Qt::black);
        setPalette(black);
        setBackgroundRole(QPalette::Window);
    } else {
        // No colour of its own: where no picture covers it, the window shows the button face.
        setPalette(QPalette());
        setBackgroundRole(QPalette::Button);
    }
}

void Form1::showBackground()
{
    if (m_backgroundShown)
        return;
    m_backgroundShown = true;
    applyBackground();
}

void Form1::showNotice()
{
    using firstrun::Reason;
    const Reason reason = m_settingsError.isEmpty() ? Reason::NoPictures
        : QFileInfo::exists(m_settingsFile)         ? Reason::Unreadable
                                                    : Reason::NoFile;
    m_notice->setText(firstrun::notice(reason, m_settingsFile, m_settingsError));
    showBackground();
    Label1->hide();
    placeNotice();
    m_notice->show();
    m_notice->raise();
}

void Form1::placeNotice()
{
    m_notice->setGeometry(rect());
    const int margin = width() / 20;
    m_notice->setContentsMargins(margin, margin, margin, margin);
}

void Form1::scaleCaption()
{
    const layout::CaptionBox& box = m_screen->state().frame().captionBox;
    for (QLabel* label : {static_cast<QLabel*>(Label1), static_cast<QLabel*>(m_notice)}) {
        if (label->font().pointSizeF() == box.points)
            continue;
        QFont font = label->font();
        font.setPointSizeF(box.points);
        label->setFont(font);
    }
    Label1->resize(Twips::toPixels(QRectF(QPointF(), box.size), screen()).size());
}

void Form1::followPrimaryScreen()
{
    const auto cover = [this] {
        if (QScreen* primary = QGuiApplication::primaryScreen()) {
            disconnect(m_screenWatch);
            m_screenWatch = connect(
                primary, &QScreen::geometryChanged, this, [this, primary] { follow(*primary); });
            follow(*primary);
        }
    };
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, cover);
    cover();
}

void Form1::unload()
{
    m_otherScreens.reset();
    tmrDisplay->setEnabled(false);
    m_screen->stop();
    tmrExit->setEnabled(false);
    hide();
    if (!m_loaded)
        return;
    m_loaded = false;
    Q_EMIT unloaded();
}

void Form1::applyFrame(show::Step step)
{
    const show::Frame& frame = m_screen->state().frame();
    // The first frame with something in it takes the background, in the same paint as its
    // pictures.
    if (step != show::Step::Unchanged && step != show::Step::Waiting)
        showBackground();
    // A start-up that could not read the settings says why in the caption, and nothing else.
    const bool ownCaption = !m_settingsError.isEmpty();
    if (step != show::Step::Unchanged && !ownCaption)
        Label1->setText(frame.caption);
    if (!frame.captionVisible)
        Label1->hide();
    if (step == show::Step::Failed)
        return;
    scaleCaption();
    const QScreen* shown = screen();
    Label1->move(Twips::toPixels(frame.captionTopLeft.x(), shown),
        Twips::toPixels(frame.captionTopLeft.y(), shown));
    if (frame.captionColor) {
        QPalette palette = Label1->palette();
        palette.setColor(QPalette::WindowText, slideshow::colorFromBgr(*frame.captionColor));
        Label1->setPalette(palette);
    }
    cmdOK->move(
        Twips::toPixels(frame.button.left, shown), Twips::toPixels(frame.button.top, shown));
    // Inside a host's window nobody could press it: the host takes the input.
    const bool completed = step == show::Step::Shown || step == show::Step::Empty;
    if (completed && frame.buttonShown && watchesInput()) {
        cmdOK->show();
        cmdOK->setFocus();
    }
}

void Form1::tmrDisplay_Timer()
{
    if (m_otherScreens)
        m_otherScreens->tick();
    if (m_screen->tick() == show::Step::Empty)
        Module1::slideIndex = 0;
}

void Form1::pictureOnScreen()
{
    const show::ShowState& state = m_screen->state();
    Module1::slideIndex = state.slideIndex();
    if (continues() && state.slideIndex() > 0) {
        m_reached = state.reached();
        if (!m_sinceKept.isValid() || m_sinceKept.elapsed() >= keepPositionEveryMs)
            keepPosition();
    }
    Q_EMIT pictureShown();
}

void Form1::tmrTransition_Timer()
{
    m_screen->nextFrame();
}

void Form1::relayout()
{
    m_screen->relayout();
}

void Form1::endShow()
{
    stopLoop();
    // A modal panel or message box holds the show's loop inside its own until it closes.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window != this && window->isModal() && window->isVisible())
            window->close();
    }
}

void Form1::hostResized(QSize size)
{
    fitTo(QRect(QPoint(), size));
}

void Form1::follow(QScreen& screen)
{
    // Where the compositor places and sizes windows, the show asks for the screen's output and
    // lays itself out when the new size arrives.
    if (windowSystemPlacesWindows())
        coverScreen(*this, screen, CoverRole::Show);
    else
        fitTo(screen.geometry());
}

void Form1::fitTo(const QRect& geometry)
{
    if (geometry == this->geometry())
        return;
    setGeometry(geometry);
    placeNotice();
    relayout();
}

void Form1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The compositor's size (Wayland) comes when it says so, not when the show asks.
    if (watchesInput() && windowSystemPlacesWindows() && m_screen
        && event->size() != event->oldSize()) {
        placeNotice();
        relayout();
    }
}

void Form1::stopLoop()
{
    m_exitFlag = -1;
    // The show's loop sleeps until the next event. Qt on Windows hands the mouse's input over
    // at the start of a pass, before that sleep: without a wake-up the show would end only
    // when some later event came.
    App::wakeUp();
}

void Form1::tmrExit_Timer()
{
    unload();
}

void Form1::cmdOK_Click()
{
    stopLoop();
    // The panel takes its own keys.
    releaseKeyboard();
    lmreg panel;
    panel.exec();
}

void Form1::Form_Click()
{
    stopLoop();
}

void Form1::Form_KeyDown(int, Qt::KeyboardModifiers)
{
    stopLoop();
}

void Form1::Form_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, float, float)
{
    stopLoop();
}

void Form1::Form_MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, float x, float y)
{
    if (m_lastX == 0 && m_lastY == 0) {
        m_lastX = x;
        m_lastY = y;
        return;
    }
    if (x != m_lastX || y != m_lastY)
        stopLoop();
}

namespace {

/// Space and Enter press a focused button.
bool pressesButton(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Space || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

} // namespace

bool Form1::event(QEvent* event)
{
    // Tab would move the focus before any key handler saw it; it is a key like any other.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::event(event);
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cmdOK) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (pressesButton(*key)) {
                if (!key->isAutoRepeat())
                    cmdOK->click();
            } else {
                Form_KeyDown(key->key(), key->modifiers());
            }
            return true;
        }
        if (event->type() == QEvent::MouseMove) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPointF p = cmdOK->mapTo(this, mouse->position());
            Form_MouseMove(mouse->buttons(), mouse->modifiers(),
                static_cast<float>(Twips::fromPixels(p.x(), screen())),
                static_cast<float>(Twips::fromPixels(p.y(), screen())));
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::keyPressEvent(QKeyEvent* event)
{
    if (!watchesInput())
        return;
    // Under the keyboard grab the keys meant for the About button, which each tick focuses,
    // arrive here.
    if (cmdOK->isVisible() && pressesButton(*event)) {
        if (!event->isAutoRepeat())
            cmdOK->click();
        return;
    }
    Form_KeyDown(event->key(), event->modifiers());
}

void Form1::mousePressEvent(QMouseEvent* event)
{
    if (!watchesInput())
        return;
    Form_MouseDown(event->button(), event->modifiers(),
        static_cast<float>(Twips::fromPixels(event->position().x(), screen())),
        static_cast<float>(Twips::fromPixels(event->position().y(), screen())));
}

void Form1::mouseReleaseEvent(QMouseEvent*)
{
    if (!watchesInput())
        return;
    Form_Click();
}

void Form1::mouseMoveEvent(QMouseEvent* event)
{
    if (!watchesInput())
        return;
    Form_MouseMove(event->buttons(), event->modifiers(),
        static_cast<float>(Twips::fromPixels(event->position().x(), screen())),
        static_cast<float>(Twips::fromPixels(event->position().y(), screen())));
}

void Form1::wheelEvent(QWheelEvent*)
{
    if (!watchesInput())
        return;
    // A turn of the wheel is a sign of the user too.
    stopLoop();
}

} // namespace lumora
