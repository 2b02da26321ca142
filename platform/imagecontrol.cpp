#include "imagecontrol.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace lumora {

namespace {

/// Draws `source` of `image` scaled smoothly onto `target`, over the part `area` of it.
///
/// Qt's raster engine hands a scaled drawing of more than 95 device rows to its thread pool, 64
/// rows a task. For one frame of a screen-sized picture the hand-offs cost more processor time
/// than they save (a 1620 x 1080 frame: 2.4 ms across the pool against 1.6 ms on one thread), and
/// a moving picture draws one every frame. Clipped to 64 device rows at a time, each part stays
/// on this thread; the mapping is the same, and so is every pixel.
void drawScaled(QPainter& painter, const QRectF& target, const QImage& image, const QRectF& source,
    const QRect& area, qreal ratio)
{
    constexpr int deviceRows = 64;
    const int rows = std::max(1, static_cast<int>(deviceRows / ratio));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int top = area.top(); top <= area.bottom(); top += rows) {
        painter.setClipRect(
            QRect(area.left(), top, area.width(), std::min(rows, area.bottom() + 1 - top)));
        painter.drawImage(target, image, source);
    }
}

} // namespace

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) { }

void ImageControl::setPicture(PictureRef picture)
{
    m_picture = std::move(picture);
    updateOpaque();
    update();
}

void ImageControl::setMessage(const QString& message)
{
    m_message = message;
    update();
}

void ImageControl::setSource(const QRectF& source)
{
    if (source == m_source)
        return;
    m_source = source;
    update();
}

bool ImageControl::covers() const noexcept
{
    // At a fractional scale the picture's edge may leave a device pixel of the control only
    // partly drawn: what lies under it is painted then.
    const qreal ratio = devicePixelRatioF();
    return m_picture && !m_picture->image.isNull() && !m_picture->image.hasAlphaChannel()
        && ratio == std::floor(ratio);
}

void ImageControl::updateOpaque()
{
    const bool opaque = covers();
    if (opaque == testAttribute(Qt::WA_OpaquePaintEvent))
        return;
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    // What lies under was left unpainted while the control covered it.
    if (!opaque && parentWidget())
        parentWidget()->update(geometry());
}

void ImageControl::paintEvent(QPaintEvent* event)
{
    // The screen, and so its scale, may have changed since the picture came.
    updateOpaque();
    if (!m_picture || m_picture->image.isNull()) {
        if (m_message.isEmpty())
            return;
        // Under the empty picture's place, from its foot up, so a caption sample at its top
        // stays readable.
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        // Words stay whole where they fit; a long path breaks where it must.
        QTextOption option(Qt::AlignBottom | Qt::AlignLeft);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        painter.drawText(QRectF(rect().adjusted(2, 2, -2, -2)), m_message, option);
        return;
    }
    QPainter painter(this);
    const QImage& image = m_picture->image;
    const qreal ratio = devicePixelRatioF();
    const QRect area = event->rect() & rect();
    if (m_source != QRectF(0, 0, 1, 1)) {
        drawScaled(painter, QRectF(rect()), image,
            QRectF(m_source.x() * image.width(), m_source.y() * image.height(),
                m_source.width() * image.width(), m_source.height() * image.height()),
            area, ratio);
        return;
    }
    if (image.size() == (size().toSizeF() * ratio).toSize()) {
        // Resampled for exactly this cell: drawn pixel for pixel, as sharp as it was made.
        QImage exact = image; // shares the pixels
        exact.setDevicePixelRatio(ratio);
        painter.drawImage(QPointF(0, 0), exact);
        return;
    }
    drawScaled(painter, QRectF(rect()), image, QRectF(image.rect()), area, ratio);
}

} // namespace lumora
