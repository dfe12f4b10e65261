#pragma once

#include <gtest/gtest.h>

#include "editor/TFenDessin.h"
#include "model/Routine.h"
#include "tests/elements/EltsEssai.h"

// The routine emptied, numbering from 0, and sheet 1 mapped so that the logical point (x, y)
// lies at device (4 (x + 100), 4 (100 - y)).
class EltFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ReinitialiseRoutine();
        TFenDessin::ReinitialiseEdition();
        TElt::NbElt = 0;
        for (TFenDessin* f : {&feuille, &feuille2}) {
            f->EchelleX = 4.0f;
            f->EchelleY = -4.0f;
            f->OrigineFenetre = TPoint(-100, 100);
        }
    }
    // Emptying a list does not close its elements' bars: whoever empties it closes them first.
    void TearDown() override {
        for (int k = 0; k < NbMaxCV; ++k)
            for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant())
                e->CloseBD();
        ReinitialiseRoutine();
        TFenDessin::ReinitialiseEdition();
    }

    TEltEssai* Ajoute(int cv, TPoint p, int contrainte, float longueur = 0.0f, float duree = 0.0f,
                      TFenDessin* fen = nullptr) {
        auto* e = new TEltEssai(p, fen ? fen : &feuille, &TabLElt[cv], contrainte, longueur, duree);
        TabLElt[cv].Append(e);
        return e;
    }
    // A start point at time t.
    TEltEssai* Depart(int cv, float t = 0.0f, TFenDessin* fen = nullptr) {
        TEltEssai* e = Ajoute(cv, TPoint(0, 0), ContrainteTemps, 0.0f, 0.0f, fen);
        e->Sett2Param(t);
        return e;
    }

    TFenDessin feuille{nullptr, nullptr, 1};
    TFenDessin feuille2{nullptr, nullptr, 2};
    TDC dc{TSize(880, 440)};
};
