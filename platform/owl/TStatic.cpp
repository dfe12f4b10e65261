/*
 * Wraps a QLabel as a text control found by its id, with null text shown as empty.
 */
#include "platform/owl/TStatic.h"

#include <QLabel>

TStatic::TStatic(TWindow* parent, int resId) : TWindow(parent, nullptr, new QLabel) {
    Attr.Id = resId;
    static_cast<QLabel*>(GetHandle())->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

std::string TStatic::GetText() const {
    return static_cast<const QLabel*>(GetHandle())->text().toStdString();
}

void TStatic::SetText(const char* text) {
    static_cast<QLabel*>(GetHandle())->setText(QString::fromUtf8(text ? text : ""));
}

void TStatic::SetBkgndColor(TColor color) {
    TWindow::SetBkgndColor(color);
    // A QLabel does not paint its background by default, so the colour would not show without
    // this.
    GetHandle()->setAutoFillBackground(true);
}

void TStatic::SetTextColor(TColor color) {
    // Changes a copy of the palette, so a background colour already set is kept.
    QPalette colours = GetHandle()->palette();
    colours.setColor(QPalette::WindowText, QColor(color.Red(), color.Green(), color.Blue()));
    GetHandle()->setPalette(colours);
}
