/*
 * Runs the level and C/N check over a table of classes and values, and pins what it does for a
 * class without limits. CheckSignalLimits takes no arguments: each test fills LimitCheckClass,
 * LimitCheckLevel and LimitCheckCn, calls it and reads LevelOutOfLimits and CnBelowLimit. These
 * globals outlive the call, so each test sets all three inputs itself.
 */
#include "calc/SignalLimits.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct LimitCase {
    int signalClass;
    double level;
    double cn;
    int levelOut;
    int cnBelow;
};

TEST(SignalLimits, BoundsBelongToTheWindowAndTheMinimumPasses) {
    const LimitCase cases[] = {
        {scDvbt, 45.0, 35.0, 0, 0},
        {scDvbt, 75.0, 34.99, 0, 1},
        {scDvbt, 44.99, 35.0, 1, 0},
        {scDvbt, 75.01, 40.0, 1, 0},
        {scAnalogLow, 58.0, 43.0, 0, 0},
        {scAnalogLow, 57.9, 42.9, 1, 1},
        {scAnalogLow, 83.0, 50.0, 0, 0},
        {scAnalogLow, 83.1, 50.0, 1, 0},
        {scAnalogHigh, 59.5, 45.0, 1, 0},
        {scAnalogHigh, 60.0, 44.9, 0, 1},
        {scAnalogHigh, 83.0, 45.0, 0, 0},
        {scFm, 80.0, 51.0, 0, 0},
        {scFm, 80.5, 50.9, 1, 1},
        {scFm, 50.0, 60.0, 0, 0},
        {scFm, 49.9, 60.0, 1, 0},
        // A regulated gain lands the farthest outlet on the bound give or take rounding.
        {scDvbt, 44.99999999999999, 34.99999999999999, 0, 0},
        {scFm, 49.99999999999999, 51.0, 0, 0},
        {scDvbt, 75.00000000000001, 35.0, 0, 0},
        {scDvbt, 75.004, 35.0, 1, 0},
        {scDvbt, 44.9999999, 34.9999999, 1, 1},
        // What no outlet can measure is never within limits.
        {scDvbt, kNaN, kNaN, 1, 1},
        {scAnalogLow, kInf, kInf, 1, 1},
        {scAnalogHigh, -kInf, -kInf, 1, 1},
        {scFm, 60.0, kNaN, 0, 1},
    };
    for (const LimitCase& c : cases) {
        // -7 is neither verdict, so a call that leaves a verdict unwritten fails its row instead
        // of passing on the value of the row before.
        LevelOutOfLimits = -7;
        CnBelowLimit = -7;
        LimitCheckClass = c.signalClass;
        LimitCheckLevel = c.level;
        LimitCheckCn = c.cn;
        CheckSignalLimits();
        EXPECT_EQ(LevelOutOfLimits, c.levelOut)
            << "class " << c.signalClass << " level " << c.level;
        EXPECT_EQ(CnBelowLimit, c.cnBelow) << "class " << c.signalClass << " C/N " << c.cn;
    }
}

TEST(SignalLimits, ClassThatNamesNoLimitsKeepsTheLastVerdicts) {
    // Leaves 1 and 0 behind: 10.0 is under the 45.0 bound, 40.0 over the 35.0 minimum.
    LimitCheckClass = scDvbt;
    LimitCheckLevel = 10.0;
    LimitCheckCn = 40.0;
    CheckSignalLimits();
    ASSERT_EQ(LevelOutOfLimits, 1);
    ASSERT_EQ(CnBelowLimit, 0);
    for (int signalClass : {5, -1, 4}) {
        LimitCheckClass = signalClass;
        // With these inputs each of the four classes above would give 0 and 1, the reverse of the
        // stored verdicts, so falling back to one of them would show.
        LimitCheckLevel = 60.0;
        LimitCheckCn = 10.0;
        CheckSignalLimits();
        EXPECT_EQ(LevelOutOfLimits, 1) << signalClass;
        EXPECT_EQ(CnBelowLimit, 0) << signalClass;
    }
}

}  // namespace
