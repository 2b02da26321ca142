#pragma once

#include "imagecontrol.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

namespace lumora {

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
    /// After a key has moved the selection, and for Delete (which the list leaves alone).
    void keyDown(int keyCode, Qt::KeyboardModifiers shift);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    [[nodiscard]] QItemSelectionModel::SelectionFlags selectionCommand(
        const QModelIndex& index, const QEvent* event = nullptr) const override;
};

/// A list box that a screen reader names by its label, as any other control, and not by the
/// choice it shows (Qt names a combo box by its value on Linux).
class NamedComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit NamedComboBox(QWidget* parent = nullptr);
};

} // namespace lumora
