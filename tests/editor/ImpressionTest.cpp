#include <QApplication>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "editor/TImpression.h"
#include "editor/TImprimante.h"
#include "model/Routine.h"
#include "platform/win/Strings.h"
#include "resources/Commandes.h"
#include "tests/editor/FichiersFixture.h"
#include "tests/support/Poppler.h"

// Printing the routine's sheets through the real print path into a PDF file, read back with
// poppler's tools: pages, texts, and the page rendered at the printer's resolution.

namespace {

bool Sombre(QRgb c) {
    return qRed(c) + qGreen(c) + qBlue(c) < 3 * 128;
}

class ImpressionTest : public FichiersFixture {
protected:
    void SetUp() override {
        // The first sheet window of the frame makes the printer anew, with its settings.
        TFenDessin::Printer.reset();
        FichiersFixture::SetUp();
        // The paper stays as the editor sets it up, A4 upright, as a paper the user chose.
        TFenDessin::Printer->SetPaperChosen(true);
        Pdf = Chemin("sortie.pdf");
    }

    void TearDown() override {
        FichiersFixture::TearDown();
        TFenDessin::Imp = TImpression("Impression de trajectoire CV");
    }

    // A kite 0 trajectory over sheets 1 to n, each sheet's last element ending at 100 x its number.
    void Trajectoire(int n) {
        Point(0, 1, -80, 20, 0);
        for (int s = 1; s <= n; ++s)
            Segment(0, s, -80 + 30 * s, 20 + 5 * s, 100.0f * s);
        Feuille(1)->MetAJourOnglets();
    }

    // Prints with the print dialog confirmed; the number of pages of the file.
    int Imprime(unsigned commande) {
        TFenDessin::Printer->GetData().OutputFileName = Pdf;
        TInteractionSeam::QueueAnswer(IDOK);
        Feuille(1)->Trt_Menu(commande);
        int pages = 0;
        std::sscanf(Sortie("pdfinfo '" + Pdf + "' 2>/dev/null | grep '^Pages:' | tr -s ' ' | cut -d' ' -f2").c_str(),
                    "%d", &pages);
        return pages;
    }

    std::string Texte(int page) const {
        return Sortie(FormatString("pdftotext -f %d -l %d -layout '%s' -", page, page, Pdf.c_str()));
    }

    // The page rendered at 300 dots per inch (one pixel per device unit), without smoothing.
    QImage Image(int page) const {
        const std::string prefixe = Chemin("page");
        Sortie(FormatString("pdftoppm -r 300 -aa no -aaVector no -png -singlefile -f %d -l %d '%s' '%s'", page, page,
                            Pdf.c_str(), prefixe.c_str()));
        return QImage(QString::fromStdString(prefixe + ".png"));
    }

    static std::string Aujourdhui() {
        const std::time_t maintenant = std::time(nullptr);
        const std::tm date = *std::localtime(&maintenant);
        return FormatString("%d/%d/%d", date.tm_mday, date.tm_mon + 1, date.tm_year + 1900);
    }

