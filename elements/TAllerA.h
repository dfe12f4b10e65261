#pragma once

#include <vector>

#include "elements/Elt.h"

// A direction of the 3D frame of the demonstration: x and y those of the sheet, z across the
// flight area.
struct TVecteur3D {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    constexpr bool operator==(const TVecteur3D&) const = default;
};

// "Aller à": the kite goes in a given time to a target point that may lie in front of or behind
// the flight area (depth z), arriving with a given 3D orientation. The sheet shows the projection.
class TAllerA : public TElt {
public:
    TAllerA(const TPoint& p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV);
    TAllerA(const TPoint& p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV, bool);

    void Set(int num, int contrainte, float t2, float duree, float xZ, float yZ, float zZ, float xY, float yY,
             float zY, float z2);

    void Paint(TDC& dc, int feuille, bool enSelection) override;
    void Translate(int dx, int dy, bool avecDebut) override;
    void SetV(float v2) override;
    // The kite's nose at arrival, truncated to whole units.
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

    float z = 0.0f;
    // The kite's z axis and its nose (y axis) at arrival, as typed: not necessarily unit vectors.
    TVecteur3D VecteurZ{0.0f, 0.0f, 1.0f};
    TVecteur3D VecteurY{0.0f, 1.0f, 0.0f};

private:
    // The start and the target as the pilots see them on the flight area (FormeVol.h), or nothing.
    std::vector<TPointf> TrajetVu();
    // The bar's vector fields after a mirror.
    void MontreVecteurs();
};
