/*
 * Draws a still of a window over its children and blends it out. stillOf() takes the picture,
 * start() covers the parent with it, setOpacity() thins it step by step, and finish() hides it and
 * drops the image. m_still doubles as the running flag, so a fade counts as running until finish()
 * is called.
 */
#include "fadeoverlay.h"

#include <QPaintEvent>
#include <QPainter>

namespace lumora {

FadeOverlay::FadeOverlay(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("fade"));
    // Input belongs to the show window's watch, as over the pictures.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void FadeOverlay::start(QImage still)
{
    m_still = std::move(still);
    m_opacity = 1;
    setGeometry(parentWidget()->rect());
    show();
    update();
}

void FadeOverlay::setOpacity(qreal opacity)
{
    if (opacity == m_opacity)
        return;
    m_opacity = opacity;
    update();
}

void FadeOverlay::finish()
{
    hide();
    m_still = QImage();
    m_opacity = 1;
}

QImage FadeOverlay::stillOf(const QWidget& window, const QList<const QWidget*>& leaveOut)
{
    const qreal ratio = window.devicePixelRatioF();
    // Sized in device pixels: at a ratio of 1.5, a 1280 x 720 window gives a still of 1920 x 1080.
    QImage still((window.size().toSizeF() * ratio).toSize(), QImage::Format_RGB32);
    still.setDevicePixelRatio(ratio);
    still.fill(window.palette().color(window.backgroundRole()));
    QPainter painter(&still);
    // Bottom to top, a transition still running included.
    for (QObject* child : window.children()) {
        auto* w = qobject_cast<QWidget*>(child);
        // Children that are windows of their own, such as dialogs, are left out: their position
        // isn't relative to this window.
        if (w && w->isVisible() && !w->isWindow() && !leaveOut.contains(w))
            w->render(&painter, w->pos(), QRegion(), QWidget::DrawChildren);
    }
    return still;
}

void FadeOverlay::paintEvent(QPaintEvent* event)
{
    if (m_still.isNull())
        return;
    QPainter painter(this);
    painter.setOpacity(m_opacity);
    // Made at the window's device pixels: a straight blend, no scaling.
    painter.drawImage(event->rect(), m_still,
        QRectF(QPointF(event->rect().topLeft()) * m_still.devicePixelRatio(),
            QSizeF(event->rect().size()) * m_still.devicePixelRatio()));
}

} // namespace lumora
