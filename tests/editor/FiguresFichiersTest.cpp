/*
 * Checks that figures named in a routine are found, read, mirrored, refused, reported, saved and
 * painted as expected. The tests write small figure and routine files into the fixture's folder,
 * open them through sheet 1, then look at the elements in TabLElt, the status line and the
 * recorded message boxes. That state is shared by the process, as are the element counter, the
 * current element, the working directory and the option to show figure shapes. Dialog answers
 * therefore have to be queued before the command that asks for them, and the records cleared
 * before boxes are counted again.
 */
#include <QImage>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/FormesFigures.h"
#include "elements/TAllerA.h"
#include "elements/TFigure.h"
#include "model/Routine.h"
#include "platform/win/WinConst.h"
#include "resources/Commandes.h"
#include "tests/editor/FichiersFixture.h"

namespace {

// A figure from (0, 20) to (30, 40): Ecart (30, 20), lasting 400.
const char* const Boucle = "POINT   \t0\t0\t2\t1\t0\t\t0  20\t\t0.4\t\t\n"
                           "SEGMENT \t0\t1\t3\t1\t100\t\t0  50\t\t0.3\t\t\n"
                           "SEGMENT \t0\t2\t3\t1\t200\t\t30  50\t\t0.3\t\t\n"
                           "SEGMENT \t0\t3\t2\t1\t400\t\t30  40\t\t0.3\t\t\n";

// A start point, then a figure line naming nom as the file's only element line after it.
std::string RoutineAvecFigure(const std::string& nom, int transformation = 552) {
    // With the figure built, kite 0 holds four elements and the figure is at index 2. With its
    // line dropped, three remain and index 2 is the last segment, ending at (60, 20). The tests
    // tell the two outcomes apart by this. Fields are split by single blanks here, which the
    // reader takes as well as the tabs of a saved file.
    return "POINT 0 0 2 1 0 -50 20 0.4\nSEGMENT 0 1 2 1 100 10 50 0.4\nFIGURE 0 2 5 1 500 40 70 0.4 400 " +
           nom + " " + std::to_string(transformation) + "\nSEGMENT 0 3 2 1 700 60 20 0.4\n";
}

class FiguresFichiers : public FichiersFixture {
protected:
    void SetUp() override {
        FichiersFixture::SetUp();
        // Kept because one test moves the working directory, which belongs to the whole process
        // and would otherwise stay changed for the tests that follow.
        AncienDossier = std::filesystem::current_path();
    }
    void TearDown() override {
        // Comes before the base TearDown because the working directory may still be a folder under
        // Dossier, which belongs to that fixture.
        std::filesystem::current_path(AncienDossier);
        FichiersFixture::TearDown();
    }

    // A folder of the test's own.
    std::string Sous(const std::string& nom) {
        // An existing folder is not an error here, so a name can be asked for twice.
        std::filesystem::create_directories(Dossier / nom);
        return (Dossier / nom).string();
    }

    // The cast is unchecked: i must be a valid index in kite k's list. Figure() below goes through
    // it too, but answers null when the element is of another type, so callers assert on the
    // result before using it.
    TElt* Elt(int k, int i) { return static_cast<TElt*>(TabLElt[k].GetPt(i)); }
    TFigure* Figure(int k, int i) { return dynamic_cast<TFigure*>(Elt(k, i)); }
    // Looks at the top level of the list only. A figure nested in another is reached by calling
    // this again on the inner pListeFigure.
    static TFigure* PremiereFigure(TListe& liste) {
        for (TNoeud* n = liste.Premier(); n; n = n->GetSuivant())
            if (auto* f = dynamic_cast<TFigure*>(n))
                return f;
        return nullptr;
    }

