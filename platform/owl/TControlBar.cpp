/*
 * Backs the gadget window with a TFlowToolBar, which takes the gadget widgets and answers how high
 * their rows are.
 */
#include "platform/owl/TControlBar.h"

#include "platform/owl/TFlowToolBar.h"

TControlBar::TControlBar(TWindow* parent) : TGadgetWindow(parent, new TFlowToolBar) {}

void TControlBar::AddGadgetWidget(QWidget* widget) {
    static_cast<TFlowToolBar*>(GetHandle())->AddWidget(widget);
}

int TControlBar::GetHeightForWidth(int width) const {
    return static_cast<const TFlowToolBar*>(GetHandle())->HeightForWidth(width);
}
