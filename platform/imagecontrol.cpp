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
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), m_picture->image);
}

} // namespace lumora
