/*
 * Declares a trajectory element on top of TElt with its own drawing, hit test, copying, saving and
 * demonstration output; Getp2, Setpp2 and Transforme stay as inherited.
 */
#pragma once

#include "elements/Elt.h"

// A skid: the kite slides along the straight line from the previous end point to its own.
class TDerapage : public TElt {
public:
    TDerapage(const TPoint& p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV);
    // The unnamed bool sets this signature apart from the one above.
    TDerapage(const TPoint& p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV, bool);

    // Takes v2 where TPose and TRot take a duration.
    void Set(int num, int contrainte, float t2, float v2);

    void Paint(TDC& dc, int feuille, bool enSelection) override;
    void Translate(int dx, int dy, bool avecDebut) override;
    TVect GetVDir() override;
    TRect GetRectEcran(TDC& dc) override;
    bool Clic(TDC& dc, int feuille, const TPoint& p) override;
    void OpenBD() override;
    float CalculLongueur() override;
    float GetDureeConstante() override;
    TElt* Copie(TListeCV* liste, bool memeNum) override;
    void Enregistrer(int fichier, int decalFeuille, float decalTemps) override;
    void DirectX() override;
    TRect GetRectPeinture(TDC& dc) override;
};
