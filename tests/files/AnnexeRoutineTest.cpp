#include <gtest/gtest.h>
#include <stdlib.h>

#include <QJsonDocument>

#include <filesystem>
#include <string>

#include "files/TAnnexeRoutine.h"
#include "platform/win/Fichiers.h"

namespace {

class AnnexeRoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        char modele[] = "/tmp/voltige-annexe-XXXXXX";
        Dossier = mkdtemp(modele);
        Routine = (Dossier / "Exemple.rou").string();
    }
    void TearDown() override { std::filesystem::remove_all(Dossier); }

    std::string Sidecar() const { return Routine + ".voltige"; }
    void Ecrit(const std::string& chemin, const std::string& octets) {
        ASSERT_TRUE(EcritFichierSur(chemin, [&](int f) { EcritTexte(f, octets); }));
    }
    QJsonObject Disque() const {
        std::string octets;
        EXPECT_TRUE(LitFichier(Sidecar(), octets));
        return QJsonDocument::fromJson(QByteArray::fromStdString(octets)).object();
    }

    std::filesystem::path Dossier;
    std::string Routine;
    TAnnexeRoutine Annexe;
};

// A section written comes back; sections, keys and a format this version does not know survive.
TEST_F(AnnexeRoutineTest, RoundTripKeepsWhatItDoesNotKnow) {
    Ecrit(Sidecar(), R"({"format": 7, "appels": {"liste": [1, 2]}, "tempo": {"bpm": 100, "futur": "x"}})");
    ASSERT_EQ(Annexe.Lit(Routine), TAnnexeRoutine::TEtat::Lue);
    Annexe.EcritSection("tempo", {{"bpm", 120.5}});
    Annexe.EcritSection("vue", {{"zoom", 2}});
    ASSERT_TRUE(Annexe.Ecrit(Routine));

    TAnnexeRoutine relue;
    ASSERT_EQ(relue.Lit(Routine), TAnnexeRoutine::TEtat::Lue);
    EXPECT_EQ(relue.Section("tempo"), (QJsonObject{{"bpm", 120.5}, {"futur", "x"}}));
    EXPECT_EQ(relue.Section("vue"), (QJsonObject{{"zoom", 2}}));
    EXPECT_EQ(relue.Section("appels"), QJsonDocument::fromJson(R"({"liste": [1, 2]})").object());
    EXPECT_EQ(Disque().value("format").toInt(), 7);
}

// Missing, the sidecar is empty and none is made for nothing; damaged, it is empty too, and put aside
// (never lost) at the next save; every reading tells the subscribers.
TEST_F(AnnexeRoutineTest, MissingOrDamaged) {
    int relectures = 0;
    const int id = Annexe.Abonne([&] { ++relectures; });
    EXPECT_EQ(Annexe.Lit(Routine), TAnnexeRoutine::TEtat::Absente);
    ASSERT_TRUE(Annexe.Ecrit(Routine));
    EXPECT_FALSE(std::filesystem::exists(Sidecar()));
    Annexe.EcritSection("vue", {{"zoom", 1}});
    ASSERT_TRUE(Annexe.Ecrit(Routine));
    EXPECT_EQ(Disque(), (QJsonObject{{"format", TAnnexeRoutine::Format}, {"vue", QJsonObject{{"zoom", 1}}}}));

    for (const char* endommagee : {"{\"format\": 1, \"vue\": {", "[1, 2]", "{\"vue\": {}}", "{\"format\": \"1\"}", "\x01\xff"}) {
        Ecrit(Sidecar(), endommagee);
        EXPECT_EQ(Annexe.Lit(Routine), TAnnexeRoutine::TEtat::Endommagee) << endommagee;
        EXPECT_TRUE(Annexe.Section("vue").isEmpty());
    }
    Annexe.EcritSection("tempo", {{"bpm", 90}});
    ASSERT_TRUE(Annexe.Ecrit(Routine));
    std::string gardee;
    ASSERT_TRUE(LitFichier(Sidecar() + ".endommage", gardee));
    EXPECT_EQ(gardee, "\x01\xff");
    EXPECT_EQ(Disque().value("tempo").toObject().value("bpm").toInt(), 90);
    EXPECT_EQ(relectures, 6);

    Annexe.Desabonne(id);
    Annexe.Vide();
    EXPECT_EQ(relectures, 6);
    EXPECT_TRUE(Annexe.Section("tempo").isEmpty());
}

// A recovery copy's sidecar comes back whole over a damaged one, which the next save still puts aside;
// bytes that hold no sidecar change nothing. A sidecar without sections has no bytes to keep.
TEST_F(AnnexeRoutineTest, ACopysSidecarIsTakenOverTheOneRead) {
    EXPECT_EQ(Annexe.Texte(), "");
    Ecrit(Sidecar(), "{\"format\": 1, \"vue\": {");
    ASSERT_EQ(Annexe.Lit(Routine), TAnnexeRoutine::TEtat::Endommagee);
    TAnnexeRoutine copie;
    copie.EcritSection("appels", {{"liste", 1}});
    ASSERT_TRUE(Annexe.Reprend(copie.Texte()));
    EXPECT_FALSE(Annexe.Reprend("[1]"));
    EXPECT_EQ(Annexe.Section("appels"), (QJsonObject{{"liste", 1}}));
    ASSERT_TRUE(Annexe.Ecrit(Routine));
    std::string gardee;
    ASSERT_TRUE(LitFichier(Sidecar() + ".endommage", gardee));
    EXPECT_EQ(gardee, "{\"format\": 1, \"vue\": {");
    EXPECT_EQ(Disque().value("appels").toObject(), (QJsonObject{{"liste", 1}}));
}

// A sidecar that cannot be written leaves the one on disk as it was.
TEST_F(AnnexeRoutineTest, AFailedWriteKeepsThePreviousFile) {
    Ecrit(Sidecar(), R"({"format": 1, "vue": {"zoom": 3}})");
    std::filesystem::permissions(Sidecar(), std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
    Annexe.EcritSection("vue", {{"zoom", 4}});
    EXPECT_FALSE(Annexe.Ecrit(Routine));
    EXPECT_EQ(Disque().value("vue").toObject().value("zoom").toInt(), 3);
}

} // namespace
