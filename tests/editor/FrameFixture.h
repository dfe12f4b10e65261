#pragma once

#include <QApplication>
#include <QMainWindow>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "demo3d/Globals.h"
#include "editor/TFenCadre2.h"
#include "editor/TFenDessin.h"
#include "files/TAnnexeRoutine.h"
#include "model/Routine.h"
#include "resources/RegisterResources.h"
#include "platform/owl/TTabControl.h"
#include "platform/win/WinConst.h"
#include "tests/elements/EltsEssai.h"

// A shown editor frame on a fresh routine, and helpers to put elements on its sheets.
class FrameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterResources();
        ReinitialiseRoutine();
        AnnexeRoutine.Vide();
        TFenDessin::ReinitialiseEdition();
        Cadre = std::make_unique<TFenCadre2>(nullptr);
        Cadre->AssignMenu("MNU2");
        Cadre->Create();
        Cadre->Show(SW_SHOW);
        Redimensionne(800, 700);
    }

    void TearDown() override {
        for (int k = 0; k < NbMaxCV; ++k)
            for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant())
                e->CloseBD();
        ReinitialiseRoutine();
        Cadre.reset();
    }

    // Resizes the frame's window; answers the client size its EvSize was given.
    QSize Redimensionne(int w, int h) {
        Cadre->GetHandle()->resize(w, h);
        QApplication::processEvents();
        return Cadre->GetClientHandle()->size();
    }

    TFenDessin* Feuille(int num) const { return Cadre->TabFenDessin[num - 1]; }

    // Appends to kite k an element on sheet num ending at time t.
    TEltEssai* Ajoute(int k, int num, float t = 0.0f) {
        auto* e = new TEltEssai(TPoint(0, 0), Feuille(num), &TabLElt[k], 0);
        e->t.SetParam(t);
        TabLElt[k].Append(e);
        return e;
    }

    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (int i = 0; i < Cadre->Onglets->GetCount(); ++i)
            labels.push_back(Cadre->Onglets->GetItemText(i));
        return labels;
    }

    // The sheet numbers in table order; each must be its index + 1.
    std::vector<int> Numeros() const {
        std::vector<int> numeros;
        for (int i = 0; i < Cadre->NbFeuilles; ++i)
            numeros.push_back(Cadre->TabFenDessin[i]->NumFeuille);
        return numeros;
    }

    std::unique_ptr<TFenCadre2> Cadre;
};
