#pragma once

#include <string>
#include <vector>

#include "platform/win/WinTypes.h"

// A control of a dialog template, placed in dialog units (a quarter of the average character
// width across, an eighth of the character height down). Tab reaches the edits, buttons, radio
// buttons and list boxes that are tab stops; statics never. A list box is the control of its
// TListBox object.
struct TDialogControlResource {
    enum TKind { Static, Edit, RadioButton, PushButton, ListBox };
    TKind kind = Static;
    int id = -1;
    const char* text = "";
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool tabStop = true;
};

// A dialog template: caption, size in dialog units, controls in template order (the tab order).
// A template with the style WS_CHILD makes a modeless dialog inside its parent window (WS_BORDER
// draws a one-pixel frame around it). Without a font face, dialog units come from the
// application font; with one, from that face at fontPoints points (at 96 pixels per inch).
struct TDialogResource {
    std::string caption;
    int w = 0;
    int h = 0;
    std::vector<TDialogControlResource> controls;
    uint32 style = 0;
    std::string fontFace{};
    int fontPoints = 0;
};

// Dialog templates by name; names compare without regard to case. Registering a name again
// replaces its template.
void RegisterDialogResource(const char* name, TDialogResource dialog);
const TDialogResource* FindDialogResource(const char* name);
