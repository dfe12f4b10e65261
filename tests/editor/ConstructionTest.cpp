/*
 * Draws and edits trajectories with simulated mouse and menu input, then checks the element lists,
 * texts, cursor and repaints. A tool command sets Fonction and puts Etape at 1. A click places the
 * start point or picks an end point to go on from, a move creates the element that follows the
 * mouse, and the next click fixes it. Escape drops the one still following and returns to
 * ModeEdition. TabLElt and the static members of TFenDessin are shared by the sheets, so they can
 * be read whichever sheet is shown.
 */
#include <QPaintEvent>
#include <QRegion>
#include <QTest>
#include <cmath>
#include <string>
#include <typeinfo>

#include "SaisieFixture.h"
#include "elements/TDerapage.h"
#include "elements/TPt.h"
#include "elements/TSegRevo.h"
#include "elements/TSegment.h"

namespace {

class Construction : public SaisieFixture {
protected:
    // Whether the sheet is invalidated around p at any moment since the last call.
    bool RepeintAutour(QPoint p) {
        // Pending paint events have to be delivered before the region is read. QRegion::contains
        // asks only for an overlap with the rectangle, so one repainted pixel in the 7 by 7 square
        // around p is enough.
        QApplication::processEvents();
        const bool repeint = Repeinte.contains(QRect(p - QPoint(3, 3), QSize(7, 7)));
        // Each call starts a new period, so a test can also call this just to forget the repaints
        // so far.
        Repeinte = QRegion();
        return repeint;
    }

    void SetUp() override {
        SaisieFixture::SetUp();
        // The window's first painting is let through before the filter is installed; otherwise it
        // would count as a repaint in the first question asked.
        QApplication::processEvents();
        Ecran()->installEventFilter(&Filtre);
    }

    // Adds up the areas of the paint events it sees. It returns false so that the sheet still
    // receives the event and paints itself.
    struct TFiltre : QObject {
        explicit TFiltre(QRegion& r) : Region(r) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint)
                Region += static_cast<QPaintEvent*>(e)->region();
            return false;
        }
        QRegion& Region;
    };
    // Declared before Filtre, which holds a reference to it: it is built first and destroyed last.
    QRegion Repeinte;
    TFiltre Filtre{Repeinte};
};

float Longueur(TPointf a, TPointf b) { return std::hypot(b.x - a.x, b.y - a.y); }

