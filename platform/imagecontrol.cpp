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

void ImageControl::setSource(const QRectF& source)
{
    if (source == m_source)
        return;
    m_source = source;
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
    const bool whole = m_source == QRectF(0, 0, 1, 1);
    if (!whole) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(rect()), image,
            QRectF(m_source.x() * image.width(), m_source.y() * image.height(),
                m_source.width() * image.width(), m_source.height() * image.height()));
        return;
    }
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
