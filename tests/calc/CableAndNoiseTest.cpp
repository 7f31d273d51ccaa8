/*
 * Tests two formulas that take their input from globals and leave their result in globals. Each
 * case writes the inputs, calls the function and reads the result. The globals keep their values
 * between cases, so a case has to set whatever its calculation reads.
 */
#include "calc/Vypocet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct CableCase {
    double frequency;
    double figure;  // dB/100 m at 200 MHz
    double perMetre;
    double tolerance;
};

TEST(CableAttenuation, ScalesWithTheRootOfFrequencyAndStepsUpAt200MHz) {
    // The figure is divided by 100 and scaled by the root of the frequency over 200 MHz, then
    // raised by 1.1 from 200 MHz upwards. For 450 MHz and 10 dB this gives 0.1 * 1.5 * 1.1 =
    // 0.165, and for 98 MHz 0.1 * 0.7 = 0.07.
    const CableCase cases[] = {
        {98.0, 10.0, 0.07, 1e-12},      {199.9, 10.0, 0.09997, 1e-5},
        {200.0, 10.0, 0.11, 1e-12},     {450.0, 10.0, 0.165, 1e-12},
        {800.0, 10.0, 0.22, 1e-12},     {200.0, 20.0, 0.22, 1e-12},
        {199.99, 20.0, 0.199995, 1e-6}, {199.999, 20.0, 0.1999995, 1e-7},
        {98.0, 20.0, 0.14, 1e-12},      {474.0, 20.0, 0.338686, 1e-6},
        {474.0, 0.0, 0.0, 0.0},         {98.0, 0.0, 0.0, 0.0},
    };
    for (const CableCase& c : cases) {
        EvalFrequency = c.frequency;
        CableAttenuation200 = c.figure;
        ComputeCableAttenuation();
        EXPECT_NEAR(CableAttenuationPerMetre, c.perMetre, c.tolerance)
            << c.frequency << " MHz, " << c.figure << " dB/100 m";
        EXPECT_EQ(CableFrequencyFactor, c.frequency >= 200.0 ? 1.1 : 1.0) << c.frequency;
    }
}

// stageCount is the number of stages less two, so two stages are 0 and seven are 5. The last stage
// needs no gain, which leaves gains one shorter than noiseFactors.
struct FriisCase {
    const char* name;
    int stageCount;  // CascadeStageCount
    std::vector<double> noiseFactors;
    std::vector<double> gains;
    double expected;
    double tolerance;
};

// Table entries beyond the given ones keep the values of earlier cases, so a stageCount that is
// too high would read stale stages.
void LoadStages(const FriisCase& c) {
    for (std::size_t i = 0; i < c.noiseFactors.size(); ++i)
        StageNoiseFactors[i] = c.noiseFactors[i];
    for (std::size_t i = 0; i < c.gains.size(); ++i)
        StageGains[i] = c.gains[i];
    CascadeStageCount = c.stageCount;
}

TEST(NoiseCascade, AddsEachStageDividedByTheGainAheadOfIt) {
    // Factors and gains are plain ratios, not decibels. Two stages give 2 + (10 - 1) / 10 = 2.9.
    const FriisCase cases[] = {
        {"two stages", 0, {2, 10}, {10}, 2.9, 1e-12},
        {"every factor 1", 3, {1, 1, 1, 1, 1}, {0.001, 7, 1e6, 0.5}, 1.0, 0.0},
        {"three stages", 1, {2, 3, 5}, {4, 8}, 2.0 + 2.0 / 4 + 4.0 / 32, 1e-12},
        // A lossy second stage raises the third stage's share by its inverse gain.
        {"lossy middle stage", 1, {2, 3, 5}, {4, 0.5}, 2.0 + 2.0 / 4 + 4.0 / 2, 1e-12},
        {"seven stages",
         5,
         {2, 2, 2, 2, 2, 2, 2},
         {2, 2, 2, 2, 2, 2},
         2.0 + 0.5 + 0.25 + 0.125 + 0.0625 + 0.03125 + 0.015625,
         1e-12},
    };
    for (const FriisCase& c : cases) {
        LoadStages(c);
        ComputeCascadeNoiseFactor();
        EXPECT_NEAR(CascadeNoiseFactor, c.expected, c.tolerance) << c.name;
    }
}

TEST(NoiseCascade, StageCountOutsideTheTableKeepsTheLastResult) {
    for (int count : {6, -1, 100}) {
        CascadeNoiseFactor = 0.0;
        LoadStages({"", 0, {2, 10}, {10}, 0, 0});
        ComputeCascadeNoiseFactor();
        ASSERT_DOUBLE_EQ(CascadeNoiseFactor, 2.9);
        CascadeStageCount = count;
        // Changes an input that would lift the result above 50, so a value still at 2.9 proves
        // that nothing was recalculated.
        StageNoiseFactors[0] = 50.0;
        ComputeCascadeNoiseFactor();
        EXPECT_DOUBLE_EQ(CascadeNoiseFactor, 2.9) << count;
    }
}

}  // namespace
