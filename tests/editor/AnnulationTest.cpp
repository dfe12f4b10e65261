/*
 * Checks undo and redo by driving the editor as a user would: a figure is built, changed by mouse
 * or key, then taken back and made again by command. Etat() gives the state as a list of strings,
 * so a whole state is compared at once, while links between elements, which are pointers, are
 * checked separately through Elt(). The elements built directly with Point() and Segment() are the
 * starting situation; the steps to undo come from the deletions, drags and drawing that follow.
 */
#include <string>
#include <vector>

#include "StructureFixture.h"
#include "model/Routine.h"

namespace {

class Annulation : public StructureFixture {
protected:
    void SetUp() override {
        StructureFixture::SetUp();
        Echap();
    }
    void Annule() { Commande(CM_ANNULER); }
    void Retablit() { Commande(CM_RETABLIR); }
    void Supprime() { Touche(Qt::Key_Delete); }
    // Walks the kite's chain from its first element, start point included, and gives each
    // element's sheet number in chain order; an empty chain gives an empty list.
    static std::vector<int> FeuillesDe(int k) {
        std::vector<int> numeros;
        for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant())
            numeros.push_back(e->pFen->NumFeuille);
        return numeros;
    }
};

TEST_F(Annulation, TogglesBetweenTheStateBeforeAndAfterTheActionToTheLastBit) {
    Point(0, 1, -80, 50);
    // Values such as -24.597 have no exact binary form, so a restore that rounded them could show
    // up in the comparison.
    Segment(0, 1, -24.597f, 61.585f, 100);
    TSegment* s2 = Segment(0, 1, 10.3f, 40.7f, 200);
    Segment(0, 1, 30.25f, 20.5f, 300, ContrainteVConstante);
    Point(1, 1, -80, 20);
    Segment(1, 1, -30.5f, 20.75f, 150);
    // Selecting runs the time update of the button's release.
    ClicSur(s2);
    const std::vector<std::string> avant = Etat();

    Supprime();
    const std::vector<std::string> apres = Etat();
    // Without this, an undo that did nothing could pass the comparisons below.
    ASSERT_NE(apres, avant);

    Annule();
    EXPECT_EQ(Statut(), "- Modification -");
    EXPECT_EQ(Etat(), avant);
    EXPECT_EQ(TFenDessin::Fonction, ModeEdition);
    EXPECT_EQ(TFenDessin::Etape, 1);
    // The element deleted is selected again.
    EXPECT_EQ(TFenDessin::pEltCourant, Elt(0, 2));
    // A second undo finds nothing before the deletion; "Rétablir" makes it again.
    Annule();
    // The refused undo must not use up the redo: the next command still reaches the state after
    // the deletion.
    EXPECT_EQ(Statut(), "!!!! Aucune action mémorisée");
    Retablit();
    EXPECT_EQ(Statut(), "- Modification -");
    EXPECT_EQ(Etat(), apres);
    EXPECT_EQ(TFenDessin::pEltCourant, nullptr);
    Annule();
    EXPECT_EQ(Etat(), avant);
}

TEST_F(Annulation, AfterAChangeOfSheetRestoresTheNewSheetAsItWasWhenItBecameActive) {
    Point(0, 1, -80, 50);
    TSegment* s1 = Segment(0, 1, -40, 50, 100);
    Segment(0, 2, 0, 50, 200);
    Segment(0, 2, 40, 50, 300);
    ClicSur(s1);
    Supprime();
    Onglet(2);
    const std::vector<std::string> activee = Etat();
    Glisse(40, 50, 40, 80);
    ASSERT_EQ(Bout(0, 2), TPointf(40, 80));

    Annule();
    EXPECT_EQ(Etat(), activee);
    // The start point and three segments made 4 nodes and the deletion on sheet 1 left 3; a count
    // of 4 would mean the undo had reached back past the change of sheet.
    EXPECT_EQ(TabLElt[0].nbNoeud(), 3);
}

TEST_F(Annulation, AnActionOnOtherKitesThanTheFirstIsRemembered) {
    Point(0, 1, -80, 50);
    Point(1, 1, -80, 20);
    Segment(1, 1, -40, 20, 100);
    const std::vector<std::string> avant = Etat();
    // Building the figure with the helpers records no step, so the drag below is the first thing
    // that can be undone.
    Annule();
    EXPECT_EQ(Statut(), "!!!! Aucune action mémorisée");
    EXPECT_EQ(Etat(), avant);

    // Kite 0 has nothing on the sheet but its start point, which no snapshot holds.
    Glisse(-40, 20, -40, 60);
    ASSERT_EQ(Bout(1, 1), TPointf(-40, 60));
    Annule();
    EXPECT_EQ(Statut(), "- Modification -");
    EXPECT_EQ(Etat(), avant);
}

