#pragma once

#include <functional>
#include <string>

#include "platform/owl/TWindow.h"

class QListWidget;

// A single-selection list box of a dialog template, by control id. A click or an arrow key that
// changes the selection calls the selection handler, as the window system's LBN_SELCHANGE
// does; SetSelIndex from code does not.
class TListBox : public TWindow {
public:
    TListBox(TWindow* parent, int resId);

    // The index of the new line.
    int AddString(const char* text);
    void ClearList();
    int GetCount() const;
    std::string GetString(int index) const;
    // -1 when no line is selected.
    int GetSelIndex() const;
    void SetSelIndex(int index);
    void SetSelChangeHandler(std::function<void()> handler);

private:
    QListWidget* Liste;
    std::function<void()> SelChange;
    bool Notify = true;
};
