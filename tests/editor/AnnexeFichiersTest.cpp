#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "files/TAnnexeRoutine.h"
#include "music/TAppels.h"
#include "tests/editor/FichiersFixture.h"

namespace {

class AnnexeFichiersTest : public FichiersFixture {
protected:
    const std::string Exemple = std::string(VOLTIGE_DATA_DIR) + "/Exemple.rou";

    std::string Copie() {
        const std::string copie = Chemin("Exemple.rou");
        std::filesystem::copy_file(Exemple, copie);
        std::filesystem::copy_file(std::string(VOLTIGE_DATA_DIR) + "/Carre.fig", Chemin("Carre.fig"));
        return copie;
    }
};

// The sidecar is read with the routine and written with its save, Save As included; the routine's own
// file stays byte for byte what it was.
TEST_F(AnnexeFichiersTest, TheSidecarGoesWithTheRoutine) {
    const std::string routine = Copie();
    Ecrit(routine + ".voltige", R"({"format": 1, "tempo": {"bpm": 128}, "terrain": {"largeur": 40}})");
    Feuille(1)->OuvrirRoutine(routine);
    EXPECT_EQ(Statut(), "");
    EXPECT_EQ(AnnexeRoutine.Section("tempo").value("bpm").toInt(), 128);

    AnnexeRoutine.EcritSection("tempo", {{"bpm", 96}});
    Feuille(1)->Enregistrer();
    EXPECT_EQ(Contenu(routine), Contenu(Exemple));
    TInteractionSeam::QueueText(Chemin("Autre.rou"));
    Feuille(1)->EnregistrerSous();
    EXPECT_EQ(Contenu(Chemin("Autre.rou")), Contenu(Exemple));
    for (const std::string& r : {routine, Chemin("Autre.rou")}) {
        TAnnexeRoutine relue;
        ASSERT_EQ(relue.Lit(r), TAnnexeRoutine::TEtat::Lue) << r;
        EXPECT_EQ(relue.Section("tempo").value("bpm").toInt(), 96);
        EXPECT_EQ(relue.Section("terrain").value("largeur").toInt(), 40);
    }
}

// Without a sidecar or with a damaged one the routine opens as before; a damaged one is said, and a
// routine without one is saved without making one.
TEST_F(AnnexeFichiersTest, MissingOrDamagedTheRoutineOpensAsBefore) {
    const std::string routine = Copie();
    Feuille(1)->OuvrirRoutine(routine);
    EXPECT_EQ(Statut(), "");
    EXPECT_EQ(Cadre->NbFeuilles, 3);
    Feuille(1)->Enregistrer();
    EXPECT_FALSE(std::filesystem::exists(routine + ".voltige"));

    Ecrit(routine + ".voltige", "{\"format\": 1, \"tempo\": ");
    Feuille(1)->OuvrirRoutine(routine);
    EXPECT_EQ(nbCV, 2);
    EXPECT_EQ(Cadre->NbFeuilles, 3);
    EXPECT_EQ(Statut(), "!!!! " + TAnnexeRoutine::MessageEndommagee(routine));
    EXPECT_TRUE(Demandes("MessageBox").empty());
    Feuille(1)->Enregistrer();
    EXPECT_EQ(Contenu(routine), Contenu(Exemple));
    EXPECT_EQ(Contenu(routine + ".voltige.endommage"), "{\"format\": 1, \"tempo\": ");
}

// The calls go into the sidecar with the routine's save and come back with its opening; another
// routine opened in between has none of them.
TEST_F(AnnexeFichiersTest, TheCallsGoWithTheRoutine) {
    const std::string routine = Copie();
    Feuille(1)->OuvrirRoutine(routine);
    EXPECT_TRUE(AppelsRoutine.Vide());
    AppelsRoutine.Ajoute({1240, "In", {1, 2}});
    AppelsRoutine.Ajoute({300, "Go"});
    const std::vector<TAppel> appels = AppelsRoutine.Liste();
    Feuille(1)->Enregistrer();
    EXPECT_EQ(Contenu(routine), Contenu(Exemple));
    ASSERT_TRUE(std::filesystem::exists(routine + ".voltige"));

    Feuille(1)->OuvrirRoutine(Exemple);
    EXPECT_TRUE(AppelsRoutine.Vide());
    Feuille(1)->OuvrirRoutine(routine);
    EXPECT_EQ(Statut(), "");
    EXPECT_EQ(AppelsRoutine.Liste(), appels);
    EXPECT_EQ(AppelsRoutine[1].Texte, "In");
}

} // namespace
