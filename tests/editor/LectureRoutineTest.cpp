/*
 * Saves routines to text files, opens them again and compares the elements, sheets, globals and
 * messages that result. Routine builds a sample in the TabLElt lists, Enregistre writes it through
 * sheet 1, and OuvrirRoutine replaces the lists with what the file holds. Other tests write a file
 * by hand to see how odd or damaged lines are read, or make the open or the save fail and check
 * that the old state survives. Figure files go through OuvrirFigure, which returns a separate list
 * and leaves the routine's elements in place.
 */
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "files/EcritureElt.h"
#include "model/Routine.h"
#include "platform/win/RaisonSysteme.h"
#include "platform/win/WinConst.h"
#include "tests/editor/FichiersFixture.h"
#include "tests/support/DisquePlein.h"

namespace {

class LectureRoutineTest : public FichiersFixture {
protected:
    // Three kites over two sheets, a link on each sheet.
    void Routine() {
        // Numbers start at 20 here, while opening renumbers from 0, so a file saved from this
        // routine differs from its reopened copy in that field.
        TElt::NbElt = 20;
        Point(0, 1, 0, 10, 0);
        Segment(0, 1, 50, 60, 100);
        Segment(0, 2, -20, 30, 250, ContrainteVConstante);
        Point(1, 1, 5, 5, 10);
        Place<TSegRevo>(1, 1, 40, 40, 30.5f)->Set(0, ContrainteVConstante, 90, 0.3f, 30.5f);
        auto* skid = Place<TDerapage>(1, 2, 60, 20);
        skid->Set(0, ContrainteVConstante, 200, 0.4f);
        // The parent is given by list and index: element 2 of kite 0, which lies on sheet 2 like
        // the skid. The second link below takes element 1, on sheet 1.
        TFenDessin::Synchronise(skid, 0, TabLElt, 2, Feuille(2));
        Point(2, 1, -5, 5, 0);
        TSegment* s = Segment(2, 1, 0, 50, 80, ContrainteVConstante);
        TFenDessin::Synchronise(s, 0, TabLElt, 1, Feuille(1));
        Team = 3;
        _FichierMusique = "/musique/Boléro.wav";
    }

    // Setting FichierRoutine first gives Enregistrer its path, so the "save as" request comes up
    // only when the save fails.
    void Enregistre(const std::string& chemin) {
        FichierRoutine = chemin;
        Feuille(1)->Enregistrer();
    }

    TElt* Elt(int k, int i) { return static_cast<TElt*>(TabLElt[k].GetPt(i)); }

