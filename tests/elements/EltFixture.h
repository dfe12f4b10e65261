#pragma once

#include <gtest/gtest.h>

#include "model/Routine.h"
#include "tests/elements/EltsEssai.h"
#include "tests/elements/FeuilleEssai.h"

// The routine emptied, numbering from 0, and sheet 1 mapped so that the logical point (x, y)
// lies at device (4 (x + 100), 4 (100 - y)).
class EltFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ReinitialiseRoutine();
        TFeuilleEssai::ReinitialiseEdition();
        TElt::NbElt = 0;
    }
    // Emptying a list does not close its elements' bars: whoever empties it closes them first.
    void TearDown() override {
        for (int k = 0; k < NbMaxCV; ++k)
            for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant())
                e->CloseBD();
        ReinitialiseRoutine();
        TFeuilleEssai::ReinitialiseEdition();
    }

    TEltEssai* Ajoute(int cv, TPoint p, int contrainte, float longueur = 0.0f, float duree = 0.0f,
                      TFeuille* fen = nullptr) {
        auto* e = new TEltEssai(p, fen ? fen : &feuille, &TabLElt[cv], contrainte, longueur, duree);
        TabLElt[cv].Append(e);
        return e;
    }
    // A start point at time t.
    TEltEssai* Depart(int cv, float t = 0.0f, TFeuille* fen = nullptr) {
        TEltEssai* e = Ajoute(cv, TPoint(0, 0), ContrainteTemps, 0.0f, 0.0f, fen);
        e->Sett2Param(t);
        return e;
    }

    TFeuilleEssai feuille{1};
    TFeuilleEssai feuille2{2};
    TDC dc{TSize(880, 440)};
};
