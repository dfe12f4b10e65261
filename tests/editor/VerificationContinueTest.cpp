#include <QImage>
#include <QTest>

#include <filesystem>
#include <string>

#include "demo3d/TVerification.h"
#include "editor/TPanneauChronologie.h"
#include "editor/TVerificationContinue.h"
#include "files/TAnnexeRoutine.h"
#include "model/ParamVerification.h"
#include "model/Terrain.h"
#include "platform/owl/TDialog.h"
#include "platform/owl/TEdit.h"
#include "resources/BD_PARAMVERIFICATION.h"
#include "resources/BD_TERRAIN.h"
#include "tests/editor/SaisieFixture.h"
#include "timeline/TChronologie.h"
#include "timeline/TToileChronologie.h"

namespace {

// Two kites drawn with the mouse from left to right, kite 1 along y 50 and kite 2 along y 80, 9 m
// above it: nothing to report until kite 2's end is brought down beside kite 1's.
class VerificationContinue : public SaisieFixture {
protected:
    void SetUp() override {
        SaisieFixture::SetUp();
        Commande(CM_SEGMENT);
        Trace({{-50, 50}, {50, 50}});
        AjouteCV();
        Commande(CM_SEGMENT);
        Trace({{-50, 80}, {50, 80}});
    }
    void TearDown() override {
        ParamVerification = {};
        SaisieFixture::TearDown();
    }

    TVerificationContinue& Live() const { return *Cadre->pVerification; }
    // The count once the check under way, if any, is done; the wait allows for a loaded machine.
    std::string Compte() const {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !Live().EnCours(); }, 30000));
        return Live().GadgetAlertes()->GetText();
    }
    // Kite 2's end brought beside kite 1's, 2.4 m above it: their wingtips touch.
    void Rapproche() { Tire(50, 80, 50, 58); }
    void Tire(int x1, int y1, int x2, int y2) {
        TFenDessin::DernierPointSouris = TPoint(-1000, -1000);
        Glisse(x1, y1, x2, y2);
        ASSERT_EQ(TFenDessin::pEltCourant->Getp2Param(), TPointf(x2, y2));
        ASSERT_EQ(TabLElt[0].nbNoeud() + TabLElt[1].nbNoeud(), 4);
    }
    // The red of the marks in the sheet as shown, around the logical point p.
    int Rouges(TPointf p) const {
        const QImage image = Ecran()->grab().toImage();
        const TPoint c = Active()->LPtoDP(p);
        int n = 0;
        for (int y = c.y - 30; y <= c.y + 30; ++y)
            for (int x = c.x - 30; x <= c.x + 30; ++x)
                if (image.rect().contains(x, y) && image.pixelColor(x, y) == QColor(200, 0, 0))
                    ++n;
        return n;
    }
};

TEST_F(VerificationContinue, AnEditIsCheckedAsItIsMadeAndUndoTakesItsFindingsBack) {
    EXPECT_EQ(Compte(), "aucune alerte");
    Rapproche();
    // Within the delay of the last change, nothing is checked yet.
    EXPECT_TRUE(Live().EnCours());
    EXPECT_EQ(Compte(), "1 alerte");
    EXPECT_EQ(Live().Lignes()[3].Texte.rfind("CV1 - CV2 à 0,0 m", 0), 0u) << Live().Lignes()[3].Texte;
    Commande(CM_ANNULER);
    EXPECT_EQ(Compte(), "aucune alerte");

    // Off, the count goes and changes start nothing; on again, the routine is checked.
    Commande(CM_VERIFICATIONCONTINUE);
    EXPECT_EQ(Live().GadgetAlertes()->GetText(), "");
    Rapproche();
    EXPECT_FALSE(Live().EnCours());
    Commande(CM_VERIFICATIONCONTINUE);
    EXPECT_EQ(Compte(), "1 alerte");
}

