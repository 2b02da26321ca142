#include "controls.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

namespace lumora {

void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void ListBox::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        QListWidget::mousePressEvent(event);
    else
        event->accept();
    Q_EMIT mouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void ListBox::contextMenuEvent(QContextMenuEvent* event)
{
    // The right button removes; no menu of its own.
    event->accept();
}

} // namespace lumora