    std::filesystem::path AncienDossier;
};

TEST_F(FiguresFichiers, RoutineWithGoTosAndAMirroredFigureIsWrittenBackByteForByte) {
    Ecrit(Chemin("boucle_double.fig"), Boucle);
    // Laid out with the tabs, blanks and decimals that saving produces, because the saved copy is
    // compared with this very string. A change in the written format has to be made here too.
    const std::string routine =
        "TEAM   1 \n"
        "POINT   \t0\t0\t2\t1\t0\t\t-50  20\t\t0.4\t\t\n"
        "SEGMENT \t0\t1\t2\t1\t100\t\t10  50\t\t0.4\t\t\n"
        "FIGURE  \t0\t2\t5\t1\t500\t\t-20  70\t\t0.4\t\t400\tboucle_double.fig\t554\t\n"
        "ALLERA \t0\t3\t5\t2\t600\t\t40  30\t\t0.4\t\t100\t0.2\t0.3\t0.9\t0.5\t0.6\t0.1\t-25\t\n"
        "POINT   \t1\t4\t2\t1\t0\t\t-60  10\t\t0.4\t\t\n"
        "ALLERA \t1\t5\t2\t2\t600\t\t-40  30\t\t0.4\t\t100\t0\t0\t1\t1\t0\t0\t10\t\t0\t3\n";
    const std::string chemin = Chemin("aller.rou");
    Ecrit(chemin, routine);
    Feuille(1)->OuvrirRoutine(chemin);
    EXPECT_EQ(Statut(), "");
    ASSERT_EQ(TabLElt[0].nbNoeud(), 4);
    ASSERT_EQ(TabLElt[1].nbNoeud(), 2);

    TFigure* f = Figure(0, 2);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Chemin, Chemin("boucle_double.fig"));
    EXPECT_EQ(f->NomFichier, "boucle_double.fig");
    EXPECT_EQ(f->Transformation, 554);
    // The file's figure goes from (0, 20) to (30, 40), so by (30, 20). Transformation 554 turns
    // the sign of x and leaves y, giving (-30, 20).
    EXPECT_EQ(f->Ecart, TPointf(-30, 20));
    EXPECT_EQ(f->Duree, 400.0f);
    ASSERT_EQ(f->pListeFigure->nbNoeud(), 4);
    // The mirroring is applied to the elements held in the list, not just to Ecart: the file's
    // last point (30, 40) is stored as (-30, 40).
    EXPECT_EQ(static_cast<TElt*>(f->pListeFigure->Dernier())->Getp2Param(), TPointf(-30, 40));
    // The figure starts where the segment before it ends: (10, 50) plus (-30, 20) is (-20, 70).
    EXPECT_EQ(f->Getp2(), TPointf(-20, 70));
    auto* a = dynamic_cast<TAllerA*>(Elt(0, 3));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->pFen, Feuille(2));
    EXPECT_EQ(a->Duree, 100.0f);
    EXPECT_EQ(a->VecteurZ, (TVecteur3D{0.2f, 0.3f, 0.9f}));
    EXPECT_EQ(a->VecteurY, (TVecteur3D{0.5f, 0.6f, 0.1f}));
    EXPECT_EQ(a->z, -25.0f);
    // The second go-to's line ends with 0 and 3, the kite and number of the first one. Reading
    // turns that pair into a pointer, so the numbers must match file order for the link to be
    // right.
    EXPECT_EQ(Elt(1, 1)->pPere, a);
    // Numbered in file order: the figure's elements gave back the numbers they took.
    EXPECT_EQ(a->Num, 3);
    // Four elements on kite 0 and two on kite 1. The four inside the figure are not counted.
    EXPECT_EQ(TElt::NbElt, 6);

    const std::string copie = Chemin("copie.rou");
    // Enregistrer takes no path and writes to the file named here, so the routine that was read
    // stays as it was.
    FichierRoutine = copie;
    Feuille(1)->Enregistrer();
    EXPECT_EQ(Contenu(copie), routine);
}

