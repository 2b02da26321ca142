#include "screencover.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace lumora {

bool windowSystemPlacesWindows()
{
    return QGuiApplication::platformName() == QLatin1String("wayland");
}

void coverScreen(QWidget& window, QScreen& screen, CoverRole role)
{
    if (windowSystemPlacesWindows()) {
        // xdg-shell's set_fullscreen names the output of the window's screen; it is sent only
        // when the state changes, so a window that moves to another output leaves full screen
        // for a moment.
        const bool moves = window.windowHandle() && window.windowHandle()->screen() != &screen;
        if (moves && window.isFullScreen())
            window.setWindowState(window.windowState() & ~Qt::WindowFullScreen);
        // Qt takes a new window's screen from its position, which Wayland never tells: both
        // must name the one to cover. The size is that of the first frame, before the
        // compositor's own.
        window.setGeometry(screen.geometry());
        window.setScreen(&screen);
        window.setWindowState(window.windowState() | Qt::WindowFullScreen);
        return;
    }
    if (role == CoverRole::Beside && !window.isVisible()) {
        // A window manager may place a new window where it likes (sway centres X windows on
        // the focused output), which would leave this screen uncovered.
        window.setWindowFlag(Qt::X11BypassWindowManagerHint);
    }
    window.setScreen(&screen);
    window.setGeometry(screen.geometry());
    if (role == CoverRole::Show)
        window.setWindowState(window.windowState() | Qt::WindowFullScreen);
}

} // namespace lumora
