// House amplifier: one amplifier (TvAmplifier data) with a low-band section, a
// high-band section and an FM section, each with its own operating gain. It adds no
// combiner loss to the entries.
#include "calc/Evaluation.h"
#include "calc/PageOptions.h"
#include "calc/Vypocet.h"

namespace calc {

namespace {

// One band rule for both phases, so that a channel at the boundary itself lands in
// exactly one band.
void FindBandFrequency(int k) { BandFrequency = ChannelBandFrequency(k); }

void TakeBandNeed(int k) {
    const double need = MinOutletLevel[6 * k] + kTvTargetLevel - HeadEndInputLevels[k];
    FindBandFrequency(k);
    if (InLowBand(BandFrequency)) {
        if (need > RequiredGain)
            RequiredGain = need;
    } else if (need > RequiredGainHighBand) {
        RequiredGainHighBand = need;
    }
}

void ChooseBandGains() {
    RequiredGain = 0.0;
    RequiredGainHighBand = 0.0;
    for (int k = 0; k < 10; ++k) {
        if (!ChannelPresent(k) || !DirectDistribution(k))
            continue;
        FindChannelRangeEnd(k);
        FindAttenuationExtremes(6 * k, ChannelStartIndex[k], ChannelRangeEnd);
        TakeBandNeed(k);
    }
    AmplifierGains[0] = ClampedGain(RequiredGain);
    AmplifierGains[1] = ClampedGain(RequiredGainHighBand);
}

void EvaluateHouseChannel(int k) {
    const int slot = 6 * k;
    const double inputLevel = HeadEndInputLevels[k];
    FindChannelRangeEnd(k);
    const int begin = ChannelStartIndex[k];
    FindBandFrequency(k);
    const double gain = HouseSectionGain(k);
    SetUpChannelStages(k, FromDecibels(TvAmplifier.NoiseFigure), FromDecibels(gain));
    EvaluateRange(slot, begin, ChannelRangeEnd, inputLevel, gain, ChannelInputs[k].AntennaLevel,
                  kTvNoiseVoltage, TvAmplifier.MaxOutputLevel);
}

void EvaluateHouseFm() {
    const int slot = 60;
    const double inputLevel = HeadEndInputLevels[10];
    ChannelRangeEnd = OutletEntryCount;
    const int begin = ChannelStartIndex[10];
    FindAttenuationExtremes(slot, begin, ChannelRangeEnd);
    AmplifierGains[2] =
        RegulatedGain(TvAmplifier, FixedTvGain(), inputLevel, MinOutletLevel[slot], kFmTargetLevel);
    const double gain = AmplifierGains[2];
    SetUpFmStages(FromDecibels(TvAmplifier.NoiseFigure), FromDecibels(gain));
    EvaluateRange(slot, begin, ChannelRangeEnd, inputLevel, gain, FmInput.AntennaLevel,
                  kFmNoiseVoltage, TvAmplifier.MaxOutputLevel);
}

}  // namespace

double HouseSectionGain(int k) {
    if (k == 10)
        return AmplifierGains[2];
    return InLowBand(ChannelBandFrequency(k)) ? AmplifierGains[0] : AmplifierGains[1];
}

void RunHouseHeadEnd() {
    CountOutletEntries();
    ChooseBandGains();
    for (int k = 0; k < 10; ++k) {
        if (ChannelPresent(k))
            EvaluateHouseChannel(k);
    }
    if (FmPresent())
        EvaluateHouseFm();
}

}  // namespace calc
