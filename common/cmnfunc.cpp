#include "cmnfunc.h"

#include "twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace lumora::cmnfunc {

QPointF centeredPosition(QSizeF screen, QSizeF window)
{
    // Single precision, as every position in twips is.
    const float left
        = (static_cast<float>(screen.width()) - static_cast<float>(window.width())) * 0.5f;
    const float top
        = (static_cast<float>(screen.height()) - static_cast<float>(window.height())) * 0.5f;
    return {left, top};
}

void centerForm(QWidget& form)
{
    const QSize outer = form.frameGeometry().size();
    const QPointF twips = centeredPosition(
        Twips::screenSize(), {Twips::fromPixels(outer.width()), Twips::fromPixels(outer.height())});
    // Twips count from the primary screen's corner, which need not be the desktop's origin.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    form.move(origin + QPoint(Twips::toPixels(twips.x()), Twips::toPixels(twips.y())));
}

} // namespace lumora::cmnfunc
