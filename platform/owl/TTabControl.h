#pragma once

#include "platform/owl/TWindow.h"

#include <functional>
#include <string>
#include <vector>

class QTabBar;
class TTabItem;

// A tab strip on a QTabBar. A click on a tab changes the selection and calls the selection
// handler; SetSel from code does not. Deleting the selected tab leaves no selection (GetSel -1)
// until SetSel, or until a tab is inserted back at that place, which takes the selection again.
class TTabControl : public TWindow {
public:
    TTabControl(TWindow* parent, int id = 1000, int x = 0, int y = 0, int w = 0, int h = 0);

    int Add(const TTabItem& item);
    int Insert(const TTabItem& item, int index);
    bool Delete(int index);
    void DeleteAll();
    int GetCount() const;
    int GetSel() const;
    void SetSel(int index);
    std::string GetItemText(int index) const;
    // An unchanged label is left alone: each new text lays the whole bar out again.
    void SetItem(int index, const TTabItem& item);
    // The labels of the tabs from first on, one item each: only those that change are set, and
    // the bar is laid out once however many do.
    void SetItems(int first, const std::vector<const TTabItem*>& items);
    // height in pixels, as the window system's fonts (negative: character height).
    void SetFont(const char* face, int height, int weight);
    void SetSelChangeHandler(std::function<void()> handler);

private:
    // Shows Sel on the bar without notifying.
    void ShowSel();

    QTabBar* Bar;
    std::function<void()> SelChange;
    bool Notify = true;
    int Sel = -1;
    int LostSel = -1;
};
