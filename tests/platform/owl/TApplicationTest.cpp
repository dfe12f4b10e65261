#include "platform/owl/TApplication.h"
#include "platform/owl/TFrameWindow.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Makes a bare frame its main window; each idle call is answered by Answer.
class TTestApp : public TApplication {
public:
    std::function<bool(long)> Answer;
    std::vector<long> Counts;
    bool MainShownAtFirstIdle = false;

    void InitMainWindow() override { SetMainWindow(new TFrameWindow(nullptr, "Essai")); }
    bool IdleAction(long idleCount) override {
        if (Counts.empty())
            MainShownAtFirstIdle = GetMainWindow()->IsWindowVisible();
        Counts.push_back(idleCount);
        return Answer(idleCount);
    }
    void Quit() { GetMainWindow()->Close(); }
};

// Closes the main window after a while, should the test's own ending never come.
void Failsafe(TTestApp& app) {
    QTimer::singleShot(5000, [&app] { app.Quit(); });
}

TEST(ApplicationTest, IdleIsCalledAgainAndAgainWhileItAnswersTrueAndTheLoopEndsWithTheMainWindow) {
    TTestApp app;
    app.Answer = [&app](long) {
        if (app.Counts.size() == 30)
            app.Quit();
        return true;
    };
    Failsafe(app);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(app.Counts.size(), 30u);
    EXPECT_TRUE(app.MainShownAtFirstIdle);
    EXPECT_GT(app.Counts.back(), 0);
    EXPECT_FALSE(app.GetMainWindow()->IsWindowVisible());
}

TEST(ApplicationTest, AfterAnsweringFalseIdleWaitsForTheNextEvent) {
    TTestApp app;
    bool eventSent = false;
    size_t callsBeforeEvent = 0;
    app.Answer = [&](long) {
        if (eventSent)
            app.Quit();
        return false;
    };
    QTimer::singleShot(200, [&] {
        callsBeforeEvent = app.Counts.size();
        eventSent = true;
    });
    Failsafe(app);
    app.Run();
    // A timer spinning on would have called it thousands of times in 200 ms.
    EXPECT_GE(callsBeforeEvent, 1u);
    EXPECT_LT(callsBeforeEvent, 100u);
    EXPECT_GT(app.Counts.size(), callsBeforeEvent);
    EXPECT_EQ(app.Counts.back(), 0);
}

} // namespace
