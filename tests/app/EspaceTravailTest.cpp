#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/TApp.h"
#include "demo3d/Globals.h"
#include "demo3d/TD3DDemo.h"
#include "demo3d/TFenApp.h"
#include "demo3d/TFenCadre.h"
#include "editor/TFenCadre2.h"
#include "editor/TFenDessin.h"
#include "model/Routine.h"
#include "platform/owl/TButtonGadget.h"
#include "platform/owl/TControlBar.h"
#include "editor/TBDElt.h"
#include "editor/TFenListe.h"
#include "elements/Elt.h"
#include "platform/owl/TStatusBar.h"
#include "platform/owl/UserSettings.h"
#include "platform/owl/WindowPlacement.h"
#include "platform/win/WinConst.h"

namespace {

class EspaceTravail : public ::testing::Test {
protected:
    void SetUp() override {
        ReinitialiseRoutine();
        TFenDessin::ReinitialiseEdition();
        UserSettings()->remove("fenetres");
        Demarrer();
    }
    void TearDown() override {
        App.reset();
        Globals = TGlobals();
        UserSettings()->remove("fenetres");
    }

    // The windows as a start of the program makes them, shown.
    void Demarrer() {
        App = std::make_unique<TApp>();
        App->InitMainWindow();
    }
    void Montrer() {
        App->pFenCadreEditeur->Show(SW_SHOW);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(App->pFenCadreEditeur->GetHandle()));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(App->pFenCadreDemo->GetHandle()));
    }
    static QRect Cadre(const TWindow& w) { return w.GetHandle()->frameGeometry(); }
    static QRect Ecran() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    std::vector<TButtonGadget*> Boutons(TControlBar* barre) {
        std::vector<TButtonGadget*> boutons;
        for (TGadget* g : barre->GetGadgets())
            if (auto* b = dynamic_cast<TButtonGadget*>(g))
                boutons.push_back(b);
        return boutons;
    }

    std::unique_ptr<TApp> App;
};

// Every button of both tool bars says what it does: its command's menu text and shortcut, as a
// tool tip and, under the mouse, in its own window's status bar.
TEST_F(EspaceTravail, EveryToolBarButtonIsExplainedInItsTipAndStatusBar) {
    for (TDecoratedFrame* cadre : {static_cast<TDecoratedFrame*>(App->pFenCadreEditeur),
                                   static_cast<TDecoratedFrame*>(App->pFenCadreDemo.get())}) {
        TControlBar* barre = cadre == App->pFenCadreEditeur ? App->pFenCadreEditeur->ControlBar
                                                           : App->pFenCadreDemo->pBarreOutils;
        TStatusBar* etat =
            cadre == App->pFenCadreEditeur ? App->pFenCadreEditeur->StatusBar : App->pFenCadreDemo->pBarreEtat;
        const std::vector<TButtonGadget*> boutons = Boutons(barre);
        ASSERT_GT(boutons.size(), 10u);
        for (TButtonGadget* b : boutons) {
            auto* bouton = static_cast<QToolButton*>(b->GetHandle());
            EXPECT_FALSE(bouton->toolTip().isEmpty()) << b->GetCommandId();
            EXPECT_EQ(bouton->toolTip(), bouton->statusTip()) << b->GetCommandId();
            QStatusTipEvent survol(bouton->statusTip());
            QApplication::sendEvent(bouton, &survol);
            EXPECT_EQ(static_cast<QStatusBar*>(etat->GetHandle())->currentMessage(), bouton->statusTip());
        }
        QStatusTipEvent sortie{QString()};
        QApplication::sendEvent(boutons.front()->GetHandle(), &sortie);
        EXPECT_TRUE(static_cast<QStatusBar*>(etat->GetHandle())->currentMessage().isEmpty());
    }
}

