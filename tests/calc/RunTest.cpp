// A run as a whole: what it clears, what it survives, and the checked reads of its
// tables.
#include "CalcFixture.h"

#include "platform/Exceptions.h"

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

namespace {

class CalculationRun : public CalcTest {
protected:
    // A valid network of two outlets. With one channel and the FM band in use it gives 2 × 2 = 4
    // entries.
    void SmallStar() {
        SetStar(2, 10.0, 10.0);
        NetworkInputs.TerminalOutletLoss = 4.0;
        NetworkInputs.SplitterLoss1 = 3.5;
        NetworkInputs.DistributionCableAttenuation = 10.0;
        TvAmplifier = {40.0, 8.0, 110.0, 20.0};
        FmAmplifier = {30.0, 6.0, 100.0, 10.0};
    }
    // The three tables are read with the same index, so a run that fills one of them further than
    // the others would pair the level of one outlet with the loss of another.
    static bool SameLengths() {
        return OutletLevels.size() == OutletAttenuations.size() &&
               OutletCarrierToNoise.size() == OutletAttenuations.size();
    }
};

TEST_F(CalculationRun, SecondRunKeepsNothingOfTheFirst) {
    SmallStar();
    SetChannel(1, 474.0, 60.0, 10.0);
    SetFm(60.0, 10.0);
    CalculateDesign();
    ASSERT_EQ(OutletAttenuations.size(), 4u);
    ASSERT_NE(MaxOutletLevel[6], 0.0);

    // A zero frequency and a zero antenna level take channel 1 and the FM band out of use; channel
    // 4 then is the only line, with two entries from index 0.
    ChannelInputs[1].Frequency = 0.0;
    FmInput.AntennaLevel = 0.0;
    SetChannel(4, 482.0, 60.0, 10.0);
    CalculateDesign();
    EXPECT_EQ(OutletAttenuations.size(), 2u);
    EXPECT_TRUE(SameLengths());
    EXPECT_EQ(ChannelStartIndex[4], 0);
    EXPECT_EQ(ChannelStartIndex[10], 0);
    for (int slot : {1, 10}) {
        EXPECT_EQ(HeadEndInputLevels[slot], 0.0) << slot;
        EXPECT_EQ(AmplifierGains[slot], 0.0) << slot;
    }
    // The first slots of channel 1 and of the FM band, at six slots per line (1 × 6 and 10 × 6).
    // Channel 4, in use now, has its own at 24.
    for (int s : {6, 60}) {
        EXPECT_EQ(MaxOutletLevel[s], 0.0) << s;
        EXPECT_EQ(MinOutletLevel[s], 0.0) << s;
        EXPECT_EQ(MaxCarrierToNoise[s], 0.0) << s;
        EXPECT_EQ(MinCarrierToNoise[s], 0.0) << s;
    }
    EXPECT_NE(MaxOutletLevel[24], 0.0);
}

struct CountCase {
    const char* topology;
    int branchCount;
};

TEST_F(CalculationRun, BranchCountBeyondItsTopologyGivesNoEntries) {
    const CountCase cases[] = {
        {"VerticalButton", 11},   {"HorizontalButton", 0}, {"Vertical2Button", -1},
        {"VerticalButton", 1000}, {"StarButton", 26},      {"StarButton", 0},
    };
    for (const CountCase& c : cases) {
        SmallStar();
        Child<vcl::TRadioButton>(TopologyPage(), c.topology)->SetChecked(true);
        // The branches have a valid number of outlets, so the empty tables can come only from the
        // branch count.
        for (int b = 0; b < 10; ++b)
            OutletsPerBranch[b] = 3;
        BranchCount = c.branchCount;
        SetChannel(0, 474.0, 60.0, 10.0);
        SetFm(60.0, 10.0);
        CalculateDesign();
        EXPECT_TRUE(OutletAttenuations.empty()) << c.topology << " " << c.branchCount;
        EXPECT_TRUE(SameLengths()) << c.topology << " " << c.branchCount;
    }
}

TEST_F(CalculationRun, BranchWithAnOutletCountBeyondTenIsLeftOut) {
    // The branch with 11 outlets is skipped as a whole, not cut to ten, and the branch after it
    // still counts: 2 + 1 = 3 entries.
    SetBranches({2, 11, 1});
    NetworkInputs.TerminalOutletLoss = 4.0;
    SetChannel(0, 474.0, 60.0, 0.0);
    CalculateDesign();
    EXPECT_EQ(OutletAttenuations.size(), 3u);
    EXPECT_TRUE(SameLengths());
}

struct NonFiniteCase {
    const char* name;
    std::function<void()> spoil;
};

TEST_F(CalculationRun, NonFiniteInputsPropagateAndAreFlagged) {
    const NonFiniteCase cases[] = {
        {"huge antenna cable", [] { ChannelInputs[0].AntennaCableLength = 1e308; }},
        {"huge star distance",
         [] {
             // The product of these two exceeds the range of a double, so the cable loss becomes
             // infinite.
             StarDistance[1] = 1e308;
             NetworkInputs.DistributionCableAttenuation = 1e10;
         }},
        {"not-a-number level", [] { ChannelInputs[0].AntennaLevel = std::nan(""); }},
        {"negative noise figure", [] { TvAmplifier.NoiseFigure = -1e6; }},
        {"infinite gain", [] { TvAmplifier.Gain = std::numeric_limits<double>::infinity(); }},
    };
    const int headEnds[] = {1, 2, 3};
    for (int type : headEnds) {
        for (const NonFiniteCase& c : cases) {
            SmallStar();
            SetChannel(0, 474.0, 60.0, 10.0);
            SetFm(60.0, 10.0);
            Child<vcl::TRadioButton>(AmplifierPage(), type == 1   ? "RB1"
                                                      : type == 2 ? "RB2"
                                                                  : "RB3")
                ->SetChecked(true);
            // Spoiling comes last, because the set-up calls above would overwrite the bad value
            // with a good one.
            c.spoil();
            CalculateDesign();
            // Bad numbers must not drop entries: the channel and the FM band still have two
            // outlets each.
            ASSERT_EQ(OutletAttenuations.size(), 4u) << c.name;
            EXPECT_TRUE(SameLengths()) << c.name;
            bool flagged = true;
            // The first two entries are the channel's. Only results that are not finite have to be
            // flagged, as some of the inputs may leave a level or a ratio finite. NaN needs
            // particular care in the limit check, since it compares false with any bound.
            for (std::size_t i = 0; i < 2; ++i) {
                LimitCheckClass = scDvbt;
                LimitCheckLevel = OutletLevels[i];
                LimitCheckCn = OutletCarrierToNoise[i];
                CheckSignalLimits();
                if (!std::isfinite(LimitCheckLevel) && LevelOutOfLimits != 1)
                    flagged = false;
                if (!std::isfinite(LimitCheckCn) && CnBelowLimit != 1)
                    flagged = false;
            }
            EXPECT_TRUE(flagged) << c.name << ", head-end " << type;
        }
    }
}

using Reader = double (*)(int);

TEST_F(CalculationRun, ReadOutsideAnOutletTableRaisesVector) {
    SmallStar();
    SetChannel(0, 474.0, 60.0, 10.0);
    CalculateDesign();
    const Reader readers[] = {OutletAttenuationAt, OutletLevelAt, OutletCarrierToNoiseAt};
    const std::vector<double>* tables[] = {&OutletAttenuations, &OutletLevels,
                                           &OutletCarrierToNoise};
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(readers[r](0), (*tables[r])[0]);
        EXPECT_EQ(readers[r](1), (*tables[r])[1]);
        // The tables have two entries, so 2 is the first index past the end; a negative index must
        // raise the same error and not wrap to a huge unsigned one unnoticed.
        for (int index : {-1, 2, 1000}) {
            try {
                readers[r](index);
                // Reached only if the read did not throw.
                ADD_FAILURE() << "read " << index << " of table " << r;
            } catch (const std::out_of_range& e) {
                EXPECT_STREQ(e.what(), "vector");
            }
        }
    }
}

TEST_F(CalculationRun, OutOfTableErrorReachesTheExceptionDialog) {
    // The size itself is one past the last index, so the read fails whatever the table holds.
    // RunUserHandler must catch the exception and show it in a dialog instead of letting it leave
    // the handler.
    vcl::RunUserHandler([] { OutletLevelAt(static_cast<int>(OutletLevels.size())); });
    const auto shown = dialogs->Of("exception");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].text.startsWith("vector")) << shown[0].text.toStdString();
}

}  // namespace
