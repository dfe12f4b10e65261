#include <QAction>
#include <QKeySequence>
#include <QToolButton>

#include "FenDemoFixture.h"
#include "platform/owl/TControlBar.h"
#include "platform/owl/TGadget.h"
#include "resources/MenuDemo.h"

namespace {

using BarreOutilsDemo = FenDemoFixture;

// Whatever start time the user types, every gadget of the tool bar stays on the bar at the size the
// frame opens with: nothing moves to the bar's overflow menu.
TEST_F(BarreOutilsDemo, EveryStartTimeLeavesTheWholeBarShownAtTheOpeningSize) {
    EXIGER_FENETRES_OPENGL();
    Montrer();
    const QWidget* barre = Cadre->pBarreOutils->GetHandle();
    const int largeurFenetre = Cadre->GetWindowRect().Width();
    for (const char* temps : {"0", "1000", "123456", "-1000000000"}) {
        TInteractionSeam::QueueText(temps);
        Commande(CM_TEMPSDEBUT);
        QApplication::processEvents();
        ASSERT_EQ(Cadre->pGadgetDebut->GetText(), temps);
        EXPECT_EQ(Cadre->GetWindowRect().Width(), largeurFenetre) << temps;
        for (TGadget* g : Cadre->pBarreOutils->GetGadgets()) {
            const QWidget* w = g->GetHandle();
            EXPECT_TRUE(w->isVisible()) << temps;
            EXPECT_LE(w->geometry().right(), barre->width()) << temps;
        }
        // One row: the bar has not had to wrap.
        const int milieu = Cadre->pBarreOutils->GetGadgets().front()->GetHandle()->geometry().center().y();
        for (TGadget* g : Cadre->pBarreOutils->GetGadgets())
            EXPECT_TRUE(g->GetHandle()->geometry().contains(g->GetHandle()->geometry().center().x(), milieu)) << temps;
    }
    if (qEnvironmentVariableIsSet("VOLTIGE_GRAB_DIR"))
        Cadre->GetHandle()->grab().save(qEnvironmentVariable("VOLTIGE_GRAB_DIR") + "/demo-barre.png");
}

} // namespace

namespace {

using ClavierDemo = FenDemoFixture;

// The command a key of the window's keyboard gives.
QAction* Touche(QWidget* fenetre, const char* touche) {
    for (QAction* a : fenetre->findChildren<QAction*>())
        if (a->shortcut() == QKeySequence(QString::fromLatin1(touche)))
            return a;
    return nullptr;
}

// The keys of a media player: Space plays and pauses in turn, Home and End go to the start and
// the end, the arrows step, + and - change the speed.
TEST_F(ClavierDemo, PlaybackKeysDoWhatTheirCommandsDo) {
    Ouvrir();
    EXIGER_SCENE();
    QWidget* fenetre = Cadre->GetHandle();
    const auto appuie = [&](const char* touche) {
        QAction* a = Touche(fenetre, touche);
        ASSERT_NE(a, nullptr) << touche;
        a->trigger();
    };
    appuie("Space");
    EXPECT_EQ(Demo().Mode, ModeAvant);
    appuie("Space");
    EXPECT_EQ(Demo().Mode, ModePause);
    appuie("Right");
    EXPECT_EQ(Demo().Mode, ModePasAvant);
    appuie("Left");
    EXPECT_EQ(Demo().Mode, ModePasArriere);
    appuie("Space");
    appuie("+");
    EXPECT_EQ(Demo().Vitesse, 8);
    appuie("-");
    appuie("-");
    EXPECT_EQ(Demo().Vitesse, 12);
    appuie("End");
    EXPECT_EQ(Demo().Mode, ModePause);
    EXPECT_EQ(Demo().T, uint32(Demo().TempsFin) - 1);
    EXPECT_EQ(Cadre->pGadgetT->GetText(), "T = " + std::to_string(uint32(Demo().TempsFin) - 1));
    appuie("Home");
    EXPECT_EQ(Demo().Mode, ModeDebut);
}

} // namespace
