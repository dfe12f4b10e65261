#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "editor/TBD_InsererFic.h"
#include "elements/TFigure.h"
#include "files/EcritureElt.h"
#include "model/Routine.h"
#include "platform/owl/EnableWindow.h"
#include "platform/owl/TEdit.h"
#include "platform/owl/TRadioButton.h"
#include "platform/win/Strings.h"
#include "resources/BD_INSERERFIC.h"
#include "resources/Commandes.h"
#include "tests/editor/FichiersFixture.h"

// "Insérer fichier après feuille active ...": files written line by line, inserted through the
// menu command with the open dialog and the insertion dialog answered in advance.

namespace {

// The values index the radios array in Dialogue, so both must keep the same order.
enum TTemps { Conserver, Calcul, DecalerDe };

// What the insertion dialog is to be given. corresp[k] belongs to the routine's kite k and holds
// the file kite to put there, counted from 1, with 0 for none: {2, 1} sends the file's second kite
// into kite 0 and its first into kite 1.
struct TChoix {
    std::vector<int> corresp;
    TTemps temps = Conserver;
    // Counts with DecalerDe alone; the times test puts 999 here for the other two choices to show
    // that it is not applied.
    int decalTemps = 0;
    int dx = 0;
    int dy = 0;
};

// One element line as the writers put it: kind, kite, constraint, sheet, time, end point and,
// for a child, its parent's kite and position.
std::string Ligne(const char* mot, int cv, int contrainte, int feuille, float t, int x, int y, int cvPere = -1,
                  int indexPere = -1) {
    // The element number is written as 0 on each line, which does no harm since reading numbers
    // the elements anew.
    std::string l = FormatString("%s\t%d\t0\t%d\t%d\t%g\t\t%d  %d\t\t0.4\t\t", mot, cv, contrainte, feuille, t, x, y);
    // With cvPere left at -1 the line ends without parent fields. indexPere counts from 0 in the
    // parent's kite and the start point is position 0, so "0, 1" names the first segment of the
    // file's first kite.
    if (cvPere >= 0)
        l += FormatString("\t%d\t%d", cvPere, indexPere);
    return l + "\n";
}

std::string LPoint(int cv, int feuille, float t, int x, int y) {
    return Ligne("POINT   ", cv, 2, feuille, t, x, y);
}

// The constraint comes last, so a segment without a parent but with another constraint has to pass
// -1, -1 before it.
std::string LSeg(int cv, int feuille, float t, int x, int y, int cvPere = -1, int indexPere = -1, int contrainte = 2) {
    return Ligne("SEGMENT ", cv, contrainte, feuille, t, x, y, cvPere, indexPere);
}

class InsertionTest : public FichiersFixture {
protected:
    // Runs the command on the active sheet with the file chosen and the dialog filled in as asked,
    // then answered (OK by default).
    void Insere(const std::string& fichier, const TChoix& choix, int reponse = IDOK) {
        TInteractionSeam::QueueText(fichier);
        Dialogue(choix, reponse);
        Cadre->pFenDesActive->Trt_Menu(CM_INSERERFICHIER);
    }

    // The command stops before its dialog.
    void InsereSansDialogue(const std::string& fichier) {
        TInteractionSeam::QueueText(fichier);
        Cadre->pFenDesActive->Trt_Menu(CM_INSERERFICHIER);
    }

    // Stores a script that fills the dialog once it opens, then the button that closes it. The
    // script keeps its own copy of choix because it runs after this function has returned.
    static void Dialogue(const TChoix& choix, int reponse) {
        TDialog::QueueScript([choix](TDialog& d) {
            auto edit = [&d](int id, int valeur) {
                static_cast<TEdit*>(d.GetControl(id))->SetText(FormatString("%d", valeur).c_str());
            };
            const int radios[] = {IdInsererConserver, IdInsererDecalerCalcul, IdInsererDecalerDe};
            // Each button is set or cleared explicitly, as the dialog opens with the choices of
            // the previous insertion and not with a fixed one.
            for (int i = 0; i < 3; ++i)
                static_cast<TRadioButton*>(d.GetControl(radios[i]))
                    ->SetCheck(i == choix.temps ? BF_CHECKED : BF_UNCHECKED);
            edit(IdInsererDecalTemps, choix.decalTemps);
            edit(IdInsererDecalX, choix.dx);
            edit(IdInsererDecalY, choix.dy);
            // The correspondence fields have consecutive identifiers. Those beyond the end of
            // corresp are not touched and keep what the dialog shows.
            for (std::size_t k = 0; k < choix.corresp.size(); ++k)
                edit(IdInsererCorresp + static_cast<int>(k), choix.corresp[k]);
        });
        TInteractionSeam::QueueAnswer(reponse);
    }

