#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FrameFixture.h"
#include "platform/owl/Langue.h"
#include "platform/owl/TDialog.h"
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

// Every dialog template and property bar, in English: no French word left, and every text within
// its control at the template's own size.
TEST(LangueAnglaise, EveryTemplateIsEnglishAndEachTextFitsItsControl) {
    RegisterResources();
    ChoisitLangueInterface("en");
    TWindow parent(nullptr, "parent");
    parent.Attr.W = 1200;
    parent.Attr.H = 400;
    parent.Create();
    for (const char* nom : {"BD_FEUILLE", "BD_COLLER", "BD_INSERERFIC", "BD_VERIFICATION", "BD_PARAMVERIFICATION",
                            "BD_TERRAIN", "BD_PT", "BD_SEGMENT", "BD_SEGREVO", "BD_AXEL", "BD_ROT", "BD_ARC",
                            "BD_ARCREVO", "BD_STOP", "BD_POSE2", "BD_ALLERA", "BD_FIGURE"}) {
        TDialog dialogue(&parent, nom);
        dialogue.Create();
        QWidget* fenetre = dialogue.GetHandle();
        const QString titre = fenetre->windowTitle();
        EXPECT_TRUE(FrancaisDans(titre).isEmpty()) << nom << ": " << titre.toStdString();
        // The placeholders of the bars' buttons are replaced by the element's own text.
        VerifieControlesAnglais(*fenetre, nom, {"DroiteGauche", "TypeArc", "TypePosé", "Transformation"});
    }
    ChoisitLangueInterface("fr");
}

// The editor's window in English, the timeline shown: no French word in its titles, labels,
// buttons, tips or actions.
class LangueFenetre : public FrameFixture {
protected:
    void SetUp() override {
        ChoisitLangueInterface("en");
        FrameFixture::SetUp();
    }
    void TearDown() override {
        FrameFixture::TearDown();
        ChoisitLangueInterface("fr");
    }
};

TEST_F(LangueFenetre, TheEditorsWindowAndItsTimelineAreEnglish) {
    // The timeline's state is kept across runs: it goes back as it was.
    const bool cachee = Cadre->GetMenuState(CM_CHRONOLOGIE) != MF_CHECKED;
    if (cachee)
        Cadre->EvCommand(CM_CHRONOLOGIE);
    QApplication::processEvents();
    QWidget* fenetre = Cadre->GetHandle();
    QStringList textes{fenetre->windowTitle()};
    for (const QWidget* w : fenetre->findChildren<QWidget*>()) {
        textes << w->toolTip();
        if (const auto* l = qobject_cast<const QLabel*>(w))
            textes << l->text();
        else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            textes << b->text();
        else if (const auto* c = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                textes << c->itemText(i);
    }
    for (const QAction* a : fenetre->findChildren<QAction*>())
        textes << a->text() << a->toolTip();
    for (const QString& t : textes)
        EXPECT_TRUE(FrancaisDans(t).isEmpty())
            << t.toStdString() << " holds " << FrancaisDans(t).join(", ").toStdString();
    if (cachee)
        Cadre->EvCommand(CM_CHRONOLOGIE);
}

} // namespace
