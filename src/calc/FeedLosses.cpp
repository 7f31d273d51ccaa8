// Feed losses of the three branched networks: the loss from the head-end output to the
// first outlet of branch CalcBranchIndex out of CalcBranchCount. Each network is fixed
// by its branch count; a path rule tells how often each loss lies on the way.
#include "calc/Vypocet.h"

#include "app/DesignState.h"

#include <algorithm>

namespace {

// How many times each loss of the network lies on the path to one branch.
struct FeedPath {
    int m1;   // SplitterLoss1
    int m2a;  // SplitterLoss2a
    int m2b;  // SplitterLoss2b
    int ms;   // spans of SplitterSpacing
};

using PathRule = FeedPath (*)(int branches, int branch);

// Both risers split at their base into two sides; side 1 takes the larger half.
struct RiserSide {
    bool first;
    int size;
    int position;  // of the branch within its side, from the base splitter's numbering
};

RiserSide SideOf(int branches, int branch) {
    const int firstSize = (branches + 1) / 2;
    if (branch < firstSize)
        return {true, firstSize, branch};
    return {false, branches - firstSize, branch - firstSize};
}

// Riser with taps: each side runs through its taps to an end splitter that feeds its two
// outermost branches. Side 1 counts its taps from the far end, side 2 from the base.
FeedPath VerticalPath(int branches, int branch) {
    const RiserSide side = SideOf(branches, branch);
    if (side.size == 1)
        return {1, 0, 0, 0};
    const bool onEndSplitter = side.first ? side.position <= 1 : side.position >= side.size - 2;
    if (onEndSplitter)
        return {2, side.size - 2, 0, side.size - 1};
    const int tap = side.first ? side.size - side.position : side.position + 1;
    return {1, tap - 1, 1, tap};
}

// Riser with splitters: a side of two or three hangs on one side splitter, a side of
// four or five on a two-way side splitter and two outer splitters.
FeedPath Vertical2Path(int branches, int branch) {
    const RiserSide side = SideOf(branches, branch);
    switch (side.size) {
    case 1: return {1, 0, 0, 0};
    case 2: return {2, 0, 0, 1};
    case 3: return {1, 1, 0, 1};
    case 4:
        // Seven branches are wired with the three-way loss on side 1's outer splitters.
        if (branches == 7 && side.first)
            return {2, 1, 0, 2};
        return {3, 0, 0, 2};
    default: {
        // Five: the three-way outer splitter feeds side 1's first three, side 2's last three.
        const bool threeWay = side.first ? side.position < 3 : side.position >= 2;
        return threeWay ? FeedPath{2, 1, 0, 2} : FeedPath{3, 0, 0, 2};
    }
    }
}

// Horizontal trunk: splitter j feeds branches 2j - 2 and 2j - 1 and passes the trunk on
// through its three-way port; the last one also takes the odd branch out.
FeedPath HorizontalPath(int branches, int branch) {
    if (branches <= 3)
        return {1, 0, 0, 0};
    const int splitters = branches / 2;
    const int j = std::min(branch / 2 + 1, splitters);
    if (j == splitters && branches % 2 == 0)
        return {1, j - 1, 0, j - 1};
    return {0, j, 0, j - 1};
}

// A loss that is not on the path is left out rather than multiplied by zero, so that it
// has no effect whatever it holds.
double AddLoss(double sum, int times, double loss) { return times == 0 ? sum : sum + times * loss; }

void ComputeFeedLoss(PathRule rule) {
    const int n = CalcBranchCount;
    const int b = CalcBranchIndex;
    if (n < 1 || n > 10 || b < 0 || b >= n)
        return;
    const double a = CableAttenuationPerMetre;
    const NetworkInput& net = NetworkInputs;
    double loss = a * net.HeadEndToSplitterDistance;
    if (n == 1) {
        BranchFeedLoss = loss;
        return;
    }
    const FeedPath path = rule(n, b);
    loss = AddLoss(loss, path.m1, net.SplitterLoss1);
    loss = AddLoss(loss, path.m2a, net.SplitterLoss2a);
    loss = AddLoss(loss, path.m2b, net.SplitterLoss2b);
    if (path.ms != 0)
        loss = loss + path.ms * a * net.SplitterSpacing;
    BranchFeedLoss = loss + a * net.SplitterToFirstOutletDistance[b];
}

}  // namespace

void ComputeFeedLossVertical() { ComputeFeedLoss(VerticalPath); }

void ComputeFeedLossVertical2() { ComputeFeedLoss(Vertical2Path); }

void ComputeFeedLossHorizontal() { ComputeFeedLoss(HorizontalPath); }
