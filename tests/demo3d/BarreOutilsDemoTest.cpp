#include <QToolBar>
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
    auto* barre = static_cast<QToolBar*>(Cadre->pBarreOutils->GetHandle());
    const int largeurFenetre = Cadre->GetWindowRect().Width();
    for (const char* temps : {"0", "1000", "123456", "-2147483648"}) {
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
        const auto* debordement = barre->findChild<QToolButton*>("qt_toolbar_ext_button");
        EXPECT_TRUE(!debordement || !debordement->isVisible()) << temps;
    }
    if (qEnvironmentVariableIsSet("VOLTIGE_GRAB_DIR"))
        Cadre->GetHandle()->grab().save(qEnvironmentVariable("VOLTIGE_GRAB_DIR") + "/demo-barre.png");
}

} // namespace
