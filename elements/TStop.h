/*
 * Declares the element kind that holds the kite in place for a set time. The position methods
 * defer to the predecessor, the length is zero and the timing rests on the duration given through
 * Set.
 */
#pragma once

#include "elements/Elt.h"

// A stop at the predecessor's end point, nose up, for a fixed duration.
class TStop : public TElt {
public:
    TStop(TPoint p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV);
    // The unnamed bool only selects this overload; its value is ignored.
    TStop(const TPoint& p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV, bool);

    // num is ignored; duree replaces the constructor's default.
    void Set(int num, int contrainte, float t2, float duree);

    void Paint(TDC& dc, int feuille, bool enSelection) override;
    void Translate(int dx, int dy, bool avecDebut) override;
    void Setpp2(const TPointf& p) override;
    TPointf Getp2() override;
    TPointf Getp2Param() override;
    void SetV(float v2) override;
    TVect GetVDir() override;
    TRect GetRectEcran(TDC& dc) override;
    bool Clic(TDC& dc, int feuille, const TPoint& p) override;
    void Invalid(TDC& dc, bool voisins, int sens) override;
    void OpenBD() override;
    float CalculLongueur() override;
    float GetDureeConstante() override;
    TElt* Copie(TListeCV* liste, bool memeNum) override;
    void Enregistrer(int fichier, int decalFeuille, float decalTemps) override;
    void DirectX() override;
    TRect GetRectPeinture(TDC& dc) override;
};
