#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "editor/TFenDessin.h"
#include "model/Routine.h"
#include "platform/owl/TTextGadget.h"
#include "resources/Commandes.h"
#include "tests/editor/FichiersFixture.h"

// The music's name in the status bar follows the routine: chosen, undone, redone, opened, new.

namespace {

class MusiqueAffichee : public FichiersFixture {
protected:
    std::string Texte() const { return Cadre->GadgetMusique->GetText(); }
    // The field as the user sees it.
    std::string Vu() const {
        return static_cast<QLabel*>(Cadre->GadgetMusique->GetHandle())->text().toStdString();
    }
};

TEST_F(MusiqueAffichee, TheStatusBarNamesTheMusicTheRoutineHasNow) {
    EXPECT_EQ(Vu(), "Pas de musique");
    Point(0, 1, -90, 10, 0);

    TInteractionSeam::QueueText(Chemin("valse.wav"));
    Cadre->EvCommand(CM_MUSIQUE);
    EXPECT_EQ(Vu(), "Musique : valse.wav");
    Cadre->EvCommand(CM_ANNULER);
    EXPECT_EQ(Vu(), "Pas de musique");
    Cadre->EvCommand(CM_RETABLIR);
    EXPECT_EQ(Vu(), "Musique : valse.wav");

    // A click on the field chooses the music, as the command does.
    TInteractionSeam::QueueText(Chemin("une musique au nom bien trop long pour tenir.ogg"));
    QTest::mouseClick(Cadre->GadgetMusique->GetHandle(), Qt::LeftButton);
    EXPECT_EQ(Vu(), "Musique : une musique au nom bien trop lon…");
    EXPECT_EQ(_FichierMusique, Chemin("une musique au nom bien trop long pour tenir.ogg"));

    const std::string routine = Chemin("bolero.rou");
    Ecrit(routine, "MUSIQUE   /musiques/boléro.flac \nTEAM   1 \nPOINT   \t0\t0\t2\t1\t0\t\t-80  10\t\t0.4\t\t\n");
    Feuille(1)->OuvrirRoutine(routine);
    EXPECT_EQ(Vu(), "Musique : boléro.flac");

    Feuille(1)->Nouveau();
    EXPECT_EQ(Vu(), "Pas de musique");
    EXPECT_EQ(Texte(), Vu());
}

} // namespace
