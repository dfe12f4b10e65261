#include <QApplication>
#include <QTest>
#include <string>

#include "SaisieFixture.h"
#include "platform/win/Strings.h"

namespace {

// Pixels of a colour in the square of half-side h around a logical point of the sheet's grab.
int Compte(TFenDessin& feuille, const QImage& image, TPoint p, int h, QColor couleur) {
    const TPoint d = feuille.LPtoDP(TPointf(p));
    int n = 0;
    for (int y = d.y - h; y <= d.y + h; ++y)
        for (int x = d.x - h; x <= d.x + h; ++x)
            n += image.valid(x, y) && image.pixelColor(x, y) == couleur;
    return n;
}

class Synchro : public SaisieFixture {
protected:
    // Sheet 1: kite 0 a1 a2 a3, kite 1 b1 .. b4, kite 2 c1; all at 0.4 from their start at 0.
    void Feuille1() {
        // A kite must be added before its segments are drawn, because drawing goes to the newest
        // one. Elt(k, 0) is the start point, so a1 is Elt(0, 1). End times are 75, 150 and 225 on
        // kite 0, then 125, 175, 225 and 300 on kite 1, and 75 on kite 2.
        Commande(CM_SEGMENT);
        Trace({{-90, 10}, {-60, 10}, {-30, 10}, {0, 10}});
        AjouteCV();
        Commande(CM_SEGMENT);
        Trace({{-90, 40}, {-40, 40}, {-20, 40}, {0, 40}, {30, 40}});
        AjouteCV();
        Commande(CM_SEGMENT);
        Trace({{-90, 70}, {-60, 70}});
    }
    // Sheet 2: kite 3 d1, kite 4 e1.
    void Feuille2() {
        // Kite numbers run on from sheet 1, so the two kites here are 3 and 4 only if Feuille1 ran
        // first. Their points have the same coordinates as a1 and a point above it, so the active
        // tab decides which element a click finds.
        Onglet(2);
        AjouteCV();
        Commande(CM_SEGMENT);
        Trace({{-90, 10}, {-60, 10}});
        AjouteCV();
        Commande(CM_SEGMENT);
        Trace({{-90, 40}, {-60, 40}});
    }
    // Chooses the father by a click on its end point, then clicks the child in mode 330.
    void Lie(TPoint pere, TPoint fils) {
        // Escape first leaves any mode still active, so that the next click selects the father.
        // Both points are looked up on the active sheet. Link mode stays on afterwards, until the
        // next Escape.
        Echap();
        Clic(pere.x, pere.y);
        Commande(CM_AJOUTSYNCHRO);
        Clic(fils.x, fils.y);
    }

