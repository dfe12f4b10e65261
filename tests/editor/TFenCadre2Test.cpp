/*
 * Exercises the editor's main window, Cadre: its tool bar, menu and layout, its sheets and their
 * tabs, and the way commands reach their handlers. Tests build on FrameFixture, which supplies
 * Cadre along with the helpers Feuille, Ajoute, Labels and Numeros. A typical test adds elements
 * to kites, sends a command or clicks a widget, then compares the sheet numbers, tab labels,
 * active sheet and status text. Modal questions go through TInteractionSeam, so an answer is
 * queued before the command that asks, and the records are read afterwards. Sheets, kites and the
 * selection are partly held in globals and statics such as pFenDes0, nbCV, TabLElt and
 * TFenDessin::pEltSel, which the tests set directly.
 */
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <map>
#include <tuple>

#include "FrameFixture.h"
#include "editor/TFenListe.h"
#include "platform/owl/MenuResource.h"
#include "platform/owl/TButtonGadget.h"
#include "platform/owl/TControlBar.h"
#include "platform/owl/TScroller.h"
#include "platform/owl/TSeparatorGadget.h"
#include "platform/owl/TStatusBar.h"
#include "platform/owl/TTextGadget.h"
#include "platform/win/Interaction.h"
#include "resources/Commandes.h"

namespace {

using TFrame = FrameFixture;

TEST_F(TFrame, StartsWithSheetOneActiveAndASpareSheet) {
    EXPECT_EQ(Cadre->GetCaption(), "Dessin Trajectoires");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"1 - ", "2 - "}));
    EXPECT_EQ(Numeros(), (std::vector<int>{1, 2}));
    EXPECT_EQ(Cadre->pFenDesActive, Feuille(1));
    EXPECT_EQ(pFenDes0, Feuille(1));
    EXPECT_EQ(Cadre->GetClientWindow(), Feuille(1));
    // Sheets are numbered from 1 but tabs are selected from 0, so sheet 1 goes with selection 0.
    // The tests below convert between the two in the same way.
    EXPECT_EQ(Cadre->Onglets->GetSel(), 0);
    EXPECT_TRUE(Feuille(1)->IsWindowVisible());
    EXPECT_FALSE(Feuille(2)->IsWindowVisible());
    EXPECT_EQ(nbCV, 1);
    // nbCV is 1 here, yet entry 3 of the kite table already has its number and colour: entries are
    // set up beyond the count in use.
    EXPECT_EQ(TabLElt[3].Num, 3);
    EXPECT_EQ(TabLElt[3].Couleur, TColor::LtGreen);
    EXPECT_EQ(Cadre->GadgetSynchro->GetText(), " / ");
}

// Reduces the bar to a list of numbers, so that one comparison checks the commands, their order
// and the place of the separators and the synchronisation field.
TEST_F(TFrame, ToolBarHoldsTheCommandsInOrder) {
    // Command ids; 0 for a 20-pixel separator, 1 for the synchronisation field.
    std::vector<unsigned> suite;
    for (TGadget* g : Cadre->ControlBar->GetGadgets()) {
        if (auto* b = dynamic_cast<TButtonGadget*>(g)) {
            EXPECT_EQ(b->GetType(), TButtonGadget::Command);
            EXPECT_TRUE(b->GetEnabled());
            suite.push_back(b->GetCommandId());
        } else if (auto* s = dynamic_cast<TSeparatorGadget*>(g)) {
            EXPECT_EQ(s->GetSize(), 20);
            suite.push_back(0);
        } else {
            // A gadget that is neither a button nor a separator must be the synchronisation field
            // itself, compared by address.
            EXPECT_EQ(g, Cadre->GadgetSynchro);
            suite.push_back(1);
        }
    }
    EXPECT_EQ(suite,
              (std::vector<unsigned>{250, 0,   301, 305, 309, 0,   307, 304, 306, 308, 0, 310, 312, 311,
                                     0,   330, 1,   331, 0,   333, 340, 0,   335, 0,   302, 0, 303, 0}));
    EXPECT_EQ(Cadre->GadgetSynchro->GetNumChars(), 5);
    EXPECT_EQ(Cadre->GadgetCoord->GetNumChars(), 10);
    EXPECT_EQ(Cadre->StatusBar->GadgetWithId(0), Cadre->GadgetCoord);
}

