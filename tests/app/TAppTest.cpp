#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/Globals.h"
#include "app/TApp.h"
#include "editor/TFenCadre2.h"
#include "editor/TFenDessin.h"
#include "model/Routine.h"
#include "platform/owl/TTabControl.h"
#include "platform/win/Interaction.h"
#include "platform/win/WinConst.h"

namespace {

class Application : public ::testing::Test {
protected:
    void SetUp() override {
        ReinitialiseRoutine();
        TFenDessin::ReinitialiseEdition();
    }
    void TearDown() override { Globals = TGlobals(); }
};

TEST_F(Application, InitMainWindowMakesTheEditorTheMainWindow) {
    Globals.bActive = 1;
    Globals.bInitialized = 1;
    TApp app;
    app.InitMainWindow();

    ASSERT_NE(app.pFenCadreEditeur, nullptr);
    EXPECT_EQ(app.GetMainWindow(), app.pFenCadreEditeur);
    EXPECT_EQ(app.pFenCadreEditeur->GetCaption(), "Dessin Trajectoires");
    EXPECT_EQ(app.pFenCadreEditeur->GetMenuState(334), MF_CHECKED);
    EXPECT_EQ(pFenDes0, app.pFenCadreEditeur->TabFenDessin[0]);
    EXPECT_EQ(Globals.hInstance, &app);
    EXPECT_EQ(Globals.pDemo, nullptr);
    EXPECT_EQ(Globals.bActive, 0);
    EXPECT_EQ(Globals.bInitialized, 0);
}

TEST_F(Application, IdleCallsContinueOnlyWhileAScenePlays) {
    struct Cas {
        int32 actif;
        int32 initialise;
        bool encore;
    };
    TApp app;
    for (const Cas& c :
         {Cas{0, 0, false}, Cas{1, 0, false}, Cas{0, 1, false}, Cas{1, 1, true}, Cas{2, 1, false}}) {
        Globals.bActive = c.actif;
        Globals.bInitialized = c.initialise;
        EXPECT_EQ(app.IdleAction(0), c.encore) << c.actif << " " << c.initialise;
    }
}

TEST_F(Application, OwlMainRunsTheEditorUntilTheCloseIsConfirmed) {
    bool visible = false;
    bool refusee = false;
    QSize taille;
    std::vector<std::string> onglets;
    QTimer::singleShot(0, [&] {
        auto* cadre = static_cast<TFenCadre2*>(TApplication::GetApplication()->GetMainWindow());
        visible = cadre->IsWindowVisible();
        taille = cadre->GetHandle()->size();
        for (int i = 0; i < cadre->Onglets->GetCount(); ++i)
            onglets.push_back(cadre->Onglets->GetItemText(i));
        TInteractionSeam::QueueAnswer(IDCANCEL);
        refusee = !cadre->Close() && cadre->IsWindowVisible();
        TInteractionSeam::QueueAnswer(IDOK);
        cadre->Close();
    });
    char nom[] = "voltige";
    char* arguments[] = {nom, nullptr};

    EXPECT_EQ(OwlMain(1, arguments), 0);

    EXPECT_TRUE(visible);
    // 600 x 600, widened if the tool bar needs more.
    EXPECT_GE(taille.width(), 600);
    EXPECT_EQ(taille.height(), 600);
    EXPECT_EQ(onglets, (std::vector<std::string>{"1 - ", "2 - "}));
    EXPECT_TRUE(refusee);
    int questions = 0;
    for (const TInteractionSeam::TRecord& r : TInteractionSeam::Records())
        questions += r.text == "Fermeture Définitive ?";
    EXPECT_EQ(questions, 2);
    EXPECT_EQ(pFenDes0, nullptr);
}

} // namespace
