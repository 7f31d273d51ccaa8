/*
 * Builds one table of channels and answers lookups by a linear search over it. Callers put a value
 * in ChannelNumber or ChannelFrequency, call a lookup, then read the result or flag from the same
 * globals, so two lookups must not interleave. The public functions choose the centre or vision
 * field by a member pointer and share three private searches.
 */
#include "pages/ChannelPlan.h"

#include "app/StartValues.h"

int ChannelNumber;
double ChannelFrequency;
int ChannelFound;
int FrequencyValid;

void ResetChannelLookupState() {
    ResetToStart(ChannelNumber, ChannelFrequency, ChannelFound, FrequencyValid);
}

namespace {

constexpr double kVisionOffset = 2.75;

// The vision carrier lies 2.75 MHz below the centre, so channel 1 at 52.5 gets 49.75.
constexpr ChannelPlanEntry Entry(int channel, double centre) {
    return {channel, centre, centre - kVisionOffset};
}

// Fills 5 + 7 + 49 = 61 entries, which must equal kChannelPlanSize; channel 69 ends at 474 + 8 *
// 48 = 858.
constexpr std::array<ChannelPlanEntry, kChannelPlanSize> BuildPlan() {
    std::array<ChannelPlanEntry, kChannelPlanSize> plan{};
    // Channels 1..5 follow no common step.
    constexpr double band1[5] = {52.5, 62, 80, 88, 96};
    int i = 0;
    for (int n = 1; n <= 5; ++n)
        plan[i++] = Entry(n, band1[n - 1]);
    for (int n = 6; n <= 12; ++n)
        plan[i++] = Entry(n, 178 + 8 * (n - 6));
    for (int n = 21; n <= 69; ++n)
        plan[i++] = Entry(n, 474 + 8 * (n - 21));
    return plan;
}

}  // namespace

const std::array<ChannelPlanEntry, kChannelPlanSize> ChannelPlan = BuildPlan();

namespace {

using PlanFrequency = double ChannelPlanEntry::*;

// The exact == works because the table values are multiples of 0.25, which a double holds exactly;
// 49.7 does not match 49.75.
void TestFrequency(PlanFrequency kind) {
    FrequencyValid = 0;
    for (const ChannelPlanEntry& e : ChannelPlan)
        if (ChannelFrequency == e.*kind)
            FrequencyValid = 1;
}

void ChannelFromFrequency(PlanFrequency kind) {
    for (const ChannelPlanEntry& e : ChannelPlan)
        if (ChannelFrequency == e.*kind) {
            ChannelNumber = e.channel;
            return;
        }
}

void FrequencyFromChannel(PlanFrequency kind) {
    ChannelFound = 0;
    for (const ChannelPlanEntry& e : ChannelPlan)
        if (ChannelNumber == e.channel) {
            ChannelFrequency = e.*kind;
            ChannelFound = 1;
        }
}

}  // namespace

void IsChannelCentreFrequency() { TestFrequency(&ChannelPlanEntry::centre); }
void IsVisionCarrierFrequency() { TestFrequency(&ChannelPlanEntry::visionCarrier); }
void ChannelFromCentreFrequency() { ChannelFromFrequency(&ChannelPlanEntry::centre); }
void ChannelFromVisionCarrier() { ChannelFromFrequency(&ChannelPlanEntry::visionCarrier); }
void CentreFrequencyFromChannel() { FrequencyFromChannel(&ChannelPlanEntry::centre); }
void VisionCarrierFromChannel() { FrequencyFromChannel(&ChannelPlanEntry::visionCarrier); }
