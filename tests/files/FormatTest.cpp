/*
 * Checks the reading of routine text from the smallest unit up: words and numbers, one element
 * line, a whole text, then the encoding of names and the search for figure files. Mots feeds
 * LitLigneElt, which fills a TLigneElt by the shape of its TTypeElt and either refuses the line or
 * keeps it, with Corrigee set when a value was mended. LitLignes hands lines to a callback and
 * adds up its verdicts in a TBilanLecture, from which MessageLignesIgnorees makes the French
 * message. The figure tests work on real files in a temporary folder.
 */
#include <cfloat>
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
#include "files/TypesFigures.h"

namespace {

TEST(LigneEltTest, WordsAndNumbers) {
    // Runs of spaces and tabs count as one separator, and a final carriage return does not stick
    // to the last word.
    EXPECT_EQ(Mots(" \tSEGMENT\t 1  2\r"), (std::vector<std::string_view>{"SEGMENT", "1", "2"}));
    int n = 0;
    float f = 0;
    EXPECT_TRUE(LitEntier("+12", n));
    EXPECT_EQ(n, 12);
    // The whole word must be a number: 1.5 is refused, not cut to 1.
    EXPECT_FALSE(LitEntier("1.5", n));
    EXPECT_FALSE(LitEntier("x", n));
    EXPECT_TRUE(LitReel("1e+06", f));
    EXPECT_EQ(f, 1e6f);
    EXPECT_TRUE(LitReel("-45.25", f));
    EXPECT_EQ(f, -45.25f);
    EXPECT_FALSE(LitReel("1,5", f));
    // The refusal is LitReel's own: LitLigneElt keeps a segment line holding nan and puts 0 in its
    // place.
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
    // A parent is a pair of trailing integers, and -1 stands for none. "0 4" after the segment's
    // 0.4 gives CVPere 0 and IndexPere 4, while a lone 0 refuses the line. SEGREVO needs one more
    // number, here 45, before that pair.
    const Cas cas[] = {
        {&TypeSegment, "SEGMENT 1 7 3 2 1234.5 -45.25 30 0.4", true, -1, -1},
        {&TypeSegment, "SEGMENT 1 7 3 2 1234.5 -45.25 30 0.4 0 4", true, 0, 4},
        {&TypeSegment, "SEGMENT 1 7 3 2 1234.5 -45.25 30 0.4 0", false, 0, -1},
        {&TypeSegment, "SEGMENT 1 7 3 2 1234.5 -45.25 30", false, -1, -1},
        {&TypeSegment, "SEGMENT 1 7 3 2 1234.5 x 30 0.4", false, -1, -1},
        {&TypeSegRevo, "SEGREVO 1 7 3 2 10 1 2 0.4 45 0 3", true, 0, 3},
        {&TypeSegRevo, "SEGREVO 1 7 3 2 10 1 2 0.4", false, -1, -1},
        {&TypeFigure, "FIGURE 0 1 5 1 300 0 0 0.4 200 C:\\figures\\carre.fig 552", true, -1, -1},
        // A figure written without a name could not be read back.
        {&TypeFigure, "FIGURE 0 1 5 1 300 0 0 0.4 200 C:\\figures\\ 552", false, -1, -1},
        {&TypeFigure, "FIGURE 0 1 5 1 300 0 0 0.4 200 /figures/ 552", false, -1, -1},
        // A start point's link is written when it has one, and never read.
        {&TypePt, "POINT 0 0 2 1 0 10 20 0.4 1 2", true, -1, -1},
    };
    for (const Cas& c : cas) {
        TLigneElt l;
        EXPECT_EQ(LitLigneElt(Mots(c.ligne), *c.type, l), c.lu) << c.ligne;
        // The parent columns of a refused row are not compared.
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
    // Exact comparison holds because 1234.5, -45.25 and -190.5 have exact binary forms.
    EXPECT_EQ(l.T, 1234.5f);
    EXPECT_EQ(l.X, -45.25f);
    EXPECT_EQ(l.Reels[0], -190.5f);
}

// Numbers that are no finite float, or that no end point could be, are mended, not refused:
// the line stays, with a value the element can live with.
TEST(LigneEltTest, NumbersBeyondRangeAreMended) {
    struct Cas {
        const char* ligne;
        bool corrigee;
        float t, x, v;
    };
    // T is held within 1e9 and X within 1e6, either sign, limits included: 1e9 passes unmarked,
    // -4e12 becomes -1e6. A nan in T gives 0, an infinite last number gives 0.4, and 1e-999 sinks
    // to 0 without counting as mended.
    const Cas cas[] = {
        {"SEGMENT 1 7 3 2 nan 10 30 0.4", true, 0.0f, 10.0f, 0.4f},
        {"SEGMENT 1 7 3 2 100 10 30 inf", true, 100.0f, 10.0f, 0.4f},
        {"SEGMENT 1 7 3 2 100 10 30 -inf", true, 100.0f, 10.0f, 0.4f},
        {"SEGMENT 1 7 3 2 1e308 10 30 0.4", true, 1e9f, 10.0f, 0.4f},
        {"SEGMENT 1 7 3 2 -1e999 10 30 0.4", true, -1e9f, 10.0f, 0.4f},
        {"SEGMENT 1 7 3 2 1e-999 10 30 0.4", false, 0.0f, 10.0f, 0.4f},
        // Times beyond 10^9 hundredths come back to it, even what the writer made of the largest float.
        {"SEGMENT 1 7 3 2 3.403e+38 10 30 0.4", true, 1e9f, 10.0f, 0.4f},
        {"SEGMENT 1 7 3 2 1e9 10 30 0.4", false, 1e9f, 10.0f, 0.4f},
        {"SEGMENT 1 7 3 2 100 -4e12 30 0.4", true, 100.0f, -1e6f, 0.4f},
        {"SEGMENT 1 7 3 2 -2e9 2e9 30 0.4", true, -1e9f, 1e6f, 0.4f},
    };
    for (const Cas& c : cas) {
        TLigneElt l;
        ASSERT_TRUE(LitLigneElt(Mots(c.ligne), TypeSegment, l)) << c.ligne;
        EXPECT_EQ(l.Corrigee, c.corrigee) << c.ligne;
        EXPECT_EQ(l.T, c.t) << c.ligne;
        EXPECT_EQ(l.X, c.x) << c.ligne;
        EXPECT_EQ(l.V, c.v) << c.ligne;
    }
    // A start point that cannot be read is kept at 0 and at a fixed time; another kind is not.
    TLigneElt l;
    // T and X are unreadable and the last number is absent, yet the line stays: both become 0, the
    // readable 5 is kept and constraint 3 turns into 2.
    ASSERT_TRUE(LitLigneElt(Mots("POINT 0 0 3 1 x y 5"), TypePt, l));
    EXPECT_TRUE(l.Corrigee);
    EXPECT_EQ(l.Contrainte, 2);
    EXPECT_EQ(l.T, 0.0f);
    EXPECT_EQ(l.X, 0.0f);
    EXPECT_EQ(l.Y, 5.0f);
    EXPECT_FALSE(LitLigneElt(Mots("SEGMENT 0 0 3 1 x 1 5 0.4"), TypeSegment, l));
    // Even for a start point, an unreadable integer refuses the line.
    EXPECT_FALSE(LitLigneElt(Mots("POINT x 0 2 1 0 0 0 0.4"), TypePt, l));
    ASSERT_TRUE(LitLigneElt(Mots("SEGMENT 0 0 7 1 10 1 5 0.4"), TypeSegment, l));
    EXPECT_EQ(l.Contrainte, 7);
    // The same l was marked as mended by the point above; that mark must not carry over to a line
    // read as it stands.
    EXPECT_FALSE(l.Corrigee);
}

TEST(LitLignesTest, MendedLinesAreCountedBesideSkippedOnes) {
    auto lit = [](const char* l) {
        const std::string s(l);
        return s == "mauvaise" ? TLigneLue::Ignoree : s == "corrigee" ? TLigneLue::Corrigee : TLigneLue::Lue;
    };
    TBilanLecture bilan;
    LitLignes("un\ncorrigee\nmauvaise\ncorrigee\n", 300, lit, bilan);
    EXPECT_EQ(MessageLignesIgnorees(bilan),
              "Lecture : ligne 3 illisible, 1 ligne(s) ignorée(s), 2 ligne(s) corrigée(s)");
    // A fresh count is needed, since LitLignes adds to the one it is given. With nothing skipped,
    // the message names the first mended line instead.
    TBilanLecture corrigees;
    LitLignes("corrigee\n", 300, lit, corrigees);
    EXPECT_EQ(MessageLignesIgnorees(corrigees), "Lecture : ligne 1 corrigée, 1 ligne(s) corrigée(s)");
}

TEST(FichierTexteTest, ARoutineHoldsOneLineTheReaderKnows) {
    EXPECT_TRUE(ContientLigneConnue("TEAM   1 \n"));
    EXPECT_TRUE(ContientLigneConnue("note\r\n  MUSIQUE a.wav\n"));
    EXPECT_TRUE(ContientLigneConnue("\n\nSEGREVO 0 1 3 1 0 0 0 0.4 10"));
    EXPECT_FALSE(ContientLigneConnue(""));
    // Keywords match by whole word and by case: neither "team" nor "POINTS" is known.
    EXPECT_FALSE(ContientLigneConnue("Liste des courses\nteam 1\nPOINTS 0\n"));
    // The length is given because a string built from the bare literal would stop at its first
    // zero byte.
    EXPECT_FALSE(ContientLigneConnue(std::string("\x89PNG\r\n\x1a\n\0\0POINT", 13)));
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
    // One is refused by the callback, the other, of ten b, is too long to be handed to it.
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
    // The exemption is for the exact word MUSIQUE: the MUSIQUES line is skipped as too long,
    // taking the running count from 1 to 2.
    LitLignes(musique + "\nMUSIQUES" + std::string(20, 'm') + "\n", 10, lit, long_);
    EXPECT_EQ(lues, std::vector<std::string>{musique});
    EXPECT_EQ(long_.NbIgnorees, 2);
}

TEST(EncodageTest, Utf8StaysAndWindowsNamesAreConverted) {
    EXPECT_EQ(VersUtf8("C:/musique/Boléro.wav"), "C:/musique/Boléro.wav");
    // One byte that is not valid UTF-8 has the name read as Windows-1252, where E9 is é, 80 is €
    // and 93 is “.
    EXPECT_EQ(VersUtf8("Bol\xE9ro \x80\x93.wav"), "Boléro €“.wav");
    // An overlong form is no UTF-8.
    EXPECT_EQ(VersUtf8("\xC0\xAF"), "À¯");
    // A sequence cut short at the end is not UTF-8 either, so C3 is read alone as Ã.
    EXPECT_EQ(VersUtf8("a\xC3"), "aÃ");
}

// A private folder for the figure files.
class CheminFigureTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this must be a writable array.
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
    // This name exists in both folders, so the first lookup shows that the routine's folder wins.
    Ecrit(Chemin("ici/voisine.fig"));
    const std::string routine = Chemin("r.rou");
    // The current folder belongs to the whole process. It is restored at the end, before TearDown
    // deletes the folder it points into; the checks between are EXPECT, so a failed one still
    // reaches that line.
    const auto ancien = std::filesystem::current_path();
    std::filesystem::current_path(Dossier / "ici");
    // The stored folder is dropped, whether written with backslashes or slashes, and only the file
    // name is searched for.
    EXPECT_EQ(CheminFigure("C:\\figures\\voisine.fig", routine), Chemin("voisine.fig"));
    // A figure found in the current folder comes back as a bare name, usable only while that
    // folder stays current.
    EXPECT_EQ(CheminFigure("/ailleurs/locale.fig", routine), "locale.fig");
    EXPECT_EQ(CheminFigure("absente.fig", routine), "");
    // A path ending in a separator has no file name, and gives the same empty result as a missing
    // figure.
    EXPECT_EQ(CheminFigure("rien/", routine), "");
    std::filesystem::current_path(ancien);
}

} // namespace
