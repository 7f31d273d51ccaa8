// Losses of the passive network: the outlet chain of one branch and the feed loss of
// each branch in the three branched networks.
#include "calc/Vypocet.h"

#include "app/DesignState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// Losses that cannot mix: each decimal digit of a loss counts one term.
void UseDigitLosses() {
    NetworkInputs = {};
    NetworkInputs.ThroughOutletLoss = 1.0;
    NetworkInputs.ThroughOutletTapLoss = 10.0;
    NetworkInputs.TerminalOutletLoss = 100.0;
}

// 50 MHz on a cable of 200 dB/100 m: exactly 1 dB per metre.
void UseOneDecibelPerMetre() {
    EvalFrequency = 50.0;
    CableAttenuation200 = 200.0;
}

// The gaps grow by 1000 m each, so the cable part of a sum tells which gaps were added: 1000,
// 3000, 6000 and so on. All nine are filled whatever the count, so a routine that reads one gap
// too many gives a visibly wrong sum.
void LoadGaps(int outlets) {
    for (int j = 0; j < 9; ++j)
        BranchOutletGaps[j] = 1000.0 * (j + 1);
    CalcOutletCount = outlets;
}

struct ChainCase {
    int outlets;
    std::vector<double> slots;
};

TEST(OutletChain, EachOutletAddsItsGapsThroughLossesAndSocket) {
    // Slot i holds the first i gaps, i through losses of 1 and the outlet's own socket: 10 for a
    // tap, 100 for the last outlet. With four outlets slot 2 is 3000 + 2 + 10 = 3012 and slot 3 is
    // 6000 + 3 + 100 = 6103. A single outlet has just the terminal loss.
    const ChainCase cases[] = {
        {1, {100}},
        {2, {10, 1101}},
        {3, {10, 1011, 3102}},
        {4, {10, 1011, 3012, 6103}},
        {10, {10, 1011, 3012, 6013, 10014, 15015, 21016, 28017, 36018, 45109}},
    };
    UseDigitLosses();
    for (const ChainCase& c : cases) {
        UseOneDecibelPerMetre();
        LoadGaps(c.outlets);
        ComputeOutletChainLosses();
        // The thousands in the slots are metres turned into decibels one to one, so the comparison
        // makes sense only if this holds.
        ASSERT_DOUBLE_EQ(CableAttenuationPerMetre, 1.0);
        for (std::size_t i = 0; i < c.slots.size(); ++i)
            EXPECT_DOUBLE_EQ(OutletChainLoss[i], c.slots[i]) << c.outlets << " outlets, slot " << i;
    }
}

TEST(OutletChain, CountOutsideOneToTenWritesNoSlotButRefreshesTheCable) {
    UseDigitLosses();
    for (int outlets : {0, 11, -3}) {
        // No loss in this test can be −1, so a slot that still holds it was not written.
        std::fill(std::begin(OutletChainLoss), std::end(OutletChainLoss), -1.0);
        // 10/100 × √(800/200) × 1.1 = 0.22 dB per metre. The value is refreshed even though the
        // count is refused, so it must not be taken as a sign that the slots are valid.
        EvalFrequency = 800.0;
        CableAttenuation200 = 10.0;
        LoadGaps(outlets);
        ComputeOutletChainLosses();
        EXPECT_DOUBLE_EQ(CableAttenuationPerMetre, 0.22) << outlets;
        for (double slot : OutletChainLoss)
            EXPECT_EQ(slot, -1.0) << outlets;
    }
}

// The routine does not clear the table, so after a shorter branch only the first CalcOutletCount
// slots belong to it. Slot 2 changes from 3012 to 3102, because the third outlet is now the
// terminal one, while slots 3 to 5 keep the values of the six-outlet branch.
TEST(OutletChain, ShorterBranchLeavesTheLongerOnesLaterSlots) {
    UseDigitLosses();
    UseOneDecibelPerMetre();
    LoadGaps(6);
    ComputeOutletChainLosses();
    const std::vector<double> first(std::begin(OutletChainLoss), std::end(OutletChainLoss));
    LoadGaps(3);
    ComputeOutletChainLosses();
    EXPECT_DOUBLE_EQ(OutletChainLoss[2], 3102);
    for (int i = 3; i < 6; ++i)
        EXPECT_EQ(OutletChainLoss[i], first[i]) << i;
}