    static constexpr TPoint a1{-60, 10}, a2{-30, 10}, a3{0, 10};
    static constexpr TPoint b1{-40, 40}, b2{-20, 40}, b3{0, 40}, b4{30, 40};
    static constexpr TPoint c1{-60, 70}, d1{-60, 10}, e1{-60, 40};
};

TEST_F(Synchro, LinkNumbersCountPerSheetAndAChildLeadsToItsFather) {
    Feuille1();
    TElt* A1 = Elt(0, 1);
    TElt* B1 = Elt(1, 1);
    Echap();
    Clic(a1.x, a1.y);
    Commande(CM_AJOUTSYNCHRO);
    EXPECT_EQ(Statut(), "- Synchronisation - Cliquez les éléments à synchroniser");
    EXPECT_EQ(Ecran()->cursor().shape(), Qt::BitmapCursor);
    // The gadget shows the father's number and its end time: 30 units at 0.4 make 75.
    EXPECT_EQ(Cadre->GadgetSynchro->GetText(), FormatString("%d/75", A1->Num));
    EXPECT_FLOAT_EQ(B1->Gett2Param(), 125.0f);
    Clic(b1.x, b1.y);
    EXPECT_EQ(B1->pPere, A1);
    EXPECT_EQ(A1->NumSynchro, 1);
    // The child moves from its own 125 to the father's 75 and is now held by a time constraint
    // instead of its speed.
    EXPECT_EQ(B1->Contrainte, ContrainteTemps);
    EXPECT_FLOAT_EQ(B1->Gett2Param(), 75.0f);
    // The child's successors are timed again from the new time: 75 + (20 + 20 + 30) / 0.4.
    EXPECT_FLOAT_EQ(Elt(1, 4)->Gett2Param(), 250.0f);

    Lie(a2, b2);
    Lie(a3, b3);
    EXPECT_EQ(Elt(0, 2)->NumSynchro, 2);
    EXPECT_EQ(Elt(0, 3)->NumSynchro, 3);
    EXPECT_EQ(Feuille(1)->NbSynchro, 3);

    // Choosing a child as father takes its father: c1 joins link 1.
    Lie(b1, c1);
    // b1 is already a child of a1, so its father is used instead. c1 joins the existing link, and
    // neither the link number nor the sheet's count goes up.
    EXPECT_EQ(TFenDessin::pEltSynchro, A1);
    EXPECT_EQ(Elt(2, 1)->pPere, A1);
    EXPECT_EQ(A1->NumSynchro, 1);
    EXPECT_EQ(Feuille(1)->NbSynchro, 3);

    Feuille2();
    Lie(d1, e1);
    EXPECT_EQ(Elt(4, 1)->pPere, Elt(3, 1));
    // Numbering starts again at 1 on the second sheet, and the count of the first is untouched.
    EXPECT_EQ(Elt(3, 1)->NumSynchro, 1);
    EXPECT_EQ(Feuille(2)->NbSynchro, 1);
    EXPECT_EQ(Feuille(1)->NbSynchro, 3);

    Echap();
    EXPECT_EQ(TFenDessin::Fonction, ModeEdition);
    EXPECT_EQ(Ecran()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Synchro, RefusalsLeaveTheLinksAsTheyWere) {
    // Nothing has been selected yet, so the command is refused and the editor stays in edit mode.
    Commande(CM_AJOUTSYNCHRO);
    EXPECT_EQ(Statut(), "!!!!  Synchronisation : sélectionnez un élément auparavant");
    EXPECT_EQ(TFenDessin::Fonction, ModeEdition);

    Feuille1();
    Feuille2();
    Onglet(1);
    Lie(a1, b1);
    ASSERT_EQ(Elt(1, 1)->pPere, Elt(0, 1));

    struct Cas {
        TPoint pere;
        TPoint fils;
        bool autreFeuille;
        std::string message;
    };
    // The rows break one rule each. A child may not already be linked, neither as a child (b1) nor
    // as a father (a1). Its kite number must be higher than the father's. A kite may hold only one
    // child of a given father, so b4 is refused after b1. Both elements must be on the same sheet.
    // The table is built after drawing because two messages contain element numbers.
    const Cas cas[] = {
        {a2, b1, false, "!!!! impossible : élément déjà synchronisé"},
        {a2, a1, false, "!!!! impossible : élément déjà synchronisé"},
        {b2, a2, false, FormatString("!!!! Element N°%d : Synchro impossible :  N°CV trop faible", Elt(0, 2)->Num)},
        {a1, b4, false, "!!!! Impossible :CV déjà synchro / cet élément"},
        {a2, d1, true, FormatString("!!!! Element N°%d : Synchro impossible : pas sur la même feuille", Elt(3, 1)->Num)},
    };
    for (const Cas& c : cas) {
        Onglet(1);
        Echap();
        Clic(c.pere.x, c.pere.y);
        Commande(CM_AJOUTSYNCHRO);
        // The tab changes after the father is chosen, so link mode has to survive the change for
        // this refusal to be reached.
        if (c.autreFeuille)
            Onglet(2);
        Clic(c.fils.x, c.fils.y);
        EXPECT_EQ(Statut(), c.message);
        // Only the a1 to b1 link made before the loop may exist after each refusal.
        EXPECT_EQ(Elt(0, 1)->NumSynchro, 1);
        EXPECT_EQ(Elt(0, 2)->NumSynchro, 0);
        EXPECT_EQ(Elt(1, 4)->pPere, nullptr);
        EXPECT_EQ(Elt(3, 1)->pPere, nullptr);
        EXPECT_EQ(Elt(0, 2)->pPere, nullptr);
    }
    EXPECT_EQ(Feuille(1)->NbSynchro, 1);

    Onglet(1);
    Commande(CM_SUPPRSYNCHRO);
    Clic(a1.x, a1.y);
    EXPECT_EQ(Statut(), "!!!! impossible à supprimer  : élément synchronisant");
    // Giving the command again puts the prompt back in the status line, so the last check shows
    // that a click on an unlinked element beeps and leaves the text alone.
    Commande(CM_SUPPRSYNCHRO);
    TInteractionSeam::ClearRecords();
    Clic(a2.x, a2.y);
    EXPECT_EQ(TInteractionSeam::CountBeeps(), 1);
    EXPECT_EQ(Statut(), "- Cliquez les synchronisations à supprimer");
}

TEST_F(Synchro, RemovalKeepsTheTimeAndNeverHandsTheNumberOutAgain) {
    Feuille1();
    Lie(a1, b1);
    Lie(a1, c1);
    TElt* A1 = Elt(0, 1);
    Commande(CM_SUPPRSYNCHRO);
    EXPECT_EQ(Statut(), "- Cliquez les synchronisations à supprimer");
    EXPECT_EQ(Ecran()->cursor().shape(), Qt::BitmapCursor);
    // Removal mode stays on after a click, so c1 can be clicked below without repeating the
    // command.
    Clic(b1.x, b1.y);
    EXPECT_EQ(Elt(1, 1)->pPere, nullptr);
    EXPECT_EQ(Elt(1, 1)->Contrainte, ContrainteTemps);
    EXPECT_FLOAT_EQ(Elt(1, 1)->Gett2Param(), 75.0f);
    // The father keeps its number while c1 is still linked to it and falls back to 0 with its last
    // child.
    EXPECT_EQ(A1->NumSynchro, 1);
    Clic(c1.x, c1.y);
    EXPECT_EQ(A1->NumSynchro, 0);
    for (TElt* fils : A1->Fils)
        EXPECT_EQ(fils, nullptr);

    // Number 1 is free again, yet the new links get 2 and 3: the sheet's counter only goes up
    // here, so a1 does not get its old number back.
    Lie(a2, b2);
    EXPECT_EQ(Elt(0, 2)->NumSynchro, 2);
    Lie(a1, b1);
    EXPECT_EQ(A1->NumSynchro, 3);
}

TEST_F(Synchro, AClickedChildBecomesCurrentOnItsOwn) {
    Feuille1();
    Lie(a3, b3);
    // Removal first, then a new link on the same child, each after selecting a range of kite 0.
    for (unsigned mode : {CM_SUPPRSYNCHRO, CM_AJOUTSYNCHRO}) {
        Echap();
        Clic(a1.x, a1.y);
        Clic(a3.x, a3.y, Qt::ShiftModifier);
        // The second pointer holds the first element of the range, and a3, clicked last, is the
        // current element. That is why a3 becomes the father again in the second pass.
        ASSERT_EQ(TFenDessin::pEltCourant2, Elt(0, 1));
        Commande(mode);
        Clic(b3.x, b3.y);
        EXPECT_EQ(TFenDessin::pEltCourant, Elt(1, 3)) << mode;
        EXPECT_EQ(TFenDessin::pEltCourant2, nullptr) << mode;
    }
    EXPECT_EQ(Elt(1, 3)->pPere, Elt(0, 3));
}

// Kite 1 flies a segment, an Axel at its end and a segment on: the Axel's symbol lies over the
// first segment's end point.
TEST_F(Synchro, TheManoeuvreInPlaceUnderTheMouseIsHighlightedAndTaken) {
    Commande(CM_SEGMENT);
    Trace({{-90, 10}, {-60, 10}, {-30, 10}});
    AjouteCV();
    Commande(CM_SEGMENT);
    Trace({{-90, 40}, {-40, 40}, {0, 40}});
    Clic(0, 40);
    Commande(CM_AXEL);
    TElt* segment = Elt(1, 1);
    TElt* axel = Elt(1, 2);
    ASSERT_TRUE(axel->SurPlace);
    ASSERT_EQ(axel->Getp2Param(), TPointf(-40, 40));
    Echap();
    Clic(-60, 10);
    Commande(CM_AJOUTSYNCHRO);

    const QColor halo(255, 190, 0);
    auto halos = [&](TPoint p, int h) {
        QApplication::processEvents();
        return Compte(*Active(), Ecran()->grab().toImage(), p, h, halo);
    };
    // Before the click: a halo around the Axel's symbol and none along the segment under it.
    Bouge(-40, 40);
    Ecran()->grab().save("synchro-survol-axel.png");
    EXPECT_GT(halos({-40, 40}, 14), 40);
    EXPECT_EQ(halos({-65, 40}, 3), 0);
    // Kite 0's last segment, nothing in place at its end: the halo follows its path.
    Bouge(-30, 10);
    Ecran()->grab().save("synchro-survol-segment.png");
    EXPECT_GT(halos({-45, 10}, 4), 10);
    EXPECT_EQ(halos({-40, 40}, 14), 0);
    Bouge(50, 80);
    EXPECT_EQ(halos({0, 50}, 400), 0);

    Bouge(-40, 40);
    Clic(-40, 40);
    EXPECT_EQ(axel->pPere, Elt(0, 1));
    EXPECT_EQ(segment->pPere, nullptr);
    EXPECT_EQ(Statut(), "- Synchronisation - Cliquez les éléments à synchroniser");
    EXPECT_GT(halos({-40, 40}, 14), 40);

    // Removal takes the same element; leaving the mode takes the halo away.
    Commande(CM_SUPPRSYNCHRO);
    EXPECT_GT(halos({-40, 40}, 14), 40);
    Clic(-40, 40);
    EXPECT_EQ(axel->pPere, nullptr);
    Echap();
    EXPECT_EQ(halos({0, 50}, 400), 0);
    // So does the mouse leaving the sheet.
    Commande(CM_AJOUTSYNCHRO);
    Bouge(-40, 40);
    ASSERT_GT(halos({-40, 40}, 14), 40);
    QEvent sortie(QEvent::Leave);
    QApplication::sendEvent(Ecran(), &sortie);
    EXPECT_EQ(halos({0, 50}, 400), 0);
}

TEST_F(Synchro, UpdateOptionsAreExclusiveAndBeep) {
    auto coches = [this] {
        return std::pair(Cadre->GetMenuState(CM_MAJPERMANENTE) == MF_CHECKED,
                         Cadre->GetMenuState(CM_MAJPARTIELLE) == MF_CHECKED);
    };
    EXPECT_EQ(coches(), std::pair(false, true));
    struct Cas {
        unsigned commande;
        bool permanente;
        bool partielle;
    };
    // The rows are one sequence, each starting from the state the previous one left. Choosing a
    // checked option clears it, so both can be off, and choosing the other one moves the check
    // mark. The start state is partial update on.
    const Cas cas[] = {{CM_MAJPERMANENTE, true, false},
                       {CM_MAJPERMANENTE, false, false},
                       {CM_MAJPARTIELLE, false, true},
                       {CM_MAJPERMANENTE, true, false},
                       {CM_MAJPARTIELLE, false, true},
                       {CM_MAJPARTIELLE, false, false}};
    for (const Cas& c : cas) {
        TInteractionSeam::ClearRecords();
        Commande(c.commande);
        EXPECT_EQ(TFenDessin::MAJPermanente, c.permanente);
        EXPECT_EQ(TFenDessin::MAJUp, c.partielle);
        EXPECT_EQ(coches(), std::pair(c.permanente, c.partielle));
        EXPECT_EQ(TInteractionSeam::CountBeeps(), 1);
    }
}

// One way of setting the options, with the end time expected at two moments of the same drag.
struct CasGlisse {
    unsigned option; // 0: the start-up options
    float pendant;   // end of the last element while the button is still down
    float apres;     // after the button is released
};

class SynchroGlisse : public Synchro, public ::testing::WithParamInterface<CasGlisse> {};

// 40 + 40 units at 0.4 end at 200; dragged up by 30 they are 50 + 50 long and end at 250.
TEST_P(SynchroGlisse, TimesAfterADragFollowTheOptions) {
    const CasGlisse& c = GetParam();
    Commande(CM_SEGMENT);
    Trace({{-80, 20}, {-40, 20}, {0, 20}});
    // The option commands are toggles. Partial update is on at start-up, so CM_MAJPARTIELLE here
    // switches it off.
    if (c.option)
        Commande(c.option);
    ASSERT_FLOAT_EQ(Elt(0, 2)->Gett2Param(), 200.0f);
    QTest::mousePress(Ecran(), Qt::LeftButton, {}, Pixel(-40, 20));
    QTest::mouseMove(Ecran(), Pixel(-40, 50));
    // Read before the button is released, which separates the permanent update, already at 250,
    // from the other two, still at 200.
    EXPECT_FLOAT_EQ(Elt(0, 2)->Gett2Param(), c.pendant);
    QTest::mouseRelease(Ecran(), Qt::LeftButton, {}, Pixel(-40, 50));
    EXPECT_FLOAT_EQ(Elt(0, 2)->Gett2Param(), c.apres);
    // An explicit calculation must reach the same times whatever the options: 50 / 0.4 = 125, then
    // 250.
    Commande(CM_CALCULTEMPS);
    EXPECT_FLOAT_EQ(Elt(0, 1)->Gett2Param(), 125.0f);
    EXPECT_FLOAT_EQ(Elt(0, 2)->Gett2Param(), 250.0f);
}

// Row one keeps the partial update, which acts on release. Row two follows the mouse during the
// drag. Row three has neither option, so the time stays at 200 until it is calculated by command.
INSTANTIATE_TEST_SUITE_P(Options, SynchroGlisse,
                         ::testing::Values(CasGlisse{0, 200, 250}, CasGlisse{CM_MAJPERMANENTE, 250, 250},
                                           CasGlisse{CM_MAJPARTIELLE, 200, 200}));

// A kind that passes the update on, as the Axel does.
class TEltPassant : public TEltEssai {
public:
    using TEltEssai::TEltEssai;
    bool IsCalculV() override { return true; }
};

TEST_F(Synchro, UpdateEndsBetweenTwoPassingElementsAndReachesEveryRun) {
    TListeCV& liste = TabLElt[0];
    auto ajoute = [&](TElt* e) {
        liste.Append(e);
        return e;
    };
    TFenDessin* f = Feuille(1);
    // The elements share one point because the length is a constructor argument. The list is a
    // time at 0, w of 60 units, x fixed at 300, y lasting 100, and z of 40 units.
    ajoute(new TEltEssai(TPoint(0, 0), f, &liste, ContrainteTemps));
    TElt* w = ajoute(new TEltEssai(TPoint(0, 0), f, &liste, ContrainteVConstante, 60.0f));
    TElt* x = ajoute(new TEltPassant(TPoint(0, 0), f, &liste, ContrainteTemps));
    x->Sett2Param(300.0f);
    TElt* y = ajoute(new TEltPassant(TPoint(0, 0), f, &liste, ContrainteDuree, 0.0f, 100.0f));
    TElt* z = ajoute(new TEltEssai(TPoint(0, 0), f, &liste, ContrainteVConstante, 40.0f));

    // y passes the update back to x, and x, ending its run, forward to y again.
    f->MiseAJourV(y, false, false);
    // y ends 100 after x, at 400, and z adds 40 / 0.4 = 100 to that.
    EXPECT_FLOAT_EQ(y->Gett2Param(), 400.0f);
    EXPECT_FLOAT_EQ(z->Gett2Param(), 500.0f);
    // x's own run, before it, is timed again: 60 units in 300.
    EXPECT_FLOAT_EQ(w->GetV(), 0.2f);
    EXPECT_FLOAT_EQ(w->Gett2Param(), 300.0f);
}

TEST_F(Synchro, AnElementOutsideItsKiteListIsReportedAndNotUpdated) {
    // The element names list 0 as its own but is never appended, so the search through the list
    // does not find it. It lives on the stack, as no list holds it.
    TEltEssai seul(TPoint(0, 0), Feuille(1), &TabLElt[0], ContrainteVConstante, 40.0f);
    TInteractionSeam::ClearRecords();
    Feuille(1)->MiseAJourV(&seul, true, true);
    ASSERT_EQ(TInteractionSeam::Records().size(), 1u);
    EXPECT_EQ(TInteractionSeam::Records()[0].kind, "MessageBox");
    EXPECT_EQ(TInteractionSeam::Records()[0].text, "pE = NULL");
    EXPECT_EQ(TInteractionSeam::Records()[0].caption, "MiseAJourV");
    // The end time stays at 0, whereas 40 units at 0.4 would have given 100.
    EXPECT_FLOAT_EQ(seul.Gett2Param(), 0.0f);
}

// Counts the end times it stores.
class TEltCompte : public TEltEssai {
public:
    using TEltEssai::TEltEssai;
    using TEltEssai::Sett2;
    // Overriding one Sett2 would hide the other overloads of the base class, which is why the
    // using-declaration above brings them back.
    void Sett2(float t2) override {
        ++Calculs;
        TEltEssai::Sett2(t2);
    }
    int Calculs = 0;
};

TEST_F(Synchro, ATotalUpdateComputesEachEndTimeOnce) {
    TListeCV& liste = TabLElt[0];
    TFenDessin* f = Feuille(1);
    liste.Append(new TEltEssai(TPoint(0, 0), f, &liste, ContrainteTemps));
    auto* a = new TEltCompte(TPoint(0, 0), f, &liste, ContrainteVConstante, 40.0f);
    auto* b = new TEltCompte(TPoint(0, 0), f, &liste, ContrainteVConstante, 40.0f);
    liste.Append(a);
    liste.Append(b);
    // b's run needs a's end time twice: once as its own start, once for b's speed.
    Commande(CM_CALCULTEMPS);
    // The counters are not cleared after Append, so they include any end time stored since
    // construction. Exactly one means that the command alone stored it, and did so once.
    EXPECT_EQ(a->Calculs, 1);
    EXPECT_EQ(b->Calculs, 1);
    EXPECT_FLOAT_EQ(b->Gett2Param(), 200.0f);
    // The flag that marks a total update must be down again when the command returns.
    EXPECT_FALSE(MiseAJourVTotaleEnCours);
}

} // namespace

namespace {

using Vue = SaisieFixture;

TEST_F(Vue, ASheetShowsTwoKitesARangeALinkAndASheetChange) {
    Commande(CM_SEGMENT);
    Clic(-80, 20);
    for (TPoint p : {TPoint(-40, 50), TPoint(0, 30), TPoint(40, 60)}) {
        Bouge(p.x, p.y);
        Clic(p.x, p.y);
    }
    Bouge(60, 60);
    Onglet(2);
    Bouge(-60, 40);
    Clic(-60, 40);
    Echap();
    Onglet(1);
    AjouteCV();
    Commande(CM_DERAPAGE);
    Trace({{-80, 80}, {-40, 80}, {0, 70}, {40, 85}});
    Clic(0, 30);
    Commande(CM_AJOUTSYNCHRO);
    Clic(0, 70);
    Echap();
    Clic(40, 60);
    Clic(-40, 50, Qt::ShiftModifier);
    ASSERT_EQ(TFenDessin::pEltCourant2, Elt(0, 1));

    auto compte = [this](const QImage& image, TPoint p, int h, QColor couleur) {
        return Compte(*Active(), image, p, h, couleur);
    };
    const QColor noir(Qt::black);
    const QColor rouge(255, 0, 0);
    const QImage feuille1 = Ecran()->grab().toImage();
    feuille1.save("vue-construction-1.png");
    // The link number beside both ends, each in its kite's colour.
    EXPECT_GT(compte(feuille1, {0, 70}, 8, rouge), 10);
    EXPECT_GT(compte(feuille1, {0, 30}, 8, noir), 10);
    // Where kite 0 leaves the sheet: the square of the change.
    EXPECT_GE(compte(feuille1, {40, 60}, 3, noir), 20);

    Cadre->GetHandle()->grab().save("vue-construction-cadre.png");

    Onglet(2);
    const QImage feuille2 = Ecran()->grab().toImage();
    feuille2.save("vue-construction-2.png");
    // Where it comes in on sheet 2: the cross, and the line from there.
    EXPECT_GE(compte(feuille2, {40, 60}, 4, noir), 9);
    EXPECT_EQ(compte(feuille2, {0, 70}, 8, rouge), 0);
}

} // namespace
