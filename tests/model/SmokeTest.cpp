/*
 * Checks that building a TPointf from an integer TPoint keeps both coordinates, sign included.
 */
#include <gtest/gtest.h>
#include "elements/TPointf.h"

TEST(Smoke, PointFromIntegers) {
    TPointf p(TPoint(3, -4));
    EXPECT_EQ(p, TPointf(3.0f, -4.0f));
}
