/*
 * Paints a label's text inside a contrasting outline and keeps the result as an image. Each paint
 * gathers all that the look depends on into a Drawn and compares it with the one behind the kept
 * image; the text is drawn again only when they differ. The exposed part is then copied from the
 * image to the widget.
 */
#include "captionlabel.h"

#include <QFontInfo>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace lumora {

namespace {

/// Relative luminance of a colour, 0 for black and 1 for white.
double luminance(const QColor& color)
{
    const QColor rgb = color.toRgb();
    // Undoes the sRGB curve, as the weights below hold for linear light: a channel of 0.5 becomes
    // about 0.214.
    const auto channel
        = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF())
        + 0.0722 * channel(rgb.blueF());
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    // The 0.05 keeps the divisor above zero for black: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

CaptionLabel::CaptionLabel(const QString& text, QWidget* parent) : QLabel(text, parent) { }

QColor CaptionLabel::outlineFor(const QColor& text)
{
    const QColor black(Qt::black), white(Qt::white);
    return contrastRatio(text, black) >= contrastRatio(text, white) ? black : white;
}

// QFontInfo gives a pixel size even for a font set in points. 24 pixels give 1, 36 give 2.
int CaptionLabel::outlineWidth() const
{
    // One pixel at the caption's design size; a little more for much larger text.
    return std::max(1, static_cast<int>(std::lround(QFontInfo(font()).pixelSize() / 24.0)));
}

void CaptionLabel::drawText(QPainter& painter, const Drawn& drawn) const
{
    painter.setFont(drawn.font);
    painter.setPen(outlineFor(drawn.color));
    const int reach = outlineWidth();
    // A reach of 1 makes eight shifted copies. The text itself must come last, to cover what they
    // leave inside its strokes.
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (dx != 0 || dy != 0)
                painter.drawText(drawn.area.translated(dx, dy), drawn.flags, drawn.text);
    painter.setPen(drawn.color);
    painter.drawText(drawn.area, drawn.flags, drawn.text);
}

void CaptionLabel::paintEvent(QPaintEvent* event)
{
    Drawn drawn;
    drawn.text = text();
    // The caption's lines end in CR LF; the painter breaks lines at LF alone.
    drawn.text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Only after the pairs are replaced, or each CR LF would become two line breaks.
    drawn.text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    drawn.font = font();
    drawn.color = palette().color(foregroundRole());
    drawn.flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    drawn.area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    drawn.size = size();
    drawn.ratio = devicePixelRatioF();
    if (m_image.isNull() || !(drawn == m_drawn)) {
        m_image = QImage(
            (drawn.size.toSizeF() * drawn.ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        // Set before the painter opens, so that drawText can work in the widget's logical
        // coordinates.
        m_image.setDevicePixelRatio(drawn.ratio);
        m_image.fill(Qt::transparent);
        QPainter onImage(&m_image);
        drawText(onImage, drawn);
        m_drawn = std::move(drawn);
    }
    QPainter painter(this);
    const QRect part = event->rect();
    // The target is in logical pixels but the source in the image's own: at ratio 1.5, x = 10
    // reads from 15.
    painter.drawImage(part, m_image,
        QRectF(QPointF(part.topLeft()) * m_drawn.ratio, QSizeF(part.size()) * m_drawn.ratio));
}

} // namespace lumora