// The menu flattened: popups as (depth, text, 0), separators left out.
void Aplatit(const std::vector<TMenuItemResource>& items, int profondeur,
             std::vector<std::tuple<int, std::string, unsigned>>& sortie) {
    // Walks the tree depth first, so a popup comes just before its own items. "I&mprimer..." is
    // stored at depth 1, for example, and "&1 feuille par page" follows it at depth 2. A command
    // without a popup ends the recursion because its list is empty.
    for (const TMenuItemResource& item : items) {
        if (item.separator)
            continue;
        sortie.emplace_back(profondeur, item.text, item.id);
        Aplatit(item.popup, profondeur + 1, sortie);
    }
}

// Compares the whole flattened resource, so a missing, added, moved or renamed item fails, as does
// a changed id. "&Ajout CV" and "&Démo" stand at depth 0 with an id of their own: they are
// commands placed directly on the bar.
TEST_F(TFrame, MenuHoldsEveryCommandInTheOrderOfTheTable) {
    const std::vector<TMenuItemResource>* menu = FindMenuResource("mnu2");
    // The pointer is dereferenced just below, so the test must stop here when no menu is found.
    ASSERT_NE(menu, nullptr);
    std::vector<std::tuple<int, std::string, unsigned>> items;
    Aplatit(*menu, 0, items);
    const std::vector<std::tuple<int, std::string, unsigned>> attendus = {
        {0, "&Fichier", 0},
        {1, "Nou&veau", 368},
        {1, "&Ouvrir", 251},
        {1, "&Musique", 252},
        {1, "&Enregistrer sous...", 249},
        {1, "E&nregistrer", 250},
        {1, "Enregistrer &feuilles sous...", 260},
        {1, "Exporter le minutage (CSV)…", CM_EXPORTERMINUTAGE},
        {1, "Exporter les carnets des pilotes (PDF)…", CM_EXPORTERCARNETS},
        {1, "In&sérer fichier après feuille active ...", 261},
        {1, "Enregistrer &sélection dans figure", 254},
        {1, "&Insérer figure", 253},
        {1, "I&mprimer...", 0},
        {2, "&1 feuille par page", 256},
        {2, "&2 feuilles par page", 257},
        {2, "&4 feuilles par page", 258},
        {2, "&8 feuilles par page", 259},
        {1, "Aperçu a&vant impression…", 0},
        {2, "&1 feuille par page", 364},
        {2, "&2 feuilles par page", 365},
        {2, "&4 feuilles par page", 366},
        {2, "&8 feuilles par page", 367},
        {1, "&Mise en page...", 255},
        {1, "&Quitter", 369},
        {0, "&Construction", 0},
        {1, "&Segment", 301},
        {1, "&Arc", 305},
        {1, "&Dérapage", 309},
        {1, "&Posé", 307},
        {1, "A&xel", 304},
        {1, "&Stop", 306},
        {1, "&540", 308},
        {1, "&Rotation Révo", 310},
        {1, "Se&gment Révo", 312},
        {1, "Ar&c Révo", 311},
        {1, "Aller à", 320},
        {0, "S&ynchronisation", 0},
        {1, "&Ajouter Synchro", 330},
        {1, "&Supprimer Synchro", 331},
        {0, "&Edition", 0},
        {1, "&Annuler dernière action", 333},
        {1, "&Rétablir", 340},
        {1, "&Historique…", 341},
        {1, "&Copier", 336},
        {1, "Co&ller...", 337},
        {1, "&Insérer une feuille", 338},
        {1, "&Supprimer une feuille", 339},
        {1, "Ajouter un appel", CM_AJOUTERAPPEL},
        {0, "&Ajout CV", 302},
        {0, "&Démo", 303},
        {0, "&Options", 0},
        {1, "&Mise à jour permanente", 332},
        {1, "&Mise à jour partielle", 334},
        {1, "&Calcul temps", 335},
        {1, "Vérifier la routine", 350},
        {1, "Vérification continue", 352},
        {1, "Terrain…", 351},
        {1, "Zoom avant", 360},
        {1, "Zoom arrière", 361},
        {1, "Tout voir", 362},
        {1, "Taille normale", 363},
        {1, "Formes des figures", 372},
        {1, "Chronologie", 370},
        {1, "Langue", 0},
        {2, "Français", CM_LANGUEFR},
        {2, "English", CM_LANGUEEN},
    };
    EXPECT_EQ(items, attendus);

    // The comparison above reads the resource; this one reads the menu bar that Qt really built
    // from the frame.
    QStringList barre;
    for (QAction* a : static_cast<QMainWindow*>(Cadre->GetHandle())->menuBar()->actions())
        barre << a->text();
    EXPECT_EQ(barre, (QStringList{"&Fichier", "&Construction", "S&ynchronisation", "&Edition", "&Ajout CV",
                                  "&Démo", "&Options"}));
    // The two update modes exclude each other, and partial update is the one ticked at the start.
    // CommandsReachTheirHandlers switches to the other.
    EXPECT_EQ(Cadre->GetMenuState(CM_MAJPARTIELLE), MF_CHECKED);
    EXPECT_EQ(Cadre->GetMenuState(CM_MAJPERMANENTE), MF_UNCHECKED);

    // The usual file and edit shortcuts, shown beside their items.
    std::map<QString, QString> raccourcis;
    // The search goes through all descendants of the frame, and actions without a shortcut are
    // skipped. As whole maps are compared, a shortcut on an unexpected item fails just like a
    // missing one. The keys are the item texts with their ampersands.
    for (QAction* a : Cadre->GetHandle()->findChildren<QAction*>())
        if (!a->shortcut().isEmpty())
            raccourcis[a->text()] = a->shortcut().toString();
    EXPECT_EQ(raccourcis, (std::map<QString, QString>{
                              {"Nou&veau", "Ctrl+N"},
                              {"&Quitter", "Ctrl+Q"},
                              {"&Ouvrir", "Ctrl+O"},
                              {"E&nregistrer", "Ctrl+S"},
                              {"&Enregistrer sous...", "Ctrl+Shift+S"},
                              {"Zoom avant", "Ctrl++"},
                              {"Zoom arrière", "Ctrl+-"},
                              {"Tout voir", "Ctrl+9"},
                              {"Taille normale", "Ctrl+0"},
                              {"&Annuler dernière action", "Ctrl+Z"},
                              {"&Rétablir", "Ctrl+Shift+Z"},
                              {"&Copier", "Ctrl+C"},
                              {"Co&ller...", "Ctrl+V"}}));
}

