#pragma once

#include <functional>
#include <string>

#include "platform/owl/TWindow.h"

class QObject;

// A one-line edit box of a dialog template, by control id.
class TEdit : public TWindow {
public:
    TEdit(TWindow* parent, int resId, unsigned textLimit);
    ~TEdit() override;

    std::string GetText() const;
    void SetText(const char* text);
    // Selects characters start to end (end -1: to the end of the text).
    void SetSelection(int start, int end);
    // The text would be seen whole in the box at its present width and font.
    bool TextFits(const char* text) const;
    // A read-only field takes the window's background, as the platform shows what cannot be typed in.
    void SetReadOnly(bool readOnly);
    // The field's tool tip.
    void SetTip(const std::string& tip);
    bool IsReadOnly() const;
    // Called when the box receives the keyboard focus; from a click, once the click has placed
    // the caret.
    void SetFocusHandler(std::function<void()> handler);
    // Called when the box loses the keyboard focus (not for the focus taken by a popup menu).
    void SetKillFocusHandler(std::function<void()> handler);

private:
    // The limit, or the length of a longer text the program set.
    void ApplyLimit(int length);

    int Limit;
    std::function<void()> FocusHandler;
    std::function<void()> KillFocusHandler;
    QObject* Watcher;
};
