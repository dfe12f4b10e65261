/*
 * Drives the drawing choices of the options menu and the time slider through the demonstration
 * frame. The menu tests check the resource, then send commands and follow a choice into its check
 * mark, the application's options and the scene's. The slider tests drag with simulated mouse
 * events and read the scene's clock, the frame's text gadgets and the caught music commands. Time
 * moves when a test raises Tick and calls Go(): ten ticks make one unit of the clock, so 1000
 * ticks give 100.
 */
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

#include "FenDemoFixture.h"
#include "platform/owl/MenuResource.h"
#include "platform/owl/TButtonGadget.h"
#include "platform/owl/TControlBar.h"
#include "platform/owl/TSliderGadget.h"
#include "resources/MenuDemo.h"

namespace {

using OptionsDemo = FenDemoFixture;

// The texts and check marks of the "&Options" items after the team choice: the three drawing
// choices, then the spoken calls.
TEST_F(OptionsDemo, TheOptionsMenuEndsWithTheThreeDrawingChoicesAndTheSpokenCalls) {
    RegisterResources();
    const std::vector<TMenuItemResource>* menu = FindMenuResource("mnu");
    ASSERT_NE(menu, nullptr);
    const TMenuItemResource& options = menu->back();
    ASSERT_EQ(options.text, std::string("&Options"));
    ASSERT_GE(options.popup.size(), 6u);
    // fin is the separator before the last item. Counting back from it, fin - 1 to fin - 3 are the
    // drawing choices, fin - 4 the separator above them and fin - 5 the last team choice. In the
    // loop below, i = 0 reads fin - 3 and i = 2 reads fin - 1.
    const auto fin = options.popup.end() - 2;
    EXPECT_TRUE((fin - 4)->separator);
    EXPECT_TRUE(fin->separator);
    EXPECT_EQ((fin + 1)->text, std::string("Annoncer les appels"));
    EXPECT_EQ((fin + 1)->id, CM_ANNONCERAPPELS);
    EXPECT_TRUE((fin + 1)->checked);
    struct Attendu {
        const char* texte;
        unsigned id;
        bool coche;
    };
    const Attendu attendus[] = {{"Sol et fenêtre de vol", CM_SOLFENETRE, true},
                                {"Numéros des CV", CM_NUMEROSCV, true},
                                {"Traces", CM_TRACES, false}};
    for (int i = 0; i < 3; ++i) {
        const TMenuItemResource& item = *(fin - 3 + i);
        EXPECT_EQ(item.text, std::string(attendus[i].texte));
        EXPECT_EQ(item.id, attendus[i].id);
        EXPECT_EQ(item.checked, attendus[i].coche);
    }
    EXPECT_EQ((fin - 5)->id, CM_TEAM1 + 4);
}

// Each choice flips its check mark and what the scene draws, asks for exactly one frame, and
// holds for the next demonstration.
TEST_F(OptionsDemo, EachChoiceFlipsItsMarkAndTheSceneInOneFrameAndHoldsForTheNextScene) {
    Ouvrir();
    EXIGER_SCENE();
    struct Cas {
        unsigned id;
        bool TOptionsDemo::*option;
        bool avant;
    };
    for (const Cas& c : {Cas{CM_SOLFENETRE, &TOptionsDemo::bSol, true}, Cas{CM_NUMEROSCV, &TOptionsDemo::bNumeros, true},
                         Cas{CM_TRACES, &TOptionsDemo::bTraces, false}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Cadre->GetMenuState(c.id), c.avant ? MF_CHECKED : MF_UNCHECKED);
        EXPECT_EQ(Demo().Options.*c.option, c.avant);
        // Draws the frame that may still be pending, so that ImageDue() turning true below can
        // come from the choice alone.
        Demo().Go();
        ASSERT_FALSE(Demo().ImageDue());
        for (bool apres : {!c.avant, c.avant}) {
            Cadre->EvCommand(c.id);
            EXPECT_EQ(Cadre->GetMenuState(c.id), apres ? MF_CHECKED : MF_UNCHECKED);
            EXPECT_EQ(App->Options.*c.option, apres);
            EXPECT_EQ(Demo().Options.*c.option, apres);
            EXPECT_TRUE(Demo().ImageDue());
            Demo().Go();
            EXPECT_FALSE(Demo().ImageDue());
        }
    }
    // Each choice is flipped once from its default: traces on, ground off, then numbers off once
    // the scene is closed. The new scene has to start with all three.
    Commande(CM_TRACES);
    Commande(CM_SOLFENETRE);
    App->FermeDemo();
    // Without a scene the choice is still made, for the next one.
    Commande(CM_NUMEROSCV);
    App->InitDemo(1, 1000.0f);
    ASSERT_EQ(Globals.bInitialized, 1);
    EXPECT_FALSE(Demo().Options.bSol);
    EXPECT_FALSE(Demo().Options.bNumeros);
    EXPECT_TRUE(Demo().Options.bTraces);
}

class GlissiereTemps : public FenDemoFixture {
protected:
    QSlider* Glissiere() const { return static_cast<QSlider*>(Cadre->pGlissiereTemps->GetHandle()); }
    // The pixel of the groove where the handle's centre shows the value.
    QPoint Pixel(int valeur) const {
        QSlider* s = Glissiere();
        QStyleOptionSlider option;
        option.initFrom(s);
        option.orientation = Qt::Horizontal;
        option.minimum = s->minimum();
        option.maximum = s->maximum();
        option.sliderPosition = s->minimum();
        const QRect groove = s->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, s);
        const QRect poignee = s->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, s);
        // The handle's centre travels the groove less one handle width. With a groove of 400 and a
        // handle of 20, span is 380; 500 out of 1000 gives 190, plus the half handle 10, so pixel
        // 200 of the groove.
        const int span = groove.width() - poignee.width();
        return QPoint(groove.x() + poignee.width() / 2 +
                          QStyle::sliderPositionFromValue(s->minimum(), s->maximum(), valeur, span),
                      s->height() / 2);
    }
    // One hundredth per pixel of the groove at most.
    int Tolerance() const { return Glissiere()->maximum() / std::max(1, Glissiere()->width() / 2) + 1; }
    // The press has to land on the handle, so de should be the value the slider shows at that
    // moment; the stop halfway makes it a drag rather than one jump.
    void Glisser(int de, int a) {
        QTest::mousePress(Glissiere(), Qt::LeftButton, {}, Pixel(de));
        QTest::mouseMove(Glissiere(), Pixel((de + a) / 2));
        QTest::mouseMove(Glissiere(), Pixel(a));
        QTest::mouseRelease(Glissiere(), Qt::LeftButton, {}, Pixel(a));
    }
};