TEST_F(Construction, DrawsAChainPerKiteAndEscapeDropsTheElementFollowingTheMouse) {
    Commande(CM_SEGMENT);
    EXPECT_EQ(Statut(), "- Segment -");
    EXPECT_EQ(Ecran()->cursor().shape(), Qt::CrossCursor);
    Clic(-50, 20);
    ASSERT_EQ(TabLElt[0].nbNoeud(), 1);
    EXPECT_NE(dynamic_cast<TPt*>(Elt(0, 0)), nullptr);
    // The start point is repainted at once, before the mouse moves on.
    EXPECT_TRUE(RepeintAutour(Pixel(-50, 20)));
    Bouge(-40, 30);
    // The move alone adds the segment; until the click it is only the element following the mouse.
    EXPECT_EQ(TabLElt[0].nbNoeud(), 2);
    EXPECT_EQ(Cadre->GadgetCoord->GetText(), "-40 , 30");
    Bouge(-30, 40);
    Clic(-30, 40);
    Bouge(0, 40);
    Clic(0, 40);
    Bouge(20, 60);
    Clic(20, 60);
    Bouge(40, 60);
    // The start point, three fixed segments and the one following the mouse, which Escape then
    // removes.
    EXPECT_EQ(TabLElt[0].nbNoeud(), 5);
    Echap();

    EXPECT_EQ(Statut(), "- Modification -");
    EXPECT_EQ(Ecran()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(TFenDessin::Fonction, ModeEdition);
    EXPECT_EQ(TFenDessin::Etape, 1);
    ASSERT_EQ(TabLElt[0].nbNoeud(), 4);
    const TPointf bouts[] = {{-50, 20}, {-30, 40}, {0, 40}, {20, 60}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Bout(0, i), bouts[i]) << i;
        EXPECT_EQ(Elt(0, i)->pFen, Feuille(1));
        if (i > 0) {
            EXPECT_NE(dynamic_cast<TSegment*>(Elt(0, i)), nullptr) << i;
        }
    }
    // No fixed time after the start: every segment flies at 0.4 and the tab shows the last end.
    const float duree = (Longueur(bouts[0], bouts[1]) + Longueur(bouts[1], bouts[2]) + Longueur(bouts[2], bouts[3])) / 0.4f;
    EXPECT_NEAR(Elt(0, 3)->Gett2Param(), duree, 0.01f);
    // The lengths 28.28, 30 and 28.28 at speed 0.4 take 216.4, which the tab cuts to 216. Sheet 2
    // is empty and shows no time.
    EXPECT_EQ(Labels(), (std::vector<std::string>{"1 - " + std::to_string(static_cast<int>(duree)), "2 - "}));
    // Sheet 1 was not the last one: no sheet is added.
    EXPECT_EQ(Cadre->NbFeuilles, 2);

    AjouteCV();
    Commande(CM_SEGMENTREVO);
    EXPECT_EQ(Statut(), "- Segment Révo-");
    Clic(-60, 70);
    Bouge(-20, 70);
    Clic(-20, 70);
    Commande(CM_DERAPAGE);
    EXPECT_EQ(Statut(), "- Dérapage -");
    // After a change of tool the chain goes on from an end point clicked again.
    Clic(-20, 70);
    Bouge(10, 80);
    Clic(10, 80);
    Echap();
    ASSERT_EQ(TabLElt[1].nbNoeud(), 3);
    EXPECT_NE(dynamic_cast<TPt*>(Elt(1, 0)), nullptr);
    EXPECT_NE(dynamic_cast<TSegRevo*>(Elt(1, 1)), nullptr);
    EXPECT_NE(dynamic_cast<TDerapage*>(Elt(1, 2)), nullptr);
    EXPECT_EQ(Bout(1, 2), TPointf(10, 80));
    // The second chain went to the added kite and left the first one alone.
    EXPECT_EQ(TabLElt[0].nbNoeud(), 4);
}

TEST_F(Construction, ToolsShowTheirTextsAndTheCross) {
    const std::pair<unsigned, const char*> outils[] = {{CM_SEGMENT, "- Segment -"},
                                                        {CM_ARC, "- Arc -"},
                                                        {CM_DERAPAGE, "- Dérapage -"},
                                                        {CM_ARCREVO, "- Arc Révo-"},
                                                        {CM_SEGMENTREVO, "- Segment Révo-"}};
    for (const auto& [id, texte] : outils) {
        Commande(id);
        EXPECT_EQ(Statut(), texte);
        // The command's number is itself the mode, so the two have to stay equal.
        EXPECT_EQ(TFenDessin::Fonction, static_cast<int>(id));
        EXPECT_EQ(TFenDessin::Etape, 1);
        // The mode holds for every sheet, the hidden spare included.
        EXPECT_EQ(Feuille(2)->GetHandle()->cursor().shape(), Qt::CrossCursor);
    }
}

TEST_F(Construction, AMoveWithinOneLogicalUnitDoesNothing) {
    Commande(CM_SEGMENT);
    Bouge(10, 10);
    Clic(10, 10);
    const QPoint p = Pixel(10, 10) + QPoint(1, 1);
    // Checks the test's own condition: the neighbouring pixel must fall on the same logical point.
    // At a scale where it did not, the move below would rightly make a segment.
    ASSERT_EQ(Active()->DPtoLP(TPoint(p.x(), p.y())), TPointf(10, 10));
    QTest::mouseMove(Ecran(), p);
    // Nothing follows the mouse yet: a zero-length segment would have been made.
    EXPECT_EQ(TabLElt[0].nbNoeud(), 1);
    Bouge(20, 10);
    EXPECT_EQ(TabLElt[0].nbNoeud(), 2);
}