    // The file with the element numbers, the third field of element lines, left out.
    static std::string SansNumeros(const std::string& octets) {
        std::string s;
        std::size_t debut = 0;
        while (debut < octets.size()) {
            const std::size_t fin = octets.find('\n', debut);
            std::string ligne = octets.substr(debut, fin - debut);
            // Finds the second tab and cuts from it up to the third: "POINT\t0\t20\t2" becomes
            // "POINT\t0\t2". In a line without tabs, such as TEAM, the first find gives npos, npos
            // + 1 wraps to 0, and the second find fails too, so the line stays whole.
            const std::size_t a = ligne.find('\t', ligne.find('\t') + 1);
            if (a != std::string::npos)
                ligne.erase(a, ligne.find('\t', a + 1) - a);
            s += ligne + "\n";
            debut = fin + 1;
        }
        return s;
    }
};

TEST_F(LectureRoutineTest, SavedRoutineOpensAgainWithEverythingButNumbers) {
    Routine();
    const std::string un = Chemin("un.rou");
    Enregistre(un);
    // Values unlike the saved ones, so that the checks below can pass only if opening sets them
    // again.
    TElt::NbElt = 40;
    Team = 1;
    Feuille(1)->OuvrirRoutine(un);

    EXPECT_EQ(nbCV, 3);
    EXPECT_EQ(Team, 3);
    EXPECT_EQ(_FichierMusique, "/musique/Boléro.wav");
    EXPECT_EQ(FichierRoutine, un);
    EXPECT_EQ(Cadre->GetCaption(), "Dessin Trajectoires : " + un);
    // Two sheets hold elements; the third is the empty one after them, shown as "3 - " in the
    // labels.
    EXPECT_EQ(Cadre->NbFeuilles, 3);
    EXPECT_FALSE(ChargementFichierEnCours);
    ASSERT_EQ(TabLElt[0].nbNoeud(), 3);
    ASSERT_EQ(TabLElt[1].nbNoeud(), 3);
    ASSERT_EQ(TabLElt[2].nbNoeud(), 2);

    EXPECT_NE(dynamic_cast<TPt*>(Elt(0, 0)), nullptr);
    auto* revo = dynamic_cast<TSegRevo*>(Elt(1, 1));
    ASSERT_NE(revo, nullptr);
    EXPECT_EQ(revo->AngleRevo, 30.5f);
    EXPECT_EQ(revo->Contrainte, ContrainteVConstante);
    EXPECT_FLOAT_EQ(revo->GetV(), 0.3f);
    EXPECT_NE(dynamic_cast<TDerapage*>(Elt(1, 2)), nullptr);
    EXPECT_EQ(Elt(0, 2)->Getp2Param().x, -20.0f);
    EXPECT_EQ(Elt(0, 2)->Getp2Param().y, 30.0f);
    EXPECT_EQ(Elt(0, 2)->pFen, Feuille(2));
    EXPECT_EQ(Elt(0, 2)->Gett2Param(), 250.0f);
    // Renumbered in file order, parents numbered per sheet.
    EXPECT_EQ(Elt(0, 0)->Num, 0);
    // The three lists hold 3 + 3 + 2 elements, so the last one gets number 7.
    EXPECT_EQ(Elt(2, 1)->Num, 7);
    EXPECT_EQ(Elt(1, 2)->pPere, Elt(0, 2));
    EXPECT_EQ(Elt(2, 1)->pPere, Elt(0, 1));
    // Both parents carry 1 because they lie on different sheets and each sheet counts its own
    // links.
    EXPECT_EQ(Elt(0, 2)->NumSynchro, 1);
    EXPECT_EQ(Elt(0, 1)->NumSynchro, 1);
    EXPECT_EQ(Feuille(1)->NbSynchro, 1);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"1 - 100", "2 - 250", "3 - "}));

    const std::string deux = Chemin("deux.rou");
    Enregistre(deux);
    Feuille(1)->OuvrirRoutine(deux);
    const std::string trois = Chemin("trois.rou");
    Enregistre(trois);
    // From the second save on, the numbers already follow the file order, so saving and opening
    // changes no byte. The first file differs from the second in its numbers alone.
    EXPECT_EQ(Contenu(deux), Contenu(trois));
    EXPECT_NE(Contenu(un), Contenu(deux));
    EXPECT_EQ(SansNumeros(Contenu(un)), SansNumeros(Contenu(deux)));
    EXPECT_TRUE(Contenu(deux).starts_with(
        "TEAM   3 \nMUSIQUE   /musique/Boléro.wav \nPOINT   \t0\t0\t2\t1\t0\t\t0  10"));
}

TEST_F(LectureRoutineTest, EndPointsAreWrittenWithFourDigitsAndReadTruncated) {
    Point(0, 1, 0, 0, 0);
    Segment(0, 1, 123.456f, -7.9f, 100);
    const std::string chemin = Chemin("arrondi.rou");
    Enregistre(chemin);
    // 123.456 is written as 123.5 and read back as 123; -7.9 is written in full and read as -7,
    // cut toward zero, not rounded to -8. Only whole coordinates survive a save and reopen
    // unchanged.
    EXPECT_NE(Contenu(chemin).find("\t\t123.5  -7.9\t\t"), std::string::npos);
    Feuille(1)->OuvrirRoutine(chemin);
    EXPECT_EQ(Elt(0, 1)->Getp2Param().x, 123.0f);
    EXPECT_EQ(Elt(0, 1)->Getp2Param().y, -7.0f);
}

