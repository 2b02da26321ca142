#pragma once

#include "picture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

namespace lumora {

/// An image control: paints its picture stretched to its own rectangle, proportions not kept.
class ImageBox : public QWidget
{
    Q_OBJECT
public:
    explicit ImageBox(QWidget* parent = nullptr);

    /// Shows `picture`; null empties the box.
    void setPicture(PictureRef picture);
    [[nodiscard]] const PictureRef& picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PictureRef m_picture;
};

/// A text box that reports a click (press and release inside it), as a button does.
class TextBox : public QLineEdit
{
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

/// A list box that reports every mouse press. Only the left button moves the selection, so the
/// row a right press concerns is always the one selected before.
class ListBox : public QListWidget
{
    Q_OBJECT
public:
    using QListWidget::QListWidget;

Q_SIGNALS:
    /// After the press has been handled, so a left press has already moved the selection.
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

} // namespace lumora
