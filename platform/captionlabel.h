#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>

namespace lumora {

/// The contrast ratio of two colours as accessibility guidelines measure it, from 1 (the same
/// lightness) to 21 (black on white); 4.5 is the least for text to be read with ease.
[[nodiscard]] double contrastRatio(const QColor& a, const QColor& b);

/// A label whose text has a thin outline, so the caption stays readable over any picture:
/// yellow text over a white sky still shows. The text keeps its own colour (the palette's
/// foreground); the outline is black, or white behind dark text, whichever stands out more.
class CaptionLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CaptionLabel(const QString& text = {}, QWidget* parent = nullptr);

    /// The outline drawn around text of colour `text`.
    [[nodiscard]] static QColor outlineFor(const QColor& text);
    /// How far the outline reaches beyond each stroke of the text, in pixels.
    [[nodiscard]] int outlineWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// What the drawn caption was made of; another of these draws it again.
    struct Drawn
    {
        QString text;
        QFont font;
        QColor color;
        int flags = 0;
        QRect area;
        QSize size;
        qreal ratio = 0;
        bool operator==(const Drawn&) const = default;
    };
    /// Draws the text and its outline over what lies under it.
    void drawText(QPainter& painter, const Drawn& drawn) const;

    // The caption as it is painted, transparent around the text: over a picture that moves it is
    // painted again every frame, and drawing its text nine times each time would cost more than
    // the frame's picture.
    QImage m_image;
    Drawn m_drawn;
};

} // namespace lumora
