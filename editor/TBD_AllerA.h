#pragma once

#include "editor/TBDElt.h"

class TAllerA;

// The bar of an "Aller à" ("BD_ALLERA"): a fixed time ("temps") or a fixed duration ("Duree"),
// the duration, the kite's z axis ("vecteurZ") and nose ("vecteurY") at arrival and the depth z
// of the target.
class TBD_AllerA : public TBDElt {
public:
    TBD_AllerA(TWindow* parent, const char* ressource, TAllerA* allerA);

    void SetupWindow() override;
    void SetContrainte() override;
    void AutreEvCommand() override;

    TEditTBD* pEditDuree = nullptr;
    TEditTBD* pEditZ = nullptr;
    // x, y and z of vecteurZ, then of vecteurY.
    TEditTBD* pEditVecteurs[6] = {};

protected:
    void CreeControles() override;

private:
    // The value a field stands for.
    float& Valeur(TEditTBD* champ);
    void TrtChangeValeur(TEditTBD* champ);

    TAllerA* pAllerA;
};
