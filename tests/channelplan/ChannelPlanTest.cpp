/*
 * Checks the conversions between channel numbers and their centre and vision carrier frequencies,
 * and the tests of whether a frequency is one of these. The functions take no arguments: they read
 * and write the globals ChannelNumber and ChannelFrequency and report through ChannelFound or
 * FrequencyValid. Values therefore carry over from call to call, and the tests set them beforehand
 * to tell a fresh result from an old one.
 */
#include "pages/ChannelPlan.h"

#include <gtest/gtest.h>

namespace {

struct PlanCase {
    int channel;
    double centre;
    double vision;
};

// The vision carrier lies 2.75 below the centre in every row, as 474 - 2.75 = 471.25. Quarters are
// exact in a double, so the tests can compare with EXPECT_EQ.
const PlanCase kKnown[] = {
    {1, 52.5, 49.75}, {2, 62, 59.25},    {3, 80, 77.25},    {4, 88, 85.25},    {5, 96, 93.25},
    {6, 178, 175.25}, {12, 226, 223.25}, {21, 474, 471.25}, {22, 482, 479.25}, {69, 858, 855.25},
};

TEST(ChannelPlanTest, FrequenciesOfKnownChannels) {
    for (const PlanCase& c : kKnown) {
        ChannelNumber = c.channel;
        CentreFrequencyFromChannel();
        EXPECT_EQ(ChannelFound, 1);
        EXPECT_EQ(ChannelFrequency, c.centre) << c.channel;
        VisionCarrierFromChannel();
        EXPECT_EQ(ChannelFound, 1);
        EXPECT_EQ(ChannelFrequency, c.vision) << c.channel;
    }
}

TEST(ChannelPlanTest, EveryPlanChannelRoundTrips) {
    int count = 0;
    for (int n = -2; n <= 75; ++n) {
        ChannelNumber = n;
        CentreFrequencyFromChannel();
        if (!ChannelFound)
            continue;
        ++count;
        // 0 is not in the plan, so a lookup that finds nothing cannot pass with the old n.
        ChannelNumber = 0;
        ChannelFromCentreFrequency();
        EXPECT_EQ(ChannelNumber, n);
        VisionCarrierFromChannel();
        ChannelNumber = 0;
        ChannelFromVisionCarrier();
        EXPECT_EQ(ChannelNumber, n);
    }
    // 12 channels from 1 to 12 and 49 from 21 to 69.
    EXPECT_EQ(count, 61);
}

TEST(ChannelPlanTest, ChannelsOutsideThePlanLeaveTheFrequency) {
    for (int n : {13, 20, 0, -1, 70}) {
        ChannelFrequency = 123.0;
        // Set to 1 so that the 0 must come from the call.
        ChannelFound = 1;
        ChannelNumber = n;
        CentreFrequencyFromChannel();
        EXPECT_EQ(ChannelFound, 0) << n;
        EXPECT_EQ(ChannelFrequency, 123.0);
        ChannelFound = 1;
        VisionCarrierFromChannel();
        EXPECT_EQ(ChannelFound, 0) << n;
        EXPECT_EQ(ChannelFrequency, 123.0);
    }
}

TEST(ChannelPlanTest, FrequencyTestsMatchExactlyAndByKind) {
    struct Case {
        double f;
        int centre;
        int vision;
    };
    const Case cases[] = {
        {474, 1, 0},   {471.25, 0, 1}, {855.25, 0, 1}, {858, 1, 0},    {62, 1, 0},
        {59.25, 0, 1}, {178.5, 0, 0},  {0, 0, 0},      {474.01, 0, 0}, {473.9999999999999, 0, 0},
    };
    for (const Case& c : cases) {
        ChannelFrequency = c.f;
        // 7 is neither answer, so the test must write one itself.
        FrequencyValid = 7;
        IsChannelCentreFrequency();
        EXPECT_EQ(FrequencyValid, c.centre) << c.f;
        IsVisionCarrierFrequency();
        EXPECT_EQ(FrequencyValid, c.vision) << c.f;
    }
}

TEST(ChannelPlanTest, ChannelLookupMissLeavesTheChannelNumber) {
    ChannelFrequency = 474;
    ChannelFromCentreFrequency();
    EXPECT_EQ(ChannelNumber, 21);
    for (double f : {178.5, 0.0, 471.25}) {
        ChannelFrequency = f;
        ChannelFromCentreFrequency();
        EXPECT_EQ(ChannelNumber, 21) << f;
    }
    ChannelFrequency = 474;
    ChannelFromVisionCarrier();
    EXPECT_EQ(ChannelNumber, 21);
    ChannelFrequency = 855.25;
    ChannelFromVisionCarrier();
    EXPECT_EQ(ChannelNumber, 69);
}

// Lookups go by exact frequency, so a shared value would make the channel or the kind ambiguous.
TEST(ChannelPlanTest, NoTwoPlanFrequenciesAreEqual) {
    for (const ChannelPlanEntry& a : ChannelPlan)
        for (const ChannelPlanEntry& b : ChannelPlan) {
            EXPECT_NE(a.centre, b.visionCarrier);
            if (&a != &b) {
                EXPECT_NE(a.centre, b.centre);
            }
        }
}

}  // namespace
