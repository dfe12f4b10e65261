/*
 * Drives the property bars of the kinds from Axel to figure the way a user would and checks both
 * sides of the exchange: the text a bar shows and the value its element holds. Routine() chains
 * one element of each of nine kinds on kite 0, keeps a pointer to each and opens the bars; a test
 * then types or clicks through the fixture's Tape and Presse and reads back through Texte, Champ
 * and those pointers. Since the elements follow one another, a new duration or end point in one
 * can move those after it. One test loads the sample routine instead and goes by the element
 * lists.
 */
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "BarresFixture.h"
#include "elements/T540.h"
#include "elements/TAllerA.h"
#include "elements/TArcRevo.h"
#include "elements/TAxel.h"
#include "elements/TDerapage.h"
#include "elements/TFigure.h"
#include "elements/TPose.h"
#include "elements/TRot.h"
#include "elements/TSegRevo.h"
#include "elements/TStop.h"
#include "platform/owl/TEdit.h"

namespace {

// Arcs take and keep their angle in radians while their bars show and read degrees: Pi / 2 given
// to Set appears as "90", and "180" typed is stored as about 3.14159.
constexpr float Pi = 3.14159265f;

// Every other kind, one after the other on kite 0, from a start point at (0, 50).
class BarresAutres : public BarresFixture {
protected:
    // Appends a T to kite 0 on sheet 1; the extra arguments go to the constructor after the four
    // that the kinds share, as with the 0.0f of TRot and TArcRevo.
    template <class T, class... A>
    T* Place(int x, int y, A... a) {
        return Ajoute(0, new T(TPoint(x, y), Feuille(1), Cadre->pFenListe, &TabLElt[0], a...));
    }

    // The order of the calls fixes the numbers the bars show: the start point comes first, then
    // Axel is 1 and the figure 9. It counts on the fixture's SetUp having put TElt::NbElt back to
    // 0. Constraints are mixed on purpose of coverage: duration, time and constant speed each
    // occur, so that fields are met both locked and open.
    void Routine() {
        Depart(0, 0, 50, 0);
        Axel = Place<TAxel>(0, 50);
        Axel->Set(0, ContrainteDuree, 0, true, 150);
        Flat = Place<T540>(0, 50);
        // The time constraint pins the end of the 540 at 400, whatever the Axel before it lasts;
        // the stop's times are counted from there, 400 + 80 = 480.
        Flat->Set(0, ContrainteTemps, 400, false, 120);
        Stop = Place<TStop>(0, 50);
        Stop->Set(0, ContrainteDuree, 0, 80);
        Rot = Place<TRot>(0, 50, 0.0f);
        Rot->Set(0, ContrainteDuree, 0, 90, 200);
        Pose = Place<TPose>(0, 50);
        Pose->Set(0, ContrainteVConstante, 0, 100, 1);
        Arc = Place<TArc>(20, 20);
        Arc->Set(0, ContrainteVConstante, 0, 0.4f, 20, Pi / 2);
        ArcRevo = Place<TArcRevo>(20, 20, 0.0f);
        ArcRevo->Set(0, ContrainteTemps, 2000, 0.4f, 10, -Pi / 2, 370);
        AllerA = Place<TAllerA>(-40, 60);
        AllerA->Set(0, ContrainteTemps, 2500, 100, 0, 0, 1, 0, 1, 0, 5);
        // The figure is read from a file, whose name without its extension becomes the name in the
        // bar, "angle 9". The stream is a temporary, destroyed at the end of its statement, so the
        // text is written out and the file closed before TFigure opens it.
        const std::string fichier = (std::filesystem::temp_directory_path() / "angle.fig").string();
        std::ofstream(fichier) << "POINT   \t0\t0\t2\t1\t0\t\t0  20\t\t0.4\t\t\n"
                                  "SEGMENT \t0\t1\t3\t1\t100\t\t10  30\t\t0.3\t\t\n"
                                  "SEGMENT \t0\t2\t2\t1\t200\t\t30  25\t\t0.3\t\t\n";
        Figure = Ajoute(0, new TFigure(TPoint(0, 0), Feuille(1), Cadre->pFenListe, &TabLElt[0], fichier.c_str(), true));
        Figure->Set(0, ContrainteDuree, 0, 300, 552);
        Feuille(1)->MiseAJourVTotale();
        OuvreBarres();
    }