// Triggers the action in the live menu instead of calling EvCommand, which also covers the link
// between the menu and the command handler.
TEST_F(TFrame, MenuCommandsReachTheActiveSheet) {
    QMenu* edition = nullptr;
    for (QAction* a : static_cast<QMainWindow*>(Cadre->GetHandle())->menuBar()->actions())
        if (a->text() == "&Edition")
            edition = a->menu();
    ASSERT_NE(edition, nullptr);
    for (QAction* a : edition->actions())
        if (a->text() == "&Insérer une feuille")
            a->trigger();
    // The frame starts with two sheets and sheet 1 active. The new sheet goes in after the active
    // one, so it becomes sheet 2 and the active sheet.
    EXPECT_EQ(Cadre->NbFeuilles, 3);
    EXPECT_EQ(Cadre->pFenDesActive, Feuille(2));
}

// Checks the vertical stack: tool bar, 31 pixels of tabs, a sheet twice as wide as it is high, the
// list pane, then the status bar. For a client width of 800, the sheet is 400 high and the list
// starts 400 pixels below the tabs.
TEST_F(TFrame, LayoutGivesEverySheetHalfItsWidthAndTheRestToTheListPane) {
    for (QSize taille : {QSize(800, 700), QSize(1000, 900), QSize(640, 300)}) {
        const QSize client = Redimensionne(taille.width(), taille.height());
        const int w = client.width();
        const int haut = Cadre->ControlBar->GetHeight() + 31;
        EXPECT_EQ(Cadre->HautBarres, haut);
        EXPECT_EQ(Cadre->LargeurClient, w);
        // HautListe covers the sheet and the list pane together, not the pane alone. That is why
        // half the width is taken off it below to get the height of the pane.
        EXPECT_EQ(Cadre->HautListe, client.height() - Cadre->StatusBar->GetHeight() - haut);
        // The tab row overhangs the client area by 2 pixels on each side, hence x = -2 and a width
        // of w + 4.
        EXPECT_EQ(Cadre->Onglets->GetHandle()->geometry(),
                  QRect(-2, Cadre->ControlBar->GetHeight(), w + 4, 31));
        // Hidden sheets are laid out as well as the active one, so they have the right geometry
        // when their tab is chosen.
        for (int num = 1; num <= Cadre->NbFeuilles; ++num)
            EXPECT_EQ(Feuille(num)->GetHandle()->geometry(), QRect(0, haut, w, w / 2))
                << w << " sheet " << num;
        // In the lowest window, half the width can exceed the height left: a width of 640 gives a
        // sheet 320 high in a window of 300. The height of the pane is then held at 0 and never
        // goes negative.
        EXPECT_EQ(Cadre->pFenListe->GetHandle()->geometry(),
                  QRect(0, haut + w / 2, w, std::max(0, Cadre->HautListe - w / 2)))
            << w;
    }
}