    // Figures are named in a routine line without a folder, so a figure file has to be written
    // through here as well to lie beside the routine that uses it.
    std::string Fichier(const std::string& nom, const std::string& lignes) {
        const std::string chemin = Chemin(nom);
        Ecrit(chemin, lignes);
        return chemin;
    }

    // Tabs count from 0 and sheets from 1, hence the - 1. The frame's handler for a change of tab
    // is then run by hand, so that pFenDesActive follows.
    void Active(int num) {
        Cadre->Onglets->SetSel(num - 1);
        Cadre->TabSelChange();
    }

    // Collects the kite's elements in flying order, the start point at index 0, or nothing for an
    // empty kite. The pointers are a snapshot and must not be used once the routine has been reset
    // or reopened.
    static std::vector<TElt*> Kite(int k) {
        std::vector<TElt*> r;
        for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant())
            r.push_back(e);
        return r;
    }

    // Sheet and end point of each element of kite k, as "sheet:x,y".
    static std::vector<std::string> Trace(int k) {
        std::vector<std::string> r;
        for (TElt* e : Kite(k)) {
            // %g leaves out useless decimals, so an element ending at (-90, 10) on sheet 1 gives
            // "1:-90,10".
            const TPointf p = e->Getp2Param();
            r.push_back(FormatString("%d:%g,%g", e->pFen->NumFeuille, p.x, p.y));
        }
        return r;
    }

    // The routine as it would be saved.
    std::string Routine() {
        // Goes through the real writer, so two equal results mean the same elements, times, links
        // and header lines. Each call writes over the same file.
        const std::string chemin = Chemin("etat.rou");
        EXPECT_TRUE(EcritFichierSur(chemin, EcritRoutine));
        return Contenu(chemin);
    }

    // The routine's lines without the element numbers, which reading hands out anew.
    std::string SansNumeros(const std::string& routine) {
        std::string r;
        std::size_t debut = 0;
        while (debut < routine.size()) {
            std::size_t fin = routine.find('\n', debut);
            std::string ligne = routine.substr(debut, fin - debut);
            const std::size_t a = ligne.find('\t');
            // A tab that was not found is passed on as npos. Searching from npos + 1 would start
            // again at 0 and find the first tab a second time, so a line with few tabs would lose
            // the wrong field.
            const std::size_t b = a == std::string::npos ? a : ligne.find('\t', a + 1);
            const std::size_t c = b == std::string::npos ? b : ligne.find('\t', b + 1);
            // Empties the third field but keeps both tabs around it: "POINT, tab, 0, tab, 7, tab,
            // 2" keeps the 0 and the 2 with two tabs between them. Lines with fewer than three
            // tabs, such as the team line, stay whole.
            if (c != std::string::npos)
                ligne.erase(b + 1, c - b - 1);
            r += ligne + "\n";
            debut = fin + 1;
        }
        return r;
    }

    // Text and caption joined, in the order the boxes were shown since the records were last
    // cleared.
    std::vector<std::string> Messages() const {
        std::vector<std::string> r;
        for (const auto& m : Demandes("MessageBox"))
            r.push_back(m.text + " | " + m.caption);
        return r;
    }
};

