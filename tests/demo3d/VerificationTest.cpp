#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "demo3d/GeometrieVerification.h"
#include "demo3d/Globals.h"
#include "demo3d/RapportVerification.h"
#include "demo3d/TD3DDemo.h"
#include "demo3d/TVerification.h"
#include "elements/T540.h"
#include "elements/TAllerA.h"
#include "elements/TArc.h"
#include "elements/TAxel.h"
#include "elements/TConstructeurCV.h"
#include "elements/TPt.h"
#include "elements/TSegment.h"
#include "elements/TStop.h"
#include "model/Routine.h"
#include "tests/demo3d/EmissionFixture.h"
#include "tests/demo3d/FeuilleDemoEssai.h"

namespace {

constexpr float Pi = 3.14159265f;

// Routines drawn by hand on sheet 1, checked without any demonstration open.
class Verification : public ::testing::Test {
protected:
    void SetUp() override {
        ReinitialiseRoutine();
        TElt::NbElt = 0;
        pFenDes0 = &Feuille;
    }
    void TearDown() override {
        ReinitialiseRoutine();
        pFenDes0 = nullptr;
    }
    template <typename Kind, typename... Extra> Kind* Ajoute(int kite, TPoint p, Extra... extra) {
        auto* e = new Kind(p, &Feuille, nullptr, &TabLElt[kite], extra...);
        TabLElt[kite].Append(e);
        return e;
    }
    // Start points and segments ending at points between the units.
    void Depart(int kite, float x, float y, float t = 0) {
        Ajoute<TPt>(kite, {0, 0})->Setp2Param(TPointf(x, y));
        static_cast<TPt*>(TabLElt[kite].Dernier())->Set(0, ContrainteTemps, t);
    }
    TSegment* Segment(int kite, float x, float y, float t) {
        auto* s = Ajoute<TSegment>(kite, {0, 0});
        s->Setp2Param(TPointf(x, y));
        s->Set(0, ContrainteTemps, t, 0.4f);
        return s;
    }
    // Kite 0 climbs from (0, 10) to (0, 30) by 100, nose up.
    void Montee() {
        Ajoute<TPt>(0, {0, 10})->Set(0, ContrainteTemps, 0);
        Ajoute<TSegment>(0, {0, 30})->Set(0, ContrainteTemps, 100, 0.4f);
    }
    // Arcs of a third of a circle each, of radius 20, 100 apart, clockwise for a positive sens.
    void Boucles(int nbTiers, int sens, float& t) {
        for (int i = 0; i < nbTiers; ++i) {
            t += 100;
            Ajoute<TArc>(0, {0, 0})->Set(0, ContrainteTemps, t, 0.4f, 20,
                                         static_cast<float>(sens) * 2 * Pi / 3);
        }
    }
    // Small steps, so that the steps themselves are checked too.
    static std::unique_ptr<TVerification> Verifier(int kites, const TParamVerification& param = {}) {
        auto v = std::make_unique<TVerification>(TabLElt, kites, param);
        int progression = -1;
        while (v->Etape(1, 10)) {
            EXPECT_GE(v->Progression(), progression);
            progression = v->Progression();
        }
        EXPECT_TRUE(v->Fini());
        EXPECT_EQ(v->Progression(), 100);
        return v;
    }

    static std::vector<TConstat> De(const TVerification& v, TGenreConstat genre) {
        std::vector<TConstat> c;
        for (const TConstat& x : v.Constats())
            if (x.Genre == genre)
                c.push_back(x);
        return c;
    }

