/*
 * Translates a gadget's border style into a QFrame shape and shadow. Raised and Embossed look the
 * same, and a value outside the listed styles leaves the frame as it was.
 */
#include "platform/owl/GadgetFrame.h"

#include <QFrame>

void SetGadgetFrame(QFrame* frame, TGadget::TBorderStyle border) {
    switch (border) {
    case TGadget::None: frame->setFrameStyle(QFrame::NoFrame); break;
    case TGadget::Plain: frame->setFrameStyle(QFrame::Box | QFrame::Plain); break;
    case TGadget::Raised:
    case TGadget::Embossed: frame->setFrameStyle(QFrame::Panel | QFrame::Raised); break;
    case TGadget::Recessed: frame->setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
    }
}
