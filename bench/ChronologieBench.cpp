#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "editor/TFenCadre2.h"
#include "editor/TFenDessin.h"
#include "editor/TPanneauChronologie.h"
#include "editor/TVerificationContinue.h"
#include "elements/Elt.h"
#include "model/Routine.h"
#include "platform/owl/TTabControl.h"
#include "platform/owl/UserSettings.h"
#include "platform/win/WinConst.h"
#include "tests/music/SonsEssai.h"
#include "timeline/TChronologie.h"
#include "timeline/TToileChronologie.h"
#include "tools/routines/RoutineBanc.h"

// The timeline in the real editor frame shown on the display (run under xvfb-run; "taskset -c 0,1"
// for two cores), 1600 pixels wide, the pane 200 high: the analysis of four minutes of music (time
// to ready, and the longest the event loop was held meanwhile), the repaint of the whole pane and
// a zoom step on the routine of six kites of 2000 elements with that music, and a drag step on a
// sheet with the timeline shown against hidden; the live check of the routine is off.

namespace fs = std::filesystem;

namespace {

using THorloge = std::chrono::steady_clock;

double Secondes(THorloge::time_point debut) {
    return std::chrono::duration<double>(THorloge::now() - debut).count();
}

// Four minutes of a 44.1 kHz stereo music: chords and a beat at 124 BPM.
double Morceau(double t) {
    const double accord = 0.15 * (std::sin(2 * M_PI * 220 * t) + std::sin(2 * M_PI * 277.2 * t) +
                                  std::sin(2 * M_PI * 329.6 * t));
    return accord * (0.6 + 0.4 * std::sin(2 * M_PI * 0.1 * t)) + 0.5 * Clics(t, 124, 0.3);
}

class TBanc {
public:
    TBanc() {
        char modele[] = "/tmp/voltige-chrono-XXXXXX";
        Dossier = mkdtemp(modele);
        for (const char* nom : {"a.wav", "b.wav"})
            EcritWav((Dossier / nom).string(), 240, 44100, 2, Morceau);
        Routine = (Dossier / "Banc2000.rou").string();
        EcritRoutineBanc(Routine, 2000);
        UserSettings()->setValue("Chronologie/Montree", true);
        UserSettings()->setValue("Chronologie/Hauteur", 200);
        ReinitialiseRoutine();
        TFenDessin::ReinitialiseEdition();
        Cadre = std::make_unique<TFenCadre2>(nullptr);
        Cadre->AssignMenu("MNU2");
        Cadre->Create();
        Cadre->Show(SW_SHOW);
        Cadre->GetHandle()->resize(1600, 1200);
        // The routine's live check has its own costs, measured by its own benchmarks.
        if (Cadre->pVerification)
            Cadre->pVerification->SetActive(false);
        QTest::qWaitForWindowExposed(Cadre->GetHandle());
        Cadre->TabFenDessin[0]->OuvrirRoutine(Routine);
        Attendre();
    }
    ~TBanc() {
        ReinitialiseRoutine();
        Cadre.reset();
        fs::remove_all(Dossier);
    }
    TChronologie* Chrono() const { return Cadre->Chronologie->GetChronologie(); }
    std::string Musique(int i) const { return (Dossier / (i % 2 ? "b.wav" : "a.wav")).string(); }
    void Attendre() {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    // Chooses the music and waits for its analysis; answers the longest the event loop was held.
    double Analyse(const std::string& musique) {
        _FichierMusique = musique;
        Chrono()->Verifie();
        // The event loop waits as the program's does, a timer ticking every millisecond: the longest
        // gap between two ticks is the longest the loop was held.
        double pire = 0;
        auto avant = THorloge::now();
        QEventLoop boucle;
        QTimer tic;
        tic.setTimerType(Qt::PreciseTimer);
        QObject::connect(&tic, &QTimer::timeout, &boucle, [&] {
            pire = std::max(pire, Secondes(avant) - 0.001);
            avant = THorloge::now();
            if (Chrono()->GetAnalyse().GetResultat())
                boucle.quit();
        });
        tic.start(1);
        boucle.exec();
        Attendre();
        return pire;
    }

    fs::path Dossier;
    std::string Routine;
    std::unique_ptr<TFenCadre2> Cadre;
};

TBanc*& BancCourant() {
    static TBanc* banc = nullptr;
    return banc;
}

TBanc& Banc() {
    if (!BancCourant()) {
        BancCourant() = new TBanc;
        qAddPostRoutine([] {
            delete BancCourant();
            BancCourant() = nullptr;
        });
    }
    return *BancCourant();
}

void BM_AnalyseMusique(benchmark::State& state) {
    TBanc& b = Banc();
    int i = 0;
    double pire = 0;
    for (auto _ : state) {
        const auto debut = THorloge::now();
        pire = std::max(pire, b.Analyse(b.Musique(++i)));
        state.SetIterationTime(Secondes(debut));
    }
    state.counters["blocage_max_ms"] = pire * 1e3;
    state.counters["bpm"] = b.Chrono()->Tempo().Bpm;
}

// The whole pane repainted, the routine fitted to its width (every block in view) or at one pixel
// a hundredth.
void BM_PeintureChronologie(benchmark::State& state) {
    TBanc& b = Banc();
    if (!b.Chrono()->GetAnalyse().GetResultat())
        b.Analyse(b.Musique(0));
    TChronologie* c = b.Chrono();
    if (state.range(0) == 0)
        c->Toile->ToutVoir();
    else
        c->Toile->SetVue(100000, 1.0);
    b.Attendre();
    for (auto _ : state) {
        const auto debut = THorloge::now();
        c->repaint();
        state.SetIterationTime(Secondes(debut));
    }
    state.counters["largeur"] = c->width();
    state.counters["hauteur"] = c->height();
}

// A Ctrl+wheel notch on the drawing, in and out in turn, up to its repaint.
void BM_ZoomChronologie(benchmark::State& state) {
    TBanc& b = Banc();
    if (!b.Chrono()->GetAnalyse().GetResultat())
        b.Analyse(b.Musique(0));
    TToileChronologie* toile = b.Chrono()->Toile;
    toile->ToutVoir();
    toile->Zoome(800, 8);
    b.Attendre();
    int i = 0;
    for (auto _ : state) {
        const QPointF p(800, 100);
        QWheelEvent roue(p, toile->mapToGlobal(p), QPoint(), QPoint(0, (i++ % 2) ? -120 : 120), Qt::NoButton,
                         Qt::ControlModifier, Qt::NoScrollPhase, false);
        const auto debut = THorloge::now();
        QApplication::sendEvent(toile, &roue);
        toile->repaint();
        state.SetIterationTime(Secondes(debut));
    }
}

// One step of a drag of an end point on the middle sheet, up to the end of every paint it causes
// (the sheet's and the timeline's), with the timeline shown (1) or hidden (0).
void BM_PasGlisse(benchmark::State& state) {
    TBanc& b = Banc();
    const bool montree = state.range(0) != 0;
    if (b.Cadre->Chronologie->EstMontree() != montree)
        b.Cadre->Chronologie->Bascule();
    b.Attendre();
    const int milieu = (2000 / 45) / 2 + 1;
    b.Cadre->Onglets->SetSel(milieu - 1);
    b.Cadre->TabSelChange();
    b.Attendre();
    TElt* e = static_cast<TElt*>(TabLElt[0].GetPt((milieu - 1) * 45 + 19));
    QWidget* feuille = b.Cadre->pFenDesActive->GetClientHandle();
    const TPoint q = b.Cadre->pFenDesActive->LPtoDP(e->Getp2Param());
    const QPoint depart(q.x, q.y);
    const int unite = std::max(2, feuille->width() / 220 + 1);
    QTest::mousePress(feuille, Qt::LeftButton, {}, depart);
    int pas = 0;
    for (auto _ : state) {
        const QPoint p = depart + QPoint((pas++ % 2) ? 0 : unite, 0);
        const auto debut = THorloge::now();
        QMouseEvent mouvement(QEvent::MouseMove, p, feuille->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(feuille, &mouvement);
        // Every event the step posted (the timeline's look at the routine among them) and every paint
        // they cause, of the parts they changed.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        state.SetIterationTime(Secondes(debut));
    }
    if (pas % 2) {
        QMouseEvent retour(QEvent::MouseMove, depart, feuille->mapToGlobal(depart), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(feuille, &retour);
    }
    QTest::mouseRelease(feuille, Qt::LeftButton, {}, depart);
    b.Attendre();
}

BENCHMARK(BM_AnalyseMusique)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(BM_PeintureChronologie)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomChronologie)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasGlisse)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
