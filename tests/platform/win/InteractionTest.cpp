/*
 * Drives the message boxes, beeps and text dialogs through TInteractionSeam, which answers them
 * from queues instead of showing them and keeps a record of each call. The test program's listener
 * turns scripted mode on and resets the seam before each test, so the exact record counts below
 * start from zero. A test queues its answers first, makes the calls, then reads the records.
 */
#include <gtest/gtest.h>

#include "platform/win/Interaction.h"
#include "platform/win/WinConst.h"

namespace {

TEST(Interaction, UnansweredBoxesTakeTheirEscapeAnswer) {
    struct TCase {
        unsigned type;
        int answer;
    };
    // Cancel is the escape answer when the box has that button, then No, then OK: MB_YESNOCANCEL
    // gives IDCANCEL but MB_YESNO gives IDNO. The icon flags combined into the type must not
    // disturb the choice.
    const TCase cases[] = {
        {MB_OK, IDOK},
        {MB_OK | MB_ICONEXCLAMATION, IDOK},
        {MB_OKCANCEL | MB_ICONQUESTION, IDCANCEL},
        {MB_YESNO, IDNO},
        {MB_YESNOCANCEL | MB_ICONSTOP, IDCANCEL},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(MessageBox(nullptr, "texte", "titre", c.type), c.answer) << c.type;
}

TEST(Interaction, QueuedAnswersAreTakenInOrderAndEveryBoxIsRecorded) {
    TInteractionSeam::QueueAnswer(IDCANCEL);
    TInteractionSeam::QueueAnswer(IDOK);
    EXPECT_EQ(MessageBox(nullptr, "Fermeture Définitive ?", "CV", MB_OKCANCEL | MB_ICONQUESTION), IDCANCEL);
    EXPECT_EQ(MessageBox(nullptr, "Fermeture Définitive ?", "CV", MB_OKCANCEL | MB_ICONQUESTION), IDOK);
    // Both queued answers are used up, so this box falls back on its escape answer.
    EXPECT_EQ(MessageBox(nullptr, "encore", "CV", MB_OKCANCEL), IDCANCEL);

    const auto& records = TInteractionSeam::Records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].kind, "MessageBox");
    EXPECT_EQ(records[0].text, "Fermeture Définitive ?");
    EXPECT_EQ(records[0].caption, "CV");
    EXPECT_EQ(records[0].type, MB_OKCANCEL | MB_ICONQUESTION);
    EXPECT_EQ(records[2].text, "encore");
    EXPECT_EQ(TInteractionSeam::CountBeeps(), 0);
}

TEST(Interaction, BeepsAreRecordedAmongTheBoxes) {
    // Converted to unsigned, -1 becomes 0xFFFFFFFF, the value expected in the record's type below.
    MessageBeep(static_cast<unsigned>(-1));
    MessageBox(nullptr, "CalculV()", "type contrainte non-prévu", MB_OK);
    MessageBeep(MB_OK);
    EXPECT_EQ(TInteractionSeam::CountBeeps(), 2);
    const auto& records = TInteractionSeam::Records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].kind, "Beep");
    EXPECT_EQ(records[0].type, 0xFFFFFFFFu);
    EXPECT_EQ(records[1].kind, "MessageBox");
    // Beeps and boxes share one list, so clearing it also brings the beep count back to 0.
    TInteractionSeam::ClearRecords();
    EXPECT_EQ(TInteractionSeam::CountBeeps(), 0);
}

TEST(Interaction, TextModalsTakeQueuedTextsOrAreCancelled) {
    TInteractionSeam::QueueText("routine.txt");
    TInteractionSeam::QueueAnswer(IDYES);
    // Takes the place of the function that would show the real dialog; in scripted mode, calling
    // it at all fails the test.
    const auto never = []() -> std::string {
        ADD_FAILURE() << "a real dialog was shown";
        return {};
    };
    EXPECT_EQ(TInteractionSeam::AskText({"OpenFile", "", "Ouvrir", 0}, never), "routine.txt");
    EXPECT_EQ(TInteractionSeam::AskText({"OpenFile", "", "Ouvrir", 0}, never), "");
    // Texts and numbers queue apart.
    EXPECT_EQ(MessageBox(nullptr, "?", "", MB_YESNO), IDYES);
    // Two text dialogs and one box. Index 1 is the dialog that got no text, so a cancelled dialog
    // is recorded too.
    ASSERT_EQ(TInteractionSeam::Records().size(), 3u);
    EXPECT_EQ(TInteractionSeam::Records()[1].kind, "OpenFile");
}

TEST(Interaction, ResetDropsAnswersLeftOver) {
    TInteractionSeam::QueueAnswer(IDOK);
    TInteractionSeam::QueueText("x");
    TInteractionSeam::Reset();
    EXPECT_EQ(MessageBox(nullptr, "?", "", MB_OKCANCEL), IDCANCEL);
    // The result tells three outcomes apart: "x" if the queued text had survived, "real" if the
    // dialog function had run, and empty for a cancelled dialog.
    EXPECT_EQ(TInteractionSeam::AskText({"Input", "", "", 0}, [] { return std::string("real"); }), "");
}

} // namespace
