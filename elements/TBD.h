#pragma once

#include "platform/win/WinTypes.h"

// What an element needs of its property bar: it writes the bar's fields itself when its values
// change, and the list pane's layout places the bar through the element (TElt::MoveBD).
class TBD {
public:
    virtual ~TBD() = default;

    virtual void SetTexteX(const char* texte) = 0;
    virtual void SetTexteY(const char* texte) = 0;
    virtual void SetTexteT(const char* texte) = 0;
    virtual void SetTexteV(const char* texte) = 0;
    // Writes the kind's own field shown in the bar's control idControle (509 duration or radius,
    // 510 angle, 505 speed, ...).
    virtual void SetTexteChamp(int idControle, const char* texte) = 0;
    // Refreshes the constraint button and the read-only state of the time field.
    virtual void MiseAJourContrainte() = 0;

    virtual void Montre() = 0;
    // Moves the bar to (x, y) in the list pane, keeping its size.
    virtual void Place(int x, int y) = 0;
    virtual TColor GetCouleurFond() const = 0;
    // Sets the background colour and repaints the bar.
    virtual void SetCouleurFond(TColor couleur) = 0;
    virtual int GetHauteur() const = 0;
    virtual int GetLargeur() const = 0;
    // Closes the bar's window; the element then deletes the bar.
    virtual void Ferme() = 0;
};
