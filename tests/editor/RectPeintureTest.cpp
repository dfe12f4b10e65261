#include <QImage>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/TFenDessin.h"
#include "editor/TImpression.h"
#include "elements/T540.h"
#include "elements/TAllerA.h"
#include "elements/TArc.h"
#include "elements/TArcRevo.h"
#include "elements/TAxel.h"
#include "elements/TDerapage.h"
#include "elements/TFigure.h"
#include "elements/TPose.h"
#include "elements/TPt.h"
#include "elements/TRot.h"
#include "elements/TSegRevo.h"
#include "elements/TSegment.h"
#include "elements/TStop.h"
#include "model/Routine.h"
#include "tests/editor/FeuilleFixture.h"

// A sheet skips the elements whose painting rectangle misses what it repaints: the rectangle
// must hold every pixel the element paints, and a partial repaint must show there what a full
// one shows.

namespace {


// Sheet 2 beside sheet 1 for the sheet-change marks.
class PaintRectangles : public FeuilleFixture {
protected:
    void SetUp() override {
        FeuilleFixture::SetUp();
        nbCV = NbMaxCV;
        feuille2.Create();
        feuille2.MoveWindow(0, 0, W, H);
    }

    template <class T, class... Args> T* Ajoute(int cv, TFenDessin* f, TPoint p, Args... args) {
        auto* e = new T(p, f, nullptr, &TabLElt[cv], args...);
        TabLElt[cv].Append(e);
        return e;
    }

    // One element of each kind, as the last but one of kite cv; with marques its predecessor and
    // its successor lie on sheet 2, so that it shows both sheet-change marks.
    using TFabrique = std::function<TElt*(PaintRectangles&, int cv)>;
    struct TGenre {
        const char* Nom;
        TFabrique Fait;
    };
    static const std::vector<TGenre>& Genres() {
        static const std::vector<TGenre> genres = {
            {"TPt", [](PaintRectangles& t, int cv) { return t.Ajoute<TPt>(cv, &t.feuille, TPoint(20, 60)); }},
            {"TSegment", [](PaintRectangles& t, int cv) { return t.Ajoute<TSegment>(cv, &t.feuille, TPoint(20, 60)); }},
            {"TSegRevo",
             [](PaintRectangles& t, int cv) { return t.Ajoute<TSegRevo>(cv, &t.feuille, TPoint(20, 60), 45.0f); }},
            {"TDerapage",
             [](PaintRectangles& t, int cv) { return t.Ajoute<TDerapage>(cv, &t.feuille, TPoint(20, 60)); }},
            {"TAllerA", [](PaintRectangles& t, int cv) { return t.Ajoute<TAllerA>(cv, &t.feuille, TPoint(20, 60)); }},
            {"TArc",
             [](PaintRectangles& t, int cv) {
                 auto* a = t.Ajoute<TArc>(cv, &t.feuille, TPoint(0, 0));
                 a->Set(0, ContrainteVConstante, 0, 0.4f, 30, 2.5f);
                 return a;
             }},
            {"TArcRevo",
             [](PaintRectangles& t, int cv) {
                 auto* a = t.Ajoute<TArcRevo>(cv, &t.feuille, TPoint(0, 0), 0.0f);
                 a->Set(0, ContrainteVConstante, 0, 0.4f, 25, -4.0f, 0.0f);
                 return a;
             }},
            {"TAxel", [](PaintRectangles& t, int cv) { return t.Ajoute<TAxel>(cv, &t.feuille, TPoint(0, 0)); }},
            {"TRot", [](PaintRectangles& t, int cv) { return t.Ajoute<TRot>(cv, &t.feuille, TPoint(0, 0), 0.0f); }},
            {"TStop", [](PaintRectangles& t, int cv) { return t.Ajoute<TStop>(cv, &t.feuille, TPoint(0, 0)); }},
            {"T540", [](PaintRectangles& t, int cv) { return t.Ajoute<T540>(cv, &t.feuille, TPoint(0, 0)); }},
            {"TPose",
             [](PaintRectangles& t, int cv) {
                 auto* p = t.Ajoute<TPose>(cv, &t.feuille, TPoint(0, 0));
                 p->TypePose = 2;
                 return p;
             }},
            {"TFigure",
             [](PaintRectangles& t, int cv) {
                 auto* f = t.Ajoute<TFigure>(cv, &t.feuille, TPoint(0, 0), true);
                 f->NomCourt = "Boucle";
                 f->Ecart = TPointf(30, -25);
                 return f;
             }},
        };
        return genres;
    }
    TElt* Place(const TGenre& genre, int cv, bool marques = true) {
        TFenDessin* voisine = marques ? &feuille2 : &feuille;
        Ajoute<TPt>(cv, &feuille, TPoint(-60, 30));
        Ajoute<TSegment>(cv, voisine, TPoint(-20, 50));
        TElt* e = genre.Fait(*this, cv);
        Ajoute<TSegment>(cv, voisine, TPoint(60, 20));
        return e;
    }

    // Paints e alone on a white image as the sheet does, taking its rectangle first; answers
    // the pixels painted outside the rectangle, and counts those painted.
    int HorsDuRect(TElt* e, bool enSelection, QSize taille, int& peints) {
        QImage image(taille, QImage::Format_RGB32);
        image.fill(Qt::white);
        TRect r;
        {
            QPainter painter(&image);
            TDC pdc(painter, TSize(taille.width(), taille.height()));
            feuille.SetEchelle(pdc);
            r = e->GetRectPeinture(pdc);
            e->Paint(pdc, 1, enSelection);
        }
        int dehors = 0;
        peints = 0;
        for (int y = 0; y < image.height(); ++y) {
            const QRgb* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if ((ligne[x] & 0xFFFFFF) == 0xFFFFFF)
                    continue;
                ++peints;
                dehors += !r.Contains(TPoint(x, y));
            }
        }
        return dehors;
    }

