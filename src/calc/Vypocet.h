#pragma once
// The signal calculation: head-end input levels, the loss from the head-end to every
// outlet for the four topologies, the operating gains of the three kinds of head-end,
// and the level and C/N at every outlet with their extremes.
//
// The routines take no arguments and talk through the globals below, as the rest of
// the program expects; CalculateDesign is the only entry the wizard calls.
#include "calc/SignalLimits.h"

#include <vector>

// The FM band is always evaluated at this frequency, MHz.
constexpr double FmFrequency = 98.0;

// Outlet tables. Element i of the three belongs to the same outlet of the same pass:
// channels 0..9 in order, then the FM band; within a channel one pass per
// distribution (one, or one per used programme); within a pass branch after branch
// and outlet after outlet, or star outlet after star outlet.
extern std::vector<double> OutletAttenuations;    // dB, head-end output to outlet
extern std::vector<double> OutletLevels;          // dBµV
extern std::vector<double> OutletCarrierToNoise;  // dB

// First entry of channel k ([10]: the FM band); 0 for an absent slot.
extern int ChannelStartIndex[11];
// Level at the head-end amplifier input, dBµV, channel k and [10] the FM band.
extern double HeadEndInputLevels[11];
// Operating gains, dB, indexed by head-end type: selective [k] and [10] FM; wideband [0];
// house amplifier [0] low band, [1] high band, [2] FM.
extern double AmplifierGains[11];

// Summary slots: 6k + p for channel k and programme p (0 for a direct channel), 60 for
// the FM band. Max is the nearest outlet's value, Min the farthest's.
extern double MaxOutletLevel[61];
extern double MinOutletLevel[61];
extern double MaxCarrierToNoise[61];
extern double MinCarrierToNoise[61];

// Cable attenuation and noise cascade.
extern double EvalFrequency;             // MHz
extern double CableAttenuation200;       // dB per 100 m at 200 MHz
extern double CableAttenuationPerMetre;  // dB/m
extern double CableFrequencyFactor;
extern double StageNoiseFactors[7];
extern double StageGains[6];
extern int CascadeStageCount;  // stages minus two
extern double CascadeNoiseFactor;

// Working state of the outlet passes and the loss routines.
extern int CalcDemuxIndex;
extern int CalcBranchIndex;
extern int CalcBranchCount;
extern int CalcOutletCount;
extern int CalcOutletIndex;
extern double BranchOutletGaps[9];
extern double OutletChainLoss[10];
extern double BranchFeedLoss;
extern int StarOutletIndex;
extern double StarOutletLoss;

// Working values of the outlet evaluation.
extern int OutletEntryCount;
extern int ChannelRangeEnd;
extern double RequiredGain;
extern double RequiredGainHighBand;
extern double BandFrequency;
extern double InputVoltage;
extern double CarrierToNoise;
extern double MinimumGainOutputLevel;
extern double MinimumGainFarLevel;
extern int UsedProgrammeCount;
extern int ProgrammeBlockLength;
extern int ProgrammeBlockStart;
extern int ProgrammeBlockEnd;
extern int AmplifierOverload;

// Every global of the calculation (also those of SignalLimits.h and
// ResultDisplayState.h) back to its start value.
void ResetCalculationState();

// One run: clears the last run's results, then head-end levels, outlet passes and
// evaluation for the topology chosen on page 0.
void CalculateDesign();

void ComputeHeadEndInputLevels();
void CalculateBranchedNetwork();
void CalculateStarNetwork();
void AppendOutletLosses();
void AppendStarOutletLosses();
void ComputeOutletChainLosses();
void ComputeFeedLossVertical();
void ComputeFeedLossVertical2();
void ComputeFeedLossHorizontal();

// CableAttenuationPerMetre := the attenuation of CableAttenuation200 at EvalFrequency.
void ComputeCableAttenuation();
// CascadeNoiseFactor := the Friis sum of CascadeStageCount + 2 stages.
void ComputeCascadeNoiseFactor();

// Gains, outlet levels, C/N and summary slots of the head-end type chosen on page 4;
// warns once when an amplifier is driven above its maximum output level.
void EvaluateOutlets();

// The element of AmplifierGains that serves channel k (0..9) or the FM band (10) under
// the head-end type checked on page 4. A converted multiplex always goes with the
// wideband amplifier, whatever the type.
double OperatingGain(int k);

// Checked reads for the results window and the chart: an index outside the table
// raises std::out_of_range with the text "vector".
double OutletAttenuationAt(int index);
double OutletLevelAt(int index);
double OutletCarrierToNoiseAt(int index);
