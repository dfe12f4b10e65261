#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPainter>
#include <QTabBar>
#include <QTest>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "demo3d/Globals.h"
#include "demo3d/TFenCadre.h"
#include "editor/TFenCadre2.h"
#include "editor/TFenDessin.h"
#include "editor/TBDElt.h"
#include "editor/TVerificationContinue.h"
#include "elements/Elt.h"
#include "model/Routine.h"
#include "platform/owl/TTabControl.h"
#include "platform/win/Fichiers.h"
#include "platform/win/WinConst.h"
#include "resources/BarresProprietes.h"
#include "resources/Commandes.h"
#include "tools/routines/RoutineBanc.h"

// What the user waits for in the editor, on the real windows shown on the display (run under
// xvfb-run), both frames open: opening a routine (its demonstration built), saving it, one step
// of dragging an end point, the release that ends the drag, a change of tab and a repaint of the
// whole sheet, each up to the end of the repaint it causes. Routines of six kites of 120 to 8000
// elements (tools/routines), of segments, and for the drag step also rich in arcs; each result
// gives its cost per element of the routine, and the table printed at the end gives each size's
// time against the 120-element one.
// The drag step and a value typed in a bar are also measured on sheet 1 and on the middle sheet
// of the three kinds of routine, once every sheet has been shown and painted, beside their floor:
// a bare widget of the sheet's size that repaints a small rectangle under each mouse move.

namespace fs = std::filesystem;

namespace {

const int Tailles[] = {120, 500, 2000, 8000};

// Paints of a widget, counted and timed: the paint is delivered from inside the filter.
class TCompteurPeinture : public QObject {
public:
    int Nombre = 0;
    double Secondes = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Paint || Dedans)
            return false;
        Dedans = true;
        QElapsedTimer t;
        t.start();
        QCoreApplication::sendEvent(o, e);
        Secondes += double(t.nsecsElapsed()) / 1e9;
        Dedans = false;
        ++Nombre;
        return true;
    }

private:
    bool Dedans = false;
};

class TEditeur {
public:
    TEditeur() {
        char modele[] = "/tmp/voltige-editeur-XXXXXX";
        Dossier = mkdtemp(modele);
        Demo = std::make_unique<TFenCadre>("CV");
        Demo->Create();
        Demo->AssignMenu("mnu");
        Cadre = std::make_unique<TFenCadre2>(nullptr);
        Cadre->AssignMenu("mnu2");
        Cadre->Create();
        Cadre->Show(SW_SHOW);
        Cadre->GetHandle()->resize(900, 800);
        QTest::qWaitForWindowExposed(Cadre->GetHandle());
        QTest::qWaitForWindowExposed(Demo->GetHandle());
    }
    ~TEditeur() {
        ReinitialiseRoutine();
        Cadre.reset();
        Demo.reset();
        fs::remove_all(Dossier);
    }

    // Opens the routine of six kites of n elements, once per size and kind.
    void Charge(int n, TGenreBanc genre = TGenreBanc::Segments) {
        if (n == Taille && genre == Genre)
            return;
        const std::string chemin = Chemin(n, genre);
        fs::copy_file(fs::path(VOLTIGE_DATA_DIR) / "Carre.fig", Dossier / "Carre.fig",
                      fs::copy_options::overwrite_existing);
        EcritRoutineBanc(chemin, n, genre);
        Cadre->TabFenDessin[0]->OuvrirRoutine(chemin);
        Taille = n;
        Genre = genre;
        Attendre();
    }
    std::string Chemin(int n, TGenreBanc genre = TGenreBanc::Segments) const {
        const char* nom = genre == TGenreBanc::Arcs ? "BancArcs" : genre == TGenreBanc::Tous ? "BancTous" : "Banc";
        return (Dossier / (nom + std::to_string(n) + ".rou")).string();
    }
    // Shows and paints every sheet in turn, as a user looking through the routine does.
    void VisiteFeuilles() {
        for (int num = 1; num <= Cadre->NbFeuilles; ++num)
            ActiveOnglet(num);
    }

