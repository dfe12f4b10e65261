#pragma once

#include "platform/owl/TGadget.h"

// Empty space between gadgets; it also ends a group of exclusive buttons.
class TSeparatorGadget : public TGadget {
public:
    explicit TSeparatorGadget(int size = 6);
    int GetSize() const { return Size; }

protected:
    QWidget* CreateWidget(QWidget* bar) override;

private:
    int Size;
};
