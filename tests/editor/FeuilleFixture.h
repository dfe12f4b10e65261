#pragma once

#include <gtest/gtest.h>

#include "editor/TFenDessin.h"
#include "editor/TImpression.h"
#include "model/Routine.h"

// Sheet 1 as a real window of 880 x 440 pixels on a fresh routine: 4 pixels per logical unit, the
// logical point (x, y) at device (4 (x + 112), 4 (102 - y)). The elements' bars are closed after
// the test, and the print settings are back to their defaults.
class FeuilleFixture : public ::testing::Test {
protected:
    static constexpr int W = 880;
    static constexpr int H = 440;

    void SetUp() override {
        ReinitialiseRoutine();
        TFenDessin::ReinitialiseEdition();
        TElt::NbElt = 0;
        feuille.Create();
        feuille.MoveWindow(0, 0, W, H);
    }
    void TearDown() override {
        for (int k = 0; k < NbMaxCV; ++k)
            for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant())
                e->CloseBD();
        ReinitialiseRoutine();
        TFenDessin::ReinitialiseEdition();
        TFenDessin::Imp = TImpression("Impression de trajectoire CV");
    }

    TFenDessin feuille{nullptr, nullptr, 1};
};
