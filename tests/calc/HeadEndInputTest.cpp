/*
 * Checks the level that reaches the head-end from the antenna for the ordinary channels and the FM
 * band. The cases set the global inputs and the form's check boxes, run ComputeHeadEndInputLevels
 * and read the result from HeadEndInputLevels, where slot 10 is the FM band. The same call also
 * chooses the cable and stores its value in CableAttenuation200, so inputs and boxes must be set
 * before it. The last test makes a whole run with nothing in use.
 */
#include "CalcFixture.h"

namespace {

struct InputCase {
    const char* name;
    double frequency;
    double level;
    bool preamp;
    bool convert;
    bool combiner;
    bool antennaCable;  // "Odlišný kabel od antény k HS"
    double expected;
    double tolerance;
};

class HeadEndInput : public CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        // The two cables differ, 20 against 10, so a result shows which of them was used.
        NetworkInputs.DistributionCableAttenuation = 20.0;
        NetworkInputs.AntennaCableAttenuation = 10.0;
        NetworkInputs.CombinerLoss = 3.5;
    }
};

TEST_F(HeadEndInput, ChannelLevelIsAntennaLessCableAndCombinerPlusGains) {
    // Ten metres lose 20/100 × √(474/200) × 1.1 × 10 = 3.387 dB, which leaves 66.613. The second
    // row adds 20 and takes off 3.5. At 200 MHz the loss is 2.2 dB, just below it 2.0.
    const InputCase cases[] = {
        {"474 MHz, 10 m, nothing ticked", 474.0, 70.0, false, false, false, false, 66.61314, 1e-5},
        {"with combiner and preamplifier", 474.0, 70.0, true, false, true, false, 83.11314, 1e-5},
        {"converter gain, cable at the received frequency", 474.0, 70.0, false, true, false, false,
         66.61314 + 7.0, 1e-5},
        {"antenna cable of its own", 474.0, 70.0, false, false, false, true, 70.0 - 1.6934285,
         1e-6},
        {"factor 1.1 from 200 MHz", 200.0, 70.0, false, false, false, false, 67.8, 1e-12},
        {"factor 1.0 just below", 199.99, 70.0, false, false, false, false, 68.00005, 1e-6},
        {"1.0 MHz is no channel", 1.0, 70.0, true, true, true, false, 0.0, 0.0},
    };
    for (const InputCase& c : cases) {
        SetChannel(3, c.frequency, c.level, 10.0);
        ChannelInputs[3].PreampGain = 20.0;
        ChannelInputs[3].ConverterGain = 7.0;
        ChannelInputs[3].ConvertedFrequency = 186.0;
        SetOptions(3, c.preamp, c.convert, c.combiner);
        Form1->Frame31->CheckBox1->SetChecked(c.antennaCable);
        HeadEndInputLevels[3] = 0.0;
        ComputeHeadEndInputLevels();
        EXPECT_NEAR(HeadEndInputLevels[3], c.expected, c.tolerance) << c.name;
        EXPECT_EQ(CableAttenuation200, c.antennaCable ? 10.0 : 20.0) << c.name;
    }
}

TEST_F(HeadEndInput, FmLevelIsTakenAt98MHz) {
    // At 98 MHz the root is √0.49 = 0.7, so 10 m lose 1.4 dB: 60 − 1.4 = 58.6, and + 15 − 3.5
    // gives 70.1. The frequency column is not used here.
    const InputCase cases[] = {
        {"preamplifier and combiner", 0, 60.0, true, false, true, false, 70.1, 1e-12},
        {"nothing ticked", 0, 60.0, false, false, false, false, 58.6, 1e-12},
        {"1.0 dBµV is no band", 0, 1.0, true, false, true, false, 0.0, 0.0},
    };
    for (const InputCase& c : cases) {
        SetFm(c.level, 10.0);
        FmInput.PreampGain = 15.0;
        FmFrame()->CheckBox1->SetChecked(c.preamp);
        FmFrame()->CheckBox3->SetChecked(c.combiner);
        HeadEndInputLevels[10] = 0.0;
        ComputeHeadEndInputLevels();
        EXPECT_NEAR(HeadEndInputLevels[10], c.expected, c.tolerance) << c.name;
    }
}

TEST_F(HeadEndInput, NothingInUseLeavesEverySlotAtZeroButChoosesTheCable) {
    Form1->Frame31->CheckBox1->SetChecked(true);
    // A level of 1.0 counts as no FM band.
    SetFm(1.0, 10.0);
    CalculateDesign();
    for (double level : HeadEndInputLevels)
        EXPECT_EQ(level, 0.0);
    EXPECT_EQ(CableAttenuation200, 10.0);
    EXPECT_TRUE(OutletAttenuations.empty());
    EXPECT_TRUE(OutletLevels.empty());
    for (int start : ChannelStartIndex)
        EXPECT_EQ(start, 0);
}

}  // namespace
