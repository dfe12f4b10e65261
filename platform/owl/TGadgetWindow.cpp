/*
 * Holds a bar's gadgets in insertion order and owns them from Insert on. Insert has the gadget
 * create its widget as a child of the bar, then hands that widget to AddGadgetWidget for placing.
 */
#include "platform/owl/TGadgetWindow.h"

#include "platform/owl/TGadget.h"

#include <QLayout>
#include <QWidget>

#include <algorithm>

TGadgetWindow::TGadgetWindow(TWindow* parent, QWidget* handle) : TWindow(parent, nullptr, handle) {
    SetGadgetFont(FontPoints);
}

TGadgetWindow::~TGadgetWindow() {
    for (TGadget* gadget : Gadgets)
        delete gadget;
}

void TGadgetWindow::Insert(TGadget& gadget) {
    // Set before CreateWidget, so that the gadget can already ask its bar for things such as the
    // font size.
    gadget.Window = this;
    gadget.Handle = gadget.CreateWidget(GetHandle());
    Gadgets.push_back(&gadget);
    AddGadgetWidget(gadget.Handle);
}

void TGadgetWindow::SetGadgetFont(int pointSize) {
    FontPoints = pointSize;
    QFont font = GetHandle()->font();
    font.setPointSize(pointSize);
    GetHandle()->setFont(font);
    for (TGadget* gadget : Gadgets)
        gadget->FontChanged();
}

TGadget* TGadgetWindow::GadgetWithId(int id) const {
    for (TGadget* gadget : Gadgets)
        if (gadget->GetId() == id)
            return gadget;
    return nullptr;
}

int TGadgetWindow::GetHeight() const {
    return GetHandle()->sizeHint().height();
}

int TGadgetWindow::GetDesiredWidth() const {
    const QWidget* bar = GetHandle();
    bar->ensurePolished();
    const QLayout* layout = bar->layout();
    const int spacing = layout ? std::max(0, layout->spacing()) : 0;
    const QMargins marges = layout ? layout->contentsMargins() : QMargins();
    int largeur = marges.left() + marges.right();
    for (const TGadget* gadget : Gadgets) {
        if (const QWidget* w = gadget->GetHandle()) {
            w->ensurePolished();
            // Each gadget brings one spacing with it: widths 40 and 60, spacing 4 and side margins
            // of 2 give 4 + 44 + 64 = 112.
            largeur += std::max(w->sizeHint().width(), w->minimumWidth()) + spacing;
        }
    }
    return largeur;
}
