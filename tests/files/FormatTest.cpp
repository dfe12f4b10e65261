#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "files/CheminFigure.h"
#include "files/Encodage.h"
#include "files/FichierTexte.h"
#include "files/LigneElt.h"
#include "files/TypesDroits.h"

namespace {

TEST(LigneEltTest, WordsAndNumbers) {
    EXPECT_EQ(Mots(" \tSEGMENT\t 1  2\r"), (std::vector<std::string_view>{"SEGMENT", "1", "2"}));
    int n = 0;
    float f = 0;
    EXPECT_TRUE(LitEntier("+12", n));
    EXPECT_EQ(n, 12);
    EXPECT_FALSE(LitEntier("1.5", n));
    EXPECT_FALSE(LitEntier("x", n));
    EXPECT_TRUE(LitReel("1e+06", f));
    EXPECT_EQ(f, 1e6f);
    EXPECT_TRUE(LitReel("-45.25", f));
    EXPECT_EQ(f, -45.25f);
    EXPECT_FALSE(LitReel("1,5", f));
    EXPECT_FALSE(LitReel("nan", f));
}

TEST(LigneEltTest, FieldsOfEachShapeOfLine) {
    struct Cas {
        const TTypeElt* type;
        const char* ligne;
        bool lu;
        int cvPere;
        int indexPere;
    };
    const Cas cas[] = {
        {&TypeSegment, "SEGMENT 1 7 3 2 1234.5 -45.25 30 0.4", true, -1, -1},
        {&TypeSegment, "SEGMENT 1 7 3 2 1234.5 -45.25 30 0.4 0 4", true, 0, 4},
        {&TypeSegment, "SEGMENT 1 7 3 2 1234.5 -45.25 30 0.4 0", false, 0, -1},
        {&TypeSegment, "SEGMENT 1 7 3 2 1234.5 -45.25 30", false, -1, -1},
        {&TypeSegment, "SEGMENT 1 7 3 2 1234.5 -4e12 30 0.4", false, -1, -1},
        {&TypeSegRevo, "SEGREVO 1 7 3 2 10 1 2 0.4 45 0 3", true, 0, 3},
        {&TypeSegRevo, "SEGREVO 1 7 3 2 10 1 2 0.4", false, -1, -1},
        // A start point's link is written when it has one, and never read.
        {&TypePt, "POINT 0 0 2 1 0 10 20 0.4 1 2", true, -1, -1},
    };
    for (const Cas& c : cas) {
        TLigneElt l;
        EXPECT_EQ(LitLigneElt(Mots(c.ligne), *c.type, l), c.lu) << c.ligne;
        if (!c.lu)
            continue;
        EXPECT_EQ(l.CVPere, c.cvPere) << c.ligne;
        EXPECT_EQ(l.IndexPere, c.indexPere) << c.ligne;
    }
    TLigneElt l;
    ASSERT_TRUE(LitLigneElt(Mots("SEGREVO 1 7 3 2 1234.5 -45.25 30 0.4 -190.5"), TypeSegRevo, l));
    EXPECT_EQ(l.CV, 1);
    EXPECT_EQ(l.Num, 7);
    EXPECT_EQ(l.Contrainte, 3);
    EXPECT_EQ(l.Feuille, 2);
    EXPECT_EQ(l.T, 1234.5f);
    EXPECT_EQ(l.X, -45.25f);
    EXPECT_EQ(l.Reels[0], -190.5f);
}

TEST(LitLignesTest, LineEndsEmptyLinesAndTheBlockLimit) {
    std::vector<std::string> lues;
    auto lit = [&](const char* l) {
        lues.emplace_back(l);
        return std::string(l) != "mauvaise";
    };
    TBilanLecture bilan;
    LitLignes("un\r\n\r\n\ndeux\nmauvaise\n" + std::string(9, 'a') + "\n" + std::string(10, 'b') + "\nfin",
              10, lit, bilan);
    EXPECT_EQ(lues, (std::vector<std::string>{"un", "deux", "mauvaise", std::string(9, 'a'), "fin"}));
    EXPECT_EQ(bilan.NbIgnorees, 2);
    EXPECT_EQ(bilan.PremiereIgnoree, 5);
    EXPECT_EQ(MessageLignesIgnorees(bilan), "Lecture : ligne 5 illisible, 2 ligne(s) ignorée(s)");
    EXPECT_EQ(MessageLignesIgnorees(TBilanLecture{}), "");

    // The carriage return counts in the block: 9 bytes of line and CR do not fit in 10.
    lues.clear();
    TBilanLecture long_;
    LitLignes(std::string(8, 'c') + "\r\n" + std::string(9, 'd') + "\r\n", 10, lit, long_);
    EXPECT_EQ(lues, std::vector<std::string>{std::string(8, 'c')});
    EXPECT_EQ(long_.NbIgnorees, 1);

    // A music path may be longer than any element line.
    lues.clear();
    const std::string musique = "MUSIQUE   /" + std::string(20, 'm') + ".wav ";
    LitLignes(musique + "\nMUSIQUES" + std::string(20, 'm') + "\n", 10, lit, long_);
    EXPECT_EQ(lues, std::vector<std::string>{musique});
    EXPECT_EQ(long_.NbIgnorees, 2);
}

TEST(EncodageTest, Utf8StaysAndWindowsNamesAreConverted) {
    EXPECT_EQ(VersUtf8("C:/musique/Boléro.wav"), "C:/musique/Boléro.wav");
    EXPECT_EQ(VersUtf8("Bol\xE9ro \x80\x93.wav"), "Boléro €“.wav");
    // An overlong form is no UTF-8.
    EXPECT_EQ(VersUtf8("\xC0\xAF"), "À¯");
    EXPECT_EQ(VersUtf8("a\xC3"), "aÃ");
}

// A private folder for the figure files.
class CheminFigureTest : public ::testing::Test {
protected:
    void SetUp() override {
        char modele[] = "/tmp/voltige-figures-XXXXXX";
        Dossier = mkdtemp(modele);
    }
    void TearDown() override { std::filesystem::remove_all(Dossier); }
    std::string Chemin(const std::string& nom) const { return (Dossier / nom).string(); }
    static void Ecrit(const std::string& chemin) { std::ofstream(chemin).put('\n'); }

    std::filesystem::path Dossier;
};

TEST_F(CheminFigureTest, FigureIsLookedUpBesideTheRoutineThenHere) {
    std::filesystem::create_directory(Dossier / "ici");
    Ecrit(Chemin("voisine.fig"));
    Ecrit(Chemin("ici/locale.fig"));
    Ecrit(Chemin("ici/voisine.fig"));
    const std::string routine = Chemin("r.rou");
    const auto ancien = std::filesystem::current_path();
    std::filesystem::current_path(Dossier / "ici");
    EXPECT_EQ(CheminFigure("C:\\figures\\voisine.fig", routine), Chemin("voisine.fig"));
    EXPECT_EQ(CheminFigure("/ailleurs/locale.fig", routine), "locale.fig");
    EXPECT_EQ(CheminFigure("absente.fig", routine), "");
    EXPECT_EQ(CheminFigure("rien/", routine), "");
    std::filesystem::current_path(ancien);
}

} // namespace