TEST_F(FiguresFichiers, FigureIsLookedForBesideTheRoutineThenInTheWorkingDirectory) {
    // Beside the routine the figure has four elements; in the working directory two.
    const std::string aCote = Sous("deplacee");
    const std::string travail = Sous("travail");
    // Two elements against the four of Boucle, so the element count alone tells which of the two
    // files was read.
    const std::string courte = "POINT 0 0 2 1 0 0 0 0.4\nSEGMENT 0 1 2 1 100 10 0 0.4\n";
    struct TCas {
        const char* nom;
        bool aCote;
        bool travail;
        int nbElements;
        const char* chemin;
    };
    // Rows two and three give a folder that is not used: only the last part of the name counts,
    // with either kind of slash. The last row has both files present and expects the one beside
    // the routine to win.
    const TCas cas[] = {
        {"boucle.fig", true, false, 4, "deplacee/boucle.fig"},
        {"C:\\Figures\\boucle.fig", true, false, 4, "deplacee/boucle.fig"},
        {"/ailleurs/boucle.fig", true, false, 4, "deplacee/boucle.fig"},
        {"boucle.fig", false, true, 2, "boucle.fig"},
        {"boucle.fig", true, true, 4, "deplacee/boucle.fig"},
    };
    for (const TCas& c : cas) {
        // Both files are cleared first so that a case cannot find one left by the case before.
        // Removing a file that is absent is not an error.
        std::filesystem::remove(aCote + "/boucle.fig");
        std::filesystem::remove(travail + "/boucle.fig");
        if (c.aCote)
            Ecrit(aCote + "/boucle.fig", Boucle);
        if (c.travail)
            Ecrit(travail + "/boucle.fig", courte);
        std::filesystem::current_path(travail);
        const std::string routine = aCote + "/r.rou";
        Ecrit(routine, RoutineAvecFigure(c.nom));
        Feuille(1)->OuvrirRoutine(routine);
        ASSERT_EQ(TabLElt[0].nbNoeud(), 4) << c.nom;
        TFigure* f = Figure(0, 2);
        ASSERT_NE(f, nullptr) << c.nom;
        EXPECT_EQ(f->pListeFigure->nbNoeud(), c.nbElements) << c.nom;
        // A figure found beside the routine gets the full path built from the routine's folder.
        // One found in the working directory keeps its bare name.
        EXPECT_EQ(f->Chemin, c.aCote ? (Dossier / c.chemin).string() : std::string(c.chemin)) << c.nom;
        EXPECT_EQ(f->NomFichier, "boucle.fig");
        EXPECT_EQ(Statut(), "") << c.nom;
    }
}

TEST_F(FiguresFichiers, FigureLinesThatCannotBeBuiltLeaveTheRestOfTheRoutine) {
    struct TCas {
        const char* nom;
        int transformation;
        const char* statut;
        const char* perte;
    };
    // Two kinds of loss are covered. A missing file is reported by the figure's number in the
    // routine, 2, and by its name without folder. A transformation of 551 or 0 makes the whole
    // line unreadable although boucle.fig exists, and is reported by line number, counted from 1,
    // hence 3.
    const TCas cas[] = {
        {"absente.fig", 552, "!!!!  Figure 2  : fichier 'absente.fig' inexistant", "1 figure introuvable : absente.fig"},
        {"D:\\figures\\absente.fig", 553, "!!!!  Figure 2  : fichier 'absente.fig' inexistant",
         "1 figure introuvable : absente.fig"},
        {"boucle.fig", 551, "!!!! Lecture : ligne 3 illisible, 1 ligne(s) ignorée(s)", "1 ligne ignorée : 3"},
        {"boucle.fig", 0, "!!!! Lecture : ligne 3 illisible, 1 ligne(s) ignorée(s)", "1 ligne ignorée : 3"},
    };
    Ecrit(Chemin("boucle.fig"), Boucle);
    for (const TCas& c : cas) {
        // Without this the boxes of earlier cases would add up and the count of one below would
        // fail from the second case on.
        TInteractionSeam::ClearRecords();
        const std::string routine = Chemin("r.rou");
        Ecrit(routine, RoutineAvecFigure(c.nom, c.transformation));
        Feuille(1)->OuvrirRoutine(routine);
        EXPECT_EQ(Statut(), c.statut) << c.nom;
        ASSERT_EQ(TabLElt[0].nbNoeud(), 3) << c.nom;
        EXPECT_EQ(PremiereFigure(TabLElt[0]), nullptr);
        EXPECT_EQ(Elt(0, 2)->Getp2Param(), TPointf(60, 20));
        // Told once the reading is done, where the next status message cannot hide it.
        ASSERT_EQ(Demandes("MessageBox").size(), 1u) << c.nom;
        EXPECT_EQ(Demandes("MessageBox")[0].text, std::string("Tout n'a pas pu être chargé de « r.rou » :\n") + c.perte);
        EXPECT_EQ(Demandes("MessageBox")[0].caption, " Ouvrir routine");
    }
}

