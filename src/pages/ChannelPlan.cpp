#include "pages/ChannelPlan.h"

int ChannelNumber;
double ChannelFrequency;
int ChannelFound;
int FrequencyValid;

namespace {

constexpr double kVisionOffset = 2.75;

constexpr ChannelPlanEntry Entry(int channel, double centre) {
    return {channel, centre, centre - kVisionOffset};
}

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

void IsChannelCentreFrequency() {
    FrequencyValid = 0;
    for (const ChannelPlanEntry& e : ChannelPlan)
        if (ChannelFrequency == e.centre)
            FrequencyValid = 1;
}

void IsVisionCarrierFrequency() {
    FrequencyValid = 0;
    for (const ChannelPlanEntry& e : ChannelPlan)
        if (ChannelFrequency == e.visionCarrier)
            FrequencyValid = 1;
}

void ChannelFromCentreFrequency() {
    for (const ChannelPlanEntry& e : ChannelPlan)
        if (ChannelFrequency == e.centre) {
            ChannelNumber = e.channel;
            return;
        }
}

void ChannelFromVisionCarrier() {
    for (const ChannelPlanEntry& e : ChannelPlan)
        if (ChannelFrequency == e.visionCarrier) {
            ChannelNumber = e.channel;
            return;
        }
}

void CentreFrequencyFromChannel() {
    ChannelFound = 0;
    for (const ChannelPlanEntry& e : ChannelPlan)
        if (ChannelNumber == e.channel) {
            ChannelFrequency = e.centre;
            ChannelFound = 1;
        }
}

void VisionCarrierFromChannel() {
    ChannelFound = 0;
    for (const ChannelPlanEntry& e : ChannelPlan)
        if (ChannelNumber == e.channel) {
            ChannelFrequency = e.visionCarrier;
            ChannelFound = 1;
        }
}
