#include "imagecontrol.h"

#include <QPainter>
#include <QTextOption>

namespace lumora {

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) { }

void ImageControl::setPicture(PictureRef picture)
{
    m_picture = std::move(picture);
    update();
}

void ImageControl::setMessage(const QString& message)
{
    m_message = message;
    update();
}

void ImageControl::paintEvent(QPaintEvent*)
{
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
