/*
 * Checks the demonstration's frame window as it is laid out and as it answers the display server:
 * menu marks, tool bar, glyph sizes, resizing, minimising and closing. Cadre is the frame, holding
 * the bars and their gadgets, and App the view inside it, whose size the scene's device must
 * follow. Resizing and minimising finish at a moment the window manager chooses, so those tests
 * wait for the resulting state with qWaitFor before they compare.
 */
#include <QLabel>
#include <QPixmap>
#include <QToolButton>

#include "FenDemoFixture.h"
#include "platform/owl/TButtonGadget.h"
#include "platform/owl/TControlBar.h"
#include "platform/owl/TSeparatorGadget.h"
#include "platform/rm/IDirect3DRMDevice3.h"
#include "platform/win/WinConst.h"
#include "resources/MenuDemo.h"

namespace {

using FenetreDemo = FenDemoFixture;

// What the display server does with a window comes when a loaded machine lets it: far longer than
// it ever takes, only so that a failure ends.
constexpr int AttenteFenetre = 60000;

TEST_F(FenetreDemo, LayoutMenuAndBarsAsBuilt) {
    Ouvrir();
    EXPECT_EQ(Cadre->GetCaption(), "CV");
    EXPECT_EQ(Cadre->GetMenuState(CM_TEAM1), MF_CHECKED);
    for (unsigned id = CM_TEAM1 + 1; id < CM_TEAM1 + 5; ++id)
        EXPECT_EQ(Cadre->GetMenuState(id), MF_UNCHECKED) << id;

    // Button glyph and command, "sep" for separators, "txt" for the start time.
    std::vector<std::string> outils;
    // The order of the casts sorts the gadgets: what is neither a button nor a separator is noted
    // as "txt". Exclusive buttons get an "x", since pressing one of them must release the others.
    for (TGadget* g : Cadre->pBarreOutils->GetGadgets()) {
        if (auto* b = dynamic_cast<TButtonGadget*>(g))
            outils.push_back(std::to_string(b->GetCommandId()) +
                             (b->GetType() == TButtonGadget::Exclusive ? "x" : ""));
        else if (dynamic_cast<TSeparatorGadget*>(g))
            outils.push_back("sep");
        else
            outils.push_back("txt");
    }
    EXPECT_EQ(outils, (std::vector<std::string>{"106x", "103x", "100x", "101x", "104x", "105x", "sep",
                                                "130",  "txt",  "sep",  "107",  "109",  "108",  "sep",
                                                "118",  "sep",  "110",  "111",  "sep",  "112",  "113",
                                                "sep",  "114",  "115",  "sep",  "116",  "117",  "sep"}));
    EXPECT_EQ(Cadre->BoutonLecture(CM_PAUSE)->GetButtonState(), TButtonGadget::Down);
    EXPECT_EQ(Cadre->pGadgetDebut->GetId(), 4);
    EXPECT_EQ(Cadre->pGadgetDebut->GetNumChars(), 3);
    EXPECT_EQ(Cadre->pGadgetT->GetId(), 0);
    EXPECT_EQ(Cadre->pGadgetV->GetId(), 1);
    EXPECT_EQ(Cadre->pGadgetPas->GetId(), 2);

    EXPECT_EQ(QPixmap(":/glyphs/200.png").size(), QSize(68, 18));
    // Glyph 200 is checked apart because it is wider than the others, and 202 is not in the list.
    for (int g : {201, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219})
        EXPECT_EQ(QPixmap(QString(":/glyphs/%1.png").arg(g)).size(), QSize(20, 18)) << g;
}

TEST_F(FenetreDemo, ToolBarButtonsReachTheCommands) {
    Ouvrir();
    EXIGER_SCENE();
    // A real click goes through the button's widget, while EvCommand below enters at the frame.
    // Both routes must reach the scene.
    QTest::mouseClick(Cadre->BoutonLecture(CM_LECTURE)->GetHandle(), Qt::LeftButton);
    EXPECT_EQ(Demo().Mode, ModeAvant);
    EXPECT_EQ(Cadre->BoutonLecture(CM_PAUSE)->GetButtonState(), TButtonGadget::Up);
    EXPECT_TRUE(Cadre->EvCommand(CM_ZOOMPLUS));
    EXPECT_FLOAT_EQ(Demo().DistanceCamera, 195);
}

TEST_F(FenetreDemo, TheUserCannotCloseIt) {
    Ouvrir();
    // Both ways of closing are refused, the frame's own and Qt's, whose close() returns false when
    // the widget ignores the event. Each refusal beeps once.
    EXPECT_FALSE(Cadre->Close());
    EXPECT_FALSE(Cadre->GetHandle()->close());
    EXPECT_EQ(Bips(), 2);
}

TEST_F(FenetreDemo, AnyWidthGivesAViewHalfAsHigh) {
    EXIGER_FENETRES_OPENGL();
    Montrer();
    // Odd widths are included because the half is an integer division: 333 gives a height of 166,
    // 801 gives 400.
    for (int largeur : {640, 333, 801, 400}) {
        const TRect w = Cadre->GetWindowRect();
        // The height asked for, 500, is half of none of these widths, so a view that merely kept
        // it would fail.
        Cadre->MoveWindow(w.left, w.top, largeur, 500);
        EXPECT_TRUE(QTest::qWaitFor([&] { return App->GetClientRect().Height() == largeur / 2; }, AttenteFenetre))
            << largeur;
        const TRect c = App->GetClientRect();
        EXPECT_EQ(c.Width(), largeur);
        EXPECT_EQ(c.Height(), largeur / 2) << largeur;
        // This test does not require a scene; where there is one, its device must have the view's
        // size, not the frame's.
        if (Globals.pDemo) {
            EXPECT_EQ(Demo().pDevice->GetWidth(), largeur);
            EXPECT_EQ(Demo().pDevice->GetHeight(), largeur / 2);
        }
    }
}

TEST_F(FenetreDemo, MinimisingStopsRenderingAndRestoringRebuildsTheDevice) {
    EXIGER_FENETRES_OPENGL();
    Montrer();
    EXIGER_SCENE();
    // Kept for its address alone, to tell after the restore that another device has taken its
    // place.
    IDirect3DRMDevice3* avant = Demo().pDevice;
    // The window manager answers when it pleases: each state is waited for, not given a time.
    Cadre->GetHandle()->showMinimized();
    EXPECT_TRUE(QTest::qWaitFor([] { return Globals.bActive == 0; }, AttenteFenetre));
    Cadre->GetHandle()->showNormal();
    EXPECT_TRUE(QTest::qWaitFor([] { return Globals.bActive == 1; }, AttenteFenetre));
    EXPECT_NE(Demo().pDevice, avant);
}

} // namespace