    // Null until Routine() has run; a test that loads another routine has to walk TabLElt instead.
    TAxel* Axel = nullptr;
    T540* Flat = nullptr;
    TStop* Stop = nullptr;
    TRot* Rot = nullptr;
    TPose* Pose = nullptr;
    TArc* Arc = nullptr;
    TArcRevo* ArcRevo = nullptr;
    TAllerA* AllerA = nullptr;
    TFigure* Figure = nullptr;
};

TEST_F(BarresAutres, EachKindShowsItsNameFieldsAndButtonsAndWhatItsConstraintLeavesEditable) {
    Routine();
    // A row lists the only fields expected to be read-only, so a field missing from lectureSeule
    // must be editable, and the texts expected by control number.
    struct Cas {
        TElt* e;
        std::string nom;
        std::vector<int> lectureSeule;
        std::vector<std::pair<int, std::string>> textes;
    };
    // What is locked follows from the constraint: 504, the time, is open for the 540 under a time
    // constraint and locked for the Axel, whose duration 509 makes it. Field 521 shows the
    // orientation brought back within half a turn and is never typed: 200 gives 200 - 360 = -160,
    // and 370 gives 10.
    const std::vector<Cas> cas{
        {Axel, "Axel 1", {502, 503, 504}, {{501, "Duree"}, {508, "Gauche"}, {509, "150"}}},
        {Flat, "540 2", {502, 503}, {{501, "temps"}, {508, "Droite"}, {509, "120"}, {504, "400"}}},
        {Stop, "Stop 3", {502, 503, 504}, {{501, "Duree"}, {509, "80"}}},
        {Rot, "Rotat 4", {502, 503, 504, 521}, {{501, "Duree"}, {509, "90"}, {510, "200"}, {521, "-160"}}},
        {Pose, "Posé 5", {502, 503, 504, 505}, {{501, "v.constante"}, {509, "100"}, {512, "2 pointes"}}},
        {Arc, "Arc 6", {502, 503, 504, 505}, {{501, "v.constante"}, {511, "Rayon-Angle"}, {509, "20"}, {510, "90"}}},
        {ArcRevo,
         "ArcRev 7",
         {502, 503, 505, 521},
         {{501, "temps"}, {504, "2000"}, {509, "10"}, {510, "-90"}, {522, "370"}, {521, "10"}}},
        {AllerA,
         "Aller A 8",
         {509},
         {{501, "temps"}, {504, "2500"}, {509, "100"}, {513, "5"}, {514, "0"}, {516, "1"}, {518, "1"}, {519, "0"}}},
        {Figure, "angle 9", {502, 503, 504, 509}, {{501, "Duree"}, {509, "300"}, {520, "Parallèle"}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_NE(Barre(c.e), nullptr);
        EXPECT_EQ(Texte(c.e, IdBDNom), c.nom);
        // The numbers run over buttons and over controls this kind lacks; Champ answers null for
        // both and they are skipped.
        for (int id = 502; id <= 522; ++id) {
            QLineEdit* champ = Champ(c.e, id);
            if (!champ)
                continue;
            const bool attendu = std::find(c.lectureSeule.begin(), c.lectureSeule.end(), id) != c.lectureSeule.end();
            EXPECT_EQ(champ->isReadOnly(), attendu) << id;
        }
        for (const auto& [id, texte] : c.textes)
            EXPECT_EQ(Texte(c.e, id), texte) << id;
    }
}

TEST_F(BarresAutres, ThePaneOfEveryKindShowsEachBarWholeOnItsOwnLine) {
    // Large enough for the fourteen bars: the checks below want each one visible and inside the
    // pane, without scrolling.
    Redimensionne(1500, 1250);
    nbCV = 2;
    Routine();
    Depart(1, -90, 10, 0);
    TSegment* fils = Segment(1, -60, 10, ContrainteVConstante, 0);
    Ajoute(1, new TSegRevo(TPoint(-40, 20), Feuille(1), Cadre->pFenListe, &TabLElt[1], 45.0f))
        ->Set(0, ContrainteVConstante, 0, 0.4f, 45.0f);
    Ajoute(1, new TDerapage(TPoint(-20, 20), Feuille(1), Cadre->pFenListe, &TabLElt[1]))
        ->Set(0, ContrainteTemps, 900, 0.4f);
    ASSERT_TRUE(fils->Sett2(Flat, 1));
    Feuille(1)->MiseAJourVTotale();
    TFenDessin::pEltCourant2 = Stop;
    TFenDessin::pEltCourant = Pose;
    // Routine() opened the bars before kite 1 had its elements, so they are opened again to take
    // in the four added since.
    OuvreBarres();
    // A number too long for its field shows the digits that fit; a field left as shown keeps
    // the value whole.
    Tape(AllerA, IdBDVecteurY, "0.12345678");
    // The element keeps the full float although the field shows fewer than the ten characters
    // typed. Tabbing through the field without typing must not read the shortened text back, or
    // the value would lose digits each time the focus passes.
    const float nez = AllerA->VecteurY.x;
    EXPECT_EQ(nez, 0.12345678f);
    const std::string montre = Texte(AllerA, IdBDVecteurY);
    EXPECT_EQ(montre.rfind("0.123", 0), 0u) << montre;
    EXPECT_LT(montre.size(), 10u) << montre;
    Champ(AllerA, IdBDVecteurY)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Champ(AllerA, IdBDVecteurY), Qt::Key_Tab);
    EXPECT_EQ(AllerA->VecteurY.x, nez);
    const QImage image = Liste().GetHandle()->grab().toImage();
    image.save("barres-toutes.png");

    // Bars are gathered kite by kite in list order, the order in which the pane is expected to
    // stack them.
    std::vector<QRect> lignes;
    for (int k = 0; k < 2; ++k)
        for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant()) {
            SCOPED_TRACE(e->Num);
            ASSERT_NE(Barre(e), nullptr);
            QWidget* barre = Barre(e)->GetHandle();
            ASSERT_TRUE(barre->isVisible());
            lignes.push_back(barre->geometry());
            // Each control lies whole inside its bar, and the bar inside the pane.
            for (QWidget* c : barre->findChildren<QWidget*>())
                if (c->isVisible() && c->parentWidget() == barre)
                    EXPECT_TRUE(barre->rect().contains(c->geometry())) << c->metaObject()->className();
            // Every value is seen whole in its field.
            for (int id = IdBDX; id <= IdBDAngleRevo; ++id)
                if (auto* champ = dynamic_cast<TEdit*>(Barre(e)->GetControl(id)))
                    EXPECT_TRUE(champ->TextFits(champ->GetText().c_str())) << id << " " << champ->GetText();
            EXPECT_LE(barre->geometry().right(), Liste().GetClientRect().Width());
            EXPECT_LE(barre->geometry().bottom(), Liste().GetClientRect().Height());
        }
    // Ten elements on kite 0, the start point and nine kinds, and four on kite 1. Each bar must
    // end no lower than the next one begins, so no two neighbours share a line.
    ASSERT_EQ(lignes.size(), 14u);
    for (std::size_t i = 1; i < lignes.size(); ++i)
        EXPECT_LE(lignes[i - 1].bottom(), lignes[i].top()) << i;
}

// The sample routine flies every kind on two sheets, kite 1 linked to kite 0: each bar shows
// what its element holds, read back from the element itself.
TEST_F(BarresAutres, OnTheSampleRoutineEveryBarShowsItsElement) {
    Feuille(1)->OuvrirRoutine(std::string(VOLTIGE_DATA_DIR) + "/Exemple.rou");
    ASSERT_EQ(nbCV, 2);
    // Counts the bars checked over both sheets. Compared at the end with the size of the two
    // lists, it shows that no element was passed over, which the continue below could otherwise
    // hide.
    int vues = 0;
    for (int feuille : {1, 2}) {
        Onglet(feuille);
        for (int k = 0; k < nbCV; ++k)
            for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant()) {
                // Only the elements of the sheet on display have a bar; those of the other sheet
                // must have none.
                if (e->pFen != Feuille(feuille)) {
                    EXPECT_EQ(e->pBD, nullptr) << e->Num;
                    continue;
                }
                SCOPED_TRACE(e->Num);
                ASSERT_NE(Barre(e), nullptr);
                ++vues;
                // The kind's name, then the element's number.
                const std::string nom = Texte(e, IdBDNom);
                // Cut at the last space, since a kind's name can hold spaces itself: "Aller A 8"
                // gives "8".
                EXPECT_EQ(nom.substr(nom.rfind(' ') + 1), std::to_string(e->Num));
                const TPointf p = e->Getp2Param();
                EXPECT_EQ(Texte(e, IdBDX), std::to_string(static_cast<int>(p.x)));
                EXPECT_EQ(Texte(e, IdBDY), std::to_string(static_cast<int>(p.y)));
                // Positions and times are shown cut to whole numbers, towards zero: 12.7 reads
                // "12" and -12.7 reads "-12". A linked element adds its father's link number, so
                // time 400 under link 3 reads "400- 3".
                std::string temps = std::to_string(static_cast<int>(e->Gett2Param()));
                if (e->pPere)
                    temps += "- " + std::to_string(e->pPere->NumSynchro);
                EXPECT_EQ(Texte(e, IdBDT), temps);
                // A child's time cannot be typed, nor a time its constraint computes.
                if (e->pPere || e->Contrainte != ContrainteTemps)
                    EXPECT_TRUE(Champ(e, IdBDT)->isReadOnly());
                if (e->pPere)
                    EXPECT_EQ(Texte(e, IdBDContrainte), "synchro");
            }
    }
    EXPECT_EQ(vues, TabLElt[0].nbNoeud() + TabLElt[1].nbNoeud());
}

