#pragma once

#include "platform/owl/TWindow.h"

inline constexpr unsigned BF_UNCHECKED = 0;
inline constexpr unsigned BF_CHECKED = 1;

// A radio button of a dialog template, by control id; the buttons of one dialog exclude each other.
class TRadioButton : public TWindow {
public:
    TRadioButton(TWindow* parent, int resId);

    unsigned GetCheck() const;
    void SetCheck(unsigned state);
};
