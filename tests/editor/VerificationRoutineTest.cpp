#include <QListWidget>

#include <string>
#include <vector>

#include "elements/TArc.h"
#include "model/Routine.h"
#include "platform/owl/TDialog.h"
#include "platform/owl/TListBox.h"
#include "resources/BD_VERIFICATION.h"
#include "resources/Commandes.h"
#include "tests/editor/FichiersFixture.h"

namespace {

constexpr float Pi = 3.14159265f;

class VerificationRoutine : public FichiersFixture {
protected:
    // Kites 1 and 2 cross at the centre at 100, on sheet 2; kite 3 climbs on sheet 1 and flies a
    // loop anticlockwise on sheet 3, out of their way.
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

    // Runs the command with the distance typed; the report's lines, and the script's choices made
    // in it as the user makes them, by selecting lines.
    std::vector<std::string> Verifie(const char* distance, const std::vector<int>& choix = {},
                                     const std::function<void()>& apresChoix = {}) {
        std::vector<std::string> lignes;
        TInteractionSeam::QueueText(distance);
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
        Verifie("10", {4, 2, 0}, [&] { vus.emplace_back(Cadre->pFenDesActive, TFenDessin::pEltCourant); });
    EXPECT_EQ(lignes, (std::vector<std::string>{
                          "CV1 : aucune vrille",
                          "CV2 : aucune vrille",
                          "CV3 : +1 vrille",
                          "Rapprochements à moins de 10 :",
                          "CV1 - CV2 à 0.0 : t = 100, feuille 2",
                      }));
    // The approach shows kite 1's element of that moment on its sheet, the twist the arc that
    // closed the loop; a line without element changes nothing.
    EXPECT_EQ(vus, (std::vector<std::pair<TFenDessin*, TElt*>>{
                       {Feuille(2), Croisement}, {Feuille(3), Boucle}, {Feuille(3), Boucle}}));
    EXPECT_EQ(Cadre->Onglets->GetSel(), 2);
    EXPECT_EQ(Demandes("InputDialog").back().caption, "Vérifier la routine");
    EXPECT_EQ(Demandes("Dialog").back().text, "BD_VERIFICATION");
    EXPECT_EQ(Statut(), "- Vérification de la routine -");
    // Checking and looking change nothing of the routine.
    EXPECT_FALSE(RoutineModifiee());

    // No distance asked for, no approach.
    EXPECT_EQ(Verifie("0").back(), "Aucun rapprochement à moins de 0");
}

TEST_F(VerificationRoutine, ShortRoutinesRefusalsAndCancels) {
    Point(0, 1, 0, 0, 0);
    EXPECT_EQ(Verifie("10"),
              (std::vector<std::string>{"CV1 : pas de trajectoire", "Aucun rapprochement à moins de 10"}));

    // A distance that is none, a cancelled question and a cancelled check give no report.
    const std::size_t rapports = Demandes("Dialog").size();
    TInteractionSeam::QueueText("loin");
    Cadre->pFenDesActive->Trt_Menu(CM_VERIFIERROUTINE);
    EXPECT_EQ(Statut(), "!!!! Vérification : distance incorrecte");
    TInteractionSeam::QueueText("");
    Cadre->pFenDesActive->Trt_Menu(CM_VERIFIERROUTINE);
    TInteractionSeam::QueueText("10");
    TInteractionSeam::QueueAnswer(IDCANCEL);
    Cadre->pFenDesActive->Trt_Menu(CM_VERIFIERROUTINE);
    EXPECT_EQ(Statut(), "- Vérification annulée -");
    EXPECT_EQ(Demandes("Progress").back().caption, "Vérifier la routine");
    EXPECT_EQ(Demandes("Dialog").size(), rapports);
}

} // namespace
