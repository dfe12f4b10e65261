#pragma once

#include <functional>
#include <string>

#include "platform/owl/TWindow.h"

// A push button of a dialog template, by control id.
class TButton : public TWindow {
public:
    TButton(TWindow* parent, int resId);

    std::string GetText() const;
    void SetText(const char* text);
    void EnableWindow(bool enable);
    bool IsWindowEnabled() const;
    // Called when the button is pressed.
    void SetClickHandler(std::function<void()> handler);

private:
    std::function<void()> ClickHandler;
};
