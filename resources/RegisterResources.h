#pragma once

// Registers the program's menus, dialog templates and Qt resources (glyphs, cursors) with the
// window layer; the application calls it at start, and calling it again does nothing more.
void RegisterResources();
