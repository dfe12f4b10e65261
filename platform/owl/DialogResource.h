#pragma once

#include <string>
#include <vector>

// A control of a dialog template, placed in dialog units (a quarter of the average character
// width across, an eighth of the character height down).
struct TDialogControlResource {
    enum TKind { Static, Edit, RadioButton, PushButton };
    TKind kind = Static;
    int id = -1;
    const char* text = "";
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// A dialog template: caption, size in dialog units, controls in tab order.
struct TDialogResource {
    std::string caption;
    int w = 0;
    int h = 0;
    std::vector<TDialogControlResource> controls;
};

// Dialog templates by name; names compare without regard to case. Registering a name again
// replaces its template.
void RegisterDialogResource(const char* name, TDialogResource dialog);
const TDialogResource* FindDialogResource(const char* name);
