/*
 * Checks how an element's end time and speed follow from its constraint and its neighbours in the
 * list. Each test begins a list with a start point, because times are counted from the
 * predecessor's; elements with a fixed time divide the list into runs that share one speed.
 * Sett2Param and Gett2Param handle the stored time alone, while Gett2 works the time out. The last
 * tests link elements of different lists, where a parent's time reaches the child and the run
 * after it.
 */
#include <gtest/gtest.h>

#include "platform/win/Interaction.h"
#include "tests/elements/EltFixture.h"

using EltTemps = EltFixture;

// The run from 0 to 1000 covers 100 + 100 units, so a ends at 1000 * 100 / 200 = 500 and flies at
// 100 / 500 = 0.2.
TEST_F(EltTemps, ConstantSpeedRunEndsAtItsShareOfTheNextFixedTime) {
    Depart(0, 0.0f);
    TEltEssai* a = Ajoute(0, TPoint(100, 0), ContrainteVConstante, 100.0f);
    TEltEssai* b = Ajoute(0, TPoint(100, 100), ContrainteTemps, 100.0f);
    b->Sett2Param(1000.0f);
    a->OpenBD();

    int distance = 0, duree = 0;
    a->GetDistanceDuree(&distance, &duree);
    EXPECT_EQ(distance, 200);
    EXPECT_EQ(duree, 1000);
    EXPECT_FLOAT_EQ(a->Gett2(), 500.0f);
    EXPECT_FLOAT_EQ(a->Gett2Param(), 500.0f);
    EXPECT_FLOAT_EQ(a->GetV(), 0.2f);
    EXPECT_EQ(a->BD()->T, "500");
    EXPECT_EQ(a->BD()->V, "0.200000003");
    EXPECT_EQ(a->GetEltT(), b);
}

// A duration of -1 means that no fixed time closes the run. The speed then gives the time, 100 /
// 0.4 = 250, not the reverse.
TEST_F(EltTemps, RunWithoutALaterFixedTimeFliesAtTheDefaultSpeed) {
    Depart(0, 0.0f);
    TEltEssai* a = Ajoute(0, TPoint(100, 0), ContrainteVConstante, 100.0f);
    int distance = 0, duree = 0;
    a->GetDistanceDuree(&distance, &duree);
    EXPECT_EQ(duree, -1);
    EXPECT_FLOAT_EQ(a->Gett2(), 250.0f);
    EXPECT_FLOAT_EQ(a->GetV(), 0.4f);
    // The last element answers itself even though its time is not fixed.
    EXPECT_EQ(a->GetEltT(), a);
}

TEST_F(EltTemps, RunCountsFixedDurationsAndStopsAtFixedTimes) {
    TEltEssai* d = Depart(0, 100.0f);
    Ajoute(0, TPoint(0, 0), ContrainteVConstante, 30.0f);
    TEltEssai* axel = Ajoute(0, TPoint(0, 0), ContrainteDuree, 0.0f, 110.0f);
    TEltEssai* a = Ajoute(0, TPoint(0, 0), ContrainteVConstante, 50.5f, 20.0f);
    TEltEssai* f = Ajoute(0, TPoint(0, 0), ContrainteTemps, 20.0f);
    f->Sett2Param(730.9f);
    Ajoute(0, TPoint(0, 0), ContrainteVConstante, 1000.0f);
    int distance = 0, duree = 0;
    // Asked from the middle of the run, axel still counts the 30 units before it; the 1000 units
    // after f belong to the next run.
    axel->GetDistanceDuree(&distance, &duree);
    // Lengths 30 + 0 + 50.5 + 20; durations 110 + 20 out of 730 - 100.
    EXPECT_EQ(distance, 100);
    EXPECT_EQ(duree, 500);
    EXPECT_EQ(d->GetEltT(), d);
    EXPECT_EQ(a->GetEltT(), f);

    // Never appended, so it has no place in the list: no fixed time is found, and the run comes
    // back as 0 and -1.
    TEltEssai horsListe(TPoint(0, 0), &feuille, &TabLElt[0], ContrainteVConstante, 10.0f);
    EXPECT_EQ(horsListe.GetEltT(), nullptr);
    horsListe.GetDistanceDuree(&distance, &duree);
    EXPECT_EQ(distance, 0);
    EXPECT_EQ(duree, -1);
}

TEST_F(EltTemps, ZeroLengthTakesOneHundredthAndKeepsItsSpeed) {
    Depart(0, 40.0f);
    TEltEssai* a = Ajoute(0, TPoint(0, 0), ContrainteVConstante, 0.0f, 5.0f);
    a->SetV(0.7f);
    // 40 + 5 plus a minimum of 1 for the flight. The stored time leaves that minimum out.
    EXPECT_FLOAT_EQ(a->Gett2(), 46.0f);
    EXPECT_FLOAT_EQ(a->Gett2Param(), 45.0f);
    EXPECT_FLOAT_EQ(a->GetV(), 0.7f);
}

