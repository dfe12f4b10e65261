/*
 * Draws the marks that accompany an element: its handle, its synchronisation numbers and the signs
 * for a change of sheet. Each mark converts its point with the sheet's LPtoDP, switches the
 * context to pixels, draws, and then calls SetEchelle so that later drawing finds the sheet
 * mapping again. These methods use pFen directly, so the element must have a sheet before it is
 * painted.
 */
#include <string>

#include "elements/TFeuille.h"
#include "elements/Elt.h"

#include "elements/Troncature.h"
#include "model/TListeCV.h"
#include "platform/win/TBrush.h"
#include "platform/win/TDC.h"
#include "platform/win/TFont.h"
#include "platform/win/TPen.h"

namespace {

// Element marks are drawn in device pixels: the sheet mapping is put back afterwards.
void PassePixels(TDC& dc) {
    dc.SetMapMode(MM_TEXT);
    dc.SetWindowOrg(TPoint(0, 0));
}

// The mask clears the top byte, which the complement sets and which is not part of the colour:
// 0x0000FF becomes 0xFFFF00.
TColor Inverse(const TColor& c) { return TColor(~c.GetValue() & 0xFFFFFFu); }

} // namespace

void TElt::PaintPoignee(TDC& dc, const TPointf& p) {
    const TPoint d = pFen->LPtoDP(p);
    const TColor couleur = GetCouleur();
    dc.SelectObject(TPen(couleur));
    dc.SelectObject(TBrush(couleur));
    PassePixels(dc);
    // GDI leaves out the right and bottom edges, so the handle covers 6 by 6 pixels.
    dc.Rectangle(d.x - 3, d.y - 3, d.x + 3, d.y + 3);
    // Deselects the coloured brush so that shapes drawn next are not filled with it.
    dc.SelectStockObject(WHITE_BRUSH);
    pFen->SetEchelle(dc);
}

// A child shows its father's number and a father its own. An element that is both writes its own
// last, at the same position.
void TElt::PaintSynchro(TDC& dc) {
    const bool estFils = pPere != nullptr;
    const bool estPere = NumSynchro != 0;
    if (!estFils && !estPere)
        return;

    const float ech = pFen->GetEchIE();
    const TPoint d = pFen->LPtoDP(Getp2Param());
    // Text hangs down from this position, so starting 6 pixels higher, at scale 1, roughly centres
    // the 14 pixel font on the end point.
    const TPoint position(d.x, Tronque(d.y - 6.0L * ech));
    const TColor couleur = GetCouleur();
    const bool courant = pFen->GetEltCourant() == this;
    // In place, the number is drawn without a background so that it does not blank out what lies
    // under it. The mode is set back to opaque at the end.
    dc.SetBkMode(SurPlace ? TRANSPARENT : OPAQUE);

    auto ecrit = [&](int numero, const TColor& fond, const TColor& texte) {
        PassePixels(dc);
        dc.SelectObject(TFont("Arial", static_cast<int>(14 * ech), 0, 0, 0, FW_NORMAL));
        dc.SetTextAlign(TA_CENTER | TA_TOP);
        dc.SetBkColor(fond);
        dc.SetTextColor(texte);
        dc.TextOut(position, std::to_string(numero));
        dc.SetBkColor(TColor::White);
        pFen->SetEchelle(dc);
    };

    if (estFils) {
        if (courant)
            ecrit(pPere->NumSynchro, couleur, Inverse(couleur));
        else if (pFen->GetEltCourant() == pPere) {
            // The children of the current father are marked even when performed in place.
            dc.SetBkMode(OPAQUE);
            ecrit(pPere->NumSynchro, TColor::LtYellow, couleur);
        } else
            ecrit(pPere->NumSynchro, TColor::White, couleur);
    }
    if (estPere) {
        if (courant)
            ecrit(NumSynchro, couleur, Inverse(couleur));
        else
            ecrit(NumSynchro, TColor::White, couleur);
    }
    dc.SetBkMode(OPAQUE);
}

void TElt::PaintChangeFeuille(TDC& dc) {
    dc.SelectObject(TPen(GetCouleur()));
    const float ech = pFen->GetEchIE();

    // A cross marks the place where the path arrives from another sheet. The predecessor's end
    // point is converted with this element's sheet because the cross is drawn here.
    if (TElt* precedent = GetEltPrecedent(); precedent && precedent->pFen != pFen) {
        const TPoint d = pFen->LPtoDP(precedent->Getp2Param());
        const int h = static_cast<int>(4 * ech);
        PassePixels(dc);
        dc.MoveTo(SommeBornee(d.x, -h), SommeBornee(d.y, -h));
        dc.LineTo(SommeBornee(d.x, h), SommeBornee(d.y, h));
        dc.MoveTo(SommeBornee(d.x, -h), SommeBornee(d.y, h));
        dc.LineTo(SommeBornee(d.x, h), SommeBornee(d.y, -h));
        pFen->SetEchelle(dc);
    }
    // A small rectangle marks the end point from which the path leaves for another sheet. Only the
    // pen is chosen above, so it is filled with whatever brush the context holds. An element alone
    // on its sheet gets both marks.
    if (TElt* suivant = GetEltSuivant(); suivant && suivant->pFen != pFen) {
        const TPoint d = pFen->LPtoDP(Getp2Param());
        const int h = static_cast<int>(3 * ech);
        PassePixels(dc);
        dc.Rectangle(SommeBornee(d.x, -h), SommeBornee(d.y, -h), SommeBornee(d.x, h), SommeBornee(d.y, h));
        pFen->SetEchelle(dc);
    }
}