    TFenDessin feuille2{nullptr, nullptr, 2};
};

// Plain, current with both synchronisation labels (wide numbers), in the selected range, and on
// paper with the marks four times as large, wide pens and the kite's print shift, with and
// without the sheet-change marks.
TEST_F(PaintRectangles, EveryKindPaintsInsideItsRectangle) {
    struct TEtat {
        const char* Nom;
        bool Courant;
        bool Etiquettes;
        bool EnSelection;
        bool Impression;
        bool Marques = true;
    };
    const TEtat etats[] = {
        {"plain", false, false, false, false},
        {"current, labelled", true, true, false, false},
        {"in the range", false, true, true, false},
        {"printed", true, true, false, true},
        {"printed, no sheet change", false, false, false, true, false},
    };
    for (const TGenre& genre : Genres()) {
        for (const TEtat& etat : etats) {
            SCOPED_TRACE(std::string(genre.Nom) + ", " + etat.Nom);
            ReinitialiseRoutine();
            nbCV = NbMaxCV;
            TFenDessin::ReinitialiseEdition();
            TFenDessin::Imp.bImpression = etat.Impression;
            TFenDessin::Imp.LargeurCase = 2048;
            TFenDessin::Imp.HauteurCase = 1024;
            TFenDessin::Imp.NbParPage = 1;
            const int cv = etat.Impression ? 3 : 1;
            TElt* pere = Place(genre, 0);
            TElt* e = Place(genre, cv, etat.Marques);
            if (etat.Etiquettes) {
                pere->NumSynchro = 88;
                e->pPere = pere;
                e->NumSynchro = 12345;
            }
            if (etat.Courant)
                TFenDessin::pEltCourant = e;
            const QSize taille = etat.Impression ? QSize(2200, 1200) : QSize(W, H);
            int peints = 0;
            EXPECT_EQ(HorsDuRect(e, etat.EnSelection, taille, peints), 0);
            EXPECT_GT(peints, 0);
            e->pPere = nullptr;
        }
    }
}

// Every kind on one sheet over three kites, with labels, a current element and a selected
// range; the sheet repainted tile by tile shows in each tile what the whole repaint shows.
TEST_F(PaintRectangles, PartialRepaintShowsWhatTheFullRepaintShows) {
    std::vector<TElt*> elts;
    for (int cv = 0; cv < 3; ++cv) {
        Ajoute<TPt>(cv, &feuille, TPoint(-90, 20 + 25 * cv));
        for (std::size_t i = 0; i < Genres().size(); ++i) {
            const int x = -80 + 14 * static_cast<int>(i);
            const int y = 15 + 25 * cv + (i % 2 ? 12 : 0);
            Ajoute<TSegment>(cv, &feuille, TPoint(x, y));
            elts.push_back(Genres()[i].Fait(*this, cv));
            // Kinds that end where they are told end one step further on.
            if (elts.back()->Getp2Param() == TPointf(20, 60))
                elts.back()->Setp2Param(TPointf(static_cast<float>(x + 7), static_cast<float>(y + 6)));
        }
        Ajoute<TSegment>(cv, &feuille2, TPoint(95, 95));
    }
    elts[3]->NumSynchro = 7;
    elts[3 + Genres().size()]->pPere = elts[3];
    elts[5]->NumSynchro = 1234;
    TFenDessin::pEltCourant = elts[Genres().size() + 6];
    TFenDessin::pEltCourant2 = elts[Genres().size() + 2];
    feuille.Show(SW_SHOW);
    QWidget* w = feuille.GetHandle();
    const QImage entiere = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(entiere.size(), QSize(W, H));
    if (qEnvironmentVariableIsSet("VOLTIGE_GRAB_DIR"))
        entiere.save(qEnvironmentVariable("VOLTIGE_GRAB_DIR") + "/paint-rectangles.png");

    auto partielle = [&](const QRect& r) {
        QImage tuile(r.size(), QImage::Format_RGB32);
        tuile.fill(Qt::red);
        w->render(&tuile, QPoint(), QRegion(r));
        return tuile;
    };
    // Tiles of sizes prime to the elements' spacing, so that their edges cut through every mark.
    for (const QSize pas : {QSize(37, 23), QSize(11, 61)}) {
        int differents = 0;
        for (int y = 0; y < H; y += pas.height())
            for (int x = 0; x < W; x += pas.width()) {
                const QRect r = QRect(QPoint(x, y), pas).intersected(QRect(0, 0, W, H));
                differents += partielle(r) != entiere.copy(r);
            }
        EXPECT_EQ(differents, 0) << pas.width() << " x " << pas.height();
    }

    // After the start of an arc moved, a repaint that misses the arc leaves it where a full
    // repaint puts it: the element after it starts there.
    TElt* arc = elts[5];
    TElt* avant = arc->GetEltPrecedent();
    const TPointf finAvant = arc->Getp2Param();
    avant->Setpp2(TPointf(avant->Getp2Param().x, avant->Getp2Param().y - 6));
    partielle(QRect(0, 0, 4, 4));
    const TPointf finPartielle = arc->Getp2Param();
    w->grab();
    EXPECT_NE(finPartielle, finAvant);
    EXPECT_EQ(finPartielle, arc->Getp2Param());
}

} // namespace