TEST_F(TFrame, InsertingAfterSheetOneRenumbersTheFollowingSheets) {
    // Kept to prove that the old sheet 2 is the same object under number 3, and was not replaced
    // by a new one.
    TFenDessin* ancienne2 = Feuille(2);
    // The arguments of Ajoute are the kite's index from 0, the sheet's number from 1 and the time.
    // The last time of kite 0 on sheet 1 is 500, which gives the label "1 - 500" below.
    Ajoute(0, 1, 0);
    Ajoute(0, 1, 500);
    Cadre->EvCommand(CM_INSEREFEUILLE);

    EXPECT_EQ(Cadre->NbFeuilles, 3);
    EXPECT_EQ(Numeros(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Feuille(3), ancienne2);
    EXPECT_EQ(Cadre->pFenDesActive, Feuille(2));
    EXPECT_EQ(Cadre->GetClientWindow(), Feuille(2));
    EXPECT_EQ(Cadre->Onglets->GetSel(), 1);
    EXPECT_TRUE(Feuille(2)->IsWindowVisible());
    EXPECT_FALSE(Feuille(1)->IsWindowVisible());
    EXPECT_FALSE(Feuille(3)->IsWindowVisible());
    EXPECT_EQ(Labels(), (std::vector<std::string>{"1 - 500", "2 - ", "3 - "}));
    // The new sheet takes its place and size at once, without waiting for the window to be
    // resized.
    EXPECT_EQ(Feuille(2)->GetHandle()->geometry(), Feuille(1)->GetHandle()->geometry());
}

// A label is the sheet number, a dash and the time of kite 0's last element on that sheet. Sheets
// without an element of kite 0 keep an empty time.
TEST_F(TFrame, TabsShowTheEndTimeOfKiteZeroOnEachSheet) {
    Cadre->AddFeuille();
    Cadre->AddFeuille();
    Cadre->AddFeuille();
    Ajoute(0, 1, 0);
    Ajoute(0, 1, 300);
    Ajoute(0, 3, 900);
    // The time is cut to a whole number, not rounded: 1234.9 shows as 1234.
    Ajoute(0, 3, 1234.9f);
    // Another kite on sheet 2 does not give it a time.
    nbCV = 2;
    Ajoute(1, 1, 0);
    Ajoute(1, 2, 700);

    Feuille(1)->MetAJourOnglets();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"1 - 300", "2 - ", "3 - 1234", "4 - ", "5 - "}));
    EXPECT_EQ(Feuille(1)->TempsFinFeuille, 300);
    EXPECT_EQ(Feuille(3)->TempsFinFeuille, 1234);

    // From a sheet past kite 0's last element: numbers only from there on.
    Cadre->SetLabelOnglet("x", 3);
    Feuille(4)->MetAJourOnglets();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"1 - 300", "2 - ", "3 - 1234", "4 - ", "5 - "}));
}

// One deletion to try. active and supprimee are sheet numbers from 1, taken before the deletion;
// labels lists the tabs expected after it.
struct CasSuppression {
    int active;
    int supprimee;
    int nouvelleActive; // number after the deletion
    std::vector<std::string> labels;
};

// Runs the test body below once per case, each time on a frame set up by FrameFixture.
class SupprFeuilleTest : public FrameFixture, public ::testing::WithParamInterface<CasSuppression> {};

