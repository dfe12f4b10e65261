#include <QApplication>
#include <gtest/gtest.h>

#include "platform/win/Interaction.h"
#include "platform/win/TickCount.h"

namespace {

// Every test runs scripted, so that no dialog ever blocks, and starts with no records, no
// queued answers and the real clock.
class TScriptedInteractions : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        TInteractionSeam::SetScripted(true);
        TInteractionSeam::Reset();
        ResetTickCountSource();
    }
};

} // namespace

// One QApplication for every test of a program: windows, pixmaps and fonts need it.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TInteractionSeam::SetScripted(true);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TScriptedInteractions);
    return RUN_ALL_TESTS();
}
