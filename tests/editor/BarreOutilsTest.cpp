#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

#include "editor/TFenCadre2.h"
#include "editor/TFenDessin.h"
#include "model/Routine.h"
#include "platform/owl/TControlBar.h"
#include "platform/owl/TGadget.h"
#include "platform/owl/TTextGadget.h"
#include "platform/win/WinConst.h"
#include "resources/RegisterResources.h"

namespace {

// The editor as the program opens it: whatever link the synchronisation field shows, every gadget
// of the tool bar stays on the bar, at the size the frame opens with.
TEST(BarreOutilsEditeur, EveryLinkShownLeavesTheWholeBarShownAtTheOpeningSize) {
    RegisterResources();
    ReinitialiseRoutine();
    TFenDessin::ReinitialiseEdition();
    auto cadre = std::make_unique<TFenCadre2>(nullptr);
    cadre->AssignMenu("MNU2");
    cadre->Create();
    cadre->Show(SW_SHOW);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(cadre->GetHandle()));
    const QWidget* barre = cadre->ControlBar->GetHandle();
    const int largeur = cadre->GetWindowRect().Width();
    for (const char* texte : {" / ", "12/345", "12000/360000", "999999/9999999"}) {
        cadre->GadgetSynchro->SetText(texte);
        QApplication::processEvents();
        EXPECT_EQ(cadre->GetWindowRect().Width(), largeur) << texte;
        for (TGadget* g : cadre->ControlBar->GetGadgets()) {
            EXPECT_TRUE(g->GetHandle()->isVisible()) << texte;
            EXPECT_LE(g->GetHandle()->geometry().right(), barre->width()) << texte;
        }
        // One row: the bar has not had to wrap.
        const int milieu = cadre->ControlBar->GetGadgets().front()->GetHandle()->geometry().center().y();
        for (TGadget* g : cadre->ControlBar->GetGadgets())
            EXPECT_TRUE(g->GetHandle()->geometry().contains(g->GetHandle()->geometry().center().x(), milieu)) << texte;
        if (qEnvironmentVariableIsSet("VOLTIGE_GRAB_DIR"))
            cadre->GetHandle()->grab().save(qEnvironmentVariable("VOLTIGE_GRAB_DIR") + "/editeur-barre-" +
                                            QString::number(std::strlen(texte)) + ".png");
    }
    ReinitialiseRoutine();
}

} // namespace
