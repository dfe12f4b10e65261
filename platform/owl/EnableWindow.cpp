/*
 * Switches and reads a window's enabled state on its Qt widget; a disabled parent widget also
 * makes the answer false.
 */
#include "platform/owl/EnableWindow.h"

#include <QWidget>

#include "platform/owl/TWindow.h"

void EnableWindow(TWindow& window, bool enable) {
    window.GetHandle()->setEnabled(enable);
}

bool IsWindowEnabled(const TWindow& window) {
    return window.GetHandle()->isEnabled();
}
