#include <string>

#include "elements/TFigure.h"
#include "files/LimitesFigures.h"
#include "model/Routine.h"
#include "tests/editor/FichiersFixture.h"

// Figures that name figures: a chain too deep, or a few small files that multiply into more
// elements than an opening may hold, stop the reading of that figure with a message; the routine
// is read without it, and nothing is made past the limit.
namespace {

const std::string Debut = "POINT 0 0 2 1 0 0 0 0.4\nSEGMENT 0 1 2 1 100 10 0 0.4\n";

std::string LigneFigure(const std::string& nom) {
    return "FIGURE 0 2 5 1 200 10 0 0.4 100 " + nom + " 552\n";
}

// A start point, a figure, a segment: the figure is the routine's third element.
std::string Routine(const std::string& figure) {
    return "POINT 0 0 2 1 0 -50 20 0.4\nSEGMENT 0 1 2 1 100 10 50 0.4\n" + LigneFigure(figure) +
           "SEGMENT 0 3 2 1 700 60 20 0.4\n";
}

class FiguresLimites : public FichiersFixture {
protected:
    long NbElementsFigures() const {
        long n = 0;
        for (int k = 0; k < NbMaxCV; ++k)
            for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant())
                if (auto* f = dynamic_cast<TFigure*>(e))
                    n += Compte(*f->pListeFigure);
        return n;
    }
    static long Compte(TListeCV& liste) {
        long n = 0;
        for (TElt* e = static_cast<TElt*>(liste.Init2()); e; e = e->GetEltSuivant()) {
            ++n;
            if (auto* f = dynamic_cast<TFigure*>(e))
                n += Compte(*f->pListeFigure);
        }
        return n;
    }
};

TEST_F(FiguresLimites, AChainOfFiguresDeeperThanTheLimitIsLeftOut) {
    // f1 names f2, which names f3 ... f<n> holds segments only.
    const auto chaine = [&](int n) {
        for (int i = 1; i < n; ++i)
            Ecrit(Chemin("f" + std::to_string(i) + ".fig"), Debut + LigneFigure("f" + std::to_string(i + 1) + ".fig"));
        Ecrit(Chemin("f" + std::to_string(n) + ".fig"), Debut);
    };
    Ecrit(Chemin("r.rou"), Routine("f1.fig"));

    chaine(ProfondeurFiguresDefaut);
    Feuille(1)->OuvrirRoutine(Chemin("r.rou"));
    ASSERT_EQ(TabLElt[0].nbNoeud(), 4);
    EXPECT_NE(dynamic_cast<TFigure*>(static_cast<TElt*>(TabLElt[0].GetPt(2))), nullptr);
    EXPECT_EQ(NbElementsFigures(), 3 * ProfondeurFiguresDefaut - 1);

    chaine(ProfondeurFiguresDefaut + 1);
    Feuille(1)->OuvrirRoutine(Chemin("r.rou"));
    EXPECT_EQ(Statut(), "!!!!  Figure 2  : lecture arrêtée devant des figures imbriquées sur plus de 8 niveaux, "
                        "figure ignorée");
    ASSERT_EQ(TabLElt[0].nbNoeud(), 3);
    EXPECT_EQ(NbElementsFigures(), 0);
    EXPECT_EQ(TElt::NbElt, 3);
    EXPECT_EQ(static_cast<TElt*>(TabLElt[0].GetPt(2))->Getp2Param(), TPointf(60, 20));
}

// Two levels of 100 figure lines over a figure of 20 segments would bring 200 000 elements.
TEST_F(FiguresLimites, FiguresThatMultiplyPastTheLimitAreLeftOutAndNothingMoreIsMade) {
    std::string cent;
    for (int i = 0; i < 100; ++i)
        cent += LigneFigure("b.fig");
    Ecrit(Chemin("a.fig"), Debut + cent);
    std::string bCent;
    for (int i = 0; i < 100; ++i)
        bCent += LigneFigure("c.fig");
    Ecrit(Chemin("b.fig"), Debut + bCent);
    std::string vingt = "POINT 0 0 2 1 0 0 0 0.4\n";
    for (int i = 1; i < 20; ++i)
        vingt += "SEGMENT 0 " + std::to_string(i) + " 2 1 " + std::to_string(100 * i) + " " + std::to_string(i) +
                 " 0 0.4\n";
    Ecrit(Chemin("c.fig"), vingt);
    // A small figure after the one that went past is left out too: the opening has had its fill.
    Ecrit(Chemin("petite.fig"), Debut);
    Ecrit(Chemin("r.rou"), Routine("a.fig") + "FIGURE 0 4 5 1 900 10 0 0.4 100 petite.fig 552\n");

    Feuille(1)->OuvrirRoutine(Chemin("r.rou"));
    EXPECT_EQ(Statut(), "!!!!  Figure 4  : lecture arrêtée devant plus de 100000 éléments apportés par les "
                        "figures, figure ignorée");
    ASSERT_EQ(TabLElt[0].nbNoeud(), 3);
    EXPECT_EQ(NbElementsFigures(), 0);
    EXPECT_EQ(static_cast<TElt*>(TabLElt[0].GetPt(2))->Getp2Param(), TPointf(60, 20));
}

} // namespace