// The buttons go round in a cycle, so the order of the presses matters: each expected text depends
// on the state the press before it left.
TEST_F(BarresAutres, TheKindButtonsStepThroughTheirStates) {
    Routine();
    // Landing type.
    for (const char* attendu : {"p. droite", "p. gauche", "2 pointes"}) {
        // The landing starts on type 1, "2 pointes", and the third press brings it back there.
        Presse(Pose, IdBDTypePose);
        EXPECT_EQ(Texte(Pose, IdBDTypePose), attendu);
    }
    EXPECT_EQ(Pose->TypePose, 1);
    // Side of an Axel and of a 540.
    Presse(Axel, IdBDSens);
    EXPECT_FALSE(Axel->Gauche);
    EXPECT_EQ(Texte(Axel, IdBDSens), "Droite");
    Presse(Flat, IdBDSens);
    EXPECT_TRUE(Flat->Gauche);
    EXPECT_EQ(Texte(Flat, IdBDSens), "Gauche");
    // Handle mode of an arc, with the fields each mode lets the user type.
    struct Mode {
        const char* libelle;
        int type;
        bool rayonFixe;
        bool angleFixe;
    };
    // The arc starts in "Rayon-Angle", so three presses visit the other two modes and return.
    // IdBDDuree is the radius field in an arc's bar; a mode locks the quantity it does not name.
    for (const Mode& m : {Mode{"Rayon", ArcRayon, false, true}, Mode{"Angle", ArcAngle, true, false},
                          Mode{"Rayon-Angle", ArcRayonAngle, false, false}}) {
        Presse(Arc, IdBDTypeArc);
        EXPECT_EQ(Texte(Arc, IdBDTypeArc), m.libelle);
        EXPECT_EQ(Arc->TypeArc, m.type);
        EXPECT_EQ(Champ(Arc, IdBDDuree)->isReadOnly(), m.rayonFixe) << m.libelle;
        EXPECT_EQ(Champ(Arc, IdBDAngle)->isReadOnly(), m.angleFixe) << m.libelle;
    }
    // Constraint of the kinds with a fixed duration.
    Presse(Stop, IdBDContrainte);
    EXPECT_EQ(Stop->Contrainte, ContrainteTemps);
    EXPECT_EQ(Texte(Stop, IdBDContrainte), "temps");
    EXPECT_FALSE(Champ(Stop, IdBDT)->isReadOnly());
    Presse(AllerA, IdBDContrainte);
    EXPECT_EQ(AllerA->Contrainte, ContrainteDuree);
    EXPECT_FALSE(Champ(AllerA, IdBDDuree)->isReadOnly());
    EXPECT_TRUE(Champ(AllerA, IdBDT)->isReadOnly());
    // One beep for each press: three on the landing, two on the sides, three on the arc and two on
    // the constraints.
    EXPECT_EQ(TInteractionSeam::CountBeeps(), 3 + 2 + 3 + 2);
}

