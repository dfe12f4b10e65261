#pragma once

#include "elements/Elt.h"

// The start point of a kite's trajectory: the first element of every kite list, at a fixed time.
class TPt : public TElt {
public:
    TPt(TPoint p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV);
    TPt(const TPoint& p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV, bool);

    void Set(int num, int contrainte, float t2);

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
