#include <QWidget>

#include "FichiersFixture.h"
#include "elements/TPt.h"
#include "elements/TSegment.h"
#include "model/Routine.h"
#include "platform/win/Interaction.h"
#include "resources/Commandes.h"

namespace {

using NouveauQuitter = FichiersFixture;

// "Nouveau" settles unsaved changes as an opening does, then leaves an empty routine without a
// name on one sheet and its spare.
TEST_F(NouveauQuitter, NouveauAsksAboutUnsavedChangesThenStartsAnEmptyRoutine) {
    Point(0, 1, -80, 20, 0);
    Segment(0, 2, -20, 40, 100);
    Segment(0, 3, 40, 60, 200);
    Feuilles(3);
    FichierRoutine = Chemin("routine.rou");
    _FichierMusique = Chemin("musique.wav");
    Cadre->SetCaption("Dessin Trajectoires : routine.rou");
    MarqueModification();

    TInteractionSeam::QueueAnswer(IDCANCEL);
    Feuille(1)->Trt_Menu(CM_NOUVEAU);
    EXPECT_EQ(TabLElt[0].nbNoeud(), 3);
    EXPECT_EQ(FichierRoutine, Chemin("routine.rou"));

    TInteractionSeam::QueueAnswer(IDNO);
    Feuille(1)->Trt_Menu(CM_NOUVEAU);
    EXPECT_EQ(TabLElt[0].nbNoeud(), 0);
    EXPECT_EQ(nbCV, 1);
    EXPECT_EQ(Cadre->NbFeuilles, 2);
    EXPECT_EQ(Cadre->pFenDesActive, Cadre->TabFenDessin[0]);
    EXPECT_TRUE(FichierRoutine.empty());
    EXPECT_TRUE(_FichierMusique.empty());
    EXPECT_EQ(Cadre->GetCaption(), "Dessin Trajectoires");
    EXPECT_FALSE(RoutineModifiee());
    // Nothing to ask about the second time.
    const std::size_t questions = TInteractionSeam::Records().size();
    Feuille(1)->Trt_Menu(CM_NOUVEAU);
    EXPECT_EQ(TInteractionSeam::Records().size(), questions);
}

// "Quitter" closes the editor as its window's close button does, after the same question.
TEST_F(NouveauQuitter, QuitterAsksAsTheCloseButtonDoes) {
    TInteractionSeam::QueueAnswer(IDCANCEL);
    Feuille(1)->Trt_Menu(CM_QUITTER);
    ASSERT_EQ(Demandes("MessageBox").size(), 1u);
    EXPECT_EQ(Demandes("MessageBox")[0].text, "Fermeture Définitive ?");
    EXPECT_TRUE(Cadre->GetHandle()->isVisible());
    TInteractionSeam::QueueAnswer(IDOK);
    Feuille(1)->Trt_Menu(CM_QUITTER);
    EXPECT_FALSE(Cadre->GetHandle()->isVisible());
}

} // namespace