    TFeuilleDemoEssai Feuille;
};

TParamVerification Distance(float metres) {
    TParamVerification p;
    p.DistanceMin = metres;
    return p;
}

// The kite's whole turns about its lines, anticlockwise as the pilot sees them counted positive.
TEST_F(Verification, TwistsCountTheWholeTurnsWithTheirDirection) {
    struct Cas {
        const char* nom;
        std::vector<int> tiers; // thirds of a circle, anticlockwise negative as the sheet gives arcs
        int vrilles;
    };
    const Cas cas[] = {
        {"one loop anticlockwise", {-3}, 1},
        {"two loops clockwise", {6}, -2},
        {"a loop out and back", {-3, 3}, 0},
        {"two thirds of a loop anticlockwise", {-2}, 0},
        {"a loop and two thirds anticlockwise", {-5}, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TearDown();
        SetUp();
        Montee();
        float t = 100;
        for (int n : c.tiers)
            Boucles(std::abs(n), n < 0 ? -1 : 1, t);
        ASSERT_EQ(Feuille.Statut(), "");
        const auto v = Verifier(1);
        EXPECT_EQ(v->Vrilles(0), c.vrilles);
        // Where the count last changed: the arc that closed a loop, or the one that undid it.
        const bool change = c.vrilles != 0 || c.tiers.size() > 1;
        EXPECT_EQ(dynamic_cast<TArc*>(v->EltVrilles(0)) != nullptr, change);
    }
}

// The tricks on the spot as the demonstration flies them, followed by a climb nose up again. An
// Axel turns its kite one way all through, the left one from nose up over to the right, flat
// nose away, then nose low round to nose left, the right one the mirror way, so that with the
// climb each makes a whole turn about the lines, clockwise as the pilot sees it for the left
// one. A flat 540 high in the window is a whole flat turn, which the pilot below sees as a turn
// about the lines. Left and right tricks are mirror images, and turn the lines opposite ways.
TEST_F(Verification, TricksOnTheSpot) {
    struct Cas {
        const char* nom;
        bool axel;
        bool gauche;
        int vrilles;
    };
    const Cas cas[] = {
        {"Axel left", true, true, -1},
        {"Axel right", true, false, 1},
        {"flat 540 left", false, true, -1},
        {"flat 540 right", false, false, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TearDown();
        SetUp();
        Montee();
        if (c.axel)
            Ajoute<TAxel>(0, {0, 30})->Set(0, ContrainteTemps, 300, c.gauche, 100);
        else
            Ajoute<T540>(0, {0, 30})->Set(0, ContrainteTemps, 300, c.gauche, 100);
        Ajoute<TSegment>(0, {0, 60})->Set(0, ContrainteTemps, 400, 0.4f);
        ASSERT_EQ(Feuille.Statut(), "");
        EXPECT_EQ(Verifier(1)->Vrilles(0), c.vrilles);
    }
}

// Kite 0 flies from (-50, 50) to (50, 50) between 0 and 200, at the centre at 100; kite 1 flies
// straight from its start to its end. Both sails face their pilots, discs of 2.4 m (8 units) in
// the plane of the flight area: side by side 3 m (10 units) apart, their wingtips are 0.6 m apart.
TEST_F(Verification, ApproachesAreMeasuredFromWingtipToWingtip) {
    struct Cas {
        const char* nom;
        TPointf depart;
        TPointf fin;
        float tFin;
        float distance; // asked for, in metres
        int nb;
        float temps; // of the nearest moment, when there is one
        float metres; // between the wingtips then
    };
    const Cas cas[] = {
        {"crossing at the centre together", {0, 0}, {0, 100}, 200, 1, 1, 100, 0},
        {"through the centre 2 s later", {0, -100}, {0, 100}, 400, 1, 0, 0, 0},
        {"crossing together, no distance asked for", {0, 0}, {0, 100}, 200, 0, 0, 0, 0},
        {"side by side 3 m apart", {-50, 60}, {50, 60}, 200, 1, 1, -1, 0.6f},
        {"side by side 4 m apart", {-50, 50 + 4 / 0.3f}, {50, 50 + 4 / 0.3f}, 200, 1, 0, 0, 0},
        {"side by side 4 m apart, 2 m asked for", {-50, 50 + 4 / 0.3f}, {50, 50 + 4 / 0.3f}, 200, 2, 1, -1, 1.6f},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TearDown();
        SetUp();
        Depart(0, -50, 50);
        Segment(0, 50, 50, 200);
        Depart(1, c.depart.x, c.depart.y);
        Segment(1, c.fin.x, c.fin.y, c.tFin);
        ASSERT_EQ(Feuille.Statut(), "");
        const auto v = Verifier(2, Distance(c.distance));
        const auto r = De(*v, TGenreConstat::Rapprochement);
        ASSERT_EQ(r.size(), static_cast<std::size_t>(c.nb));
        if (c.nb == 0)
            continue;
        EXPECT_EQ(r[0].CV1, 0);
        EXPECT_EQ(r[0].CV2, 1);
        EXPECT_NEAR(r[0].Valeur, c.metres, 0.01);
        // Kites a constant distance apart are nearest from the start.
        if (c.temps > 0) {
            EXPECT_NEAR(r[0].Temps, c.temps, 0.5);
            EXPECT_EQ(r[0].pElt, TabLElt[0].Dernier());
        }
        EXPECT_EQ(r[0].Feuille, 1);
        EXPECT_TRUE(r[0].bLieu);
    }
}

// The pilots stand 0.99 m (3.3 units) apart, 30 m (100 units) in front of the flight area. Kite
// 0, of the left pilot, flies from x -50 to 50 at height 30 and kite 1, of the right one, from 50
// to -50 at height 40, both between 0 and 200. Once they have passed each other their lines
// cross near the pilots: the lines from P0 (-1.65, 0, -100) along d0 = (x0 + 1.65, 30, 100) and
// from P1 (1.65, 0, -100) along d1 = (x1 - 1.65, 40, 100) are 3.3 |(d0 x d1).x| / |d0 x d1| =
// 3300 / |d0 x d1| apart, with d0 x d1 = (-1000, -100 (t - 96.7), 35 t - 3384.5): 0.3 m (1 unit)
// once 11225 t² - 2170915 t + 95073740 = 0, at t = 126.4, where the nearest points lie a tenth
// of the way up both lines.
TEST_F(Verification, LinesThatComeTogetherAreACrossing) {
    Depart(0, -50, 30);
    Segment(0, 50, 30, 200);
    Depart(1, 50, 40);
    Segment(1, -50, 40, 200);
    const auto v = Verifier(2);
    const auto c = De(*v, TGenreConstat::CroisementLignes);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].CV1, 0);
    EXPECT_EQ(c[0].CV2, 1);
    EXPECT_NEAR(c[0].Temps, 126.4, 0.2);
    EXPECT_TRUE(De(*v, TGenreConstat::TraverseLignes).empty());
    // The report gives the moment in seconds.
    bool ligne = false;
    for (const TLigneRapport& l : RapportVerification(*v))
        ligne = ligne || l.Texte.rfind("croisement de lignes CV1 / CV2 à t = 1,26 s, feuille 1", 0) == 0 ||
                l.Texte.rfind("croisement de lignes CV1 / CV2 à t = 1,27 s, feuille 1", 0) == 0;
    EXPECT_TRUE(ligne);

    // Flying the same way, they never cross.
    TearDown();
    SetUp();
    Depart(0, -50, 30);
    Segment(0, 50, 30, 200);
    Depart(1, -40, 40);
    Segment(1, 60, 40, 200);
    EXPECT_TRUE(De(*Verifier(2), TGenreConstat::CroisementLignes).empty());
}

// Kite 1 hangs near (0, 50), its lines running from its pilot at (1.65, 0, -100); kite 0, of the
// pilot on the left, flies half way down them, at depth -50, from x -30 to 30 at height 25
// between 100 and 300, its sail square to the depth. Kite 1's lines pass that depth at (0.8,
// 27.3): kite 0's wingtip, 4 units from its centre, comes within 1 unit (0.3 m) of them when its
// centre is 5 units from them, 4.4 across, at x -3.6, at t = 188. Once through, kite 0 is on the
// right of lines it was on the left of: the two kites' lines are crossed.
TEST_F(Verification, AKiteFlownThroughAnothersLines) {
    Depart(1, 0, 50);
    Segment(1, 0, 60, 400);
    Depart(0, -30, 25);
    Ajoute<TAllerA>(0, {-30, 25})->Set(0, ContrainteTemps, 100, 100, 0, 0, 1, 0, 1, 0, -50);
    Ajoute<TAllerA>(0, {30, 25})->Set(0, ContrainteTemps, 300, 200, 0, 0, 1, 0, 1, 0, -50);
    ASSERT_EQ(Feuille.Statut(), "");
    const auto v = Verifier(2);
    const auto t = De(*v, TGenreConstat::TraverseLignes);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].CV1, 0);
    EXPECT_EQ(t[0].CV2, 1);
    EXPECT_NEAR(t[0].Temps, 188, 0.5);
    EXPECT_EQ(t[0].pElt, TabLElt[0].Dernier());
    const auto c = De(*v, TGenreConstat::CroisementLignes);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_GT(c[0].Temps, t[0].Temps);
}

