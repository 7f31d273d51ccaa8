// Selective head-end: one regulated amplifier per channel (TvAmplifier data) and one
// for the FM band (FmAmplifier data).
#include "calc/Evaluation.h"
#include "calc/PageOptions.h"
#include "calc/Vypocet.h"

namespace calc {

namespace {

// A demultiplexed channel never reaches this head-end through the wizard; should one
// come, its entries are evaluated as a direct channel's so that the level and C/N
// tables keep one value per entry.
void EvaluateSelectiveChannel(int k) {
    const int slot = 6 * k;
    const double inputLevel = HeadEndInputLevels[k];
    FindChannelRangeEnd(k);
    const int begin = ChannelStartIndex[k];
    const int end = ChannelRangeEnd;
    FindAttenuationExtremes(slot, begin, end);
    AmplifierGains[k] =
        RegulatedGain(TvAmplifier, FixedTvGain(), inputLevel, MinOutletLevel[slot], kTvTargetLevel);
    const double gain = AmplifierGains[k];
    SetUpChannelStages(k, FromDecibels(TvAmplifier.NoiseFigure), FromDecibels(gain));
    EvaluateRange(slot, begin, end, inputLevel, gain, ChannelInputs[k].AntennaLevel,
                  kTvNoiseVoltage, TvAmplifier.MaxOutputLevel);
}

void EvaluateSelectiveFm() {
    const int slot = 60;
    const double inputLevel = HeadEndInputLevels[10];
    ChannelRangeEnd = OutletEntryCount;
    const int begin = ChannelStartIndex[10];
    const int end = ChannelRangeEnd;
    FindAttenuationExtremes(slot, begin, end);
    AmplifierGains[10] =
        RegulatedGain(FmAmplifier, FixedFmGain(), inputLevel, MinOutletLevel[slot], kFmTargetLevel);
    const double gain = AmplifierGains[10];
    SetUpFmStages(FromDecibels(FmAmplifier.NoiseFigure), FromDecibels(gain));
    EvaluateRange(slot, begin, end, inputLevel, gain, FmInput.AntennaLevel, kFmNoiseVoltage,
                  FmAmplifier.MaxOutputLevel);
}

}  // namespace

void RunSelectiveHeadEnd() {
    CountOutletEntries();
    AddCombinerLossToEntries();
    for (int k = 0; k < 10; ++k) {
        if (ChannelPresent(k))
            EvaluateSelectiveChannel(k);
    }
    if (FmPresent())
        EvaluateSelectiveFm();
}

}  // namespace calc
