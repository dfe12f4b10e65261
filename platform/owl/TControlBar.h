#pragma once

#include "platform/owl/TGadgetWindow.h"

// The tool bar of a decorated frame: its gadgets wrap onto more rows rather than hide.
class TControlBar : public TGadgetWindow {
public:
    explicit TControlBar(TWindow* parent = nullptr);

    int GetHeightForWidth(int width) const override;

protected:
    void AddGadgetWidget(QWidget* widget) override;
};
