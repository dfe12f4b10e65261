/*
 * Wraps a QPushButton as a window with a control id. Clicks go to one replaceable handler, and
 * text crosses between UTF-8 and Qt's strings.
 */
#include "platform/owl/TButton.h"

#include <QPushButton>

TButton::TButton(TWindow* parent, int resId) : TWindow(parent, nullptr, new QPushButton) {
    Attr.Id = resId;
    auto* button = static_cast<QPushButton*>(GetHandle());
    // Enter in a bar is the dialog's, not a focused button's.
    button->setAutoDefault(false);
    // ClickHandler is read at each click, so it can be set or replaced after construction; with
    // none set, a click does nothing. The button is the connection's context, so the connection
    // ends with the widget.
    QObject::connect(button, &QPushButton::clicked, button, [this] {
        if (ClickHandler)
            ClickHandler();
    });
}

std::string TButton::GetText() const {
    return static_cast<const QPushButton*>(GetHandle())->text().toStdString();
}

void TButton::SetText(const char* text) {
    static_cast<QPushButton*>(GetHandle())->setText(QString::fromUtf8(text ? text : ""));
}

void TButton::EnableWindow(bool enable) {
    GetHandle()->setEnabled(enable);
}

bool TButton::IsWindowEnabled() const {
    return GetHandle()->isEnabled();
}

void TButton::SetClickHandler(std::function<void()> handler) {
    ClickHandler = std::move(handler);
}
