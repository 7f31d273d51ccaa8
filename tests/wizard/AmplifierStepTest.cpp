// Reading the amplifier page: its field groups, the fields each head-end type
// needs, and no calculation on an incomplete page.
#include "WizardDriver.h"
#include "Messages.h"

#include "calc/Vypocet.h"

using namespace wiz;
using vcl::IsEnabledOwn;
using vcl::IsShown;

namespace {

// No test here enters this number, so a field that still holds it was not written.
constexpr double kOld = 99.0;

class AmplifierStep : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ReachChannelsPage();
        EnterDirectChannel(1, "21", "60", "10");
        Next();
        ASSERT_EQ(WizardStep, 4);
        // Marked only after the walk to page 4, so that whatever replaces the marks comes from the
        // steps of the test itself.
        TvAmplifier = {kOld, kOld, kOld, kOld};
        FmAmplifier = {kOld, kOld, kOld, kOld};
    }
    // Compares the whole list of messages and doesn't clear it, so it fits only the first refusal
    // in a test.
    void ExpectBackOnPage4WithoutResults() {
        EXPECT_EQ(WizardStep, 4);
        EXPECT_EQ(Informations(*dialogs), QStringList{kMissing});
        EXPECT_TRUE(OutletLevels.empty());
        EXPECT_FALSE(IsEnabledOwn(Form1->Button4));
    }
};

// Only the maximum level is empty. Gain and noise figure form a group with it and keep 99 although
// 40 and 8 were typed, while the control range and the combiner loss are stored on their own as 20
// and 2.
TEST_F(AmplifierStep, AnIncompleteAmplifierStoresNothingOfItsGroupAndRunsNoCalculation) {
    EnterTvAmplifier("40", "8", "", "20");
    Enter(Page4()->SlucovaciUtlumText, "2");
    Next();
    ExpectBackOnPage4WithoutResults();
    EXPECT_EQ(TvAmplifier.Gain, kOld);
    EXPECT_EQ(TvAmplifier.NoiseFigure, kOld);
    EXPECT_EQ(TvAmplifier.GainRange, 20.0);
    EXPECT_EQ(NetworkInputs.CombinerLoss, 2.0);

    Enter(Page4()->MaxUrovenText, "110");
    Next();
    EXPECT_EQ(WizardStep, 5);
    // The one message is still that of the first attempt; a second would mean that the completed
    // page was refused too.
    EXPECT_EQ(Informations(*dialogs).size(), 1u);
    EXPECT_EQ(TvAmplifier.Gain, 40.0);
    EXPECT_EQ(TvAmplifier.MaxOutputLevel, 110.0);
    EXPECT_FALSE(OutletLevels.empty());
    EXPECT_TRUE(IsEnabledOwn(Form1->Button4));
}

// The amplifier fields are complete, so the empty combiner loss is the only possible cause of the
// refusal.
TEST_F(AmplifierStep, AnEmptyCombinerLossStopsASelectiveHeadEnd) {
    EnterTvAmplifier("40", "8", "110", "20");
    Next();
    ExpectBackOnPage4WithoutResults();
}

TEST_F(AmplifierStep, AFixedGainNeedsNoControlRange) {
    // Has to come before the fields are filled, because EnterTvAmplifier looks at whether the
    // range field is visible.
    Tick(Page4()->CheckBox1, true);
    EnterTvAmplifier("40", "8", "110", "");
    Enter(Page4()->SlucovaciUtlumText, "2");
    Next();
    EXPECT_EQ(WizardStep, 5);
    EXPECT_EQ(TvAmplifier.GainRange, kOld);
}

// The house amplifier has no combiner: a loss typed for another head-end must not
// reach its calculation.
TEST_F(AmplifierStep, TheHouseAmplifierCalculatesWithoutACombinerLoss) {
    EnterTvAmplifier("40", "8", "110", "20");
    Enter(Page4()->SlucovaciUtlumText, "2");
    Next();
    // Makes sure a loss was really stored by the first run. Without this, the 0.0 at the end could
    // be a value that had been there all along.
    ASSERT_EQ(NetworkInputs.CombinerLoss, 2.0);
    Back();
    Pick(Page4()->RB3);
    ASSERT_FALSE(IsShown(Page4()->SlucovaciUtlumText));
    Next();
    EXPECT_EQ(WizardStep, 5);
    EXPECT_TRUE(Informations(*dialogs).isEmpty());
    EXPECT_EQ(NetworkInputs.CombinerLoss, 0.0);
}

// The FM amplifier is required and read exactly when the calculation uses the
// band with a selective head-end.
class FmAmplifierReading : public AmplifierStep,
                           public ::testing::WithParamInterface<FmAmplifierCase> {};

TEST_P(FmAmplifierReading, IsReadWhenTheCalculationUsesIt) {
    const FmAmplifierCase& c = GetParam();
    // The FM level belongs to the channels page, so the test goes back one page from where SetUp
    // stopped.
    Back();
    EnterFm(c.level, "10");
    Next();
    ASSERT_EQ(WizardStep, 4);
    if (!c.selective)
        Pick(Page4()->RB2);
    EnterTvAmplifier("40", "8", "110", "20");
    Enter(Page4()->SlucovaciUtlumText, "2");
    ASSERT_EQ(IsShown(Page4()->GroupBox3), c.used);
    Next();
    // An unused band lets the page pass with its FM fields empty, and the marked gain stays 99.
    if (!c.used) {
        EXPECT_EQ(WizardStep, 5);
        EXPECT_EQ(FmAmplifier.Gain, kOld);
        return;
    }
    // The first attempt is refused because the FM fields are empty; filling them alone must be
    // enough for the second.
    ExpectBackOnPage4WithoutResults();
    EnterFmAmplifier("30", "6", "100", "10");
    Next();
    EXPECT_EQ(WizardStep, 5);
    EXPECT_EQ(FmAmplifier.Gain, 30.0);
    EXPECT_EQ(FmAmplifier.NoiseFigure, 6.0);
    EXPECT_EQ(FmAmplifier.MaxOutputLevel, 100.0);
    EXPECT_EQ(FmAmplifier.GainRange, 10.0);
}

// The level is compared as a number and must exceed 1: "05" counts as 5 and "1,5" as 1.5, but "1"
// and "1,0" don't put the band in use. A level of 60 changes nothing when the head-end isn't
// selective.
INSTANTIATE_TEST_SUITE_P(Levels, FmAmplifierReading,
                         ::testing::Values(FmAmplifierCase{"05", true, true},
                                           FmAmplifierCase{"1,5", true, true},
                                           FmAmplifierCase{"1", true, false},
                                           FmAmplifierCase{"1,0", true, false},
                                           FmAmplifierCase{"60", false, false}));

}  // namespace