TEST_F(EspaceTravail, TipsGiveTheMenuTextAndTheShortcut) {
    struct Cas {
        TButtonGadget* bouton;
        const char* astuce;
    };
    auto bouton = [](TControlBar* barre, unsigned id) {
        for (TGadget* g : barre->GetGadgets())
            if (auto* b = dynamic_cast<TButtonGadget*>(g); b && b->GetCommandId() == id)
                return b;
        return static_cast<TButtonGadget*>(nullptr);
    };
    TControlBar* editeur = App->pFenCadreEditeur->ControlBar;
    TControlBar* demo = App->pFenCadreDemo->pBarreOutils;
    for (const Cas& c : {Cas{bouton(editeur, 250), "Enregistrer (Ctrl+S)"}, Cas{bouton(editeur, 301), "Segment"},
                         Cas{bouton(editeur, 333), "Annuler dernière action (Ctrl+Z)"},
                         Cas{bouton(demo, 106), "Pas à pas Arrière (Gauche)"}, Cas{bouton(demo, 104), "Début (Début)"},
                         Cas{bouton(demo, 130), "Temps Début"}}) {
        ASSERT_NE(c.bouton, nullptr) << c.astuce;
        EXPECT_EQ(c.bouton->GetTip(), c.astuce);
    }
}

// At the first start, whatever the screen's density: both windows within the screen, side by side,
// every menu and tool-bar button shown, the editor's sheet wide enough for its axis numbers and
// its list pane tall enough for six bars.
TEST_F(EspaceTravail, FirstStartPutsBothWindowsSideBySideWithinTheScreen) {
    Montrer();
    const QRect editeur = Cadre(*App->pFenCadreEditeur);
    const QRect demo = Cadre(*App->pFenCadreDemo);
    EXPECT_TRUE(Ecran().contains(editeur)) << editeur.x() << "," << editeur.y() << " " << editeur.width() << "x"
                                           << editeur.height();
    EXPECT_TRUE(Ecran().contains(demo)) << demo.x() << "," << demo.y() << " " << demo.width() << "x" << demo.height();
    EXPECT_FALSE(editeur.intersects(demo));
    for (const TWindow* fenetre : {static_cast<const TWindow*>(App->pFenCadreEditeur),
                                   static_cast<const TWindow*>(App->pFenCadreDemo.get())}) {
        const QMenuBar* menus = static_cast<const QMainWindow*>(fenetre->GetHandle())->menuBar();
        const auto* extension = menus->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        EXPECT_TRUE(!extension || extension->isHidden()) << menus->width();
        for (QAction* a : menus->actions())
            EXPECT_TRUE(menus->rect().contains(menus->actionGeometry(a))) << a->text().toStdString();
    }
    // The sheet shows its axis numbers from 401 pixels on.
    EXPECT_GT(App->pFenCadreEditeur->pFenDesActive->GetClientRect().Width(), 400);
    // What a new scene says once built.
    App->pFenCadreDemo->pBarreEtat->SetText("Pause Lecture");
    // Each frame's status bar ends up at the bottom of its client area, once the layouts settle.
    for (TDecoratedFrame* cadre : {static_cast<TDecoratedFrame*>(App->pFenCadreEditeur),
                                   static_cast<TDecoratedFrame*>(App->pFenCadreDemo.get())}) {
        const QWidget* etat = cadre == App->pFenCadreEditeur ? App->pFenCadreEditeur->StatusBar->GetHandle()
                                                             : App->pFenCadreDemo->pBarreEtat->GetHandle();
        const auto enBas = [&] { return etat->geometry().bottom() == etat->parentWidget()->height() - 1; };
        EXPECT_TRUE(QTest::qWaitFor(enBas, 5000)) << etat->geometry().bottom() << " in " << etat->parentWidget()->height();
        // Its message and fields show whole side by side ("Pause Lecture" was cut at twice the density).
        const auto entiers = [&] {
            for (const QLabel* l : etat->findChildren<QLabel*>())
                if (l->contentsRect().width() < l->fontMetrics().horizontalAdvance(l->text()))
                    return false;
            return true;
        };
        EXPECT_TRUE(QTest::qWaitFor(entiers, 5000));
        for (const QLabel* l : etat->findChildren<QLabel*>())
            EXPECT_GE(l->contentsRect().width(), l->fontMetrics().horizontalAdvance(l->text())) << l->text().toStdString();
    }

    // The sample routine's bars: at least six shown from top to bottom in the pane (they are wider
    // than it and scroll sideways).
    App->pFenCadreEditeur->TabFenDessin[0]->OuvrirRoutine(std::string(VOLTIGE_DATA_DIR) + "/Exemple.rou");
    QApplication::processEvents();
    QWidget* volet = App->pFenCadreEditeur->pFenListe->GetHandle();
    const TRect client = App->pFenCadreEditeur->pFenListe->GetClientRect();
    int entieres = 0;
    for (int k = 0; k < nbCV; ++k)
        for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant())
            if (auto* barre = dynamic_cast<TBDElt*>(e->pBD); barre && barre->GetHandle()->isVisible()) {
                const QWidget* w = barre->GetHandle();
                const int haut = w->mapTo(volet->window(), QPoint(0, 0)).y();
                const int hautVolet = volet->mapTo(volet->window(), QPoint(0, 0)).y();
                entieres += haut >= hautVolet && haut + w->height() <= hautVolet + client.Height();
            }
    EXPECT_GE(entieres, 6);
    for (TControlBar* barre : {App->pFenCadreEditeur->ControlBar, App->pFenCadreDemo->pBarreOutils}) {
        const QRect dans = barre->GetHandle()->rect();
        for (TGadget* g : barre->GetGadgets()) {
            EXPECT_TRUE(g->GetHandle()->isVisible());
            EXPECT_TRUE(dans.contains(g->GetHandle()->geometry()));
        }
    }
    if (qEnvironmentVariableIsSet("VOLTIGE_GRAB_DIR")) {
        const QString dossier = qEnvironmentVariable("VOLTIGE_GRAB_DIR");
        const QString echelle = qEnvironmentVariable("QT_SCALE_FACTOR", "1");
        // The frames' layouts settle in the event loop after the first show.
        QTest::qWait(100);
        App->pFenCadreEditeur->GetHandle()->grab().save(dossier + "/editeur-" + echelle + "x.png");
        App->pFenCadreDemo->GetHandle()->grab().save(dossier + "/demo-" + echelle + "x.png");
    }
}

