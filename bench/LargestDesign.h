#pragma once
// The largest design the wizard allows, set straight into the design state and the
// page options: ten branches of ten outlets, ten channels demultiplexed into six
// programmes each and the FM band.
#include "app/DesignState.h"
#include "app/Main.h"
#include "pages/Frame1.h"
#include "pages/Frame3.h"
#include "pages/Frame4.h"
#include "pages/FrameKanal.h"
#include "pages/FrameVKV.h"

namespace bench {

inline void FillNetwork() {
    BranchCount = 10;
    for (int b = 0; b < 10; ++b) {
        OutletsPerBranch[b] = 10;
        for (int j = 0; j < 9; ++j)
            OutletGap[b][j] = 3.0 + 0.5 * j;
        NetworkInputs.SplitterToFirstOutletDistance[b] = 4.0 + b;
    }
    NetworkInputs.TerminalOutletLoss = 4.0;
    NetworkInputs.ThroughOutletLoss = 1.2;
    NetworkInputs.ThroughOutletTapLoss = 14.0;
    NetworkInputs.DistributionCableAttenuation = 12.0;
    NetworkInputs.AntennaCableAttenuation = 8.0;
    NetworkInputs.SplitterLoss1 = 3.8;
    NetworkInputs.SplitterLoss2a = 1.5;
    NetworkInputs.SplitterLoss2b = 12.0;
    NetworkInputs.SplitterSpacing = 3.0;
    NetworkInputs.HeadEndToSplitterDistance = 15.0;
    NetworkInputs.CombinerLoss = 2.0;
}

// Programme p of channel k rides on a vision carrier of band III or of the UHF band.
inline void FillChannels() {
    for (int k = 0; k < 10; ++k) {
        ChannelInput& channel = ChannelInputs[k];
        channel = {474.0 + 8.0 * k, 65.0, 20.0, 0.0, 0.0, 0.0, 18.0, 3.0, 0.0};
        DemuxOutputLevels[k] = 85.0;
        for (int p = 0; p < 6; ++p)
            DemuxProgramFrequencies[k][p] =
                p < 3 ? 175.25 + 8.0 * ((k * 3 + p) % 7) : 471.25 + 8.0 * ((k * 3 + p - 3) % 49);
        TFrameKanal* frame = Form1->Frame41->FrameKanal[k];
        frame->RadioButton2->SetChecked(true);
        frame->CheckBox1->SetChecked(true);
        frame->CheckBox3->SetChecked(true);
    }
    FmInput = {60.0, 20.0, 15.0, 3.0};
    Form1->Frame41->FrameVKV1->CheckBox1->SetChecked(true);
    Form1->Frame41->FrameVKV1->CheckBox3->SetChecked(true);
    Form1->Frame31->CheckBox1->SetChecked(true);
}

inline void FillAmplifiers() {
    // High enough maxima that no run shows the overload warning.
    TvAmplifier = {45.0, 7.0, 200.0, 20.0};
    FmAmplifier = {35.0, 6.0, 200.0, 15.0};
}

inline void FillLargestDesign() {
    Form1->Frame11->VerticalButton->SetChecked(true);
    FillNetwork();
    FillChannels();
    FillAmplifiers();
}

}  // namespace bench