// Segments of 100 hundredths each, from x -90 along y 50: a speed of v m/s is v / 30 units a
// hundredth, v * 10 / 3 units long. A stop is no moving element: the change across it is not one.
TEST_F(Verification, SpeedsAndTheirChanges) {
    struct Cas {
        const char* nom;
        std::vector<float> vitesses; // 0 for a stop
        std::vector<TGenreConstat> constats;
    };
    const Cas cas[] = {
        {"2 m/s", {2}, {TGenreConstat::VitesseBasse}},
        {"30 m/s", {30}, {TGenreConstat::VitesseHaute}},
        {"10 m/s", {10}, {}},
        {"10 then 22 m/s", {10, 22}, {TGenreConstat::ChangementVitesse}},
        {"10 then 19 m/s", {10, 19}, {}},
        {"10, a stop, then 22 m/s", {10, 0, 22}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TearDown();
        SetUp();
        Depart(0, -90, 50);
        float x = -90, t = 0;
        for (float vitesse : c.vitesses) {
            t += 100;
            if (vitesse == 0) {
                Ajoute<TStop>(0, {0, 0})->Set(0, ContrainteTemps, t, 100);
                continue;
            }
            x += vitesse * 10 / 3;
            Segment(0, x, 50, t);
        }
        ASSERT_EQ(Feuille.Statut(), "");
        const auto v = Verifier(1);
        std::vector<TGenreConstat> genres;
        for (const TConstat& k : v->Constats())
            genres.push_back(k.Genre);
        EXPECT_EQ(genres, c.constats);
        if (!v->Constats().empty()) {
            const TConstat& k = v->Constats()[0];
            EXPECT_EQ(k.pElt, TabLElt[0].Dernier());
            EXPECT_NEAR(k.Valeur, c.vitesses.back(), 0.01);
        }
    }
}

// Out of the flight area: one finding an element, at its farthest point.
TEST_F(Verification, OutOfTheWindow) {
    Depart(0, 0, 50);
    Segment(0, 120, 50, 100);
    Segment(0, 90, 50, 200);
    Segment(0, 90, -5, 300);
    Segment(0, 0, 104, 400);
    const auto v = Verifier(1, Distance(1));
    const auto h = De(*v, TGenreConstat::HorsFenetre);
    ASSERT_EQ(h.size(), 3u);
    EXPECT_EQ(h[0].Texte, "x");
    EXPECT_FLOAT_EQ(h[0].Valeur, 120);
    EXPECT_FLOAT_EQ(h[0].Temps, 100);
    EXPECT_EQ(h[0].pElt, TabLElt[0].Premier()->GetSuivant());
    EXPECT_FLOAT_EQ(h[0].Lieu.x, 100);
    EXPECT_EQ(h[1].Texte, "y");
    EXPECT_FLOAT_EQ(h[1].Valeur, -5);
    EXPECT_EQ(h[2].Texte, "y");
    EXPECT_FLOAT_EQ(h[2].Valeur, 104);
    EXPECT_EQ(h[2].pElt, TabLElt[0].Dernier());
}

// A WAV file of silence of the given length, at 8 kHz.
void EcritMusique(const std::string& chemin, int secondes) {
    const std::uint32_t frames = 8000u * static_cast<std::uint32_t>(secondes), octets = 2 * frames;
    FILE* f = std::fopen(chemin.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    const auto u32 = [f](std::uint32_t v) { std::fwrite(&v, 4, 1, f); };
    const auto u16 = [f](std::uint16_t v) { std::fwrite(&v, 2, 1, f); };
    std::fwrite("RIFF", 1, 4, f);
    u32(36 + octets);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(16000);
    u16(2);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(octets);
    const std::vector<char> silence(octets, 0);
    std::fwrite(silence.data(), 1, silence.size(), f);
    std::fclose(f);
}

// A routine of 3:50 on a music of 3:58, against the competition lengths; the report's lines.
TEST_F(Verification, TheMusicsEndAndTheCompetitionsLength) {
    const std::string musique = (std::filesystem::temp_directory_path() / "voltige-verification-358.wav").string();
    EcritMusique(musique, 238);
    Depart(0, -90, 50);
    Segment(0, -60, 50, 100);
    Ajoute<TStop>(0, {0, 0})->Set(0, ContrainteTemps, 23000, 100);
    ASSERT_EQ(Feuille.Statut(), "");
    TParamVerification p;
    p.Musique = musique;
    p.DureeMin = 60;
    p.DureeMax = 180;
    const auto v = Verifier(1, p);
    EXPECT_NEAR(v->DureeMusique(), 238, 1e-9);
    const auto fin = De(*v, TGenreConstat::FinMusique);
    ASSERT_EQ(fin.size(), 1u);
    EXPECT_NEAR(fin[0].Valeur, 8, 1e-3);
    ASSERT_EQ(De(*v, TGenreConstat::DureeCompetition).size(), 1u);
    std::vector<std::string> lignes;
    for (const TLigneRapport& l : RapportVerification(*v))
        lignes.push_back(l.Texte);
    EXPECT_EQ(lignes, (std::vector<std::string>{
                          "CV1 : aucune vrille",
                          "Aucun rapprochement à moins de 1 m",
                          "Aucun croisement de lignes à moins de 0,3 m",
                          "Vitesses de 3 à 25 m/s, sans saut de plus de 10 m/s",
                          "Aucune sortie de la fenêtre",
                          "la routine finit 8,0 s avant la fin de la musique",
                          "la routine dure 3:50, hors de la durée de compétition (1:00 à 3:00)",
                      }));

    p.DureeMin = 120;
    p.DureeMax = 240;
    p.Musique = musique + ".absente";
    const auto w = Verifier(1, p);
    EXPECT_TRUE(w->Constats().empty());
    const auto rapport = RapportVerification(*w);
    EXPECT_EQ(rapport[rapport.size() - 2].Texte, "Musique illisible : " + musique + ".absente");
    EXPECT_EQ(rapport.back().Texte, "la routine dure 3:50, dans la durée de compétition (2:00 à 4:00)");
    std::filesystem::remove(musique);
}

// A damaged file's numbers that are none, or a time far beyond any routine, end the check all
// the same: no turn is counted through them and the sampling stops an hour in.
TEST_F(Verification, NumbersThatAreNone) {
    Depart(0, 0, 50);
    Segment(0, std::nanf(""), 50, 100);
    Segment(0, 0, 60, 1e30f);
    const auto v = Verifier(1);
    EXPECT_EQ(v->Vrilles(0), 0);
    EXPECT_FLOAT_EQ(v->TempsFin, 1e30f);
}

// An element the demonstration cannot fly is a finding of the check, not a message of the sheet.
TEST_F(Verification, RefusedElementsAreFindings) {
    Depart(0, 0, 50);
    Segment(0, 10, 50, 100);
    Segment(0, 20, 50, 100);
    const auto v = Verifier(1);
    const auto r = De(*v, TGenreConstat::Refus);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].Texte, "Fonction Segment N°2 : durée <= 0!!!");
    EXPECT_EQ(r[0].pElt, TabLElt[0].Dernier());
    EXPECT_EQ(Feuille.Statut(), "");
    EXPECT_EQ(RapportVerification(*v)[1].Texte, "CV1 : Fonction Segment N°2 : durée <= 0!!!");
}