TEST_F(EltTemps, FixedDurationEndsAfterItsPredecessor) {
    Depart(0, 0.0f);
    TEltEssai* s = Ajoute(0, TPoint(0, 0), ContrainteTemps, 10.0f);
    s->Sett2Param(1000.0f);
    TEltEssai* axel = Ajoute(0, TPoint(0, 0), ContrainteDuree, 0.0f, 110.0f);
    EXPECT_FLOAT_EQ(axel->Gett2(), 1110.0f);
    EXPECT_FLOAT_EQ(axel->Gett2Param(), 1110.0f);
}

TEST_F(EltTemps, CalculTUsesStoredTimesOnly) {
    Depart(0, 0.0f);
    TEltEssai* a = Ajoute(0, TPoint(0, 0), ContrainteVConstante, 100.0f);
    // Worked out afresh, a would end at 100 / 0.4 = 250; the stored 300 shows which time CalculT
    // reads.
    a->Sett2Param(300.0f);
    TEltEssai* b = Ajoute(0, TPoint(0, 0), ContrainteVConstante, 50.0f, 10.0f);
    b->SetV(0.5f);
    b->CalculT();
    EXPECT_FLOAT_EQ(b->Gett2Param(), 410.0f);
    // A zero speed is replaced by 1e-5 in the division, which gives a huge but finite time.
    b->SetV(0.0f);
    b->CalculT();
    EXPECT_FLOAT_EQ(b->Gett2Param(), 50.0f / 1e-5f + 310.0f);
    TEltEssai* c = Ajoute(0, TPoint(0, 0), ContrainteDuree, 0.0f, 110.0f);
    c->CalculT();
    EXPECT_FLOAT_EQ(c->Gett2Param(), b->Gett2Param() + 110.0f);
    // The predecessor's stored time was not recomputed.
    EXPECT_FLOAT_EQ(a->Gett2Param(), 300.0f);
}

TEST_F(EltTemps, TotalUpdateComputesEachElementOnce) {
    Depart(0, 0.0f);
    TEltEssai* a = Ajoute(0, TPoint(0, 0), ContrainteVConstante, 100.0f);
    // While the flag is set, an element already computed returns its stored time, so the doubled
    // length goes unnoticed. Once the flag is cleared, the new length counts: 200 / 0.4 = 500.
    MiseAJourVTotaleEnCours = true;
    EXPECT_FLOAT_EQ(a->Gett2(), 250.0f);
    a->Longueur = 200.0f;
    EXPECT_FLOAT_EQ(a->Gett2(), 250.0f);
    MiseAJourVTotaleEnCours = false;
    EXPECT_FLOAT_EQ(a->Gett2(), 500.0f);
}

TEST_F(EltTemps, CalculVFromTheTimesAndItsWarnings) {
    Depart(0, 100.0f);
    TEltEssai* a = Ajoute(0, TPoint(0, 0), ContrainteTemps, 58.0f, 10.0f);
    a->Sett2Param(400.0f);
    // The element's own duration is no flying time: 58 / (400 - 100 - 10) = 0.2.
    a->CalculV();
    EXPECT_FLOAT_EQ(a->GetV(), 0.2f);
    EXPECT_EQ(feuille.Messages.size(), 0u);

    // Ends before it starts: reported, and computed over one hundredth plus its duration.
    a->Sett2Param(50.0f);
    a->CalculV();
    EXPECT_FLOAT_EQ(a->GetV(), 58.0f);
    EXPECT_EQ(feuille.Messages.size(), 1u);

    // CalculV has no case for 4: it reports in a message box and leaves the time at 50.
    a->Contrainte = 4;
    a->CalculV();
    ASSERT_FALSE(TInteractionSeam::Records().empty());
    const TInteractionSeam::TRecord& boite = TInteractionSeam::Records().back();
    EXPECT_EQ(boite.kind, "MessageBox");
    EXPECT_EQ(boite.text, "CalculV()");
    EXPECT_EQ(boite.caption, "type contrainte non-prévu");
    EXPECT_FLOAT_EQ(a->Gett2(), 50.0f);
}

