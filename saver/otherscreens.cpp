/*
 * Keeps a window over each screen except the primary one, in a map keyed by screen. One routine
 * brings that map in line with the present screens; it runs at construction and whenever a screen
 * comes, goes or becomes the primary. The windows pass mouse, wheel and key presses on to the show
 * window rather than act on them. Those that show pictures own a ScreenShow each, which moves on
 * when the main show's timer tick is relayed to them.
 */
#include "otherscreens.h"

#include "screencover.h"
#include "screenshow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWheelEvent>

namespace lumora {

namespace {

/// One other screen's window, black; its input goes to the show window.
class OtherScreenWindow : public QWidget
{
public:
    // Has no parent, so `show` does not delete it: the map of OtherScreenWindows owns it.
    explicit OtherScreenWindow(QWidget& show)
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
          m_show(show)
    {
        setObjectName(QStringLiteral("blackout"));
        setWindowTitle(show.windowTitle());
        QPalette black = palette();
        black.setColor(QPalette::Window, Qt::black);
        setPalette(black);
        setAutoFillBackground(true);
        // Without tracking, Qt reports moves only while a button is held, and a plain move over
        // this screen would not reach the show.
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
            // A new event is needed because the original carries a position relative to this
            // window. With the show at (0, 0) and 1920 wide, a pointer at global (2000, 300)
            // arrives as (2000, 300), outside the show's own area. sendEvent() delivers before it
            // returns, so the event can live on the stack.
            QMouseEvent moved(mouse->type(), at, at, mouse->globalPosition(), mouse->button(),
                mouse->buttons(), mouse->modifiers(), mouse->pointingDevice());
            QCoreApplication::sendEvent(&m_show, &moved);
            return true;
        }
        case QEvent::Wheel:
        case QEvent::KeyPress:
            QCoreApplication::sendEvent(&m_show, event);
            return true;
        default:
            return QWidget::event(event);
        }
    }

private:
    QWidget& m_show;
};

/// A screen's window that shows pictures of its own: `ahead` pictures after the main screen's,
/// in its own layout and with the show's transitions, with no caption or button. The main
/// screen's display timer ticks it.
class PictureWindow : public OtherScreenWindow
{
public:
    // The window takes its screen's geometry before the ScreenShow is made on it, so the first
    // layout already has the right size. `start` places the show in the list; without it the show
    // restarts on its own, `ahead` pictures in.
    PictureWindow(QWidget& show, QScreen& screen, int ahead, PictureWorker::Options decoding,
        const OtherScreenWindows::StartShow& start)
        : OtherScreenWindow(show)
    {
        setObjectName(QStringLiteral("otherscreen"));
        setScreen(&screen);
        setGeometry(screen.geometry());
        m_screen = std::make_unique<ScreenShow>(*this, std::move(decoding));
        if (start)
            start(*m_screen, ahead);
        else
            m_screen->restart(ahead);
        // Asks for the first picture now; otherwise the screen would stay black until the display
        // timer next fired.
        m_screen->tick();
    }

    void tick() { m_screen->tick(); }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        OtherScreenWindow::resizeEvent(event);
        // A resize can arrive before the constructor has made the ScreenShow.
        if (m_screen)
            m_screen->relayout();
    }

private:
    // As a member of the derived class it is destroyed before the QWidget it was built on.
    std::unique_ptr<ScreenShow> m_screen;
};

} // namespace

// The decoding options and `start` are kept, not just used once, because a screen plugged in later
// needs them for its window.
OtherScreenWindows::OtherScreenWindows(
    QWidget& show, bool pictures, PictureWorker::Options decoding, StartShow start)
    : m_show(show), m_pictures(pictures), m_decoding(std::move(decoding)), m_start(std::move(start))
{
    connect(qApp, &QGuiApplication::screenAdded, this, &OtherScreenWindows::sync);
    connect(qApp, &QGuiApplication::screenRemoved, this, &OtherScreenWindows::sync);
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, &OtherScreenWindows::sync);
    sync();
}

OtherScreenWindows::~OtherScreenWindows() = default;

// The pointers stay owned by the map and are valid only until a screen change removes their
// window.
QList<QWidget*> OtherScreenWindows::windows() const
{
    QList<QWidget*> out;
    for (const auto& [screen, window] : m_windows)
        out << window.get();
    return out;
}

void OtherScreenWindows::tick()
{
    // The cast picks out the picture windows; plain black ones have nothing to advance.
    for (const auto& [screen, window] : m_windows)
        if (auto* pictures = dynamic_cast<PictureWindow*>(window.get()))
            pictures->tick();
}

// Can be run at any time: windows that still fit are kept, with their shows running. If the
// primary changes from A to B, B's window is deleted and A gets a new one.
void OtherScreenWindows::sync()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (auto it = m_windows.begin(); it != m_windows.end();) {
        if (it->first == primary || !screens.contains(it->first))
            it = m_windows.erase(it);
        else
            ++it;
    }
    // Counts the screens other than the primary in Qt's order, from 1: with two of them, their
    // shows start 1 and 2 pictures ahead. The number counts only when a window is made; one that
    // stays keeps its place.
    int ahead = 0;
    for (QScreen* screen : screens) {
        if (screen == primary)
            continue;
        ++ahead;
        // For a screen not yet in the map this inserts an empty pointer, which marks it as needing
        // a window.
        auto& window = m_windows[screen];
        if (!window) {
            if (m_pictures)
                window
                    = std::make_unique<PictureWindow>(m_show, *screen, ahead, m_decoding, m_start);
            else
                window = std::make_unique<OtherScreenWindow>(m_show);
            // Connected only on creation, so repeated runs do not stack up connections. The window
            // is the context object: deleting it drops the connection, and the lambda's raw
            // pointer is never used after that.
            connect(screen, &QScreen::geometryChanged, window.get(),
                [w = window.get(), screen] { coverScreen(*w, *screen, CoverRole::Beside); });
        }
        // Kept windows are covered and raised again too, as a screen change may have moved their
        // screen.
        coverScreen(*window, *screen, CoverRole::Beside);
        window->show();
        window->raise();
    }
}

} // namespace lumora
