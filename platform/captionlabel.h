#pragma once

#include <QColor>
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
};

} // namespace lumora
