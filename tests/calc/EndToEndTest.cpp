// Whole calculations, one per kind of head-end and network, against values worked out
// by hand from the formulas.
#include "CalcFixture.h"

#include <algorithm>
#include <vector>

namespace {

using hand::Amplifier;
using hand::Loss;
using hand::PerMetre;

// Joins the passes in the order given, which has to be the order in which the calculation stores
// them, because entries are compared by index.
std::vector<double> Joined(std::initializer_list<std::vector<double>> passes) {
    std::vector<double> all;
    for (const std::vector<double>& pass : passes)
        all.insert(all.end(), pass.begin(), pass.end());
    return all;
}

// Holds the checks shared by the scenarios below. Each scenario fills the design state, runs
// CalculateDesign once and compares the result tables with sums written out by hand.
class EndToEnd : public CalcTest {
protected:
    static void ExpectEntries(const std::vector<double>& expected) {
        // Stops before the loop could read past the end. The three tables must have equal length
        // because one index stands for the same outlet and signal in each of them.
        ASSERT_EQ(OutletAttenuations.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_CLOSE(OutletAttenuations[i], expected[i]);
        EXPECT_EQ(OutletLevels.size(), expected.size());
        EXPECT_EQ(OutletCarrierToNoise.size(), expected.size());
    }
    // Slots not listed are expected to be 0. A listed start of 0 therefore checks the same as
    // leaving the slot out, and is there for the reader.
    static void ExpectStarts(std::initializer_list<std::pair<int, int>> starts) {
        int expected[11] = {};
        for (auto [slot, start] : starts)
            expected[slot] = start;
        for (int k = 0; k < 11; ++k)
            EXPECT_EQ(ChannelStartIndex[k], expected[k]) << "slot " << k;
    }
    // Elements not listed must have a gain of exactly none, so this also shows that no other
    // amplifier was given one.
    static void ExpectGains(std::initializer_list<std::pair<int, double>> gains) {
        double expected[11] = {};
        for (auto [element, gain] : gains)
            expected[element] = gain;
        for (int e = 0; e < 11; ++e)
            EXPECT_CLOSE(AmplifierGains[e], expected[e]);
    }
    // The entries [first, first + losses.size()) of one slot, with the slot's extremes.
    static void ExpectRange(int slot, int first, const std::vector<double>& losses,
                            double inputLevel, double gain, const std::vector<double>& cn) {
        for (std::size_t i = 0; i < losses.size(); ++i) {
            EXPECT_CLOSE(OutletLevels[first + i], (inputLevel + gain) - losses[i]);
            EXPECT_CLOSE(OutletCarrierToNoise[first + i], cn[i]);
        }
        // The smallest loss belongs to the highest level and the greatest loss to the lowest, so
        // the extremes change places here.
        const auto [least, greatest] = std::minmax_element(losses.begin(), losses.end());
        EXPECT_CLOSE(MaxOutletLevel[slot], (inputLevel - *least) + gain);
        EXPECT_CLOSE(MinOutletLevel[slot], (inputLevel - *greatest) + gain);
        EXPECT_CLOSE(MaxCarrierToNoise[slot], *std::max_element(cn.begin(), cn.end()));
        EXPECT_CLOSE(MinCarrierToNoise[slot], *std::min_element(cn.begin(), cn.end()));
    }
    // Summary slots are numbered six to a channel, plus the programme: channel 2 has slot 12,
    // programme 2 of channel 0 has slot 2, and FM, as channel 10, has slot 60.
    static void ExpectSlotsAt(std::initializer_list<int> summarySlots, double level) {
        for (int s : summarySlots) {
            EXPECT_CLOSE(MaxOutletLevel[s], level);
            EXPECT_CLOSE(MinOutletLevel[s], level);
        }
    }
};

// Gives one carrier-to-noise value per loss, in the same order, so the result can be compared
// entry by entry.
template <class Cn>
std::vector<double> CnOf(const std::vector<double>& losses, Cn cn) {
    std::vector<double> out;
    for (double loss : losses)
        out.push_back(cn(loss));
    return out;
}

// In the selective head-end each channel has an amplifier of its own, so the TV channel and FM get
// separate gains, stored under their channel numbers 1 and 10.
TEST_F(EndToEnd, SelectiveHeadEndOnTheRiserWithTaps) {
    SetBranches({1, 2});
    OutletGap[1][0] = 10.0;
    NetworkInputs.TerminalOutletLoss = 4.0;
    NetworkInputs.ThroughOutletLoss = 1.0;
    NetworkInputs.ThroughOutletTapLoss = 12.0;
    NetworkInputs.DistributionCableAttenuation = 10.0;
    NetworkInputs.SplitterLoss1 = 3.5;
    // The three values of 99 must not enter the sums; if one did, the entries would be far off.
    NetworkInputs.SplitterLoss2a = 99.0;  // no tap on the path of two branches
    NetworkInputs.SplitterLoss2b = 99.0;
    NetworkInputs.SplitterSpacing = 99.0;
    NetworkInputs.HeadEndToSplitterDistance = 20.0;
    NetworkInputs.SplitterToFirstOutletDistance[0] = 5.0;
    NetworkInputs.SplitterToFirstOutletDistance[1] = 8.0;
    NetworkInputs.CombinerLoss = 2.0;
    SetChannel(1, 474.0, 45.0, 15.0);
    SetFm(55.0, 15.0);
    FmInput.PreampGain = 10.0;
    FmInput.PreampNoiseFigure = 3.0;
    FmFrame()->CheckBox1->SetChecked(true);
    TvAmplifier = {40.0, 8.0, 110.0, 20.0};
    FmAmplifier = {30.0, 6.0, 100.0, 10.0};
    CalculateDesign();

    // Branch 0: one terminal outlet; branch 1: a pass-through outlet, then the terminal one.
    const auto passAt = [](double a) {
        // Each feed is 20 m of cable, the splitter and the cable to the first outlet. For FM at
        // 0.07 dB per metre feed0 is 1.4 + 3.5 + 0.35 = 5.25, which makes the first entry 4 + 5.25
        // + 2 = 11.25.
        const double feed0 = a * 20.0 + 3.5 + a * 5.0;
        const double feed1 = a * 20.0 + 3.5 + a * 8.0;
        return std::vector<double>{4.0 + feed0 + 2.0, 12.0 + feed1 + 2.0,
                                   (a * 10.0 + 1.0 + 4.0) + feed1 + 2.0};
    };
    const double aTv = PerMetre(474.0, 10.0);
    const double aFm = PerMetre(98.0, 10.0);
    const std::vector<double> tv = passAt(aTv);
    const std::vector<double> fm = passAt(aFm);
    ExpectEntries(Joined({tv, fm}));
    ExpectStarts({{1, 0}, {10, 3}});

    const double tvInput = 45.0 - aTv * 15.0;
    const double fmInput = 55.0 - aFm * 15.0 + 10.0;
    // The worst outlet is the pass-through one with its tap loss of 12, not the terminal one at
    // the end of the branch. The gain below is worked out from it, so this has to hold first.
    ASSERT_GT(tv[1], std::max(tv[0], tv[2]));
    // Level at the worst outlet with the gain at the bottom of its range, 40 - 20 = 20. It comes
    // to about 40.22, which is 4.78 short of the 45 required, so the gain rises to about 24.78.
    const double tvFarAtBottom = 40.0 - 20.0 + tvInput - tv[1];
    ASSERT_LT(tvFarAtBottom, 45.0);
    ASSERT_LT(45.0 - tvFarAtBottom, 20.0);
    const double tvGain = 40.0 - 20.0 + (45.0 - tvFarAtBottom);
    // FM needs 50 and already has 20 + 63.95 - 19.46 = 64.49 at the lowest gain, so its gain stays
    // at 20.
    ASSERT_GE(30.0 - 10.0 + fmInput - fm[1], 50.0);
    const double fmGain = 20.0;
    ExpectGains({{1, tvGain}, {10, fmGain}});

    ExpectRange(6, 0, tv, tvInput, tvGain, CnOf(tv, [&](double loss) {
                    return hand::Cn(
                        45.0,
                        hand::Cascade({Loss(aTv * 15.0), Amplifier(8.0, tvGain)}, hand::Db(loss)),
                        hand::kTvNoise);
                }));
    ExpectRange(60, 3, fm, fmInput, fmGain, CnOf(fm, [&](double loss) {
                    // The stages stand in signal order. The preamplifier comes ahead of the
                    // antenna cable, so its gain reduces the noise share of the cable; the other
                    // order would give a different result. The level is that of the antenna, 55,
                    // and not the amplifier input.
                    return hand::Cn(55.0,
                                    hand::Cascade({Amplifier(3.0, 10.0), Loss(aFm * 15.0),
                                                   Amplifier(6.0, fmGain)},
                                                  hand::Db(loss)),
                                    hand::kFmNoise);
                }));
    ExpectSlotsAt({0, 7, 12, 59}, 0.0);
    EXPECT_TRUE(dialogs->Of("information").empty());
}

// One wideband amplifier carries the TV programmes, the converted channel and FM, so a single gain
// has to satisfy the weakest of them.
TEST_F(EndToEnd, WidebandHeadEndOnTheStar) {
    SetStar(3, 10.0, 10.0);
    NetworkInputs.TerminalOutletLoss = 4.0;
    NetworkInputs.SplitterLoss1 = 3.5;
    NetworkInputs.DistributionCableAttenuation = 10.0;
    NetworkInputs.CombinerLoss = 1.0;
    AmplifierPage()->RB2->SetChecked(true);
    SetChannel(0, 474.0, 70.0, 10.0);
    // The frequency of 0 in the middle marks programme 1 as unused, so it gets no block of
    // entries.
    Demultiplex(0, 80.0, {175.25, 0.0, 191.25});
    SetChannel(2, 474.0, 60.0, 10.0);
    ChannelInputs[2].ConvertedFrequency = 602.0;
    ChannelInputs[2].ConverterGain = 5.0;
    ChannelInputs[2].PreampGain = 12.0;
    ChannelInputs[2].PreampNoiseFigure = 2.0;
    SetOptions(2, true, true, true);
    SetFm(40.0, 10.0);
    TvAmplifier = {30.0, 7.0, 120.0, 15.0};
    CalculateDesign();

    const auto passAt = [](double frequency) {
        const double a = PerMetre(frequency, 10.0);
        // The outlets lie 10, 20 and 30 m out on the cable, so the last one always has the
        // greatest loss and the gain can be worked out from index 2.
        return std::vector<double>{a * 10.0 + 4.0 + 3.5 + 1.0, a * 20.0 + 4.0 + 3.5 + 1.0,
                                   a * 30.0 + 4.0 + 3.5 + 1.0};
    };
    const std::vector<double> programme0 = passAt(175.25);
    const std::vector<double> programme2 = passAt(191.25);
    const std::vector<double> converted = passAt(602.0);  // runs at its converted frequency
    const std::vector<double> fm = passAt(98.0);
    ExpectEntries(Joined({programme0, programme2, converted, fm}));
    // Channel 0 takes two blocks of three outlets, one for each programme in use, which puts
    // channel 2 at 6 and FM at 9.
    ExpectStarts({{0, 0}, {2, 6}, {10, 9}});

    const double aTv = PerMetre(474.0, 10.0);
    const double aFm = PerMetre(98.0, 10.0);
    // The antenna cable is reckoned at the received 474 MHz, because conversion comes after it.
    // The combiner loss of 1 counts here through this channel's own option and once more in the
    // network losses.
    const double convertedInput = 60.0 - (aTv * 10.0 + 1.0) + 12.0 + 5.0;
    const double fmInput = 40.0 - aFm * 10.0;
    // Gain that each signal needs at its farthest outlet. FM decides it with 10.6 + 50 - 39.3 =
    // 21.3, while the others would be content without amplification.
    const double required =
        std::max({0.0, programme0[2] + 45.0 - 80.0, programme2[2] + 45.0 - 80.0,
                  converted[2] + 45.0 - convertedInput, fm[2] + 50.0 - fmInput});
    // Keeps the case strictly inside the control range from 30 - 15 to 30, so that the expected
    // gain needs no clamping.
    ASSERT_GT(required, 15.0);
    ASSERT_LT(required, 30.0);
    const double gain = required;
    ExpectGains({{0, gain}});

    const auto demuxCn = [&](double loss) {
        // A demultiplexed programme starts from its output level of 80, so the wideband amplifier
        // is the only stage ahead of the network.
        return hand::Cn(80.0, hand::Cascade({Amplifier(7.0, gain)}, hand::Db(loss)),
                        hand::kTvNoise);
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_CLOSE(OutletLevels[i], (80.0 + gain) - programme0[i]);
        EXPECT_CLOSE(OutletLevels[3 + i], (80.0 + gain) - programme2[i]);
        EXPECT_CLOSE(OutletCarrierToNoise[i], demuxCn(programme0[i]));
        EXPECT_CLOSE(OutletCarrierToNoise[3 + i], demuxCn(programme2[i]));
    }
    // The second block belongs to programme 2: programme 1 is not used.
    EXPECT_CLOSE(MaxOutletLevel[0], (80.0 - programme0[0]) + gain);
    EXPECT_CLOSE(MinOutletLevel[0], (80.0 - programme0[2]) + gain);
    EXPECT_CLOSE(MaxOutletLevel[2], (80.0 - programme2[0]) + gain);
    EXPECT_CLOSE(MinOutletLevel[2], (80.0 - programme2[2]) + gain);
    EXPECT_CLOSE(MaxCarrierToNoise[0], demuxCn(programme0[0]));
    EXPECT_CLOSE(MinCarrierToNoise[0], demuxCn(programme0[2]));
    EXPECT_CLOSE(MaxCarrierToNoise[2], demuxCn(programme2[0]));
    EXPECT_CLOSE(MinCarrierToNoise[2], demuxCn(programme2[2]));
    // The unused programme has a carrier-to-noise value of 0, although its level slot holds the
    // gain, as checked further down.
    EXPECT_EQ(MaxCarrierToNoise[1], 0.0);

    ExpectRange(12, 6, converted, convertedInput, gain, CnOf(converted, [&](double loss) {
                    return hand::Cn(
                        60.0,
                        hand::Cascade({Amplifier(2.0, 12.0), Loss(aTv * 10.0), Loss(1.0),
                                       Amplifier(0.0, 5.0), Amplifier(7.0, gain)},
                                      hand::Db(loss)),
                        hand::kTvNoise);
                }));
    ExpectRange(60, 9, fm, fmInput, gain, CnOf(fm, [&](double loss) {
                    return hand::Cn(
                        40.0,
                        hand::Cascade({Loss(aFm * 10.0), Amplifier(7.0, gain)}, hand::Db(loss)),
                        hand::kFmNoise);
                }));
    // Every slot no range filled holds the gain.
    ExpectSlotsAt({1, 3, 4, 5, 6, 13, 30, 59}, gain);
}

// The house amplifier has three gains, chosen by frequency band and not by channel.
TEST_F(EndToEnd, HouseAmplifierOnTheHorizontalNetwork) {
    TopologyPage()->HorizontalButton->SetChecked(true);
    SetBranches({1, 1, 1, 1});
    NetworkInputs.TerminalOutletLoss = 4.0;
    NetworkInputs.SplitterLoss1 = 3.5;
    NetworkInputs.SplitterLoss2a = 5.0;
    NetworkInputs.SplitterLoss2b = 99.0;
    NetworkInputs.SplitterSpacing = 10.0;
    NetworkInputs.HeadEndToSplitterDistance = 20.0;
    for (int b = 0; b < 4; ++b)
        NetworkInputs.SplitterToFirstOutletDistance[b] = b + 1.0;
    NetworkInputs.DistributionCableAttenuation = 10.0;
    NetworkInputs.CombinerLoss = 2.0;
    AmplifierPage()->RB3->SetChecked(true);
    SetChannel(0, 186.0, 60.0, 10.0);
    SetOptions(0, false, false, true);
    SetChannel(1, 186.0, 62.0, 10.0);
    ChannelInputs[1].ConvertedFrequency = 506.0;
    ChannelInputs[1].ConverterGain = 3.0;
    SetOptions(1, false, true, false);
    SetChannel(2, 474.0, 35.0, 10.0);
    SetFm(35.0, 10.0);
    TvAmplifier = {35.0, 9.0, 105.0, 15.0};
    CalculateDesign();

    // Splitter 1 (three-way) feeds branches 0 and 1, splitter 2 (two-way) branches 2 and 3.
    // No combiner loss under the house amplifier.
    const auto passAt = [](double frequency) {
        const double a = PerMetre(frequency, 10.0);
        // Branches 2 and 3 also pass the first splitter's 3.5 and the 10 m between the splitters.
        // For FM the last entry is 4 + 1.4 + 3.5 + 5 + 0.7 + 0.28 = 14.88.
        return std::vector<double>{4.0 + (a * 20.0 + 5.0 + a * 1.0),
                                   4.0 + (a * 20.0 + 5.0 + a * 2.0),
                                   4.0 + (a * 20.0 + 3.5 + 5.0 + a * 10.0 + a * 3.0),
                                   4.0 + (a * 20.0 + 3.5 + 5.0 + a * 10.0 + a * 4.0)};
    };
    const std::vector<double> low = passAt(186.0);
    const std::vector<double> converted = passAt(506.0);
    const std::vector<double> high = passAt(474.0);
    const std::vector<double> fm = passAt(98.0);
    ExpectEntries(Joined({low, converted, high, fm}));
    ExpectStarts({{0, 0}, {1, 4}, {2, 8}, {10, 12}});

    const double a186 = PerMetre(186.0, 10.0);
    const double a474 = PerMetre(474.0, 10.0);
    const double aFm = PerMetre(98.0, 10.0);
    const double lowInput = 60.0 - (a186 * 10.0 + 2.0);
    const double convertedInput = 62.0 - a186 * 10.0 + 3.0;  // cable at the received 186 MHz
    const double highInput = 35.0 - a474 * 10.0;
    const double fmInput = 35.0 - aFm * 10.0;
    ASSERT_LT(low[3] + 45.0 - lowInput, 20.0);
    const double lowGain = 20.0;  // the bottom of the control range
    // Channels 1 and 2 share one gain, so the greater need counts. The 474 MHz channel sets it at
    // about 29.95; the converted one is strong enough to need none.
    const double highGain =
        std::max(converted[3] + 45.0 - convertedInput, high[3] + 45.0 - highInput);
    ASSERT_GT(highGain, 20.0);
    ASSERT_LT(highGain, 35.0);
    // At the lowest gain FM reaches 20 + 34.3 - 14.88 = 39.42, which is 10.58 below 50, so the
    // gain becomes 30.58.
    const double fmFarAtBottom = 35.0 - 15.0 + fmInput - fm[3];
    ASSERT_LT(50.0 - fmFarAtBottom, 15.0);
    const double fmGain = 35.0 - 15.0 + (50.0 - fmFarAtBottom);
    // Element 0 serves the 186 MHz channel, element 1 the channels at 506 and 474 MHz, and element
    // 2 FM. Channel 1 is placed by its converted frequency, not the received one.
    ExpectGains({{0, lowGain}, {1, highGain}, {2, fmGain}});

    const auto tvCn = [](double level, std::initializer_list<hand::Stage> stages) {
        return [=](double loss) {
            return hand::Cn(level, hand::Cascade(stages, hand::Db(loss)), hand::kTvNoise);
        };
    };
    ExpectRange(0, 0, low, lowInput, lowGain,
                CnOf(low, tvCn(60.0, {Loss(a186 * 10.0), Loss(2.0), Amplifier(9.0, lowGain)})));
    // The cable loss is taken at 186 MHz although the entries run at 506 MHz, since the signal is
    // converted only after the cable.
    ExpectRange(6, 4, converted, convertedInput, highGain,
                CnOf(converted, tvCn(62.0, {Loss(a186 * 10.0), Amplifier(0.0, 3.0),
                                            Amplifier(9.0, highGain)})));
    ExpectRange(12, 8, high, highInput, highGain,
                CnOf(high, tvCn(35.0, {Loss(a474 * 10.0), Amplifier(9.0, highGain)})));
    ExpectRange(60, 12, fm, fmInput, fmGain, CnOf(fm, [&](double loss) {
                    return hand::Cn(
                        35.0,
                        hand::Cascade({Loss(aFm * 10.0), Amplifier(9.0, fmGain)}, hand::Db(loss)),
                        hand::kFmNoise);
                }));
    ExpectSlotsAt({1, 18, 59}, 0.0);
}

TEST_F(EndToEnd, SelectiveHeadEndOnTheRiserWithSplitters) {
    TopologyPage()->Vertical2Button->SetChecked(true);
    SetBranches({2, 3, 1});
    OutletGap[0][0] = 5.0;
    OutletGap[1][0] = 4.0;
    OutletGap[1][1] = 6.0;
    NetworkInputs.TerminalOutletLoss = 4.0;
    NetworkInputs.ThroughOutletLoss = 1.0;
    NetworkInputs.ThroughOutletTapLoss = 12.0;
    NetworkInputs.SplitterLoss1 = 3.5;
    NetworkInputs.SplitterLoss2a = 5.5;
    NetworkInputs.SplitterSpacing = 10.0;
    NetworkInputs.HeadEndToSplitterDistance = 20.0;
    for (int b = 0; b < 3; ++b)
        NetworkInputs.SplitterToFirstOutletDistance[b] = b + 1.0;
    NetworkInputs.DistributionCableAttenuation = 10.0;
    // With a cable length of 0 the amplifier input equals the antenna level, so 60 and 62 go
    // straight into gainFor below.
    SetChannel(0, 474.0, 60.0, 0.0);
    SetChannel(3, 482.0, 62.0, 0.0);
    TvAmplifier = {40.0, 8.0, 110.0, 20.0};
    CalculateDesign();

    // Side 1 (branches 0 and 1) hangs on a two-way side splitter, branch 2 on the base one.
    const auto passAt = [](double frequency) {
        const double a = PerMetre(frequency, 10.0);
        // Branches 0 and 1 pass two splitters of 3.5 and one spacing of 10 m, while branch 2 below
        // passes a single splitter and no spacing.
        const double feed0 = a * 20.0 + 2 * 3.5 + 1 * a * 10.0 + a * 1.0;
        const double feed1 = a * 20.0 + 2 * 3.5 + 1 * a * 10.0 + a * 2.0;
        const double feed2 = a * 20.0 + 3.5 + a * 3.0;
        // A pass-through outlet costs 12 at its own tap but only 1 to the outlets after it. The
        // third outlet of branch 1 therefore adds two gaps, two losses of 1 and the terminal 4.
        return std::vector<double>{12.0 + feed0,
                                   (a * 5.0 + 1.0 + 4.0) + feed0,
                                   12.0 + feed1,
                                   (a * 4.0 + 1.0 + 12.0) + feed1,
                                   (a * 4.0 + 1.0 + 1.0 + a * 6.0 + 4.0) + feed1,
                                   4.0 + feed2};
    };
    const std::vector<double> first = passAt(474.0);
    const std::vector<double> second = passAt(482.0);
    ExpectEntries(Joined({first, second}));
    // The branches hold 2 + 3 + 1 = 6 outlets, so the second channel starts at entry 6.
    ExpectStarts({{0, 0}, {3, 6}});
    // Raises the gain from 20 by what is missing to 45, but by no more than the range of 20, which
    // caps it at 40. At 474 MHz the greatest loss is about 26.10 and leaves 53.90, so the gain
    // stays at 20.
    const auto gainFor = [](double input, const std::vector<double>& losses) {
        const double farAtBottom =
            40.0 - 20.0 + input - *std::max_element(losses.begin(), losses.end());
        return farAtBottom >= 45.0 ? 20.0 : 40.0 - 20.0 + std::min(45.0 - farAtBottom, 20.0);
    };
    ExpectGains({{0, gainFor(60.0, first)}, {3, gainFor(62.0, second)}});
}

}  // namespace
