/*
 * Builds the editor frame for benchmarks, clearing the global routine and editing state first so
 * that nothing carries over from an earlier one.
 */
#pragma once

#include <QWidget>
#include <memory>

#include "editor/TFenCadre2.h"
#include "editor/TFenDessin.h"
#include "model/Routine.h"
#include "platform/win/WinConst.h"

// A fresh routine in the shown editor frame, 1000 × 800, with nbFeuilles sheets.
inline std::unique_ptr<TFenCadre2> CadreBanc(int nbFeuilles) {
    ReinitialiseRoutine();
    TFenDessin::ReinitialiseEdition();
    auto cadre = std::make_unique<TFenCadre2>(nullptr);
    cadre->AssignMenu("MNU2");
    cadre->Create();
    cadre->Show(SW_SHOW);
    cadre->GetHandle()->resize(1000, 800);
    // Sheets are only added, so nbFeuilles is a minimum.
    while (cadre->NbFeuilles < nbFeuilles)
        cadre->AddFeuille();
    return cadre;
}
