#include "platform/owl/ProgressDialog.h"
#include "platform/win/Interaction.h"
#include "platform/win/WinConst.h"

#include <gtest/gtest.h>

namespace {

// The work runs to its end, or stops after its first step when the answer is a cancel.
TEST(ProgressDialogTest, ScriptedTheStepsRunToTheEndOrStopAtACancel) {
    struct Cas {
        bool annule;
        int etapes;
        bool resultat;
    };
    for (const Cas c : {Cas{false, 5, true}, Cas{true, 1, false}}) {
        TInteractionSeam::Reset();
        if (c.annule)
            TInteractionSeam::QueueAnswer(IDCANCEL);
        int n = 0;
        EXPECT_EQ(RunWithProgress(
                      nullptr, "En cours", "Travail", [&] { return ++n < 5; }, [&] { return n * 20; }),
                  c.resultat);
        EXPECT_EQ(n, c.etapes);
        ASSERT_EQ(TInteractionSeam::Records().size(), 1u);
        EXPECT_EQ(TInteractionSeam::Records()[0].kind, "Progress");
        EXPECT_EQ(TInteractionSeam::Records()[0].text, "En cours");
        EXPECT_EQ(TInteractionSeam::Records()[0].caption, "Travail");
    }
    TInteractionSeam::Reset();
}

// Unscripted, a short work runs to its end without showing anything.
TEST(ProgressDialogTest, ForRealAShortWorkRunsToItsEnd) {
    TInteractionSeam::SetScripted(false);
    int n = 0;
    const bool fini = RunWithProgress(
        nullptr, "En cours", "Travail", [&] { return ++n < 5; }, [&] { return n * 20; });
    TInteractionSeam::SetScripted(true);
    EXPECT_TRUE(fini);
    EXPECT_EQ(n, 5);
    EXPECT_TRUE(TInteractionSeam::Records().empty());
}

} // namespace