TEST_F(BarresAutres, TheFigureGoesThroughItsFourMirrorStatesAndBack) {
    Routine();
    const TPointf depart = Figure->GetEltPrecedent()->Getp2Param();
    const TPointf fin = Figure->Getp2();
    // The way from the figure's start to its end, measured before any click. Each state is this
    // same vector with signs changed, so an error that built up from one click to the next would
    // show.
    const TPointf ecart(fin.x - depart.x, fin.y - depart.y);
    // With a zero component, a mirrored figure would end where the unmirrored one does and the
    // test could not tell them apart.
    ASSERT_NE(ecart.x, 0.0f);
    ASSERT_NE(ecart.y, 0.0f);
    struct Etat {
        int transformation;
        const char* libelle;
        float sx;
        float sy;
    };
    // Symmetry about x keeps x and turns y over, about y the reverse, about the point both. An end
    // 30 right and 5 up of the start would go to 30 right and 5 down under "Symétrie/x ". The last
    // click returns to 552, the state Routine() set.
    for (const Etat& e : {Etat{553, "Symétrie/x ", 1, -1}, Etat{554, "Symétrie/y ", -1, 1},
                          Etat{555, "Symétrie/point ", -1, -1}, Etat{552, "Parallèle", 1, 1}}) {
        SCOPED_TRACE(e.libelle);
        Presse(Figure, IdBDTransformation);
        EXPECT_EQ(Figure->Transformation, e.transformation);
        EXPECT_EQ(Texte(Figure, IdBDTransformation), e.libelle);
        EXPECT_EQ(Figure->Getp2(), TPointf(depart.x + e.sx * ecart.x, depart.y + e.sy * ecart.y));
    }
}

