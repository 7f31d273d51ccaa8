#pragma once
// What the result page and the results window share: the channel caption, the
// verdict colours and the signal class of an analogue channel.
#include "calc/SignalLimits.h"
#include "pages/ChannelPlan.h"
#include "platform/Colors.h"
#include "platform/SysUtils.h"

#include <QString>

namespace results {

// A channel marked "Analogový signál" and every converted programme are stored at
// their vision carrier, every other channel at its centre frequency.
inline void LookUpChannelNumber(bool visionCarrier) {
    if (visionCarrier)
        ChannelFromVisionCarrier();
    else
        ChannelFromCentreFrequency();
}

// "Kanál <n>, <f> MHz" from the channel-plan registers.
inline QString ChannelCaption() {
    return "Kanál " + vcl::IntToStr(ChannelNumber) + ", " + vcl::FloatToStr(ChannelFrequency) +
           " MHz";
}

// A verdict flag of CheckSignalLimits as the background of the label that shows the value.
inline vcl::TColor VerdictColor(int flag) { return flag == 1 ? vcl::clRed : vcl::clLime; }

// No plan frequency lies at 300 MHz, so the side the boundary falls on is immaterial.
inline int AnalogueSignalClass(double frequency) {
    return frequency >= 300.0 ? scAnalogHigh : scAnalogLow;
}

}  // namespace results
