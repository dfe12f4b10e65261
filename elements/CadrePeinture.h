#pragma once

#include "model/TPointf.h"
#include "platform/win/WinTypes.h"

class TDC;
class TElt;

// The frame every element kind paints in: the device context in pixels, the element's device
// points (moved apart per kite on paper), its pens and brushes in the kite colour and mark sizes
// scaled for the printer. The sheet mapping is put back by Termine, by Reperes or at the end of
// the frame.
class TCadrePeinture {
public:
    TCadrePeinture(TElt& elt, TDC& dc, bool enSelection);
    ~TCadrePeinture();
    TCadrePeinture(const TCadrePeinture&) = delete;
    TCadrePeinture& operator=(const TCadrePeinture&) = delete;

    // Whether the element lies on the sheet being painted.
    static bool EstSurFeuille(const TElt& elt, int feuille);
    // The width of the path pen on paper: twice largeur for the kite of a flight book.
    static int LargeurPapier(const TElt& elt, int largeur);

    // Device point of a logical point, shifted right and down by twice the kite's index on paper.
    TPoint Point(const TPointf& p) const;
    // A device rectangle of the element, shifted as its points are.
    TRect Rectangle(TRect r) const;
    // A mark size in pixels, scaled for the printer and truncated.
    int Ech(int pixels) const;
    // Dotted for the current element and the selection, solid otherwise; solid and wider on paper.
    void PlumeTrajet(int largeur = 0, int largeurImpression = 4);
    // The light pen of the shapes drawn under the path (FormeVol.h), solid in a tint of the kite
    // colour.
    void PlumeForme();
    // Outline of marks; their fill is the kite colour when pleine, white otherwise.
    void PlumeMarque();
    void BrosseMarque(bool pleine);
    // The upright Révo kite centred on c, filled with the kite colour.
    void SilhouetteRevo(const TPoint& c);

    // Back to the sheet mapping and the white brush.
    void Termine();
    // Termine, then the sheet-change marks, the handle at poignee when the element is current and
    // the synchronisation label.
    void Reperes(const TPointf& poignee);

    // The element is the editor's current element; Marque adds the selected range.
    bool Courant() const { return bCourant; }
    bool Marque() const { return bCourant || bSelection; }

private:
    TElt& Elt;
    TDC& Dc;
    TColor Couleur;
    bool bCourant;
    bool bSelection;
    bool bImpression;
    int Decalage;
    bool bTermine = false;
};