TEST_F(BarresAutres, TypedRadiusAngleDurationAndVectorsReachTheirElements) {
    Routine();
    // Radius then angle: the arc is built again from its start and shows its new end.
    const TPointf avant = Arc->Getp2Param();
    Tape(Arc, IdBDDuree, "40");
    EXPECT_FLOAT_EQ(Arc->Rayon, 40.0f);
    EXPECT_NE(Arc->Getp2Param(), avant);
    EXPECT_EQ(Texte(Arc, IdBDX), std::to_string(static_cast<int>(Arc->Getp2Param().x)));
    // Clears the beeps of the entries so far, so that the count below is that of Enter in the
    // angle field alone.
    TInteractionSeam::ClearRecords();
    Tape(Arc, IdBDAngle, "180", Qt::Key_Return);
    EXPECT_NEAR(Arc->Angle, Pi, 1e-5);
    EXPECT_EQ(TInteractionSeam::CountBeeps(), 1);
    const TPointf debut = Arc->GetEltPrecedent()->Getp2Param();
    // Half a circle of radius 40: the end lies a diameter away from the start.
    EXPECT_NEAR(std::hypot(Arc->Getp2Param().x - debut.x, Arc->Getp2Param().y - debut.y), 80.0f, 0.01);

    // A duration that makes the time: the time follows at once.
    const float debutStop = Stop->GetEltPrecedent()->Gett2Param();
    // The stop starts at 400, where the 540 is pinned, so a duration of 250 moves its end to 650.
    Tape(Stop, IdBDDuree, "250");
    EXPECT_FLOAT_EQ(Stop->Duree, 250.0f);
    EXPECT_FLOAT_EQ(Stop->Gett2Param(), debutStop + 250.0f);
    EXPECT_EQ(Texte(Stop, IdBDT), std::to_string(static_cast<int>(debutStop + 250.0f)));

    // Orientations and vectors.
    Tape(Rot, IdBDAngle, "-190");
    // The element keeps the orientation as typed; only the reduced field brings it back within
    // half a turn, -190 + 360 = 170, and drops decimals, 45.5 reading "45".
    EXPECT_FLOAT_EQ(Rot->AngleRevo, -190.0f);
    EXPECT_EQ(Texte(Rot, IdBDAngleReduit), "170");
    Tape(ArcRevo, IdBDAngleRevo, "45.5");
    EXPECT_FLOAT_EQ(ArcRevo->AngleRevo, 45.5f);
    EXPECT_EQ(Texte(ArcRevo, IdBDAngleReduit), "45");
    // A vector's three fields have consecutive numbers: + 0 is x, + 1 is y and + 2 is z.
    Tape(AllerA, IdBDVecteurY + 2, "0.5");
    Tape(AllerA, IdBDZ, "-12");
    EXPECT_FLOAT_EQ(AllerA->VecteurY.z, 0.5f);
    EXPECT_FLOAT_EQ(AllerA->z, -12.0f);

    // A landing's duration is taken as typed.
    Tape(Pose, IdBDDuree, "75.5");
    EXPECT_FLOAT_EQ(Pose->Duree, 75.5f);
    EXPECT_EQ(Texte(Pose, IdBDDuree), "75.5");
}

