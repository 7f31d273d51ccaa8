/*
 * Defines the globals of the signal calculation and runs it from start to finish. CalculateDesign
 * clears the last run, has the head-end levels computed and starts the outlet passes of the
 * checked topology. The passes append to OutletAttenuations and end in EvaluateOutlets, so
 * routines hand values on through globals, and their order matters. The CheckedRead wrappers give
 * indexed access to the finished tables.
 */
#include "calc/Vypocet.h"

#include "app/StartValues.h"
#include "calc/PageOptions.h"
#include "calc/ResultDisplayState.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

std::vector<double> OutletAttenuations;
std::vector<double> OutletLevels;
std::vector<double> OutletCarrierToNoise;

int ChannelStartIndex[11];
double HeadEndInputLevels[11];
double AmplifierGains[11];

double MaxOutletLevel[61];
double MinOutletLevel[61];
double MaxCarrierToNoise[61];
double MinCarrierToNoise[61];

double EvalFrequency;
double CableAttenuation200;
double CableAttenuationPerMetre;
double CableFrequencyFactor;
double StageNoiseFactors[7];
double StageGains[6];
int CascadeStageCount;
double CascadeNoiseFactor;

int CalcDemuxIndex;
int CalcBranchIndex;
int CalcBranchCount;
int CalcOutletCount;
int CalcOutletIndex;
double BranchOutletGaps[9];
double OutletChainLoss[10];
double BranchFeedLoss;
int StarOutletIndex;
double StarOutletLoss;

int OutletEntryCount;
int ChannelRangeEnd;
double RequiredGain;
double RequiredGainHighBand;
double BandFrequency;
double InputVoltage;
double CarrierToNoise;
double MinimumGainOutputLevel;
double MinimumGainFarLevel;
int UsedProgrammeCount;
int ProgrammeBlockLength;
int ProgrammeBlockStart;
int ProgrammeBlockEnd;
int AmplifierOverload;

// Unlike the clear before each run, this also covers the three outlet tables and
// ColumnSignalClass. A global added to the calculation has to be listed here, and in one of the
// Clear routines below if it must not outlive a run.
void ResetCalculationState() {
    ResetToStart(OutletAttenuations, OutletLevels, OutletCarrierToNoise);
    ResetToStart(ChannelStartIndex, HeadEndInputLevels, AmplifierGains);
    ResetToStart(MaxOutletLevel, MinOutletLevel, MaxCarrierToNoise, MinCarrierToNoise);
    ResetToStart(EvalFrequency, CableAttenuation200, CableAttenuationPerMetre, CableFrequencyFactor,
                 StageNoiseFactors, StageGains, CascadeStageCount, CascadeNoiseFactor);
    ResetToStart(CalcDemuxIndex, CalcBranchIndex, CalcBranchCount, CalcOutletCount, CalcOutletIndex,
                 BranchOutletGaps, OutletChainLoss, BranchFeedLoss, StarOutletIndex,
                 StarOutletLoss);
    ResetToStart(OutletEntryCount, ChannelRangeEnd, RequiredGain, RequiredGainHighBand,
                 BandFrequency, InputVoltage, CarrierToNoise, MinimumGainOutputLevel,
                 MinimumGainFarLevel, UsedProgrammeCount, ProgrammeBlockLength, ProgrammeBlockStart,
                 ProgrammeBlockEnd, AmplifierOverload);
    ResetToStart(LimitCheckLevel, LimitCheckCn, LimitCheckClass, LevelOutOfLimits, CnBelowLimit);
    ResetToStart(ChannelResultItem, ResultRowValues, ResultRowNumber, ColumnSignalClass,
                 ResultColumnCount, SelectedBranchStart, SelectedBranchIndex, ResultEntryIndex,
                 ResultColumnSlot, HeaderColumnIndex);
}