TEST_F(Construction, OnlyAnEndPointStartsTheChainOfAKiteThatHasElements) {
    Commande(CM_SEGMENT);
    Trace({{-80, 20}, {-40, 20}});
    Commande(CM_SEGMENT);
    // The beeps made while drawing are forgotten, so that the counts below belong to the two
    // clicks.
    TInteractionSeam::ClearRecords();
    Clic(50, 50);
    Bouge(60, 60);
    EXPECT_EQ(TabLElt[0].nbNoeud(), 2);
    EXPECT_EQ(TFenDessin::Etape, 1);
    EXPECT_EQ(TInteractionSeam::CountBeeps(), 0);
    // Its end point does, with a beep.
    Clic(-40, 20);
    EXPECT_EQ(TInteractionSeam::CountBeeps(), 1);
    Bouge(0, 0);
    EXPECT_EQ(TabLElt[0].nbNoeud(), 3);
}

TEST_F(Construction, DrawingFromTheMiddleInsertsBeforeTheOldSuccessor) {
    Commande(CM_SEGMENT);
    Trace({{-80, 20}, {-40, 20}, {0, 20}, {40, 20}});
    // The pointer is kept to show that the old successor is moved along in the list and not built
    // again.
    TElt* ancienSuivant = Elt(0, 2);
    Commande(CM_SEGMENT);
    Clic(-40, 20);
    Bouge(-40, 60);
    Clic(-40, 60);
    Echap();
    ASSERT_EQ(TabLElt[0].nbNoeud(), 5);
    EXPECT_EQ(Bout(0, 2), TPointf(-40, 60));
    EXPECT_EQ(Elt(0, 3), ancienSuivant);
    EXPECT_EQ(Bout(0, 3), TPointf(0, 20));
    // The old successor now starts at the new point, so its length goes from 40 to 56.57, the
    // distance from -40,60 to 0,20.
    EXPECT_FLOAT_EQ(Elt(0, 3)->CalculLongueur(), Longueur({-40, 60}, {0, 20}));
}

TEST_F(Construction, ANewToolReplacesTheElementFollowingTheMouseButNotAFixedOne) {
    Commande(CM_SEGMENT);
    Clic(-80, 20);
    Bouge(-40, 20);
    ASSERT_EQ(TabLElt[0].nbNoeud(), 2);
    Commande(CM_DERAPAGE);
    EXPECT_EQ(TabLElt[0].nbNoeud(), 1);
    // The segment is gone but the start point remains, and step 2 means the chain still waits for
    // a move from there.
    EXPECT_EQ(TFenDessin::Etape, 2);
    Bouge(-30, 30);
    ASSERT_EQ(TabLElt[0].nbNoeud(), 2);
    EXPECT_NE(dynamic_cast<TDerapage*>(Elt(0, 1)), nullptr);
    Clic(-30, 30);
    Commande(CM_SEGMENTREVO);
    // The click has fixed this element, so the change of tool leaves it in the list.
    ASSERT_EQ(TabLElt[0].nbNoeud(), 2);
    EXPECT_EQ(Bout(0, 1), TPointf(-30, 30));
    // The chain goes on from the fixed element's end with the new tool.
    EXPECT_EQ(TFenDessin::Etape, 2);
    Bouge(0, 50);
    ASSERT_EQ(TabLElt[0].nbNoeud(), 3);
    EXPECT_NE(dynamic_cast<TSegRevo*>(Elt(0, 2)), nullptr);
    EXPECT_EQ(Elt(0, 2)->GetEltPrecedent(), Elt(0, 1));
    EXPECT_EQ(Bout(0, 2), TPointf(0, 50));
    EXPECT_EQ(TFenDessin::pEltCourant, Elt(0, 2));
    Clic(0, 50);
    Commande(CM_SEGMENT);
    Bouge(20, 40);
    ASSERT_EQ(TabLElt[0].nbNoeud(), 4);
    // typeid asks for the exact class, where dynamic_cast would accept a derived one as well.
    EXPECT_EQ(typeid(*Elt(0, 3)), typeid(TSegment));
    EXPECT_EQ(Bout(0, 2), TPointf(0, 50));
    EXPECT_EQ(Bout(0, 3), TPointf(20, 40));
}

