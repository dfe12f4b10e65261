/*
 * Exercises the behaviour that elements inherit from their base: numbering, copying, pasting, hit
 * testing, invalidation, property bars and saving. Nearly every test puts TEltEssai elements into
 * the global lists TabLElt, calls one operation and reads back the element, its recording bar or
 * its invalidation count. The fixture empties those lists and restarts the numbering before each
 * test, so literal numbers and positions depend only on the order of creation inside the test. Its
 * teardown closes bars only for elements held by those lists; an element on the stack has to close
 * its own.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "elements/TArc.h"
#include "elements/TAxel.h"
#include "elements/TFigure.h"
#include "elements/TPose.h"
#include "tests/elements/EltFixture.h"

using EltBase = EltFixture;

// NbElt is the next number to give: it starts at 0, so two constructions yield 0 and 1 and leave
// it at 2.
TEST_F(EltBase, ConstructionGivesConsecutiveNumbersAndDefaults) {
    TEltEssai* a = Depart(0);
    TEltEssai* b = Ajoute(0, TPoint(-7, 3), ContrainteVConstante);
    EXPECT_EQ(a->Num, 0);
    EXPECT_EQ(b->Num, 1);
    EXPECT_EQ(TElt::NbElt, 2);
    EXPECT_EQ(b->Getp2(), TPointf(-7.0f, 3.0f));
    EXPECT_FLOAT_EQ(b->GetV(), 0.4f);
    EXPECT_EQ(b->Gett2Param(), 0.0f);
    EXPECT_EQ(b->pPere, nullptr);
    // Without a parent the pointer is null and both position fields hold -1, since 0 is a valid
    // list and a valid index.
    EXPECT_EQ(b->NumCVPere, -1);
    EXPECT_EQ(b->IndexPere, -1);
    EXPECT_EQ(b->GetCouleur(), TabLElt[0].Couleur);
}

// A copy holds no pointer to its parent, only the parent's list and its zero-based place there;
// pere is the third element of list 0, hence 0 and 2.
TEST_F(EltBase, CopiesKeepOrTakeANumberAndRecordTheParentByPosition) {
    Depart(0);
    Ajoute(0, TPoint(10, 10), ContrainteVConstante, 10.0f);
    TEltEssai* pere = Ajoute(0, TPoint(20, 10), ContrainteVConstante, 10.0f);
    Depart(1);
    TEltEssai* fils = Ajoute(1, TPoint(30, 40), ContrainteVConstante, 10.0f);
    ASSERT_TRUE(fils->Sett2(pere, 1));
    fils->SetV(0.3f);
    // Read after all the originals exist, so that any later change comes from a copy.
    const int nbElt = TElt::NbElt;

    TListeCV copies;
    auto* meme = static_cast<TEltEssai*>(fils->Copie(&copies, true));
    EXPECT_EQ(meme->Num, fils->Num);
    EXPECT_EQ(TElt::NbElt, nbElt);
    EXPECT_EQ(meme->pPere, nullptr);
    EXPECT_EQ(meme->NumCVPere, 0);
    EXPECT_EQ(meme->IndexPere, 2);
    EXPECT_EQ(meme->Contrainte, ContrainteTemps);
    EXPECT_FLOAT_EQ(meme->GetV(), 0.3f);
    EXPECT_EQ(meme->pListeCV, &copies);

    // The copied parent keeps its NumSynchro but none of its child pointers, so it never refers to
    // the children of the original.
    auto* copiePere = static_cast<TEltEssai*>(pere->Copie(&copies, true));
    EXPECT_EQ(copiePere->NumSynchro, 1);
    EXPECT_EQ(copiePere->NumCVPere, -1);
    EXPECT_EQ(copiePere->IndexPere, -1);
    for (TElt* f : copiePere->Fils)
        EXPECT_EQ(f, nullptr);

    // With memeNum false the copy takes the next free number, advances the counter by one and
    // drops the parent reference.
    auto* nouveau = static_cast<TEltEssai*>(fils->Copie(&copies, false));
    EXPECT_EQ(nouveau->Num, nbElt);
    EXPECT_EQ(TElt::NbElt, nbElt + 1);
    EXPECT_EQ(nouveau->NumCVPere, -1);
    // The copies name the list but were not appended to it, so the test has to delete them.
    delete meme;
    delete copiePere;
    delete nouveau;
}

// The point lies at (3, 4) from o. Mode 551 leaves it in place; 552 to 555 put it at n plus (3,
// 4), (3, -4), (-3, 4) and (-3, -4), so 553 gives (-5 + 3, 50 - 4) = (-2, 46). Mode 556 expects
// the origin.
TEST_F(EltBase, TransformeMovesTheEndPointByPasteMode) {
    const TPointf o(10.0f, 20.0f);
    const TPointf n(-5.0f, 50.0f);
    struct Cas {
        int mode;
        TPointf attendu;
    } const cas[] = {
        {551, {13.0f, 24.0f}}, {552, {-2.0f, 54.0f}}, {553, {-2.0f, 46.0f}},
        {554, {-8.0f, 54.0f}}, {555, {-8.0f, 46.0f}}, {556, {0.0f, 0.0f}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.mode);
        TEltEssai e(TPoint(13, 24), &feuille, &TabLElt[0], ContrainteTemps);
        // The bar must be open before the call, because its text is checked as a result of the
        // move.
        e.OpenBD();
        e.Transforme(o, n, c.mode);
        EXPECT_EQ(e.Getp2Param(), c.attendu);
        EXPECT_EQ(e.BD()->X, std::to_string(static_cast<int>(c.attendu.x)));
        e.CloseBD();
    }
    // With the same point as source and target, mode 555 is a half turn about it: (10 - 3, 20 - 4)
    // = (7, 16). No bar is open here.
    TEltEssai e(TPoint(13, 24), &feuille, &TabLElt[0], ContrainteTemps);
    e.Transforme(o, o, 555);
    EXPECT_EQ(e.Getp2Param(), TPointf(7.0f, 16.0f));
}

TEST_F(EltBase, Setpp2WritesTruncatedCoordinatesIntoTheBar) {
    TEltEssai* e = Ajoute(0, TPoint(0, 0), ContrainteTemps);
    // This first call runs with no bar open and must cope with a null pBD.
    e->Setpp2(TPointf(-12.7f, 3.9f));
    e->OpenBD();
    e->Setpp2(TPointf(-12.7f, 3.9f));
    // Truncation goes towards zero: -12.7 becomes -12, where rounding down would give -13.
    EXPECT_EQ(e->BD()->X, "-12");
    EXPECT_EQ(e->BD()->Y, "3");
    // Setp2Param changes the point but leaves the bar's text as it was, unlike Setpp2.
    e->Setp2Param(TPointf(50.0f, 50.0f));
    EXPECT_EQ(e->BD()->X, "-12");
    EXPECT_EQ(e->Getp2(), TPointf(50.0f, 50.0f));
}

TEST_F(EltBase, Clicp2HitsWithinFivePixelsOnItsOwnSheet) {
    // (10, 50) is at device (440, 200).
    TEltEssai* e = Ajoute(0, TPoint(10, 50), ContrainteTemps);
    // The limit is a true distance and is inclusive: (443, 204) is off by 3 and 4, so 9 + 16 = 25
    // hits, while (445, 201) gives 25 + 1 = 26 and misses. The last row repeats a hit on the wrong
    // sheet.
    struct Cas {
        TPoint souris;
        int feuille;
        bool touche;
    } const cas[] = {
        {{440, 200}, 1, true},  {{445, 200}, 1, true},  {{440, 195}, 1, true},  {{443, 204}, 1, true},
        {{445, 201}, 1, false}, {{446, 200}, 1, false}, {{440, 200}, 2, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.souris.x << "," << c.souris.y << " sheet " << c.feuille);
        EXPECT_EQ(e->Clicp2(dc, c.feuille, c.souris), c.touche);
    }
    // 65536 pixels away: the squared distance must not wrap round to a hit.
    TEltEssai* loin = Ajoute(0, TPoint(16284, 50), ContrainteTemps);
    // Device x is 4 * (16284 + 100) = 65536, and its square, 2^32, would become 0 in 32 bits.
    EXPECT_FALSE(loin->Clicp2(dc, 1, TPoint(0, 200)));
}

TEST_F(EltBase, InvalidReachesTheNeighboursAskedFor) {
    TEltEssai* e[4];
    for (int i = 0; i < 4; ++i)
        e[i] = Ajoute(0, TPoint(i, 0), ContrainteTemps);
    // With voisins true, sens 0 adds the predecessor, 1 the successor and 2 both; at either end of
    // the list the absent neighbour is skipped. With voisins false only the element itself counts.
    struct Cas {
        int elt;
        bool voisins;
        int sens;
        int invalides[4];
    } const cas[] = {
        {0, true, 2, {1, 1, 0, 0}}, {1, true, 0, {1, 1, 0, 0}}, {1, true, 1, {0, 1, 1, 0}},
        {2, true, 2, {0, 1, 1, 1}}, {3, true, 2, {0, 0, 1, 1}}, {1, false, 2, {0, 1, 0, 0}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.elt << " " << c.voisins << " " << c.sens);
        for (TEltEssai* x : e)
            x->Invalidations = 0;
        e[c.elt]->Invalid(dc, c.voisins, c.sens);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(e[i]->Invalidations, c.invalides[i]) << "element " << i;
    }

    // A successor that depends on its predecessor is redrawn with it.
    for (TEltEssai* x : e)
        x->Invalidations = 0;
    // The successor is reached although voisins is false, because its own IsAInvalider answers
    // true.
    e[2]->AInvalider = true;
    e[1]->Invalid(dc, false, 0);
    EXPECT_EQ(e[2]->Invalidations, 1);

    // It names TabLElt[0] as its list but is never appended, so no node holds it.
    TEltEssai horsListe(TPoint(0, 0), &feuille, &TabLElt[0], ContrainteTemps);
    horsListe.Invalid(dc, true, 2);
    EXPECT_EQ(horsListe.Invalidations, 0);
    // Held by a scratch list, not by the kite list it names: ignored too.
    TListe brouillon;
    auto* ailleurs = new TEltEssai(TPoint(0, 0), &feuille, &TabLElt[0], ContrainteTemps);
    brouillon.Append(ailleurs);
    ailleurs->Invalid(dc, true, 2);
    EXPECT_EQ(ailleurs->Invalidations, 0);
}

// A walk through the list's cursor goes on where it was after an invalidation.
TEST_F(EltBase, InvalidLeavesTheListsCursorAlone) {
    TEltEssai* e[4];
    for (int i = 0; i < 4; ++i)
        e[i] = Ajoute(0, TPoint(i, 0), ContrainteTemps);
    // Init and one Suivant put the cursor on the second element, with neighbours on both sides of
    // it.
    TabLElt[0].Init();
    TabLElt[0].Suivant();
    for (TEltEssai* x : e)
        x->Invalid(dc, true, 2);
    EXPECT_EQ(TabLElt[0].GetNoeudCourant(), e[1]);
}

// The kinds with an invalidation of their own read their membership as the base does: the
// list's cursor stays, and in a scratch list they invalidate nothing.
TEST_F(EltBase, KindsInvalidLeaveTheListsCursorAlone) {
    // Builds fresh elements on each call, all naming TabLElt[0], so the two halves of the test
    // differ only in the list that really holds them.
    auto fait = [&] {
        return std::vector<TElt*>{new TArc(TPoint(0, 10), &feuille, nullptr, &TabLElt[0]),
                new TFigure(TPoint(0, 20), &feuille, nullptr, &TabLElt[0], true),
                new TAxel(TPoint(0, 20), &feuille, nullptr, &TabLElt[0]),
                new TPose(TPoint(0, 20), &feuille, nullptr, &TabLElt[0])};
    };
    Depart(0);
    const std::vector<TElt*> genres = fait();
    for (TElt* e : genres)
        TabLElt[0].Append(e);
    Ajoute(0, TPoint(5, 5), ContrainteVConstante);
    TNoeud* curseur = TabLElt[0].Init();
    for (TElt* e : genres) {
        // Cleared for each element, so that a rectangle left by the previous one cannot satisfy
        // the check.
        feuille.Invalides.clear();
        e->Invalid(dc, true, 2);
        EXPECT_FALSE(feuille.Invalides.empty());
    }
    EXPECT_EQ(TabLElt[0].GetNoeudCourant(), curseur);

    TListeCV brouillon;
    for (TElt* e : fait()) {
        brouillon.Append(e);
        feuille.Invalides.clear();
        e->Invalid(dc, true, 2);
        EXPECT_TRUE(feuille.Invalides.empty());
    }
}

TEST_F(EltBase, MoveBDPlacesTheBarAndColoursTheSelection) {
    TEltEssai* e[4];
    for (int i = 0; i < 4; ++i) {
        e[i] = Ajoute(0, TPoint(i, 0), ContrainteTemps);
        e[i]->OpenBD();
    }
    TEltEssai* sansBarre = Ajoute(0, TPoint(9, 0), ContrainteTemps);
    EXPECT_EQ(sansBarre->MoveBD(40), 0);

    // The selection runs from pEltCourant2 to pEltCourant: e[1] and e[2] take the paler yellow,
    // e[3] the stronger one, and e[0] outside it is grey.
    TFeuilleEssai::pEltCourant2 = e[1];
    TFeuilleEssai::pEltCourant = e[3];
    const TColor attendu[4] = {TColor::LtGray, TColor(250, 250, 220), TColor(250, 250, 220),
                               TColor(250, 250, 180)};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The result is one less than the bar's height of 23; an element without a bar returns 0.
        EXPECT_EQ(e[i]->MoveBD(10 * i), 22);
        EXPECT_TRUE(e[i]->BD()->Visible);
        EXPECT_EQ(e[i]->BD()->Position, TPoint(0, 10 * i));
        EXPECT_EQ(e[i]->BD()->Fond, attendu[i]);
        EXPECT_EQ(e[i]->BD()->Repeints, 1);
    }
    // Same colour again: no repaint.
    e[0]->MoveBD(5);
    EXPECT_EQ(e[0]->BD()->Repeints, 1);
    // Without a second end the selection no longer covers e[1], so its colour changes and a second
    // repaint follows.
    TFeuilleEssai::pEltCourant2 = nullptr;
    e[1]->MoveBD(5);
    EXPECT_EQ(e[1]->BD()->Fond, TColor::LtGray);
    EXPECT_EQ(e[1]->BD()->Repeints, 2);
}

TEST_F(EltBase, SupprimeClosesTheBarAndRemovesTheElement) {
    Depart(0);
    TEltEssai* e = Ajoute(0, TPoint(1, 0), ContrainteTemps);
    // The count lives outside the bar, so it can still be read once pBD is null.
    int fermes = 0;
    e->pBD = new TBDEssai(&fermes);
    e->CloseBD();
    EXPECT_EQ(fermes, 1);
    EXPECT_EQ(e->pBD, nullptr);
    // Closing again with no bar does nothing.
    e->CloseBD();
    EXPECT_EQ(fermes, 1);

    e->pBD = new TBDEssai(&fermes);
    e->Supprime();
    EXPECT_EQ(fermes, 2);
    EXPECT_EQ(TabLElt[0].nbNoeud(), 1);

    // An element destroyed by its list, as emptying a kite or an undo copy does, closes its bar.
    TEltEssai* f = Ajoute(0, TPoint(2, 0), ContrainteTemps);
    f->pBD = new TBDEssai(&fermes);
    TabLElt[0].Vide();
    EXPECT_EQ(fermes, 3);
}

TEST_F(EltBase, EnregistrerWritesTheCommonFieldsAndTheParentReference) {
    Depart(0);
    Ajoute(0, TPoint(0, 0), ContrainteTemps);
    TEltEssai* pere = Ajoute(0, TPoint(0, 0), ContrainteTemps);
    pere->Sett2Param(812.5f);
    Depart(1);
    TEltEssai* fils = Ajoute(1, TPoint(-31, 42), ContrainteVConstante);
    fils->Setp2Param(TPointf(-31.25f, 42.0f));
    fils->SetV(0.123456f);
    ASSERT_TRUE(fils->Sett2(pere, 1));
    // The saved parent index is relative to this base: pere at position 2 is written as 2 - 1 = 1.
    TabLElt[0].IndexBase = 1;

    char chemin[] = "/tmp/voltige-eltXXXXXX";
    // mkstemp rewrites the X characters in place, so the path must be a writable array.
    const int fichier = mkstemp(chemin);
    ASSERT_GE(fichier, 0);
    // The third argument is subtracted from the time: the child takes 812.5 from its parent and is
    // saved as 812.5 - 12.5 = 800.
    fils->Enregistrer(fichier, -2, 12.5f);
    fils->Enregistrer2(fichier);
    pere->Enregistrer(fichier, 0, 0.0f);
    pere->Enregistrer2(fichier);
    close(fichier);
    std::string texte;
    if (FILE* f = std::fopen(chemin, "rb")) {
        char bloc[256];
        for (size_t n; (n = std::fread(bloc, 1, sizeof bloc, f)) > 0;)
            texte.append(bloc, n);
        std::fclose(f);
    }
    std::remove(chemin);
    // One line per element: the child's ends with its parent's list and index, 0 and 1, and the
    // parent's stops before them. 0.123456 is rounded to 0.1235.
    EXPECT_EQ(texte, "\t1\t4\t2\t3\t800\t\t-31.25  42\t\t0.1235\t\t\t0\t1\n"
                     "\t0\t2\t2\t1\t812.5\t\t0  0\t\t0.4\t\t\n");
}
