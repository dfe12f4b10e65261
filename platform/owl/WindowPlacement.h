#pragma once

#include "platform/win/WinTypes.h"

class TWindow;

// Where top-level windows go on the user's screens, and what they come back to at the next run.

// The part of the primary screen that windows may take (without panels and docks).
TRect AvailableScreenArea();
// The outer rectangle of the window less its client area: what its title and borders add.
TSize WindowDecoration(const TWindow& window);
// The size of the window's menu bar with every menu title on one row, none hidden behind the
// extension button; zero without a menu bar.
TSize MenuBarSize(const TWindow& window);
// Keeps the window's geometry and maximised state under key in the user's settings.
void SaveWindowPlacement(const TWindow& window, const char* key);
// Saves the window's placement when the event loop ends, as the program does.
void SaveWindowPlacementOnQuit(const TWindow& window, const char* key);
// Gives the window back what SaveWindowPlacement kept under key, then brings it onto a screen;
// false when nothing was kept or what was kept cannot be read.
bool RestoreWindowPlacement(TWindow& window, const char* key);
// Moves, and if need be shrinks, the window so that it lies wholly on the screen it mostly lies
// on, or on the primary screen when it lies on none (a monitor gone, a smaller one).
void KeepOnScreen(TWindow& window);
