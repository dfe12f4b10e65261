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
    // The field then gives way, down to minChars average characters, when the bar lacks room for
    // the texts beside it: its text is then cut with "…", whole in its tool tip. Its width follows
    // its text, shorter ones included.
    void SetShrinkable(int minChars);

protected:
    QWidget* CreateWidget(QWidget* bar) override;
    // Recomputes the label's width, also after SetText and on creation; does nothing without a
    // label.
    void FontChanged() override;

private:
    TAlign Align;
    int NumChars;
    std::string Text;
    std::string LongestText;
    int MinChars = 0;
    std::function<void()> Click;
};
