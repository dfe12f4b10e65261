#pragma once

#include "platform/owl/TGadget.h"

class QFrame;

// Draws a gadget's border style on its frame.
void SetGadgetFrame(QFrame* frame, TGadget::TBorderStyle border);