// The count opens the report; each finding has a red mark on the sheet where it happens, which
// goes once its element changes, and the check run by the command replaces them.
TEST_F(VerificationContinue, TheCountOpensTheReportAndTheMarksShowWhereFindingsHappen) {
    Rapproche();
    ASSERT_EQ(Compte(), "1 alerte");
    TInteractionSeam::ClearRecords();
    QTest::mouseClick(Live().GadgetAlertes()->GetHandle(), Qt::LeftButton);
    ASSERT_EQ(TInteractionSeam::Records().size(), 1u);
    EXPECT_EQ(TInteractionSeam::Records()[0].text, "BD_VERIFICATION");

    // The approach is kite 1's, where kite 1 is at its end.
    QApplication::processEvents();
    const TPointf lieu(50, 50);
    EXPECT_GT(Rouges(lieu), 20);
    Ecran()->grab().save("/tmp/voltige-marques.png");
    EXPECT_EQ(Rouges(TPointf(-50, 80)), 0);

    // The timeline ticks the finding at its time, on the ruler and on kite 1's row.
    const bool montree = Cadre->Chronologie->EstMontree();
    if (!montree)
        Commande(CM_CHRONOLOGIE);
    TChronologie* chrono = Cadre->Chronologie->GetChronologie();
    ASSERT_EQ(chrono->Alertes().size(), 1u);
    EXPECT_EQ(chrono->Alertes()[0].CV, 0);
    EXPECT_FLOAT_EQ(chrono->Alertes()[0].Temps, Live().Resultat()->Constats()[0].Temps);
    chrono->Toile->SetVue(0, 1.0);
    const QImage toile = chrono->Toile->grab().toImage();
    toile.save("/tmp/voltige-chronologie.png");
    const int x = static_cast<int>(chrono->Toile->XDe(chrono->Alertes()[0].Temps));
    const auto rouge = [&](int y) {
        for (int dx = -1; dx <= 1; ++dx)
            if (toile.pixelColor(x + dx, y) == QColor(200, 0, 0))
                return true;
        return false;
    };
    EXPECT_TRUE(rouge(TToileChronologie::HautRegle / 2));
    EXPECT_TRUE(rouge(chrono->Toile->HautDe(0) + 2));
    EXPECT_FALSE(rouge(chrono->Toile->HautDe(1) + 2));
    if (!montree)
        Commande(CM_CHRONOLOGIE);

    // With the live check off, a change of the element takes its mark away.
    Commande(CM_VERIFICATIONCONTINUE);
    Tire(50, 50, 40, 50);
    QApplication::processEvents();
    EXPECT_EQ(Rouges(lieu), 0);
    Tire(40, 50, 50, 50);
    TInteractionSeam::QueueAnswer(IDOK);
    Commande(CM_VERIFIERROUTINE);
    QApplication::processEvents();
    EXPECT_EQ(Live().GadgetAlertes()->GetText(), "1 alerte") << Live().Lignes().back().Texte;
    EXPECT_GT(Rouges(lieu), 20);
}

// "Terrain…": the field is kept in the routine's sidecar and comes back with the routine; a new
// routine has the default field.
TEST_F(VerificationContinue, TheFieldIsKeptWithTheRoutine) {
    TDialog::QueueScript([](TDialog& d) {
        EXPECT_EQ(static_cast<TEdit*>(d.GetControl(IdTerrainLignes))->GetText(), "30");
        EXPECT_EQ(static_cast<TEdit*>(d.GetControl(IdTerrainEnvergure))->GetText(), "2,4");
        EXPECT_EQ(static_cast<TEdit*>(d.GetControl(IdTerrainEcartPilotes))->GetText(), "0,99");
        static_cast<TEdit*>(d.GetControl(IdTerrainEnvergure))->SetText("4,8");
        static_cast<TEdit*>(d.GetControl(IdTerrainLignes))->SetText("25");
    });
    TInteractionSeam::QueueAnswer(IDOK);
    MarqueRoutineEnregistree();
    Commande(CM_TERRAIN);
    EXPECT_FLOAT_EQ(Terrain.Envergure, 4.8f);
    EXPECT_FLOAT_EQ(Terrain.LongueurLignes, 25);
    EXPECT_TRUE(RoutineModifiee());
    // Spans of 4.8 m, 9 m apart between centres: 4.2 m between wingtips.
    TDialog::QueueScript(
        [](TDialog& d) { static_cast<TEdit*>(d.GetControl(IdParamDistance))->SetText("4,5"); });
    TInteractionSeam::QueueAnswer(IDOK);
    Commande(CM_VERIFIERROUTINE);
    EXPECT_EQ(Live().Lignes()[3].Texte.rfind("CV1 - CV2 à 4,2 m", 0), 0u) << Live().Lignes()[3].Texte;

    char modele[] = "/tmp/voltige-terrain-XXXXXX";
    const std::string dossier = mkdtemp(modele);
    const std::string chemin = dossier + "/terrain.rou";
    TInteractionSeam::QueueText(chemin);
    Commande(CM_ENREGISTRERSOUS);
    ASSERT_EQ(FichierRoutine, chemin);
    ReinitialiseRoutine();
    AnnexeRoutine.Vide();
    EXPECT_EQ(Terrain, TTerrain{});
    Cadre->OuvrirNomme(chemin);
    EXPECT_FLOAT_EQ(Terrain.Envergure, 4.8f);
    EXPECT_FLOAT_EQ(Terrain.LongueurLignes, 25);
    EXPECT_FLOAT_EQ(Terrain.EcartPilotes, 0.99f);

    // A length that is none changes nothing.
    TDialog::QueueScript(
        [](TDialog& d) { static_cast<TEdit*>(d.GetControl(IdTerrainEnvergure))->SetText("large"); });
    TInteractionSeam::QueueAnswer(IDOK);
    Commande(CM_TERRAIN);
    EXPECT_EQ(Statut(), "!!!! Terrain : valeur incorrecte (envergure)");
    EXPECT_FLOAT_EQ(Terrain.Envergure, 4.8f);
    std::filesystem::remove_all(dossier);
    AnnexeRoutine.Vide();
}

} // namespace
