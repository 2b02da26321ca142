#pragma once

#include <QPointF>
#include <QSizeF>

class QWidget;

namespace lumora::cmnfunc {

/// Top-left corner, in twips, that centres a window of `window` size on a screen of `screen`
/// size; not rounded, so a window larger than the screen gets a negative position.
[[nodiscard]] QPointF centeredPosition(QSizeF screen, QSizeF window);

/// Centres `form` (its outer frame) on the primary screen.
void centerForm(QWidget& form);

} // namespace lumora::cmnfunc
