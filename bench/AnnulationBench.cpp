#include <QApplication>
#include <QElapsedTimer>
#include <QTabBar>
#include <QTest>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "editor/TFenCadre2.h"
#include "editor/TFenDessin.h"
#include "editor/THistorique.h"
#include "elements/Elt.h"
#include "model/Routine.h"
#include "platform/owl/TTabControl.h"
#include "platform/win/WinConst.h"
#include "resources/Commandes.h"
#include "tools/routines/RoutineBanc.h"

// The history of edits on the shown editor frame, on routines of six kites of 120 and 8000
// elements (45 to a sheet, kites 1 to 5 linked to kite 0): the undo and the redo of a drag of an
// end point of the middle sheet, each up to the end of the event loop's work it leaves (the
// bars, the repaint); the cost a step adds to an edit (taking the sheet's elements and the times
// before it, finding what changed and pushing it after it); and the memory that the history of
// 200 drags holds.

namespace fs = std::filesystem;

namespace {

class TEditeurBanc {
public:
    TEditeurBanc() {
        char modele[] = "/tmp/voltige-annulation-XXXXXX";
        Dossier = mkdtemp(modele);
        Cadre = std::make_unique<TFenCadre2>(nullptr);
        Cadre->AssignMenu("MNU2");
        Cadre->Create();
        Cadre->Show(SW_SHOW);
        Cadre->GetHandle()->resize(900, 800);
        QTest::qWaitForWindowExposed(Cadre->GetHandle());
    }
    ~TEditeurBanc() {
        ReinitialiseRoutine();
        Cadre.reset();
        fs::remove_all(Dossier);
    }

    void Charge(int n) {
        if (n == Taille)
            return;
        const std::string chemin = (Dossier / ("Banc" + std::to_string(n) + ".rou")).string();
        EcritRoutineBanc(chemin, n);
        Cadre->TabFenDessin[0]->OuvrirRoutine(chemin);
        Taille = n;
        Attendre();
        // The middle sheet, by a click on its tab.
        QTabBar* barre = static_cast<QTabBar*>(Cadre->Onglets->GetHandle());
        const int m = std::max(1, (n / 45) / 2 + 1);
        barre->setCurrentIndex(m - 1);
        Attendre();
    }
    void Attendre() {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    QWidget* Feuille() const { return Cadre->pFenDesActive->GetClientHandle(); }
    // An unlinked element of kite 0 with constant speed on the active sheet.
    TElt* EltDuMilieu() const {
        const int i = (Cadre->pFenDesActive->NumFeuille - 1) * 45 + 19;
        return static_cast<TElt*>(TabLElt[0].GetPt(std::min(i, TabLElt[0].nbNoeud() - 1)));
    }
    // Presses on the element's end, moves it by dx units and releases it: one step.
    void Glisse(TElt* e, int dx) {
        QWidget* feuille = Feuille();
        const TPoint d = Cadre->pFenDesActive->LPtoDP(e->Getp2Param());
        const QPoint depart(d.x, d.y);
        const int unite = std::max(2, feuille->width() / 220 + 1);
        const QPoint arrivee = depart + QPoint(dx * unite, 0);
        QTest::mousePress(feuille, Qt::LeftButton, {}, depart);
        QMouseEvent mouvement(QEvent::MouseMove, arrivee, feuille->mapToGlobal(arrivee), Qt::NoButton,
                              Qt::LeftButton, {});
        QApplication::sendEvent(feuille, &mouvement);
        QTest::mouseRelease(feuille, Qt::LeftButton, {}, arrivee);
    }
    void Commande(unsigned id) { Cadre->pFenDesActive->Trt_Menu(id); }

    fs::path Dossier;
    std::unique_ptr<TFenCadre2> Cadre;
    int Taille = 0;
};

TEditeurBanc& Editeur() {
    static TEditeurBanc* editeur = nullptr;
    if (!editeur) {
        editeur = new TEditeurBanc;
        qAddPostRoutine([] {
            delete editeur;
            editeur = nullptr;
        });
    }
    return *editeur;
}

using THorloge = std::chrono::steady_clock;

double Secondes(THorloge::time_point debut) {
    return std::chrono::duration<double>(THorloge::now() - debut).count();
}

// Undoes and redoes one drag, timing the undo (redo false) or the redo.
void AnnuleRetablit(benchmark::State& state, bool redo) {
    TEditeurBanc& ed = Editeur();
    ed.Charge(int(state.range(0)));
    ed.Cadre->Historique->Vide();
    ed.Glisse(ed.EltDuMilieu(), 3);
    ed.Attendre();
    for (auto _ : state) {
        auto debut = THorloge::now();
        ed.Commande(CM_ANNULER);
        ed.Attendre();
        const double annulation = Secondes(debut);
        debut = THorloge::now();
        ed.Commande(CM_RETABLIR);
        ed.Attendre();
        state.SetIterationTime(redo ? Secondes(debut) : annulation);
    }
    ed.Cadre->Historique->Vide();
}

void BM_AnnulerGlisse(benchmark::State& state) {
    AnnuleRetablit(state, false);
}

void BM_RetablirGlisse(benchmark::State& state) {
    AnnuleRetablit(state, true);
}

// What a step adds to the edit of the active sheet it records, the oldest steps going past the
// history's length included.
void BM_PousserEtape(benchmark::State& state) {
    TEditeurBanc& ed = Editeur();
    ed.Charge(int(state.range(0)));
    ed.Cadre->Historique->Vide();
    TFenDessin* feuille = ed.Cadre->pFenDesActive;
    for (auto _ : state) {
        THistorique::Debut("déplacement", feuille);
        MarqueModification();
        THistorique::Fin();
    }
    ed.Cadre->Historique->Vide();
}

// The memory held by the history of 200 drags, each of them a step.
void BM_Memoire200Glisses(benchmark::State& state) {
    TEditeurBanc& ed = Editeur();
    ed.Charge(int(state.range(0)));
    double octets = 0;
    for (auto _ : state) {
        ed.Cadre->Historique->Vide();
        const auto avant = mallinfo2().uordblks;
        for (int i = 0; i < 200; ++i)
            ed.Glisse(ed.EltDuMilieu(), i % 2 ? -1 : 1);
        ed.Attendre();
        octets = double(mallinfo2().uordblks) - double(avant);
        state.counters["etapes"] = ed.Cadre->Historique->Pile().count();
    }
    state.counters["Mo"] = octets / (1024.0 * 1024.0);
    ed.Cadre->Historique->Vide();
}

BENCHMARK(BM_AnnulerGlisse)->Arg(120)->Arg(8000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RetablirGlisse)->Arg(120)->Arg(8000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PousserEtape)->Arg(120)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memoire200Glisses)->Arg(8000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
