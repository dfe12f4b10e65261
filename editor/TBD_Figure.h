#pragma once

#include "editor/TBDElt.h"

class TFigure;

// The bar of an inserted figure ("BD_FIGURE"): a fixed time ("temps") or a fixed duration
// ("Duree"), the figure's duration, and its mirror state on button 520, which steps it through
// "Parallèle", "Symétrie/x ", "Symétrie/y " and "Symétrie/point ".
class TBD_Figure : public TBDElt {
public:
    TBD_Figure(TWindow* parent, const char* ressource, TFigure* figure);

    void SetupWindow() override;
    void SetContrainte() override;
    void TrtTransformation();

    TEditTBD* pEditDuree = nullptr;
    TButton* pBoutonTransformation = nullptr;

protected:
    void CreeControles() override;

private:
    void MontreTransformation();

    TFigure* pFigure;
};
