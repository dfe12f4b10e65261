#pragma once

#include "platform/owl/TGadget.h"
#include "platform/owl/TGadgetWindow.h"

#include <functional>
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
    // Messages that lead somewhere: while leads holds for the message shown, the message area
    // shows a pointing hand and the tip, and a click on it calls follow with the message.
    void SetMessageLink(std::function<bool(const std::string&)> leads,
                        std::function<void(const std::string&)> follow, const std::string& tip);

protected:
    void AddGadgetWidget(QWidget* widget) override;

private:
    QLabel* Message;
    std::string Text;
    std::function<bool(const std::string&)> Leads;
    std::function<void(const std::string&)> Follow;
    std::string LinkTip;
    // Whether the message shown leads somewhere, and its look.
    bool ShowsLink();
};
