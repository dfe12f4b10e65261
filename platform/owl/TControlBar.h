#pragma once

#include "platform/owl/TGadgetWindow.h"

// The tool bar of a decorated frame, on a QToolBar.
class TControlBar : public TGadgetWindow {
public:
    explicit TControlBar(TWindow* parent = nullptr);

protected:
    void AddGadgetWidget(QWidget* widget) override;
};
