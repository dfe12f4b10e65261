/*
 * Checks two kinds of kite element, one that goes to a target point with an orientation and one
 * built from a figure file, through construction, copying, mirroring, dragging, naming, painting
 * and mouse picking. Elements go in flight order into the list of kite 1, and a figure starts
 * where the element before it ends, so most figure tests first place a start point and a segment.
 * A callback on the fake sheet plays the figure file and has to be set before the figure is
 * constructed. Painting tests draw on an image in memory and read its pixels back.
 */
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "elements/TAllerA.h"
#include "elements/TFigure.h"
#include "elements/TPt.h"
#include "elements/TSegment.h"
#include "tests/elements/CouchesPeinture.h"
#include "tests/elements/EltFixture.h"

namespace {

// At 4 pixels to a logical unit the image covers x from -100 to 100 and y from 0 to 100.
constexpr int W = 800;
constexpr int H = 400;

// Kite 1 (red) on sheet 1 of the fake sheet, whose logical point (x, y) lies at device
// (4 (x + 100), 4 (100 - y)).
class AllerAFigure : public EltFixture {
protected:
    struct TFin {
        int x;
        int y;
        float t;
    };

    // Appending puts the element last, so the order of the calls is the order of flight and
    // decides where each element starts.
    template <class T, class... Args> T* Place(TPoint p, Args... args) {
        auto* e = new T(p, &feuille, nullptr, &TabLElt[1], args...);
        TabLElt[1].Append(e);
        return e;
    }

    // The figure files the sheet opens hold a start point, then segments, ending at these points
    // and times.
    void FichierFigure(std::vector<TFin> fins) {
        // The callback runs later, when a figure is constructed, so it holds its own copy of the
        // points; a reference to the parameter would dangle by then. Each run makes new elements.
        feuille.RemplitFigure = [this, fins](TListeCV& liste) {
            for (std::size_t i = 0; i < fins.size(); ++i) {
                const TPoint p(fins[i].x, fins[i].y);
                TElt* e = i == 0 ? static_cast<TElt*>(new TPt(p, &feuille, nullptr, &TabLElt[0]))
                                 : new TSegment(p, &feuille, nullptr, &TabLElt[0]);
                e->Sett2Param(fins[i].t);
                liste.Append(e);
            }
        };
    }

    // A start point, a segment ending at (10, 50) at time 100, and the figure.
    TFigure* FigureApres(const char* fichier = "/figures/boucle_double.fig") {
        // The figure's own point (0, 0) plays no part in where it ends: the end is the segment's
        // end plus the figure's extent, (10, 50) + (30, 20) = (40, 70) for instance.
        Place<TPt>(TPoint(-50, 10));
        Place<TSegment>(TPoint(10, 50))->Sett2Param(100);
        return Place<TFigure>(TPoint(0, 0), fichier, true);
    }

