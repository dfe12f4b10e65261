#pragma once

#include <functional>
#include <string>
#include <vector>

#include "elements/TFeuille.h"
#include "elements/Troncature.h"
#include "model/TListeCV.h"
#include "platform/win/TDC.h"
#include "platform/win/WinConst.h"

// A sheet for element tests: the logical point (x, y) lies at device
// ((x - OrigineFenetre.x) EchelleX, (y - OrigineFenetre.y) EchelleY), as on the editor's sheets;
// it keeps what the elements ask of it. The editing state is shared by every sheet, as the
// editor's is.
class TFeuilleEssai : public TFeuille {
public:
    explicit TFeuilleEssai(int num = 1) : TFeuille(num) {}

    TPoint LPtoDP(const TPointf& p) const override {
        return TPoint(Tronque((p.x - OrigineFenetre.x) * EchelleX), Tronque((p.y - OrigineFenetre.y) * EchelleY));
    }
    void SetEchelle(TDC& dc) override {
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(TSize(1000, 1000));
        dc.SetViewportExt(TSize(static_cast<int>(1000 * EchelleX), static_cast<int>(1000 * EchelleY)));
        dc.SetWindowOrg(OrigineFenetre);
    }
    void InvalidateRect(const TRect& rect, bool) override { Invalides.push_back(rect); }
    void MessageErreur(const char* texte) override { Messages.push_back(texte); }
    TWindow* Fenetre() override { return nullptr; }
    TElt* GetEltCourant() const override { return pEltCourant; }
    TElt* GetEltCourant2() const override { return pEltCourant2; }
    TElt* GetEltSynchro() const override { return pEltSynchro; }
    bool IsImpression() const override { return bImpression; }
    float GetEchIE() const override { return EchIE; }
    TListeCV* OuvrirFigure(const char* nom, std::string*) override {
        Figures.push_back(nom ? nom : "");
        auto* liste = new TListeCV;
        if (RemplitFigure)
            RemplitFigure(*liste);
        return liste;
    }
    TBD* CreeBD(TElt&) override { return nullptr; }

    // Puts the shared editing state back to its start values.
    static void ReinitialiseEdition() {
        pEltCourant = pEltCourant2 = pEltSynchro = nullptr;
        bImpression = false;
        EchIE = 1.0f;
    }

    float EchelleX = 4.0f;
    float EchelleY = -4.0f;
    TPoint OrigineFenetre{-100, 100};
    std::vector<TRect> Invalides;
    std::vector<std::string> Messages;
    std::vector<std::string> Figures;
    // What OuvrirFigure reads into the list it answers, as the reading of a figure file would.
    std::function<void(TListeCV& liste)> RemplitFigure;

    inline static TElt* pEltCourant = nullptr;
    inline static TElt* pEltCourant2 = nullptr;
    inline static TElt* pEltSynchro = nullptr;
    inline static bool bImpression = false;
    inline static float EchIE = 1.0f;
};