TEST_F(LectureRoutineTest, SheetsAreMadeAsLinesNameThemAndSurplusOnesRemoved) {
    Feuilles(5);
    ASSERT_EQ(Cadre->NbFeuilles, 6);
    const std::string chemin = Chemin("feuilles.rou");
    // Fields may be parted by tabs or spaces, and lines may end in \r\n. Sheet 3 is named without
    // sheet 2, so both have to be made or kept.
    Ecrit(chemin, "POINT\t0\t0\t2\t1\t0\t\t0  0\t\t0.4\t\t\r\nSEGMENT 0 1 3 3 100 10 10 0.4\r\n");
    Feuille(6)->OuvrirRoutine(chemin);
    // Sheets 1 to 3 and one empty sheet remain. Sheet 6, on which the open was called, is among
    // those removed, so sheet 1 becomes the active one.
    EXPECT_EQ(Cadre->NbFeuilles, 4);
    EXPECT_EQ(Cadre->pFenDesActive, Feuille(1));
    ASSERT_EQ(TabLElt[0].nbNoeud(), 2);
    EXPECT_EQ(static_cast<TElt*>(TabLElt[0].GetPt(1))->pFen, Feuille(3));
    EXPECT_EQ(NbFenDesOuvertes, 3);
}

TEST_F(LectureRoutineTest, HeaderLinesAndUnknownWords) {
    const std::string chemin = Chemin("entete.rou");
    // The words are matched with their case: "point" is passed over like the "#" line, and neither
    // counts as damage in the status text. The music path keeps its inner spaces but loses the one
    // at its end.
    Ecrit(chemin,
          "TEAM 4\nMUSIQUE   C:\\Mes musiques\\a.wav \n\npoint 0 0 2 1 0 0 0 0.4\nPOINT 0 0 2 1 0 0 0 0.4\n"
          "SEGMENT 0 1 3 1 100 10 10 0.4\n# commentaire\n");
    Feuille(1)->OuvrirRoutine(chemin);
    EXPECT_EQ(Team, 4);
    EXPECT_EQ(_FichierMusique, "C:\\Mes musiques\\a.wav");
    EXPECT_EQ(TabLElt[0].nbNoeud(), 2);
    EXPECT_EQ(Statut(), "");
}

TEST_F(LectureRoutineTest, DamagedLinesAreSkippedOrMendedAndReported) {
    const std::string chemin = Chemin("abime.rou");
    // The fields are kind, kite, number, Contrainte, sheet, time, x, y and one more value, then
    // optionally the parent's kite and its index in that kite's list.
    Ecrit(chemin, "POINT 0 0 2 1 0 0 0 0.4\n"
                  "SEGMENT 0 1 3 1 100 10 10 0.4\n"
                  "SEGMENT 7 2 3 1 100 10 10 0.4\n"   // no kite 7
                  "SEGMENT 0 3 3 0 100 10 10 0.4\n"   // no sheet 0
                  "SEGMENT 0 4 3 201 100 10 10 0.4\n" // beyond the sheets
                  "SEGMENT 0 5 3 1 100 10\n"          // fields missing
                  "POINT 1 7 2 1 0 0 0 0.4\n"
                  "SEGMENT 1 8 3 1 100 10 10 0.4 0 9\n" // no such parent
                  "SEGMENT 1 9 3 1 100 10 10 0.4 0 1\n"
                  "SEGMENT 1 10 4 1 100 10 10 0.4\n" // kept: the time is the stored one
                  "POINT 2 11 3 1 nan x 5 0.4\n"     // mended: fixed time, time and x at 0
                  "SEGMENT 3 12 3 1 100 10 10 0.4\n" // mended: a start point is given first
                  "TEAM 9\n");
    Feuille(1)->OuvrirRoutine(chemin);
    EXPECT_EQ(TabLElt[0].nbNoeud(), 2);
    ASSERT_EQ(TabLElt[1].nbNoeud(), 3);
    EXPECT_EQ(static_cast<TElt*>(TabLElt[1].GetPt(1))->pPere, TabLElt[0].GetPt(1));
    EXPECT_EQ(Elt(1, 2)->Contrainte, 4);
    ASSERT_EQ(TabLElt[2].nbNoeud(), 1);
    EXPECT_EQ(Elt(2, 0)->Contrainte, ContrainteTemps);
    EXPECT_EQ(Elt(2, 0)->Gett2Param(), 0.0f);
    EXPECT_EQ(Elt(2, 0)->Getp2Param().x, 0.0f);
    EXPECT_EQ(Elt(2, 0)->Getp2Param().y, 5.0f);
    ASSERT_EQ(TabLElt[3].nbNoeud(), 2);
    EXPECT_NE(dynamic_cast<TPt*>(Elt(3, 0)), nullptr);
    EXPECT_EQ(Team, 1);
    EXPECT_EQ(Statut(), "!!!! Lecture : ligne 3 illisible, 6 ligne(s) ignorée(s), 2 ligne(s) corrigée(s)");
    EXPECT_EQ(nbCV, 4);
}

