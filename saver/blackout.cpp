/*
 * Keeps a window over each screen but the primary one while the show runs, either plain black or
 * with a slide show of its own. sync() brings the map of windows into line with the screens, once
 * at construction and then on each screen signal. With pictures, the display tick passes through
 * Blackout::tick() to each window, whose ShowState picks the step; its worker decodes the next
 * picture and reports back to that state, and a frame timer drives fades and motion. Each window
 * has its own state, worker and clock, but all read Module1::settings.
 */
#include "blackout.h"

#include "fadeoverlay.h"
#include "imagecontrol.h"
#include "module1.h"
#include "pictureworker.h"
#include "showrequest.h"
#include "showstate.h"
#include "twips.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace lumora {

namespace {

/// One screen's black window; its input goes to the show window.
class BlackWindow : public QWidget
{
public:
    explicit BlackWindow(QWidget& show)
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
          m_show(show)
    {
        setObjectName(QStringLiteral("blackout"));
        setWindowTitle(show.windowTitle());
        QPalette black = palette();
        black.setColor(QPalette::Window, Qt::black);
        setPalette(black);
        setAutoFillBackground(true);
        // Without tracking Qt reports moves only while a button is held, and a moved pointer
        // wouldn't reach the show.
        setMouseTracking(true);
        setCursor(Qt::BlankCursor);
        // The show keeps the keyboard.
        setAttribute(Qt::WA_ShowWithoutActivating);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    bool event(QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            // In the show window's own coordinates, so a still pointer reads as the same place
            // there and a moved one as another.
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPointF at = m_show.mapFromGlobal(mouse->globalPosition());
            // Built anew because the local position is set at construction. With the show at the
            // origin and this screen starting at x = 1920, a pointer at (10, 20) here arrives as
            // (1930, 20).
            QMouseEvent moved(mouse->type(), at, at, mouse->globalPosition(), mouse->button(),
                mouse->buttons(), mouse->modifiers(), mouse->pointingDevice());
            QCoreApplication::sendEvent(&m_show, &moved);
            return true;
        }
        case QEvent::Wheel:
        case QEvent::KeyPress:
            // Passed on unchanged, since Form1 reads no position from key or wheel events.
            QCoreApplication::sendEvent(&m_show, event);
            return true;
        default:
            return QWidget::event(event);
        }
    }

private:
    QWidget& m_show;
};

/// A screen's black window that shows pictures of its own: `ahead` pictures after the main
/// screen's, in its own layout and with the show's transitions, with no caption or button.
class PictureWindow : public BlackWindow
{
public:
    PictureWindow(QWidget& show, QScreen& screen, int ahead, PictureWorker::Options decoding)
        : BlackWindow(show), m_worker(std::move(decoding))
    {
        setObjectName(QStringLiteral("otherscreen"));
        setScreen(&screen);
        // The size has to be set before the ShowState is built, since windowTwips() measures the
        // widget.
        setGeometry(screen.geometry());
        for (std::size_t i = 0; i < m_cells.size(); ++i) {
            m_cells[i] = new ImageControl(this);
            m_cells[i]->setObjectName(QStringLiteral("Image1_%1").arg(i));
            m_cells[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
            m_cells[i]->hide();
        }
        m_fade = new FadeOverlay(this);
        m_frames.setTimerType(Qt::PreciseTimer);
        connect(&m_frames, &QTimer::timeout, this, [this] { nextFrame(); });
        m_clock.start();
        m_state = std::make_unique<show::ShowState>(
            Module1::settings, windowTwips(), Twips::perPixel(&screen));
        m_state->skipAhead(ahead);
        tick();
    }

    // While the state waits for a picture, a request goes out only if the worker is idle;
    // otherwise the callback in requestNext() handles the picture once it is decoded. After a
    // shown or failed picture the next one is requested at once, so it can decode while the
    // current one is on screen.
    void tick()
    {
        const show::Step step = m_state->tick(now());
        if (step == show::Step::Waiting) {
            if (!m_worker.busy())
                requestNext();
            return;
        }
        if (step == show::Step::Shown)
            showPicture();
        if (step == show::Step::Shown || step == show::Step::Failed)
            requestNext();
    }

    /// The picture on this screen (1-based), 0 before its first.
    [[nodiscard]] int slideIndex() const { return m_state->slideIndex(); }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        BlackWindow::resizeEvent(event);
        // Setting the geometry in the constructor can bring a resize here before the state exists.
        if (!m_state)
            return;
        // A still of the old size would not match the pictures laid out anew.
        m_fade->finish();
        m_state->endTransition();
        m_state->resize(windowTwips(), Twips::perPixel(screen()));
        apply();
    }

private:
    [[nodiscard]] double now() const { return double(m_clock.nsecsElapsed()) / 1e6; }

    [[nodiscard]] layout::TwipsRect windowTwips() const
    {
        return {0, 0, static_cast<float>(Twips::fromPixels(width(), screen())),
            static_cast<float>(Twips::fromPixels(height(), screen()))};
    }

    void requestNext()
    {
        const int next = m_state->upcoming();
        if (next <= 0)
            return;
        PictureWorker::Request request
            = decodeRequest(*m_state, *this, Module1::settings.picturePath(next));
        // The callback asks for the next picture itself, which keeps one decode ahead of the
        // display. After Unchanged it doesn't, and the next tick() takes over.
        m_worker.request(std::move(request), [this](const DecodeResult& result) {
            const show::Step step = m_state->pictureDecoded(result, now());
            if (step == show::Step::Shown)
                showPicture();
            if (step != show::Step::Unchanged)
                requestNext();
        });
    }