// Two sheets are added to the two at the start, so four become three. When sheet 2 goes, kite 0
// has 100 on sheet 1, 200 twice on sheet 2 and 300 on sheet 3. The elements at 100 and 300 remain,
// and sheet 3 becomes sheet 2, hence "1 - 100", "2 - 300", "3 - ".
TEST_P(SupprFeuilleTest, RemovesItsElementsAndRenumbers) {
    const CasSuppression& c = GetParam();
    Cadre->AddFeuille();
    Cadre->AddFeuille();
    // Kite 0 starts on sheet 1 when sheet 1 stays; otherwise its start point is on sheet 2.
    const int depart = c.supprimee == 1 ? 2 : 1;
    // The first element added to a kite is its start point. It must lie on a sheet that stays,
    // because a sheet holding a start point is refused, as ASheetHoldingAStartPointIsNotDeleted
    // shows.
    Ajoute(0, depart, 100);
    if (depart == 1)
        Ajoute(0, c.supprimee, 200);
    Ajoute(0, 2, 200);
    // This element lies after the deleted sheet in each of the cases, so its sheet must end up
    // with number 2.
    TEltEssai* apres = Ajoute(0, 3, 300);
    // Selects the tab, then calls the handler directly, so that the active sheet follows the
    // selection before the deletion.
    Cadre->Onglets->SetSel(c.active - 1);
    Cadre->TabSelChange();
    // The address must be taken now, since another sheet answers to this number after the
    // deletion. Afterwards it is only compared, never dereferenced.
    TFenDessin* supprimee = Feuille(c.supprimee);
    // The selected element survives the deletion, yet the selection is expected to be cleared all
    // the same.
    TFenDessin::pEltSel = apres;

    Cadre->SupprFeuille(c.supprimee);

    EXPECT_EQ(Cadre->NbFeuilles, 3);
    EXPECT_EQ(Numeros(), (std::vector<int>{1, 2, 3}));
    // Finding nothing among the three slots in use returns the end of the range, so equality means
    // that the sheet has left the table.
    EXPECT_EQ(std::find(Cadre->TabFenDessin, Cadre->TabFenDessin + 3, supprimee), Cadre->TabFenDessin + 3);
    EXPECT_EQ(Cadre->pFenDesActive, Feuille(c.nouvelleActive));
    EXPECT_EQ(Cadre->GetClientWindow(), Feuille(c.nouvelleActive));
    EXPECT_EQ(Cadre->Onglets->GetSel(), c.nouvelleActive - 1);
    EXPECT_TRUE(Feuille(c.nouvelleActive)->IsWindowVisible());
    EXPECT_EQ(pFenDes0, Feuille(1));
    EXPECT_EQ(Labels(), c.labels);
    EXPECT_EQ(TFenDessin::pEltSel, nullptr);
    EXPECT_EQ(apres->pFen->NumFeuille, 2);
    // Four elements less the two on sheet 2 leave 2. When sheet 1 is deleted, only three were
    // added and none lies on it, so 3 remain.
    EXPECT_EQ(TabLElt[0].nbNoeud(), 3 - (depart == 1 ? 1 : 0));
    // The new active sheet shows its bars at once, and only its.
    for (TElt* e = static_cast<TElt*>(TabLElt[0].Init2()); e; e = e->GetEltSuivant()) {
        EXPECT_NE(e->pFen, supprimee);
        // Comparing the two conditions checks both directions: an element on the active sheet must
        // have a bar, and an element elsewhere must have none.
        EXPECT_EQ(e->pBD != nullptr, e->pFen == Feuille(c.nouvelleActive)) << e->pFen->NumFeuille;
    }
}

// In the third case sheet 3 is active and sheet 2 is deleted. The active sheet does not stay
// active: sheet 1, the one before the deleted sheet, takes over.
INSTANTIATE_TEST_SUITE_P(Feuilles, SupprFeuilleTest,
                         ::testing::Values(
                             // The active sheet: the one before it becomes active.
                             CasSuppression{2, 2, 1, {"1 - 100", "2 - 300", "3 - "}},
                             // Sheet 1: the next sheet becomes sheet 1 and the active one.
                             CasSuppression{1, 1, 1, {"1 - 200", "2 - 300", "3 - "}},
                             // Another sheet than the active one.
                             CasSuppression{3, 2, 1, {"1 - 100", "2 - 300", "3 - "}}));

// Kite 0 also has an element on sheet 2, but it is not a start point. Kite 2's start alone blocks
// the deletion, and the refusal must leave the elements of both kites in place.
TEST_F(TFrame, ASheetHoldingAStartPointIsNotDeleted) {
    nbCV = 3;
    Ajoute(0, 1, 0);
    Ajoute(0, 2, 100);
    // Kite 1 has no element: it does not block; kite 2 starts on sheet 2.
    TEltEssai* debut = Ajoute(2, 2, 0);
    Cadre->AddFeuille();
    TFenDessin::pEltSel = debut;

    Cadre->SupprFeuille(2);

    EXPECT_EQ(Cadre->StatusBar->GetText(), "!!!! suppression impossible : début de trajectoire");
    EXPECT_EQ(TInteractionSeam::CountBeeps(), 1);
    EXPECT_EQ(Cadre->NbFeuilles, 3);
    EXPECT_EQ(TabLElt[0].nbNoeud(), 2);
    EXPECT_EQ(TabLElt[2].nbNoeud(), 1);
    // The selection is dropped even though the deletion was refused and the selected element still
    // exists.
    EXPECT_EQ(TFenDessin::pEltSel, nullptr);
    EXPECT_EQ(Cadre->pFenDesActive, Feuille(1));
}

