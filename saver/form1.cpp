#include "form1.h"

#include "app.h"
#include "blackout.h"
#include "captionlabel.h"
#include "errors.h"
#include "firstrun.h"
#include "lmreg.h"
#include "lmset.h"
#include "module1.h"
#include "options.h"
#include "settingsplace.h"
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
#include <cmath>

namespace lumora {

namespace {

/// What the worker needs to know of the window to size a picture for its cell, taken on the
/// window's thread: the worker reads no widget.
struct CellGeometry
{
    layout::TwipsRect window;
    double twipsPerPixel = 15;
    qreal devicePixelRatio = 1;
    QSize screenPixels;
    bool tile = false;
    bool stretch = true;
    qint16 tileIndex = 0;

    /// Device pixels of the cell a picture of `natural` pixels goes into; empty when it has
    /// no proportions to take.
    [[nodiscard]] QSize cellPixels(QSize natural) const
    {
        const auto w = static_cast<float>(natural.width() * twipsPerPixel);
        const auto h = static_cast<float>(natural.height() * twipsPerPixel);
        if (!(w > 0.0f) || !(h > 0.0f))
            return {};
        const layout::TwipsRect cell = tile
            ? layout::layoutTile(window, w, h, stretch, tileIndex).rect
            : layout::layoutSingle(window, w, h, stretch).cells[0];
        // As the cell is placed: its edges rounded to pixels.
        const auto px
            = [this](double t) { return static_cast<int>(std::lround(t / twipsPerPixel)); };
        const QSizeF logical(
            px(cell.left + cell.width) - px(cell.left), px(cell.top + cell.height) - px(cell.top));
        return (logical * devicePixelRatio).toSize();
    }
};

/// The notice's colours: contrast 16:1.
const QColor noticeBackground(0x20, 0x20, 0x20);
const QColor noticeText(Qt::white);

} // namespace

Form1::Startup Form1::fromProgram()
{
    return {App::path(), App::command(), [] { return App::prevInstance(); }};
}

Form1::Form1(Startup startup)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_startup(std::move(startup)), tmrDisplay(new Timer(this)), tmrExit(new Timer(this))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("lumora"));
    // No colour of its own: where no picture covers it, the window shows the button face.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);

    tmrDisplay->setObjectName(QStringLiteral("tmrDisplay"));
    tmrDisplay->setInterval(options::defaultIntervalMs);
    tmrExit->setObjectName(QStringLiteral("tmrExit"));
    connect(tmrDisplay, &Timer::timeout, this, &Form1::tmrDisplay_Timer);
    connect(tmrExit, &Timer::timeout, this, &Form1::tmrExit_Timer);

    const auto px = [](float twips) { return Twips::toPixels(twips); };
    // Created bottom to top; the caption and the About button stay above every picture.
    for (const int index : {1, 3, 2, 0}) {
        auto* cell = new ImageControl(this);
        // Every mouse event over a picture belongs to the show window's input watch.
        cell->setAttribute(Qt::WA_TransparentForMouseEvents);
        cell->setObjectName(QStringLiteral("Image1_%1").arg(index));
        Image1[static_cast<std::size_t>(index)] = cell;
    }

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

    cmdOK = new QPushButton(QStringLiteral("About"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->resize(px(layout::buttonSize), px(layout::buttonSize));
    cmdOK->setMouseTracking(true);
    cmdOK->installEventFilter(this);
    connect(cmdOK, &QPushButton::clicked, this, &Form1::cmdOK_Click);
}

Form1::~Form1() = default;

void Form1::stopDecoding()
{
    m_tickDue = false;
    m_next.reset();
    if (m_worker)
        m_worker->cancel();
}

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
    m_cellCount = 1;
    m_tileIndex = 0;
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

    const auto load = [this] {
        m_settingsFile = settingsplace::settingsFile(m_startup.folder);
        Module1::loadSettings(m_settingsFile);
    };
    if (watchesInput()) {
        try {
            load();
        } catch (const Error& e) {
            // A first run: the message says how to make the file it names.
            if (!m_settingsFile.isEmpty() && !QFileInfo::exists(m_settingsFile))
                throw Error(
                    e.number(), e.description() + QStringLiteral("\n\n") + firstrun::noFileHint());
            throw;
        }
    } else {
        try {
            load();
        } catch (const Error& e) {
            m_settingsError = e.description();
        }
    }

    // Both layouts want the window at the screen's corner, where it already is; that corner is
    // not the desktop's origin when the primary screen is not the top-left one.
    const bool tile = Module1::settings.tileImages != 0;
    const layout::StartLayout start = layout::startLayout(windowTwips(), tile);
    m_cellCount = start.cellCount;
    for (std::size_t i = 0; i < Image1.size(); ++i) {
        placeCell(static_cast<int>(i), start.cells[i]);
        // Tile cells show nothing until a picture reaches their quadrant.
        Image1[i]->setVisible(!tile);
    }
    if (!tile) {
        Label1->move(Twips::toPixels(start.labelLeft), Label1->y());
        Label1->resize(Twips::toPixels(start.labelWidth), Label1->height());
    }
    scaleCaption();

    // The host's window is there to show the show in, whatever the command line's switch.
    const slideshow::RunMode mode
        = watchesInput() ? slideshow::parseSwitch(m_startup.command) : slideshow::RunMode::Show;
    switch (mode) {
    case slideshow::RunMode::Configure:
        // A failure in the dialog is not the saver's to report.
        try {
            lmset dialog(m_startup.folder);
            dialog.exec();
        } catch (const std::exception&) { }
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
    do {
        show();
        if (first) {
            // Without a window manager nothing else gives the new window the keyboard; the grab
            // keeps every key for the show when another window takes the focus.
            activateWindow();
            setFocus();
            grabKeyboard();
            // The other screens go black; a host's window is one screen's worth.
            m_blackout = std::make_unique<Blackout>(*this);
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
    stopDecoding();
    tmrExit->setEnabled(true);
}

void Form1::showNotice()
{
    using firstrun::Reason;
    const Reason reason = m_settingsError.isEmpty() ? Reason::NoPictures
        : QFileInfo::exists(m_settingsFile)         ? Reason::Unreadable
                                                    : Reason::NoFile;
    m_notice->setText(firstrun::notice(reason, m_settingsFile, m_settingsError));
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
    const QScreen* screen = QGuiApplication::primaryScreen();
    const float scale
        = layout::captionScale(size().toSizeF(), screen ? screen->size().toSizeF() : QSizeF());
    for (QLabel* label : {static_cast<QLabel*>(Label1), static_cast<QLabel*>(m_notice)}) {
        QFont font = label->font();
        font.setPointSizeF(layout::captionDesignPoints * scale);
        label->setFont(font);
    }
    Label1->resize(Module1::settings.tileImages != 0
            ? Twips::toPixels(layout::labelDesignWidth * scale)
            : Label1->width(),
        Twips::toPixels(layout::labelDesignHeight * scale));
}

void Form1::followPrimaryScreen()
{
    const auto cover = [this] {
        if (QScreen* primary = QGuiApplication::primaryScreen()) {
            disconnect(m_screenWatch);
            m_screenWatch = connect(primary, &QScreen::geometryChanged, this,
                [this](const QRect& rect) { fitTo(rect); });
            fitTo(primary->geometry());
        }
    };
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, cover);
    cover();
}

void Form1::unload()
{
    m_blackout.reset();
    tmrDisplay->setEnabled(false);
    stopDecoding();
    tmrExit->setEnabled(false);
    hide();
    if (!m_loaded)
        return;
    m_loaded = false;
    Q_EMIT unloaded();
}

layout::TwipsRect Form1::windowTwips() const
{
    // Cells are children of the window, so the window's own origin is 0, 0.
    return {0, 0, static_cast<float>(Twips::fromPixels(width())),
        static_cast<float>(Twips::fromPixels(height()))};
}

void Form1::placeCell(int index, const layout::TwipsRect& rect)
{
    Image1[static_cast<std::size_t>(index)]->setGeometry(Twips::toPixels(rect.toRectF()));
}

void Form1::keepOverlaysInFront()
{
    Label1->raise();
    cmdOK->raise();
}

void Form1::placeOverlayControls()
{
    const layout::Overlays overlays = layout::placeOverlays(
        windowTwips(), static_cast<float>(Twips::fromPixels(Image1[0]->x())));
    Label1->move(
        Twips::toPixels(overlays.labelTopLeft.x()), Twips::toPixels(overlays.labelTopLeft.y()));
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::WindowText, slideshow::colorFromBgr(Module1::settings.captionColor));
    Label1->setPalette(palette);
    cmdOK->move(Twips::toPixels(overlays.button.left), Twips::toPixels(overlays.button.top));
}

void Form1::applyOverlays()
{
    placeOverlayControls();
    // Inside a host's window nobody could press it: the host takes the input.
    if (watchesInput()) {
        cmdOK->show();
        cmdOK->setFocus();
    }
}

void Form1::tmrDisplay_Timer()
{
    const Module1::Settings& s = Module1::settings;
    if (s.imageCount() <= 0) {
        // Nothing to index: say so, and how to add pictures.
        Module1::slideIndex = 0;
        Label1->setText(slideshow::emptyListCaption(s.titleText));
        if (!s.showCaption.isTrue(true))
            Label1->hide();
        applyOverlays();
        return;
    }
    if (!m_next) {
        // Still decoding: the picture on screen stays until the next one is ready, which is
        // then shown at once for its whole display time.
        m_tickDue = true;
        if (!m_worker || !m_worker->busy())
            requestNext();
        return;
    }
    showNext();
}

void Form1::showNext()
{
    const DecodeResult ready = std::move(*m_next);
    m_next.reset();
    showPicture(ready);
    requestNext();
}

void Form1::requestNext()
{
    const Module1::Settings& s = Module1::settings;
    const int next = slideshow::nextSlide(Module1::slideIndex, s.imageCount());
    if (next <= 0)
        return;
    CellGeometry geometry;
    geometry.window = windowTwips();
    geometry.twipsPerPixel = Twips::perPixel(screen());
    geometry.devicePixelRatio = devicePixelRatioF();
    geometry.screenPixels
        = (size().toSizeF() * geometry.devicePixelRatio).toSize().expandedTo({1, 1});
    geometry.tile = s.tileImages != 0;
    geometry.stretch = s.stretchToFit.isTrue(true);
    geometry.tileIndex = m_tileIndex;

    PictureWorker::Request request;
    request.path = s.picturePath(next);
    // Decoded no larger than its cell shows it, once the header has told its size; the
    // bound is in device pixels, as a high-density screen shows the cell.
    request.bound = [geometry](QSize natural) {
        const QSize cell = geometry.cellPixels(natural);
        return cell.isEmpty() ? geometry.screenPixels
                              : cell.expandedTo({1, 1}).boundedTo(geometry.screenPixels);
    };
    // Resampled once to its cell and painted pixel for pixel. A cell that runs far past the
    // screen (a panorama) keeps the decoded size, which covers the screen.
    request.target = [geometry](QSize natural) {
        const QSize cell = geometry.cellPixels(natural);
        const QSize most = geometry.screenPixels * 2;
        return cell.width() <= most.width() && cell.height() <= most.height() ? cell : QSize();
    };
    // However short the interval, the picture is shown once it is ready.
    if (!m_worker)
        m_worker = std::make_unique<PictureWorker>(m_startup.decoding);
    m_worker->request(std::move(request), [this](const DecodeResult& r) { pictureDecoded(r); });
}

void Form1::pictureDecoded(const DecodeResult& result)
{
    m_next = result;
    if (!m_tickDue)
        return;
    m_tickDue = false;
    showNext();
    // The display time counts from when the picture appeared.
    if (tmrDisplay->isEnabled()) {
        tmrDisplay->setEnabled(false);
        tmrDisplay->setEnabled(true);
    }
}

void Form1::showPicture(const DecodeResult& result)
{
    const Module1::Settings& s = Module1::settings;
    Module1::slideIndex = slideshow::nextSlide(Module1::slideIndex, s.imageCount());
    const QString path = s.imageFiles[Module1::slideIndex - 1];
    Label1->setText(slideshow::captionText(s, Module1::slideIndex));
    if (!s.showCaption.isTrue(true))
        Label1->hide();

    try {
        if (!result.picture)
            throw Error(result.error ? result.error : ErrorNumber::InvalidPicture);
        const bool tile = s.tileImages != 0;
        const bool stretch = s.stretchToFit.isTrue(true);
        const double k = Twips::perPixel(screen());
        const layout::TwipsRect window = windowTwips();
        PictureRef picture = result.picture;
        const auto h = static_cast<float>(picture->naturalSize.height() * k);
        const auto w = static_cast<float>(picture->naturalSize.width() * k);
        // Everything that can fail is done before the first cell changes, so a failed tick
        // leaves the previous picture on screen.
        if (!tile) {
            const layout::SingleLayout single = layout::layoutSingle(window, w, h, stretch);
            m_tpic = std::move(picture);
            for (ImageControl* cell : Image1)
                cell->hide();
            m_cellCount = single.cellCount;
            for (int i = 0; i < m_cellCount; ++i) {
                Image1[static_cast<std::size_t>(i)]->setPicture(m_tpic);
                placeCell(i, single.cells[static_cast<std::size_t>(i)]);
            }
            applyOverlays();
            for (int i = 0; i < m_cellCount; ++i)
                Image1[static_cast<std::size_t>(i)]->show();
        } else {
            const layout::TilePlacement placement
                = layout::layoutTile(window, w, h, stretch, m_tileIndex);
            m_tpic = std::move(picture);
            ImageControl* cell = Image1[static_cast<std::size_t>(placement.cell)];
            cell->hide();
            cell->setPicture(m_tpic);
            placeCell(placement.cell, placement.rect);
            cell->raise();
            keepOverlaysInFront();
            cell->show();
            m_tileIndex = placement.nextTileIndex;
            Label1->setText(QString());
            applyOverlays();
        }
    } catch (const Error& e) {
        Label1->setText(e.number() == ErrorNumber::FileNotFound
                ? slideshow::notFoundCaption(s.titleText, path)
                : slideshow::cannotBeShownCaption(s.titleText, path));
    }
    Q_EMIT pictureShown();
}

void Form1::relayout()
{
    const Module1::Settings& s = Module1::settings;
    const bool stretch = s.stretchToFit.isTrue(true);
    const double k = Twips::perPixel(screen());
    const layout::TwipsRect window = windowTwips();
    const auto twipsOf = [k](const PictureRef& p) {
        return std::pair {static_cast<float>(p->naturalSize.width() * k),
            static_cast<float>(p->naturalSize.height() * k)};
    };
    try {
        if (s.tileImages != 0) {
            for (int q = 0; q < static_cast<int>(Image1.size()); ++q) {
                const PictureRef& p = Image1[static_cast<std::size_t>(q)]->picture();
                if (!p)
                    continue;
                const auto [w, h] = twipsOf(p);
                const layout::TilePlacement placement
                    = layout::layoutTile(window, w, h, stretch, static_cast<qint16>(q));
                placeCell(placement.cell, placement.rect);
            }
        } else if (m_tpic) {
            const auto [w, h] = twipsOf(m_tpic);
            const layout::SingleLayout single = layout::layoutSingle(window, w, h, stretch);
            for (int i = 0; i < single.cellCount; ++i)
                placeCell(i, single.cells[static_cast<std::size_t>(i)]);
        }
    } catch (const Error&) {
        // A picture with no proportions was never laid out in the first place.
    }
    placeOverlayControls();
}

void Form1::endShow()
{
    m_exitFlag = -1;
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

void Form1::fitTo(const QRect& geometry)
{
    if (geometry == this->geometry())
        return;
    setGeometry(geometry);
    // The caption keeps to 95 % of the width in the single layout, as start-up set it.
    const bool tile = Module1::settings.tileImages != 0;
    if (!tile || !m_settingsError.isEmpty()) {
        const layout::StartLayout start = layout::startLayout(windowTwips(), false);
        Label1->resize(Twips::toPixels(start.labelWidth), Label1->height());
    }
    scaleCaption();
    placeNotice();
    relayout();
}

void Form1::tmrExit_Timer()
{
    unload();
}

void Form1::cmdOK_Click()
{
    m_exitFlag = -1;
    // The panel takes its own keys.
    releaseKeyboard();
    lmreg panel;
    panel.exec();
}

void Form1::Form_Click()
{
    m_exitFlag = -1;
}

void Form1::Form_KeyDown(int, Qt::KeyboardModifiers)
{
    m_exitFlag = -1;
}

void Form1::Form_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, float, float)
{
    m_exitFlag = -1;
}

void Form1::Form_MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, float x, float y)
{
    if (m_lastX == 0 && m_lastY == 0) {
        m_lastX = x;
        m_lastY = y;
        return;
    }
    if (x != m_lastX || y != m_lastY)
        m_exitFlag = -1;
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
                static_cast<float>(Twips::fromPixels(p.x())),
                static_cast<float>(Twips::fromPixels(p.y())));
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
        static_cast<float>(Twips::fromPixels(event->position().x())),
        static_cast<float>(Twips::fromPixels(event->position().y())));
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
        static_cast<float>(Twips::fromPixels(event->position().x())),
        static_cast<float>(Twips::fromPixels(event->position().y())));
}

void Form1::wheelEvent(QWheelEvent*)
{
    if (!watchesInput())
        return;
    // A turn of the wheel is a sign of the user too.
    m_exitFlag = -1;
}

} // namespace lumora