TEST_F(LectureRoutineTest, FailedOpenKeepsTheRoutine) {
    Point(0, 1, 0, 0, 0);
    Segment(0, 1, 10, 10, 100);
    FichierRoutine = Chemin("courante.rou");
    // The file does not exist, so the open must fail before it clears the lists or changes
    // FichierRoutine.
    Feuille(1)->OuvrirRoutine(Chemin("absente.rou"));
    EXPECT_EQ(TabLElt[0].nbNoeud(), 2);
    EXPECT_EQ(FichierRoutine, Chemin("courante.rou"));
    ASSERT_EQ(Demandes("MessageBox").size(), 1u);
    EXPECT_EQ(Demandes("MessageBox")[0].text, "Problème d'ouverture !!! ");
    EXPECT_EQ(Demandes("MessageBox")[0].caption, " Ouvrir routine");
    EXPECT_EQ(Cadre->GetHandle()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(LectureRoutineTest, FailedSaveKeepsTheOldFile) {
    Routine();
    const std::string chemin = Chemin("garde.rou");
    Ecrit(chemin, std::string(500, 'x'));

    // A save cut short by the file size limit.
    rlimit ancienne;
    getrlimit(RLIMIT_FSIZE, &ancienne);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with an error that the save can report.
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = ancienne;
    // Only the soft limit is lowered, since an unprivileged process could not raise the hard one
    // again. It holds for the whole process, so it is put back right after the save, before the
    // signal's handling.
    limite.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &limite);
    Enregistre(chemin);
    setrlimit(RLIMIT_FSIZE, &ancienne);
    std::signal(SIGXFSZ, signal);
    EXPECT_EQ(Contenu(chemin), std::string(500, 'x'));
    ASSERT_EQ(Demandes("MessageBox").size(), 1u);
    EXPECT_EQ(Demandes("MessageBox")[0].caption, " Enregistrer routine");
    EXPECT_EQ(Demandes("MessageBox")[0].text, "Problème d'enregistrement : le fichier dépasse la taille de fichier "
                                                  "permise, le fichier est resté tel qu'il était.");
    // Then "Enregistrer sous...", cancelled here.
    EXPECT_EQ(Demandes("SaveFile").size(), 1u);

    // A file marked read-only stays as it is.
    std::filesystem::permissions(chemin, std::filesystem::perms::owner_read);
    Enregistre(chemin);
    EXPECT_EQ(Contenu(chemin), std::string(500, 'x'));
    EXPECT_EQ(Demandes("MessageBox").size(), 2u);
    // Only garde.rou is left in the folder: neither failed save leaves a partial file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dossier), {}), 1);

    std::filesystem::permissions(chemin, std::filesystem::perms::owner_all);
    Enregistre(chemin);
    EXPECT_EQ(Contenu(chemin).substr(0, 10), "TEAM   3 \n");
}

// A save on a full disk (a 64 KB file system, filled) says so and how much the file needed.
TEST_F(LectureRoutineTest, SaveOnAFullDiskSaysItIsFull) {
    const std::filesystem::path disque = Dossier / "disque";
    TDisquePlein plein(disque);
    if (!plein.Monte())
        GTEST_SKIP() << "no tmpfs can be mounted here: " << std::strerror(errno);
    const std::string chemin = (disque / "garde.rou").string();
    Ecrit(chemin, "TEAM   1 \n");
    plein.Remplit();
    Routine();
    Enregistre(chemin);
    // The old content and the free space must be read before Demonte, as both are gone with the
    // mounted disk.
    const std::string garde = Contenu(chemin);
    const std::uintmax_t reste = std::filesystem::space(disque).available;
    plein.Demonte();
    EXPECT_EQ(garde, "TEAM   1 \n");
    ASSERT_EQ(Demandes("MessageBox").size(), 1u);
    const std::string message = Demandes("MessageBox")[0].text;
    EXPECT_EQ(Demandes("SaveFile").size(), 1u);
    // The same routine saved where there is room: the size the full disk lacked.
    const std::string ailleurs = Chemin("ailleurs.rou");
    Enregistre(ailleurs);
    ASSERT_TRUE(std::filesystem::exists(ailleurs));
    EXPECT_EQ(message, "Problème d'enregistrement : le disque est plein (il faut " +
                           TailleLisible(std::filesystem::file_size(ailleurs)) + " pour ce fichier, il en reste " +
                           TailleLisible(reste) + "), le fichier est resté tel qu'il était.");
    EXPECT_EQ(Demandes("SaveFile").size(), 1u);
}

TEST_F(LectureRoutineTest, FigureFileGoesIntoItsOwnList) {
    Point(0, 1, 0, 0, 0);
    Segment(0, 1, 10, 10, 100);
    const std::string chemin = Chemin("boucle.fig");
    // The kites and sheets named here are mixed on purpose: all three elements must land in one
    // list on sheet 2, without making sheets 5 or 9. The parent "0 0" of the second line is
    // dropped.
    Ecrit(
        chemin,
        "TEAM 3\nPOINT 0 0 2 5 0 0 0 0.4\nSEGMENT 1 1 3 9 50 10 20 0.4 0 0\nDERAPAGE 0 2 3 2 80 20 0 0.4\n");
    TListeCV* figure = Feuille(2)->OuvrirFigure(chemin.c_str());
    ASSERT_EQ(figure->nbNoeud(), 3);
    auto* s = static_cast<TElt*>(figure->GetPt(1));
    EXPECT_EQ(s->pFen, Feuille(2));
    // Its pListeCV still follows the kite in the line, although the element is not in that list.
    EXPECT_EQ(s->pListeCV, &TabLElt[1]);
    EXPECT_EQ(s->pPere, nullptr);
    EXPECT_EQ(s->Gett2Param(), 50.0f);
    EXPECT_EQ(Team, 3);
    EXPECT_EQ(nbCV, 1);
    EXPECT_EQ(TabLElt[0].nbNoeud(), 2);
    EXPECT_EQ(Cadre->NbFeuilles, 2);
    delete figure;

    // A missing file gives an empty list, not null, and the caller has to delete it as well.
    TListeCV* absente = Feuille(1)->OuvrirFigure(Chemin("absente.fig").c_str());
    EXPECT_TRUE(absente->IsVide());
    ASSERT_EQ(Demandes("MessageBox").size(), 1u);
    EXPECT_EQ(Demandes("MessageBox")[0].text, "Problème d'ouverture figure '!!! ");
    EXPECT_EQ(Demandes("MessageBox")[0].caption, " Ouvrir Figure");
    delete absente;
}

TEST_F(LectureRoutineTest, BundledSamplesAreExactlyInTheFormat) {
    const std::string exemple = std::string(VOLTIGE_DATA_DIR) + "/Exemple.rou";
    Feuille(1)->OuvrirRoutine(exemple);
    EXPECT_EQ(Statut(), "");
    EXPECT_EQ(nbCV, 2);
    EXPECT_EQ(Cadre->NbFeuilles, 3);
    EXPECT_EQ(static_cast<TElt*>(TabLElt[1].GetPt(2))->pPere, TabLElt[0].GetPt(2));
    const std::string copie = Chemin("copie.rou");
    Enregistre(copie);
    // Equal bytes require the sample to number its elements from 0 in file order and to hold end
    // points that truncation leaves alone.
    EXPECT_EQ(Contenu(copie), Contenu(exemple));

    TListeCV* figure = Feuille(1)->OuvrirFigure((std::string(VOLTIGE_DATA_DIR) + "/Carre.fig").c_str());
    EXPECT_EQ(figure->nbNoeud(), 5);
    delete figure;
}

} // namespace
