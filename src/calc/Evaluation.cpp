/*
 * Evaluates the outlets for the head-end type checked on the page, and holds the gain, level and
 * carrier-to-noise rules the three types share. EvaluateOutlets starts the chosen run; that run
 * finds the attenuation extremes of an entry range, derives a gain from them, sets up the noise
 * stages and appends one level and one C/N per entry. Data passes through globals, so the order of
 * calls matters. An overload is only flagged on the way and reported once at the end.
 */
#include "calc/Evaluation.h"

#include "calc/PageOptions.h"
#include "calc/Vypocet.h"
#include "platform/Dialogs.h"

#include <cmath>

namespace calc {

namespace {

// Call order is signal order: the cascade formula divides each stage's noise by the gains of the
// stages before it. Both figures are linear, not dB.
void AddStage(int& count, double noiseFactor, double gain) {
    StageNoiseFactors[count] = noiseFactor;
    StageGains[count] = gain;
    ++count;
}

void AddAntennaCableStage(int& count, double cableLength) {
    const double a = CableAttenuationPerMetre;
    AddStage(count, std::pow(10.0, 0.1 * a * cableLength), std::pow(10.0, -0.1 * a * cableLength));
}

void AddCombinerStage(int& count) {
    const double loss = NetworkInputs.CombinerLoss;
    AddStage(count, std::pow(10.0, 0.1 * loss), std::pow(10.0, -0.1 * loss));
}

// The distribution network follows the stages counted so far.
void CloseStages(int count) { CascadeStageCount = count + 1 - 2; }

// ComputeCableAttenuation reads both globals, so they are set before it is called.
void PrepareAntennaCable(double frequency) {
    EvalFrequency = frequency;
    CableAttenuation200 = AntennaPathCable();
    ComputeCableAttenuation();
}

}  // namespace

double FromDecibels(double figure) { return std::pow(10.0, 0.1 * figure); }

void CountOutletEntries() { OutletEntryCount = static_cast<int>(OutletAttenuations.size()); }

// Changes the table in place, so it may run only once for each filling of the table.
void AddCombinerLossToEntries() {
    for (int i = 0; i < OutletEntryCount; ++i)
        OutletAttenuations[i] = OutletAttenuations[i] + NetworkInputs.CombinerLoss;
}

void FindChannelRangeEnd(int k) {
    // The next present slot, not the next non-zero start: an empty channel shares its
    // start with the one after it and must not take that one's entries.
    for (int j = k + 1; j < 10; ++j) {
        if (ChannelPresent(j)) {
            ChannelRangeEnd = ChannelStartIndex[j];
            return;
        }
    }
    // FM entries lie behind those of the channels, so the last channel ends where FM starts.
    ChannelRangeEnd = FmPresent() ? ChannelStartIndex[10] : OutletEntryCount;
}

// Both extremes start from the run's first value, so that values beyond the customary
// seeds (all C/N negative, all losses above 10000 dB or below 0) are found too.
namespace {

struct Extremes {
    double least = 10000.0;
    double greatest = 0.0;
};

Extremes FindExtremes(const std::vector<double>& table, int begin, int end) {
    Extremes e;
    // An empty range skips this and keeps the seeds.
    if (begin < end)
        e.least = e.greatest = table[begin];
    for (int i = begin; i < end; ++i) {
        if (table[i] < e.least)
            e.least = table[i];
        if (table[i] > e.greatest)
            e.greatest = table[i];
    }
    return e;
}

}  // namespace

// Until the levels are formed, the slot holds attenuations: entries of 20, 35 and 28 dB leave 20
// in MaxOutletLevel and 35 in MinOutletLevel.
void FindAttenuationExtremes(int slot, int begin, int end) {
    const Extremes e = FindExtremes(OutletAttenuations, begin, end);
    MaxOutletLevel[slot] = e.least;
    MinOutletLevel[slot] = e.greatest;
}

// Runs once per search, since it overwrites its own input. With input 70 and gain 30, attenuations
// 20 and 35 become levels 80 and 65.
void TurnAttenuationExtremesIntoLevels(int slot, double inputLevel, double gain) {
    MaxOutletLevel[slot] = (inputLevel - MaxOutletLevel[slot]) + gain;
    MinOutletLevel[slot] = (inputLevel - MinOutletLevel[slot]) + gain;
}

void FindCarrierToNoiseExtremes(int slot, int begin, int end) {
    const Extremes e = FindExtremes(OutletCarrierToNoise, begin, end);
    MinCarrierToNoise[slot] = e.least;
    MaxCarrierToNoise[slot] = e.greatest;
}

void EvaluateRange(int slot, int begin, int end, double inputLevel, double gain,
                   double referenceLevel, double noiseVoltage, double maxOutputLevel) {
    // Comes first because the C/N search below reads the entries appended here.
    AppendEntryResults(begin, end, inputLevel, gain, referenceLevel, noiseVoltage);
    FindCarrierToNoiseExtremes(slot, begin, end);
    TurnAttenuationExtremesIntoLevels(slot, inputLevel, gain);
    RaiseOverloadWhenAbove(inputLevel + gain, maxOutputLevel);
}

double RegulatedGain(const AmplifierInput& amplifier, bool fixedGain, double inputLevel,
                     double greatestAttenuation, double targetLevel) {
    if (fixedGain)
        return amplifier.Gain;
    // Gain 40, range 20, input 60, attenuation 45 and target 45 give 80 at the output and 35 at
    // the far outlet; the shortfall of 10 raises the minimum gain of 20 to 30.
    MinimumGainOutputLevel = amplifier.Gain - amplifier.GainRange + inputLevel;
    MinimumGainFarLevel = MinimumGainOutputLevel - greatestAttenuation;
    if (MinimumGainFarLevel >= targetLevel)
        return amplifier.Gain - amplifier.GainRange;
    double shortfall = targetLevel - MinimumGainFarLevel;
    if (shortfall > amplifier.GainRange)
        shortfall = amplifier.GainRange;
    return amplifier.Gain - amplifier.GainRange + shortfall;
}

double ClampedGain(double required) {
    const double gain = TvAmplifier.Gain;
    const double range = TvAmplifier.GainRange;
    double result = required;  // a required gain that is no number stays one
    if (required <= gain)
        result = required;
    if (gain - range > required)
        result = gain - range;
    if (required > gain)
        result = gain;
    // Comes last, so a fixed amplifier overrides every result above.
    if (FixedTvGain())
        result = gain;
    return result;
}

// Only ever raises the flag, so one overloaded range is remembered through the rest of the run.
void RaiseOverloadWhenAbove(double outputLevel, double maxOutputLevel) {
    if (outputLevel > maxOutputLevel)
        AmplifierOverload = 1;
}

void SetUpChannelStages(int k, double amplifierNoiseFactor, double amplifierGain) {
    const ChannelInput& channel = ChannelInputs[k];
    TFrameKanal* frame = ChannelFrame(k);
    // The antenna cable carries the received frequency, also for a converted channel.
    PrepareAntennaCable(channel.Frequency);
    int count = 0;
    if (frame->CheckBox1->Checked())
        AddStage(count, FromDecibels(channel.PreampNoiseFigure), FromDecibels(channel.PreampGain));
    AddAntennaCableStage(count, channel.AntennaCableLength);
    if (frame->CheckBox3->Checked())
        AddCombinerStage(count);
    if (frame->CheckBox2->Checked())
        AddStage(count, FromDecibels(channel.ConverterNoiseFigure),
                 FromDecibels(channel.ConverterGain));
    AddStage(count, amplifierNoiseFactor, amplifierGain);
    CloseStages(count);
}

void SetUpFmStages(double amplifierNoiseFactor, double amplifierGain) {
    PrepareAntennaCable(FmFrequency);
    int count = 0;
    if (FmFrame()->CheckBox1->Checked())
        AddStage(count, FromDecibels(FmInput.PreampNoiseFigure), FromDecibels(FmInput.PreampGain));
    AddAntennaCableStage(count, FmInput.AntennaCableLength);
    if (FmFrame()->CheckBox3->Checked())
        AddCombinerStage(count);
    AddStage(count, amplifierNoiseFactor, amplifierGain);
    CloseStages(count);
}

// Without an antenna cable stage, the amplifier is stage 0 and the network follows as stage 1.
void SetUpAmplifierOnlyStages(double amplifierNoiseFactor, double amplifierGain) {
    int count = 0;
    AddStage(count, amplifierNoiseFactor, amplifierGain);
    CloseStages(count);
}

double OutletCarrierToNoiseFor(double networkNoiseFactor, double referenceLevel,
                               double noiseVoltage) {
    // The first free index after the counted stages: three stages give a CascadeStageCount of 2,
    // and the network goes into index 3. Each entry overwrites it.
    StageNoiseFactors[CascadeStageCount + 1] = networkNoiseFactor;
    ComputeCascadeNoiseFactor();
    // Converts dBµV to volts: 60 gives 0.001 V. With a cascade factor of 4 and 1.5e-6 V of noise,
    // the C/N is about 50.5 dB.
    InputVoltage = std::pow(10.0, 0.05 * referenceLevel) * 1e-6;
    CarrierToNoise =
        20.0 * std::log10(InputVoltage / (std::sqrt(CascadeNoiseFactor) * noiseVoltage));
    return CarrierToNoise;
}

void AppendEntryResults(int begin, int end, double inputLevel, double gain, double referenceLevel,
                        double noiseVoltage) {
    for (int i = begin; i < end; ++i) {
        const double attenuation = OutletAttenuations[i];
        // Both tables grow by one per entry, so ranges must be appended in table order for index i
        // to mean the same entry in all three.
        OutletLevels.push_back((inputLevel + gain) - attenuation);
        OutletCarrierToNoise.push_back(
            OutletCarrierToNoiseFor(FromDecibels(attenuation), referenceLevel, noiseVoltage));
    }
}

}  // namespace calc

namespace {

void WarnOfOverload() {
    if (AmplifierOverload != 1)
        return;
    // Cleared before the message, so the next evaluation starts unflagged.
    AmplifierOverload = 0;
    vcl::AppDialogs().Information(
        "Information",
        "Na výstupu některého ze zesilovačů je vyšší úroveň napětí, než je povoleno výrobcem.");
}

}  // namespace

void EvaluateOutlets() {
    TFrame5* page = Form1->Frame51;
    if (page->RB1->Checked())
        calc::RunSelectiveHeadEnd();
    if (page->RB2->Checked())
        calc::RunWidebandHeadEnd();
    if (page->RB3->Checked())
        calc::RunHouseHeadEnd();
    WarnOfOverload();
}

// Exactly one of the three head-end types is checked at any time.
double OperatingGain(int k) {
    // The k < 10 test keeps the FM index 10 away from the channel-only query.
    if (k < 10 && calc::DemultiplexedDistribution(k))
        return AmplifierGains[0];
    const TFrame5* page = Form1->Frame51;
    if (page->RB1->Checked())
        return AmplifierGains[k];
    if (page->RB2->Checked())
        return AmplifierGains[0];
    return calc::HouseSectionGain(k);
}
