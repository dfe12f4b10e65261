/*
 * Checks three small system services: a tick clock whose source can be replaced, printf-like
 * formatting into a std::string, and cursors converted to Qt's.
 */
#include <QCursor>
#include <gtest/gtest.h>

#include "platform/win/Cursor.h"
#include "platform/win/Strings.h"
#include "platform/win/TickCount.h"

namespace {

TEST(TickCount, TestsDriveTheClockUntilReset) {
    const uint32 before = GetTickCount();
    uint32 now = 1000;
    // The lambda holds 'now' by reference, so assigning to it moves the clock. The source must be
    // reset before 'now' goes out of scope.
    SetTickCountSource([&] { return now; });
    EXPECT_EQ(GetTickCount(), 1000u);
    now = 1040;
    EXPECT_EQ(GetTickCount(), 1040u);
    ResetTickCountSource();
    // Both readings may fall on the same tick, hence "at least" and not "greater".
    EXPECT_GE(GetTickCount(), before);
}

TEST(FormatString, FormatsLikePrintfWhateverTheLength) {
    EXPECT_EQ(FormatString("%d - %d", 3, 1234), "3 - 1234");
    EXPECT_EQ(FormatString("!!!! %s", "Pas de père"), "!!!! Pas de père");
    const std::string longText(5000, 'a');
    EXPECT_EQ(FormatString("%s.", longText.c_str()), longText + ".");
    EXPECT_EQ(FormatString("%s", ""), "");
}

TEST(Cursor, SystemIdsAndMissingResourcesGiveQtCursors) {
    EXPECT_EQ(TCursor(IDC_CROSS).ToQCursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(TCursor(IDC_WAIT).ToQCursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(TCursor("PAS_DE_CURSEUR").ToQCursor().shape(), Qt::ArrowCursor);
}

} // namespace
