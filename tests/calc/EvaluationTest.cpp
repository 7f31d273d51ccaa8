// Rules the head-end blocks share: the regulated gain, the gain clamp, the overload
// warning, the entry ranges and the extremes.
#include "CalcFixture.h"
#include "calc/Evaluation.h"

#include <algorithm>
#include <limits>

namespace {

// The overload test compares the shown warning with this string as a whole, so changing one letter
// or accent of the message makes it fail.
const char* const kOverloadText =
    "Na výstupu některého ze zesilovačů je vyšší úroveň napětí, než je povoleno výrobcem.";

// One branch of two outlets on a lossless cable: the tap loss is the near outlet's
// attenuation, through plus terminal loss the far one's.
void TwoOutletBranch(double nearLoss, double farLoss) {
    // The terminal loss is derived so that the far outlet's sum comes out as asked: with farLoss
    // 30 it is 20, and 10 + 20 = 30 dB. A farLoss below 10 would make the terminal loss negative.
    BranchCount = 1;
    OutletsPerBranch[0] = 2;
    NetworkInputs.ThroughOutletTapLoss = nearLoss;
    NetworkInputs.ThroughOutletLoss = 10.0;
    NetworkInputs.TerminalOutletLoss = farLoss - 10.0;
}

// Losses of one branch and the results expected from them. A nearCn of 0 is a marker, not a value:
// it tells the test to skip the carrier-to-noise checks of that row.
struct WorkedCase {
    double nearLoss;
    double farLoss;
    double gain;
    double nearLevel;
    double farLevel;
    double nearCn;
    double farCn;
};

class WorkedExample : public CalcTest {};

TEST_F(WorkedExample, SelectiveChannelAt474MHz) {
    // The 20 m antenna cable loses 10/100 × √(474/200) × 1.1 × 20 = 3.387 dB, so 60 at the antenna
    // enters the amplifier as 56.613. Bringing the far outlet to 45 takes a gain of 45 + farLoss −
    // 56.613. For the first row that is 18.387, below the bottom of the range, so 40 − 20 = 20 is
    // used. For the second it is 33.387, which lies inside the range and is used as it is.
    const WorkedCase cases[] = {
        {20.0, 30.0, 20.0, 56.613, 46.613, 44.46, 40.97},
        // The shortfall is within the control range: the farthest outlet gets 45.0.
        {30.0, 45.0, 33.387, 60.0, 45.0, 0, 0},
    };
    for (const WorkedCase& c : cases) {
        TwoOutletBranch(c.nearLoss, c.farLoss);
        // Ticked, the box makes the antenna path use AntennaCableAttenuation; otherwise the
        // distribution cable's value would be used and the 56.613 would not come out.
        Form1->Frame31->CheckBox1->SetChecked(true);
        NetworkInputs.AntennaCableAttenuation = 10.0;
        SetChannel(0, 474.0, 60.0, 20.0);
        TvAmplifier = {40.0, 8.0, 120.0, 20.0};
        CalculateDesign();

        // The levels below are worked out from these two losses, so a mismatch here ends the test
        // instead of producing misleading follow-up failures.
        ASSERT_EQ(OutletAttenuations, (std::vector<double>{c.nearLoss, c.farLoss}));
        EXPECT_NEAR(HeadEndInputLevels[0], 56.613, 5e-4);
        EXPECT_NEAR(AmplifierGains[0], c.gain, 5e-4);
        ASSERT_EQ(OutletLevels.size(), 2u);
        EXPECT_NEAR(OutletLevels[0], c.nearLevel, 5e-4);
        EXPECT_NEAR(OutletLevels[1], c.farLevel, 5e-4);
        // Only one line is in use and only two outlets exist, so the extremes must be the near
        // outlet's level and the far outlet's level.
        EXPECT_CLOSE(MaxOutletLevel[0], OutletLevels[0]);
        EXPECT_CLOSE(MinOutletLevel[0], OutletLevels[1]);
        if (c.nearCn != 0) {
            EXPECT_NEAR(OutletCarrierToNoise[0], c.nearCn, 5e-3);
            EXPECT_NEAR(OutletCarrierToNoise[1], c.farCn, 5e-3);
            // The far outlet is evaluated last, so the global still holds its factor.
            // 10·log10(35.552) is 15.51 dB, and 60 − 15.51 less a noise level of about 3.52 gives
            // the 40.97 expected above.
            EXPECT_NEAR(CascadeNoiseFactor, 35.552, 5e-4);  // the last entry's
        }
    }
    // Exactly on the bound, however the sum rounds: within the DVB-T window.
    EXPECT_CLOSE(MinOutletLevel[0], 45.0);
    // CheckSignalLimits takes its input from these three globals and leaves its verdict in
    // LevelOutOfLimits, so they must be set before the call. The values come from the second row,
    // the last one calculated.
    LimitCheckClass = scDvbt;
    LimitCheckLevel = MinOutletLevel[0];
    LimitCheckCn = MinCarrierToNoise[0];
    CheckSignalLimits();
    EXPECT_EQ(LevelOutOfLimits, 0);
}

TEST_F(WorkedExample, CascadeOfTheNearestOutlet) {
    TwoOutletBranch(20.0, 30.0);
    Form1->Frame31->CheckBox1->SetChecked(true);
    NetworkInputs.AntennaCableAttenuation = 10.0;
    SetChannel(0, 474.0, 60.0, 20.0);
    TvAmplifier = {40.0, 8.0, 120.0, 20.0};
    CalculateDesign();
    const double cableLoss = hand::PerMetre(474.0, 10.0) * 20.0;
    // Noise factors add up in signal order, each stage's excess divided by the gain before it. As
    // plain ratios: cable 2.181 × amplifier 6.310 = 13.762, plus the network's (100 − 1) × 2.181 /
    // 100 = 2.159, together 15.921. Swapping the stages would change the result.
    const double nearFactor =
        hand::Cascade({hand::Loss(cableLoss), hand::Amplifier(8.0, 20.0)}, hand::Db(20.0));
    EXPECT_NEAR(nearFactor, 15.921, 5e-4);
    // The carrier-to-noise ratio starts from the antenna level of 60, not from the 56.613 at the
    // amplifier, because the cable's loss is already counted in the factor as the first stage.
    EXPECT_CLOSE(OutletCarrierToNoise[0], hand::Cn(60.0, nearFactor, hand::kTvNoise));
}

struct RegulatedCase {
    const char* name;
    double gain;
    double range;
    bool fixed;
    double inputLevel;
    double farthestLoss;
    double target;
    double expected;
};

// The gain wanted is target + farthestLoss − inputLevel, held between gain − range and gain. An
// input of 40 needs 45 + 20 − 40 = 25 and gets it; 50 needs 15 and gets the bottom, 20; 10 needs
// 55 and gets the full 40. A fixed gain ignores the need, and a range of 0 makes both bounds
// equal.
TEST(RegulatedGain, BringsTheFarthestOutletToTheTargetWithinTheRange) {
    const RegulatedCase cases[] = {
        {"fixed gain", 40, 20, true, 10, 20, 45, 40},
        {"strong signal: bottom of the range", 40, 20, false, 50, 20, 45, 20},
        {"far level exactly on target", 40, 20, false, 45, 20, 45, 20},
        {"shortfall within the range", 40, 20, false, 40, 20, 45, 25},
        {"shortfall exactly the range", 40, 20, false, 25, 20, 45, 40},
        {"shortfall beyond the range", 40, 20, false, 10, 20, 45, 40},
        {"no control range", 30, 0, false, 10, 20, 45, 30},
        {"no control range, strong signal", 30, 0, false, 100, 20, 45, 30},
        {"FM target", 40, 20, false, 40, 20, 50, 30},
    };
    for (const RegulatedCase& c : cases) {
        // The noise figure 8.0 and the maximum output 100.0 only fill the structure; the expected
        // values depend on gain and range alone.
        const AmplifierInput amplifier{c.gain, 8.0, 100.0, c.range};
        EXPECT_DOUBLE_EQ(
            calc::RegulatedGain(amplifier, c.fixed, c.inputLevel, c.farthestLoss, c.target),
            c.expected)
            << c.name;
    }
}

struct ClampCase {
    const char* name;
    double gain;
    double range;
    bool fixed;
    double required;
    double expected;
};

class GainClamp : public CalcTest {};

// ClampedGain receives just the required gain; the amplifier's gain and range come from
// TvAmplifier and the fixed-gain choice from CheckBox1, so both are set before each call.
TEST_F(GainClamp, KeepsTheRequiredGainWithinTheControlRange) {
    // With a range of −5 the bottom is 40 + 5 = 45, above the gain. A need of 30 is then raised to
    // 45 while 50 is cut to 40, so only one bound acts on a value. Nesting std::min and std::max
    // would return the same number for both rows.
    const ClampCase cases[] = {
        {"within", 40, 20, false, 30, 30},
        {"equal to the gain", 40, 20, false, 40, 40},
        {"equal to the bottom", 40, 20, false, 20, 20},
        {"below the range", 40, 20, false, 10, 20},
        {"above the gain", 40, 20, false, 50, 40},
        {"every need negative", 40, 20, false, -5, 20},
        {"bottom below zero", 10, 20, false, 0, 0},
        {"fixed gain", 40, 20, true, 30, 40},
        {"negative range, within", 40, -5, false, 30, 45},
        {"negative range, above", 40, -5, false, 50, 40},
    };
    for (const ClampCase& c : cases) {
        TvAmplifier = {c.gain, 8.0, 100.0, c.range};
        AmplifierPage()->CheckBox1->SetChecked(c.fixed);
        EXPECT_DOUBLE_EQ(calc::ClampedGain(c.required), c.expected) << c.name;
    }
    // The box has to be clear here, since a fixed gain would be returned whatever the need. A NaN
    // need must come back as NaN and not be turned into one of the bounds.
    AmplifierPage()->CheckBox1->SetChecked(false);
    EXPECT_TRUE(std::isnan(calc::ClampedGain(std::numeric_limits<double>::quiet_NaN())));
}

struct OverloadCase {
    const char* name;
    double level0;  // with a fixed gain of 40 dB into a maximum of 100 dBµV
    double level1;
    double fmLevel;
    std::size_t messages;
};

class Overload : public CalcTest {};

TEST_F(Overload, WarnsOncePerCalculationWhenAnOutputExceedsItsMaximum) {
    const OverloadCase cases[] = {
        {"all below", 59.0, 58.0, 60.0, 0},
        {"exactly at the maximum", 60.0, 60.0, 70.0, 0},
        {"one channel above", 61.0, 50.0, 60.0, 1},
        {"two channels and the FM band above", 61.0, 62.0, 71.0, 1},
        {"FM band alone above", 50.0, 50.0, 70.5, 1},
    };
    // With no cable lengths, the antenna level reaches the amplifier unchanged, so an output is
    // simply level + gain. 60 + 40 = 100 equals the maximum and gives no warning, while 61 + 40 =
    // 101 does; for the FM band the edge is 70 + 30.
    SetStar(1, 0.0, 0.0);
    // Both gains are fixed so that the amplifiers run at their full 40 and 30 dB. A regulated gain
    // could drop towards the bottom of its range and the outputs would stay below 100.
    AmplifierPage()->CheckBox1->SetChecked(true);
    AmplifierPage()->CheckBox2->SetChecked(true);
    TvAmplifier = {40.0, 8.0, 100.0, 20.0};
    FmAmplifier = {30.0, 6.0, 100.0, 10.0};
    for (const OverloadCase& c : cases) {
        // The recorder keeps the dialogs of earlier cases, so it is emptied to count the messages
        // of this run alone.
        dialogs->shown.clear();
        SetChannel(0, 474.0, c.level0, 0.0);
        SetChannel(5, 482.0, c.level1, 0.0);
        SetFm(c.fmLevel, 0.0);
        CalculateDesign();
        const auto shown = dialogs->Of("information");
        ASSERT_EQ(shown.size(), c.messages) << c.name;
        if (c.messages == 1) {
            EXPECT_EQ(shown[0].caption, "Information");
            EXPECT_EQ(shown[0].text, kOverloadText);
        }
        // The flag is back at 0 after the run even when the warning was shown, so it cannot be
        // used afterwards to ask whether an output was overloaded.
        EXPECT_EQ(AmplifierOverload, 0) << c.name;
    }
}

class HeadEndBlocks : public CalcTest {
protected:
    // One direct channel on a star of two outlets, each 5 dB from the head-end.
    void TwoOutletStar(double antennaLevel) {
        SetStar(2, 0.0, 0.0);
        NetworkInputs.TerminalOutletLoss = 5.0;
        SetChannel(0, 474.0, antennaLevel, 0.0);
        TvAmplifier = {40.0, 8.0, 200.0, 20.0};
    }
    static vcl::TRadioButton* HeadEnd(int type) {
        vcl::TRadioButton* radios[] = {AmplifierPage()->RB1, AmplifierPage()->RB2,
                                       AmplifierPage()->RB3};
        // The type must be 0 to 2, in the order selective, wideband, house amplifier; there is no
        // range check.
        return radios[type];
    }
};

TEST_F(HeadEndBlocks, CombinerLossEntersTheEntriesOfSelectiveAndWidebandOnly) {
    // The outlet's own 5 dB is in each entry; the 3 dB of the combiner is added for the first two
    // types only.
    const double expectedEntry[] = {5.0 + 3.0, 5.0 + 3.0, 5.0};
    for (int type = 0; type < 3; ++type) {
        TwoOutletStar(60.0);
        NetworkInputs.CombinerLoss = 3.0;
        HeadEnd(type)->SetChecked(true);
        CalculateDesign();
        EXPECT_EQ(OutletAttenuations,
                  (std::vector<double>{expectedEntry[type], expectedEntry[type]}))
            << "head-end " << type;
    }
}

TEST_F(HeadEndBlocks, CarrierToNoiseExtremesFoundWhenEveryValueIsNegative) {
    for (int type = 0; type < 3; ++type) {
        // An antenna level of 5 is less than the amplifier's noise figure of 8 dB alone, so both
        // ratios fall below zero. A search for the maximum that started from 0 would then report 0
        // instead of the better outlet.
        TwoOutletStar(5.0);
        NetworkInputs.SplitterLoss1 = 0.0;
        // The 100 m of cable weaken one outlet by about 16.9 dB more than the other, so the best
        // and the worst value differ and cannot be mistaken for each other.
        StarDistance[1] = 100.0;
        NetworkInputs.DistributionCableAttenuation = 10.0;
        HeadEnd(type)->SetChecked(true);
        CalculateDesign();
        ASSERT_EQ(OutletCarrierToNoise.size(), 2u);
        const double best = std::max(OutletCarrierToNoise[0], OutletCarrierToNoise[1]);
        const double worst = std::min(OutletCarrierToNoise[0], OutletCarrierToNoise[1]);
        ASSERT_LT(best, 0.0);
        EXPECT_EQ(MaxCarrierToNoise[0], best) << "head-end " << type;
        EXPECT_EQ(MinCarrierToNoise[0], worst) << "head-end " << type;
    }
}

TEST_F(HeadEndBlocks, EmptyDemultiplexedChannelsTakeNoEntriesOfTheirNeighbours) {
    SetStar(2, 0.0, 10.0);
    NetworkInputs.TerminalOutletLoss = 5.0;
    NetworkInputs.SplitterLoss1 = 3.0;
    NetworkInputs.DistributionCableAttenuation = 10.0;
    TvAmplifier = {40.0, 8.0, 200.0, 20.0};
    AmplifierPage()->RB2->SetChecked(true);
    SetChannel(0, 474.0, 60.0, 0.0);
    // An empty list makes the channel a multiplex without any line, so channels 0 and 2 are in use
    // yet must add no entries to the outlet tables.
    Demultiplex(0, 80.0, {});
    SetChannel(1, 482.0, 60.0, 0.0);
    SetChannel(2, 490.0, 60.0, 0.0);
    Demultiplex(2, 80.0, {});
    SetFm(60.0, 0.0);
    CalculateDesign();

    // Only channel 1 and the FM band have entries, two each. Channel 1 therefore starts at 0, just
    // like the empty channel 0 before it, and the FM band starts at 2, just like the empty channel
    // 2.
    EXPECT_EQ(ChannelStartIndex[0], 0);
    EXPECT_EQ(ChannelStartIndex[1], 0);
    EXPECT_EQ(ChannelStartIndex[2], 2);
    EXPECT_EQ(ChannelStartIndex[10], 2);
    ASSERT_EQ(OutletAttenuations.size(), 4u);
    ASSERT_EQ(OutletLevels.size(), 4u);
    ASSERT_EQ(OutletCarrierToNoise.size(), 4u);
    const double gain = AmplifierGains[0];
    for (int i = 0; i < 2; ++i) {
        EXPECT_CLOSE(OutletLevels[i], (HeadEndInputLevels[1] + gain) - OutletAttenuations[i]);
        EXPECT_CLOSE(OutletLevels[i + 2],
                     (HeadEndInputLevels[10] + gain) - OutletAttenuations[i + 2]);
    }
    // Each channel owns six slots, so 0 to 5 belong to channel 0 and 12 to 17 to channel 2. With
    // no outlet to search, they hold the bare gain, as for a level of 0.
    for (int s : {0, 1, 5, 12, 17}) {
        EXPECT_EQ(MaxOutletLevel[s], gain) << s;
        EXPECT_EQ(MinOutletLevel[s], gain) << s;
    }
}

TEST_F(HeadEndBlocks, AntennaCableStageUsesTheAntennaPathCableInEveryTopology) {
    const char* const topologies[] = {"VerticalButton", "HorizontalButton", "Vertical2Button",
                                      "StarButton"};
    for (const char* topology : topologies) {
        TwoOutletStar(60.0);
        Child<vcl::TRadioButton>(TopologyPage(), topology)->SetChecked(true);
        // This replaces the two star outlets by a single branch with a single outlet, which leaves
        // one entry of 5 dB in all four topologies.
        SetBranches({1});
        NetworkInputs.AntennaCableAttenuation = 10.0;
        ChannelInputs[0].AntennaCableLength = 20.0;
        Form1->Frame31->CheckBox1->SetChecked(true);
        CalculateDesign();
        ASSERT_EQ(OutletAttenuations, (std::vector<double>{5.0})) << topology;
        const double cableLoss = hand::PerMetre(474.0, 10.0) * 20.0;
        const double factor = hand::Cascade(
            {hand::Loss(cableLoss), hand::Amplifier(8.0, AmplifierGains[0])}, hand::Db(5.0));
        EXPECT_CLOSE(OutletCarrierToNoise[0], hand::Cn(60.0, factor, hand::kTvNoise));
    }
}

struct BandCase {
    double frequency;
    int section;  // AmplifierGains element that serves it
};

// 300 MHz itself belongs to the upper band. Two entries for two outlets prove the split: a channel
// in neither band would give none, and one counted in both would give four.
TEST_F(HeadEndBlocks, HouseAmplifierPutsEveryChannelInExactlyOneBand) {
    const BandCase cases[] = {{299.99, 0}, {300.0, 1}, {300.01, 1}, {226.0, 0}, {471.25, 1}};
    for (const BandCase& c : cases) {
        TwoOutletStar(20.0);
        ChannelInputs[0].Frequency = c.frequency;
        AmplifierPage()->RB3->SetChecked(true);
        CalculateDesign();
        ASSERT_EQ(OutletLevels.size(), 2u) << c.frequency;
        ASSERT_EQ(OutletCarrierToNoise.size(), 2u) << c.frequency;
        const double gain = AmplifierGains[c.section];
        // The weak channel asks for more than the bottom of the range, the idle band does not.
        EXPECT_GT(gain, AmplifierGains[1 - c.section]) << c.frequency;
        EXPECT_CLOSE(OutletLevels[0], (HeadEndInputLevels[0] + gain) - OutletAttenuations[0]);
        EXPECT_CLOSE(MinOutletLevel[0], (HeadEndInputLevels[0] - OutletAttenuations[1]) + gain);
    }
}

}  // namespace
