#pragma once

#include "platform/owl/TGadget.h"

// A horizontal slider over a range of whole numbers, taking the width its bar has to spare.
// Moved by the user (dragged, clicked where the handle should go, or by the keys) it sends its
// command to the frame at each new position; set from code it sends nothing.
class TSliderGadget : public TGadget {
public:
    TSliderGadget(unsigned commandId, int minimum, int maximum, int minimumWidth = 120);

    unsigned GetCommandId() const { return CommandId; }
    void SetRange(int minimum, int maximum);
    int GetMinimum() const { return Minimum; }
    int GetMaximum() const { return Maximum; }
    // Clamped to the range.
    void SetPosition(int position);
    int GetPosition() const { return Position; }
    // The user holds the handle.
    bool IsDragging() const;

protected:
    QWidget* CreateWidget(QWidget* bar) override;

private:
    void Moved(int position);
    void Show();

    unsigned CommandId;
    int Minimum;
    int Maximum;
    int Position;
    int MinimumWidth;
    bool Showing = false;
};
