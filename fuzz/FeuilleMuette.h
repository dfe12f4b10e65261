#pragma once

#include "elements/TFeuille.h"
#include "model/TListeCV.h"

// A sheet without a window: elements read from a file can live on it, be timed and written.
class TFeuilleMuette : public TFeuille {
public:
    TFeuilleMuette() : TFeuille(1) {}
    TPoint LPtoDP(const TPointf&) const override { return TPoint(0, 0); }
    void SetEchelle(TDC&) override {}
    void InvalidateRect(const TRect&, bool) override {}
    void MessageErreur(const char*) override {}
    TWindow* Fenetre() override { return nullptr; }
    TElt* GetEltCourant() const override { return nullptr; }
    TElt* GetEltCourant2() const override { return nullptr; }
    TElt* GetEltSynchro() const override { return nullptr; }
    bool IsImpression() const override { return false; }
    float GetEchIE() const override { return 1.0f; }
    TListeCV* OuvrirFigure(const char*, std::string*) override { return new TListeCV; }
    TBD* CreeBD(TElt&) override { return nullptr; }
};