TEST_F(Construction, RightClicksCycleThroughElementsLyingOnOnePoint) {
    Commande(CM_SEGMENT);
    Trace({{-80, 20}, {0, 50}});
    AjouteCV();
    Commande(CM_SEGMENT);
    Trace({{-80, 80}, {-40, 80}, {0, 50}});
    TElt* a = Elt(0, 1);
    TElt* b = Elt(1, 2);
    // Both elements end at 0,50, and each right click passes from the one to the other, coming
    // back to the first after the second.
    const TElt* attendus[] = {a, b, a, b};
    for (const TElt* e : attendus) {
        ClicDroit(0, 50);
        EXPECT_EQ(TFenDessin::pEltCourant, e);
        // The current kite has to change together with the current element, since new chains are
        // added to it.
        EXPECT_EQ(TFenDessin::nCV, e == a ? 0 : 1);
    }
    // The left button keeps the current one rather than jumping to the other kite.
    Clic(0, 50);
    EXPECT_EQ(TFenDessin::pEltCourant, b);

    // While an element follows the mouse, it stays the current one.
    Commande(CM_SEGMENT);
    // Kite 1 is the current one after the click above, so the chain goes on from its end and the
    // following element is number 3 of that kite.
    Clic(0, 50);
    Bouge(20, 20);
    TElt* suit = TFenDessin::pEltCourant;
    ClicDroit(0, 50);
    EXPECT_EQ(TFenDessin::pEltCourant, suit);
    Bouge(30, 20);
    // The right click on 0,50 did not end the drawing: the same element still follows the mouse,
    // and the end lying under the click has not moved.
    EXPECT_EQ(Bout(1, 3), TPointf(30, 20));
    EXPECT_EQ(Bout(0, 1), TPointf(0, 50));
}

TEST_F(Construction, NoRangeOutlivesTheElementFollowingTheMouse) {
    Commande(CM_SEGMENT);
    Trace({{-80, 20}, {-40, 20}, {0, 20}, {40, 20}});
    Clic(-40, 20);
    Commande(CM_SEGMENT);
    Clic(40, 20);
    // Shift and the right button extend the selection while the chain waits for the mouse.
    ClicDroit(0, 20, Qt::ShiftModifier);
    // The range starts at element 1, selected before the tool was chosen, and not at the chain's
    // end point.
    ASSERT_EQ(TFenDessin::pEltCourant2, Elt(0, 1));
    Bouge(60, 40);
    EXPECT_EQ(TFenDessin::pEltCourant, Elt(0, 4));
    // A range left in place would reach from an old element to the one following the mouse, which
    // Escape deletes.
    EXPECT_EQ(TFenDessin::pEltCourant2, nullptr);
    Echap();
    EXPECT_EQ(TabLElt[0].nbNoeud(), 4);
    EXPECT_EQ(TFenDessin::pEltCourant2, nullptr);
}

TEST_F(Construction, ARangeNeverStartsAtTheStartPointAndMovesRigidly) {
    Commande(CM_SEGMENT);
    Trace({{-80, 20}, {-60, 20}, {-40, 20}, {-20, 20}, {0, 0}});
    Clic(-20, 20);
    ASSERT_EQ(TFenDessin::pEltCourant, Elt(0, 3));
    Clic(-80, 20, Qt::ShiftModifier);
    // The start point has no line leading to it, so a range extended to it begins at element 1.
    EXPECT_EQ(TFenDessin::pEltCourant2, Elt(0, 1));
    EXPECT_EQ(TFenDessin::pEltCourant, Elt(0, 3));

    // The drag takes the line of element 2 by its middle, away from the end points, and moves the
    // range by 5,5.
    Glisse(-50, 20, -45, 25);
    // The start point moves too, because element 1 begins there: -80,20 becomes -75,25. Element 4
    // is outside the range, so its end stays at 0,0 and its line stretches.
    const TPointf bouts[] = {{-75, 25}, {-55, 25}, {-35, 25}, {-15, 25}, {0, 0}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Bout(0, i), bouts[i]) << i;
    EXPECT_EQ(TFenDessin::Etape, 1);

    // A plain click on one element ends the range.
    Clic(0, 0);
    EXPECT_EQ(TFenDessin::pEltCourant2, nullptr);
    EXPECT_EQ(TFenDessin::pEltCourant, Elt(0, 4));
}

