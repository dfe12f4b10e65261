/*
 * Keeps a gadget's id and border, and deletes its widget.
 */
#include "platform/owl/TGadget.h"

#include <QWidget>

TGadget::TGadget(int id, TBorderStyle border) : Id(id), Border(border) {}

TGadget::~TGadget() {
    delete Handle;
}
