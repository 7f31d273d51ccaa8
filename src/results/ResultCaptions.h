#pragma once
// What the result page and the results window share: the channel caption, the
// verdict colours and the signal class of an analogue channel.
#include "calc/PageOptions.h"
#include "calc/SignalLimits.h"
#include "pages/ChannelPlan.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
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

// A direct channel's class, the same on the result page and in the results window:
// DVB-T, or the analogue class of its band when it is marked "Analogový signál".
inline int DirectChannelClass(int k) {
    return calc::MarkedAnalogue(k) ? AnalogueSignalClass(calc::ChannelBandFrequency(k)) : scDvbt;
}

// Judges one level and C/N pair in LimitCheckClass and colours the labels that show them.
inline void JudgeValuePair(double level, double cn, vcl::TLabel* levelLabel, vcl::TLabel* cnLabel) {
    LimitCheckLevel = level;
    LimitCheckCn = cn;
    CheckSignalLimits();
    levelLabel->SetColor(VerdictColor(LevelOutOfLimits));
    cnLabel->SetColor(VerdictColor(CnBelowLimit));
}

}  // namespace results