TEST_F(EltTemps, ChildFollowsItsParent) {
    Depart(0, 0.0f);
    TEltEssai* pere = Ajoute(0, TPoint(0, 0), ContrainteTemps, 10.0f);
    pere->Sett2Param(800.0f);
    Depart(2, 0.0f);
    TEltEssai* fils = Ajoute(2, TPoint(0, 0), ContrainteVConstante, 100.0f);
    TEltEssai* apres = Ajoute(2, TPoint(0, 0), ContrainteVConstante, 60.0f);
    TEltEssai* fin = Ajoute(2, TPoint(0, 0), ContrainteTemps, 60.0f);
    fin->Sett2Param(1400.0f);
    fils->OpenBD();

    // The link is held on both sides, and the child takes the parent's time as a fixed one. The
    // number 3 is kept in the parent and shown in the child's bar.
    ASSERT_TRUE(fils->Sett2(pere, 3));
    EXPECT_EQ(pere->Fils[0], fils);
    EXPECT_EQ(fils->pPere, pere);
    EXPECT_EQ(pere->NumSynchro, 3);
    EXPECT_EQ(fils->Contrainte, ContrainteTemps);
    EXPECT_EQ(fils->BD()->T, "800- 3");
    EXPECT_EQ(fils->BD()->MisesAJourContrainte, 1);
    EXPECT_FLOAT_EQ(fils->Gett2(), 800.0f);

    // Pushes the new time down at once: the next check reads the child's stored time before
    // another Gett2. The child then flies at 100 / 1000 = 0.1, and apres ends at 1000 + 60 / 0.3 =
    // 1200.
    pere->Sett2(1000.0f);
    EXPECT_FLOAT_EQ(fils->Gett2Param(), 1000.0f);
    EXPECT_FLOAT_EQ(fils->GetV(), 0.1f);
    // The run after the child: 120 units from 1000 to 1400.
    EXPECT_FLOAT_EQ(fin->GetV(), 60.0f / 200.0f);
    EXPECT_FLOAT_EQ(apres->Gett2Param(), 1200.0f);
    EXPECT_FLOAT_EQ(fils->Gett2(), 1000.0f);
    EXPECT_EQ(fils->BD()->T, "1000- 3");
}

TEST_F(EltTemps, Sett2WithoutParentFixesTheTime) {
    Depart(0, 0.0f);
    TEltEssai* a = Ajoute(0, TPoint(0, 0), ContrainteVConstante, 100.0f);
    a->Sett2Param(123.9f);
    a->OpenBD();
    // Fixes the stored time, not the 250 that the default speed would give. The bar cuts the
    // fraction off.
    a->Sett2();
    EXPECT_EQ(a->Contrainte, ContrainteTemps);
    EXPECT_EQ(a->BD()->T, "123");
    EXPECT_EQ(a->BD()->MisesAJourContrainte, 1);
}

TEST_F(EltTemps, LinkRefusalsChangeNothing) {
    Depart(0);
    TEltEssai* pere = Ajoute(0, TPoint(0, 0), ContrainteTemps);
    pere->Sett2Param(500.0f);
    Depart(0, 0.0f, &feuille2);
    TEltEssai* ailleurs = Ajoute(0, TPoint(0, 0), ContrainteTemps, 0.0f, 0.0f, &feuille2);
    for (int k = 1; k < NbMaxCV; ++k)
        Depart(k);
    TEltEssai* cv1 = Ajoute(1, TPoint(0, 0), ContrainteVConstante);
    TEltEssai* cv3a = Ajoute(3, TPoint(0, 0), ContrainteVConstante);
    TEltEssai* cv3b = Ajoute(3, TPoint(0, 0), ContrainteVConstante);
    TEltEssai* cv2 = Ajoute(2, TPoint(0, 0), ContrainteVConstante);
    TEltEssai* cv0 = Ajoute(0, TPoint(0, 0), ContrainteVConstante);

    EXPECT_FALSE(cv1->Sett2(nullptr, 1));
    EXPECT_EQ(feuille.Messages.size(), 0u);
    // Kite 0 under kite 2; kite 2 under kite 0 on another sheet.
    EXPECT_FALSE(cv0->Sett2(cv2, 1));
    EXPECT_FALSE(cv2->Sett2(ailleurs, 1));
    // A free slot before the kite's slot does not hide it.
    ASSERT_TRUE(cv1->Sett2(pere, 1));
    ASSERT_TRUE(cv3a->Sett2(pere, 1));
    // cv3a sits in slot 1. A search that stopped at the free slot 0 would accept cv3b as a second
    // child from list 3.
    pere->Fils[0] = nullptr;
    EXPECT_FALSE(cv3b->Sett2(pere, 2));
    pere->Fils[0] = cv1;
    for (int k = 2; k < NbFilsMax; ++k)
        pere->Fils[k] = cv1;
    EXPECT_FALSE(cv2->Sett2(pere, 2));
    EXPECT_EQ(feuille.Messages.size(), 4u);

    EXPECT_EQ(cv0->pPere, nullptr);
    EXPECT_EQ(cv2->pPere, nullptr);
    EXPECT_EQ(cv3b->pPere, nullptr);
    EXPECT_EQ(cv3b->Contrainte, ContrainteVConstante);
    EXPECT_EQ(pere->NumSynchro, 1);
    EXPECT_EQ(ailleurs->NumSynchro, 0);
    EXPECT_EQ(cv2->NumSynchro, 0);
    for (int k = 2; k < NbFilsMax; ++k)
        pere->Fils[k] = nullptr;
}
