#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "AffichageFixture.h"

// Once every sheet of a routine has been shown, what a drag leaves on the display of each sheet,
// repainted in part only, is what the sheet shows once repainted whole: the arcs that follow the
// dragged element are repainted on their new circles as far as they move, on this sheet and on
// the next, and the sheets not shown lose nothing.

namespace {

class ToutesFeuilles : public AffichageFixture {
protected:
    void SetUp() override {
        AffichageFixture::SetUp();
        Echap();
    }

    // Two kites of 100 elements, 30 to a sheet: a start point, then a segment to a point of the
    // flight area and three arcs, in turn, so that each run of arcs turns with every element
    // before it.
    std::string EcritRoutine() {
        const std::string chemin = Dossier.filePath("Arcs.rou").toStdString();
        std::FILE* f = std::fopen(chemin.c_str(), "w");
        std::fprintf(f, "TEAM   1 \n");
        int num = 0;
        for (int k = 0; k < 2; ++k)
            for (int i = 0; i < 100; ++i) {
                const bool arc = i % 4 != 0;
                const char* mot = i == 0 ? "POINT   " : arc ? "ARC     " : "SEGMENT ";
                std::fprintf(f, "%s\t%d\t%d\t%d\t%d\t%d\t\t%d  %d\t\t0.4\t", mot, k, num++, i == 0 ? 2 : 3,
                             i / 30 + 1, i * 100, -80 + (i * 37) % 160, 15 + (i * 23 + k * 11) % 70);
                if (arc)
                    std::fprintf(f, "10\t\t%s", i % 8 < 4 ? "0.8" : "-0.8");
                std::fprintf(f, "\t\n");
            }
        std::fclose(f);
        return chemin;
    }

    // Each sheet in turn, its display against its whole repaint.
    void CompareFeuilles(const char* etape) {
        for (int num = 1; num < Cadre->NbFeuilles; ++num) {
            Onglet(num);
            SCOPED_TRACE(std::string(etape) + ", sheet " + std::to_string(num));
            const QImage apres = Affiche();
            EXPECT_EQ(Differences(apres, Entiere()), "");
        }
    }

    QTemporaryDir Dossier;
};

// An end point in the middle of sheet 1, whose move turns the arcs after it, one near its end,
// whose arcs move onto sheet 2, one on sheet 2, then the first back.
TEST_F(ToutesFeuilles, EverySheetShowsWhatItsWholeRepaintShowsAfterADrag) {
    Feuille(1)->OuvrirRoutine(EcritRoutine());
    ASSERT_EQ(Cadre->NbFeuilles, 5);
    for (int num = 1; num < Cadre->NbFeuilles; ++num) {
        Onglet(num);
        Affiche();
    }
    struct TCas {
        const char* Nom;
        int Feuille;
        int Indice;
        TPoint Decalage;
    };
    const TCas cas[] = {
        {"the middle of sheet 1", 1, 12, {8, -6}},
        {"the end of sheet 1", 1, 28, {-6, 5}},
        {"sheet 2", 2, 40, {-5, 4}},
        {"the middle of sheet 1 back", 1, 12, {-8, 6}},
    };
    for (const TCas& c : cas) {
        Onglet(c.Feuille);
        Affiche();
        const TPointf p = Bout(0, c.Indice);
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        Glisse(x, y, x + c.Decalage.x, y + c.Decalage.y);
        EXPECT_EQ(Bout(0, c.Indice), TPointf(static_cast<float>(x + c.Decalage.x), static_cast<float>(y + c.Decalage.y)))
            << c.Nom;
        CompareFeuilles(c.Nom);
    }
}

} // namespace