// Kites of fewer than two elements are in no count; the check leaves the demonstration's scene
// and builders as they were.
TEST_F(Verification, ShortRoutines) {
    Montee();
    Ajoute<TPt>(1, {0, 30});
    {
        const auto v = Verifier(3);
        EXPECT_TRUE(v->APiste(0));
        EXPECT_FALSE(v->APiste(1));
        EXPECT_FALSE(v->APiste(2));
        EXPECT_EQ(v->Vrilles(0), 0);
        EXPECT_TRUE(De(*v, TGenreConstat::Rapprochement).empty());
        EXPECT_FLOAT_EQ(v->TempsFin, 100);
    }
    EXPECT_EQ(_lpD3DRMF3World, nullptr);
    EXPECT_EQ(TConstructeurCV::DeLaDemo(&TabLElt[0]), nullptr);

    ReinitialiseRoutine();
    const auto vide = Verifier(2);
    EXPECT_FALSE(vide->APiste(0));
    EXPECT_TRUE(vide->Constats().empty());
}

// With a demonstration open, the check flies its own copy of the tracks: the scene's keys and
// builders stay as the demonstration made them, and elements emit into the scene again afterwards.
class VerificationScene : public EmissionFixture {};

TEST_F(VerificationScene, TheDemonstrationsSceneIsNotTouched) {
    ASSERT_TRUE(Construire(1, 300));
    Ouvre();
    auto* depart = new TPt({0, 10}, &Feuille, nullptr, &TabLElt[0]);
    depart->Set(0, ContrainteTemps, 0);
    TabLElt[0].Append(depart);
    auto* montee = new TSegment({0, 30}, &Feuille, nullptr, &TabLElt[0]);
    montee->Set(0, ContrainteTemps, 100, 0.4f);
    TabLElt[0].Append(montee);
    depart->DirectX();
    IDirect3DRMFrame3* monde = _lpD3DRMF3World;
    const auto positions = Positions();
    const auto orientations = Orientations();

    TVerification v(TabLElt, 1, {});
    while (v.Etape()) {
    }
    EXPECT_EQ(_lpD3DRMF3World, monde);
    EXPECT_EQ(Positions(), positions);
    EXPECT_EQ(Orientations(), orientations);
    EXPECT_EQ(TConstructeurCV::DeLaDemo(&TabLElt[0]), &Globals.pDemo->TabCV[0]);
    montee->DirectX();
    EXPECT_EQ(Positions().size(), positions.size() + 1);
    EXPECT_EQ(Feuille.Statut(), "");
}

} // namespace

