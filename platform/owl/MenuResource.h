#pragma once

#include <vector>

// One menu item of a menu resource: a command (id), a popup (items in popup) or a separator.
struct TMenuItemResource {
    const char* text = nullptr;
    unsigned id = 0;
    std::vector<TMenuItemResource> popup = {};
    bool separator = false;
    bool checked = false;
    // Key sequence in Qt's portable text form ("Ctrl+O"), shown beside the item; null for none.
    const char* shortcut = nullptr;
};

// Menu resources by name; names compare without regard to case. Registering a name again
// replaces its menu.
void RegisterMenuResource(const char* name, std::vector<TMenuItemResource> items);
const std::vector<TMenuItemResource>* FindMenuResource(const char* name);
