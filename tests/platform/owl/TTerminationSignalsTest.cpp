#include "platform/owl/TTerminationSignals.h"

#include <QTest>
#include <gtest/gtest.h>

#include <signal.h>

#include <vector>

namespace {

void Ignore(int) {}

// Each signal reaches the loop as a call, and the handlers in place before come back after.
TEST(SignauxFin, TermAndIntReachTheLoopAndThePreviousHandlersComeBack) {
    struct sigaction avant {};
    avant.sa_handler = Ignore;
    sigemptyset(&avant.sa_mask);
    sigaction(SIGTERM, &avant, nullptr);
    sigaction(SIGINT, &avant, nullptr);
    {
        std::vector<int> recus;
        TTerminationSignals signaux([&](int s) { recus.push_back(s); });
        for (const int s : {SIGTERM, SIGINT}) {
            const size_t n = recus.size();
            ASSERT_EQ(raise(s), 0);
            // Nothing happens inside the handler: the call comes from the event loop.
            EXPECT_EQ(recus.size(), n);
            EXPECT_TRUE(QTest::qWaitFor([&] { return recus.size() > n; }, 10000)) << s;
            EXPECT_EQ(recus.back(), s);
        }
    }
    for (const int s : {SIGTERM, SIGINT}) {
        struct sigaction apres {};
        sigaction(s, nullptr, &apres);
        EXPECT_EQ(apres.sa_handler, &Ignore) << s;
    }
    signal(SIGTERM, SIG_DFL);
    signal(SIGINT, SIG_DFL);
}

} // namespace
