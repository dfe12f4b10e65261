#pragma once

#include <string>

#include "model/TPointf.h"
#include "platform/win/WinTypes.h"

class TBD;
class TDC;
class TElt;
class TListeCV;
class TWindow;

// What an element needs of the sheet it lies on (TElt::pFen): the sheet's number and mapping,
// repainting, reports on the status line, the editing state its painting shows, and the two
// services that live above the elements (figure files and property bars). The editor's sheet
// window implements it.
class TFeuille {
public:
    explicit TFeuille(int num) : NumFeuille(num) {}
    virtual ~TFeuille() = default;

    // Device pixel of a logical point, through the mapping SetEchelle set last.
    virtual TPoint LPtoDP(const TPointf& p) const = 0;
    // Puts the sheet's mapping (its window, or its cell of the printed page) on dc.
    virtual void SetEchelle(TDC& dc) = 0;
    virtual void InvalidateRect(const TRect& rect, bool erase = true) = 0;
    // Status-line error report with a beep.
    virtual void MessageErreur(const char* texte) = 0;
    // The owner of message boxes about the sheet's elements.
    virtual TWindow* Fenetre() = 0;

    // The editing state, shared by every sheet: the current element, the start of the selected
    // range and the element picked for synchronisation (null when none).
    virtual TElt* GetEltCourant() const = 0;
    virtual TElt* GetEltCourant2() const = 0;
    virtual TElt* GetEltSynchro() const = 0;
    // A page is being printed, and the size factor of marks and texts on it (1 on screen).
    virtual bool IsImpression() const = 0;
    virtual float GetEchIE() const = 0;
    // Inserted figures and go-tos toward a depth show the path they fly too (FormeVol.h).
    virtual bool IsFormesFigures() const { return false; }
    // On paper, the kite (its index) whose pilot's flight book is being drawn: its path is bold
    // in its colour, the others' light grey. -1 for a print of the whole team.
    virtual int GetCVCarnet() const { return -1; }

    // The elements of a figure file, in a new list the caller owns; empty when it cannot be read.
    // octets, when given, receives the file's bytes as they were read.
    virtual TListeCV* OuvrirFigure(const char* nom, std::string* octets) = 0;
    // A property bar for elt in the list pane, or null when the pane shows none.
    virtual TBD* CreeBD(TElt& elt) = 0;

    int NumFeuille;
};
