#pragma once

#include "platform/owl/TGadget.h"

#include <functional>
#include <string>

// A text field numChars average characters wide, in the bar's gadget font.
class TTextGadget : public TGadget {
public:
    enum TAlign { Left, Center, Right, Centre = Center };

    TTextGadget(int id = 0, TBorderStyle border = Recessed, TAlign align = Center, int numChars = 10,
                const char* text = nullptr);

    void SetText(const char* text);
    // Keeps the field wide enough for text from the start, so that the bar's width never changes
    // with the texts shown.
    void SetLongestText(const char* text);
    const std::string& GetText() const { return Text; }
    int GetNumChars() const { return NumChars; }
    // A click of the left button on the field calls clic, with a pointing hand over it.
    void SetClickHandler(std::function<void()> clic);

protected:
    QWidget* CreateWidget(QWidget* bar) override;
    void FontChanged() override;

private:
    TAlign Align;
    int NumChars;
    std::string Text;
    std::string LongestText;
    std::function<void()> Click;
};