TEST_F(TFrame, TheSheetTableHoldsAtMost200Sheets) {
    // The assertion inside the loop leaves the test as soon as an addition fails, so the loop
    // cannot run forever.
    while (Cadre->NbFeuilles < NbMaxFeuilles)
        ASSERT_TRUE(Cadre->AddFeuille());
    EXPECT_FALSE(Cadre->AddFeuille());
    // At the limit, AddFeuille just returns false, while InsereFeuille tells the user through the
    // status bar.
    Cadre->InsereFeuille();
    EXPECT_EQ(Cadre->NbFeuilles, NbMaxFeuilles);
    EXPECT_EQ(Cadre->StatusBar->GetText(), "!!!! insertion impossible : 200 feuilles au plus");
    EXPECT_EQ(Cadre->pFenDesActive, Feuille(1));
    EXPECT_EQ(Labels().back(), "200 - ");
}

// Sheet 1 holds elements, so an empty sheet must follow it: the deleted sheet 2 is replaced by a
// new one. The next test starts without elements and gets no replacement.
TEST_F(TFrame, DeletingTheSpareSheetLeavesANewSpare) {
    Ajoute(0, 1, 0);
    Ajoute(0, 1, 100);

    Cadre->SupprFeuille(2);

    EXPECT_EQ(Cadre->NbFeuilles, 2);
    EXPECT_EQ(Numeros(), (std::vector<int>{1, 2}));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"1 - 100", "2 - "}));
}

TEST_F(TFrame, TheOnlySheetLeftIsKept) {
    Cadre->SupprFeuille(2);
    ASSERT_EQ(Cadre->NbFeuilles, 1);
    // Deleting the last remaining sheet does nothing, so pFenDesActive and pFenDes0 still point to
    // a sheet.
    Cadre->SupprFeuille(1);
    EXPECT_EQ(Cadre->NbFeuilles, 1);
    EXPECT_EQ(Cadre->pFenDesActive, Feuille(1));
    EXPECT_EQ(pFenDes0, Feuille(1));
}

// pEltSynchro is a static that points to an element of the deleted sheet. It must return to null
// with the deletion, or it would go on pointing to a removed element.
TEST_F(TFrame, DeletingTheSheetOfTheSynchronisationFatherForgetsIt) {
    Ajoute(0, 1, 0);
    TFenDessin::pEltSynchro = Ajoute(0, 2, 100);
    // The text is set by hand so that its return to " / " can be seen.
    Cadre->GadgetSynchro->SetText("0/1");
    Cadre->AddFeuille();
    Cadre->SupprFeuille(2);
    EXPECT_EQ(TFenDessin::pEltSynchro, nullptr);
    EXPECT_EQ(Cadre->GadgetSynchro->GetText(), " / ");
}

TEST_F(TFrame, DeletingTheActiveSheetAsksFirst) {
    Cadre->EvCommand(CM_INSEREFEUILLE);
    ASSERT_EQ(Cadre->NbFeuilles, 3);
    // Drops anything recorded so far, so that the first record below is the question asked by the
    // deletion.
    TInteractionSeam::ClearRecords();

    // The answer must be queued before the command, because the question is asked and answered
    // while EvCommand runs.
    TInteractionSeam::QueueAnswer(IDCANCEL);
    Cadre->EvCommand(CM_SUPPRFEUILLE);
    EXPECT_EQ(Cadre->NbFeuilles, 3);
    ASSERT_EQ(TInteractionSeam::Records().size(), 1u);
    const TInteractionSeam::TRecord& question = TInteractionSeam::Records()[0];
    EXPECT_EQ(question.kind, "MessageBox");
    EXPECT_EQ(question.text,
              "Supprimer la feuille active avec tous ses éléments ?");
    EXPECT_EQ(question.caption, "Suppression feuille");
    EXPECT_EQ(question.type, MB_OKCANCEL | MB_ICONQUESTION);

    TInteractionSeam::QueueAnswer(IDOK);
    Cadre->EvCommand(CM_SUPPRFEUILLE);
    // The inserted sheet 2 was active, so after the confirmation the sheet before it takes over.
    EXPECT_EQ(Cadre->NbFeuilles, 2);
    EXPECT_EQ(Cadre->pFenDesActive, Feuille(1));
}

