#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "tests/support/LectureCsv.h"
#include "editor/TBDElt.h"
#include "editor/TEditTBD.h"
#include "elements/Troncature.h"
#include "files/TAnnexeRoutine.h"
#include "model/Routine.h"
#include "music/TAppels.h"
#include "music/TCarteTempo.h"
#include "platform/win/Strings.h"
#include "resources/Commandes.h"
#include "tests/editor/FichiersFixture.h"
#include "tests/support/DisquePlein.h"

namespace {

class MinutageTest : public FichiersFixture {
protected:
    void TearDown() override {
        AnnexeRoutine.Vide();
        FichiersFixture::TearDown();
    }
    // The sample routine opened, its timing sheet exported through the file menu to chemin.
    std::vector<std::vector<std::string>> Exporte(const std::string& chemin) {
        TInteractionSeam::QueueText(chemin);
        Cadre->EvCommand(CM_EXPORTERMINUTAGE);
        return LitCsvPython(chemin);
    }
    // The fields of each element's line of the routine file, tab-separated, in the file's order.
    static std::vector<std::vector<std::string>> LignesElements(const std::string& chemin) {
        std::vector<std::vector<std::string>> lignes;
        std::istringstream texte(Contenu(chemin));
        for (std::string ligne; std::getline(texte, ligne);) {
            std::vector<std::string> champs;
            std::istringstream l(ligne);
            for (std::string champ; std::getline(l, champ, '\t');)
                champs.push_back(champ);
            if (champs.size() > 5)
                lignes.push_back(champs);
        }
        return lignes;
    }
};

// One row an element in kite then list order, each with the times its property bar shows and its
// routine file holds, the bar.beat of its start from the routine's tempo, the way its time is set.
TEST_F(MinutageTest, TheSampleRoutinesSheetHoldsTheBarsAndTheFilesTimes) {
    const std::string exemple = std::string(VOLTIGE_DATA_DIR) + "/Exemple.rou";
    Feuille(1)->OuvrirRoutine(exemple);
    TCarteTempo tempo;
    tempo.Bpm = 120;
    AnnexeRoutine.EcritSection("tempo", tempo.VersSection());
    const auto csv = Exporte(Chemin("minutage.csv"));
    ASSERT_FALSE(csv.empty()) << Contenu(Chemin("minutage.csv"));
    EXPECT_EQ(csv[0], (std::vector<std::string>{"cv", "element", "genre", "feuille", "debut_cs", "fin_cs", "duree_cs",
                                                "debut", "fin", "mesure", "reglage", "appels"}));
    const auto fichier = LignesElements(exemple);
    ASSERT_EQ(csv.size(), fichier.size() + 1);

    std::size_t i = 1;
    int barresLues = 0;
    for (int k = 0; k < nbCV; ++k) {
        int finPrecedente = -1;
        for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant(), ++i) {
            const auto& r = csv[i];
            const auto& f = fichier[i - 1];
            SCOPED_TRACE("row " + std::to_string(i));
            ASSERT_EQ(r.size(), 12u);
            EXPECT_EQ(r[0], std::to_string(k + 1));
            EXPECT_EQ(std::stoi(f[1]) + 1, k + 1);
            EXPECT_EQ(r[1], std::to_string(e->Num));
            EXPECT_EQ(r[3], f[4]);
            // The end as the bar shows it (its field, when the pane built it) and as the file holds it.
            const int fin = std::stoi(r[5]);
            EXPECT_EQ(fin, Tronque(e->Gett2Param()));
            EXPECT_EQ(fin, Tronque(std::strtod(f[5].c_str(), nullptr)));
            if (auto* barre = dynamic_cast<TBDElt*>(e->pBD); barre && barre->IsConstruit()) {
                EXPECT_EQ(std::atoi(barre->pEditT->GetText().c_str()), fin);
                ++barresLues;
            }
            const int debut = std::stoi(r[4]);
            EXPECT_EQ(debut, finPrecedente < 0 ? fin : finPrecedente);
            EXPECT_EQ(std::stoi(r[6]), fin - debut);
            EXPECT_EQ(r[7], FormatString("%d:%02d.%02d", debut / 6000, debut / 100 % 60, debut % 100));
            EXPECT_EQ(r[8], FormatString("%d:%02d.%02d", fin / 6000, fin / 100 % 60, fin % 100));
            EXPECT_EQ(r[9], tempo.TexteMesure(e->GetEltPrecedent() ? e->GetEltPrecedent()->Gett2Param()
                                                                   : e->Gett2Param())
                                .toStdString());
            if (e->pPere)
                EXPECT_EQ(r[10], FormatString("lié à CV%d élément %d", e->pPere->pListeCV->Num + 1, e->pPere->Num));
            else
                EXPECT_EQ(r[10], f[3] == "3" ? "vitesse constante" : f[3] == "5" ? "durée" : "fixe");
            EXPECT_EQ(r[11], "");
            finPrecedente = fin;
        }
    }
    EXPECT_GT(barresLues, 0);
    // Spot checks on known rows: a bar.beat at 120 bpm, a figure's own short name, a fixed time.
    EXPECT_EQ(csv[2][2], "Seg");
    EXPECT_EQ(csv[2][9], "1.1");
    EXPECT_EQ(csv[4][8], "0:06.00");
    EXPECT_EQ(csv[4][9], "3.2");
    EXPECT_TRUE(Demandes("MessageBox").empty());
}

