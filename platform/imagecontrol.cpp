#include "imagecontrol.h"

#include <QPainter>

namespace lumora {

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) { }

void ImageControl::setPicture(PictureRef picture)
{
    m_picture = std::move(picture);
    update();
}

void ImageControl::paintEvent(QPaintEvent*)
{
    if (!m_picture || m_picture->image.isNull())
        return;
    QPainter painter(this);
    const QImage& image = m_picture->image;
    const qreal ratio = devicePixelRatioF();
    if (image.size() == (size().toSizeF() * ratio).toSize()) {
        // Resampled for exactly this cell: drawn pixel for pixel, as sharp as it was made.
        QImage exact = image; // shares the pixels
        exact.setDevicePixelRatio(ratio);
        painter.drawImage(QPointF(0, 0), exact);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), image);
}

} // namespace lumora
