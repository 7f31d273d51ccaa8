// Every calculation run starts the results window's working state afresh; the
// column classes are not part of it.
#include "CalcFixture.h"

#include "calc/ResultDisplayState.h"

#include <algorithm>
#include <iterator>

namespace {

TEST_F(CalcTest, EachRunClearsTheResultsWindowsWorkingState) {
    SetStar(2, 10.0, 10.0);
    SetChannel(1, 474.0, 60.0, 10.0);
    TvAmplifier = {40.0, 8.0, 110.0, 20.0};
    // Everything is first given a value other than zero, so the zeros found after the run must
    // have been written by it.
    std::fill(std::begin(ChannelResultItem), std::end(ChannelResultItem), 3);
    for (auto& column : ResultRowValues)
        column[0] = column[1] = 7.0;
    ResultRowNumber = 4;
    ResultColumnCount = 2;
    SelectedBranchStart = 5;
    SelectedBranchIndex = 6;
    ResultEntryIndex = 7;
    ResultColumnSlot = 8;
    HeaderColumnIndex = 2;
    // The exception: this class has to survive the run, so code that relies on a fresh state must
    // reset it separately.
    ColumnSignalClass[0] = 3;
    CalculateDesign();
    EXPECT_TRUE(std::all_of(std::begin(ChannelResultItem), std::end(ChannelResultItem),
                            [](int item) { return item == 0; }));
    for (const auto& column : ResultRowValues) {
        EXPECT_EQ(column[0], 0.0);
        EXPECT_EQ(column[1], 0.0);
    }
    EXPECT_EQ(ResultRowNumber, 0u);
    EXPECT_EQ(ResultColumnCount, 0);
    EXPECT_EQ(SelectedBranchStart, 0);
    EXPECT_EQ(SelectedBranchIndex, 0);
    EXPECT_EQ(ResultEntryIndex, 0);
    EXPECT_EQ(ResultColumnSlot, 0);
    EXPECT_EQ(HeaderColumnIndex, 0);
    EXPECT_EQ(ColumnSignalClass[0], 3);
    // Since a run does not clear the class, the test puts it back to 0 itself; otherwise the 3
    // would stay in the global for later tests.
    ColumnSignalClass[0] = 0;
}

}  // namespace