    /// A new picture: a transition starts from what is on screen now.
    void showPicture()
    {
        // The still has to be taken before apply() puts the new pictures into the cells. A window
        // not yet visible has nothing to fade from, so its transition ends at once.
        const bool transition = m_state->phase() == show::Phase::InTransition;
        if (transition && isVisible())
            m_fade->start(FadeOverlay::stillOf(*this, {}));
        else if (transition)
            m_state->endTransition();
        apply();
        if ((m_fade->running() || m_state->pansAndZooms()) && !m_frames.isActive()) {
            const QScreen* shown = screen();
            // A missing screen or a rate of 1 or less counts as 60 Hz. 1000 / 60 rounds to 17 ms,
            // 144 Hz to 7. The lower bound of 1 keeps the timer from an interval of 0, which would
            // fire on every pass of the event loop.
            const qreal hz = shown && shown->refreshRate() > 1 ? shown->refreshRate() : 60;
            m_frames.start(std::max(1, static_cast<int>(std::lround(1000 / hz))));
        }
    }

    /// One frame of a transition or of the pictures' motion.
    void nextFrame()
    {
        const double t = now();
        const show::Frame& frame = m_state->frame();
        if (m_state->pansAndZooms())
            for (std::size_t i = 0; i < m_cells.size(); ++i)
                m_cells[i]->setSource(frame.cells[i].sourceAt(t, m_state->motionMs()));
        if (m_fade->running()) {
            const double progress = m_state->progress(t);
            if (m_state->phase() == show::Phase::InTransition)
                m_fade->setOpacity(1 - progress);
            else
                m_fade->finish();
        }
        // Stops itself once nothing moves; showPicture() starts it again.
        if (!m_fade->running() && !m_state->pansAndZooms())
            m_frames.stop();
    }

    void apply()
    {
        const show::Frame& frame = m_state->frame();
        for (std::size_t i = 0; i < m_cells.size(); ++i) {
            const show::CellFrame& cell = frame.cells[i];
            if (m_cells[i]->picture() != cell.picture)
                m_cells[i]->setPicture(cell.picture);
            m_cells[i]->setSource(cell.sourceAt(now(), m_state->motionMs()));
            m_cells[i]->setGeometry(Twips::toPixels(cell.rect.toRectF(), screen()));
            m_cells[i]->setVisible(cell.visible && cell.picture);
        }
        // The last one raised ends on top, so stacking lists the cells from bottom to top, and the
        // fade has to follow them all to cover them.
        for (const int index : frame.stacking)
            m_cells[static_cast<std::size_t>(index)]->raise();
        m_fade->raise();
    }

    std::array<ImageControl*, 4> m_cells {};
    FadeOverlay* m_fade = nullptr;
    QTimer m_frames;
    std::unique_ptr<show::ShowState> m_state;
    // Declared after m_state and so destroyed before it, as the worker's callback uses that state.
    PictureWorker m_worker;
    QElapsedTimer m_clock;
};

} // namespace

Blackout::Blackout(QWidget& show, bool pictures, PictureWorker::Options decoding)
    : m_show(show), m_pictures(pictures), m_decoding(std::move(decoding))
{
    connect(qApp, &QGuiApplication::screenAdded, this, &Blackout::sync);
    connect(qApp, &QGuiApplication::screenRemoved, this, &Blackout::sync);
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, &Blackout::sync);
    sync();
}

Blackout::~Blackout() = default;

QList<QWidget*> Blackout::windows() const
{
    QList<QWidget*> out;
    for (const auto& [screen, window] : m_windows)
        out << window.get();
    return out;
}

void Blackout::tick()
{
    // Plain black windows fail the cast and are passed over. qobject_cast wouldn't do, as
    // PictureWindow has no Q_OBJECT.
    for (const auto& [screen, window] : m_windows)
        if (auto* pictures = dynamic_cast<PictureWindow*>(window.get()))
            pictures->tick();
}

void Blackout::sync()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (auto it = m_windows.begin(); it != m_windows.end();) {
        // A screen that became the primary one loses its window, since the show moves there. A
        // removed screen is only compared by address; erase() gives the next valid iterator.
        if (it->first == primary || !screens.contains(it->first))
            it = m_windows.erase(it);
        else
            ++it;
    }
    int ahead = 0;
    for (QScreen* screen : screens) {
        if (screen == primary)
            continue;
        // Counts the other screens in Qt's order, so the first gets 1 and the second 2.
        ++ahead;
        auto& window = m_windows[screen];
        if (!window) {
            if (m_pictures)
                window = std::make_unique<PictureWindow>(m_show, *screen, ahead, m_decoding);
            else
                window = std::make_unique<BlackWindow>(m_show);
            // The window is the connection's context, so the link goes when the window does and w
            // can't dangle.
            connect(screen, &QScreen::geometryChanged, window.get(),
                [w = window.get()](const QRect& rect) { w->setGeometry(rect); });
        }
        // Placed explicitly: without a window manager nothing else would.
        window->setScreen(screen);
        window->setGeometry(screen->geometry());
        window->show();
        window->raise();
    }
}

} // namespace lumora