// What a reading leaves out stays said once it is done, in one message box, whatever the status
// line shows next: figures not found (each named once), then the lines skipped.
TEST_F(FiguresFichiers, WhatTheOpenAndInsertCommandsLeaveOutIsListedInOneBox) {
    const std::string routine = Chemin("pertes.rou");
    Ecrit(routine, "POINT 0 0 2 1 0 -50 20 0.4\n"
                   "FIGURE 0 1 5 1 300 -20 50 0.4 300 hexa.fig 552\n"
                   "SEGMENT 0 2 2 1 400 10 50 0.4\n"
                   "FIGURE 0 3 5 1 700 30 40 0.4 300 zig.fig 552\n"
                   "SEGMENT 0 4 2 x\n"
                   "FIGURE 0 5 5 1 900 40 70 0.4 200 hexa.fig 552\n"
                   "SEGMENT 0 6 2 1 1000 60 20 0.4\n");
    const std::string perdu = "2 figures introuvables : hexa.fig, zig.fig ; 1 ligne ignorée : 5";
    TInteractionSeam::QueueText(routine);
    Cadre->pFenDesActive->Trt_Menu(CM_OUVRIR);
    ASSERT_EQ(TabLElt[0].nbNoeud(), 3);
    ASSERT_EQ(Demandes("MessageBox").size(), 1u);
    EXPECT_EQ(Demandes("MessageBox")[0].text, "Tout n'a pas pu être chargé de « pertes.rou » :\n" + perdu);
    EXPECT_EQ(Demandes("MessageBox")[0].caption, " Ouvrir routine");
    EXPECT_EQ(Demandes("MessageBox")[0].type, static_cast<unsigned>(MB_OK | MB_ICONWARNING));

    TInteractionSeam::ClearRecords();
    TInteractionSeam::QueueText(routine);
    // Inserting asks twice: for the file, answered by the queued text, then in a dialog, answered
    // by this OK. Both must be waiting before the command runs.
    TInteractionSeam::QueueAnswer(IDOK);
    Cadre->pFenDesActive->Trt_Menu(CM_INSERERFICHIER);
    ASSERT_EQ(Demandes("Dialog").size(), 1u);
    // Inserting adds to what is there: the three elements already open and the three readable ones
    // of the same file.
    EXPECT_EQ(TabLElt[0].nbNoeud(), 6);
    ASSERT_EQ(Demandes("MessageBox").size(), 1u);
    EXPECT_EQ(Demandes("MessageBox")[0].text, "Tout n'a pas pu être chargé de « pertes.rou » :\n" + perdu);
    EXPECT_EQ(Demandes("MessageBox")[0].caption, " Inserer Fichier ");
}

