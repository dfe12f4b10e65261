#pragma once

#include <functional>
#include <string>

#include "platform/owl/TWindow.h"

// A one-line edit box of a dialog template, by control id.
class TEdit : public TWindow {
public:
    TEdit(TWindow* parent, int resId, unsigned textLimit);

    std::string GetText() const;
    void SetText(const char* text);
    // Called when the box receives the keyboard focus.
    void SetFocusHandler(std::function<void()> handler);

private:
    std::function<void()> FocusHandler;
};
