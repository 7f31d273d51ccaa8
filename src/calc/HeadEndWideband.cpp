// Wideband head-end: one amplifier (TvAmplifier data) for every channel, every
// programme of a demultiplexed channel and the FM band, with one operating gain.
#include "calc/Evaluation.h"
#include "calc/PageOptions.h"
#include "calc/Vypocet.h"

namespace calc {

namespace {

void TakeNeed(double need) {
    if (need > RequiredGain)
        RequiredGain = need;
}

// Leaves the slot's levels without the gain, which is known only once every range
// has told its need.
void ServeRange(int slot, int begin, int end, double inputLevel, double targetLevel) {
    FindAttenuationExtremes(slot, begin, end);
    TakeNeed(MinOutletLevel[slot] + targetLevel - inputLevel);
    MaxOutletLevel[slot] = inputLevel - MaxOutletLevel[slot];
    MinOutletLevel[slot] = inputLevel - MinOutletLevel[slot];
}

int CountUsedProgrammes(int k) {
    int used = 0;
    for (int p = 0; p < 6; ++p) {
        if (ProgrammeUsed(k, p))
            ++used;
    }
    return used;
}

// The used programmes' passes lie one after the other, each of the same length; the
// i-th block belongs to the i-th used programme, whatever its number.
void ServeProgrammeBlocks(int k) {
    UsedProgrammeCount = CountUsedProgrammes(k);
    if (UsedProgrammeCount == 0)
        return;
    ProgrammeBlockLength = (ChannelRangeEnd - ChannelStartIndex[k]) / UsedProgrammeCount;
    ProgrammeBlockStart = ChannelStartIndex[k];
    ProgrammeBlockEnd = ProgrammeBlockStart + ProgrammeBlockLength;
    const double inputLevel = DemuxOutputLevels[k];
    for (int p = 0; p < 6; ++p) {
        if (!ProgrammeUsed(k, p))
            continue;
        const int slot = 6 * k + p;
        FindAttenuationExtremes(slot, ProgrammeBlockStart, ProgrammeBlockEnd);
        TakeNeed(MinOutletLevel[slot] + kTvTargetLevel - inputLevel);
        // Parked here for the C/N of the programme's nearest and farthest outlet.
        MaxCarrierToNoise[slot] = MaxOutletLevel[slot];
        MinCarrierToNoise[slot] = MinOutletLevel[slot];
        MaxOutletLevel[slot] = inputLevel - MaxOutletLevel[slot];
        MinOutletLevel[slot] = inputLevel - MinOutletLevel[slot];
        ProgrammeBlockStart = ProgrammeBlockStart + ProgrammeBlockLength;
        ProgrammeBlockEnd = ProgrammeBlockEnd + ProgrammeBlockLength;
    }
}

void ChooseWidebandGain() {
    RequiredGain = 0.0;
    for (int s = 0; s < 61; ++s) {
        MaxOutletLevel[s] = 0.0;
        MinOutletLevel[s] = 0.0;
    }
    for (int k = 0; k < 10; ++k) {
        if (!ChannelPresent(k))
            continue;
        FindChannelRangeEnd(k);
        if (DirectDistribution(k))
            ServeRange(6 * k, ChannelStartIndex[k], ChannelRangeEnd, HeadEndInputLevels[k],
                       kTvTargetLevel);
        if (DemultiplexedDistribution(k))
            ServeProgrammeBlocks(k);
    }
    if (FmPresent()) {
        ChannelRangeEnd = OutletEntryCount;
        ServeRange(60, ChannelStartIndex[10], ChannelRangeEnd, HeadEndInputLevels[10],
                   kFmTargetLevel);
    }
    AmplifierGains[0] = ClampedGain(RequiredGain);
    // Every slot gets the gain, also those no range filled.
    for (int s = 0; s < 61; ++s) {
        MaxOutletLevel[s] += AmplifierGains[0];
        MinOutletLevel[s] += AmplifierGains[0];
    }
}

void EvaluateDirectChannel(int k, double gain) {
    const int begin = ChannelStartIndex[k];
    SetUpChannelStages(k, FromDecibels(TvAmplifier.NoiseFigure), FromDecibels(gain));
    AppendEntryResults(begin, ChannelRangeEnd, HeadEndInputLevels[k], gain,
                       ChannelInputs[k].AntennaLevel, kTvNoiseVoltage);
    FindCarrierToNoiseExtremes(6 * k, begin, ChannelRangeEnd);
    RaiseOverloadWhenAbove(HeadEndInputLevels[k] + gain, TvAmplifier.MaxOutputLevel);
}

// A demultiplexed programme leaves the demultiplexer at DemuxOutputLevels[k]: its C/N is
// that of the amplifier and the network alone.
double DemuxCarrierToNoise(int k, double attenuation) {
    return OutletCarrierToNoiseFor(FromDecibels(attenuation), DemuxOutputLevels[k],
                                   kTvNoiseVoltage);
}

void ConvertProgrammeSlots(int k) {
    for (int p = 0; p < 6; ++p) {
        if (!ProgrammeUsed(k, p))
            continue;
        const int slot = 6 * k + p;
        MaxCarrierToNoise[slot] = DemuxCarrierToNoise(k, MaxCarrierToNoise[slot]);
        MinCarrierToNoise[slot] = DemuxCarrierToNoise(k, MinCarrierToNoise[slot]);
    }
}

void EvaluateDemultiplexedChannel(int k, double gain) {
    const double inputLevel = DemuxOutputLevels[k];
    SetUpAmplifierOnlyStages(FromDecibels(TvAmplifier.NoiseFigure), FromDecibels(gain));
    for (int i = ChannelStartIndex[k]; i < ChannelRangeEnd; ++i) {
        const double attenuation = OutletAttenuations[i];
        OutletLevels.push_back((inputLevel + gain) - attenuation);
        OutletCarrierToNoise.push_back(DemuxCarrierToNoise(k, attenuation));
    }
    ConvertProgrammeSlots(k);
    RaiseOverloadWhenAbove(inputLevel + gain, TvAmplifier.MaxOutputLevel);
}

void EvaluateWidebandFm(double gain) {
    const int begin = ChannelStartIndex[10];
    ChannelRangeEnd = OutletEntryCount;
    SetUpFmStages(FromDecibels(TvAmplifier.NoiseFigure), FromDecibels(gain));
    AppendEntryResults(begin, ChannelRangeEnd, HeadEndInputLevels[10], gain, FmInput.AntennaLevel,
                       kFmNoiseVoltage);
    FindCarrierToNoiseExtremes(60, begin, ChannelRangeEnd);
    RaiseOverloadWhenAbove(HeadEndInputLevels[10] + gain, TvAmplifier.MaxOutputLevel);
}

void EvaluateWidebandOutlets() {
    const double gain = AmplifierGains[0];
    for (int k = 0; k < 10; ++k) {
        if (!ChannelPresent(k))
            continue;
        FindChannelRangeEnd(k);
        if (DirectDistribution(k))
            EvaluateDirectChannel(k, gain);
        if (DemultiplexedDistribution(k))
            EvaluateDemultiplexedChannel(k, gain);
    }
    if (FmPresent())
        EvaluateWidebandFm(gain);
}

}  // namespace

void RunWidebandHeadEnd() {
    RequiredGain = 0.0;
    CountOutletEntries();
    AddCombinerLossToEntries();
    ChooseWidebandGain();
    EvaluateWidebandOutlets();
}

}  // namespace calc