// A refusal must leave the window open and visible; only the second attempt, answered with OK,
// closes it.
TEST_F(TFrame, CloseAsksForConfirmation) {
    TInteractionSeam::QueueAnswer(IDCANCEL);
    EXPECT_FALSE(Cadre->Close());
    EXPECT_TRUE(Cadre->IsWindowVisible());
    ASSERT_EQ(TInteractionSeam::Records().size(), 1u);
    EXPECT_EQ(TInteractionSeam::Records()[0].text, "Fermeture Définitive ?");
    EXPECT_EQ(TInteractionSeam::Records()[0].caption, "CV");
    EXPECT_EQ(TInteractionSeam::Records()[0].type, MB_OKCANCEL | MB_ICONQUESTION);

    // No demonstration exists yet: closing must not need one.
    ASSERT_EQ(pFenAppDemo, nullptr);
    TInteractionSeam::QueueAnswer(IDOK);
    EXPECT_TRUE(Cadre->Close());
    EXPECT_FALSE(Cadre->IsWindowVisible());
}

TEST_F(TFrame, ClickingATabActivatesItsSheetAndMovesThePropertyBars) {
    Ajoute(0, 1, 0);
    TEltEssai* sur2 = Ajoute(0, 2, 100);
    // Opens the property bars of sheet 1 first. Without the check that sur1 has one, the null
    // expected after the click would prove nothing.
    Feuille(1)->OpenBD();
    TEltEssai* sur1 = static_cast<TEltEssai*>(TabLElt[0].Init2());
    ASSERT_NE(sur1->pBD, nullptr);

    auto* barre = static_cast<QTabBar*>(Cadre->Onglets->GetHandle());
    // Clicks the middle of the second tab, which is sheet 2, so the change passes through the real
    // Qt signal and not through a direct call to TabSelChange.
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(1).center());

    EXPECT_EQ(Cadre->pFenDesActive, Feuille(2));
    EXPECT_EQ(Cadre->GetClientWindow(), Feuille(2));
    EXPECT_TRUE(Feuille(2)->IsWindowVisible());
    EXPECT_FALSE(Feuille(1)->IsWindowVisible());
    EXPECT_EQ(Feuille(2)->GetHandle()->geometry(),
              QRect(0, Cadre->HautBarres, Cadre->LargeurClient, Cadre->LargeurClient / 2));
    EXPECT_EQ(sur1->pBD, nullptr);
    ASSERT_NE(sur2->pBD, nullptr);
    // The first bar of the pane: y = 1.
    EXPECT_EQ(sur2->BD()->Position, TPoint(0, 1));
}

// Sheet 2 is made active first, as the frame already starts on sheet 1 and the call would
// otherwise have no visible effect.
TEST_F(TFrame, SetClientFenDesMakesSheetOneActiveAgain) {
    Cadre->Onglets->SetSel(1);
    Cadre->TabSelChange();
    ASSERT_EQ(Cadre->pFenDesActive, Feuille(2));

    Cadre->SetClientFenDes();
    EXPECT_EQ(Cadre->pFenDesActive, Feuille(1));
    EXPECT_EQ(Cadre->GetClientWindow(), Feuille(1));
    EXPECT_EQ(Cadre->Onglets->GetSel(), 0);
    EXPECT_TRUE(Feuille(1)->IsWindowVisible());
    EXPECT_FALSE(Feuille(2)->IsWindowVisible());
}

TEST_F(TFrame, DemoCommandAnnouncesTheDemonstration) {
    // Two elements are needed, since the demonstration refuses a kite that has just one, as the
    // end of this test shows.
    Ajoute(0, 1, 0);
    Ajoute(0, 1, 100);
    // Position 26 counts separators and the synchronisation field too, and matches the place of
    // 303 in the list of ToolBarHoldsTheCommandsInOrder. A gadget added before it shifts this
    // index.
    auto* bouton = static_cast<TButtonGadget*>(Cadre->ControlBar->GetGadgets()[26]);
    ASSERT_EQ(bouton->GetCommandId(), CM_DEMO);
    QTest::mouseClick(bouton->GetHandle(), Qt::LeftButton);
    EXPECT_EQ(Cadre->StatusBar->GetText(), "- Relance Démonstration -");

    // A kite with a single element: the demonstration refuses.
    static_cast<TElt*>(TabLElt[0].Dernier())->Supprime();
    Cadre->EvCommand(CM_DEMO);
    EXPECT_EQ(Cadre->StatusBar->GetText(), "!!!! Démo impossible : liste  vide");
}