    std::string Pdf;
};

TEST_F(ImpressionTest, PagesFollowTheSheetsInUseAndTheLayout) {
    struct Cas {
        int feuilles;
        unsigned commande;
        int pages;
    };
    const Cas cas[] = {
        {3, CM_IMPRIMER2X2, 1}, {3, CM_IMPRIMER2X1, 2}, {1, CM_IMPRIMER1X1, 1},
        {1, CM_IMPRIMER2X1, 1}, {1, CM_IMPRIMER2X2, 1}, {1, CM_IMPRIMER4X2, 1},
        {5, CM_IMPRIMER2X1, 3}, {5, CM_IMPRIMER1X1, 5}, {5, CM_IMPRIMER4X2, 1},
    };
    for (const Cas& c : cas) {
        ReinitialiseRoutine();
        while (Cadre->NbFeuilles > 2)
            Cadre->SupprFeuille(Cadre->NbFeuilles);
        Trajectoire(c.feuilles);
        ASSERT_EQ(Cadre->NbFeuilles, c.feuilles + 1);
        EXPECT_EQ(Imprime(c.commande), c.pages) << c.feuilles << " sheets, command " << c.commande;
    }
}

TEST_F(ImpressionTest, HeaderNamesTheDateTheFileWithoutFoldersAndThePage) {
    Trajectoire(5);
    struct Cas {
        std::string fichier;
        std::string nom;
    };
    const Cas cas[] = {{"C:\\routines\\salon\\finale.rou", "finale.rou"},
                       {"/home/pilote/finale2.rou", "finale2.rou"},
                       {"", ""}};
    for (const Cas& c : cas) {
        FichierRoutine = c.fichier;
        ASSERT_EQ(Imprime(CM_IMPRIMER2X1), 3);
        for (int page = 1; page <= 3; ++page) {
            const std::string attendu = FormatString("- %s - %s - %d/3", Aujourdhui().c_str(), c.nom.c_str(), page);
            EXPECT_NE(SansBlancsDoubles(Texte(page)).find(SansBlancsDoubles(attendu)), std::string::npos)
                << attendu << " in\n"
                << Texte(page);
        }
    }
}

TEST_F(ImpressionTest, EachSheetShowsItsNumberAndEndTimeUnderIt) {
    Trajectoire(3);
    ASSERT_EQ(Imprime(CM_IMPRIMER2X2), 1);
    const std::string texte = Texte(1);
    for (int s = 1; s <= 3; ++s)
        EXPECT_NE(texte.find(FormatString("- %d - %d -", s, 100 * s)), std::string::npos) << texte;
    EXPECT_EQ(texte.find("- 4 -"), std::string::npos) << "the spare sheet is not printed";
}

// A4 at 300 dots per inch is 2479 x 3508 device units (595 x 842 points); k = 2479 / 21000.
TEST_F(ImpressionTest, CellsComeFromThePaperAndTheMargins) {
    struct Cas {
        unsigned commande;
        TRect marges;
        int margeX, margeY, largeur, hauteur;
    };
    const Cas cas[] = {
        {CM_IMPRIMER1X1, {500, 2000, 500, 1000}, 59, 236, 2360, 1180},
        {CM_IMPRIMER2X1, {500, 2000, 500, 1000}, 59, 236, 2360, 1180},
        {CM_IMPRIMER2X2, {500, 2000, 500, 1000}, 59, 236, 1180, 590},
        {CM_IMPRIMER4X2, {500, 2000, 500, 1000}, 59, 236, 1180, 590},
        // Tall margins leave little height: the height bounds the cell.
        {CM_IMPRIMER2X1, {1000, 8000, 1000, 8000}, 118, 944, 1294, 647},
    };
    Trajectoire(1);
    for (const Cas& c : cas) {
        TFenDessin::Printer->GetPageSetup().Margins = c.marges;
        Imprime(c.commande);
        const TImpression& imp = TFenDessin::Imp;
        EXPECT_EQ(TSize(imp.MargeX, imp.MargeY), TSize(c.margeX, c.margeY)) << c.commande;
        EXPECT_EQ(TSize(imp.LargeurCase, imp.HauteurCase), TSize(c.largeur, c.hauteur)) << c.commande;
        EXPECT_FALSE(imp.bImpression);
    }
}

TEST_F(ImpressionTest, TheFlightAreaFrameLiesWhereTheCellsPutIt) {
    Trajectoire(2);
    ASSERT_EQ(Imprime(CM_IMPRIMER2X1), 1);
    const QImage page = Image(1);
    ASSERT_EQ(page.width(), 2480);
    // Cell 2360 x 1180 at (59, 236), rows 1.2 cells apart. The window origin is truncated to
    // whole units: x trunc(-112 - 59 x 220 / 2360) = -117, y trunc(102 + 132 x row + 236 x 110 /
    // 1180) = 124 + 132 x row. The frame x -100..100 then spans device x 182..2328, and y 100..0
    // spans 257..1330 on the first row, 1673..2746 on the second.
    const int gauche = 182;
    const int droite = 2328;
    const int hauts[] = {257, 1673};
    const int bas_[] = {1330, 2746};
    for (int rangee = 0; rangee < 2; ++rangee) {
        const int haut = hauts[rangee];
        const int bas = bas_[rangee];
        const int y = haut + (bas - haut) / 3;
        const int x = (gauche + droite) / 3;
        EXPECT_TRUE(Sombre(page.pixel(gauche, y)) && !Sombre(page.pixel(gauche - 1, y))) << rangee;
        EXPECT_TRUE(Sombre(page.pixel(droite, y)) && !Sombre(page.pixel(droite + 1, y))) << rangee;
        EXPECT_TRUE(Sombre(page.pixel(x, haut)) && !Sombre(page.pixel(x, haut - 1))) << rangee;
        EXPECT_TRUE(Sombre(page.pixel(x, bas)) && !Sombre(page.pixel(x, bas + 1))) << rangee;
    }
}

// Two kites fly the same straight line: on paper each is 4 device units thick, kite 1 moved by 2
// right and down so that both show.
TEST_F(ImpressionTest, KiteLinesAreThickAndShiftedByKite) {
    Point(0, 1, -60, 30, 0);
    Segment(0, 1, 60, 30, 100);
    Point(1, 1, -60, 30, 0);
    Segment(1, 1, 60, 30, 100);
    ASSERT_EQ(Imprime(CM_IMPRIMER1X1), 1);
    const QImage page = Image(1);
    const int x = 59 + (0 + 112) * 2360 / 220;
    const auto rangees = [&](auto test) {
        std::vector<int> r;
        for (int y = 990; y < 1030; ++y)
            if (test(page.pixel(x, y)))
                r.push_back(y);
        return r;
    };
    const auto noir = rangees([](QRgb c) { return qRed(c) < 80 && qGreen(c) < 80 && qBlue(c) < 80; });
    const auto rouge = rangees([](QRgb c) { return qRed(c) > 180 && qGreen(c) < 120 && qBlue(c) < 120; });
    // Logical y 30 lies 1008 units down the page; kite 1's line covers the lower half of kite 0's.
    ASSERT_EQ(rouge.size(), 4u);
    ASSERT_EQ(noir.size(), 2u);
    EXPECT_NEAR(noir.front(), 1008, 2);
    EXPECT_EQ(rouge.front(), noir.front() + 2);
    EXPECT_EQ(rouge.back(), rouge.front() + 3);
}

TEST_F(ImpressionTest, CancelledDialogPrintsNothing) {
    Trajectoire(1);
    TFenDessin::Printer->GetData().OutputFileName = Pdf;
    TInteractionSeam::QueueAnswer(IDCANCEL);
    Feuille(1)->Trt_Menu(CM_IMPRIMER1X1);
    EXPECT_FALSE(std::filesystem::exists(Pdf));
    ASSERT_EQ(Demandes("PrintDialog").size(), 1u);
    EXPECT_EQ(Demandes("PrintDialog")[0].text, "Impression de trajectoire CV");
}

TEST_F(ImpressionTest, PrinterStartsWithTheEditorsSettings) {
    const TPrinter::TPrintData& data = TFenDessin::Printer->GetData();
    const TPrinter::TPageSetupData& page = TFenDessin::Printer->GetPageSetup();
    EXPECT_EQ(data.Copies, 2);
    EXPECT_EQ(data.ToPage, 10);
    EXPECT_EQ(page.Margins, TRect(500, 2000, 500, 1000));
    EXPECT_EQ(page.PaperSize, TSize(21000, 29700));
    Feuille(1)->Trt_Menu(CM_MISEENPAGE);
    EXPECT_EQ(Demandes("PageSetupDialog").size(), 1u);
}

// A paper the user has not chosen lies the way that gives the 2:1 sheets the larger cells: across
// for one or four sheets, upright for two or eight.
TEST_F(ImpressionTest, UnchosenPaperLiesTheWayThatGivesTheLargerCells) {
    struct Cas {
        unsigned commande;
        TSize papier;
        TSize caseAttendue;
    };
    Trajectoire(1);
    TFenDessin::Printer->SetPaperChosen(false);
    for (const Cas& c : {Cas{CM_IMPRIMER1X1, {29700, 21000}, {3388, 1694}}, Cas{CM_IMPRIMER2X1, {21000, 29700}, {2360, 1180}},
                         Cas{CM_IMPRIMER2X2, {29700, 21000}, {1694, 847}}, Cas{CM_IMPRIMER4X2, {21000, 29700}, {1180, 590}}}) {
        ASSERT_EQ(Imprime(c.commande), 1);
        EXPECT_EQ(TFenDessin::Printer->GetPageSetup().PaperSize, c.papier) << c.commande;
        EXPECT_EQ(TSize(TFenDessin::Imp.LargeurCase, TFenDessin::Imp.HauteurCase), c.caseAttendue) << c.commande;
    }
}

// Every page names each kite by its colour and number at the right of its header.
TEST_F(ImpressionTest, EveryPageHasALegendOfTheKites) {
    Trajectoire(3);
    Point(1, 1, -60, 30, 0);
    Segment(1, 1, 60, 30, 100);
    nbCV = 2;
    ASSERT_EQ(Imprime(CM_IMPRIMER2X1), 2);
    for (int page : {1, 2}) {
        const std::string texte = Texte(page);
        EXPECT_NE(texte.find("CV 1"), std::string::npos) << page;
        EXPECT_NE(texte.find("CV 2"), std::string::npos) << page;
    }
    // Kite 1's stroke, in its light red, lies in the header line.
    const QImage image = Image(1);
    bool rouge = false;
    for (int x = image.width() / 2; x < image.width() && !rouge; ++x)
        for (int y = 10; y < 80 && !rouge; ++y) {
            const QRgb c = image.pixel(x, y);
            rouge = qRed(c) > 180 && qGreen(c) < 120 && qBlue(c) < 120;
        }
    EXPECT_TRUE(rouge);
}

// The preview shows the pages as printing draws them, in a dialog of its own; nothing is printed.
TEST_F(ImpressionTest, PreviewOpensItsDialogForEachLayout) {
    Trajectoire(3);
    TFenDessin::Printer->GetData().OutputFileName = Pdf;
    for (unsigned commande : {CM_APERCU1, CM_APERCU2, CM_APERCU4, CM_APERCU8})
        Feuille(1)->Trt_Menu(commande);
    ASSERT_EQ(Demandes("PrintPreviewDialog").size(), 4u);
    EXPECT_EQ(Demandes("PrintPreviewDialog")[0].text, "Impression de trajectoire CV");
    EXPECT_EQ(TFenDessin::Imp.NbParPage, 8);
    EXPECT_FALSE(std::filesystem::exists(Pdf));

    // Shown for real only to look at it: each layout's dialog grabbed, then closed.
    if (!qEnvironmentVariableIsSet("VOLTIGE_GRAB_DIR"))
        return;
    TInteractionSeam::SetScripted(false);
    TFenDessin::Printer->SetPaperChosen(false);
    int n = 1;
    for (unsigned commande : {CM_APERCU1, CM_APERCU2, CM_APERCU4, CM_APERCU8}) {
        QTimer::singleShot(500, [n] {
            if (QWidget* dialogue = QApplication::activeModalWidget()) {
                dialogue->grab().save(qEnvironmentVariable("VOLTIGE_GRAB_DIR") + QStringLiteral("/apercu-%1.png").arg(n));
                dialogue->close();
            }
        });
        Feuille(1)->Trt_Menu(commande);
        n *= 2;
    }
    TInteractionSeam::SetScripted(true);
}

} // namespace

// Run by scripts/test-cups.sh, with a private CUPS server whose default printer writes PDF files:
// the same job goes to the file VOLTIGE_CUPS_REFERENCE and to the default printer, and the script
// compares the two.
TEST_F(ImpressionTest, PrintsOnTheSystemsDefaultPrinter) {
    const char* reference = std::getenv("VOLTIGE_CUPS_REFERENCE");
    if (!reference)
        GTEST_SKIP() << "needs the CUPS server of scripts/test-cups.sh";
    Trajectoire(3);
    FichierRoutine = "/routines/cups.rou";
    Pdf = reference;
    ASSERT_EQ(Imprime(CM_IMPRIMER2X1), 2);
    TFenDessin::Printer->GetData().OutputFileName.clear();
    TInteractionSeam::QueueAnswer(IDOK);
    Feuille(1)->Trt_Menu(CM_IMPRIMER2X1);
    EXPECT_TRUE(Demandes("MessageBox").empty()) << Demandes("MessageBox")[0].text;
}
