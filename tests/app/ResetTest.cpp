/*
 * Checks which globals ResetDesign clears and which it leaves alone. FillDesignState first gives
 * them non-zero values, so that a zero found afterwards can only come from the reset. One test
 * covers the cleared state and the other what survives, and a new design global belongs in the
 * filler and in one of the two.
 */
#include "AppFixture.h"

#include "pages/ChannelPlan.h"
#include "pages/Frame1.h"

namespace {

// Every global of the design state set to a recognisable non-zero value.
void FillDesignState() {
    WizardStep = 3;
    InputError = 1;
    ChannelError = 2;
    OpenedFromFile = 1;
    BranchCount = 7;
    SavedBranchIndex = 4;
    std::fill(std::begin(OutletsPerBranch), std::end(OutletsPerBranch), 5);
    std::fill(std::begin(StarDistance), std::end(StarDistance), 12.5);
    // Fills the two-dimensional table as one run from its first element. The count has to match
    // the table's total size, or the fill would stop short or write past the end.
    std::fill(&OutletGap[0][0], &OutletGap[0][0] + 90, 3.0);
    // The values go to the members by position, so reordering the struct would shift them without
    // a compile error.
    NetworkInputs = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
    TvAmplifier = {30, 5, 110, 20};
    FmAmplifier = {25, 6, 100, 15};
    for (ChannelInput& c : ChannelInputs)
        c = {474, 70, 20, 482, 10, 100, 20, 3, 0};
    FmInput = {60, 20, 15, 4};
    std::fill(&DemuxProgramFrequencies[0][0], &DemuxProgramFrequencies[0][0] + 60, 175.25);
    std::fill(std::begin(DemuxOutputLevels), std::end(DemuxOutputLevels), 90.0);
    ChartItemCount = 3;
    std::fill(std::begin(ChartChannelItem), std::end(ChartChannelItem), 2);
    CableLineAxis = CableLineCursor = CableLineEnd = CableLineStart = CableSegmentIndex = 9;
    ResultMinAmpGain = 33;
    ResultBoxTop = 400;
    ResultSlot = 4;
    DemuxProgramCount = 6;
    ChannelNumber = 21;
    ChannelFrequency = 474;
}

// Takes the array by reference so that its length is deduced. For a two-dimensional table the
// caller passes one row at a time.
template <class T, std::size_t N>
bool AllZero(const T (&a)[N]) {
    return std::all_of(std::begin(a), std::end(a), [](const T& v) { return v == T{}; });
}

TEST_F(AppTest, ResetZeroesTheCountersAndTheStoredTables) {
    FillDesignState();
    Form1->Frame11->StarButton->SetChecked(true);
    ResetDesign();
    EXPECT_TRUE(Form1->Frame11->VerticalButton->Checked());
    // The braced list needs a single common type, so only int counters stand here. A failure
    // prints the value but not which counter held it.
    for (int v : {WizardStep, InputError, ChannelError, BranchCount, SavedBranchIndex,
                  ChartItemCount, CableLineAxis, CableLineCursor, CableLineEnd, CableLineStart,
                  CableSegmentIndex, ResultBoxTop, ResultSlot, DemuxProgramCount})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(ResultMinAmpGain, 0.0);
    EXPECT_TRUE(AllZero(StarDistance));
    EXPECT_TRUE(AllZero(OutletsPerBranch));
    EXPECT_TRUE(AllZero(OutletGap[0]) && AllZero(OutletGap[9]));
    EXPECT_TRUE(AllZero(NetworkInputs.SplitterToFirstOutletDistance));
    EXPECT_EQ(NetworkInputs.CombinerLoss, 0.0);
    EXPECT_EQ(NetworkInputs.TerminalOutletLoss, 0.0);
    // The filled values are positive, so a member left uncleared keeps the sum above zero and
    // nothing can cancel out.
    EXPECT_EQ(TvAmplifier.Gain + TvAmplifier.GainRange + FmAmplifier.MaxOutputLevel, 0.0);
    for (const ChannelInput& c : ChannelInputs)
        EXPECT_EQ(c.Frequency + c.AntennaLevel + c.PreampGain + c.ConvertedFrequency, 0.0);
    EXPECT_EQ(FmInput.AntennaLevel + FmInput.PreampNoiseFigure, 0.0);
    EXPECT_TRUE(AllZero(DemuxProgramFrequencies[3]));
    EXPECT_TRUE(AllZero(DemuxOutputLevels));
}

// ChartItemCount is cleared by the reset, yet the ChartChannelItem table keeps its contents, as do
// the current channel and the opened-from-file flag.
TEST_F(AppTest, ResetKeepsWhatBelongsToTheRun) {
    FillDesignState();
    ResetDesign();
    EXPECT_EQ(OpenedFromFile, 1);
    EXPECT_EQ(ChartChannelItem[10], 2);
    EXPECT_EQ(ChannelNumber, 21);
    EXPECT_EQ(ChannelFrequency, 474.0);
    for (int i = 0; i < 6; ++i)
        EXPECT_NE(WizardPages[i], nullptr);
}

}  // namespace