// Kite 0 on sheets 1 to 4, the frame holding a spare fifth sheet, sheet 3 active; the file is
// one kite on its sheets 1 and 2.
TEST_F(InsertionTest, FileSheetsGoAfterTheActiveSheetAndTheKiteAfterItsPart) {
    // The segments end at (-70, 10), (-50, 20), (-30, 30) and (-10, 40), one on each sheet, so the
    // sheet that moves can be told from its end point.
    Point(0, 1, -90, 10, 0);
    for (int s = 1; s <= 4; ++s)
        Segment(0, s, -90 + 20 * s, 10 * s, 100.0f * s);
    Feuilles(4);
    ASSERT_EQ(Cadre->NbFeuilles, 5);
    Active(3);
    const std::string fichier =
        Fichier("deux.rou", "TEAM   2 \n" + LPoint(0, 1, 0, 0, 50) + LSeg(0, 1, 40, 10, 50) + LSeg(0, 2, 80, 20, 50));

    Insere(fichier, {{1}});

    EXPECT_EQ(Cadre->NbFeuilles, 7);
    // The file's sheets 1 and 2 become 4 and 5, the old sheet 4 becomes 6 and the spare one 7,
    // with no gap or number used twice.
    EXPECT_EQ(Numeros(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    // The file's three elements, its start point included, come after the last element of sheet 3
    // and before the one that was on sheet 4.
    EXPECT_EQ(Trace(0), (std::vector<std::string>{"1:-90,10", "1:-70,10", "2:-50,20", "3:-30,30", "4:0,50",
                                                  "4:10,50", "5:20,50", "6:-10,40"}));
    EXPECT_EQ(Team, 1) << "the file's team line is not read";
    EXPECT_FALSE(ChargementFichierEnCours);
    // Inserted elements must point to the routine's own list, like those that were there before.
    for (TElt* e : Kite(0))
        EXPECT_EQ(e->pListeCV, &TabLElt[0]);
}

// Each case gives the times expected for the file's start point and its segment, stored in the
// file as 0 and 200.
TEST_F(InsertionTest, TimesAreKeptShiftedByCalculationOrByTheGivenAmount) {
    struct Cas {
        TTemps temps;
        int decalTemps;
        std::vector<float> inseres;
    };
    // Conserver leaves the inserted start point at 0 although the segment before it ends at 500.
    // DecalerDe adds its amount to both times: 0 + 150 and 200 + 150.
    const Cas cas[] = {
        {Conserver, 999, {0, 200}},
        // The latest truncated end time at the insertion points: kite 1's 730.6.
        {Calcul, 999, {730, 930}},
        {DecalerDe, 150, {150, 350}},
    };
    for (const Cas& c : cas) {
        // The bars of the last merge go with its routine.
        for (int k = 0; k < NbMaxCV; ++k)
            for (TElt* e : Kite(k))
                e->CloseBD();
        ReinitialiseRoutine();
        // Sheets are taken off from the last one down to two, one in use and the spare, so each
        // case starts from the same frame.
        while (Cadre->NbFeuilles > 2)
            Cadre->SupprFeuille(Cadre->NbFeuilles);
        Point(0, 1, -90, 10, 0);
        Segment(0, 1, -50, 10, 500);
        Point(1, 1, -90, 60, 0);
        Segment(1, 1, -50, 60, 730.6f);
        const std::string fichier = Fichier("temps.rou", LPoint(0, 1, 0, 0, 30) + LSeg(0, 1, 200, 50, 30));
        Insere(fichier, {{1, 0}, c.temps, c.decalTemps});
        const std::vector<TElt*> kite = Kite(0);
        // Two elements of its own and two from the file; the inserted ones are at 2 and 3.
        ASSERT_EQ(kite.size(), 4u);
        EXPECT_FLOAT_EQ(kite[2]->Gett2Param(), c.inseres[0]) << c.temps;
        EXPECT_FLOAT_EQ(kite[3]->Gett2Param(), c.inseres[1]) << c.temps;
        EXPECT_EQ(Kite(1).size(), 2u) << "kite 1 takes nothing";
    }
}

// The file's kite 1 is synchronised on its kite 0; with 2, 1 its kite 1 goes into the routine's
// kite 0, so the link is turned round: the parent stays in the lower kite.
TEST_F(InsertionTest, CrossedCorrespondencesTurnALinkRound) {
    Point(0, 1, -90, 10, 0);
    Segment(0, 1, -50, 10, 100);
    Point(1, 1, -90, 60, 0);
    Segment(1, 1, -50, 60, 100);
    // The parent, the file's segment of kite 0, has constraint 3, constant speed, where the other
    // lines have 2. This lets the checks below see its constraint change when it becomes the
    // child.
    const std::string fichier =
        Fichier("croise.rou", LPoint(0, 1, 0, 0, 10) + LSeg(0, 1, 300, 50, 10, -1, -1, 3) + LPoint(1, 1, 0, 0, 80) +
                                  LSeg(1, 1, 300, 50, 80, 0, 1));
    Insere(fichier, {{2, 1}, Conserver, 0, 5, -5});

    const std::vector<TElt*> k0 = Kite(0);
    const std::vector<TElt*> k1 = Kite(1);
    ASSERT_EQ(k0.size(), 4u);
    ASSERT_EQ(k1.size(), 4u);
    // The shift of (5, -5) is added to the file's end points: (50, 80) from its second kite gives
    // (55, 75) in kite 0, and (50, 10) from its first gives (55, 5) in kite 1.
    EXPECT_EQ(Trace(0)[3], "2:55,75");
    EXPECT_EQ(Trace(1)[3], "2:55,5");
    TElt* pere = k0[3];
    TElt* fils = k1[3];
    EXPECT_EQ(pere->pPere, nullptr);
    // The synchronisation number goes with the parent's role: the new parent carries one, and the
    // former parent's is back to 0.
    EXPECT_NE(pere->NumSynchro, 0);
    EXPECT_EQ(fils->pPere, pere);
    EXPECT_EQ(fils->NumSynchro, 0);
    // Both ends of the link must agree: the child is listed once by its new parent and lists no
    // children of its own any more.
    EXPECT_EQ(std::count(std::begin(pere->Fils), std::end(pere->Fils), fils), 1);
    EXPECT_TRUE(std::none_of(std::begin(fils->Fils), std::end(fils->Fils), [](TElt* f) { return f; }));
    // The former parent flew at constant speed; as a child its time is its parent's, fixed.
    EXPECT_EQ(fils->Contrainte, ContrainteTemps);
    EXPECT_FLOAT_EQ(fils->Gett2Param(), pere->Gett2Param());
    EXPECT_FLOAT_EQ(fils->t.GetParam(), pere->Gett2Param());
}

// File kites 0, 1 and 2 into a routine of two kites with 3 and 1: kite 1 of the file is left out.
// It was a child of the file's kite 0 beside kite 2, and the parent of a later element of kite 2.
TEST_F(InsertionTest, AFileKiteLeftOutTakesItsLinksWithIt) {
    Point(0, 1, -90, 10, 0);
    Segment(0, 1, -50, 10, 100);
    Point(1, 1, -90, 60, 0);
    Segment(1, 1, -50, 60, 100);
    // Both segments ending at time 200 in file kites 1 and 2 hang on kite 0's, and the last
    // segment of kite 2 hangs on position 2 of kite 1.
    const std::string fichier = Fichier(
        "trois.rou", LPoint(0, 1, 0, 0, 10) + LSeg(0, 1, 200, 20, 10) + LPoint(1, 1, 0, 0, 40) +
                         LSeg(1, 1, 200, 20, 40, 0, 1) + LSeg(1, 1, 400, 30, 40) + LPoint(2, 1, 0, 0, 70) +
                         LSeg(2, 1, 200, 20, 70, 0, 1) + LSeg(2, 1, 400, 30, 70, 1, 2));
    Insere(fichier, {{3, 1}, DecalerDe, 1000, 10, 2});

    ASSERT_EQ(Kite(0).size(), 5u);
    ASSERT_EQ(Kite(1).size(), 4u);
    // Kite 0 gets the file's third kite, moved by (10, 2): (0, 70), (20, 70) and (30, 70) become
    // (10, 72), (30, 72) and (40, 72).
    EXPECT_EQ(Trace(0), (std::vector<std::string>{"1:-90,10", "1:-50,10", "2:10,72", "2:30,72", "2:40,72"}));
    EXPECT_EQ(Trace(1), (std::vector<std::string>{"1:-90,60", "1:-50,60", "2:10,12", "2:30,12"}));
    TElt* a = Kite(1)[3];
    TElt* c = Kite(0)[3];
    TElt* d = Kite(0)[4];
    // a (file kite 0) and c (file kite 2) stay linked, c now the parent in the lower kite.
    EXPECT_EQ(a->pPere, c);
    EXPECT_EQ(c->pPere, nullptr);
    // One child remains, a; the segment of the file kite left out must not linger in the table.
    EXPECT_EQ(std::count_if(std::begin(c->Fils), std::end(c->Fils), [](TElt* f) { return f; }), 1);
    // d's parent was left out.
    EXPECT_EQ(d->pPere, nullptr);
    EXPECT_EQ(d->NumSynchro, 0);
    EXPECT_FLOAT_EQ(c->Gett2Param(), 1200);
    // d keeps the time stored in the file, 400, plus the shift of 1000, even though the parent
    // that gave it is gone.
    EXPECT_FLOAT_EQ(d->Gett2Param(), 1400);
}

TEST_F(InsertionTest, DialogRefusesBadEntriesAndCancelLeavesTheRoutineAsItWas) {
    Point(0, 1, -90, 10, 0);
    Segment(0, 1, -50, 10, 100);
    Point(1, 1, -90, 60, 0);
    Segment(1, 1, -50, 60, 100);
    const std::string fichier =
        Fichier("deux.rou", LPoint(0, 1, 0, 0, 10) + LSeg(0, 1, 200, 20, 10) + LPoint(1, 1, 0, 0, 40) +
                                LSeg(1, 1, 200, 20, 40) + LSeg(1, 2, 300, 20, 40));
    const std::string avant = Routine();
    struct Cas {
        TChoix choix;
        int reponse;
        std::string message;
    };
    const Cas cas[] = {
        {{{1, 2}, Conserver, 0, 101, 0}, IDOK, "Décalage en x hors limites !!! | Pb Insérer Fichier"},
        {{{1, 2}, Conserver, 0, 0, -101}, IDOK, "Décalage en y hors limites !!! | Pb Insérer Fichier"},
        {{{1, -1}}, IDOK,
         " Erreur de correspondance : N° CV inséré trop faible pour le CV N° 2 !  | Insérer Fichier Routine"},
        {{{3, 1}}, IDOK,
         " Erreur de correspondance : N° CV inséré trop élevé pour le CV N° 1 ! (\u00a0max\u00a0=\u00a02\u00a0) | "
         "Insérer Fichier Routine"},
        {{{1, 1}}, IDOK,
         " Erreur de correspondance : N° CV identiques pour les CV N° 1 et 2 ! | Insérer Fichier Routine"},
        {{{1, 2}}, IDCANCEL, ""},
    };
    for (const Cas& c : cas) {
        TInteractionSeam::ClearRecords();
        Insere(fichier, c.choix, c.reponse);
        EXPECT_EQ(Messages(), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
        EXPECT_EQ(Cadre->NbFeuilles, 2);
        EXPECT_EQ(Cadre->pFenDesActive, Feuille(1));
        EXPECT_EQ(Routine(), avant);
    }
}

TEST_F(InsertionTest, ARoutineKiteMayTakeNothing) {
    Point(0, 1, -90, 10, 0);
    Segment(0, 1, -50, 10, 100);
    Point(1, 1, -90, 60, 0);
    Segment(1, 1, -50, 60, 100);
    const std::string fichier = Fichier("un.rou", LPoint(0, 1, 0, 0, 10) + LSeg(0, 1, 200, 20, 10));
    // The 0 is accepted without a message: kite 0 keeps its two elements and the file's kite goes
    // into kite 1.
    Insere(fichier, {{0, 1}});
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Kite(0).size(), 2u);
    EXPECT_EQ(Trace(1), (std::vector<std::string>{"1:-90,60", "1:-50,60", "2:0,10", "2:20,10"}));
}

// A figure of the file, found beside it, flies with the kite it goes into, its own elements too.
TEST_F(InsertionTest, AnInsertedFigureAndItsElementsJoinTheirKite) {
    Point(0, 1, -90, 10, 0);
    Segment(0, 1, -50, 10, 100);
    Point(1, 1, -90, 60, 0);
    Segment(1, 1, -50, 60, 100);
    // Three elements, a start point and two segments, which is the count expected in the figure's
    // own list below.
    Fichier("carre.fig", LPoint(0, 1, 0, 0, 0) + LSeg(0, 1, 100, 10, 0) + LSeg(0, 1, 200, 10, 10));
    const std::string fichier =
        Fichier("figure.rou", LPoint(0, 1, 10, -30, 30) +
                                  "FIGURE  \t0\t1\t5\t1\t300\t\t-20  40\t\t0.4\t\t200\tcarre.fig\t552\t\n");
    Insere(fichier, {{0, 1}, Calcul});
    EXPECT_EQ(Statut(), "");
    ASSERT_EQ(Kite(1).size(), 4u);
    auto* figure = dynamic_cast<TFigure*>(Kite(1)[3]);
    ASSERT_NE(figure, nullptr);
    // The file's kite 0 goes into the routine's kite 1, so a list pointer still made from the
    // number in the file would be TabLElt[0]. The figure's own elements are not in the kite's list
    // and need the same change.
    EXPECT_EQ(figure->pListeCV, &TabLElt[1]);
    ASSERT_EQ(figure->pListeFigure->nbNoeud(), 3);
    for (TNoeud* n = figure->pListeFigure->Premier(); n; n = n->GetSuivant())
        EXPECT_EQ(static_cast<TElt*>(n)->pListeCV, &TabLElt[1]);
}

TEST_F(InsertionTest, MergedRoutineSavedAndReopenedIsUnchanged) {
    Point(0, 1, -90, 10, 0);
    Segment(0, 1, -50, 10, 100);
    Point(1, 1, -90, 60, 0);
    TSegment* s = Segment(1, 1, -50, 60, 0);
    // Links the segment to position 1 of kite 0, so the merged routine holds a link of its own on
    // sheet 1 beside the one that comes from the file.
    TFenDessin::Synchronise(s, 0, TabLElt, 1, Feuille(1));
    const std::string fichier =
        Fichier("lie.rou", LPoint(0, 1, 0, 0, 10) + LSeg(0, 1, 200, 20, 10) + LPoint(1, 1, 0, 0, 40) +
                               LSeg(1, 1, 200, 20, 40, 0, 1) + LSeg(1, 2, 300, 20, 40));
    Insere(fichier, {{1, 2}, Calcul});
    const std::string fusion = Routine();
    const std::string chemin = Chemin("fusion.rou");
    Ecrit(chemin, fusion);
    Feuille(1)->OuvrirRoutine(chemin);
    // Times, sheets and parent positions must come back the same; a parent position not adjusted
    // for the inserted elements would show here.
    EXPECT_EQ(SansNumeros(Routine()), SansNumeros(fusion));
    // One sheet of the routine, two from the file and the spare one.
    EXPECT_EQ(Cadre->NbFeuilles, 4);
}

// Kites 0 and 2 end sheet 3 in a run at constant speed with no fixed time after it (so at 0.4);
// kite 1 ends at a fixed time. Each inserted file kite starts with its own start point at a fixed
// time: it begins another trajectory and ends no run of the one before it.
TEST_F(InsertionTest, WhatLiesBeforeTheInsertionPointKeepsItsTimesAndLines) {
    Point(0, 1, -90, 10, 0);
    Segment(0, 1, -50, 10, 600);
    Segment(0, 2, -50, 50, 0, ContrainteVConstante);
    Segment(0, 3, 0, 50, 0, ContrainteVConstante);
    Point(1, 1, -90, 60, 0);
    Segment(1, 1, -50, 60, 700);
    Segment(1, 3, 20, 60, 1347);
    Point(2, 1, -90, 90, 0);
    Segment(2, 2, -30, 90, 0, ContrainteVConstante);
    Feuilles(3);
    Feuille(1)->MiseAJourVTotale();
    Active(3);
    Feuille(1)->MetAJourOnglets();
    const std::vector<std::string> onglets = Labels();
    ASSERT_EQ(onglets[2], "3 - 825");
    // The lines of the sheets before the insertion point, element numbers included.
    const auto jusquA3 = [](const std::string& routine) {
        std::string r;
        std::istringstream lignes(routine);
        for (std::string ligne; std::getline(lignes, ligne);) {
            std::istringstream champs(ligne);
            std::string champ;
            for (int i = 0; i < 5 && std::getline(champs, champ, '\t'); ++i) {
            }
            if (!champ.empty() && ligne.find('\t') != std::string::npos && std::stoi(champ) <= 3)
                r += ligne + "\n";
        }
        return r;
    };
    const std::string avant = jusquA3(Routine());

    const std::string fichier =
        Fichier("deux.rou", "TEAM   1 \n" + LPoint(0, 1, 0, 0, 0) + LSeg(0, 1, 100, 40, 0, -1, -1, 3) +
                                LPoint(1, 1, 0, 0, 50) + LSeg(1, 1, 100, 40, 50, -1, -1, 3));
    Insere(fichier, {{1, 2, 0}, Calcul});

    EXPECT_EQ(Cadre->NbFeuilles, 5);
    const std::vector<std::string> apres = Labels();
    EXPECT_EQ(std::vector<std::string>(apres.begin(), apres.begin() + 3),
              std::vector<std::string>(onglets.begin(), onglets.begin() + 3));
    EXPECT_EQ(jusquA3(Routine()), avant);
    EXPECT_FLOAT_EQ(Kite(0)[3]->GetV(), 0.4f);
    // The file follows the latest end, kite 1's, and keeps its own speeds.
    EXPECT_FLOAT_EQ(Kite(0)[4]->Gett2Param(), 1347.0f);
    EXPECT_FLOAT_EQ(Kite(0)[5]->Gett2Param(), 1447.0f);

    // Kite 1's inserted start point takes no time after the end before it: the status line says
    // so, and a click on it goes to that point's sheet and makes it current.
    TElt* depart = Kite(1)[3];
    const std::string message = FormatString("!!!! Erreur possible élément N°%d : t2<t1", depart->Num);
    ASSERT_EQ(Cadre->StatusBar->GetText(), message);
    Active(1);
    QLabel* ligne = nullptr;
    for (QLabel* l : Cadre->StatusBar->GetHandle()->findChildren<QLabel*>())
        if (l->text().toStdString() == message)
            ligne = l;
    ASSERT_NE(ligne, nullptr);
    EXPECT_EQ(ligne->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(ligne, Qt::LeftButton);
    EXPECT_EQ(Cadre->pFenDesActive, Feuille(4));
    EXPECT_EQ(TFenDessin::pEltCourant, depart);
}

// A run at constant speed from sheet 1 to a fixed time on sheet 2, cut by a file inserted after
// sheet 1: the file's start point ends it there, and what was flown before keeps its times and
// speeds rather than going to the speed of a run without an end.
TEST_F(InsertionTest, ARunCutByTheInsertionKeepsItsSpeed) {
    Point(0, 1, -90, 10, 0);
    Segment(0, 1, -50, 10, 0, ContrainteVConstante);
    Segment(0, 1, -50, 50, 0, ContrainteVConstante);
    Segment(0, 2, -10, 50, 1200);
    Feuilles(2);
    Feuille(1)->MiseAJourVTotale();
    ASSERT_NEAR(Kite(0)[1]->Gett2Param(), 400.0f, 0.01f);
    ASSERT_NEAR(Kite(0)[2]->Gett2Param(), 800.0f, 0.01f);
    Active(1);
    const std::string fichier = Fichier("un.rou", LPoint(0, 1, 0, 0, 0) + LSeg(0, 1, 100, 40, 0, -1, -1, 3));
    Insere(fichier, {{1}, Calcul});

    const std::vector<TElt*> k0 = Kite(0);
    ASSERT_EQ(k0.size(), 6u);
    EXPECT_EQ(k0[2]->pFen, Feuille(1));
    for (int i : {1, 2}) {
        EXPECT_NEAR(k0[i]->Gett2Param(), 400.0f * i, 0.01f) << i;
        EXPECT_NEAR(k0[i]->GetV(), 0.1f, 1e-5f) << i;
    }
}

TEST_F(InsertionTest, FailuresChangeNothing) {
    const std::string lignes = LPoint(0, 1, 0, 0, 10) + LSeg(0, 1, 200, 20, 10);
    // Without a routine the command stops at once.
    InsereSansDialogue(Fichier("un.rou", lignes));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Aucun CV n'existe !!! | Pb Insérer Fichier"}));
    EXPECT_TRUE(Demandes("OpenFile").empty());
    // The file name queued for this call was not asked for, so the seam is reset before the next
    // step queues its own.
    TInteractionSeam::Reset();

    Point(0, 1, -90, 10, 0);
    Segment(0, 1, -50, 10, 100);
    const std::string avant = Routine();
    InsereSansDialogue(Chemin("absent.rou"));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Problème d'ouverture fichier !!!  |  Inserer Fichier "}));
    EXPECT_EQ(Routine(), avant);
    TInteractionSeam::Reset();

    // 2 sheets and 199 more would make 201.
    InsereSansDialogue(Fichier("long.rou", lignes + LSeg(0, 199, 0, 0, 20)));
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Insertion impossible : 200 feuilles au plus |  Inserer Fichier "}));
    EXPECT_EQ(Routine(), avant);
    EXPECT_EQ(Cadre->NbFeuilles, 2);
    // The limit is checked before the insertion dialog opens, so the user is not asked for choices
    // that could not be used.
    EXPECT_TRUE(Demandes("Dialog").empty());
    TInteractionSeam::Reset();
}

TEST_F(InsertionTest, DamagedLinesAreSkippedAndCounted) {
    Point(0, 1, -90, 10, 0);
    Segment(0, 1, -50, 10, 100);
    const std::string fichier = Fichier("abime.rou", LPoint(0, 1, 0, 0, 10) + "SEGMENT\t0\tx\n" +
                                                          LSeg(0, 1, 200, 20, 10) + LSeg(0, 1, 300, 20, 12, 4, 9));
    Insere(fichier, {{1}});
    EXPECT_EQ(Kite(0).size(), 4u);
    EXPECT_EQ(Statut(), "!!!! Lecture : ligne 2 illisible, 2 ligne(s) ignorée(s)");
}

// An inserted file is read as an opened one: a damaged line loses that line at most, the message
// counts the same lines, and a file that holds no routine line is refused.
TEST_F(InsertionTest, DamagedLinesAreReadAsTheOpenCommandReadsThem) {
    const std::string point = "POINT 0 0 2 1 0 0 0 0.4\n";
    const std::string binaire = Binaire();
    struct Cas {
        const char* nom;
        std::string lignes;
        // -1: no routine, refused.
        int nbElements;
        const char* statut;
    };
    const Cas cas[] = {
        {"point de départ à durée", "POINT 0 0 5 1 0 0 0 0.4\nSEGMENT 0 1 3 1 100 10 10 0.4\n", 2,
         "!!!! Lecture : ligne 1 corrigée, 1 ligne(s) corrigée(s)"},
        {"sans point de départ", "SEGMENT 0 1 3 1 100 10 10 0.4\n", 2,
         "!!!! Lecture : ligne 1 corrigée, 1 ligne(s) corrigée(s)"},
        {"contrainte 4", point + "AXEL 0 1 4 1 300 10 10 0.4 1 110\n", 2, ""},
        {"NaN", point + "SEGMENT 0 1 2 1 nan 10 10 nan\n", 2, "!!!! Lecture : ligne 2 corrigée, 1 ligne(s) corrigée(s)"},
        {"1e308", point + "SEGMENT 0 1 2 1 1e308 1e308 10 0.4\n", 2,
         "!!!! Lecture : ligne 2 corrigée, 1 ligne(s) corrigée(s)"},
        {"ligne de 20 Mo", point + std::string(20 << 20, 'S') + "\nSEGMENT 0 1 3 1 100 10 10 0.4\n", 2,
         "!!!! Lecture : ligne 2 illisible, 1 ligne(s) ignorée(s)"},
        {"CV 9", point + "SEGMENT 9 1 3 1 100 10 10 0.4\nSEGMENT 0 2 3 1 100 10 10 0.4\n", 2,
         "!!!! Lecture : ligne 2 illisible, 1 ligne(s) ignorée(s)"},
        {"feuille 201", point + "SEGMENT 0 1 3 201 100 10 10 0.4\nSEGMENT 0 2 3 1 100 10 10 0.4\n", 2,
         "!!!! Lecture : ligne 2 illisible, 1 ligne(s) ignorée(s)"},
        {"binaire", binaire, -1, ""},
        {"texte", "Liste des courses :\npain\nlait\n", -1, ""},
    };
    auto refus = [](const std::string& fichier, const char* titre) {
        return "'" + fichier + "' n'est pas une routine : aucune de ses lignes n'est une ligne de routine | " + titre;
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TearDown();
        SetUp();
        TInteractionSeam::Reset();
        const std::string ouvert = Fichier("abime.rou", c.lignes);
        Feuille(1)->OuvrirRoutine(ouvert);
        if (c.nbElements < 0) {
            EXPECT_EQ(Messages(), (std::vector<std::string>{refus(ouvert, " Ouvrir routine")}));
        } else {
            EXPECT_EQ(Kite(0).size(), static_cast<std::size_t>(c.nbElements));
            EXPECT_EQ(Statut(), c.statut);
        }

        TearDown();
        SetUp();
        TInteractionSeam::Reset();
        // Ending before the file starts: its times are kept.
        Point(0, 1, -90, 10, -200);
        Segment(0, 1, -50, 10, -100);
        const std::string avant = Routine();
        const std::string insere = Fichier("abime.rou", c.lignes);
        if (c.nbElements < 0) {
            InsereSansDialogue(insere);
            EXPECT_EQ(Messages(), (std::vector<std::string>{refus(insere, " Inserer Fichier ")}));
            EXPECT_TRUE(Demandes("Dialog").empty());
            EXPECT_EQ(Routine(), avant);
            continue;
        }
        Insere(insere, {{1}});
        EXPECT_EQ(Kite(0).size(), 2u + c.nbElements);
        EXPECT_EQ(Statut(), c.statut);
    }
}

TEST_F(InsertionTest, DialogShowsTheRememberedChoicesAndGreysUnusedKites) {
    Point(0, 1, -90, 10, 0);
    Segment(0, 1, -50, 10, 100);
    Point(1, 1, -90, 60, 0);
    Segment(1, 1, -50, 60, 100);
    const std::string fichier = Fichier("un.rou", LPoint(0, 1, 0, 0, 10) + LSeg(0, 1, 200, 20, 10));
    Insere(fichier, {{0, 1}, DecalerDe, 25, -3, 4});
    std::vector<std::string> vu;
    TInteractionSeam::QueueText(fichier);
    TDialog::QueueScript([&vu](TDialog& d) {
        // What 0 means is said under the heading of the correspondences.
        bool zero = false;
        for (QLabel* l : d.GetHandle()->findChildren<QLabel*>())
            zero = zero || l->text() == QString::fromUtf8("( 0 : ce CV ne reçoit rien du fichier )");
        vu.push_back(zero ? "0 dit" : "0 tu");
        for (int id : {IdInsererDecalTemps, IdInsererDecalX, IdInsererDecalY, IdInsererCorresp, IdInsererCorresp + 1})
            vu.push_back(static_cast<TEdit*>(d.GetControl(id))->GetText());
        vu.push_back(FormatString("%u", static_cast<TRadioButton*>(d.GetControl(IdInsererDecalerDe))->GetCheck()));
        for (int k = 0; k < NbMaxCV; ++k)
            vu.push_back(IsWindowEnabled(*d.GetControl(IdInsererCorresp + k)) &&
                                 IsWindowEnabled(*d.GetControl(IdInsererLabelCV + k))
                             ? "oui"
                             : "non");
    });
    TInteractionSeam::QueueAnswer(IDCANCEL);
    Cadre->pFenDesActive->Trt_Menu(CM_INSERERFICHIER);
    EXPECT_EQ(vu, (std::vector<std::string>{"0 dit", "25", "-3", "4", "0", "1", "1", "oui", "oui", "non", "non", "non",
                                            "non"}));
}

} // namespace
