#pragma once

class TWindow;

// Enables or greys out a window or a control of a dialog, as the window system's EnableWindow.
void EnableWindow(TWindow& window, bool enable);
bool IsWindowEnabled(const TWindow& window);
