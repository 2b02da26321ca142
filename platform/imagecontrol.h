#pragma once

#include "picture.h"

#include <QWidget>

namespace lumora {

/// An image control: paints its picture stretched to its own rectangle, proportions not kept.
/// Several controls may show the one picture object.
class ImageControl : public QWidget
{
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent = nullptr);

    /// Shows `picture`; null empties the control.
    void setPicture(PictureRef picture);
    [[nodiscard]] const PictureRef& picture() const noexcept { return m_picture; }
    /// A text shown while the control has no picture, such as why it has none.
    void setMessage(const QString& message);
    [[nodiscard]] const QString& message() const noexcept { return m_message; }
    /// The part of the picture shown, as fractions of its width and height; the whole picture
    /// unless the show pans and zooms over it.
    void setSource(const QRectF& source);
    [[nodiscard]] const QRectF& source() const noexcept { return m_source; }
    /// True while the picture covers every pixel of the control with no transparency, so
    /// nothing under it is painted.
    [[nodiscard]] bool covers() const noexcept;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// Tells Qt whether what lies under the control needs painting.
    void updateOpaque();

    PictureRef m_picture;
    QString m_message;
    QRectF m_source {0, 0, 1, 1};
};

} // namespace lumora
