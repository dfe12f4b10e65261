/*
 * Prints small numbered documents to a PDF in a temporary folder and checks which pages are asked
 * for, at what size, and what the user is shown. The printout records each PrintPage call, while
 * the interaction seam records dialogs and message boxes and supplies queued answers. The fixture
 * sets the output file before each test, and a test then adjusts the printer's data or page setup
 * before calling Print.
 */
#include "platform/owl/TPrinter.h"
#include "platform/owl/TPrintout.h"
#include "platform/win/Interaction.h"
#include "platform/win/TDC.h"
#include "platform/win/WinConst.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Pages 1 to NbPages, each with its number in device units.
class TPagesNumerotees : public TPrintout {
public:
    explicit TPagesNumerotees(int nbPages) : TPrintout("Essai"), NbPages(nbPages) {}
    bool HasPage(int page) override { return page <= NbPages; }
    // PageSize and DC come from the base class and must be set by the time a page is printed.
    // Copying the size and the rectangle at each call lets a test check them after Print returns.
    void PrintPage(int page, TRect& rect, unsigned) override {
        Imprimees.push_back(page);
        Tailles.push_back(PageSize);
        Zones.push_back(rect);
        DC->TextOut(TPoint(100, 100), std::to_string(page));
    }

    int NbPages;
    std::vector<int> Imprimees;
    std::vector<TSize> Tailles;
    std::vector<TRect> Zones;
};

class TPrinterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the generated name over the X characters, so the template has to be a
        // writable array and not a literal.
        char modele[] = "/tmp/voltige-printer-XXXXXX";
        Dossier = mkdtemp(modele);
        Imprimante.GetData().OutputFileName = (Dossier / "essai.pdf").string();
    }
    void TearDown() override { std::filesystem::remove_all(Dossier); }

    // Keeps the order of the records, so index 0 is the earliest request of that kind.
    std::vector<TInteractionSeam::TRecord> Demandes(const std::string& kind) const {
        std::vector<TInteractionSeam::TRecord> r;
        for (const auto& record : TInteractionSeam::Records())
            if (record.kind == kind)
                r.push_back(record);
        return r;
    }

    std::filesystem::path Dossier;
    TPrinter Imprimante;
};

// A4 at 300 device units per inch, without a device border on a PDF file: Qt's A4 is 595 x 842
// points, 2479 x 3508 device units.
TEST_F(TPrinterTest, PrintsEveryPageTheRangeAsksForOnA4) {
    struct Cas {
        bool plage;
        int de, a;
        std::vector<int> pages;
    };
    // Without a range the bounds 1 and 1 are ignored and all five pages come out. The range 4 to 9
    // stops after page 5, where HasPage turns false, and 7 to 9 prints nothing yet still counts as
    // success.
    const Cas cas[] = {{false, 1, 1, {1, 2, 3, 4, 5}}, {true, 2, 3, {2, 3}}, {true, 4, 9, {4, 5}}, {true, 7, 9, {}}};
    for (const Cas& c : cas) {
        Imprimante.GetData().PageRange = c.plage;
        Imprimante.GetData().FromPage = c.de;
        Imprimante.GetData().ToPage = c.a;
        TPagesNumerotees pages(5);
        EXPECT_TRUE(Imprimante.Print(nullptr, pages, false));
        EXPECT_EQ(pages.Imprimees, c.pages);
        for (std::size_t i = 0; i < pages.Tailles.size(); ++i) {
            // 595 / 72 * 300 is 2479.2 and 842 / 72 * 300 is 3508.3, both cut to whole units.
            EXPECT_EQ(pages.Tailles[i].cx, 2479);
            EXPECT_EQ(pages.Tailles[i].cy, 3508);
            EXPECT_EQ(pages.Zones[i], TRect(0, 0, 2479, 3508));
        }
    }
    EXPECT_TRUE(Demandes("PrintDialog").empty());
}

TEST_F(TPrinterTest, TheDialogsAnswerDecides) {
    TPagesNumerotees pages(2);
    // With no answer queued the dialog counts as refused: no page is printed and no file is
    // created.
    EXPECT_FALSE(Imprimante.Print(nullptr, pages, true));
    EXPECT_TRUE(pages.Imprimees.empty());
    EXPECT_FALSE(std::filesystem::exists(Imprimante.GetData().OutputFileName));
    TInteractionSeam::QueueAnswer(IDOK);
    EXPECT_TRUE(Imprimante.Print(nullptr, pages, true));
    EXPECT_EQ(pages.Imprimees, (std::vector<int>{1, 2}));
    // The refused and the accepted dialog are both recorded. The assertion stops the test before
    // index 0 is read from an empty list.
    ASSERT_EQ(Demandes("PrintDialog").size(), 2u);
    EXPECT_EQ(Demandes("PrintDialog")[0].text, "Essai");

    const TPrinter::TPageSetupData avant = Imprimante.GetPageSetup();
    EXPECT_FALSE(Imprimante.Setup(nullptr));
    EXPECT_EQ(Demandes("PageSetupDialog").size(), 1u);
    EXPECT_EQ(Imprimante.GetPageSetup().PaperSize, avant.PaperSize);
}

TEST_F(TPrinterTest, AFileThatCannotBeWrittenIsReported) {
    // The folder "absent" is never created, so the file cannot be opened.
    Imprimante.GetData().OutputFileName = (Dossier / "absent" / "essai.pdf").string();
    TPagesNumerotees pages(1);
    EXPECT_FALSE(Imprimante.Print(nullptr, pages, false));
    ASSERT_EQ(Demandes("MessageBox").size(), 1u);
    EXPECT_EQ(Demandes("MessageBox")[0].text, "'Essai' not printed. Out of disk space.");
    EXPECT_TRUE(pages.Imprimees.empty());
}

// The paper as it lies: wider than high is landscape.
TEST_F(TPrinterTest, LandscapePaperGivesAWidePage) {
    // A4 in hundredths of a millimetre, laid on its side; the page size in device units swaps in
    // the same way.
    Imprimante.GetPageSetup().PaperSize = TSize(29700, 21000);
    TPagesNumerotees pages(1);
    EXPECT_TRUE(Imprimante.Print(nullptr, pages, false));
    ASSERT_EQ(pages.Tailles.size(), 1u);
    EXPECT_EQ(pages.Tailles[0].cx, 3508);
    EXPECT_EQ(pages.Tailles[0].cy, 2479);
}

} // namespace
