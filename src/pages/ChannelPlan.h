#pragma once
// The TV channel plan: channels 1..12 and 21..69 with their centre frequencies and
// vision carriers (MHz). The lookups exchange values through the registers below.

#include <array>

struct ChannelPlanEntry {
    int channel;
    double centre;
    double visionCarrier;
};

constexpr int kChannelPlanSize = 61;
extern const std::array<ChannelPlanEntry, kChannelPlanSize> ChannelPlan;

extern int ChannelNumber;
extern double ChannelFrequency;
extern int ChannelFound;
extern int FrequencyValid;
// The four registers above back to their start values.
void ResetChannelLookupState();

// FrequencyValid := whether ChannelFrequency is a centre frequency / vision carrier.
void IsChannelCentreFrequency();
void IsVisionCarrierFrequency();
// ChannelNumber := the channel of ChannelFrequency; a miss leaves it as it was.
void ChannelFromCentreFrequency();
void ChannelFromVisionCarrier();
// ChannelFrequency := the frequency of ChannelNumber and ChannelFound := 1;
// a miss sets ChannelFound := 0 and leaves ChannelFrequency.
void CentreFrequencyFromChannel();
void VisionCarrierFromChannel();
