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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PictureRef m_picture;
};

} // namespace lumora