// Sends each command by its id and recognises the handler by what it leaves behind: the first
// modal recorded, or the status text when no modal is expected.
TEST_F(TFrame, CommandsReachTheirHandlers) {
    struct Cas {
        unsigned id;
        const char* demande; // kind of the modal asked, or null
        const char* titre;   // its caption, or the status text when no modal is asked
    };
    const Cas cas[] = {
        {CM_OUVRIR, "OpenFile", "Ouvrir Fichier Routine"},
        {CM_MUSIQUE, "OpenFile", "Ouvrir Fichier Musique"},
        {CM_ENREGISTRERSOUS, "SaveFile", "Enregistrer Fichier Routine"},
        {CM_ENREGISTRER, "SaveFile", "Enregistrer Fichier Routine"},
        {CM_ENREGISTRERFEUILLES, "Dialog", "Enregistrer Feuilles"},
        {CM_ENREGISTRERSELECTION, nullptr, "!!!! Sélection Vide"},
        {CM_INSERERFICHIER, "MessageBox", "Pb Insérer Fichier"},
        {CM_IMPRIMER1X1, "PrintDialog", ""},
        {CM_IMPRIMER4X2, "PrintDialog", ""},
        {CM_MISEENPAGE, "PageSetupDialog", ""},
        {CM_SEGMENT, nullptr, "- Segment -"},
        {CM_ARCREVO, nullptr, "- Arc Révo-"},
        {CM_SUPPRSYNCHRO, nullptr, "- Cliquez les synchronisations à supprimer"},
    };
    for (const Cas& c : cas) {
        // Both traces are wiped before each command; otherwise the record or text of the previous
        // case could pass for the result of this one.
        TInteractionSeam::ClearRecords();
        Cadre->StatusBar->SetText("");
        Cadre->EvCommand(c.id);
        if (c.demande) {
            ASSERT_FALSE(TInteractionSeam::Records().empty()) << c.id;
            EXPECT_EQ(TInteractionSeam::Records()[0].kind, c.demande) << c.id;
            EXPECT_EQ(TInteractionSeam::Records()[0].caption, c.titre) << c.id;
        } else {
            EXPECT_EQ(Cadre->StatusBar->GetText(), c.titre) << c.id;
        }
    }

    // Ticking one update mode must untick the other, the reverse of the state at the start.
    Cadre->EvCommand(CM_MAJPERMANENTE);
    EXPECT_EQ(Cadre->GetMenuState(CM_MAJPERMANENTE), MF_CHECKED);
    EXPECT_EQ(Cadre->GetMenuState(CM_MAJPARTIELLE), MF_UNCHECKED);
    TInteractionSeam::ClearRecords();
    Cadre->EvCommand(CM_CALCULTEMPS);
    EXPECT_EQ(TInteractionSeam::CountBeeps(), 1);
}

// An id without a handler must be ignored silently: no message, no modal and the same two sheets.
TEST_F(TFrame, AnUnknownCommandChangesNothing) {
    Cadre->EvCommand(9999u);
    EXPECT_EQ(Cadre->NbFeuilles, 2);
    EXPECT_EQ(Cadre->pFenDesActive, Feuille(1));
    EXPECT_EQ(Cadre->StatusBar->GetText(), "");
    EXPECT_TRUE(TInteractionSeam::Records().empty());
}

TEST_F(TFrame, EditorWindowLooksRight) {
    Redimensionne(800, 700);
    Ajoute(0, 1, 0);
    Feuille(1)->OpenBD();
    const QImage image = Cadre->GetHandle()->grab().toImage();
    // Writes the picture to the current directory for viewing by eye. The test does not read it
    // back.
    image.save("editeur.png");

    // A sheet's geometry is relative to the client area, while the image covers the whole frame.
    // Adding the client area's origin turns one into the other.
    const QPoint origine = Cadre->GetClientHandle()->mapTo(Cadre->GetHandle(), QPoint(0, 0));
    const QRect feuille = Feuille(1)->GetHandle()->geometry().translated(origine);
    // The point lies 5 pixels inside the corner of the sheet, clear of its edge.
    EXPECT_EQ(image.pixelColor(feuille.topLeft() + QPoint(5, 5)), QColor(Qt::white));
    const QRect liste = Cadre->pFenListe->GetHandle()->geometry().translated(origine);
    EXPECT_EQ(image.pixelColor(liste.center()), QColor(Qt::white));

    // The save button shows the blue disk of its glyph.
    QWidget* disque = Cadre->ControlBar->GetGadgets()[0]->GetHandle();
    const QRect bouton(disque->mapTo(Cadre->GetHandle(), QPoint(0, 0)), disque->size());
    int bleus = 0;
    // QRect's bottom and right are the last row and column inside the rectangle, so both loops
    // include them. Each comparison adds 1 for a pixel of exactly this blue and 0 for any other.
    for (int y = bouton.top(); y <= bouton.bottom(); ++y)
        for (int x = bouton.left(); x <= bouton.right(); ++x)
            bleus += image.pixelColor(x, y) == QColor(20, 70, 170);
    EXPECT_GT(bleus, 50);
}

} // namespace
