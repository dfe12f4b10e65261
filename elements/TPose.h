#pragma once

#include "elements/Elt.h"

// A landing: a vertical descent from the predecessor's end point to the ground, then a time on
// the ground, on both wing tips or on one.
class TPose : public TElt {
public:
    // The landing point: (x of p, 2), until the predecessor gives it.
    TPose(TPoint p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV);
    TPose(const TPoint& p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV, bool);

    void Set(int num, int contrainte, float t2, float duree, int type);

    void Paint(TDC& dc, int feuille, bool enSelection) override;
    void Translate(int dx, int dy, bool avecDebut) override;
    void Setpp2(const TPointf& p) override;
    TPointf Getp2() override;
    TPointf Getp2Param() override;
    TVect GetVDir() override;
    TRect GetRectEcran(TDC& dc) override;
    bool Clic(TDC& dc, int feuille, const TPoint& p) override;
    void Invalid(TDC& dc, bool voisins, int sens) override;
    void OpenBD() override;
    float CalculLongueur() override;
    float GetDureeConstante() override;
    TElt* Copie(TListeCV* liste, bool memeNum) override;
    void Transforme(TPointf o, TPointf n, int mode) override;
    void Enregistrer(int fichier, int decalFeuille, float decalTemps) override;
    void DirectX() override;
    TRect GetRectPeinture(TDC& dc) override;

    // Height of the landing point, just above the ground line.
    static constexpr float HauteurPose = 2.7f;

    // 1 on both tips ("2 pointes"), 2 on the left tip ("p. gauche"), 3 on the right tip ("p. droite").
    int32 TypePose = 1;

private:
    // Shows the landing type on its button.
    void MontreType();
};