namespace {

// The status and start-time fields show their longest texts whole, and every glyph also exists
// at twice its size for dense screens.
TEST_F(FenetreDemo, FieldsShowTheirLongestTextsAndGlyphsExistAtTwiceTheirSize) {
    EXIGER_FENETRES_OPENGL();
    Montrer();
    struct Cas {
        TTextGadget* gadget;
        const char* texte;
    };
    // Each text is about the longest its field has to show. The label's inner width is compared
    // with the text's width in the label's own font, so the check holds whatever font the machine
    // has.
    for (const Cas& c : {Cas{Cadre->pGadgetV, "V = 1 (normal)"}, Cas{Cadre->pGadgetPas, "Pas = 1280"},
                         Cas{Cadre->pGadgetT, "T = 123456 (1234.4)"}, Cas{Cadre->pGadgetDebut, "1000"}}) {
        c.gadget->SetText(c.texte);
        // Lets pending layout work run before the widths are read.
        QApplication::processEvents();
        auto* label = static_cast<QLabel*>(c.gadget->GetHandle());
        EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(c.texte)) << c.texte;
    }
    // Saves a picture of the frame for inspection when the variable names a directory; nothing is
    // checked on it.
    if (qEnvironmentVariableIsSet("VOLTIGE_GRAB_DIR"))
        Cadre->GetHandle()->grab().save(qEnvironmentVariable("VOLTIGE_GRAB_DIR") + "/demo-cadre.png");

    // Once the music's tempo is known, the time shows its bar and beat.
    Cadre->AfficherTemps(1234);
    EXPECT_EQ(Cadre->pGadgetT->GetText(), "T = 1234");
    // MesureDuTemps is static, so it outlives the window. It is emptied again below, or later
    // tests would see "(6.4)" after this time.
    TFenCadre::MesureDuTemps = [](uint32 t) { return t == 1234 ? std::string("6.4") : std::string(); };
    Cadre->AfficherTemps(1234);
    EXPECT_EQ(Cadre->pGadgetT->GetText(), "T = 1234 (6.4)");
    TFenCadre::MesureDuTemps = {};

    // The wide play glyph keeps its size on the bar and shows as much ink as its neighbours.
    const auto encre = [this](unsigned commande) {
        const QImage image = Cadre->BoutonLecture(commande)->GetHandle()->grab().toImage();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Counts a pixel as ink when its blue exceeds its red by more than 50. Greys,
                // whose components are nearly equal, are left out, so the button's background does
                // not count.
                n += c.blue() > c.red() + 50;
            }
        return n;
    };
    EXPECT_EQ(static_cast<QToolButton*>(Cadre->BoutonLecture(CM_LECTURE)->GetHandle())->iconSize(), QSize(68, 18));
    // Compares what is really drawn: a wide glyph squeezed into an ordinary button's space would
    // keep less ink than its neighbours.
    EXPECT_GE(encre(CM_LECTURE), encre(CM_ARRIERE));
    EXPECT_GE(encre(CM_LECTURE), encre(CM_PAUSE));

    for (int g = 200; g <= 219; ++g) {
        const QPixmap simple(QString(":/glyphs/%1.png").arg(g));
        // Numbers without a glyph are skipped. A glyph whose double is absent still fails, because
        // a null pixmap has size 0 x 0.
        if (simple.isNull())
            continue;
        EXPECT_EQ(QPixmap(QString(":/glyphs/%1@2x.png").arg(g)).size(), simple.size() * 2) << g;
    }
}

} // namespace
