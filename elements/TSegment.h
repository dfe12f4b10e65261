#pragma once

#include "elements/Elt.h"

// A straight line flown from the previous end point to the element's own end point.
class TSegment : public TElt {
public:
    TSegment(const TPoint& p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV);
    TSegment(const TPoint& p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV, bool);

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

    virtual void Set(int num, int contrainte, float t2, float v2);

protected:
    // The line and its end marks; between them the Révo variant adds its silhouette.
    void PaintTrajet(TDC& dc, int feuille, bool enSelection, bool silhouette);
    TRect RectTrajet(TDC& dc, bool silhouette);
};
