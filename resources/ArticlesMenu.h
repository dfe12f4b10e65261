/*
 * Builds menu items as plain values that nest, so that a whole menu can be written as one table of
 * calls.
 */
#pragma once

#include <vector>

#include "platform/owl/MenuResource.h"

// Builders of menu-resource items, for the tables of the program's menus.

inline TMenuItemResource Item(const char* texte, unsigned id, bool coche = false) {
    TMenuItemResource item;
    item.text = texte;
    item.id = id;
    item.checked = coche;
    return item;
}

inline TMenuItemResource Raccourci(const char* texte, unsigned id, const char* touches) {
    TMenuItemResource item = Item(texte, id);
    item.shortcut = touches;
    return item;
}

// Sets text and popup and leaves the id at its default; the vector is taken by value and moved in,
// which spares a second copy.
inline TMenuItemResource Popup(const char* texte, std::vector<TMenuItemResource> items) {
    TMenuItemResource item;
    item.text = texte;
    item.popup = std::move(items);
    return item;
}

inline TMenuItemResource Separateur() {
    TMenuItemResource item;
    item.separator = true;
    return item;
}
