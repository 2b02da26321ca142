#pragma once

class QScreen;
class QWidget;

namespace lumora {

/// What a window that covers a screen is to the show.
enum class CoverRole {
    Show, ///< the show's own window, which takes the keyboard
    Beside, ///< a window over another screen, which takes no focus
};

/// Makes the top-level `window` cover `screen` whole, the way the window system in use allows:
/// on Wayland, full screen on that output, which only the compositor may place and size; on X,
/// placed and sized explicitly (without a window manager nothing else would) and, for the show,
/// full screen for a window manager that offers it; a window beside the show is kept out of
/// the window manager's hands, which may put it on another screen. Called before the window is
/// first shown, and again when the screen changes size or the window is to cover another one.
void coverScreen(QWidget& window, QScreen& screen, CoverRole role);

/// True when the window system, not the program, decides where top-level windows are and how
/// large (Wayland): a window there covers its screen only by asking.
[[nodiscard]] bool windowSystemPlacesWindows();

} // namespace lumora
