#pragma once

#include "editor/TBDElt.h"

class TStop;

// The bar of a stop ("BD_STOP"): a fixed time ("temps") or a fixed duration ("Duree"), and the
// duration.
class TBD_Stop : public TBDElt {
public:
    TBD_Stop(TWindow* parent, const char* ressource, TStop* stop);

    void SetupWindow() override;
    void SetContrainte() override;
    void AutreEvCommand() override;

    TEditTBD* pEditDuree = nullptr;

protected:
    void CreeControles() override;
};