TEST_F(Construction, MovingARangeRepaintsTheLinesOnEitherSide) {
    Commande(CM_SEGMENT);
    Trace({{-80, 20}, {-60, 20}, {-40, 20}, {-20, 20}, {0, 20}});
    Clic(-20, 20);
    Clic(-40, 20, Qt::ShiftModifier);
    ASSERT_EQ(TFenDessin::pEltCourant2, Elt(0, 2));
    // Forgets the repaints made by drawing and selecting; the result is not needed.
    RepeintAutour(QPoint());
    Glisse(-30, 20, -30, 50);
    // Element 1 is outside the range, but its end is where the range begins, so that end goes up
    // by 30 as well.
    EXPECT_EQ(Bout(0, 1), TPointf(-60, 50));
    EXPECT_EQ(Bout(0, 4), TPointf(0, 20));
    // The middles of the new lines before and after the range.
    EXPECT_TRUE(RepeintAutour(Pixel(-70, 35)));
    Glisse(-30, 50, -30, 60);
    // Element 4 now runs from -20,60 to its fixed end 0,20, with its middle at -10,40.
    EXPECT_TRUE(RepeintAutour(Pixel(-10, 40)));
}

TEST_F(Construction, DraggingAnEndPointMovesOnlyThatPoint) {
    Commande(CM_SEGMENT);
    Trace({{-80, 20}, {-40, 20}, {0, 20}});
    // With no range selected, taking an end point moves it alone, and the two lines that meet
    // there stretch.
    Glisse(-40, 20, -40, 50);
    EXPECT_EQ(Bout(0, 0), TPointf(-80, 20));
    EXPECT_EQ(Bout(0, 1), TPointf(-40, 50));
    EXPECT_EQ(Bout(0, 2), TPointf(0, 20));
    EXPECT_EQ(TFenDessin::Etape, 1);
}

TEST_F(Construction, TheTrajectoryGoesOnOnTheNextSheetWhichGetsASpare) {
    Commande(CM_SEGMENT);
    Clic(-80, 20);
    Bouge(-40, 20);
    Clic(-40, 20);
    Bouge(-30, 20);
    // The sheet is changed while a segment made on sheet 1 still follows the mouse; the next move
    // has to take it along.
    Onglet(2);
    ASSERT_EQ(Active(), Feuille(2));
    Bouge(-60, 50);
    // The element that followed the mouse is now on sheet 2, the last sheet: a spare is added.
    EXPECT_EQ(Elt(0, 2)->pFen, Feuille(2));
    EXPECT_EQ(Cadre->NbFeuilles, 3);
    Clic(-60, 50);
    Bouge(0, 50);
    Clic(0, 50);
    Echap();
    // More elements on sheet 2 add no further sheet, since sheet 3 is still empty behind it.
    EXPECT_EQ(Cadre->NbFeuilles, 3);
    ASSERT_EQ(TabLElt[0].nbNoeud(), 4);
    EXPECT_EQ(Elt(0, 3)->pFen, Feuille(2));
    // Each tab shows the time at which the kite leaves its sheet, counted from the start of the
    // routine: about 40 / 0.4 = 100 for sheet 1 and (40 + 36.06 + 60) / 0.4 = 340 for sheet 2.
    const int t1 = static_cast<int>(Elt(0, 1)->Gett2Param());
    const int t2 = static_cast<int>(Elt(0, 3)->Gett2Param());
    EXPECT_EQ(Labels(), (std::vector<std::string>{"1 - " + std::to_string(t1), "2 - " + std::to_string(t2), "3 - "}));

    // A range cannot span two sheets.
    Onglet(1);
    Clic(-40, 20);
    ASSERT_EQ(TFenDessin::pEltCourant, Elt(0, 1));
    Onglet(2);
    // The current element is still the one on sheet 1, so a range up to this click would cover two
    // sheets.
    Clic(0, 50, Qt::ShiftModifier);
    EXPECT_EQ(Statut(), "!!!! Sélection sur plusieurs fenêtres impossible");
    EXPECT_EQ(TFenDessin::pEltCourant2, nullptr);
}

