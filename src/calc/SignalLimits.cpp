#include "calc/SignalLimits.h"

#include <cmath>

double LimitCheckLevel;
double LimitCheckCn;
int LimitCheckClass;
int LevelOutOfLimits;
int CnBelowLimit;

namespace {

struct ClassLimits {
    double lowLevel;
    double highLevel;
    double minimumCn;
};

constexpr ClassLimits kLimits[4] = {
    {45.0, 75.0, 35.0},  // scDvbt
    {58.0, 83.0, 43.0},  // scAnalogLow
    {60.0, 83.0, 45.0},  // scAnalogHigh
    {50.0, 80.0, 51.0},  // scFm
};

// The regulated gains aim the farthest outlet exactly at a lower bound; rounding may
// land a hair below it, and a value shown as the bound must not be flagged.
constexpr double kBoundTolerance = 1e-9;

bool LevelWithin(double level, const ClassLimits& limits) {
    return std::isfinite(level) && level >= limits.lowLevel - kBoundTolerance &&
           level <= limits.highLevel + kBoundTolerance;
}

bool CnReaches(double cn, const ClassLimits& limits) {
    return std::isfinite(cn) && cn >= limits.minimumCn - kBoundTolerance;
}

}  // namespace

void CheckSignalLimits() {
    if (LimitCheckClass < scDvbt || LimitCheckClass > scFm)
        return;
    const ClassLimits& limits = kLimits[LimitCheckClass];
    LevelOutOfLimits = LevelWithin(LimitCheckLevel, limits) ? 0 : 1;
    CnBelowLimit = CnReaches(LimitCheckCn, limits) ? 0 : 1;
}
