#pragma once

#include <QDialog>

namespace lumora {

/// The settings dialog.
class lmset : public QDialog
{
    Q_OBJECT
public:
    explicit lmset(QWidget* parent = nullptr);
};

} // namespace lumora