TEST_F(GlissiereTemps, UnderTheToolBarOutsideTheViewFromZeroToTheEnd) {
    // Asked before Montrer(), which shows the frame with its OpenGL view; EXIGER_SCENE() comes
    // after, since it asserts that the scene has been built.
    EXIGER_FENETRES_OPENGL();
    Montrer();
    EXIGER_SCENE();
    EXPECT_EQ(Cadre->pGlissiereTemps->GetMinimum(), 0);
    EXPECT_EQ(Cadre->pGlissiereTemps->GetMaximum(), 1000);
    const QRect barre = Cadre->pBarreOutils->GetHandle()->geometry();
    const QRect glissiere(Glissiere()->mapTo(Cadre->GetHandle(), QPoint(0, 0)), Glissiere()->size());
    const QRect vue(App->GetHandle()->mapTo(Cadre->GetHandle(), QPoint(0, 0)), App->GetHandle()->size());
    EXPECT_GE(glissiere.top(), barre.bottom());
    EXPECT_FALSE(glissiere.intersects(vue));
    EXPECT_EQ(vue.height(), vue.width() / 2);
    EXPECT_GT(glissiere.width(), vue.width() / 2);
}

TEST_F(GlissiereTemps, DraggedToTheMiddleTheClockReadsHalfTheEndTimeAndTheStartTimeStays) {
    EXIGER_FENETRES_OPENGL();
    Montrer();
    EXIGER_SCENE();
    App->TempsDebut = 120;
    Demo().TempsDebut = 120;
    Cadre->pGadgetDebut->SetText("120");
    Demo().Go();
    Glisser(0, 500);
    // For a slider 500 pixels wide and a maximum of 1000, Tolerance() is 1000 / 250 + 1 = 5, so
    // 495 to 505 passes.
    EXPECT_NEAR(int(Demo().T), 500, Tolerance());
    // Kept as read, since whole pixels round the value; the exact checks below start from it.
    const uint32 t = Demo().T;
    EXPECT_EQ(Cadre->pGadgetT->GetText(), "T = " + std::to_string(t));
    // Paused, the next frame shows that time and keeps it.
    EXPECT_TRUE(Demo().ImageDue());
    Tick += 3000;
    Demo().Go();
    EXPECT_EQ(Demo().T, t);
    EXPECT_EQ(Demo().TempsDebut, 120);
    EXPECT_EQ(App->TempsDebut, 120);
    EXPECT_EQ(Cadre->pGadgetDebut->GetText(), "120");
    // Play goes on from there; "Début" still goes back to the start time.
    Commande(CM_LECTURE);
    Tick += 1000;
    Demo().Go();
    EXPECT_EQ(Demo().T, t + 100);
    Commande(CM_DEBUT);
    Demo().Go();
    EXPECT_EQ(Demo().T, 120u);
    // Held at the start time, a move of the slider pauses there rather than being undone.
    Glisser(120, 800);
    Demo().Go();
    EXPECT_NEAR(int(Demo().T), 800, Tolerance());
    EXPECT_EQ(Demo().Mode, ModePause);
    EXPECT_EQ(Cadre->BoutonLecture(CM_PAUSE)->GetButtonState(), TButtonGadget::Down);
}

TEST_F(GlissiereTemps, WhilePlayingItFollowsTheClockAndAMoveTakesTheMusicAlong) {
    EXIGER_FENETRES_OPENGL();
    Montrer();
    EXIGER_SCENE();
    // Set by hand, with no music file opened; the commands sent from here on are caught by the
    // fixture.
    MusiqueEnCours = true;
    Commande(CM_LECTURE);
    Demo().Go();
    // As the idle loop shows each frame.
    for (int i = 1; i <= 3; ++i) {
        Tick += 1000;
        Demo().Go();
        Cadre->AfficherTemps(Demo().T);
        EXPECT_EQ(Demo().T, uint32(100 * i));
        EXPECT_EQ(Cadre->pGlissiereTemps->GetPosition(), 100 * i);
        EXPECT_EQ(Glissiere()->value(), 100 * i);
    }
    // Drops what play has sent, so that back() can only be a command that followed the drag.
    Commandes.clear();
    Glisser(300, 700);
    Demo().Go();
    const uint32 t = Demo().T;
    EXPECT_NEAR(int(t), 700, Tolerance());
    ASSERT_FALSE(Commandes.empty());
    EXPECT_EQ(Commandes.back(), "play musique from " + std::to_string(t * 10));
    // Once there, the music is left to play.
    Commandes.clear();
    Tick += 500;
    Demo().Go();
    EXPECT_TRUE(Commandes.empty());
    EXPECT_EQ(Demo().T, t + 50);
    // TearDown() deletes the frame before it clears this flag, so it is cleared here first.
    MusiqueEnCours = false;
}

} // namespace