TEST_F(Construction, StartingAChainOnAnotherSheetLeavesTheCurrentElementOnItsOwn) {
    Commande(CM_SEGMENT);
    Trace({{-80, 20}, {-40, 20}, {0, 20}});
    Clic(-40, 20);
    // This element is still current when the chain starts on sheet 2. It is not following the
    // mouse, so it must not be carried to that sheet.
    ASSERT_EQ(TFenDessin::pEltCourant, Elt(0, 1));
    Onglet(2);
    AjouteCV();
    Commande(CM_SEGMENT);
    Clic(-60, 50);
    Bouge(-20, 50);
    Clic(-20, 50);
    Echap();
    EXPECT_EQ(Elt(0, 1)->pFen, Feuille(1));
    ASSERT_EQ(TabLElt[1].nbNoeud(), 2);
    EXPECT_EQ(Elt(1, 0)->pFen, Feuille(2));
    EXPECT_EQ(Elt(1, 1)->pFen, Feuille(2));
}

TEST_F(Construction, NoElementOnTheLastOfTwoHundredSheets) {
    while (Cadre->NbFeuilles < NbMaxFeuilles)
        Cadre->AddFeuille();
    // Tabs count from 0 and sheets from 1, so this selects the last sheet.
    Cadre->Onglets->SetSel(NbMaxFeuilles - 1);
    Cadre->TabSelChange();
    Commande(CM_SEGMENT);
    Clic(-80, 20);
    Bouge(-40, 20);
    // The count stays at 1: the move adds no segment after the start point.
    EXPECT_EQ(TabLElt[0].nbNoeud(), 1);
    EXPECT_EQ(Statut(), "!!!! construction impossible : 200 feuilles au plus, la dernière reste vide");
    // An element on the last sheet would call for a new empty one behind it, which would be number
    // 201.
    EXPECT_EQ(Cadre->NbFeuilles, NbMaxFeuilles);
}

TEST_F(Construction, ARemovalClickRepaintsTheFormerCurrentElement) {
    Commande(CM_SEGMENT);
    Trace({{-80, 20}, {-40, 20}, {0, 20}, {40, 20}});
    AjouteCV();
    Commande(CM_SEGMENT);
    Trace({{-80, 60}, {-40, 60}});
    Echap();
    Clic(-40, 20);
    // The selected element becomes the parent and the one clicked next the child, as pPere shows
    // below.
    Commande(CM_AJOUTSYNCHRO);
    Clic(-40, 60);
    ASSERT_EQ(Elt(1, 1)->pPere, Elt(0, 1));
    Echap();
    Clic(40, 20);
    Commande(CM_SUPPRSYNCHRO);
    // The selection of 40,20 has just painted this spot, so that repaint is forgotten before the
    // click under test.
    RepeintAutour(Pixel(40, 20));
    Clic(-40, 60);
    EXPECT_EQ(Elt(1, 1)->pPere, nullptr);
    // The former current element's handle goes.
    EXPECT_TRUE(RepeintAutour(Pixel(40, 20)));
}

TEST_F(Construction, ErrorTextsAreCutAt160Characters) {
    const std::string long_(200, 'e');
    TInteractionSeam::ClearRecords();
    Active()->MessageErreur(long_.c_str());
    // The limit applies to the text alone: the mark in front comes on top of the 160 characters.
    EXPECT_EQ(Statut(), "!!!! " + std::string(160, 'e'));
    EXPECT_EQ(TInteractionSeam::CountBeeps(), 1);
}

} // namespace