// How often each loss lies on the path to branch b of N.
struct FeedRow {
    int n;
    int b;
    int m1;   // SplitterLoss1, 1 dB
    int m2a;  // SplitterLoss2a, 10 dB
    int m2b;  // SplitterLoss2b, 100 dB
    int ms;   // SplitterSpacing spans, 1000 dB each
};

// One row for each branch of each network size, 1 + 2 + … + 10 = 55. With ten branches the riser
// is symmetrical: branch b and branch 9 − b have the same route, and the middle pair, 4 and 5, has
// the shortest one.
const FeedRow kRiserWithTapsRows[55] = {
    {1, 0, 0, 0, 0, 0},  {2, 0, 1, 0, 0, 0},  {2, 1, 1, 0, 0, 0},  {3, 0, 2, 0, 0, 1},
    {3, 1, 2, 0, 0, 1},  {3, 2, 1, 0, 0, 0},  {4, 0, 2, 0, 0, 1},  {4, 1, 2, 0, 0, 1},
    {4, 2, 2, 0, 0, 1},  {4, 3, 2, 0, 0, 1},  {5, 0, 2, 1, 0, 2},  {5, 1, 2, 1, 0, 2},
    {5, 2, 1, 0, 1, 1},  {5, 3, 2, 0, 0, 1},  {5, 4, 2, 0, 0, 1},  {6, 0, 2, 1, 0, 2},
    {6, 1, 2, 1, 0, 2},  {6, 2, 1, 0, 1, 1},  {6, 3, 1, 0, 1, 1},  {6, 4, 2, 1, 0, 2},
    {6, 5, 2, 1, 0, 2},  {7, 0, 2, 2, 0, 3},  {7, 1, 2, 2, 0, 3},  {7, 2, 1, 1, 1, 2},
    {7, 3, 1, 0, 1, 1},  {7, 4, 1, 0, 1, 1},  {7, 5, 2, 1, 0, 2},  {7, 6, 2, 1, 0, 2},
    {8, 0, 2, 2, 0, 3},  {8, 1, 2, 2, 0, 3},  {8, 2, 1, 1, 1, 2},  {8, 3, 1, 0, 1, 1},
    {8, 4, 1, 0, 1, 1},  {8, 5, 1, 1, 1, 2},  {8, 6, 2, 2, 0, 3},  {8, 7, 2, 2, 0, 3},
    {9, 0, 2, 3, 0, 4},  {9, 1, 2, 3, 0, 4},  {9, 2, 1, 2, 1, 3},  {9, 3, 1, 1, 1, 2},
    {9, 4, 1, 0, 1, 1},  {9, 5, 1, 0, 1, 1},  {9, 6, 1, 1, 1, 2},  {9, 7, 2, 2, 0, 3},
    {9, 8, 2, 2, 0, 3},  {10, 0, 2, 3, 0, 4}, {10, 1, 2, 3, 0, 4}, {10, 2, 1, 2, 1, 3},
    {10, 3, 1, 1, 1, 2}, {10, 4, 1, 0, 1, 1}, {10, 5, 1, 0, 1, 1}, {10, 6, 1, 1, 1, 2},
    {10, 7, 1, 2, 1, 3}, {10, 8, 2, 3, 0, 4}, {10, 9, 2, 3, 0, 4},
};