// Without a tempo the column of bars is empty; a folder that cannot be written keeps no file,
// leaves the previous sheet whole, and says why.
TEST_F(MinutageTest, NoTempoLeavesBarsEmptyAndAFailedWriteKeepsThePreviousSheet) {
    Feuille(1)->OuvrirRoutine(std::string(VOLTIGE_DATA_DIR) + "/Exemple.rou");
    const std::string chemin = Chemin("minutage.csv");
    const auto csv = Exporte(chemin);
    ASSERT_GT(csv.size(), 1u);
    for (std::size_t i = 1; i < csv.size(); ++i)
        EXPECT_EQ(csv[i][9], "");

    Ecrit(Chemin("fichier"), "x");
    TInteractionSeam::ClearRecords();
    EXPECT_TRUE(Exporte(Chemin("fichier/minutage.csv")).empty());
    ASSERT_EQ(Demandes("MessageBox").size(), 1u);
    EXPECT_NE(Demandes("MessageBox")[0].text.find("Le minutage n'a pas été exporté : le dossier"), std::string::npos)
        << Demandes("MessageBox")[0].text;
    EXPECT_EQ(LitCsvPython(chemin), csv);
}

// On a full disk the sheet is not written and the message says that the disk is full.
TEST_F(MinutageTest, AFullDiskIsSaid) {
    Feuille(1)->OuvrirRoutine(std::string(VOLTIGE_DATA_DIR) + "/Exemple.rou");
    TDisquePlein plein(Dossier / "disque");
    if (!plein.Monte())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    plein.Remplit();
    TInteractionSeam::ClearRecords();
    Exporte(Chemin("disque/minutage.csv"));
    const bool ecrit = std::filesystem::exists(Chemin("disque/minutage.csv"));
    plein.Demonte();
    EXPECT_FALSE(ecrit);
    ASSERT_EQ(Demandes("MessageBox").size(), 1u);
    EXPECT_EQ(Demandes("MessageBox")[0].text, "Le minutage n'a pas été exporté : le fichier « " +
                                                  Chemin("disque/minutage.csv") +
                                                  " » ne peut pas être écrit (le disque est plein).");
}

// Each row holds the calls for its kite from its start to before its end, separated by " / "; the
// kite's last row holds a call at its very end too.
TEST_F(MinutageTest, EachRowHoldsTheCallsForItsKiteWithinIt) {
    Feuille(1)->OuvrirRoutine(std::string(VOLTIGE_DATA_DIR) + "/Exemple.rou");
    const int fin1 = Tronque(static_cast<TElt*>(TabLElt[0].Dernier())->Gett2Param());
    AppelsRoutine.Ajoute({400, "Up", {1}});
    AppelsRoutine.Ajoute({300, "In"});
    AppelsRoutine.Ajoute({300, "Break", {2}});
    AppelsRoutine.Ajoute({fin1, "Land", {1}});
    const auto csv = Exporte(Chemin("minutage.csv"));
    ASSERT_GT(csv.size(), 1u);
    int nbAvecAppels = 0;
    for (std::size_t i = 1; i < csv.size(); ++i) {
        const auto& r = csv[i];
        SCOPED_TRACE("row " + std::to_string(i));
        const int debut = std::stoi(r[4]), fin = std::stoi(r[5]);
        std::string attendu;
        if (debut <= 300 && 300 < fin)
            attendu = r[0] == "1" ? "In / Up" : "In / Break";
        if (r[0] == "1" && (i + 1 == csv.size() || csv[i + 1][0] != "1"))
            attendu = fin == fin1 ? "Land" : "?";
        EXPECT_EQ(r[11], attendu);
        nbAvecAppels += !r[11].empty();
    }
    EXPECT_EQ(nbAvecAppels, 3);
}

} // namespace
