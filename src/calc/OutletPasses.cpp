// The outlet passes: one pass per distributed channel, used programme and FM band,
// each appending the loss from the head-end output to every outlet.
#include "calc/PageOptions.h"
#include "calc/Vypocet.h"

using namespace calc;

namespace {

constexpr int kMaxBranches = 10;
constexpr int kMaxOutletsPerBranch = 10;
constexpr int kMaxStarOutlets = 25;

int TableSize() { return static_cast<int>(OutletAttenuations.size()); }

void CopyBranchGaps(int branch, int outlets) {
    if (outlets < 1 || outlets > kMaxOutletsPerBranch)
        return;
    for (int j = 0; j <= outlets - 2; ++j)
        BranchOutletGaps[j] = OutletGap[branch][j];
}

void ComputeTopologyFeedLoss() {
    if (Form1->Frame11->VerticalButton->Checked())
        ComputeFeedLossVertical();
    if (Form1->Frame11->Vertical2Button->Checked())
        ComputeFeedLossVertical2();
    if (Form1->Frame11->HorizontalButton->Checked())
        ComputeFeedLossHorizontal();
}

// A branch count beyond the tables (a design file opened mid-wizard) gives no entries.
void RunBranchedPass() {
    if (BranchCount < 1 || BranchCount > kMaxBranches)
        return;
    for (CalcBranchIndex = 0; CalcBranchIndex < BranchCount; ++CalcBranchIndex) {
        const int outlets = OutletsPerBranch[CalcBranchIndex];
        CalcOutletCount = outlets;
        CopyBranchGaps(CalcBranchIndex, outlets);
        CalcOutletIndex = outlets;
        ComputeOutletChainLosses();
        CalcBranchCount = BranchCount;
        ComputeTopologyFeedLoss();
        AppendOutletLosses();
    }
}

using PassRoutine = void (*)();

void RunChannelPasses(int k, PassRoutine runPass) {
    ChannelStartIndex[k] = TableSize();
    if (DirectDistribution(k)) {
        EvalFrequency = ChannelBandFrequency(k);
        runPass();
    }
    if (DemultiplexedDistribution(k)) {
        for (CalcDemuxIndex = 0; CalcDemuxIndex < 6; ++CalcDemuxIndex) {
            if (!ProgrammeUsed(k, CalcDemuxIndex))
                continue;
            EvalFrequency = DemuxProgramFrequencies[k][CalcDemuxIndex];
            runPass();
        }
    }
}

// Both topologies' passes walk the channels and the FM band alike and differ only in
// what one pass appends.
void RunAllPasses(PassRoutine runPass) {
    const double antennaPathCable = CableAttenuation200;
    CableAttenuation200 = NetworkInputs.DistributionCableAttenuation;
    for (int k = 0; k < 10; ++k) {
        if (ChannelPresent(k))
            RunChannelPasses(k, runPass);
    }
    if (FmPresent()) {
        ChannelStartIndex[10] = TableSize();
        EvalFrequency = FmFrequency;
        runPass();
    }
    CableAttenuation200 = antennaPathCable;
    EvaluateOutlets();
}

}  // namespace

void CalculateBranchedNetwork() { RunAllPasses(RunBranchedPass); }

void CalculateStarNetwork() { RunAllPasses(AppendStarOutletLosses); }

void AppendOutletLosses() {
    if (CalcOutletIndex < 1 || CalcOutletIndex > kMaxOutletsPerBranch)
        return;
    for (int i = 0; i < CalcOutletIndex; ++i)
        OutletAttenuations.push_back(OutletChainLoss[i] + BranchFeedLoss);
}

void AppendStarOutletLosses() {
    ComputeCableAttenuation();
    if (BranchCount < 1 || BranchCount > kMaxStarOutlets)
        return;
    for (StarOutletIndex = 0; StarOutletIndex < BranchCount; ++StarOutletIndex) {
        StarOutletLoss = CableAttenuationPerMetre * StarDistance[StarOutletIndex];
        StarOutletLoss = StarOutletLoss + NetworkInputs.TerminalOutletLoss;
        // The star's one splitter exists only from two outlets on.
        if (BranchCount >= 2)
            StarOutletLoss = StarOutletLoss + NetworkInputs.SplitterLoss1;
        OutletAttenuations.push_back(StarOutletLoss);
    }
}