TEST_F(FiguresFichiers, FigureThatContainsItselfIsRefusedWhereItNamesItself) {
    const std::string debut = "POINT 0 0 2 1 0 0 0 0.4\nSEGMENT 0 1 2 1 100 10 0 0.4\n";
    // a names itself; b names c, which names b; d names a file that does not exist.
    Ecrit(Chemin("a.fig"), debut + "FIGURE 0 2 5 1 200 10 0 0.4 100 a.fig 552\n");
    Ecrit(Chemin("b.fig"), debut + "FIGURE 0 2 5 1 200 10 0 0.4 100 c.fig 552\n");
    Ecrit(Chemin("c.fig"), debut + "FIGURE 0 2 5 1 200 10 0 0.4 100 b.fig 552\n");
    Ecrit(Chemin("d.fig"), debut + "FIGURE 0 2 5 1 200 10 0 0.4 100 e.fig 552\n");

    Ecrit(Chemin("a.rou"), RoutineAvecFigure("a.fig"));
    Feuille(1)->OuvrirRoutine(Chemin("a.rou"));
    EXPECT_EQ(Statut(), "!!!!  Figure 2  : la figure 'a.fig' se contient elle-même");
    ASSERT_EQ(Demandes("MessageBox").size(), 1u);
    EXPECT_EQ(Demandes("MessageBox")[0].text, "Tout n'a pas pu être chargé de « a.rou » :\n1 figure refusée : a.fig");
    TInteractionSeam::ClearRecords();
    ASSERT_EQ(TabLElt[0].nbNoeud(), 4);
    TFigure* a = Figure(0, 2);
    ASSERT_NE(a, nullptr);
    // Just the point and the segment of a.fig: the line in which it names itself is dropped, while
    // the routine keeps its own figure.
    EXPECT_EQ(a->pListeFigure->nbNoeud(), 2);
    EXPECT_EQ(PremiereFigure(*a->pListeFigure), nullptr);

    Ecrit(Chemin("b.rou"), RoutineAvecFigure("b.fig"));
    Feuille(1)->OuvrirRoutine(Chemin("b.rou"));
    EXPECT_EQ(Statut(), "!!!!  Figure 2  : la figure 'b.fig' se contient elle-même");
    TFigure* b = Figure(0, 2);
    ASSERT_NE(b, nullptr);
    // The chain is followed from b.fig into c.fig and stops where c.fig names b.fig again. So c is
    // built with two elements, and the message names b.fig, the file met for the second time.
    TFigure* c = PremiereFigure(*b->pListeFigure);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->NomFichier, "c.fig");
    EXPECT_EQ(c->pListeFigure->nbNoeud(), 2);
    EXPECT_EQ(PremiereFigure(*c->pListeFigure), nullptr);
    EXPECT_EQ(TElt::NbElt, 4);
    ASSERT_EQ(Demandes("MessageBox").size(), 1u);
    EXPECT_EQ(Demandes("MessageBox")[0].text, "Tout n'a pas pu être chargé de « b.rou » :\n1 figure refusée : b.fig");
    TInteractionSeam::ClearRecords();

    // Within a figure, a file that cannot be read makes an empty figure, named with the losses of
    // the routine's reading; read alone, it says so itself.
    Ecrit(Chemin("d.rou"), RoutineAvecFigure("d.fig"));
    Feuille(1)->OuvrirRoutine(Chemin("d.rou"));
    TFigure* d = Figure(0, 2);
    ASSERT_NE(d, nullptr);
    // Unlike a missing figure named by the routine itself, whose line is dropped, this one stays
    // in the list of d.fig.
    TFigure* e = PremiereFigure(*d->pListeFigure);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->pListeFigure->IsVide());
    ASSERT_EQ(Demandes("MessageBox").size(), 1u);
    EXPECT_EQ(Demandes("MessageBox")[0].text, "Tout n'a pas pu être chargé de « d.rou » :\n1 figure introuvable : e.fig");
    TInteractionSeam::ClearRecords();
    // The list returned belongs to the caller, hence the delete, which also accepts a null result.
    delete Feuille(1)->OuvrirFigure(Chemin("e.fig").c_str());
    ASSERT_EQ(Demandes("MessageBox").size(), 1u);
    EXPECT_EQ(Demandes("MessageBox")[0].text, "Problème d'ouverture figure '!!! ");
    EXPECT_EQ(Demandes("MessageBox")[0].caption, " Ouvrir Figure");
}

