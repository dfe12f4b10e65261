#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <filesystem>
#include <string>
#include <vector>

#include "FichiersFixture.h"
#include "platform/owl/TRecentFiles.h"
#include "resources/Commandes.h"

// The recent routines at the end of the file menu: kept as the routines are opened and saved,
// chosen from there, and a vanished one said and dropped.
namespace {

class RoutinesRecentes : public FichiersFixture {
protected:
    // The frame shows the list it finds as it opens.
    void SetUp() override {
        Oublie();
        FichiersFixture::SetUp();
    }
    void TearDown() override {
        Oublie();
        FichiersFixture::TearDown();
    }
    static void Oublie() {
        for (const std::string& f : TRecentFiles::List())
            TRecentFiles::Remove(f);
    }

    QMenu* MenuFichier() const {
        for (QAction* a : static_cast<QMainWindow*>(Cadre->GetHandle())->menuBar()->actions())
            if (a->text() == "&Fichier")
                return a->menu();
        return nullptr;
    }
    // The popup's entries as shown, or "absent" when the file menu does not end with it.
    std::vector<std::string> Entrees() const {
        const QList<QAction*> items = MenuFichier()->actions();
        if (items.isEmpty() || !items.back()->menu() || items.back()->text() != "Routines &récentes")
            return {"absent"};
        std::vector<std::string> textes;
        for (QAction* a : items.back()->menu()->actions())
            textes.push_back(a->text().toStdString());
        return textes;
    }
    void Choisit(int i) { MenuFichier()->actions().back()->menu()->actions().at(i)->trigger(); }
};

TEST_F(RoutinesRecentes, SavedAndOpenedRoutinesComeFirstAndOpenFromTheMenu) {
    ASSERT_NE(MenuFichier(), nullptr);
    EXPECT_EQ(Entrees(), std::vector<std::string>{});
    EXPECT_FALSE(MenuFichier()->actions().back()->menu()->isEnabled());

    Point(0, 1, -80, 50, 0);
    Segment(0, 1, -40, 50, 100);
    const std::string a = Chemin("a.rou"), b = Chemin("b.rou");
    TInteractionSeam::QueueText(a);
    Cadre->EvCommand(CM_ENREGISTRERSOUS);
    TInteractionSeam::QueueText(b);
    Cadre->EvCommand(CM_ENREGISTRERSOUS);
    EXPECT_EQ(Entrees(), (std::vector<std::string>{"&1 " + b, "&2 " + a}));

    TInteractionSeam::QueueText(a);
    Cadre->EvCommand(CM_OUVRIR);
    EXPECT_EQ(Entrees(), (std::vector<std::string>{"&1 " + a, "&2 " + b}));

    Choisit(1);
    EXPECT_EQ(FichierRoutine, b);
    EXPECT_EQ(TabLElt[0].nbNoeud(), 2);
    EXPECT_EQ(Entrees(), (std::vector<std::string>{"&1 " + b, "&2 " + a}));

    std::filesystem::remove(a);
    TInteractionSeam::Reset();
    Choisit(1);
    ASSERT_EQ(TInteractionSeam::Records().size(), 1u);
    EXPECT_EQ(TInteractionSeam::Records()[0].text,
              "Impossible d'ouvrir « " + a + " » : ce fichier n'existe pas.");
    EXPECT_EQ(FichierRoutine, b);
    EXPECT_EQ(Entrees(), std::vector<std::string>{"&1 " + b});
}

} // namespace