    // Until the active sheet has painted, or a second; answers the time its paint took.
    double AttendrePeinture(QWidget* w) {
        TCompteurPeinture compteur;
        w->installEventFilter(&compteur);
        QElapsedTimer limite;
        limite.start();
        while (compteur.Nombre == 0 && limite.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        w->removeEventFilter(&compteur);
        return compteur.Secondes;
    }
    void Attendre() {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    QWidget* Feuille() const { return Cadre->pFenDesActive->GetClientHandle(); }
    QTabBar* Onglets() const { return static_cast<QTabBar*>(Cadre->Onglets->GetHandle()); }

    // Activates sheet num with a click on its tab, up to its paint.
    void ActiveOnglet(int num) {
        QTabBar* barre = Onglets();
        const QRect r = barre->tabRect(num - 1);
        if (barre->rect().contains(r.center()))
            QTest::mouseClick(barre, Qt::LeftButton, {}, r.center());
        else
            barre->setCurrentIndex(num - 1);
        AttendrePeinture(Feuille());
    }
    // The middle sheet of the routine, and there an unlinked element of kite 0 with constant speed.
    int FeuilleDuMilieu() const { return std::max(1, (Taille / 45) / 2 + 1); }
    TElt* EltDuMilieu() const { return EltDe(FeuilleDuMilieu()); }
    // The 20th element of kite 0 on sheet num (an arc on the routine rich in arcs), or with pair
    // the next element of even rank (one with an end point of its own there).
    TElt* EltDe(int num, bool pair = false) const {
        int i = (num - 1) * 45 + 19;
        if (pair && i % 2)
            ++i;
        return static_cast<TElt*>(TabLElt[0].GetPt(std::min(i, TabLElt[0].nbNoeud() - 1)));
    }
    QPoint Ecran(TElt* e) const {
        const TPoint p = Cadre->pFenDesActive->LPtoDP(e->Getp2Param());
        return QPoint(p.x, p.y);
    }

    fs::path Dossier;
    std::unique_ptr<TFenCadre> Demo;
    std::unique_ptr<TFenCadre2> Cadre;
    int Taille = 0;
    TGenreBanc Genre = TGenreBanc::Segments;
};

void TableRatios();

// Made once; when the application goes, the table of ratios is printed and the windows go first.
TEditeur*& EditeurCourant() {
    static TEditeur* editeur = nullptr;
    return editeur;
}

TEditeur& Editeur() {
    if (!EditeurCourant()) {
        EditeurCourant() = new TEditeur;
        qAddPostRoutine([] {
            TableRatios();
            delete EditeurCourant();
            EditeurCourant() = nullptr;
        });
    }
    return *EditeurCourant();
}

std::map<std::string, std::map<int, double>>& Resultats() {
    static auto* resultats = new std::map<std::string, std::map<int, double>>;
    return *resultats;
}

using THorloge = std::chrono::steady_clock;

double Secondes(THorloge::time_point debut) {
    return std::chrono::duration<double>(THorloge::now() - debut).count();
}

// Per-element cost, and the mean time kept for the table of ratios.
void Conclure(benchmark::State& state, const char* nom, int n, double total) {
    const double moyen = state.iterations() ? total / double(state.iterations()) : 0;
    state.counters["par_element_ns"] = moyen * 1e9 / (6.0 * n);
    Resultats()[nom][n] = moyen;
}

// Opening a routine of the kind given, up to the sheet's repaint; the routine of every kind reads
// its figures from Carre.fig beside it.
void Ouvrir(benchmark::State& state, TGenreBanc genre, const char* nom) {
    const int n = int(state.range(0));
    TEditeur& ed = Editeur();
    ed.Charge(n, genre);
    double total = 0;
    for (auto _ : state) {
        const auto debut = THorloge::now();
        ed.Cadre->TabFenDessin[0]->OuvrirRoutine(ed.Chemin(n, genre));
        ed.AttendrePeinture(ed.Feuille());
        const double s = Secondes(debut);
        state.SetIterationTime(s);
        total += s;
    }
    Conclure(state, nom, n, total);
}

void BM_Ouvrir(benchmark::State& state) {
    Ouvrir(state, TGenreBanc::Segments, "Ouvrir");
}

void BM_OuvrirTous(benchmark::State& state) {
    Ouvrir(state, TGenreBanc::Tous, "OuvrirTous");
}

// The floor of opening: the file read whole, cut into lines and fields at the tabs, and every
// field that starts like a number parsed as one.
void BM_PlancherOuvrir(benchmark::State& state) {
    const int n = int(state.range(0));
    TEditeur& ed = Editeur();
    ed.Charge(n, TGenreBanc::Tous);
    const std::string chemin = ed.Chemin(n, TGenreBanc::Tous);
    double total = 0, somme = 0;
    for (auto _ : state) {
        const auto debut = THorloge::now();
        std::ifstream f(chemin, std::ios::binary);
        const std::string octets((std::istreambuf_iterator<char>(f)), {});
        for (std::size_t i = 0; i < octets.size();) {
            std::size_t fin = octets.find_first_of("\t\n", i);
            if (fin == std::string::npos)
                fin = octets.size();
            double valeur = 0;
            const char* champ = octets.data() + i;
            while (champ < octets.data() + fin && *champ == ' ')
                ++champ;
            if (std::from_chars(champ, octets.data() + fin, valeur).ec == std::errc())
                somme += valeur;
            i = fin + 1;
        }
        const double s = Secondes(debut);
        state.SetIterationTime(s);
        total += s;
    }
    benchmark::DoNotOptimize(somme);
    Conclure(state, "PlancherOuvrir", n, total);
}

void BM_Enregistrer(benchmark::State& state) {
    const int n = int(state.range(0));
    TEditeur& ed = Editeur();
    ed.Charge(n);
    double total = 0;
    for (auto _ : state) {
        const auto debut = THorloge::now();
        ed.Cadre->pFenDesActive->Trt_Menu(CM_ENREGISTRER);
        const double s = Secondes(debut);
        state.SetIterationTime(s);
        total += s;
    }
    Conclure(state, "Enregistrer", n, total);
}

// The floor of saving: the bytes the command writes, written by the program's own protocol
// (temporary file, one write, fsync, rename) and nothing else.
void BM_PlancherEnregistrer(benchmark::State& state) {
    const int n = int(state.range(0));
    TEditeur& ed = Editeur();
    ed.Charge(n);
    ed.Cadre->pFenDesActive->Trt_Menu(CM_ENREGISTRER);
    std::string octets;
    {
        std::ifstream f(ed.Chemin(n), std::ios::binary);
        octets.assign(std::istreambuf_iterator<char>(f), {});
    }
    const std::string copie = (ed.Dossier / "plancher.rou").string();
    double total = 0;
    for (auto _ : state) {
        const auto debut = THorloge::now();
        EcritFichierSur(copie, [&](int fichier) { EcritTexte(fichier, octets); });
        const double s = Secondes(debut);
        state.SetIterationTime(s);
        total += s;
    }
    Conclure(state, "PlancherEnregistrer", n, total);
}

// Drags an end point of the middle sheet (or of sheet 1) one unit right and back, each step up to
// its repaint; with visite, once every sheet has been shown.
void PasGlisse(benchmark::State& state, TGenreBanc genre, const std::string& nom, bool visite = false,
               bool feuille1 = false) {
    const int n = int(state.range(0));
    TEditeur& ed = Editeur();
    ed.Charge(n, genre);
    if (visite)
        ed.VisiteFeuilles();
    const int num = feuille1 ? 1 : ed.FeuilleDuMilieu();
    ed.ActiveOnglet(num);
    TElt* e = ed.EltDe(num);
    QWidget* feuille = ed.Feuille();
    const QPoint depart = ed.Ecran(e);
    const int unite = std::max(2, feuille->width() / 220 + 1);
    QTest::mousePress(feuille, Qt::LeftButton, {}, depart);
    double total = 0, travail = 0;
    int pas = 0;
    for (auto _ : state) {
        const QPoint p = depart + QPoint((pas++ % 2) ? 0 : unite, 0);
        const auto debut = THorloge::now();
        QMouseEvent mouvement(QEvent::MouseMove, p, feuille->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(feuille, &mouvement);
        const double handler = Secondes(debut);
        travail += handler + ed.AttendrePeinture(feuille);
        const double s = Secondes(debut);
        state.SetIterationTime(s);
        total += s;
    }
    // Back where it started before the release, so that the next run's press takes it again.
    if (pas % 2) {
        QMouseEvent retour(QEvent::MouseMove, depart, feuille->mapToGlobal(depart), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(feuille, &retour);
    }
    QTest::mouseRelease(feuille, Qt::LeftButton, {}, depart);
    ed.Attendre();
    // The handler and the sheet's paint, without the wait for the window system's next update.
    state.counters["travail_us"] = state.iterations() ? travail * 1e6 / double(state.iterations()) : 0;
    Resultats()[nom + "Travail"][n] = state.iterations() ? travail / double(state.iterations()) : 0;
    Conclure(state, nom.c_str(), n, total);
}

void BM_PasGlisse(benchmark::State& state) {
    PasGlisse(state, TGenreBanc::Segments, "PasGlisse");
}

// The drag step with "Vérification continue" off, to set against BM_PasGlisse, where it is on (the
// default): each step there puts the check off and cancels the one under way.
void BM_PasGlisseSansVerification(benchmark::State& state) {
    TVerificationContinue& verification = *Editeur().Cadre->pVerification;
    verification.SetActive(false);
    PasGlisse(state, TGenreBanc::Segments, "PasGlisseSansVerification");
    verification.SetActive(true);
}

// The live check after one change, from the change to the count shown: the delay after the
// change, the tracks built in slices on the editor's thread, sampled in the worker. The editor
// waits for nothing meanwhile: the longest turn of its event loop is the longest it stalls.
void BM_VerificationContinue(benchmark::State& state) {
    TEditeur& ed = Editeur();
    ed.Charge(int(state.range(0)));
    TVerificationContinue& verification = *ed.Cadre->pVerification;
    while (verification.EnCours())
        QApplication::processEvents();
    double bloqueMax = 0;
    for (auto _ : state) {
        const auto debut = THorloge::now();
        MarqueModification();
        while (verification.EnCours()) {
            const auto tour = THorloge::now();
            QApplication::processEvents();
            bloqueMax = std::max(bloqueMax, Secondes(tour) * 1000);
        }
        state.SetIterationTime(Secondes(debut));
    }
    state.counters["bloque_max_ms"] = bloqueMax;
    state.counters["alertes"] = verification.NbAlertes();
}

// The same on the routine rich in arcs, where the dragged element is an arc among arcs.
void BM_PasGlisseArcs(benchmark::State& state) {
    PasGlisse(state, TGenreBanc::Arcs, "PasGlisseArcs");
}

// Once every sheet has been shown: the three kinds of routine, on sheet 1 and on the middle sheet.
void BM_GlisseVisite(benchmark::State& state) {
    const auto genre = TGenreBanc(state.range(1));
    const bool feuille1 = state.range(2) != 0;
    const char* genres[] = {"Segments", "Arcs", "Tous"};
    PasGlisse(state, genre, std::string("Glisse") + genres[state.range(1)] + (feuille1 ? "F1" : "Milieu"), true,
              feuille1);
}

// A value typed into the x field of the bar of an end point, then Enter, up to the sheet's
// repaint; the value goes one unit right and back. Every sheet has been shown first.
void BM_ValeurTapee(benchmark::State& state) {
    const int n = int(state.range(0));
    const auto genre = TGenreBanc(state.range(1));
    const bool feuille1 = state.range(2) != 0;
    TEditeur& ed = Editeur();
    ed.Charge(n, genre);
    ed.VisiteFeuilles();
    const int num = feuille1 ? 1 : ed.FeuilleDuMilieu();
    ed.ActiveOnglet(num);
    TElt* e = ed.EltDe(num, true);
    QWidget* feuille = ed.Feuille();
    QTest::mouseClick(feuille, Qt::LeftButton, {}, ed.Ecran(e));
    ed.Attendre();
    auto* barre = dynamic_cast<TBDElt*>(e->pBD);
    if (!barre) {
        state.SkipWithError("no bar");
        return;
    }
    barre->Construit();
    auto* champ = qobject_cast<QLineEdit*>(barre->GetControl(IdBDX)->GetHandle());
    // The field takes the keys only in the active window.
    champ->window()->activateWindow();
    if (!QTest::qWaitForWindowActive(champ->window())) {
        state.SkipWithError("the frame is not active");
        return;
    }
    const int x = static_cast<int>(e->Getp2Param().x);
    double total = 0;
    int pas = 0;
    for (auto _ : state) {
        champ->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(champ, QString::number((pas++ % 2) ? x : x + 1));
        // The sheet may repaint within the key's handler: counted from before the key.
        TCompteurPeinture compteur;
        feuille->installEventFilter(&compteur);
        const auto debut = THorloge::now();
        QTest::keyClick(champ, Qt::Key_Return);
        QElapsedTimer limite;
        limite.start();
        while (compteur.Nombre == 0 && limite.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        const double s = Secondes(debut);
        feuille->removeEventFilter(&compteur);
        state.SetIterationTime(s);
        total += s;
    }
    if (pas > 0 && e->Getp2Param().x != static_cast<float>(x + (pas % 2))) {
        state.SkipWithError("the typed value was not taken");
        return;
    }
    if (pas % 2) {
        QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(champ, QString::number(x));
        QTest::keyClick(champ, Qt::Key_Return);
    }

    ed.Attendre();
    const char* genres[] = {"Segments", "Arcs", "Tous"};
    Conclure(state, (std::string("Tapee") + genres[state.range(1)] + (feuille1 ? "F1" : "Milieu")).c_str(), n,
             total);
}

// The floor of a drag step: a bare widget of the sheet's size in the frame's place, which repaints
// the few lines around the mouse at each move, up to its paint.
class TPlancher : public QWidget {
public:
    void mouseMoveEvent(QMouseEvent* e) override {
        const QPoint p = e->position().toPoint();
        update(QRect(Dernier, p).normalized().adjusted(-8, -8, 8, 8));
        Dernier = p;
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.drawLine(QPoint(0, 0), Dernier);
    }
    QPoint Dernier;
};

void BM_PlancherGlisse(benchmark::State& state) {
    TEditeur& ed = Editeur();
    TPlancher plancher;
    plancher.resize(ed.Feuille()->size());
    plancher.show();
    if (!QTest::qWaitForWindowExposed(&plancher)) {
        state.SkipWithError("the bare widget is not shown");
        return;
    }
    ed.AttendrePeinture(&plancher);
    const QPoint depart(plancher.width() / 2, plancher.height() / 2);
    int pas = 0;
    double total = 0;
    for (auto _ : state) {
        const QPoint p = depart + QPoint((pas++ % 2) ? 0 : 5, 0);
        const auto debut = THorloge::now();
        QMouseEvent mouvement(QEvent::MouseMove, p, plancher.mapToGlobal(p), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&plancher, &mouvement);
        ed.AttendrePeinture(&plancher);
        const double s = Secondes(debut);
        state.SetIterationTime(s);
        total += s;
    }
    Resultats()["PlancherGlisse"][Tailles[0]] = state.iterations() ? total / double(state.iterations()) : 0;
}

// The release of a click on an end point of the middle sheet, up to its repaint.
void BM_Relachement(benchmark::State& state) {
    const int n = int(state.range(0));
    TEditeur& ed = Editeur();
    ed.Charge(n);
    ed.ActiveOnglet(ed.FeuilleDuMilieu());
    QWidget* feuille = ed.Feuille();
    const QPoint p = ed.Ecran(ed.EltDuMilieu());
    double total = 0;
    for (auto _ : state) {
        QTest::mousePress(feuille, Qt::LeftButton, {}, p);
        ed.Attendre();
        const auto debut = THorloge::now();
        QTest::mouseRelease(feuille, Qt::LeftButton, {}, p);
        ed.Attendre();
        const double s = Secondes(debut);
        state.SetIterationTime(s);
        total += s;
    }
    Conclure(state, "Relachement", n, total);
}

// A click on the next tab and back, each up to the new sheet's paint.
void BM_ChangeOnglet(benchmark::State& state) {
    const int n = int(state.range(0));
    TEditeur& ed = Editeur();
    ed.Charge(n);
    const int m = ed.FeuilleDuMilieu();
    ed.ActiveOnglet(m);
    double total = 0;
    int i = 0;
    for (auto _ : state) {
        const auto debut = THorloge::now();
        ed.ActiveOnglet((i++ % 2) ? m : m + 1);
        const double s = Secondes(debut);
        state.SetIterationTime(s);
        total += s;
    }
    Conclure(state, "ChangeOnglet", n, total);
}

// The whole middle sheet invalidated, up to its repaint.
void BM_PeintureFeuille(benchmark::State& state) {
    const int n = int(state.range(0));
    TEditeur& ed = Editeur();
    ed.Charge(n);
    ed.ActiveOnglet(ed.FeuilleDuMilieu());
    double total = 0, peinture = 0;
    for (auto _ : state) {
        const auto debut = THorloge::now();
        ed.Cadre->pFenDesActive->Invalidate(true);
        peinture += ed.AttendrePeinture(ed.Feuille());
        const double s = Secondes(debut);
        state.SetIterationTime(s);
        total += s;
    }
    state.counters["peinture_us"] = state.iterations() ? peinture * 1e6 / double(state.iterations()) : 0;
    Conclure(state, "PeintureFeuille", n, total);
}

void Tailles6(benchmark::internal::Benchmark* b) {
    for (int n : Tailles)
        b->Arg(n);
    b->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Ouvrir)->Apply(Tailles6);
BENCHMARK(BM_OuvrirTous)->Apply(Tailles6);
BENCHMARK(BM_PlancherOuvrir)->Apply(Tailles6);
BENCHMARK(BM_Enregistrer)->Apply(Tailles6);
BENCHMARK(BM_PlancherEnregistrer)->Apply(Tailles6);
BENCHMARK(BM_PasGlisse)->Apply(Tailles6);
BENCHMARK(BM_PasGlisseArcs)->Apply(Tailles6);
BENCHMARK(BM_PasGlisseSansVerification)->Apply(Tailles6);
BENCHMARK(BM_VerificationContinue)->Arg(2000)->Arg(8000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlancherGlisse)->UseManualTime()->Unit(benchmark::kMillisecond);

// Size, kind of routine, sheet 1 (1) or the middle sheet (0).
void TaillesGenres(benchmark::internal::Benchmark* b) {
    for (int genre = 0; genre < 3; ++genre)
        for (int feuille1 : {1, 0})
            for (int n : Tailles)
                b->Args({n, genre, feuille1});
    b->UseManualTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_GlisseVisite)->Apply(TaillesGenres);
BENCHMARK(BM_ValeurTapee)->Apply(TaillesGenres);
BENCHMARK(BM_Relachement)->Apply(Tailles6);
BENCHMARK(BM_ChangeOnglet)->Apply(Tailles6);
BENCHMARK(BM_PeintureFeuille)->Apply(Tailles6);

// Each size's mean time against the smallest size's, once every benchmark has run.
void TableRatios() {
    if (Resultats().empty())
        return;
    std::printf("\n%-22s", "ratio / 6x120");
    for (int n : Tailles)
        std::printf("%10d", n);
    std::printf("\n");
    for (const auto& [nom, temps] : Resultats()) {
        std::printf("%-22s", nom.c_str());
        const auto base = temps.find(Tailles[0]);
        for (int n : Tailles) {
            const auto t = temps.find(n);
            if (t == temps.end() || base == temps.end() || base->second <= 0)
                std::printf("%10s", "-");
            else
                std::printf("%10.2f", t->second / base->second);
        }
        std::printf("\n");
    }
    std::fflush(stdout);
}

} // namespace