TEST_F(FiguresFichiers, SelectionWithAFigureAndAGoToIsSavedUnderANameWithoutBlanks) {
    Ecrit(Chemin("boucle.fig"), Boucle);
    Point(0, 1, 0, 10, 0);
    TSegment* premier = Segment(0, 1, 10, 50, 100);
    auto* f = new TFigure(TPoint(40, 70), Feuille(1), Cadre->pFenListe, &TabLElt[0],
                          Chemin("boucle.fig").c_str(), true);
    TabLElt[0].Append(f);
    // The line expected below shows where these values go: end time 500, duration 400,
    // transformation 552.
    f->Set(0, ContrainteDuree, 500, 400, 552);
    TAllerA* a = Place<TAllerA>(0, 1, 40, 30);
    a->Set(0, ContrainteDuree, 600, 100, 0, 0, 1, 0, 1, 0, 0);
    TSegment* dernier = Segment(0, 1, 60, 30, 700);
    // These two elements are the ends of the selection. The figure and the go-to lie between them
    // and are saved with it.
    TFenDessin::pEltCourant2 = premier;
    TFenDessin::pEltCourant = dernier;

    // Only the file's own name is written in a routine: its folder may hold blanks.
    const std::string chemin = Sous("mes figures") + "/boucle2";
    // Given without an extension: saving adds .fig. The blank in the folder name is accepted, as
    // only the file's own name is checked.
    TInteractionSeam::QueueText(chemin);
    Feuille(1)->EnregistrerSelection();
    EXPECT_TRUE(Demandes("MessageBox").empty());
    const std::string contenu = Contenu(chemin + ".fig");
    // Searching from the preceding line break to the closing one compares the whole line. The
    // figure is the kite's third element yet carries number 6, so numbers in a saved figure need
    // not match places.
    EXPECT_NE(contenu.find("\nFIGURE  \t0\t6\t5\t1\t500\t\t40  70\t\t0.4\t\t400\tboucle.fig\t552\t\n"),
              std::string::npos)
        << contenu;
    EXPECT_NE(contenu.find("\nALLERA \t0\t7\t5\t1\t600\t\t40  30\t\t0.4\t\t100\t0\t0\t1\t0\t1\t0\t0\t\n"),
              std::string::npos)
        << contenu;

    TInteractionSeam::QueueText(Chemin("ma boucle"));
    Feuille(1)->EnregistrerSelection();
    ASSERT_EQ(Demandes("MessageBox").size(), 1u);
    EXPECT_EQ(Demandes("MessageBox")[0].text, "Le nom d'une figure ne peut pas contenir d'espace");
    EXPECT_EQ(Demandes("MessageBox")[0].caption, "Enregistrer Figure");
    EXPECT_FALSE(std::filesystem::exists(Chemin("ma boucle.fig")));
}

