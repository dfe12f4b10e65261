/*
 * Provokes refusals from Sett2 and a timing warning from CalculV, then compares the frame's status
 * line with the exact text. The frame is constructed but not created or shown, since only the text
 * held by its status bar is read. The messages quote element numbers, which follow the order of
 * creation, so the order of the Ajoute calls is part of the test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/TFenCadre2.h"
#include "editor/TFenDessin.h"
#include "model/Routine.h"
#include "platform/owl/TStatusBar.h"
#include "platform/win/Interaction.h"
#include "tests/elements/EltsEssai.h"

// Refusals and timing warnings reach the editor's status line with their exact text.
class EltMessages : public ::testing::Test {
protected:
    void SetUp() override {
        ReinitialiseRoutine();
        TFenDessin::ReinitialiseEdition();
        TElt::NbElt = 0;
        Cadre = std::make_unique<TFenCadre2>(nullptr);
        Cadre->AddFeuille();
    }
    void TearDown() override {
        // The elements were built on the frame's sheets, so the routine is emptied while the frame
        // still exists.
        ReinitialiseRoutine();
        Cadre.reset();
    }
    // Kites count from 0 but sheets from 1, hence the feuille - 1.
    TEltEssai* Ajoute(int cv, int feuille, int contrainte, float t = 0.0f) {
        auto* e =
            new TEltEssai(TPoint(0, 0), Cadre->TabFenDessin[feuille - 1], &TabLElt[cv], contrainte, 10.0f);
        e->Sett2Param(t);
        TabLElt[cv].Append(e);
        return e;
    }
    std::string Statut() const { return Cadre->StatusBar->GetText(); }

    std::unique_ptr<TFenCadre2> Cadre;
};

TEST_F(EltMessages, EachRefusalAndWarningHasItsText) {
    TEltEssai* d0 = Ajoute(0, 1, ContrainteTemps);        // 0
    TEltEssai* pere = Ajoute(0, 1, ContrainteTemps, 500); // 1
    TEltEssai* ailleurs = Ajoute(0, 2, ContrainteTemps);  // 2
    Ajoute(2, 1, ContrainteTemps);                        // 3
    TEltEssai* cv2 = Ajoute(2, 1, ContrainteVConstante);  // 4
    Ajoute(3, 1, ContrainteTemps);                        // 5
    TEltEssai* cv3a = Ajoute(3, 1, ContrainteVConstante); // 6
    TEltEssai* cv3b = Ajoute(3, 1, ContrainteVConstante); // 7
    TEltEssai* tard = Ajoute(0, 1, ContrainteTemps, 100); // 8
    // Gives pere a child from kite 3, which is what makes the later request of cv3b a duplicate.
    ASSERT_TRUE(cv3a->Sett2(pere, 1));

    EXPECT_FALSE(d0->Sett2(cv2, 2));
    EXPECT_EQ(Statut(), "!!!! Element N°0 : Synchro impossible :  N°CV trop faible");
    EXPECT_FALSE(cv2->Sett2(ailleurs, 2));
    EXPECT_EQ(Statut(), "!!!! Element N°4 : Synchro impossible : pas sur la même feuille");
    EXPECT_FALSE(cv3b->Sett2(pere, 1));
    EXPECT_EQ(Statut(), "!!!! Impossible :CV déjà synchro / cet élément");
    // Fills the whole child table with an element of kite 3: cv2, of kite 2, is then refused for
    // lack of room and not as a duplicate.
    for (TElt*& f : pere->Fils)
        f = cv3a;
    EXPECT_FALSE(cv2->Sett2(pere, 1));
    EXPECT_EQ(Statut(), "!!!! Synchro impossible : trop de CV fils");
    for (TElt*& f : pere->Fils)
        f = nullptr;
    // Restores the one real link, made by cv3a above.
    pere->Fils[0] = cv3a;

    // Without the element of sheet 2, element 8 (ending at 100) follows element 1 (ending at 500).
    TabLElt[0].Supprime(ailleurs);
    tard->CalculV();
    EXPECT_EQ(Statut(), "!!!! Erreur possible élément N°8 : t2<t1");
    // Four refusals and one warning; the accepted Sett2 of cv3a adds no beep.
    EXPECT_EQ(TInteractionSeam::CountBeeps(), 5);
}
