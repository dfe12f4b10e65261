#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <string>
#include <vector>

#include "StructureFixture.h"
#include "editor/TBD_Coller.h"
#include "elements/TAllerA.h"
#include "elements/TArc.h"
#include "elements/TAxel.h"
#include "elements/TPose.h"
#include "model/Routine.h"

namespace {

constexpr float QuartDeTour = 1.5707964f;

class CopierColler : public StructureFixture {
protected:
    void SetUp() override {
        StructureFixture::SetUp();
        Echap();
    }

    // Kite 0 on sheet 1: from (-80, 50) a segment right to (-60, 50), a quarter turn clockwise
    // of radius 10 to (-50, 40), an Axel there, a segment down to (-50, 20), a landing and a
    // go-to (-30, 30). Kite 1: a segment from (-90, 70) to (-60, 70), the paste's target.
    void Routine() {
        // The last number of each Segment is its time. The arc is given a radius and an angle, and
        // its end follows from these and not from the 0, 0 passed to Place: leaving (-60, 50) to
        // the right with its centre at (-60, 40), a clockwise quarter turn ends at (-50, 40).
        Point(0, 1, -80, 50);
        Segment(0, 1, -60, 50, 100);
        Place<TArc>(0, 1, 0, 0)->Set(0, ContrainteVConstante, 0, 0.4f, 10, QuartDeTour);
        Place<TAxel>(0, 1, -50, 40);
        Segment(0, 1, -50, 20, 400);
        Place<TPose>(0, 1, -50, 2.7f)->TypePose = 2;
        Place<TAllerA>(0, 1, -30, 30)->VecteurY = TVecteur3D{0.6f, 0.8f, 0.0f};
        Point(1, 1, -90, 70);
        Segment(1, 1, -60, 70, 100);
    }
    // The range goes from element 1 to element 6, leaving out the start point, so six elements
    // enter the buffer.
    void CopieKite0() {
        TFenDessin::pEltCourant2 = Elt(0, 1);
        TFenDessin::pEltCourant = Elt(0, 6);
        Commande(CM_COPIER);
    }
    // The former range must be cleared so that a single target remains, and the answer has to be
    // ready before the command, which asks for it while running.
    void ColleSur(TElt* cible, int mode, int decalage = 0) {
        TFenDessin::pEltCourant2 = nullptr;
        TFenDessin::pEltCourant = cible;
        ReponseColler(mode, decalage);
        Commande(CM_COLLER);
    }
};

void ProcheDe(TPointf p, TPointf attendu, const std::string& quoi) {
    EXPECT_NEAR(p.x, attendu.x, 1e-3f) << quoi;
    EXPECT_NEAR(p.y, attendu.y, 1e-3f) << quoi;
}

TEST_F(CopierColler, EachModeOnARangeOfEveryKindOfPlacement) {
    // Target (-60, 70); d = p - (-80, 50). An arc is rebuilt from its start along the exit of the
    // element before it: "Mêmes points" starts the range at the target, so its arc leaves
    // downward; the other modes move the segment before it with the rest and give the exact
    // image of the copied arc.
    struct TCas {
        // With d = (dx, dy), mode 552 adds it to the target as it is, 553 as (dx, -dy), 554 as
        // (-dx, dy) and 555 as (-dx, -dy). The arc's d is (30, -10), so 553 puts its end at (-30,
        // 80). The two mirror modes reverse the arc's angle, while 555, a half turn, keeps it. The
        // landing's height stays at 2.7 throughout.
        int Mode;
        TPointf Segment1, Arc, Axel, Segment2, Pose, AllerA;
        bool Gauche;
        int TypePose;
        float SigneAngle;
        TVecteur3D Nez;
    } const cas[] = {
        {551, {-60, 50}, {-70, 40}, {-70, 40}, {-50, 20}, {-50, 2.7f}, {-30, 30}, true, 2, 1, {0.6f, 0.8f, 0}},
        {552, {-40, 70}, {-30, 60}, {-30, 60}, {-30, 40}, {-30, 2.7f}, {-10, 50}, true, 2, 1, {0.6f, 0.8f, 0}},
        {553, {-40, 70}, {-30, 80}, {-30, 80}, {-30, 100}, {-30, 2.7f}, {-10, 90}, true, 2, -1, {0.6f, -0.8f, 0}},
        {554, {-80, 70}, {-90, 60}, {-90, 60}, {-90, 40}, {-90, 2.7f}, {-110, 50}, false, 3, -1, {-0.6f, 0.8f, 0}},
        {555, {-80, 70}, {-90, 80}, {-90, 80}, {-90, 100}, {-90, 2.7f}, {-110, 90}, false, 2, 1, {-0.6f, -0.8f, 0}},
    };
    for (const TCas& c : cas) {
        const std::string quoi = std::to_string(c.Mode);
        // A paste leaves kite 1 with eight elements, so each mode needs both kites built anew.
        Repart();
        Routine();
        CopieKite0();
        ColleSur(Elt(1, 1), c.Mode);
        ASSERT_EQ(TabLElt[1].nbNoeud(), 8) << quoi;
        EXPECT_EQ(Bout(1, 1), TPointf(-60, 70)) << quoi;
        ProcheDe(Elt(1, 2)->Getp2(), c.Segment1, quoi + " segment");
        auto* arc = dynamic_cast<TArc*>(Elt(1, 3));
        ASSERT_NE(arc, nullptr) << quoi;
        ProcheDe(arc->Getp2(), c.Arc, quoi + " arc");
        EXPECT_EQ(arc->Angle, c.SigneAngle * QuartDeTour) << quoi;
        auto* axel = dynamic_cast<TAxel*>(Elt(1, 4));
        ASSERT_NE(axel, nullptr) << quoi;
        ProcheDe(axel->Getp2(), c.Axel, quoi + " Axel");
        EXPECT_EQ(axel->Gauche, c.Gauche) << quoi;
        ProcheDe(Elt(1, 5)->Getp2(), c.Segment2, quoi + " segment 2");
        auto* pose = dynamic_cast<TPose*>(Elt(1, 6));
        ASSERT_NE(pose, nullptr) << quoi;
        ProcheDe(pose->Getp2(), c.Pose, quoi + " landing");
        EXPECT_EQ(pose->TypePose, c.TypePose) << quoi;
        auto* allerA = dynamic_cast<TAllerA*>(Elt(1, 7));
        ASSERT_NE(allerA, nullptr) << quoi;
        ProcheDe(allerA->Getp2(), c.AllerA, quoi + " Aller à");
        EXPECT_EQ(allerA->VecteurY, c.Nez) << quoi;
        // The copies must belong to the list of the kite they were pasted into, not to that of the
        // kite they came from.
        for (int i = 2; i < 8; ++i) {
            EXPECT_EQ(Elt(1, i)->pListeCV, &TabLElt[1]) << quoi;
            EXPECT_NE(Elt(1, i)->pBD, nullptr) << quoi;
        }
        // The pasted group becomes the selected range, without the target itself.
        EXPECT_EQ(TFenDessin::pEltCourant2, Elt(1, 2)) << quoi;
        EXPECT_EQ(TFenDessin::pEltCourant, Elt(1, 7)) << quoi;
    }
}

TEST_F(CopierColler, ARangeStartingWithAnArcLeavesTheTargetAlongItsExit) {
    // The arc, the Axel at its end and the segment down to (-50, 20), copied from after the
    // segment heading right to (-60, 50); pasted after kite 1's segment, heading right to
    // (-60, 70). An arc has no direction of its own: it leaves along the exit of the element before
    // it, here the target's, with its radius and its turn, mirrored by the two axial symmetries.
    // Where the target heads as the copied stretch did, parallel and mirror-about-x pastes are
    // its exact image.
    struct TCas {
        int Mode;
        TPointf Arc, Segment;
        float SigneAngle;
    } const cas[] = {
        {551, {-50, 60}, {-50, 20}, 1},  {552, {-50, 60}, {-50, 40}, 1},  {553, {-50, 80}, {-50, 100}, -1},
        {554, {-50, 80}, {-70, 40}, -1}, {555, {-50, 60}, {-70, 100}, 1},
    };
    for (const TCas& c : cas) {
        const std::string quoi = std::to_string(c.Mode);
        Repart();
        Routine();
        TFenDessin::pEltCourant2 = Elt(0, 2);
        TFenDessin::pEltCourant = Elt(0, 4);
        Commande(CM_COPIER);
        ColleSur(Elt(1, 1), c.Mode);
        ASSERT_EQ(TabLElt[1].nbNoeud(), 5) << quoi;
        EXPECT_EQ(Bout(1, 1), TPointf(-60, 70)) << quoi;
        auto* arc = dynamic_cast<TArc*>(Elt(1, 2));
        ASSERT_NE(arc, nullptr) << quoi;
        EXPECT_EQ(arc->Rayon, 10) << quoi;
        EXPECT_EQ(arc->Angle, c.SigneAngle * QuartDeTour) << quoi;
        ProcheDe(arc->Getp2(), c.Arc, quoi + " arc");
        ProcheDe(Elt(1, 3)->Getp2(), c.Arc, quoi + " Axel");
        ProcheDe(Elt(1, 4)->Getp2(), c.Segment, quoi + " segment");
    }
}

TEST_F(CopierColler, RefusalsChangeNothing) {
    Routine();
    // Taken before the copy, so the final comparison shows that neither copying nor a cancelled
    // paste alters the kites.
    const std::vector<std::string> avant = Etat();
    TFenDessin::pEltCourant = Elt(0, 2);
    Commande(CM_COLLER);
    EXPECT_EQ(Statut(), "!!!! Coller impossible : Tampon vide");
    // An element is current but no range start has been set: that counts as an empty selection,
    // and the buffer stays empty.
    Commande(CM_COPIER);
    EXPECT_EQ(Statut(), "!!!! Sélection Vide");
    EXPECT_TRUE(Tampon->IsVide());

    CopieKite0();
    EXPECT_EQ(Tampon->nbNoeud(), 6);
    // The end of the element before the range is kept with the copy; it is the origin from which
    // the paste modes measure their displacements.
    EXPECT_EQ(PointDebutTampon, TPointf(-80, 50));
    TFenDessin::pEltCourant2 = nullptr;
    TFenDessin::pEltCourant = nullptr;
    Commande(CM_COLLER);
    EXPECT_EQ(Statut(), "!!!! Coller impossible : pas d'élément sélectionné");
    TFenDessin::pEltCourant = Elt(1, 1);
    TInteractionSeam::QueueAnswer(IDCANCEL);
    Commande(CM_COLLER);
    EXPECT_EQ(Demandes("Dialog").size(), 1u);
    EXPECT_EQ(Etat(), avant);
    EXPECT_EQ(Tampon->nbNoeud(), 6);
}

TEST_F(CopierColler, TwoPastesGiveTwoIdenticalGroups) {
    // Two targets alike: a group pasted in front of another would turn the other's arc, which
    // leaves tangent to the element before it.
    Routine();
    Point(2, 1, -90, 70);
    Segment(2, 1, -60, 70, 100);
    CopieKite0();
    ColleSur(Elt(1, 1), 552);
    ColleSur(Elt(2, 1), 552);
    ASSERT_EQ(TabLElt[1].nbNoeud(), 8);
    ASSERT_EQ(TabLElt[2].nbNoeud(), 8);
    for (int i = 2; i < 8; ++i) {
        EXPECT_EQ(Elt(1, i)->Getp2Param(), Elt(2, i)->Getp2Param()) << i;
        // Same positions and kinds, but each copy gets a number of its own.
        EXPECT_NE(Elt(1, i)->Num, Elt(2, i)->Num) << i;
        EXPECT_EQ(typeid(*Elt(1, i)), typeid(*Elt(2, i))) << i;
    }
    EXPECT_EQ(Tampon->nbNoeud(), 6);
}

TEST_F(CopierColler, SamePointsWithAnOffsetRetraceTheCopiedPathLater) {
    Point(0, 1, -80, 50);
    Segment(0, 1, -61.25f, 50.5f, 100.5f, ContrainteVConstante);
    Segment(0, 1, -40.75f, 30.25f, 400.25f);
    Segment(0, 1, -20, 30, 500, ContrainteVConstante);
    Point(1, 1, -90, 70);
    Segment(1, 1, -60, 70, 50);
    TFenDessin::pEltCourant2 = Elt(0, 1);
    TFenDessin::pEltCourant = Elt(0, 3);
    Commande(CM_COPIER);
    ColleSur(Elt(1, 1), 551, 150);

    ASSERT_EQ(TabLElt[1].nbNoeud(), 5);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(Bout(1, i + 1), Bout(0, i)) << i;
    // The first element is fixed in time at its own time plus the offset, truncated; the fixed
    // time inside the range moves as much.
    EXPECT_EQ(Elt(1, 2)->Contrainte, ContrainteTemps);
    // 100.5 + 150 gives 250.5, truncated to 250, so the real shift is 149.5. The fixed time inside
    // the range moves by that amount and not by 150: 400.25 + 149.5 = 549.75, which keeps the gap
    // between the two elements.
    EXPECT_EQ(Elt(1, 2)->Gett2Param(), 250);
    EXPECT_EQ(Elt(1, 3)->Contrainte, ContrainteTemps);
    EXPECT_FLOAT_EQ(Elt(1, 3)->Gett2Param(), 549.75f);
    EXPECT_EQ(Elt(1, 4)->Contrainte, ContrainteVConstante);
    EXPECT_GT(Elt(1, 4)->Gett2Param(), Elt(1, 3)->Gett2Param());
    EXPECT_EQ(Statut().find("t2<t1"), std::string::npos) << Statut();
}

TEST_F(CopierColler, APasteOntoAnotherKiteAndSheetLandsOnTheTargets) {
    Routine();
    Segment(1, 2, -20, 70, 200);
    CopieKite0();
    Onglet(2);
    ColleSur(Elt(1, 2), 552);
    // The target is at (-20, 70) on sheet 2 and the first d is (20, 0), hence (0, 70). The copies
    // take the target's sheet although their models lie on sheet 1.
    ASSERT_EQ(TabLElt[1].nbNoeud(), 9);
    for (int i = 3; i < 9; ++i) {
        EXPECT_EQ(Elt(1, i)->pFen, Feuille(2)) << i;
        EXPECT_EQ(Elt(1, i)->pListeCV, &TabLElt[1]) << i;
    }
    ProcheDe(Bout(1, 3), {0, 70}, "first");
    // The undo snapshot is the target sheet's.
    Commande(CM_ANNULER);
    EXPECT_EQ(TabLElt[1].nbNoeud(), 3);
}

TEST_F(CopierColler, ARangeStartingInPlaceLeavesTheTargetWhereItEnds) {
    Point(0, 1, -80, 50);
    Segment(0, 1, -60.5f, 50.25f, 100);
    Place<TAxel>(0, 1, -60.5f, 50.25f);
    Place<TPose>(0, 1, -60.5f, 2.7f);
    Segment(0, 1, -40, 30, 400);
    Point(1, 1, -90, 70);
    Segment(1, 1, -60, 70, 100);
    // The range begins with the Axel, which has zero displacement from the point before it. In
    // each mode, "Mêmes points" included, it must therefore sit exactly on the target, and the
    // landing must come down at x = -60 instead of the copied -60.5.
    TFenDessin::pEltCourant2 = Elt(0, 2);
    TFenDessin::pEltCourant = Elt(0, 4);
    Commande(CM_COPIER);
    for (int mode : {551, 552, 553, 554, 555}) {
        Commande(CM_ANNULER);
        ColleSur(Elt(1, 1), mode);
        ASSERT_EQ(TabLElt[1].nbNoeud(), 5) << mode;
        EXPECT_EQ(Bout(1, 1), TPointf(-60, 70)) << mode;
        EXPECT_EQ(Elt(1, 2)->Getp2(), TPointf(-60, 70)) << mode;
        EXPECT_EQ(Elt(1, 3)->Getp2(), TPointf(-60, 2.7f)) << mode;
        // Undo brings kite 1 back to its target only, for the next mode.
        Commande(CM_ANNULER);
        ASSERT_EQ(TabLElt[1].nbNoeud(), 2) << mode;
        Commande(CM_ANNULER);
    }
}

TEST_F(CopierColler, TheDialogShownForRealIsBuiltFromItsTemplate) {
    ParamTBDColler param;
    // The modes 551 to 555 match the radio buttons in order, so 553 checks the third one, marked
    // with a star in the texts gathered below.
    param.ModeColler = 553;
    param.Decalage = 40;
    TBD_Coller dialogue(Cadre.get(), "BD_COLLER", &param);
    QWidget* fenetre = dialogue.GetHandle();
    std::vector<std::string> textes;
    // Execute blocks until the dialog closes, so the work on its controls is queued beforehand and
    // runs inside its event loop. The texts are read before anything is changed, to show the
    // values that came from param.
    QTimer::singleShot(0, fenetre, [&] {
        for (QRadioButton* b : fenetre->findChildren<QRadioButton*>())
            textes.push_back(b->text().toStdString() + (b->isChecked() ? "*" : ""));
        for (QLineEdit* e : fenetre->findChildren<QLineEdit*>())
            textes.push_back(e->text().toStdString());
        // Index 3 is the fourth button, mode 554.
        fenetre->findChildren<QRadioButton*>().at(3)->click();
        fenetre->findChildren<QLineEdit*>().front()->setText("-25");
        for (QPushButton* b : fenetre->findChildren<QPushButton*>())
            if (b->text() == "OK")
                b->click();
        // If no OK button closed the dialog, it is cancelled here; Execute would otherwise never
        // return and the test would hang.
        if (fenetre->isVisible())
            dialogue.CmCancel();
    });
    // Scripted answers are switched off just for this call, so that the dialog really opens, and
    // back on at once for whatever runs next.
    TInteractionSeam::SetScripted(false);
    const int reponse = dialogue.Execute();
    TInteractionSeam::SetScripted(true);
    EXPECT_EQ(reponse, IDOK);
    EXPECT_EQ(dialogue.GetCaption(), "Coller");
    EXPECT_EQ(textes, (std::vector<std::string>{"Mêmes points (Ex : poursuite)", "Trajectoires parallèles",
                                                "Trajectoires symétriques / x*", "Trajectoires symétriques / y",
                                                "Trajectoires symétriques / point", "40"}));
    // OK writes the controls back into the structure passed by pointer, negative offset included.
    EXPECT_EQ(param.ModeColler, 554);
    EXPECT_EQ(param.Decalage, -25);
}

} // namespace