// Here branches come in groups that share a route. With seven, branches 0 to 3 lie one span and
// one SplitterLoss1 further than 4 to 6; with eight, all routes are equal. SplitterLoss2b does not
// occur in this network.
const FeedRow kRiserWithSplittersRows[55] = {
    {1, 0, 0, 0, 0, 0},  {2, 0, 1, 0, 0, 0},  {2, 1, 1, 0, 0, 0},  {3, 0, 2, 0, 0, 1},
    {3, 1, 2, 0, 0, 1},  {3, 2, 1, 0, 0, 0},  {4, 0, 2, 0, 0, 1},  {4, 1, 2, 0, 0, 1},
    {4, 2, 2, 0, 0, 1},  {4, 3, 2, 0, 0, 1},  {5, 0, 1, 1, 0, 1},  {5, 1, 1, 1, 0, 1},
    {5, 2, 1, 1, 0, 1},  {5, 3, 2, 0, 0, 1},  {5, 4, 2, 0, 0, 1},  {6, 0, 1, 1, 0, 1},
    {6, 1, 1, 1, 0, 1},  {6, 2, 1, 1, 0, 1},  {6, 3, 1, 1, 0, 1},  {6, 4, 1, 1, 0, 1},
    {6, 5, 1, 1, 0, 1},  {7, 0, 2, 1, 0, 2},  {7, 1, 2, 1, 0, 2},  {7, 2, 2, 1, 0, 2},
    {7, 3, 2, 1, 0, 2},  {7, 4, 1, 1, 0, 1},  {7, 5, 1, 1, 0, 1},  {7, 6, 1, 1, 0, 1},
    {8, 0, 3, 0, 0, 2},  {8, 1, 3, 0, 0, 2},  {8, 2, 3, 0, 0, 2},  {8, 3, 3, 0, 0, 2},
    {8, 4, 3, 0, 0, 2},  {8, 5, 3, 0, 0, 2},  {8, 6, 3, 0, 0, 2},  {8, 7, 3, 0, 0, 2},
    {9, 0, 2, 1, 0, 2},  {9, 1, 2, 1, 0, 2},  {9, 2, 2, 1, 0, 2},  {9, 3, 3, 0, 0, 2},
    {9, 4, 3, 0, 0, 2},  {9, 5, 3, 0, 0, 2},  {9, 6, 3, 0, 0, 2},  {9, 7, 3, 0, 0, 2},
    {9, 8, 3, 0, 0, 2},  {10, 0, 2, 1, 0, 2}, {10, 1, 2, 1, 0, 2}, {10, 2, 2, 1, 0, 2},
    {10, 3, 3, 0, 0, 2}, {10, 4, 3, 0, 0, 2}, {10, 5, 3, 0, 0, 2}, {10, 6, 3, 0, 0, 2},
    {10, 7, 2, 1, 0, 2}, {10, 8, 2, 1, 0, 2}, {10, 9, 2, 1, 0, 2},
};

// The routes grow from branch 0 outwards, one span and one SplitterLoss2a for each further pair.
// From four branches up, an even count ends in a pair with one extra SplitterLoss1, and an odd
// count ends in three branches with the same route.
const FeedRow kHorizontalRows[55] = {
    {1, 0, 0, 0, 0, 0},  {2, 0, 1, 0, 0, 0},  {2, 1, 1, 0, 0, 0},  {3, 0, 1, 0, 0, 0},
    {3, 1, 1, 0, 0, 0},  {3, 2, 1, 0, 0, 0},  {4, 0, 0, 1, 0, 0},  {4, 1, 0, 1, 0, 0},
    {4, 2, 1, 1, 0, 1},  {4, 3, 1, 1, 0, 1},  {5, 0, 0, 1, 0, 0},  {5, 1, 0, 1, 0, 0},
    {5, 2, 0, 2, 0, 1},  {5, 3, 0, 2, 0, 1},  {5, 4, 0, 2, 0, 1},  {6, 0, 0, 1, 0, 0},
    {6, 1, 0, 1, 0, 0},  {6, 2, 0, 2, 0, 1},  {6, 3, 0, 2, 0, 1},  {6, 4, 1, 2, 0, 2},
    {6, 5, 1, 2, 0, 2},  {7, 0, 0, 1, 0, 0},  {7, 1, 0, 1, 0, 0},  {7, 2, 0, 2, 0, 1},
    {7, 3, 0, 2, 0, 1},  {7, 4, 0, 3, 0, 2},  {7, 5, 0, 3, 0, 2},  {7, 6, 0, 3, 0, 2},
    {8, 0, 0, 1, 0, 0},  {8, 1, 0, 1, 0, 0},  {8, 2, 0, 2, 0, 1},  {8, 3, 0, 2, 0, 1},
    {8, 4, 0, 3, 0, 2},  {8, 5, 0, 3, 0, 2},  {8, 6, 1, 3, 0, 3},  {8, 7, 1, 3, 0, 3},
    {9, 0, 0, 1, 0, 0},  {9, 1, 0, 1, 0, 0},  {9, 2, 0, 2, 0, 1},  {9, 3, 0, 2, 0, 1},
    {9, 4, 0, 3, 0, 2},  {9, 5, 0, 3, 0, 2},  {9, 6, 0, 4, 0, 3},  {9, 7, 0, 4, 0, 3},
    {9, 8, 0, 4, 0, 3},  {10, 0, 0, 1, 0, 0}, {10, 1, 0, 1, 0, 0}, {10, 2, 0, 2, 0, 1},
    {10, 3, 0, 2, 0, 1}, {10, 4, 0, 3, 0, 2}, {10, 5, 0, 3, 0, 2}, {10, 6, 0, 4, 0, 3},
    {10, 7, 0, 4, 0, 3}, {10, 8, 1, 4, 0, 4}, {10, 9, 1, 4, 0, 4},
};

