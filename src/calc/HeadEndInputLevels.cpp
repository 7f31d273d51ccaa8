#include "calc/PageOptions.h"
#include "calc/Vypocet.h"

using namespace calc;

namespace {

// The cable loss is taken at the received frequency, also for a converted channel.
double ChannelInputLevel(int k) {
    const ChannelInput& channel = ChannelInputs[k];
    TFrameKanal* frame = ChannelFrame(k);
    EvalFrequency = channel.Frequency;
    ComputeCableAttenuation();
    double loss = CableAttenuationPerMetre * channel.AntennaCableLength;
    if (frame->CheckBox3->Checked())
        loss = loss + NetworkInputs.CombinerLoss;
    double level = channel.AntennaLevel - loss;
    if (frame->CheckBox1->Checked())
        level = level + channel.PreampGain;
    if (frame->CheckBox2->Checked())
        level = level + channel.ConverterGain;
    return level;
}

double FmInputLevel() {
    EvalFrequency = FmFrequency;
    ComputeCableAttenuation();
    double level = FmInput.AntennaLevel - CableAttenuationPerMetre * FmInput.AntennaCableLength;
    if (FmFrame()->CheckBox1->Checked())
        level = level + FmInput.PreampGain;
    if (FmFrame()->CheckBox3->Checked())
        level = level - NetworkInputs.CombinerLoss;
    return level;
}

}  // namespace

void ComputeHeadEndInputLevels() {
    // Stays for the rest of the run: the C/N's antenna-cable stage uses it too.
    CableAttenuation200 = AntennaPathCable();
    for (int k = 0; k < 10; ++k) {
        if (ChannelPresent(k))
            HeadEndInputLevels[k] = ChannelInputLevel(k);
    }
    if (FmPresent())
        HeadEndInputLevels[10] = FmInputLevel();
}