namespace {

// Takes the array by reference so that its length is deduced and the whole of it is filled; a
// plain pointer would not compile.
template <class T, std::size_t N>
void Zero(T (&values)[N]) {
    std::fill(std::begin(values), std::end(values), T{});
}

// The passes write ChannelStartIndex just for channels that are present, so this zero is what an
// absent one keeps. The first present channel also starts at 0, so presence has to be tested with
// ChannelPresent, not by the index.
void ClearResults() {
    Zero(HeadEndInputLevels);
    Zero(AmplifierGains);
    Zero(ChannelStartIndex);
    Zero(MaxOutletLevel);
    Zero(MinOutletLevel);
    Zero(MaxCarrierToNoise);
    Zero(MinCarrierToNoise);
}

// CascadeStageCount counts stages minus two, so 0 stands for a cascade of two stages, not for an
// empty one.
void ClearCascade() {
    EvalFrequency = 0.0;
    CableAttenuation200 = 0.0;
    CableAttenuationPerMetre = 0.0;
    CableFrequencyFactor = 0.0;
    Zero(StageNoiseFactors);
    Zero(StageGains);
    CascadeStageCount = 0;
    CascadeNoiseFactor = 0.0;
}

// CopyBranchGaps overwrites just the gaps a branch has, for example 3 for 4 outlets, so the later
// elements would otherwise still hold gaps of an earlier run.
void ClearPassState() {
    CalcDemuxIndex = 0;
    CalcBranchIndex = 0;
    CalcBranchCount = 0;
    CalcOutletCount = 0;
    CalcOutletIndex = 0;
    Zero(BranchOutletGaps);
    Zero(OutletChainLoss);
    BranchFeedLoss = 0.0;
    StarOutletIndex = 0;
    StarOutletLoss = 0.0;
}

void ClearEvaluationState() {
    OutletEntryCount = 0;
    ChannelRangeEnd = 0;
    RequiredGain = 0.0;
    RequiredGainHighBand = 0.0;
    BandFrequency = 0.0;
    InputVoltage = 0.0;
    CarrierToNoise = 0.0;
    MinimumGainOutputLevel = 0.0;
    MinimumGainFarLevel = 0.0;
    UsedProgrammeCount = 0;
    ProgrammeBlockLength = 0;
    ProgrammeBlockStart = 0;
    ProgrammeBlockEnd = 0;
    AmplifierOverload = 0;
}

// Class 0 is scDvbt, a real class and not "none": CheckSignalLimits called on these cleared inputs
// would compare 0 with 45 and 35 and raise both flags.
void ClearLimitCheck() {
    LimitCheckLevel = 0.0;
    LimitCheckCn = 0.0;
    LimitCheckClass = 0;
    LevelOutOfLimits = 0;
    CnBelowLimit = 0;
}

void ClearCalculationState() {
    ClearResults();
    ClearCascade();
    ClearPassState();
    ClearEvaluationState();
    ClearLimitCheck();
    ClearDetailedResultsState();
}

// Emptied without giving back their storage: the next run fills them again.
void EmptyOutletTables() {
    OutletAttenuations.clear();
    OutletLevels.clear();
    OutletCarrierToNoise.clear();
}

// The index is tested before use because operator[] does not check it. With 30 entries 0 to 29 are
// accepted and 30 throws; an empty table throws for every index.
double CheckedRead(const std::vector<double>& table, int index) {
    if (index < 0 || index >= static_cast<int>(table.size()))
        throw std::out_of_range("vector");
    return table[index];
}

}  // namespace

void CalculateDesign() {
    ClearCalculationState();
    ComputeHeadEndInputLevels();
    // The passes append with push_back and take the table size as a channel's start index, so
    // entries left from the last run would shift every index.
    EmptyOutletTables();
    TFrame1* topology = Form1->Frame11;
    if (topology->VerticalButton->Checked() || topology->HorizontalButton->Checked())
        CalculateBranchedNetwork();
    if (topology->StarButton->Checked())
        CalculateStarNetwork();
    // Vertical2 shares the branched passes; ComputeTopologyFeedLoss reads the same buttons again
    // for each branch to choose the feed loss routine.
    if (topology->Vertical2Button->Checked())
        CalculateBranchedNetwork();
}

double OutletAttenuationAt(int index) { return CheckedRead(OutletAttenuations, index); }

double OutletLevelAt(int index) { return CheckedRead(OutletLevels, index); }

double OutletCarrierToNoiseAt(int index) { return CheckedRead(OutletCarrierToNoise, index); }
