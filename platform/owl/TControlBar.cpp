/*
 * Supplies the QToolBar behind a gadget window and appends each gadget's widget to it. The bar is
 * fixed in place: it can be neither dragged nor floated.
 */
#include "platform/owl/TControlBar.h"

#include <QToolBar>

namespace {

QToolBar* NewToolBar() {
    auto* bar = new QToolBar;
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(20, 18));
    return bar;
}

} // namespace

TControlBar::TControlBar(TWindow* parent) : TGadgetWindow(parent, NewToolBar()) {}

void TControlBar::AddGadgetWidget(QWidget* widget) {
    static_cast<QToolBar*>(GetHandle())->addWidget(widget);
}
