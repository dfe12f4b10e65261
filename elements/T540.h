#pragma once

#include "elements/Elt.h"

// A flat 540 flown at the predecessor's end point, to the right or to the left.
class T540 : public TElt {
public:
    T540(TPoint p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV);
    T540(const TPoint& p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV, bool);

    void Set(int num, int contrainte, float t2, bool gauche, float duree);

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
    bool IsCalculV() override;
    float CalculLongueur() override;
    float GetDureeConstante() override;
    TElt* Copie(TListeCV* liste, bool memeNum) override;
    void Transforme(TPointf o, TPointf n, int mode) override;
    void Enregistrer(int fichier, int decalFeuille, float decalTemps) override;
    void DirectX() override;
    TRect GetRectPeinture(TDC& dc) override;

    // To the left ("Gauche"), or to the right ("Droite").
    bool Gauche = true;
};
