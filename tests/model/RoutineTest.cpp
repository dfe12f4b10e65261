/*
 * Disturbs the global state of the routine, then checks that a single reset restores lists,
 * pointers, colours and counters; two short tests look at a kite list alone. Nodes that count
 * their own destruction show that a list deletes what was appended to it.
 */
#include <gtest/gtest.h>

#include <utility>

#include "model/Routine.h"

namespace {

// The counter is held by reference, so it must outlive the list that owns the node.
struct TNoeudCompte : TNoeud {
    explicit TNoeudCompte(int& d) : Detruits(d) {}
    ~TNoeudCompte() override { ++Detruits; }
    int& Detruits;
};

} // namespace

TEST(Routine, ResetGivesTheStartState) {
    int detruits = 0;
    TabListeElt[2].Append(new TNoeudCompte(detruits));
    AncTabListeElt[0].Append(new TNoeudCompte(detruits));
    Tampon->Append(new TNoeudCompte(detruits));
    // The working pointers now stand on each other's storage, so the reset has to put them back as
    // well as empty the lists.
    std::swap(AncTabLElt, TLE);
    std::swap(Tampon, Tampon2);
    TabListeElt[3].SetNumCoul(0, TColor::White);
    nbCV = 4;
    Team = 3;
    _FichierMusique = "musique.wav";
    FichierRoutine = "a.rou";
    ChargementFichierEnCours = true;

    ReinitialiseRoutine();

    // One node each from TabListeElt, AncTabListeElt and Tampon.
    EXPECT_EQ(detruits, 3);
    EXPECT_EQ(TabLElt, TabListeElt);
    EXPECT_EQ(AncTabLElt, AncTabListeElt);
    EXPECT_EQ(TLE, TabLE);
    EXPECT_EQ(Tampon, &TamponTabListeElt);
    EXPECT_EQ(Tampon2, &TamponTabListeElt2);
    for (int k = 0; k < NbMaxCV; ++k) {
        EXPECT_EQ(TabLElt[k].Num, k);
        EXPECT_TRUE(TabLElt[k].IsVide());
    }
    EXPECT_EQ(TabLElt[3].Couleur, TColor(0, 255, 0));
    EXPECT_EQ(TabLElt[5].Couleur, TColor(0, 255, 255));
    EXPECT_EQ(nbCV, 1);
    EXPECT_EQ(Team, 1);
    EXPECT_TRUE(_FichierMusique.empty());
    EXPECT_TRUE(FichierRoutine.empty());
    EXPECT_FALSE(ChargementFichierEnCours);
    EXPECT_FALSE(MiseAJourVTotaleEnCours);
}

TEST(TListeCV, SetNumCoulBringsIndexBaseBackToZero) {
    TListeCV l;
    l.IndexBase = 5;
    l.SetNumCoul(4, TColor::LtMagenta);
    EXPECT_EQ(l.Num, 4);
    EXPECT_EQ(l.Couleur, TColor::LtMagenta);
    EXPECT_EQ(l.IndexBase, 0);
}

TEST(TListeCV, DestroyingAKiteListDestroysItsElements) {
    int detruits = 0;
    {
        TListeCV l;
        l.Append(new TNoeudCompte(detruits));
        l.Append(new TNoeudCompte(detruits));
    }
    EXPECT_EQ(detruits, 2);
}
