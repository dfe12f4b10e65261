/*
 * Checks how TFenDessin::Synchronise ties a child element to a parent and how the parent gets its
 * number. The tests build short lists in TabLElt, call the static method with a list index and an
 * element number, then read back the links, the parents' NumSynchro and the sheets' NbSynchro.
 */
#include <gtest/gtest.h>

#include "editor/TFenDessin.h"
#include "tests/elements/EltFixture.h"

// The links are numbered on the editor's sheets, which count them.
class Synchronise : public EltFixture {
protected:
    TFenDessin feuille{nullptr, nullptr, 1};
    TFenDessin feuille2{nullptr, nullptr, 2};
};

TEST_F(Synchronise, ParentsAreNumberedPerSheetInTheOrderOfTheirFirstChild) {
    Depart(0);
    TEltEssai* p1 = Ajoute(0, TPoint(0, 0), ContrainteTemps);
    TEltEssai* p2 = Ajoute(0, TPoint(0, 0), ContrainteTemps);
    TEltEssai* p3 = Ajoute(0, TPoint(0, 0), ContrainteTemps, 0.0f, 0.0f, &feuille2);
    p2->Sett2Param(700.0f);
    Depart(1);
    TEltEssai* c2 = Ajoute(1, TPoint(0, 0), ContrainteVConstante);
    TEltEssai* c1 = Ajoute(1, TPoint(0, 0), ContrainteVConstante);
    TEltEssai* c3 = Ajoute(1, TPoint(0, 0), ContrainteVConstante, 0.0f, 0.0f, &feuille2);
    Depart(2);
    TEltEssai* d1 = Ajoute(2, TPoint(0, 0), ContrainteVConstante);

    // The 0 picks the parent's list and the next number its place there, counted from 1: 2 is p2,
    // 1 is p1, 3 is p3. p2 is linked first, so it takes number 1. d1 reuses p1, which keeps 2, so
    // NbSynchro stays at 2.
    TFenDessin::Synchronise(c2, 0, TabLElt, 2, &feuille);
    TFenDessin::Synchronise(c1, 0, TabLElt, 1, &feuille);
    TFenDessin::Synchronise(d1, 0, TabLElt, 1, &feuille);
    TFenDessin::Synchronise(c3, 0, TabLElt, 3, &feuille2);

    EXPECT_EQ(p2->NumSynchro, 1);
    EXPECT_EQ(p1->NumSynchro, 2);
    EXPECT_EQ(feuille.NbSynchro, 2);
    EXPECT_EQ(p3->NumSynchro, 1);
    EXPECT_EQ(feuille2.NbSynchro, 1);
    EXPECT_EQ(c2->pPere, p2);
    EXPECT_FLOAT_EQ(c2->Gett2Param(), 700.0f);
    EXPECT_EQ(d1->pPere, p1);
    EXPECT_EQ(p1->Fils[0], c1);
    EXPECT_EQ(p1->Fils[1], d1);
}

TEST_F(Synchronise, NoRecordOrARefusalHandsOutNoNumber) {
    Depart(0);
    TEltEssai* e = Ajoute(0, TPoint(0, 0), ContrainteVConstante);
    Depart(1);
    TEltEssai* pereTropHaut = Ajoute(1, TPoint(0, 0), ContrainteTemps);

    // List index -1 stands for no link. The next call names an element of list 1 for a child in
    // list 0 and is refused.
    TFenDessin::Synchronise(e, -1, TabLElt, 1, &feuille);
    TFenDessin::Synchronise(e, 1, TabLElt, 1, &feuille);

    EXPECT_EQ(e->pPere, nullptr);
    EXPECT_EQ(e->Contrainte, ContrainteVConstante);
    EXPECT_EQ(pereTropHaut->NumSynchro, 0);
    EXPECT_EQ(feuille.NbSynchro, 0);
}