TEST_F(BarresAutres, EnterInAKindsOwnFieldTakesItsValueWithABeepWhereTheKindGivesOne) {
    Routine();
    // Within this test the name hides the fixture's Champ(), so the controls are reached through
    // Tape. valeur points into the element itself and shows what was stored, not what the bar
    // displays.
    struct Champ {
        TElt* e;
        int id;
        const char* saisie;
        float* valeur;
        float attendue;
        int bips;
    };
    // The rows run on one routine and their changes add up, which is why each checks only its own
    // value. The two orientation fields, of the rotation and of the Révo arc, take Enter without a
    // beep.
    const std::vector<Champ> champs{
        {Axel, IdBDDuree, "160", &Axel->Duree, 160, 1},
        {Flat, IdBDDuree, "130", &Flat->Duree, 130, 1},
        {Stop, IdBDDuree, "90", &Stop->Duree, 90, 1},
        {Rot, IdBDDuree, "95", &Rot->Duree, 95, 1},
        {Rot, IdBDAngle, "210", &Rot->AngleRevo, 210, 0},
        {Pose, IdBDDuree, "110", &Pose->Duree, 110, 1},
        {Arc, IdBDDuree, "25", &Arc->Rayon, 25, 1},
        {Arc, IdBDAngle, "45", &Arc->Angle, Pi / 4, 1},
        {ArcRevo, IdBDAngleRevo, "20", &ArcRevo->AngleRevo, 20, 0},
        {AllerA, IdBDZ, "7", &AllerA->z, 7, 1},
        {AllerA, IdBDVecteurZ + 2, "0.5", &AllerA->VecteurZ.z, 0.5f, 1},
    };
    for (const Champ& c : champs) {
        SCOPED_TRACE(std::to_string(c.e->Num) + " " + std::to_string(c.id));
        TInteractionSeam::ClearRecords();
        Tape(c.e, c.id, c.saisie, Qt::Key_Return);
        // A tolerance rather than equality, because an arc's angle goes from degrees to radians:
        // 45 becomes about 0.785398.
        EXPECT_NEAR(*c.valeur, c.attendue, 1e-5);
        EXPECT_EQ(TInteractionSeam::CountBeeps(), c.bips);
    }
}

TEST_F(BarresAutres, TextThatIsNoNumberInAKindsOwnFieldChangesNothing) {
    Routine();
    struct Champ {
        TElt* e;
        int id;
        float* valeur;
    };
    const std::vector<Champ> champs{
        {Axel, IdBDDuree, &Axel->Duree},          {Rot, IdBDAngle, &Rot->AngleRevo},
        {Pose, IdBDDuree, &Pose->Duree},          {Arc, IdBDDuree, &Arc->Rayon},
        {Arc, IdBDAngle, &Arc->Angle},            {ArcRevo, IdBDAngleRevo, &ArcRevo->AngleRevo},
        {AllerA, IdBDVecteurZ + 1, &AllerA->VecteurZ.y}, {AllerA, IdBDZ, &AllerA->z},
        {Flat, IdBDDuree, &Flat->Duree},          {Stop, IdBDDuree, &Stop->Duree},
        {Rot, IdBDDuree, &Rot->Duree},            {AllerA, IdBDVecteurY, &AllerA->VecteurY.x},
    };
    for (const Champ& c : champs) {
        // Beyond plain letters, these are texts a C number parser would accept in whole or in
        // part: "nan" and "-inf" are valid to strtod, and "1e999" overflows to infinity. None may
        // reach the element.
        for (const char* saisie : {"abc", "", "nan", "-inf", "1e999", "."}) {
            SCOPED_TRACE(c.e->Num);
            SCOPED_TRACE(std::to_string(c.id) + " '" + saisie + "'");
            // Taken again before each entry, so a failure is reported against the text that caused
            // it and not against the ones after.
            const float avant = *c.valeur;
            const std::string texte = Texte(c.e, c.id);
            const TPointf p = c.e->Getp2Param();
            const float t = c.e->Gett2Param();
            Tape(c.e, c.id, saisie);
            EXPECT_EQ(*c.valeur, avant);
            EXPECT_EQ(Texte(c.e, c.id), texte);
            EXPECT_EQ(c.e->Getp2Param(), p);
            EXPECT_FLOAT_EQ(c.e->Gett2Param(), t);
            EXPECT_EQ(Statut().rfind("!!!! Valeur non numérique", 0), 0u) << Statut();
        }
    }
}

} // namespace
