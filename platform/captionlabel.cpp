#include "captionlabel.h"

#include <QFontInfo>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace lumora {

namespace {

/// Relative luminance of a colour, 0 for black and 1 for white.
double luminance(const QColor& color)
{
    const QColor rgb = color.toRgb();
    const auto channel
        = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF())
        + 0.0722 * channel(rgb.blueF());
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

CaptionLabel::CaptionLabel(const QString& text, QWidget* parent) : QLabel(text, parent) { }

QColor CaptionLabel::outlineFor(const QColor& text)
{
    const QColor black(Qt::black), white(Qt::white);
    return contrastRatio(text, black) >= contrastRatio(text, white) ? black : white;
}

int CaptionLabel::outlineWidth() const
{
    // One pixel at the caption's design size; a little more for much larger text.
    return std::max(1, static_cast<int>(std::lround(QFontInfo(font()).pixelSize() / 24.0)));
}

void CaptionLabel::paintEvent(QPaintEvent*)
{
    QString shown = text();
    // The caption's lines end in CR LF; the painter breaks lines at LF alone.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const int flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QColor color = palette().color(foregroundRole());

    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(outlineFor(color));
    const int reach = outlineWidth();
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (dx != 0 || dy != 0)
                painter.drawText(area.translated(dx, dy), flags, shown);
    painter.setPen(color);
    painter.drawText(area, flags, shown);
}

} // namespace lumora
