#include "screencover.h"

#include <QScreen>
#include <QWidget>

namespace lumora {

// A frameless top-most window at the screen's rectangle covers it, taskbar included.
void coverScreen(QWidget& window, QScreen& screen, CoverRole)
{
    window.setScreen(&screen);
    window.setGeometry(screen.geometry());
}

bool windowSystemPlacesWindows()
{
    return false;
}

} // namespace lumora