// The next start gives each window back where the user left it; one left where no screen is
// any more comes back onto the screen.
TEST_F(EspaceTravail, ThePlacementLeftComesBackAndAnOffScreenOneIsBroughtBack) {
    Montrer();
    const QRect ecran = Ecran();
    App->pFenCadreEditeur->MoveWindow(ecran.x() + 30, ecran.y() + 40, ecran.width() / 2, ecran.height() / 2);
    App->pFenCadreDemo->MoveWindow(ecran.x() + ecran.width() * 3, ecran.y() + 10, ecran.width() / 3,
                                   ecran.height() / 3);
    QApplication::processEvents();
    const QRect editeur = Cadre(*App->pFenCadreEditeur);
    const QSize demo = App->pFenCadreDemo->GetHandle()->size();
    SaveWindowPlacement(*App->pFenCadreEditeur, "editeur");
    SaveWindowPlacement(*App->pFenCadreDemo, "demo");
    App.reset();
    Globals = TGlobals();

    Demarrer();
    Montrer();
    EXPECT_EQ(Cadre(*App->pFenCadreEditeur), editeur);
    const QRect rendue = Cadre(*App->pFenCadreDemo);
    EXPECT_TRUE(ecran.contains(rendue)) << rendue.x() << "," << rendue.y();
    EXPECT_EQ(App->pFenCadreDemo->GetHandle()->width(), demo.width());
}

// A window larger than the screen it comes back to (a smaller monitor) is shrunk onto it.
TEST_F(EspaceTravail, AWindowLargerThanTheScreenIsShrunkOntoIt) {
    Montrer();
    const QRect ecran = Ecran();
    TWindow& editeur = *App->pFenCadreEditeur;
    editeur.GetHandle()->setGeometry(ecran.x() - 100, ecran.y() - 50, ecran.width() * 2, ecran.height() * 2);
    KeepOnScreen(editeur);
    EXPECT_TRUE(ecran.contains(Cadre(editeur)));
}

} // namespace
