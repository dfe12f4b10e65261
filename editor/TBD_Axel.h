#pragma once

#include "editor/TBDElt.h"

class TAxel;

// The bar of an Axel ("BD_AXEL"): a fixed time ("temps") or a fixed duration ("Duree"), the
// duration, and the side on button 508.
class TBD_Axel : public TBDElt {
public:
    TBD_Axel(TWindow* parent, const char* ressource, TAxel* axel);

    void SetupWindow() override;
    void SetContrainte() override;
    void AutreEvCommand() override;
    void TrtSens();

    TEditTBD* pEditDuree = nullptr;
    TButton* pBoutonSens = nullptr;

protected:
    void CreeControles() override;
    // A kind flown to either side, with its side flag (true: to the left).
    TBD_Axel(TWindow* parent, const char* ressource, TElt* elt, bool* gauche);
    virtual const char* Nom() const;

private:
    bool* pGauche;
};
