#pragma once

#include "platform/owl/TGadget.h"
#include "platform/owl/TGadgetWindow.h"

#include <string>

class QLabel;

// The status bar of a decorated frame: a message area, then the inserted text gadgets.
class TStatusBar : public TGadgetWindow {
public:
    explicit TStatusBar(TWindow* parent = nullptr, TGadget::TBorderStyle border = TGadget::Recessed,
                        unsigned modeIndicators = 0);

    void SetText(const char* text);
    const std::string& GetText() const { return Text; }
    // Shows a tip over the message area while tip is not empty; the text comes back after it.
    void ShowTip(const std::string& tip);

protected:
    void AddGadgetWidget(QWidget* widget) override;

private:
    QLabel* Message;
    std::string Text;
};