TEST_F(Annulation, ARestoredChildIsLinkedToItsFatherAgain) {
    Point(0, 1, -80, 50);
    TSegment* pere = Segment(0, 1, -40, 50, 300);
    Point(1, 1, -80, 20);
    TSegment* fils = Segment(1, 1, -40, 20, 0);
    TFenDessin::Synchronise(fils, 0, TabLElt, 1, Feuille(1));
    ASSERT_EQ(pere->NumSynchro, 1);

    ClicSur(fils);
    Supprime();
    ASSERT_EQ(TabLElt[1].nbNoeud(), 1);
    ASSERT_EQ(Elt(0, 1)->NumSynchro, 0);

    Annule();
    // Both elements are looked up again, since an undo can put copies in place of the elements and
    // leave the earlier pointers stale.
    TElt* pererestaure = Elt(0, 1);
    TElt* filsrestaure = Elt(1, 1);
    ASSERT_NE(filsrestaure, nullptr);
    EXPECT_EQ(filsrestaure->pPere, pererestaure);
    EXPECT_EQ(pererestaure->Fils[0], filsrestaure);
    EXPECT_EQ(pererestaure->NumSynchro, 1);
    // The child was built with time 0; 300 is its father's time, so the restored child keeps the
    // time the link gave it.
    EXPECT_EQ(filsrestaure->Gett2Param(), 300);
    EXPECT_EQ(filsrestaure->Contrainte, ContrainteTemps);

    Retablit();
    EXPECT_EQ(TabLElt[1].nbNoeud(), 1);
    EXPECT_EQ(Elt(0, 1)->NumSynchro, 0);
}

TEST_F(Annulation, AKiteEmptiedOnAMiddleSheetGetsItsElementsBackInSheetOrder) {
    Point(0, 1, -80, 50);
    Segment(0, 1, -60, 50, 100);
    Segment(0, 2, -40, 50, 200);
    Segment(0, 3, -20, 50, 300);
    Onglet(2);
    ClicSur(Elt(0, 2));
    Supprime();
    ASSERT_EQ(FeuillesDe(0), (std::vector<int>{1, 1, 3}));

    Annule();
    // Order matters as well as presence: an element put back at the end of the chain would give 1,
    // 1, 3, 2.
    EXPECT_EQ(FeuillesDe(0), (std::vector<int>{1, 1, 2, 3}));
    EXPECT_EQ(Bout(0, 2), TPointf(-40, 50));
    // The state redone holds nothing on the sheet.
    Retablit();
    EXPECT_EQ(FeuillesDe(0), (std::vector<int>{1, 1, 3}));
    Annule();
    EXPECT_EQ(FeuillesDe(0), (std::vector<int>{1, 1, 2, 3}));
}

TEST_F(Annulation, AChainDrawnOnASheetThatHeldNothingIsRemembered) {
    Point(0, 1, -80, 50);
    Segment(0, 1, -60, 50, 100);
    Feuilles(2);
    Onglet(2);
    Annule();
    EXPECT_EQ(Statut(), "!!!! Aucune action mémorisée");

    // The start point is a step, and so is each element drawn from it.
    AjouteCV();
    Commande(CM_SEGMENT);
    Trace({{-60, 20}, {-20, 20}, {20, 20}});
    // Three clicks give the start point and two segments, hence three undos to go from 3 nodes to
    // 0 and three redos to return.
    ASSERT_EQ(TabLElt[1].nbNoeud(), 3);
    const std::vector<std::string> trace = Etat();
    Annule();
    EXPECT_EQ(Statut(), "- Modification -");
    EXPECT_EQ(TabLElt[1].nbNoeud(), 2);
    Annule();
    EXPECT_EQ(TabLElt[1].nbNoeud(), 1);
    Annule();
    EXPECT_EQ(TabLElt[1].nbNoeud(), 0);
    for (int i = 0; i < 3; ++i)
        Retablit();
    EXPECT_EQ(Etat(), trace);
}

TEST_F(Annulation, StartPointsLinkedToReplacedElementsFollowTheirCopies) {
    // Kite 1's start point is a child of kite 0's segment; kite 0's start point is the father of
    // kite 2's segment; undo swaps start points like any element.
    Point(0, 1, -80, 50);
    TSegment* pere = Segment(0, 1, -40, 50, 300);
    TPt* depart = Point(1, 1, -80, 20);
    TFenDessin::Synchronise(depart, 0, TabLElt, 1, Feuille(1));
    Point(2, 1, -80, 80);
    TSegment* filsDuDepart = Segment(2, 1, -40, 80, 0);
    // The fourth argument picks the father within kite 0: 1 above gave its segment, 0 gives its
    // start point.
    TFenDessin::Synchronise(filsDuDepart, 0, TabLElt, 0, Feuille(1));
    ASSERT_EQ(depart->pPere, pere);
    ASSERT_EQ(filsDuDepart->pPere, Elt(0, 0));
    const std::vector<std::string> avant = Etat();

    Glisse(-40, 50, -40, 70);
    Annule();
    EXPECT_EQ(Etat(), avant);
    // Each link is checked from both ends, because a child pointing to the new father is not
    // enough if the father's list still holds the old child.
    EXPECT_EQ(Elt(1, 0)->pPere, Elt(0, 1));
    EXPECT_EQ(Elt(0, 1)->Fils[0], Elt(1, 0));
    EXPECT_EQ(Elt(2, 1)->pPere, Elt(0, 0));
    EXPECT_EQ(Elt(0, 0)->Fils[0], Elt(2, 1));
    EXPECT_EQ(Statut(), "- Modification -");
    Retablit();
    EXPECT_EQ(Bout(0, 1), TPointf(-40, 70));
    // The redo exchanges elements once more, so the links have to hold in this direction too.
    EXPECT_EQ(Elt(1, 0)->pPere, Elt(0, 1));
    EXPECT_EQ(Elt(0, 1)->Fils[0], Elt(1, 0));
}

} // namespace
