#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/CadreBanc.h"
#include "editor/TFenCadre2.h"
#include "editor/TFenDessin.h"
#include "editor/TFenListe.h"
#include "elements/TAxel.h"
#include "elements/TPt.h"
#include "elements/TSegment.h"
#include "model/Routine.h"
#include "platform/owl/TTabControl.h"
#include "platform/win/WinConst.h"

// The list pane of the shown editor frame with six kites of segments (an Axel in every eight)
// after their start points: two sheets of 120 elements a kite, and 2000 elements a kite over 20
// sheets. Laying out the bars of the active sheet, and changing tabs between sheets 1 and 2,
// which closes the bars of one and opens those of the other (720, or 600 on the routine of 20
// sheets).

namespace {

class TEditeur {
public:
    TEditeur(int parFeuille, int nbFeuilles) : Cadre(CadreBanc(nbFeuilles)), ParFeuille(parFeuille) {
        nbCV = NbMaxCV;
        for (int k = 0; k < NbMaxCV; ++k)
            for (int feuille = 1; feuille <= nbFeuilles; ++feuille)
                for (int i = 0; i < ParFeuille; ++i)
                    Ajoute(k, feuille, i);
        Cadre->pFenDesActive->OpenBD();
        QApplication::processEvents();
    }
    ~TEditeur() {
        for (int k = 0; k < NbMaxCV; ++k)
            for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant())
                e->CloseBD();
        ReinitialiseRoutine();
    }

    void Onglet(int index) {
        Cadre->Onglets->SetSel(index);
        Cadre->TabSelChange();
    }

    std::unique_ptr<TFenCadre2> Cadre;
    const int ParFeuille;

private:
    void Ajoute(int k, int feuille, int i) {
        TFenDessin* f = Cadre->TabFenDessin[feuille - 1];
        const TPoint p(-90 + (i * 7) % 180, 10 + (i * 13) % 70 + k * 3);
        TElt* e = nullptr;
        if (feuille == 1 && i == 0)
            e = new TPt(p, f, Cadre->pFenListe, &TabLElt[k]);
        else if (i % 8 == 4)
            e = new TAxel(p, f, Cadre->pFenListe, &TabLElt[k]);
        else
            e = new TSegment(p, f, Cadre->pFenListe, &TabLElt[k]);
        TabLElt[k].Append(e);
        e->Sett2(static_cast<float>((feuille - 1) * ParFeuille + i) * 100.0f);
    }
};

// Arguments: elements a kite on a sheet, sheets.
void BM_RetraceBD(benchmark::State& state) {
    TEditeur editeur(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        editeur.Cadre->pFenListe->RetraceBD();
        QApplication::processEvents();
    }
    state.counters["barres"] = static_cast<double>(editeur.ParFeuille * NbMaxCV);
}
BENCHMARK(BM_RetraceBD)->Args({120, 2})->Args({100, 20})->Unit(benchmark::kMillisecond);

void BM_ChangementOnglet(benchmark::State& state) {
    TEditeur editeur(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    int onglet = 0;
    for (auto _ : state) {
        onglet = 1 - onglet;
        editeur.Onglet(onglet);
        QApplication::processEvents();
    }
    state.counters["barres"] = static_cast<double>(editeur.ParFeuille * NbMaxCV);
}
BENCHMARK(BM_ChangementOnglet)->Args({120, 2})->Args({100, 20})->Unit(benchmark::kMillisecond);

} // namespace