// The distances of the shapes, in units: discs of radius 4.
TEST(GeometrieVerification, DistancesOfDiscsAndSegments) {
    const TV3 z{0, 0, 1}, x{1, 0, 0};
    const TDisque a{{0, 0, 0}, z, 4};
    struct Cas {
        const char* nom;
        TDisque b;
        double distance;
    };
    const Cas disques[] = {
        {"side by side in one plane", {{10, 0, 0}, z, 4}, 2},
        {"one above the other, overlapping", {{3, 0, 5}, z, 4}, 5},
        {"edge on to face on", {{10, 0, 0}, x, 4}, 6},
        {"through each other", {{0, 0, 1}, x, 4}, 0},
        {"overlapping in one plane", {{6, 0, 0}, z, 4}, 0},
    };
    for (const Cas& c : disques) {
        SCOPED_TRACE(c.nom);
        EXPECT_NEAR(DistanceDisques(a, c.b), c.distance, 1e-4);
        EXPECT_NEAR(DistanceDisques(c.b, a), c.distance, 1e-4);
    }
    EXPECT_NEAR(DistanceDisqueSegment(a, {1, 1, -5}, {1, 1, 5}), 0, 1e-9);
    EXPECT_NEAR(DistanceDisqueSegment(a, {-10, 0, 3}, {10, 0, 3}), 3, 1e-6);
    EXPECT_NEAR(DistanceDisqueSegment(a, {7, 0, -5}, {7, 0, 5}), 3, 1e-6);
    EXPECT_NEAR(DistanceDisqueSegment(a, {0, 0, 2}, {0, 0, 9}), 2, 1e-9);
    double s = 0, u = 0;
    EXPECT_NEAR(DistanceSegments({-1, 0, 0}, {1, 0, 0}, {0, -1, 2}, {0, 1, 2}, &s, &u), 2, 1e-12);
    EXPECT_NEAR(s, 0.5, 1e-12);
    EXPECT_NEAR(u, 0.5, 1e-12);
    EXPECT_NEAR(DistanceSegments({0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {3, 5, 0}, &s, &u), 2, 1e-12);
    EXPECT_NEAR(s, 1, 1e-12);
    EXPECT_NEAR(u, 0, 1e-12);
}
