#include <gtest/gtest.h>

#include <vector>

#include "elements/EltsFeuille.h"
#include "tests/elements/EltFixture.h"

namespace {

using EltsFeuille = EltFixture;

// What a sheet paints follows every change of the kite lists and of the elements' sheets.
TEST_F(EltsFeuille, FollowsTheListsAndTheSheetsOfTheElements) {
    nbCV = 2;
    TEltEssai* a = Depart(0);
    TEltEssai* b = Ajoute(0, TPoint(1, 0), ContrainteVConstante, 0, 0, &feuille2);
    TEltEssai* c = Ajoute(0, TPoint(2, 0), ContrainteVConstante);
    TEltEssai* d = Depart(1);
    TEltsFeuille elts;
    auto verifie = [&](const std::vector<TElt*>& cv0, const std::vector<TElt*>& cv1) {
        elts.MetAJour(&feuille, TabLElt, nbCV);
        EXPECT_EQ(elts.DuCV(0), cv0);
        EXPECT_EQ(elts.DuCV(1), cv1);
    };
    verifie({a, c}, {d});
    // A second sheet asking after the same change takes its elements from the index of all the
    // sheets; after the next change, it asks first, and the first sheet reads the index.
    TEltsFeuille autre;
    const auto verifieAutre = [&](const std::vector<TElt*>& cv0) {
        autre.MetAJour(&feuille2, TabLElt, nbCV);
        EXPECT_EQ(autre.DuCV(0), cv0);
        EXPECT_TRUE(autre.DuCV(1).empty());
    };
    verifieAutre({b});

    b->SetpFen(&feuille);
    verifieAutre({});
    verifie({a, b, c}, {d});
    TabLElt[0].Supprime(a);
    verifie({b, c}, {d});
    auto* e = new TEltEssai(TPoint(3, 0), &feuille, &TabLElt[1], ContrainteVConstante);
    TabLElt[1].Append(e);
    verifie({b, c}, {d, e});
    c->SetpFen(&feuille2);
    verifie({b}, {d, e});
    nbCV = 1;
    verifie({b}, {});
    // Another table of lists, as an undo exchanges them.
    nbCV = 2;
    TListeCV autres[NbMaxCV];
    auto* f = new TEltEssai(TPoint(4, 0), &feuille, &autres[1], ContrainteTemps);
    autres[1].Append(f);
    elts.MetAJour(&feuille, autres, nbCV);
    EXPECT_TRUE(elts.DuCV(0).empty());
    EXPECT_EQ(elts.DuCV(1), std::vector<TElt*>{f});
    elts.MetAJour(&feuille2, TabLElt, nbCV);
    EXPECT_EQ(elts.DuCV(0), std::vector<TElt*>{c});
}

} // namespace