    // The elements painted on a white image as the sheet paints them, after SetEchelle.
    QImage Peint(std::initializer_list<std::pair<TElt*, bool>> elements) {
        QImage image(W, H, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        TDC pdc(painter, TSize(W, H));
        feuille.SetEchelle(pdc);
        // The elements share one device context, so a Paint that left another mapping mode behind
        // would misplace the next one; the mode is checked after each.
        for (auto [e, enSelection] : elements) {
            e->Paint(pdc, 1, enSelection);
            EXPECT_EQ(pdc.GetMapMode(), MM_ANISOTROPIC);
        }
        return image;
    }

    static TColor At(const QImage& image, TPoint p) {
        const QRgb rgb = image.pixel(p.x, p.y);
        return TColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
    }
    // Pixels of colour c in the box of half-side h around p.
    static int Compte(const QImage& image, TPoint p, int h, const TColor& c) {
        // Both ends of the box are included, so it holds (2h + 1) squared pixels, 25 for h = 2.
        // The whole box has to lie inside the image.
        int n = 0;
        for (int y = p.y - h; y <= p.y + h; ++y)
            for (int x = p.x - h; x <= p.x + h; ++x)
                n += At(image, TPoint(x, y)) == c;
        return n;
    }

    const TColor rouge = TabLElt[1].Couleur;
};

TEST_F(AllerAFigure, NewElementsTakeTheirKindsDefaults) {
    for (bool second : {false, true}) {
        std::unique_ptr<TAllerA> a =
            second ? std::make_unique<TAllerA>(TPoint(10, 20), &feuille, nullptr, &TabLElt[1], true)
                   : std::make_unique<TAllerA>(TPoint(10, 20), &feuille, nullptr, &TabLElt[1]);
        EXPECT_EQ(a->Contrainte, ContrainteDuree);
        EXPECT_EQ(a->Duree, 100.0f);
        EXPECT_EQ(a->GetDureeConstante(), 100.0f);
        EXPECT_EQ(a->VecteurY, (TVecteur3D{0, 1, 0}));
        EXPECT_EQ(a->VecteurZ, (TVecteur3D{0, 0, 1}));
        EXPECT_EQ(a->z, 0.0f);
        EXPECT_EQ(a->GetVDir(), TVect(0, 1));
        EXPECT_FALSE(a->IsCalculV());
        // After SetV(3) this element still answers 0.4: its speed cannot be set this way.
        a->SetV(3.0f);
        EXPECT_EQ(a->GetV(), 0.4f);
    }
    // Built without a file name, the figure asks the sheet for no file and has an empty list. 552
    // is the neutral state, as MirrorStatesFormAGroup shows.
    TFigure vide(TPoint(10, 20), &feuille, nullptr, &TabLElt[1], true);
    EXPECT_EQ(vide.Contrainte, ContrainteDuree);
    EXPECT_EQ(vide.Transformation, 552);
    EXPECT_TRUE(vide.pListeFigure->IsVide());
    EXPECT_TRUE(vide.IsCalculV());
    EXPECT_TRUE(feuille.Figures.empty());
}

// The direction is the x and y of VecteurY cut to integers toward zero, with z ignored: (-2.9,
// 3.5, 1) gives (-2, 3). A nose with both parts below 1, such as (0.7, 0.7, 0), therefore gives
// the null vector.
TEST_F(AllerAFigure, ExitDirectionOfAGoToIsItsNoseTruncated) {
    struct TCas {
        TVecteur3D nez;
        TVect direction;
    };
    const TCas cas[] = {
        {{0, 1, 0}, {0, 1}}, {{1, 0, 0}, {1, 0}},       {{0, -1, 0}, {0, -1}},
        {{0, 0, 1}, {0, 0}}, {{0.7f, 0.7f, 0}, {0, 0}}, {{-2.9f, 3.5f, 1}, {-2, 3}},
    };
    TAllerA* a = Place<TAllerA>(TPoint(0, 0));
    for (const TCas& c : cas) {
        a->VecteurY = c.nez;
        EXPECT_EQ(a->GetVDir(), c.direction) << c.nez.x << " " << c.nez.y;
    }
}

// The point is carried over relative to the paste origin: (30, 40) lies (20, 20) away from (10,
// 20), so the target (20, 30) gives (40, 50) in mode 552. Mode 553 negates the y offset, 30 - 20 =
// 10, mode 554 the x offset, 20 - 20 = 0, and mode 555 both. The vectors get the same signs
// without the shift, and mode 551 moves nothing.
TEST_F(AllerAFigure, PastedGoToMirrorsItsOrientationWithItsPoint) {
    struct TCas {
        int mode;
        TPointf fin;
        TVecteur3D z;
        TVecteur3D y;
        // The bar's fields of VecteurZ.x and VecteurY.y, with 10 significant digits of the floats.
        const char* zx;
        const char* yy;
    };
    const TCas cas[] = {
        {551, {30, 40}, {0.2f, 0.3f, 0.9f}, {0.5f, 0.6f, 0.1f}, "0.200000003", "0.6000000238"},
        {552, {40, 50}, {0.2f, 0.3f, 0.9f}, {0.5f, 0.6f, 0.1f}, "0.200000003", "0.6000000238"},
        {553, {40, 10}, {0.2f, -0.3f, 0.9f}, {0.5f, -0.6f, 0.1f}, "0.200000003", "-0.6000000238"},
        {554, {0, 50}, {-0.2f, 0.3f, 0.9f}, {-0.5f, 0.6f, 0.1f}, "-0.200000003", "0.6000000238"},
        {555, {0, 10}, {-0.2f, -0.3f, 0.9f}, {-0.5f, -0.6f, 0.1f}, "-0.200000003", "-0.6000000238"},
    };
    for (const TCas& c : cas) {
        TAllerA a(TPoint(30, 40), &feuille, nullptr, &TabLElt[1]);
        a.Set(0, ContrainteDuree, 0, 100, 0.2f, 0.3f, 0.9f, 0.5f, 0.6f, 0.1f, -25);
        // The bar is attached after Set, so the fields and the update count below come from
        // Transforme alone.
        auto* bd = new TBDEssai;
        a.pBD = bd;
        // Pasted from (10, 20) to (20, 30).
        a.Transforme(TPointf(10, 20), TPointf(20, 30), c.mode);
        EXPECT_EQ(a.Getp2Param(), c.fin) << c.mode;
        EXPECT_EQ(a.VecteurZ, c.z) << c.mode;
        EXPECT_EQ(a.VecteurY, c.y) << c.mode;
        EXPECT_EQ(a.z, -25.0f);
        EXPECT_EQ(bd->MisesAJourContrainte, 1);
        EXPECT_EQ(bd->Champs[514], c.zx) << c.mode;
        EXPECT_EQ(bd->Champs[518], c.yy) << c.mode;
        EXPECT_EQ(bd->Champs[519], "0.1000000015");
        EXPECT_EQ(bd->Champs.size(), 6u);
        a.CloseBD();
    }
}

TEST_F(AllerAFigure, CopiedGoToKeepsItsTargetAndOrientation) {
    TAllerA* a = Place<TAllerA>(TPoint(0, 0));
    // A fractional target: the copy below has it cut toward zero, to (10, -3), while its other
    // values are kept whole.
    a->Setp2Param(TPointf(10.7f, -3.2f));
    a->Set(0, ContrainteTemps, 250, 80, 0.2f, 0.3f, 0.9f, 0.5f, 0.6f, 0.1f, -25);
    std::unique_ptr<TElt> copie(a->Copie(&TabLElt[2], false));
    auto* c = dynamic_cast<TAllerA*>(copie.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Getp2Param(), TPointf(10, -3));
    EXPECT_EQ(c->Contrainte, ContrainteTemps);
    EXPECT_EQ(c->Gett2Param(), 250.0f);
    EXPECT_EQ(c->Duree, 80.0f);
    EXPECT_EQ(c->z, -25.0f);
    EXPECT_EQ(c->VecteurZ, (TVecteur3D{0.2f, 0.3f, 0.9f}));
    EXPECT_EQ(c->VecteurY, (TVecteur3D{0.5f, 0.6f, 0.1f}));
    EXPECT_EQ(c->pListeCV, &TabLElt[2]);
}

// A horizontal go-to from (-50, 50) to (50, 50): device row 200, from x 200 to x 400.
TEST_F(AllerAFigure, GoToLineStandsOut) {
    // epaisseur is the largest number of kite-coloured pixels found in one column; pointille tells
    // whether some column has none, that is, whether the line has gaps.
    struct TCas {
        const char* nom;
        bool courant;
        bool impression;
        int epaisseur;
        bool pointille;
    };
    const TCas cas[] = {
        {"autre", false, false, 2, false},
        {"courant", true, false, 1, true},
        {"papier", false, true, 8, false},
    };
    Place<TPt>(TPoint(-50, 50));
    TAllerA* a = Place<TAllerA>(TPoint(50, 50));
    for (const TCas& c : cas) {
        TFeuilleEssai::pEltCourant = c.courant ? a : nullptr;
        TFeuilleEssai::bImpression = c.impression;
        const QImage image = Peint({{a, false}});
        int epaisseur = 0;
        int trous = 0;
        // Ten pixels are left out at each end of the line, which runs from x 200 to x 600, so that
        // what is drawn at its end points does not count.
        for (int x = 210; x < 590; ++x) {
            int n = 0;
            for (int y = 180; y < 220; ++y)
                n += At(image, TPoint(x, y)) == rouge;
            epaisseur = std::max(epaisseur, n);
            trous += n == 0;
        }
        EXPECT_EQ(epaisseur, c.epaisseur) << c.nom;
        EXPECT_EQ(trous > 0, c.pointille) << c.nom;
    }
    EXPECT_EQ(a->GetRectEcran(dc), TRect(200 - 6, 200 - 6, 600 + 6, 200 + 8));
}

TEST_F(AllerAFigure, FigureIsBuiltFromItsFile) {
    FichierFigure({{0, 0, 0}, {10, 0, 100}, {10, 10, 200}, {30, 10, 300}, {30, 20, 400}});
    TFigure* f = FigureApres();
    EXPECT_EQ(feuille.Figures, std::vector<std::string>{"/figures/boucle_double.fig"});
    EXPECT_EQ(f->Ecart, TPointf(30, 20));
    EXPECT_EQ(f->Duree, 400.0f);
    EXPECT_EQ(f->GetDureeConstante(), 400.0f);
    EXPECT_EQ(f->Contrainte, ContrainteDuree);
    EXPECT_EQ(f->Transformation, 552);
    // Only the figure took a number: its elements gave theirs back.
    EXPECT_EQ(f->Num, 2);
    EXPECT_EQ(TElt::NbElt, 3);
    ASSERT_EQ(f->pListeFigure->nbNoeud(), 5);
    for (TElt* e = static_cast<TElt*>(f->pListeFigure->Init2()); e; e = e->GetEltSuivant()) {
        EXPECT_EQ(e->Num, -2);
        EXPECT_EQ(e->pListeCV, &TabLElt[1]);
        EXPECT_EQ(e->pFen, &feuille);
    }
    EXPECT_EQ(f->Getp2(), TPointf(40, 70));
    EXPECT_EQ(f->Getp2Param(), TPointf(40, 70));
    // The chord from (10, 50), device (440, 200), to (40, 70), device (560, 120).
    EXPECT_EQ(f->GetRectEcran(dc), TRect(440 - 11, 120 - 9, 560 + 9, 200 + 9));
    // Both pixels lie on the chord, which climbs 2 pixels for 3 across: 15 across from (440, 200)
    // gives (455, 190). They are near its ends, away from the mark in the middle.
    const QImage image = Peint({{f, false}});
    EXPECT_EQ(At(image, TPoint(455, 190)), rouge);
    EXPECT_EQ(At(image, TPoint(545, 130)), rouge);
    // (470, 180) is on the chord. (470, 170) is 10 pixels above it, about 8.3 measured square to
    // the line, which is too far to pick.
    EXPECT_TRUE(f->Clic(dc, 1, TPoint(470, 180)));
    EXPECT_FALSE(f->Clic(dc, 1, TPoint(470, 170)));
}

// The last argument of Translate tells whether the start moves too, and that start is the end of
// the element before. In a dragged range it is true for the first element alone, otherwise a
// shared point would move twice.
TEST_F(AllerAFigure, DraggedRangeMovesAFigureWithItsStart) {
    FichierFigure({{0, 0, 0}, {30, 20, 400}});
    TFigure* f = FigureApres();
    TSegment* apres = Place<TSegment>(TPoint(60, 60));
    TAllerA* a = Place<TAllerA>(TPoint(70, 20));
    TElt* avant = f->GetEltPrecedent();
    // A range from the segment before the figure, then the figure alone as the first of a range.
    avant->Translate(5, -2, true);
    // The figure's end follows from its start and extent, and the start has already moved: (15,
    // 48) + (30, 20) = (45, 68).
    f->Translate(5, -2, false);
    apres->Translate(5, -2, false);
    a->Translate(5, -2, false);
    EXPECT_EQ(avant->GetEltPrecedent()->Getp2Param(), TPointf(-45, 8));
    EXPECT_EQ(avant->Getp2Param(), TPointf(15, 48));
    EXPECT_EQ(f->Getp2Param(), TPointf(45, 68));
    EXPECT_EQ(apres->Getp2Param(), TPointf(65, 58));
    EXPECT_EQ(a->Getp2Param(), TPointf(75, 18));
    f->Translate(-5, 2, true);
    EXPECT_EQ(avant->Getp2Param(), TPointf(10, 50));
    EXPECT_EQ(f->Getp2Param(), TPointf(40, 70));
}

// Chemin keeps the path as given. NomFichier is what follows the last slash or backslash, NomCourt
// what precedes its first dot, cut to 7 characters, and the label the first 2 characters of that.
// The folders go first, so the dots of ../ do not count.
TEST_F(AllerAFigure, NamesOfAFigureComeFromItsFileName) {
    struct TCas {
        const char* fichier;
        const char* nomFichier;
        const char* nomCourt;
        const char* etiquette;
    };
    // In the last case é takes two bytes in UTF-8 but counts as one character, so the cuts are not
    // made on bytes.
    const TCas cas[] = {
        {"boucle_double.fig", "boucle_double.fig", "boucle_", "bo"},
        {"C:\\Figures\\boucle_double.fig", "boucle_double.fig", "boucle_", "bo"},
        {"/home/pilote/figures/boucle_double.fig", "boucle_double.fig", "boucle_", "bo"},
        {"../rond.fig", "rond.fig", "rond", "ro"},
        {"a.b.fig", "a.b.fig", "a", "a"},
        {"sansextension", "sansextension", "sansext", "sa"},
        {"éclair_et_tonnerre.fig", "éclair_et_tonnerre.fig", "éclair_", "éc"},
    };
    for (const TCas& c : cas) {
        TFigure f(TPoint(0, 0), &feuille, nullptr, &TabLElt[1], c.fichier, true);
        EXPECT_EQ(f.Chemin, c.fichier);
        EXPECT_EQ(f.NomFichier, c.nomFichier) << c.fichier;
        EXPECT_EQ(f.NomCourt, c.nomCourt) << c.fichier;
        EXPECT_EQ(f.Etiquette(), c.etiquette) << c.fichier;
    }
}

// Each mode is composed with the state already reached: 554 negates x, 553 negates y, 555 both,
// while 552 and 551 change nothing. From 553, 554 leads to 555; from 555, 553 leads to 554.
TEST_F(AllerAFigure, MirrorStatesFormAGroup) {
    FichierFigure({{0, 0, 0}, {30, 20, 400}});
    TFigure* f = FigureApres();
    TElt* dernier = static_cast<TElt*>(f->pListeFigure->Dernier());
    struct TPas {
        int mode;
        int etat;
        TPointf ecart;
    };
    // Each mirror is applied about the logical origin, as the property bar applies it.
    const TPas pas[] = {
        {554, 554, {-30, 20}}, {554, 552, {30, 20}},   {553, 553, {30, -20}}, {554, 555, {-30, -20}},
        {555, 552, {30, 20}},  {555, 555, {-30, -20}}, {553, 554, {-30, 20}}, {552, 554, {-30, 20}},
        {551, 554, {-30, 20}}, {554, 552, {30, 20}},
    };
    // The steps run on one figure, each from the state left by the one before, so their order
    // matters.
    for (const TPas& p : pas) {
        const int avant = f->Transformation;
        f->Transforme(TPointf(), TPointf(), p.mode);
        EXPECT_EQ(f->Transformation, p.etat) << avant << " by " << p.mode;
        EXPECT_EQ(f->Ecart, p.ecart) << avant << " by " << p.mode;
        EXPECT_EQ(dernier->Getp2Param(), p.ecart) << avant << " by " << p.mode;
        EXPECT_EQ(f->Getp2(), TPointf(10 + p.ecart.x, 50 + p.ecart.y));
    }
}

// The file alone gives the extent (40, 40) - (0, 10) = (40, 30). Set puts the saved values over
// it: 555 negates both coordinates of the points and the extent, and the duration becomes 300.
TEST_F(AllerAFigure, FigureReadFromARoutineTakesItsSavedState) {
    FichierFigure({{0, 10, 50}, {30, 20, 150}, {40, 40, 250}});
    TFigure* f = FigureApres();
    f->Set(0, ContrainteTemps, 700, 300, 555);
    EXPECT_EQ(f->Contrainte, ContrainteTemps);
    EXPECT_EQ(f->Gett2Param(), 700.0f);
    EXPECT_EQ(f->Duree, 300.0f);
    EXPECT_EQ(f->Transformation, 555);
    std::vector<TPointf> points;
    for (TElt* e = static_cast<TElt*>(f->pListeFigure->Init2()); e; e = e->GetEltSuivant())
        points.push_back(e->Getp2Param());
    EXPECT_EQ(points, (std::vector<TPointf>{{0, -10}, {-30, -20}, {-40, -40}}));
    EXPECT_EQ(f->Ecart, TPointf(-40, -30));
}

// The handle shows once the extent reaches 19 across or 17 up or down, in absolute value; one of
// the two is enough. (18.9, 16.9) falls short on both.
TEST_F(AllerAFigure, HandleOfASmallFigureWouldHideItsLabel) {
    struct TCas {
        TPointf ecart;
        bool poignee;
    };
    const TCas cas[] = {
        {{10, 10}, false}, {{19, 0}, true},     {{18.9f, 16.9f}, false}, {{0, 17}, true},
        {{-19, 0}, true},  {{-18, -16}, false}, {{0, -17}, true},
    };
    // The extent read from the file does not matter here, as each case overwrites Ecart.
    FichierFigure({{0, 0, 0}, {1, 1, 100}});
    TFigure* f = FigureApres();
    TFeuilleEssai::pEltCourant = f;
    for (const TCas& c : cas) {
        f->Ecart = c.ecart;
        EXPECT_EQ(f->IsPoigneeVisible(), c.poignee) << c.ecart.x << " " << c.ecart.y;
        const QImage image = Peint({{f, false}});
        const TPoint e = feuille.LPtoDP(f->Getp2Param());
        // The handle is a filled square of half-side 3; the chord ends there, the label is away.
        EXPECT_EQ(Compte(image, e, 2, rouge) == 25, c.poignee) << c.ecart.x << " " << c.ecart.y;
    }
}

// The current figure, a father, leaving the sheet: each layer painted alone on grey shows what
// the whole picture keeps of it; the link number is painted last, the handle over the square.
TEST_F(AllerAFigure, TheCurrentFathersHandleAndNumberStayWholeOverTheSheetChange) {
    FichierFigure({{0, 0, 0}, {40, 0, 100}});
    TFigure* f = FigureApres();
    Place<TSegment>(TPoint(80, 50))->SetpFen(&feuille2);
    f->NumSynchro = 5;
    TFeuilleEssai::pEltCourant = f;
    ASSERT_TRUE(f->IsPoigneeVisible());
    VerifieCouches(feuille, *f, W, H);
}

// The mark's frame runs from (510, 192) to (528, 208) and has the kite colour in each state. Its
// inside is white for an ordinary figure and takes the kite colour when the figure is current or
// selected.
TEST_F(AllerAFigure, FigureMarkShowsWhetherItIsCurrentOrSelected) {
    FichierFigure({{0, 0, 0}, {40, 0, 100}});
    TFigure* f = FigureApres();
    // The chord from device (440, 200) to (600, 200): the mark around (520, 200).
    const TPoint coinVide(520 - 9, 200 + 7);
    struct TCas {
        const char* nom;
        bool courant;
        bool enSelection;
        TColor marque;
    };
    const TCas cas[] = {
        {"autre", false, false, TColor::White},
        {"sélection", false, true, TabLElt[1].Couleur},
        {"courant", true, false, TabLElt[1].Couleur},
    };
    for (const TCas& c : cas) {
        TFeuilleEssai::pEltCourant = c.courant ? f : nullptr;
        const QImage image = Peint({{f, c.enSelection}});
        EXPECT_EQ(At(image, coinVide), c.marque) << c.nom;
        EXPECT_EQ(At(image, TPoint(520 - 10, 200 - 8)), rouge) << c.nom;
        EXPECT_EQ(At(image, TPoint(520 + 8, 200 + 8)), rouge) << c.nom;
        // The label's text: the inverse of the kite colour on the kite colour when current.
        const TColor texte = c.courant ? TColor(~rouge.GetValue() & 0xFFFFFFu) : rouge;
        EXPECT_GT(Compte(image, TPoint(520, 200), 5, texte), 4) << c.nom;
    }
}

TEST_F(AllerAFigure, CopiedFigureHasAListOfItsOwn) {
    FichierFigure({{0, 0, 0}, {30, 20, 400}});
    TFigure* f = FigureApres();
    // Mirrored first, so that a copy made by reading the file again would show: the file gives
    // (30, 20), the copy has to give (30, -20).
    f->Transforme(TPointf(), TPointf(), 553);
    const int nb = TElt::NbElt;
    std::unique_ptr<TElt> copie(f->Copie(&TabLElt[2], true));
    EXPECT_EQ(TElt::NbElt, nb);
    auto* c = dynamic_cast<TFigure*>(copie.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Num, f->Num);
    EXPECT_EQ(c->Duree, 400.0f);
    EXPECT_EQ(c->Ecart, TPointf(30, -20));
    EXPECT_EQ(c->Transformation, 553);
    EXPECT_EQ(c->Chemin, "/figures/boucle_double.fig");
    EXPECT_EQ(c->NomFichier, "boucle_double.fig");
    EXPECT_EQ(c->NomCourt, "boucle_");
    ASSERT_EQ(c->pListeFigure->nbNoeud(), 2);
    // Both lists are walked in step, each node having to be another object with the same values.
    TElt* source = static_cast<TElt*>(f->pListeFigure->Init2());
    for (TElt* e = static_cast<TElt*>(c->pListeFigure->Init2()); e; e = e->GetEltSuivant()) {
        EXPECT_NE(e, source);
        EXPECT_EQ(e->Num, source->Num);
        EXPECT_EQ(e->Getp2Param(), source->Getp2Param());
        EXPECT_EQ(e->pListeCV, &TabLElt[2]);
        source = source->GetEltSuivant();
    }
    // The copy outlives its source.
    f->Supprime();
    // The source has just been removed, so nodes shared between the two lists would show here.
    EXPECT_EQ(static_cast<TElt*>(c->pListeFigure->Dernier())->Getp2Param(), TPointf(30, -20));

    TFigure vide(TPoint(0, 0), &feuille, nullptr, &TabLElt[1], true);
    std::unique_ptr<TElt> copieVide(vide.Copie(&TabLElt[1], false));
    EXPECT_TRUE(static_cast<TFigure*>(copieVide.get())->pListeFigure->IsVide());
}

// The direction is that of the last inner element, from (0, 30) to (25, 30), hence (25, 0) and not
// the chord (25, 30).
TEST_F(AllerAFigure, FigureLeavesInTheDirectionOfItsLastElement) {
    FichierFigure({{0, 0, 0}, {0, 30, 100}, {25, 30, 200}});
    TFigure* f = FigureApres();
    EXPECT_EQ(f->GetVDir(), TVect(25, 0));
    EXPECT_EQ(f->Getp2(), TPointf(35, 80));

    // A figure whose file could not be read: no extent, no duration, the kite heads on.
    feuille.RemplitFigure = nullptr;
    // Placed after the first figure, it starts at (35, 80), ends there for want of an extent, and
    // passes on the direction (25, 0).
    TFigure* vide = Place<TFigure>(TPoint(0, 0), "absente.fig", true);
    EXPECT_EQ(vide->Ecart, TPointf());
    EXPECT_EQ(vide->Duree, 0.0f);
    EXPECT_EQ(vide->Getp2(), TPointf(35, 80));
    EXPECT_EQ(vide->GetVDir(), TVect(25, 0));
    Peint({{vide, false}});
}

// sens chooses the neighbours: 0 the one before, 1 the one after, 2 both, 3 none. voisins changes
// nothing, as 2 gives both with either value.
TEST_F(AllerAFigure, FigureRedrawsItsNeighboursWhateverItIsAsked) {
    struct TCas {
        bool voisins;
        int sens;
        bool precedent;
        bool suivant;
    };
    const TCas cas[] = {
        {false, 0, true, false}, {false, 1, false, true}, {false, 2, true, true},
        {true, 2, true, true},   {true, 3, false, false},
    };
    Depart(1);
    TEltEssai* avant = Ajoute(1, TPoint(10, 50), ContrainteTemps);
    auto* f = new TFigure(TPoint(0, 0), &feuille, nullptr, &TabLElt[1], "f.fig", true);
    TabLElt[1].Append(f);
    TEltEssai* apres = Ajoute(1, TPoint(40, 50), ContrainteTemps);
    for (const TCas& c : cas) {
        // Counts and rectangles add up from call to call, so they are cleared before each case.
        avant->Invalidations = apres->Invalidations = 0;
        feuille.Invalides.clear();
        f->Invalid(dc, c.voisins, c.sens);
        EXPECT_EQ(feuille.Invalides.size(), 1u + c.precedent + c.suivant);
        EXPECT_EQ(avant->Invalidations, c.precedent ? 1 : 0) << c.voisins << c.sens;
        EXPECT_EQ(apres->Invalidations, c.suivant ? 1 : 0) << c.voisins << c.sens;
    }
    // A figure outside its kite list is not drawn, so not invalidated.
    TFigure seule(TPoint(0, 0), &feuille, nullptr, &TabLElt[1], true);
    feuille.Invalides.clear();
    seule.Invalid(dc, true, 2);
    EXPECT_TRUE(feuille.Invalides.empty());
}

} // namespace
