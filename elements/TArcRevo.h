#pragma once

#include "elements/TArc.h"

// An arc flown by a Révo kite, which holds an orientation of its own along it.
class TArcRevo : public TArc {
public:
    TArcRevo(const TPoint& p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV, float angle);
    TArcRevo(const TPoint& p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV, float angle, bool);

    void Paint(TDC& dc, int feuille, bool enSelection) override;
    float GetAngle() override;
    void OpenBD() override;
    TElt* Copie(TListeCV* liste, bool memeNum) override;
    void Enregistrer(int fichier, int decalFeuille, float decalTemps) override;
    void DirectX() override;
    TRect GetRectPeinture(TDC& dc) override;

    using TArc::Set;
    virtual void Set(int num, int contrainte, float t2, float v2, float rayon, float angle, float angleRevo);

    // Sets the orientation and shows it in the bar with its wrapped value.
    void SetAngleRevo(float angle);

    // Orientation in degrees, any value; wrapped when read through GetAngle.
    float AngleRevo;
};
