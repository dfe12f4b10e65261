/*
 * Covers the writing and reading of elements that take their position from the one before them.
 * One test compares the line of each kind with a literal; another saves a routine spread over two
 * kites and two sheets, opens it, checks the fields and saves it again to compare the bytes; the
 * last opens hand-written lines to pin how the side flag is read. Ligne writes a single element,
 * Enregistre a whole routine.
 */
#include <string>

#include "editor/TFenDessin.h"
#include "elements/T540.h"
#include "elements/TAxel.h"
#include "elements/TPose.h"
#include "elements/TRot.h"
#include "elements/TStop.h"
#include "model/Routine.h"
#include "tests/editor/FichiersFixture.h"

namespace {

class LignesSurPlace : public FichiersFixture {
protected:
    // The time offset is subtracted from the written time: 210 with decalTemps 200 comes out as
    // 10.
    std::string Ligne(TElt& e, int decalFeuille = 0, float decalTemps = 0.0f) {
        const std::string chemin = Chemin("ligne.txt");
        // ASSERT_TRUE would not compile here, as it returns without a value and this method
        // returns a string.
        EXPECT_TRUE(EcritFichierSur(chemin, [&](int f) { e.Enregistrer(f, decalFeuille, decalTemps); }));
        return Contenu(chemin);
    }
    TElt* Elt(int k, int i) { return static_cast<TElt*>(TabLElt[k].GetPt(i)); }
    // Enregistrer takes no path: it writes to the one in FichierRoutine, which must therefore be
    // set first.
    void Enregistre(const std::string& chemin) {
        FichierRoutine = chemin;
        Feuille(1)->Enregistrer();
    }
};

TEST_F(LignesSurPlace, EachKindWritesItsLiteralFieldsAndLink) {
    Point(0, 1, 10, 20, 0);
    Segment(0, 1, 30, 40, 100);
    // Placed anywhere: each writes the point it stands on, its predecessor's end.
    auto* axel = Place<TAxel>(0, 1, 0, 0);
    // Time and duration are written as given, not derived from each other: the segment ends at
    // 100, yet the line says 210 and not 100 + 110.5 = 210.5.
    axel->Set(0, ContrainteDuree, 210, true, 110.5f);
    auto* f540 = Place<T540>(0, 1, 0, 0);
    f540->Set(0, ContrainteTemps, 300, false, 90);
    auto* rot = Place<TRot>(0, 1, 0, 0, 0.0f);
    rot->Set(0, ContrainteDuree, 400, 100, -90.25f);
    auto* stop = Place<TStop>(0, 1, 0, 0);
    stop->Set(0, ContrainteDuree, 500, 100);
    auto* pose = Place<TPose>(0, 1, 99, 99);
    // The time fits a drop at speed 0.4: 500 where stop ends, plus the duration 100, plus (40 -
    // 2.7) / 0.4 = 93.25. Of the point (99, 99) nothing is written: x is the predecessor's 30 and
    // y is 2.7.
    pose->Set(0, ContrainteVConstante, 693.25f, 100, 2);
    Point(1, 1, -3, 4, 0);
    auto* fils = Place<TStop>(1, 1, 0, 0);
    fils->Set(0, ContrainteDuree, 0, 100);
    // The link replaces the time 0 by axel's 210 and the constraint 5 by 2; the duration 100
    // stays.
    TFenDessin::Synchronise(fils, 0, TabLElt, 2, Feuille(1));
    ASSERT_EQ(fils->pPere, axel);

    // Padding differs by kind and is part of the format: 540 is filled to eight columns, the other
    // names here are followed by three spaces.
    EXPECT_EQ(Ligne(*axel), "AXEL   \t0\t2\t5\t1\t210\t\t30  40\t\t0.4\t\t\t1\t\t110.5\t\n");
    EXPECT_EQ(Ligne(*f540), "540     \t0\t3\t2\t1\t300\t\t30  40\t\t0.4\t\t\t0\t\t90\t\n");
    EXPECT_EQ(Ligne(*rot), "ROT   \t0\t4\t5\t1\t400\t\t30  40\t\t0.4\t\t\t100\t-90.25\t\n");
    EXPECT_EQ(Ligne(*stop), "STOP   \t0\t5\t5\t1\t500\t\t30  40\t\t0.4\t\t\t100\t\n");
    EXPECT_EQ(Ligne(*pose), "POSE   \t0\t6\t3\t1\t693.25\t\t30  2.7\t\t0.4\t\t\t100\t\t2\t\n");
    EXPECT_EQ(Ligne(*fils), "STOP   \t1\t8\t2\t1\t210\t\t-3  4\t\t0.4\t\t\t100\t\t0\t2\n");
    // Offsets of a range of sheets.
    EXPECT_EQ(Ligne(*axel, 0, 200.0f), "AXEL   \t0\t2\t5\t1\t10\t\t30  40\t\t0.4\t\t\t1\t\t110.5\t\n");
}

TEST_F(LignesSurPlace, SavedRoutineOpensAgainWithItsKindsAndTheirFields) {
    Point(0, 1, 10, 20, 0);
    Segment(0, 1, 30, 40, 100);
    Place<TAxel>(0, 1, 30, 40)->Set(0, ContrainteDuree, 210, false, 110);
    Place<T540>(0, 1, 30, 40)->Set(0, ContrainteTemps, 300, true, 90);
    Place<TRot>(0, 1, 30, 40, 0.0f)->Set(0, ContrainteDuree, 400, 100, 270);
    Place<TStop>(0, 1, 30, 40)->Set(0, ContrainteDuree, 500, 100);
    Place<TPose>(0, 1, 30, 2.7f)->Set(0, ContrainteVConstante, 693.25f, 100, 1);
    Point(1, 1, -3, 4, 0);
    auto* fils = Place<TStop>(1, 1, -3, 4);
    fils->Set(0, ContrainteDuree, 0, 100);
    TFenDessin::Synchronise(fils, 0, TabLElt, 2, Feuille(1));
    Place<T540>(1, 2, -3, 4)->Set(0, ContrainteDuree, 320, true, 110);
    Place<TPose>(1, 2, -3, 2.7f)->Set(0, ContrainteTemps, 600, 80, 3);

    const std::string un = Chemin("un.rou");
    Enregistre(un);
    // NbElt is static and outlives the elements built above, so it is cleared to keep their count
    // out of the reading.
    TElt::NbElt = 0;
    Feuille(1)->OuvrirRoutine(un);

    ASSERT_EQ(TabLElt[0].nbNoeud(), 7);
    ASSERT_EQ(TabLElt[1].nbNoeud(), 4);
    auto* axel = dynamic_cast<TAxel*>(Elt(0, 2));
    auto* f540 = dynamic_cast<T540*>(Elt(0, 3));
    auto* rot = dynamic_cast<TRot*>(Elt(0, 4));
    auto* stop = dynamic_cast<TStop*>(Elt(0, 5));
    auto* pose = dynamic_cast<TPose*>(Elt(0, 6));
    auto* stopFils = dynamic_cast<TStop*>(Elt(1, 1));
    auto* f540b = dynamic_cast<T540*>(Elt(1, 2));
    auto* poseb = dynamic_cast<TPose*>(Elt(1, 3));
    // dynamic_cast gives null for an element that came back as another kind, so this has to stop
    // the test before the fields are read.
    ASSERT_TRUE(axel && f540 && rot && stop && pose && stopFils && f540b && poseb);
    EXPECT_FALSE(axel->Gauche);
    EXPECT_EQ(axel->Duree, 110.0f);
    EXPECT_EQ(axel->Contrainte, ContrainteDuree);
    EXPECT_EQ(axel->Gett2Param(), 210.0f);
    EXPECT_TRUE(f540->Gauche);
    EXPECT_EQ(f540->Duree, 90.0f);
    EXPECT_EQ(f540->Contrainte, ContrainteTemps);
    EXPECT_EQ(rot->AngleRevo, 270.0f);
    EXPECT_EQ(rot->Duree, 100.0f);
    EXPECT_EQ(stop->Gett2Param(), 500.0f);
    EXPECT_EQ(pose->TypePose, 1);
    EXPECT_EQ(pose->Contrainte, ContrainteVConstante);
    EXPECT_FLOAT_EQ(pose->Gett2Param(), 693.25f);
    EXPECT_EQ(pose->Getp2(), TPointf(30, 2.7f));
    EXPECT_EQ(stopFils->pPere, axel);
    EXPECT_EQ(stopFils->Gett2Param(), 210.0f);
    EXPECT_EQ(f540b->pFen, Feuille(2));
    EXPECT_EQ(poseb->TypePose, 3);
    EXPECT_EQ(poseb->Duree, 80.0f);
    EXPECT_EQ(poseb->Gett2Param(), 600.0f);
    // A braced list in a range-for needs one common type, hence the casts to TElt*.
    for (TElt* e : {static_cast<TElt*>(axel), static_cast<TElt*>(f540), static_cast<TElt*>(rot),
                    static_cast<TElt*>(stop), static_cast<TElt*>(stopFils), static_cast<TElt*>(poseb)})
        EXPECT_TRUE(e->SurPlace);

    // Saved again, byte for byte the same.
    const std::string deux = Chemin("deux.rou");
    Enregistre(deux);
    EXPECT_EQ(Contenu(deux), Contenu(un));
}

// 256 is 0x100, whose low byte is 0, so Gauche is false; 257 is 0x101, low byte 1, so it is true.
// The 540 lines show that a low byte other than 1 counts too: 2 gives true, 0 gives false.
TEST_F(LignesSurPlace, TheSideOfAnAxelIsTheLowByteOfItsFlag) {
    const std::string chemin = Chemin("axels.rou");
    Ecrit(chemin, "POINT 0 0 2 1 0 30 40 0.4\n"
                  "AXEL 0 1 5 1 110 30 40 0.4 256 110\n"
                  "AXEL 0 2 5 1 220 30 40 0.4 257 110\n"
                  "540 0 3 5 1 330 30 40 0.4 2 110\n"
                  "540 0 4 5 1 440 30 40 0.4 0 110\n");
    Feuille(1)->OuvrirRoutine(chemin);
    ASSERT_EQ(TabLElt[0].nbNoeud(), 5);
    EXPECT_FALSE(static_cast<TAxel*>(Elt(0, 1))->Gauche);
    EXPECT_TRUE(static_cast<TAxel*>(Elt(0, 2))->Gauche);
    EXPECT_TRUE(static_cast<T540*>(Elt(0, 3))->Gauche);
    EXPECT_FALSE(static_cast<T540*>(Elt(0, 4))->Gauche);
}

} // namespace
