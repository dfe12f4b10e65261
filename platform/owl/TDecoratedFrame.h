#pragma once

#include "platform/owl/TFrameWindow.h"

class TGadgetWindow;

// A frame with a tool bar at the top and a status bar at the bottom of its client area; the
// client window fills the space between them.
class TDecoratedFrame : public TFrameWindow {
public:
    enum TLocation { Top, Bottom };
    using Location = TLocation;

    TDecoratedFrame(TWindow* parent, const char* title, TWindow* client = nullptr);

    // The bar becomes a child of the frame (the frame owns it).
    void Insert(TGadgetWindow& bar, TLocation location);
    // Widens the frame, if needed, so that the bar shows every gadget.
    void WidenToShow(const TGadgetWindow& bar);
    void ShowStatusTip(const std::string& tip) override;

protected:
    TRect ClientWindowArea() const override;
    void LayoutBars() override;
    // Every button of the tool bars is explained by its command's menu text and shortcut.
    void MenuAssigned() override;

private:
    std::vector<TGadgetWindow*> TopBars;
    std::vector<TGadgetWindow*> BottomBars;
};
