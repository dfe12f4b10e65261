#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "elements/TFigure.h"
#include "files/FichierTexte.h"
#include "model/Routine.h"
#include "platform/win/WinConst.h"
#include "tests/editor/FichiersFixture.h"

namespace {

// Files that come from elsewhere: damaged, hand-edited, made on another machine, or no routine at
// all, opened and saved through the real commands.
class RobustesseFichiersTest : public FichiersFixture {
protected:
    // The routine being edited before each opening: one kite, two elements.
    void RoutineCourante() {
        Point(0, 1, 0, 0, 0);
        Segment(0, 1, 10, 10, 100);
        FichierRoutine = Chemin("courante.rou");
    }

    void Enregistre(const std::string& chemin) {
        FichierRoutine = chemin;
        Feuille(1)->Enregistrer();
    }

    TElt* Elt(int k, int i) { return static_cast<TElt*>(TabLElt[k].GetPt(i)); }
    int NbElements() const {
        int n = 0;
        for (int k = 0; k < NbMaxCV; ++k)
            n += TabLElt[k].nbNoeud();
        return n;
    }
};

// Each damaged input over a routine: what is left of the routine, and what the user is told.
TEST_F(RobustesseFichiersTest, DamagedInputsKeepWhatTheyMustAndSaySo) {
    const std::string debut = "POINT 0 0 2 1 0 0 0 0.4\n";
    const std::string binaire = Binaire();
    struct Cas {
        const char* nom;
        std::string octets;
        // -1: refused, the routine being edited stays (its two elements).
        int nbElements;
        const char* statut;
    };
    const Cas cas[] = {
        {"binaire", binaire, -1, ""},
        {"vide", "", -1, ""},
        {"texte", "Liste des courses :\npain\nlait\n", -1, ""},
        {"ligne de 20 Mo", debut + std::string(20 << 20, 'S') + "\nSEGMENT 0 1 3 1 100 10 10 0.4\n", 2,
         "!!!! Lecture : ligne 2 illisible, 1 ligne(s) ignorée(s)"},
        {"NaN", debut + "SEGMENT 0 1 2 1 nan 10 10 nan\n", 2, "!!!! Lecture : ligne 2 corrigée, 1 ligne(s) corrigée(s)"},
        {"inf", debut + "SEGMENT 0 1 3 1 inf 10 10 inf\n", 2, "!!!! Lecture : ligne 2 corrigée, 1 ligne(s) corrigée(s)"},
        {"1e308", debut + "SEGMENT 0 1 2 1 1e308 1e308 10 0.4\n", 2,
         "!!!! Lecture : ligne 2 corrigée, 1 ligne(s) corrigée(s)"},
        // Times past 10^9 hundredths are brought back to it, as the fields bound them.
        {"-2e9 et 2e9", "POINT 0 0 2 1 -2e9 0 0 0.4\nSEGMENT 0 1 3 1 0 10 10 0.4\nSEGMENT 0 2 2 1 2e9 20 10 0.4\n", 3,
         "!!!! Lecture : ligne 1 corrigée, 2 ligne(s) corrigée(s)"},
        {"CV 9", debut + "SEGMENT 9 1 3 1 100 10 10 0.4\nSEGMENT 0 2 3 1 100 10 10 0.4\n", 2,
         "!!!! Lecture : ligne 2 illisible, 1 ligne(s) ignorée(s)"},
        {"feuille 201", debut + "SEGMENT 0 1 3 201 100 10 10 0.4\nSEGMENT 0 2 3 1 100 10 10 0.4\n", 2,
         "!!!! Lecture : ligne 2 illisible, 1 ligne(s) ignorée(s)"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TearDown();
        SetUp();
        RoutineCourante();
        TInteractionSeam::ClearRecords();
        const std::string chemin = Chemin("entree.rou");
        Ecrit(chemin, c.octets);
        Feuille(1)->OuvrirRoutine(chemin);
        if (c.nbElements < 0) {
            EXPECT_EQ(NbElements(), 2);
            EXPECT_EQ(FichierRoutine, Chemin("courante.rou"));
            ASSERT_EQ(Demandes("MessageBox").size(), 1u);
            EXPECT_EQ(Demandes("MessageBox")[0].text,
                      "'" + chemin + "' n'est pas une routine : aucune de ses lignes n'est une ligne de routine");
            EXPECT_EQ(Demandes("MessageBox")[0].caption, " Ouvrir routine");
            continue;
        }
        EXPECT_EQ(NbElements(), c.nbElements);
        EXPECT_EQ(FichierRoutine, chemin);
        EXPECT_EQ(Statut(), c.statut);
        // Whatever was read is written in numbers that read back as they were.
        const std::string copie = Chemin("copie.rou");
        Enregistre(copie);
        const std::string ecrit = Contenu(copie);
        EXPECT_EQ(ecrit.find("inf"), std::string::npos) << ecrit;
        EXPECT_EQ(ecrit.find("nan"), std::string::npos) << ecrit;
        Cadre->StatusBar->SetText("");
        Feuille(1)->OuvrirRoutine(copie);
        EXPECT_EQ(NbElements(), c.nbElements);
        EXPECT_EQ(Statut(), "") << ecrit;
    }
}

// A start point that lost a field or its constraint keeps its kite; other kinds keep the
// constraint they were saved with.
TEST_F(RobustesseFichiersTest, AStartPointIsMendedRatherThanLosingItsKite) {
    const std::string chemin = Chemin("depart.rou");
    Ecrit(chemin, "POINT 0 0 5 1 nan 10 20 0.4\nSEGMENT 0 1 3 1 100 50 20 0.4\nAXEL 0 2 4 1 300 50 20 0.4 1 110\n");
    Feuille(1)->OuvrirRoutine(chemin);
    ASSERT_EQ(TabLElt[0].nbNoeud(), 3);
    EXPECT_EQ(Elt(0, 0)->Contrainte, ContrainteTemps);
    EXPECT_EQ(Elt(0, 0)->Gett2Param(), 0.0f);
    EXPECT_EQ(Elt(0, 2)->Contrainte, 4);
    EXPECT_EQ(Elt(0, 2)->Gett2Param(), 300.0f);
    EXPECT_EQ(Statut(), "!!!! Lecture : ligne 1 corrigée, 1 ligne(s) corrigée(s)");
}

// Times of 55 hours and more leave no room below one hundredth in a float: the speeds stay finite
// and every element comes back after a save.
TEST_F(RobustesseFichiersTest, RemoteTimesGiveFiniteSpeedsThatReadBack) {
    const std::string chemin = Chemin("longue.rou");
    Ecrit(chemin, "POINT 0 0 2 1 2e7 0 0 0.4\nSEGMENT 0 1 3 1 0 1 0 0.4\nSEGMENT 0 2 2 1 2.00000001e7 2 0 0.4\n"
                  "POINT 1 3 2 1 -2e9 0 0 0.4\nSEGMENT 1 4 3 1 0 1 0 0.4\nSEGMENT 1 5 2 1 2e9 2 0 0.4\n");
    Feuille(1)->OuvrirRoutine(chemin);
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(std::isfinite(Elt(k, i)->GetV())) << k << " " << i;
    const std::string copie = Chemin("copie.rou");
    Enregistre(copie);
    Cadre->StatusBar->SetText("");
    Feuille(1)->OuvrirRoutine(copie);
    EXPECT_EQ(NbElements(), 6);
    EXPECT_EQ(Statut(), "");
}

// A music path of a Windows machine goes back as it came; a new choice is written as chosen.
TEST_F(RobustesseFichiersTest, MusicPathKeepsTheBytesItWasReadWith) {
    const std::string chemin = Chemin("musique.rou");
    const std::string musique = "MUSIQUE   C:\\Musiques\\Bol\xE9ro.wav \n";
    Ecrit(chemin, "TEAM   1 \n" + musique + "POINT   \t0\t0\t2\t1\t0\t\t0  0\t\t0.4\t\t\n");
    Feuille(1)->OuvrirRoutine(chemin);
    EXPECT_EQ(_FichierMusique, "C:\\Musiques\\Boléro.wav");
    Enregistre(chemin);
    EXPECT_EQ(Contenu(chemin).substr(10, musique.size()), musique);

    TInteractionSeam::QueueText(Chemin("Boléro.wav"));
    Feuille(1)->OuvrirMusique();
    Enregistre(chemin);
    EXPECT_EQ(Contenu(chemin).substr(10, 11 + Chemin("Boléro.wav").size()), "MUSIQUE   " + Chemin("Boléro.wav") + " ");
}

// A music named by a relative path is looked for beside the routine, then in the working folder,
// and played from where it was found; the routine's file keeps the path as written, and a copy
// saved in another folder names the music by its whole path.
TEST_F(RobustesseFichiersTest, RelativeMusicIsFoundBesideTheRoutineThenInTheWorkingFolder) {
    for (const char* d : {"routines/sons", "travail/sons", "ailleurs"})
        std::filesystem::create_directories(Dossier / d);
    const std::string chemin = Chemin("routines/r.rou");
    const std::string musique = "MUSIQUE   sons/musique.wav \n";
    Ecrit(chemin, "TEAM   1 \n" + musique + "POINT   \t0\t0\t2\t1\t0\t\t0  0\t\t0.4\t\t\n");
    Ecrit(Chemin("routines/sons/musique.wav"), "a");
    Ecrit(Chemin("travail/sons/musique.wav"), "b");
    const std::filesystem::path avant = std::filesystem::current_path();
    std::filesystem::current_path(Dossier / "travail");

    Feuille(1)->OuvrirRoutine(chemin);
    EXPECT_EQ(_FichierMusique, Chemin("routines/sons/musique.wav"));
    Enregistre(chemin);
    EXPECT_EQ(Contenu(chemin).substr(10, musique.size()), musique);
    TInteractionSeam::QueueText(Chemin("ailleurs/s.rou"));
    Feuille(1)->EnregistrerSous();
    EXPECT_EQ(Contenu(Chemin("ailleurs/s.rou")).substr(10), "MUSIQUE   " + Chemin("routines/sons/musique.wav") +
                                                                " \nPOINT   \t0\t0\t2\t1\t0\t\t0  0\t\t0.4\t\t\n");

    // A recovery copy, kept elsewhere, looks beside the routine it copies.
    Ecrit(Chemin("ailleurs/copie.rou"), Contenu(chemin));
    Cadre->OuvrirRecuperation(Chemin("ailleurs/copie.rou"), Chemin("ailleurs"), chemin, "");
    EXPECT_EQ(_FichierMusique, Chemin("routines/sons/musique.wav"));

    std::filesystem::remove(Chemin("routines/sons/musique.wav"));
    Feuille(1)->OuvrirRoutine(chemin);
    EXPECT_EQ(_FichierMusique, Chemin("travail/sons/musique.wav"));
    Enregistre(chemin);
    EXPECT_EQ(Contenu(chemin).substr(10, musique.size()), musique);

    std::filesystem::remove(Chemin("travail/sons/musique.wav"));
    Feuille(1)->OuvrirRoutine(chemin);
    EXPECT_EQ(_FichierMusique, "sons/musique.wav");
    std::filesystem::current_path(avant);
}

// A figure named on a Windows machine is found whether its file kept the bytes of its name or was
// renamed in UTF-8 on the way; it is shown decoded and written back with the name's bytes as read,
// without the folder.
TEST_F(RobustesseFichiersTest, FigureNameKeepsTheBytesItWasReadWith) {
    const std::string boucle = "POINT 0 0 2 1 0 0 20 0.4\nSEGMENT 0 1 3 1 100 0 50 0.3\nSEGMENT 0 2 2 1 400 30 40 0.3\n";
    struct Cas {
        const char* nomLu;
        // The file's name on this machine.
        const char* fichier;
        const char* nomEcrit;
    };
    const Cas cas[] = {
        {"C:\\Figures\\Boucl\xE9.fig", "Boucl\xE9.fig", "Boucl\xE9.fig"},
        {"Boucl\xE9.fig", "Boucl\xC3\xA9.fig", "Boucl\xE9.fig"},
        {"/figures/Boucl\xC3\xA9.fig", "Boucl\xC3\xA9.fig", "Boucl\xC3\xA9.fig"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nomLu);
        std::filesystem::remove_all(Dossier);
        std::filesystem::create_directory(Dossier);
        // Written byte for byte: a name that is no UTF-8 has no QString.
        std::ofstream(Chemin(c.fichier)) << boucle;
        const std::string chemin = Chemin("figure.rou");
        Ecrit(chemin, std::string("TEAM   1 \nPOINT 0 0 2 1 0 -50 20 0.4\nFIGURE 0 1 5 1 400 -20 40 0.4 400 ") +
                          c.nomLu + " 552\n");
        Feuille(1)->OuvrirRoutine(chemin);
        EXPECT_EQ(Statut(), "");
        auto* f = dynamic_cast<TFigure*>(Elt(0, 1));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Chemin, Chemin(c.fichier));
        EXPECT_EQ(f->pListeFigure->nbNoeud(), 3);
        EXPECT_EQ(f->NomFichier, "Bouclé.fig");
        EXPECT_EQ(f->NomCourt, "Bouclé");
        EXPECT_EQ(f->Etiquette(), "Bo");
        Enregistre(chemin);
        const std::string ecrit = Contenu(chemin);
        EXPECT_NE(ecrit.find(std::string("\t400\t") + c.nomEcrit + "\t552\t\n"), std::string::npos) << ecrit;
    }
}

// A double quote would end the path in the command that opens the music.
TEST_F(RobustesseFichiersTest, MusicPathWithADoubleQuoteIsRefused) {
    const std::string chemin = Chemin("guillemet.rou");
    Ecrit(chemin, "MUSIQUE   /m/a\" alias x.wav\nPOINT 0 0 2 1 0 0 0 0.4\n");
    Feuille(1)->OuvrirRoutine(chemin);
    EXPECT_EQ(_FichierMusique, "");
    EXPECT_EQ(TabLElt[0].nbNoeud(), 1);
    ASSERT_EQ(Demandes("MessageBox").size(), 2u);
    EXPECT_EQ(Demandes("MessageBox")[0].text, "Musique refusée : le chemin '/m/a\" alias x.wav' contient un "
                                              "guillemet (\"), que la commande de lecture ne peut pas transmettre");
    EXPECT_EQ(Demandes("MessageBox")[1].text, "Tout n'a pas pu être chargé de « guillemet.rou » :\n1 ligne ignorée : 1");
    EXPECT_EQ(Statut(), "!!!! Lecture : ligne 1 illisible, 1 ligne(s) ignorée(s)");
    TInteractionSeam::ClearRecords();

    _FichierMusique = "/m/b.wav";
    TInteractionSeam::QueueText("/m/c\".wav");
    Feuille(1)->OuvrirMusique();
    EXPECT_EQ(_FichierMusique, "/m/b.wav");
    ASSERT_EQ(Demandes("MessageBox").size(), 1u);
    EXPECT_EQ(Demandes("MessageBox")[0].caption, "Ouvrir Fichier Musique");
}

// Saving over a file whose reading skipped lines asks first, and says how many go.
TEST_F(RobustesseFichiersTest, SavingOverSkippedLinesAsksFirst) {
    const std::string chemin = Chemin("pertes.rou");
    const std::string octets = "POINT 0 0 2 1 0 0 0 0.4\nSEGMENT 0 1 3 1 100 10\nSEGMENT 0 1 3 1 100 10 x\n";
    Ecrit(chemin, octets);
    Feuille(1)->OuvrirRoutine(chemin);
    ASSERT_EQ(Demandes("MessageBox").size(), 1u);
    EXPECT_EQ(Demandes("MessageBox")[0].text, "Tout n'a pas pu être chargé de « pertes.rou » :\n2 lignes ignorées : 2, 3");
    TInteractionSeam::ClearRecords();
    TInteractionSeam::QueueAnswer(IDCANCEL);
    Feuille(1)->Enregistrer();
    EXPECT_EQ(Contenu(chemin), octets);
    ASSERT_EQ(Demandes("MessageBox").size(), 1u);
    EXPECT_EQ(Demandes("MessageBox")[0].text,
              "2 ligne(s) de ce fichier n'ont pas pu être lues à l'ouverture : les écraser les perdra.\n"
              "Écraser le fichier ?");
    EXPECT_EQ(Demandes("MessageBox")[0].type, static_cast<unsigned>(MB_OKCANCEL));

    // Elsewhere nothing is lost; once overwritten, the file holds what the routine holds.
    Enregistre(Chemin("ailleurs.rou"));
    EXPECT_EQ(Demandes("MessageBox").size(), 1u);
    TInteractionSeam::QueueAnswer(IDOK);
    Enregistre(chemin);
    EXPECT_EQ(Demandes("MessageBox").size(), 2u);
    EXPECT_EQ(Contenu(chemin), Contenu(Chemin("ailleurs.rou")));
    Enregistre(chemin);
    EXPECT_EQ(Demandes("MessageBox").size(), 2u);
}

// A folder that takes no new file: the file stays as it was and the save offers another place.
TEST_F(RobustesseFichiersTest, AFolderThatCannotBeWrittenIsSaidAndSaveAsOffered) {
    const std::filesystem::path dossier = Dossier / "protege";
    std::filesystem::create_directory(dossier);
    const std::string chemin = (dossier / "r.rou").string();
    Ecrit(chemin, "TEAM   1 \n");
    Point(0, 1, 0, 0, 0);
    std::filesystem::permissions(chemin, std::filesystem::perms::all);
    std::filesystem::permissions(dossier, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                              std::filesystem::perms::others_read |
                                              std::filesystem::perms::others_exec);
    // The superuser writes anywhere: the save is made as somebody else.
    const bool superutilisateur = ::geteuid() == 0;
    if (superutilisateur)
        ASSERT_EQ(::seteuid(65534), 0);
    TInteractionSeam::QueueAnswer(IDOK);
    Enregistre(chemin);
    if (superutilisateur)
        ASSERT_EQ(::seteuid(0), 0);
    std::filesystem::permissions(dossier, std::filesystem::perms::owner_all);
    EXPECT_EQ(Contenu(chemin), "TEAM   1 \n");
    ASSERT_EQ(Demandes("MessageBox").size(), 1u);
    EXPECT_EQ(Demandes("MessageBox")[0].text, "Problème d'enregistrement : le dossier '" + dossier.string() +
                                                  "' ne peut pas être écrit, le fichier est resté tel qu'il "
                                                  "était.\nEnregistrer ailleurs ?");
    EXPECT_EQ(Demandes("SaveFile").size(), 1u);
}

// A name the save dialog would read as another file's is refused before anything is written.
TEST_F(RobustesseFichiersTest, SavingUnderANameWithADoubleQuoteWritesNothing) {
    RoutineCourante();
    TInteractionSeam::QueueText(Chemin("a\"b.rou"));
    TInteractionSeam::QueueText("");
    Feuille(1)->EnregistrerSous();
    EXPECT_TRUE(std::filesystem::is_empty(Dossier));
    ASSERT_EQ(Demandes("MessageBox").size(), 1u);
    EXPECT_EQ(Demandes("SaveFile").size(), 2u);
}

// The inputs the fuzzing of the reader found open, save and open again under the sanitizers.
TEST_F(RobustesseFichiersTest, EveryFuzzFindingOpensAndSaves) {
    const char* sources = std::getenv("VOLTIGE_SOURCE_DIR");
    ASSERT_NE(sources, nullptr);
    int nb = 0;
    for (const auto& entree : std::filesystem::directory_iterator(std::filesystem::path(sources) / "tests/fuzz/routines")) {
        SCOPED_TRACE(entree.path().string());
        Feuille(1)->OuvrirRoutine(entree.path().string());
        const std::string copie = Chemin("copie.rou");
        Enregistre(copie);
        Feuille(1)->OuvrirRoutine(copie);
        ++nb;
    }
    EXPECT_GT(nb, 0);
}

// A FIFO named like a routine would wait for a writer for ever.
TEST_F(RobustesseFichiersTest, OnlyRegularFilesAreOpened) {
    RoutineCourante();
    const std::string fifo = Chemin("tube.rou");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    Feuille(1)->OuvrirRoutine(fifo);
    EXPECT_EQ(NbElements(), 2);
    ASSERT_EQ(Demandes("MessageBox").size(), 1u);
    EXPECT_EQ(Demandes("MessageBox")[0].text, "Problème d'ouverture !!! ");
    TListeCV* figure = Feuille(1)->OuvrirFigure(fifo.c_str());
    EXPECT_TRUE(figure->IsVide());
    delete figure;
}

} // namespace
