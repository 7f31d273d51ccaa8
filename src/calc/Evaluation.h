#pragma once
// The rules the three head-end blocks of EvaluateOutlets share.
#include "app/DesignState.h"

namespace calc {

constexpr double kTvTargetLevel = 45.0;  // dBµV wanted at the farthest outlet
constexpr double kFmTargetLevel = 50.0;
constexpr double kTvNoiseVoltage = 1.5e-6;  // V, reference noise voltage
constexpr double kFmNoiseVoltage = 2.36e-6;

// The head-end blocks, run by EvaluateOutlets for the type chosen on page 4.
void RunSelectiveHeadEnd();
void RunWidebandHeadEnd();
void RunHouseHeadEnd();

void CountOutletEntries();
void AddCombinerLossToEntries();

// ChannelRangeEnd := the end of present channel k's entries: the start of the next
// present slot (the FM band last), else the end of the table.
void FindChannelRangeEnd(int k);

// MaxOutletLevel[slot] := the least, MinOutletLevel[slot] := the greatest attenuation of
// the entries [begin, end); an empty run gives 10000.0 and 0.0.
void FindAttenuationExtremes(int slot, int begin, int end);
// Turns the attenuation extremes of a slot into the nearest and farthest outlet levels.
void TurnAttenuationExtremesIntoLevels(int slot, double inputLevel, double gain);
// MaxCarrierToNoise[slot], MinCarrierToNoise[slot] := the extremes of the C/N of the
// entries [begin, end); an empty run gives 0.0 and 10000.0.
void FindCarrierToNoiseExtremes(int slot, int begin, int end);

// The gain that brings the farthest outlet to the target level, within the amplifier's
// control range.
double RegulatedGain(const AmplifierInput& amplifier, bool fixedGain, double inputLevel,
                     double greatestAttenuation, double targetLevel);
// The wideband and house-amplifier gain for a required gain, with TvAmplifier.
double ClampedGain(double required);
// The gain of the house amplifier's section that serves channel k (0..9) by its band
// frequency, or the FM band (10).
double HouseSectionGain(int k);

void RaiseOverloadWhenAbove(double outputLevel, double maxOutputLevel);

// Noise stages ahead of the outlet; the distribution network's stage comes per entry.
// The amplifier stage is given as its linear noise factor and gain.
void SetUpChannelStages(int k, double amplifierNoiseFactor, double amplifierGain);
void SetUpFmStages(double amplifierNoiseFactor, double amplifierGain);
void SetUpAmplifierOnlyStages(double amplifierNoiseFactor, double amplifierGain);
// The C/N at an outlet whose network stage has this noise factor, for the received
// reference level; sets InputVoltage and CarrierToNoise.
double OutletCarrierToNoiseFor(double networkNoiseFactor, double referenceLevel,
                               double noiseVoltage);

// Appends the level and C/N of the entries [begin, end), with the stages set up.
void AppendEntryResults(int begin, int end, double inputLevel, double gain, double referenceLevel,
                        double noiseVoltage);

// The entries [begin, end) of a slot whose attenuation extremes are known: their levels
// and C/N, the slot's extremes, and the overload check of the amplifier that serves them.
void EvaluateRange(int slot, int begin, int end, double inputLevel, double gain,
                   double referenceLevel, double noiseVoltage, double maxOutputLevel);

// 10^(0.1 × figure): a noise factor or power gain from its value in dB.
double FromDecibels(double figure);

}  // namespace calc
