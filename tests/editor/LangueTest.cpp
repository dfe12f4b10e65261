#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FrameFixture.h"
#include "platform/owl/Langue.h"
#include "platform/owl/TFrameWindow.h"
#include "platform/win/Interaction.h"
#include "resources/Commandes.h"
#include "tests/editor/TextesAnglais.h"

namespace {

class LangueMenu : public FrameFixture {
protected:
    void SetUp() override {
        GardeLangue("");
        FrameFixture::SetUp();
    }
    void TearDown() override {
        FrameFixture::TearDown();
        GardeLangue("");
    }
    bool Coche(unsigned id) const { return Cadre->GetMenuState(id) == MF_CHECKED; }
};

// "Langue" keeps the choice for the next start and says so; the texts of this run stay.
TEST_F(LangueMenu, TheChoiceIsKeptForTheNextStartAndTheRunningTextsStay) {
    EXPECT_TRUE(Coche(CM_LANGUEFR));
    EXPECT_FALSE(Coche(CM_LANGUEEN));

    Cadre->EvCommand(CM_LANGUEEN);
    EXPECT_EQ(LangueGardee(), "en");
    EXPECT_EQ(LangueInterface(), "fr");
    EXPECT_TRUE(Coche(CM_LANGUEEN));
    EXPECT_FALSE(Coche(CM_LANGUEFR));
    ASSERT_EQ(TInteractionSeam::Records().size(), 1u);
    EXPECT_EQ(TInteractionSeam::Records()[0].text, "Voltige sera en anglais à son prochain démarrage.");
    EXPECT_EQ(TInteractionSeam::Records()[0].caption, "Langue");
    EXPECT_EQ(Cadre->GetHandle()->findChild<QMenuBar*>()->actions().front()->text(), "&Fichier");

    TInteractionSeam::ClearRecords();
    Cadre->EvCommand(CM_LANGUEFR);
    EXPECT_EQ(LangueGardee(), "fr");
    EXPECT_TRUE(Coche(CM_LANGUEFR));
    EXPECT_FALSE(Coche(CM_LANGUEEN));
    EXPECT_TRUE(TInteractionSeam::Records().empty()) << "back to the texts shown, nothing to tell";
}

// Every menu of both windows, in English: no French word left, and no two items of a menu
// sharing their key.
TEST(LangueAnglaise, EveryMenuIsEnglishWithOneKeyPerItem) {
    RegisterResources();
    ChoisitLangueInterface("en");
    for (const char* nom : {"MNU2", "mnu"}) {
        TFrameWindow cadre(nullptr, "menus");
        ASSERT_TRUE(cadre.AssignMenu(nom));
        QMenuBar* barre = cadre.GetHandle()->findChild<QMenuBar*>();
        ASSERT_NE(barre, nullptr);
        VerifieMenuAnglais(barre->actions(), nom);
    }
    ChoisitLangueInterface("fr");
}

} // namespace
