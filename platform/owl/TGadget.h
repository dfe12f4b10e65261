#pragma once

#include <string>

class QWidget;
class TGadgetWindow;

// A piece of a tool bar or status bar. The bar it is inserted into owns it.
class TGadget {
public:
    enum TBorderStyle { None, Plain, Raised, Recessed, Embossed };

    explicit TGadget(int id = 0, TBorderStyle border = None);
    virtual ~TGadget();
    TGadget(const TGadget&) = delete;
    TGadget& operator=(const TGadget&) = delete;

    int GetId() const { return Id; }
    TBorderStyle GetBorderStyle() const { return Border; }
    TGadgetWindow* GetGadgetWindow() const { return Window; }
    // For the platform layer and tests only; null until inserted.
    QWidget* GetHandle() const { return Handle; }

protected:
    friend class TGadgetWindow;
    // Makes the gadget's widget, a child of the bar.
    virtual QWidget* CreateWidget(QWidget* bar) = 0;
    // The bar's gadget font changed.
    virtual void FontChanged() {}

    QWidget* Handle = nullptr;
    TGadgetWindow* Window = nullptr;

private:
    int Id;
    TBorderStyle Border;
};
