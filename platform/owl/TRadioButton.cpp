#include "platform/owl/TRadioButton.h"

#include <QRadioButton>

TRadioButton::TRadioButton(TWindow* parent, int resId) : TWindow(parent, nullptr, new QRadioButton) {
    Attr.Id = resId;
}

unsigned TRadioButton::GetCheck() const {
    return static_cast<const QRadioButton*>(GetHandle())->isChecked() ? BF_CHECKED : BF_UNCHECKED;
}

void TRadioButton::SetCheck(unsigned state) {
    auto* button = static_cast<QRadioButton*>(GetHandle());
    // An exclusive button cannot be unchecked directly; the window system allows it.
    button->setAutoExclusive(false);
    button->setChecked(state == BF_CHECKED);
    button->setAutoExclusive(true);
}
