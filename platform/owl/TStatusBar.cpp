#include "platform/owl/TStatusBar.h"

#include "platform/owl/GadgetFrame.h"

#include <QLabel>
#include <QStatusBar>

namespace {

QStatusBar* NewStatusBar() {
    auto* bar = new QStatusBar;
    bar->setSizeGripEnabled(false);
    return bar;
}

} // namespace

TStatusBar::TStatusBar(TWindow* parent, TGadget::TBorderStyle border, unsigned)
    : TGadgetWindow(parent, NewStatusBar()), Message(new QLabel) {
    SetGadgetFrame(Message, border);
    static_cast<QStatusBar*>(GetHandle())->addWidget(Message, 1);
}

void TStatusBar::SetText(const char* text) {
    Text = text ? text : "";
    Message->setText(QString::fromStdString(Text));
}

void TStatusBar::ShowTip(const std::string& tip) {
    auto* bar = static_cast<QStatusBar*>(GetHandle());
    if (tip.empty())
        bar->clearMessage();
    else
        bar->showMessage(QString::fromStdString(tip));
}

void TStatusBar::AddGadgetWidget(QWidget* widget) {
    static_cast<QStatusBar*>(GetHandle())->addPermanentWidget(widget);
}
