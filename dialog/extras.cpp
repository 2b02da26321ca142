/*
 * Shows one set of extras as controls and gives the edited set back. The constructor builds the
 * controls, connects them and then fills them, and extras() reads them into a new value. Two
 * tables tie the rows of the combo boxes to enum values and are used in both directions, so their
 * order must match the order in which the items are added. Two slots keep the slider and its label
 * in step with what is chosen.
 */
#include "extras.h"

#include "controls.h"
#include "optiontable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

namespace lumora {

namespace {

// The list's rows, in the order of the Transition values.
constexpr Module1::Transition transitions[]
    = {Module1::Transition::None, Module1::Transition::Crossfade, Module1::Transition::PanZoom};
// Row 0 is WhenHosted, row 1 On and row 2 Off. As with the transitions, a new choice needs an
// entry here, an item at the same place in addItems() and a higher upper limit for the clamp in
// extras().
constexpr Module1::Continue continues[]
    = {Module1::Continue::WhenHosted, Module1::Continue::On, Module1::Continue::Off};

} // namespace

ExtrasDialog::ExtrasDialog(const Module1::Extras& extras, QWidget* parent)
    : QDialog(parent), m_extras(extras)
{
    setObjectName(QStringLiteral("ExtrasDialog"));
    setWindowTitle(tr("More options"));
    // The member comes in by reference because the check box is created here and stored through
    // it.
    const auto check = [this](QCheckBox*& member, const char* name, const QString& text) {
        member = new QCheckBox(text, this);
        member->setObjectName(QLatin1String(name));
    };
    check(chkShuffle, "chkShuffle", tr("Shuffle the pictures"));
    cmbTransition = new NamedComboBox(this);
    cmbTransition->setObjectName(QStringLiteral("cmbTransition"));
    cmbTransition->addItems({tr("None"), tr("Crossfade"), tr("Pan and zoom")});
    sldTransitionMs = new QSlider(Qt::Horizontal, this);
    sldTransitionMs->setObjectName(QStringLiteral("sldTransitionMs"));
    // The slider holds its value within this range, so a stored time outside it becomes the
    // nearest limit, and extras() then returns that limit.
    sldTransitionMs->setRange(options::transitionMs.least, options::transitionMs.most);
    sldTransitionMs->setSingleStep(100);
    sldTransitionMs->setPageStep(500);
    lblTransitionMs = new QLabel(this);
    lblTransitionMs->setObjectName(QStringLiteral("lblTransitionMs"));
    // Named by their labels: a list box is otherwise named by its value, a slider not at all.
    cmbTransition->setAccessibleName(tr("Transition"));
    sldTransitionMs->setAccessibleName(tr("Transition time"));
    lblTransitionMs->setAccessibleName(tr("Transition time in milliseconds"));
    check(chkDateLine, "chkDateLine", tr("Show the date the photo was taken"));
    check(chkOtherScreens, "chkOtherScreens", tr("Pictures on every screen"));
    check(chkBlack, "chkBlack", tr("Black background"));
    check(chkKeepProportions, "chkKeepProportions", tr("Keep proportions"));
    cmbContinue = new NamedComboBox(this);
    cmbContinue->setObjectName(QStringLiteral("cmbContinue"));
    cmbContinue->setAccessibleName(tr("Each show begins"));
    cmbContinue->addItems({tr("Where it stopped, under a saver manager"),
        tr("Where the last show stopped"), tr("At the first picture")});
    cmbContinue->setToolTip(
        tr("Saver managers such as XScreenSaver restart the show every few minutes: going on "
           "where it stopped shows the whole list over time"));

    auto* buttons = new QDialogButtonBox(this);
    cmdOK = buttons->addButton(QDialogButtonBox::Ok);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = buttons->addButton(QDialogButtonBox::Cancel);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // OK and Cancel differ only in the dialog's result. extras() reads the controls after either
    // one, so a caller has to look at the result before using the values.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(tr("Transition"), cmbTransition);
    auto* time = new QHBoxLayout;
    time->addWidget(sldTransitionMs, 1);
    time->addWidget(lblTransitionMs);
    form->addRow(tr("Transition time"), time);
    // addRow() gives its label a buddy when the field is a widget, but not when it is a layout, so
    // the slider is set here.
    if (auto* label = qobject_cast<QLabel*>(form->labelForField(time)))
        label->setBuddy(sldTransitionMs);
    auto* begins = new QFormLayout;
    begins->addRow(tr("Each show begins"), cmbContinue);
    auto* column = new QVBoxLayout(this);
    column->addWidget(chkShuffle);
    column->addLayout(form);
    for (QWidget* w : {static_cast<QWidget*>(chkDateLine), static_cast<QWidget*>(chkOtherScreens),
             static_cast<QWidget*>(chkBlack), static_cast<QWidget*>(chkKeepProportions)})
        column->addWidget(w);
    column->addLayout(begins);
    column->addWidget(buttons);

    connect(
        cmbTransition, &QComboBox::currentIndexChanged, this, &ExtrasDialog::cmbTransition_Change);
    connect(sldTransitionMs, &QSlider::valueChanged, this, &ExtrasDialog::sldTransitionMs_Change);

    // The controls from the extras, one line a field.
    chkShuffle->setChecked(extras.shuffle);
    // The position in the table is the row: Crossfade is found at 1. A value missing from the
    // table gives 3, past the last row, which leaves no row current.
    cmbTransition->setCurrentIndex(static_cast<int>(
        std::find(std::begin(transitions), std::end(transitions), extras.transition)
        - std::begin(transitions)));
    sldTransitionMs->setValue(extras.transitionMs);
    chkDateLine->setChecked(extras.dateLine);
    // A check box holds two values, so anything but Pictures shows as unchecked and comes back
    // from extras() as Black. The background works the same way, with System for unchecked.
    chkOtherScreens->setChecked(extras.otherScreens == Module1::OtherScreens::Pictures);
    chkBlack->setChecked(extras.background == Module1::Background::Black);
    chkKeepProportions->setChecked(extras.keepProportions);
    cmbContinue->setCurrentIndex(
        static_cast<int>(std::find(std::begin(continues), std::end(continues), extras.continueShow)
            - std::begin(continues)));
    // The signals come only when a value changes. With None, row 0 is current already and nothing
    // is sent, so the slider would stay enabled; a time equal to the range's least would leave the
    // label empty. These calls set both in every case.
    cmbTransition_Change();
    sldTransitionMs_Change();
}

Module1::Extras ExtrasDialog::extras() const
{
    // Starting from the extras as given carries over whatever has no control here.
    Module1::Extras e = m_extras;
    e.shuffle = chkShuffle->isChecked();
    // With no row current the index is -1, which the clamp turns into 0, so the result is None and
    // the table is never read out of bounds.
    e.transition = transitions[std::clamp(cmbTransition->currentIndex(), 0, 2)];
    e.transitionMs = sldTransitionMs->value();
    e.dateLine = chkDateLine->isChecked();
    e.otherScreens = chkOtherScreens->isChecked() ? Module1::OtherScreens::Pictures
                                                  : Module1::OtherScreens::Black;
    e.background = chkBlack->isChecked() ? Module1::Background::Black : Module1::Background::System;
    e.keepProportions = chkKeepProportions->isChecked();
    e.continueShow = continues[std::clamp(cmbContinue->currentIndex(), 0, 2)];
    return e;
}

// Row 0 (None) and -1 (no row) both disable the slider. Its value stays, so extras() still returns
// the time and it is there again when a transition is chosen.
void ExtrasDialog::cmbTransition_Change()
{
    // A time only means something for a transition.
    sldTransitionMs->setEnabled(cmbTransition->currentIndex() > 0);
}

void ExtrasDialog::sldTransitionMs_Change()
{
    lblTransitionMs->setText(tr("%1 ms").arg(sldTransitionMs->value()));
}

} // namespace lumora
