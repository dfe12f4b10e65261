#pragma once

#include "platform/owl/TGadget.h"

// A glyph button: ":/glyphs/<glyph>.png" (an empty 20 x 18 face when missing). A click sends
// its command to the frame. Adjacent exclusive buttons form a group of which one stays down.
class TButtonGadget : public TGadget {
public:
    enum TType { Command, Exclusive, NonExclusive };
    enum TState { Up, Down, Indeterminate };

    TButtonGadget(int glyphResId, unsigned commandId, TType type = Command, bool enabled = true,
                  TState state = Up, bool repeat = false);

    unsigned GetCommandId() const { return CommandId; }
    TType GetType() const { return Type; }
    // Pressing an exclusive button from code releases the others of its group; no command.
    void SetButtonState(TState state);
    TState GetButtonState() const { return State; }
    void SetEnabled(bool enabled);
    bool GetEnabled() const { return Enabled; }
    // What the button does, shown as its tool tip and in the frame's status bar under the mouse.
    void SetTip(const std::string& tip);
    const std::string& GetTip() const { return Tip; }

protected:
    QWidget* CreateWidget(QWidget* bar) override;

private:
    void Clicked();
    void ShowState();

    int Glyph;
    unsigned CommandId;
    TType Type;
    TState State;
    bool Enabled;
    bool Repeat;
    std::string Tip;
};
