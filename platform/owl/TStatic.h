#pragma once

#include <string>

#include "platform/owl/TWindow.h"

// A static text of a dialog template, by control id. Without a colour of its own it shows the
// dialog's background; SetBkgndColor fills it with a colour.
class TStatic : public TWindow {
public:
    TStatic(TWindow* parent, int resId);

    std::string GetText() const;
    void SetText(const char* text);
    void SetBkgndColor(TColor color);
    void SetTextColor(TColor color);
};
