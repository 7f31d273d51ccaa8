#pragma once
// The page controls the calculation reads directly, at the moment of use, whether or
// not they are shown; and the presence tests every writer and reader of the outlet
// tables shares.
#include "app/DesignState.h"
#include "app/Main.h"
#include "pages/Frame1.h"
#include "pages/Frame3.h"
#include "pages/Frame4.h"
#include "pages/Frame5.h"
#include "pages/FrameKanal.h"
#include "pages/FrameVKV.h"

namespace calc {

inline TFrameKanal* ChannelFrame(int k) { return Form1->Frame41->FrameKanal[k]; }
inline TFrameVKV* FmFrame() { return Form1->Frame41->FrameVKV1; }

inline bool ChannelPresent(int k) { return ChannelInputs[k].Frequency > 1.0; }
inline bool FmPresent() { return FmInput.AntennaLevel > 1.0; }
inline bool ProgrammeUsed(int k, int p) { return DemuxProgramFrequencies[k][p] > 1.0; }

inline bool DirectDistribution(int k) { return ChannelFrame(k)->RadioButton1->Checked(); }
inline bool DemultiplexedDistribution(int k) { return ChannelFrame(k)->RadioButton2->Checked(); }
inline bool ChannelConverted(int k) { return ChannelFrame(k)->CheckBox2->Checked(); }
inline bool MarkedAnalogue(int k) { return ChannelFrame(k)->CheckBox4->Checked(); }

// A channel runs through the network at its band frequency: the converted one under
// "Konvertovat kanál", else the received one.
inline double ChannelBandFrequency(int k) {
    return ChannelConverted(k) ? ChannelInputs[k].ConvertedFrequency : ChannelInputs[k].Frequency;
}

// "Odlišný kabel od antény k HS" picks the cable from the antennas to the head-end.
inline double AntennaPathCable() {
    return Form1->Frame31->CheckBox1->Checked() ? NetworkInputs.AntennaCableAttenuation
                                                : NetworkInputs.DistributionCableAttenuation;
}

inline bool FixedTvGain() { return Form1->Frame51->CheckBox1->Checked(); }
inline bool FixedFmGain() { return Form1->Frame51->CheckBox2->Checked(); }

}  // namespace calc
