#pragma once

#include "elements/Elt.h"

// A Révo kite turning on the spot, at the predecessor's end point, to a new orientation.
class TRot : public TElt {
public:
    TRot(TPoint p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV, float angle);
    TRot(const TPoint& p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV, float angle, bool);

    void Set(int num, int contrainte, float t2, float duree, float angle);

    void Paint(TDC& dc, int feuille, bool enSelection) override;
    void Translate(int dx, int dy, bool avecDebut) override;
    void Setpp2(const TPointf& p) override;
    TPointf Getp2() override;
    TPointf Getp2Param() override;
    void SetV(float v2) override;
    TVect GetVDir() override;
    float GetAngle() override;
    TRect GetRectEcran(TDC& dc) override;
    bool Clic(TDC& dc, int feuille, const TPoint& p) override;
    void Invalid(TDC& dc, bool voisins, int sens) override;
    void OpenBD() override;
    bool IsCalculV() override;
    float CalculLongueur() override;
    float GetDureeConstante() override;
    TElt* Copie(TListeCV* liste, bool memeNum) override;
    void Enregistrer(int fichier, int decalFeuille, float decalTemps) override;
    void DirectX() override;
    TRect GetRectPeinture(TDC& dc) override;

    // Orientation after the rotation in degrees, any value; wrapped when read through GetAngle.
    float AngleRevo;
};
