/*
 * The gap is a plain widget of fixed width, one pixel high.
 */
#include "platform/owl/TSeparatorGadget.h"

#include <QWidget>

TSeparatorGadget::TSeparatorGadget(int size) : TGadget(0, None), Size(size) {}

QWidget* TSeparatorGadget::CreateWidget(QWidget* bar) {
    auto* space = new QWidget(bar);
    space->setFixedSize(Size, 1);
    return space;
}
