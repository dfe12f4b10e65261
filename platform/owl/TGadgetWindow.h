#pragma once

#include "platform/owl/TWindow.h"

class TGadget;

// A window holding gadgets in a row: the base of the tool bar and the status bar. It owns them.
class TGadgetWindow : public TWindow {
public:
    ~TGadgetWindow() override;

    void Insert(TGadget& gadget);
    void Insert(TGadget* gadget) { Insert(*gadget); }
    // The font of text gadgets, in points.
    void SetGadgetFont(int pointSize);
    int GetGadgetFontSize() const { return FontPoints; }
    const std::vector<TGadget*>& GetGadgets() const { return Gadgets; }
    TGadget* GadgetWithId(int id) const;
    // Height of the bar as laid out in its frame.
    int GetHeight() const;
    // Height of the bar laid out at the given width.
    virtual int GetHeightForWidth(int width) const { (void)width; return GetHeight(); }
    // Width the bar needs to show every gadget.
    int GetDesiredWidth() const;

protected:
    TGadgetWindow(TWindow* parent, QWidget* handle);
    // Places the gadget's widget in the bar.
    virtual void AddGadgetWidget(QWidget* widget) = 0;

private:
    std::vector<TGadget*> Gadgets;
    int FontPoints = 9;
};
