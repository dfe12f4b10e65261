#include <QListWidget>

#include <string>
#include <vector>

#include "elements/TArc.h"
#include "model/ParamVerification.h"
#include "model/Routine.h"
#include "platform/owl/TDialog.h"
#include "platform/owl/TEdit.h"
#include "platform/owl/TListBox.h"
#include "resources/BD_PARAMVERIFICATION.h"
#include "resources/BD_VERIFICATION.h"
#include "resources/Commandes.h"
#include "tests/editor/FichiersFixture.h"

namespace {

constexpr float Pi = 3.14159265f;

class VerificationRoutine : public FichiersFixture {
protected:
    // The settings are kept from one check to the next, whatever the routine.
    void TearDown() override {
        ParamVerification = {};
        FichiersFixture::TearDown();
    }

    // Kites 1 and 2 cross at the centre at 100, on sheet 2, and their lines are crossed once they
    // are past; kite 3 climbs on sheet 1 and flies a loop anticlockwise on sheet 3, its wingtip
    // 0.6 m from kite 1's at the end.
    void Routine() {
        Point(0, 1, -50, 50, 0);
        Segment(0, 1, -20, 50, 60);
        Croisement = Segment(0, 2, 50, 50, 200);
        Point(1, 1, 0, 0, 0);
        Segment(1, 1, 0, 20, 40);
        Segment(1, 2, 0, 100, 200);
        Point(2, 1, 80, 10, 0);
        Segment(2, 1, 80, 30, 100);
        for (int i = 1; i <= 3; ++i) {
            Boucle = Place<TArc>(2, 3, 0, 0);
            Boucle->Set(0, ContrainteTemps, 100 + 100 * i, 0.4f, 15, -2 * Pi / 3);
        }
    }

    // Answers the settings with the distance typed (nothing typed for a null one) and OK.
    static void Reglages(const char* distance) {
        TDialog::QueueScript([distance](TDialog& d) {
            if (distance)
                static_cast<TEdit*>(d.GetControl(IdParamDistance))->SetText(distance);
        });
        TInteractionSeam::QueueAnswer(IDOK);
    }

    // Runs the command with the distance typed; the report's lines, and the script's choices made
    // in it as the user makes them, by selecting lines.
    std::vector<std::string> Verifie(const char* distance, const std::vector<int>& choix = {},
                                     const std::function<void()>& apresChoix = {}) {
        std::vector<std::string> lignes;
        Reglages(distance);
        TDialog::QueueScript([&, choix, apresChoix](TDialog& d) {
            auto* liste = static_cast<TListBox*>(d.GetControl(IdVerificationListe));
            for (int i = 0; i < liste->GetCount(); ++i)
                lignes.push_back(liste->GetString(i));
            for (int i : choix) {
                static_cast<QListWidget*>(liste->GetHandle())->setCurrentRow(i);
                if (apresChoix)
                    apresChoix();
            }
        });
        Cadre->pFenDesActive->Trt_Menu(CM_VERIFIERROUTINE);
        return lignes;
    }

    TSegment* Croisement = nullptr;
    TArc* Boucle = nullptr;
};

TEST_F(VerificationRoutine, TheReportListsTwistsAndApproachesAndShowsTheirElements) {
    Routine();
    MarqueRoutineEnregistree();
    std::vector<std::pair<TFenDessin*, TElt*>> vus;
    const auto lignes =
        Verifie("1", {4, 2, 0}, [&] { vus.emplace_back(Cadre->pFenDesActive, TFenDessin::pEltCourant); });
    EXPECT_EQ(lignes, (std::vector<std::string>{
                          "CV1 : aucune vrille",
                          "CV2 : aucune vrille",
                          "CV3 : +1 vrille",
                          "Rapprochements à moins de 1 m, bout d'aile à bout d'aile :",
                          "CV1 - CV2 à 0,0 m : t = 1,00 s, feuille 2",
                          "CV1 - CV3 à 0,6 m : t = 2,06 s, feuille 2",
                          "croisement de lignes CV1 / CV2 à t = 1,02 s, feuille 2",
                          "Vitesses de 3 à 25 m/s, sans saut de plus de 10 m/s",
                          "Aucune sortie de la fenêtre",
                      }));
    // The approach shows kite 1's element of that moment on its sheet, the twist the arc that
    // closed the loop; a line without element changes nothing.
    EXPECT_EQ(vus, (std::vector<std::pair<TFenDessin*, TElt*>>{
                       {Feuille(2), Croisement}, {Feuille(3), Boucle}, {Feuille(3), Boucle}}));
    EXPECT_EQ(Cadre->Onglets->GetSel(), 2);
    EXPECT_EQ(Demandes("Dialog").front().text, "BD_PARAMVERIFICATION");
    EXPECT_EQ(Demandes("Dialog").back().text, "BD_VERIFICATION");
    EXPECT_EQ(Statut(), "- Modification -");
    // Checking and looking change nothing of the routine.
    EXPECT_FALSE(RoutineModifiee());

    // No distance asked for, no approach; the distance typed is kept for the next check.
    EXPECT_EQ(Verifie("0")[3], "Aucun rapprochement à moins de 0 m");
    EXPECT_EQ(Verifie(nullptr)[3], "Aucun rapprochement à moins de 0 m");
}

TEST_F(VerificationRoutine, ShortRoutinesRefusalsAndCancels) {
    Point(0, 1, 0, 0, 0);
    EXPECT_EQ(Verifie("1,5"), (std::vector<std::string>{
                                  "CV1 : pas de trajectoire",
                                  "Aucun rapprochement à moins de 1,5 m",
                                  "Aucun croisement de lignes à moins de 0,3 m",
                                  "Vitesses de 3 à 25 m/s, sans saut de plus de 10 m/s",
                                  "Aucune sortie de la fenêtre",
                              }));

    // A distance that is none, cancelled settings and a cancelled check give no report.
    const std::size_t rapports = Demandes("Dialog").size();
    Reglages("loin");
    Cadre->pFenDesActive->Trt_Menu(CM_VERIFIERROUTINE);
    EXPECT_EQ(Statut(), "!!!! Vérification : valeur incorrecte (distance entre CV)");
    Reglages("-1");
    Cadre->pFenDesActive->Trt_Menu(CM_VERIFIERROUTINE);
    EXPECT_EQ(Statut(), "!!!! Vérification : valeur incorrecte (distance entre CV)");
    EXPECT_FLOAT_EQ(ParamVerification.DistanceMin, 1.5f);
    TInteractionSeam::QueueAnswer(IDCANCEL);
    Cadre->pFenDesActive->Trt_Menu(CM_VERIFIERROUTINE);
    Reglages(nullptr);
    TInteractionSeam::QueueAnswer(IDCANCEL);
    Cadre->pFenDesActive->Trt_Menu(CM_VERIFIERROUTINE);
    EXPECT_EQ(Statut(), "- Vérification annulée -");
    EXPECT_EQ(Demandes("Progress").back().caption, "Vérifier la routine");
    EXPECT_EQ(Demandes("Dialog").size(), rapports + 4);
    EXPECT_EQ(Demandes("Dialog").back().text, "BD_PARAMVERIFICATION");
}

} // namespace
