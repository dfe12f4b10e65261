#pragma once

#include <vector>

#include "platform/owl/MenuResource.h"

#include <QCoreApplication>

// The menus' texts are written in French in the members of Menu, where the translation tools find
// them under the context "Menu" (Item, Raccourci and Popup take their text as QT_TR_NOOP does); the
// frame translates them when it makes the menu.
struct Menu {
    Q_DECLARE_TR_FUNCTIONS(Menu)
public:
    static void Editeur();
    static void Demo();
};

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
