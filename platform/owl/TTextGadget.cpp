#include "platform/owl/TTextGadget.h"

#include "platform/owl/GadgetFrame.h"

#include <QFontMetrics>
#include <QLabel>

TTextGadget::TTextGadget(int id, TBorderStyle border, TAlign align, int numChars, const char* text)
    : TGadget(id, border), Align(align), NumChars(numChars), Text(text ? text : "") {}

void TTextGadget::SetText(const char* text) {
    Text = text ? text : "";
    if (auto* label = static_cast<QLabel*>(Handle))
        label->setText(QString::fromStdString(Text));
}

QWidget* TTextGadget::CreateWidget(QWidget* bar) {
    auto* label = new QLabel(QString::fromStdString(Text), bar);
    SetGadgetFrame(label, GetBorderStyle());
    const Qt::Alignment horizontal =
        Align == Left ? Qt::AlignLeft : Align == Right ? Qt::AlignRight : Qt::AlignHCenter;
    label->setAlignment(horizontal | Qt::AlignVCenter);
    Handle = label;
    FontChanged();
    return label;
}

void TTextGadget::FontChanged() {
    auto* label = static_cast<QLabel*>(Handle);
    if (!label)
        return;
    const int textWidth = NumChars * QFontMetrics(label->font()).averageCharWidth();
    label->setFixedWidth(textWidth + 2 * label->frameWidth() + 4);
}
