#pragma once

#include <map>
#include <string>

#include "elements/Elt.h"
#include "elements/TBD.h"
#include "platform/win/TDC.h"

// A property bar that keeps what the element writes into it.
class TBDEssai : public TBD {
public:
    // The counter belongs to the caller and must outlive the bar; with null, closing is not
    // counted.
    explicit TBDEssai(int* fermes = nullptr) : Fermes(fermes) {}
    void SetTexteX(const char* texte) override { X = texte; }
    void SetTexteY(const char* texte) override { Y = texte; }
    void SetTexteT(const char* texte) override { T = texte; }
    void SetTexteV(const char* texte) override { V = texte; }
    void SetTexteChamp(int idControle, const char* texte) override { Champs[idControle] = texte; }
    void MiseAJourContrainte() override { ++MisesAJourContrainte; }
    void Montre() override { Visible = true; }
    void Place(int px, int py) override { Position = TPoint(px, py); }
    TColor GetCouleurFond() const override { return Fond; }
    // Counts every call, even with an unchanged colour, so a test can tell whether the caller
    // skipped a needless repaint.
    void SetCouleurFond(TColor couleur) override {
        Fond = couleur;
        ++Repeints;
    }
    int GetHauteur() const override { return 23; }
    int GetLargeur() const override { return 600; }
    void Ferme() override {
        if (Fermes)
            ++*Fermes;
    }

    std::string X, Y, T, V;
    std::map<int, std::string> Champs;
    int MisesAJourContrainte = 0;
    bool Visible = false;
    // Starts off any place the tests use, so a bar never placed is noticed.
    TPoint Position{-1, -1};
    TColor Fond = TColor::LtBlue;
    int Repeints = 0;
    int* Fermes;
};

// A kind of the tests: a path of a given length, optionally with a fixed duration; counts the
// invalidations of its screen rectangle.
class TEltEssai : public TElt {
public:
    // Contrainte and Duree belong to the base and are set once its constructor has run.
    TEltEssai(const TPoint& p, TFeuille* fen, TListeCV* liste, int contrainte, float longueur = 0.0f,
              float duree = 0.0f)
        : TElt(p, fen, nullptr, liste), Longueur(longueur) {
        Contrainte = contrainte;
        Duree = duree;
    }

    void Paint(TDC&, int, bool) override {}
    void Translate(int dx, int dy, bool) override {
        x.SetParam(x.GetParam() + static_cast<float>(dx));
        y.SetParam(y.GetParam() + static_cast<float>(dy));
    }
    TVect GetVDir() override { return {}; }
    // The count rises whenever the rectangle is requested, which is how tests detect an
    // invalidation.
    TRect GetRectEcran(TDC&) override {
        ++Invalidations;
        return TRect(0, 0, 1, 1);
    }
    bool Clic(TDC&, int, const TPoint&) override { return false; }
    void OpenBD() override {
        // A bar already attached, such as one with a counter, is kept.
        if (!pBD)
            pBD = new TBDEssai;
    }
    float CalculLongueur() override { return Longueur; }
    float GetDureeConstante() override { return Duree; }
    bool IsAInvalider() override { return AInvalider; }
    // AInvalider and Invalidations are not passed on: a copy starts with false and 0.
    TElt* Copie(TListeCV* liste, bool memeNum) override {
        auto* copie = new TEltEssai(TPoint(static_cast<int>(x.GetParam()), static_cast<int>(y.GetParam())),
                                    pFen, liste, Contrainte, Longueur, Duree);
        Copie2(copie, memeNum);
        return copie;
    }
    void DirectX() override {}
    TRect GetRectPeinture(TDC&) override { return {}; }

    // The cast holds only while pBD is null or a TBDEssai.
    TBDEssai* BD() { return static_cast<TBDEssai*>(pBD); }

    float Longueur;
    bool AInvalider = false;
    int Invalidations = 0;
};
