/*
 * Checks, byte for byte, the line an element writes of itself through Enregistrer. Ligne sends
 * that line through a scratch file and hands back its text, which the tests compare with literals,
 * tabs and padding included. Elements are numbered in order of creation across kites, so creating
 * one more ahead of the others shifts the expected numbers.
 */
#include <string>

#include "editor/TFenDessin.h"
#include "model/Routine.h"
#include "tests/editor/FichiersFixture.h"

namespace {

class LignesElt : public FichiersFixture {
protected:
    std::string Ligne(TElt& e, int decalFeuille = 0, float decalTemps = 0.0f) {
        const std::string chemin = Chemin("ligne.txt");
        EXPECT_TRUE(EcritFichierSur(chemin, [&](int f) { e.Enregistrer(f, decalFeuille, decalTemps); }));
        return Contenu(chemin);
    }
};

TEST_F(LignesElt, SegmentLineHasTheExactBytes) {
    Point(0, 1, 0, 0, 0);
    Point(1, 1, 0, 0, 0);
    TSegment* s = Segment(1, 2, -45.25f, 30.0f, 1234.5f, ContrainteVConstante);
    s->SetNum(7);
    EXPECT_EQ(Ligne(*s), "SEGMENT \t1\t7\t3\t2\t1234.5\t\t-45.25  30\t\t0.4\t\t\n");
}

TEST_F(LignesElt, EachKindWritesItsLiteralFieldsAndLink) {
    TPt* p0 = Point(0, 1, 10, 20, 0);
    TSegment* s0 = Segment(0, 1, 123.456f, 5, 300);
    Point(1, 1, 0, 0, 0);
    auto* revo = Place<TSegRevo>(1, 1, 1, 2, 12.5f);
    revo->Set(0, ContrainteVConstante, 99.25f, 0.125f, 12.5f);
    auto* skid = Place<TDerapage>(1, 1, -3, 4);
    skid->Set(0, ContrainteVConstante, 400, 0.4f);
    // Synchronise overrides what Set gave: skid goes from constraint 3 and time 400 to constraint
    // 2 and s0's time 300, and its line then ends with 0 and 1, the kite and number of s0.
    TFenDessin::Synchronise(skid, 0, TabLElt, 1, Feuille(1));
    ASSERT_EQ(skid->pPere, s0);

    EXPECT_EQ(Ligne(*p0), "POINT   \t0\t0\t2\t1\t0\t\t10  20\t\t0.4\t\t\n");
    EXPECT_EQ(Ligne(*s0), "SEGMENT \t0\t1\t2\t1\t300\t\t123.5  5\t\t0.4\t\t\n");
    EXPECT_EQ(Ligne(*revo), "SEGREVO \t1\t3\t3\t1\t99.25\t\t1  2\t\t0.125\t\t12.5\t\n");
    EXPECT_EQ(Ligne(*skid), "DERAPAGE\t1\t4\t2\t1\t300\t\t-3  4\t\t0.4\t\t\t0\t1\n");
    // Offsets of a range of sheets: sheet and time counted from them.
    EXPECT_EQ(Ligne(*s0, 0, 100.0f), "SEGMENT \t0\t1\t2\t1\t200\t\t123.5  5\t\t0.4\t\t\n");
}

} // namespace
