#pragma once

#include <string>

#include "platform/owl/TEdit.h"

// A field of a property bar: 10 characters, its whole text selected when it gets the focus and
// when the element writes it, except while a file is being loaded.
class TEditTBD : public TEdit {
public:
    static constexpr unsigned Longueur = 10;

    TEditTBD(TWindow* parent, int resId);

    void SetText(const char* texte);
    // The user has typed since the element last wrote the field.
    bool IsModifie() const;
    // Shows again what the element last wrote.
    void Retablit();

private:
    void SelectionneTout();
    std::string Ajuste(const char* texte) const;

    std::string TexteAffiche;
};
