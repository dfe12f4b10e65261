/*
 * Passes the window's client size, read once at construction, to TDC.
 */
#include "platform/owl/TClientDC.h"

#include "platform/owl/TWindow.h"

TClientDC::TClientDC(TWindow& window) : TDC(window.GetClientRect().Size()) {}
