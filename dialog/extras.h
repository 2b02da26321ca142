#pragma once

#include "module1.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

namespace lumora {

/// The dialog of the show's extras, opened by the settings dialog's "More..." button. It
/// edits a copy; the settings dialog takes it back when the user presses OK.
class ExtrasDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ExtrasDialog(const Module1::Extras& extras, QWidget* parent = nullptr);

    /// The extras as the controls now say, with the lines of the block this version does not
    /// know kept as they came.
    [[nodiscard]] Module1::Extras extras() const;

    void cmbTransition_Change();
    void sldTransitionMs_Change();

private:
    Module1::Extras m_extras;
    QCheckBox* chkShuffle = nullptr;
    QComboBox* cmbTransition = nullptr;
    QLabel* lblTransitionMs = nullptr;
    QSlider* sldTransitionMs = nullptr;
    QCheckBox* chkDateLine = nullptr;
    QCheckBox* chkOtherScreens = nullptr;
    QCheckBox* chkBlack = nullptr;
    QCheckBox* chkKeepProportions = nullptr;
    QComboBox* cmbContinue = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
};

} // namespace lumora