TEST_F(FiguresFichiers, SheetShowsFiguresAsLabelledChordsAndGoTosAsThickLines) {
    // With the shapes hidden, the pixels tested below come from chords, labels and go-to lines
    // alone.
    MontreFormesFigures(false);
    Ecrit(Chemin("boucle_double.fig"), Boucle);
    Ecrit(Chemin("rond.fig"), "POINT 0 0 2 1 0 0 0 0.4\nSEGMENT 0 1 2 1 100 10 10 0.4\n");
    const std::string chemin = Chemin("vue.rou");
    Ecrit(chemin, "POINT 0 0 2 1 0 -80 20 0.4\n"
                  "SEGMENT 0 1 2 1 100 -40 60 0.4\n"
                  "FIGURE 0 2 5 1 500 -10 80 0.4 400 boucle_double.fig 552\n"
                  "ALLERA 0 3 5 1 600 40 80 0.4 100 0 0 1 0 1 0 0\n"
                  "SEGMENT 0 4 2 1 700 80 60 0.4\n"
                  "POINT 1 5 2 1 0 -80 10 0.4\n"
                  "SEGMENT 1 6 2 1 100 -20 20 0.4\n"
                  "FIGURE 1 7 5 1 200 -10 30 0.4 100 rond.fig 552\n"
                  "ALLERA 1 8 5 1 300 60 30 0.4 100 0 0 1 0 1 0 0\n");
    Feuille(1)->OuvrirRoutine(chemin);
    ASSERT_EQ(TabLElt[0].nbNoeud(), 5);
    ASSERT_EQ(TabLElt[1].nbNoeud(), 4);
    TFenDessin* feuille = Feuille(1);
    const QColor noir(Qt::black);
    const QColor rouge(255, 0, 0);
    auto grab = [&](TElt* courant, const char* nom) {
        TFenDessin::pEltCourant = courant;
        // Asks for a full repaint, as changing the current element is a plain assignment to a
        // static member.
        feuille->Invalidate(true);
        const QImage image = feuille->GetHandle()->grab().toImage();
        // The images are also kept for viewing, in the folder given by VOLTIGE_GRAB_DIR or else in
        // the working directory.
        image.save(qEnvironmentVariableIsSet("VOLTIGE_GRAB_DIR")
                       ? qEnvironmentVariable("VOLTIGE_GRAB_DIR") + "/" + nom
                       : QString(nom));
        return image;
    };
    auto couleur = [&](const QImage& image, TPoint p) { return image.pixelColor(p.x, p.y); };
    // The device midpoint of an element's chord.
    auto milieu = [&](TElt* e) {
        // A chord starts where the preceding element ends, so this must not be called on the first
        // element of a kite. For the large figure it runs from (-40, 60) to (-10, 80).
        const TPoint s = feuille->LPtoDP(e->GetEltPrecedent()->Getp2Param());
        const TPoint d = feuille->LPtoDP(e->Getp2());
        return TPoint((s.x + d.x) / 2, (s.y + d.y) / 2);
    };
    // Pixels of a colour in the column x, within 6 rows of y.
    auto epaisseur = [&](const QImage& image, TPoint p, QColor c) {
        int n = 0;
        // Covers 13 rows, so p must lie at least 6 rows inside the image. Each match adds 1, which
        // gives the thickness of a horizontal line.
        for (int y = p.y - 6; y <= p.y + 6; ++y)
            n += image.pixelColor(p.x, y) == c;
        return n;
    };

    TFigure* grande = Figure(0, 2);
    TFigure* petite = Figure(1, 2);
    const QImage figureCourante = grab(grande, "figure-courante.png");
    const TPoint m = milieu(grande);
    // This pixel beside the middle of the chord is black while the figure is current. It is white
    // on the other figure, and on this one once the go-to is current, so it shows which figure is
    // current.
    EXPECT_EQ(couleur(figureCourante, TPoint(m.x - 9, m.y + 7)), noir);
    const TPoint fin = feuille->LPtoDP(TPointf(-10, 80));
    EXPECT_EQ(grande->Getp2(), TPointf(-10, 80));
    for (int dx = -2; dx <= 2; ++dx)
        EXPECT_EQ(couleur(figureCourante, TPoint(fin.x + dx, fin.y + 2)), noir) << dx;
    const TPoint mp = milieu(petite);
    EXPECT_EQ(couleur(figureCourante, TPoint(mp.x - 9, mp.y + 7)), QColor(Qt::white));
    EXPECT_EQ(couleur(figureCourante, TPoint(mp.x + 8, mp.y + 8)), rouge);
    // The go-to runs level from the figure's end (-10, 80) to (40, 80), so x = 15 is its middle,
    // away from both ends. Its line is two pixels thick.
    EXPECT_EQ(epaisseur(figureCourante, feuille->LPtoDP(TPointf(15, 80)), noir), 2);

    const QImage allerCourant = grab(Elt(1, 3), "aller-courant.png");
    EXPECT_EQ(couleur(allerCourant, TPoint(m.x - 9, m.y + 7)), QColor(Qt::white));
    // The current go-to is dotted: some columns of its line are empty.
    int trous = 0;
    // The line runs from -10 to 60. Scanning from 0 to 50 keeps clear of its ends, so a column
    // without red is a gap in the line itself.
    for (int x = feuille->LPtoDP(TPointf(0, 30)).x; x < feuille->LPtoDP(TPointf(50, 30)).x; ++x)
        trous += epaisseur(allerCourant, TPoint(x, feuille->LPtoDP(TPointf(0, 30)).y), rouge) == 0;
    EXPECT_GT(trous, 0);
    EXPECT_EQ(epaisseur(allerCourant, feuille->LPtoDP(TPointf(15, 80)), noir), 2);
    // The option outlives the test, so it is switched back on for those that follow.
    MontreFormesFigures(true);
}

} // namespace