// a = 0.5 dB/m; the head-end cable gives 10000 dB, branch b's own cable (b + 1) × 100000 dB.
void UseFeedInputs() {
    NetworkInputs = {};
    NetworkInputs.SplitterLoss1 = 1.0;
    NetworkInputs.SplitterLoss2a = 10.0;
    NetworkInputs.SplitterLoss2b = 100.0;
    NetworkInputs.SplitterSpacing = 2000.0;
    NetworkInputs.HeadEndToSplitterDistance = 20000.0;
    for (int b = 0; b < 10; ++b)
        NetworkInputs.SplitterToFirstOutletDistance[b] = (b + 1) * 200000.0;
    // The feed routines are given the attenuation per metre ready-made. At 0.5 dB/m the spacing of
    // 2000 m becomes the 1000 dB that one span counts for.
    CableAttenuationPerMetre = 0.5;
}

double ExpectedFeedLoss(const FeedRow& row) {
    // A lone branch gets no cable of its own in the sum. For five branches, row {5, 2, 1, 0, 1, 1}
    // gives 10000 + 1 + 100 + 1000 + 300000 = 311101, so each wrong term shows up in its own
    // digit.
    const double branchCable = row.n == 1 ? 0.0 : (row.b + 1) * 100000.0;
    return 10000.0 + row.m1 + 10.0 * row.m2a + 100.0 * row.m2b + 1000.0 * row.ms + branchCable;
}

using FeedRoutine = void (*)();

// Taking the array by reference with its size makes the compiler refuse a table that does not have
// 55 elements.
void CheckRows(const char* network, const FeedRow (&rows)[55], FeedRoutine routine) {
    UseFeedInputs();
    for (const FeedRow& row : rows) {
        // Reset for each row, because a routine that finds no matching route leaves the previous
        // branch's loss in place, and that could equal the expected one.
        BranchFeedLoss = -1.0;
        CalcBranchCount = row.n;
        CalcBranchIndex = row.b;
        routine();
        EXPECT_DOUBLE_EQ(BranchFeedLoss, ExpectedFeedLoss(row))
            << network << " N=" << row.n << " b=" << row.b;
    }
}

TEST(FeedLoss, RiserWithTapsRows) {
    CheckRows("riser with taps", kRiserWithTapsRows, ComputeFeedLossVertical);
}

TEST(FeedLoss, RiserWithSplittersRows) {
    CheckRows("riser with splitters", kRiserWithSplittersRows, ComputeFeedLossVertical2);
}

TEST(FeedLoss, HorizontalRows) {
    CheckRows("horizontal", kHorizontalRows, ComputeFeedLossHorizontal);
}

TEST(FeedLoss, BranchOutsideTheTableKeepsTheLastValue) {
    struct Outside {
        int n;
        int b;
    };
    // Counts below 1 and above 10, and indexes just past either end of a four-branch network. The
    // routines report nothing in these cases, so a caller that does not check the range goes on
    // with the loss of the branch before.
    const Outside cases[] = {{0, 0}, {11, 0}, {11, 10}, {4, 4}, {4, -1}, {-2, 0}};
    const FeedRoutine routines[] = {ComputeFeedLossVertical, ComputeFeedLossVertical2,
                                    ComputeFeedLossHorizontal};
    UseFeedInputs();
    for (FeedRoutine routine : routines) {
        for (const Outside& c : cases) {
            BranchFeedLoss = 42.0;
            CalcBranchCount = c.n;
            CalcBranchIndex = c.b;
            routine();
            EXPECT_EQ(BranchFeedLoss, 42.0) << "N=" << c.n << " b=" << c.b;
        }
    }
}

}  // namespace
