#include "blackout.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWheelEvent>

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

} // namespace

Blackout::Blackout(QWidget& show) : m_show(show)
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

void Blackout::sync()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (auto it = m_windows.begin(); it != m_windows.end();) {
        if (it->first == primary || !screens.contains(it->first))
            it = m_windows.erase(it);
        else
            ++it;
    }
    for (QScreen* screen : screens) {
        if (screen == primary)
            continue;
        auto& window = m_windows[screen];
        if (!window) {
            window = std::make_unique<BlackWindow>(m_show);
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
