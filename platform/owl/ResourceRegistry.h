#pragma once

// Registers the program's menus and Qt resources (glyphs, cursors). Defined with the resources;
// TApplication's constructor calls it, and calling it again does nothing more.
void RegisterResources();
