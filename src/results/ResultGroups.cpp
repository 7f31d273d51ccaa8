// The fill routines of the result page's channel groups.
#include "app/DesignState.h"
#include "app/Main.h"
#include "calc/PageOptions.h"
#include "results/Frame6.h"
#include "results/ResultCaptions.h"

using namespace results;

namespace {

void ShowValue(vcl::TLabel* label, double value) { label->SetCaption(vcl::FormatFloat00(value)); }

}  // namespace

// ChannelFrequency and LimitCheckClass must already be set for this channel: the caption lookup
// and both judgements use them as they stand. The arrays count from 0, so k = 3 fills V[2] and
// CHL[2].
void ShowDirectChannelResults(int k) {
    if (k < 1 || k > 10)
        return;
    TFrame6* page = Form1->Frame61;
    auto& values = page->V[k - 1];
    LookUpChannelNumber(calc::MarkedAnalogue(k - 1));
    page->CHL[k - 1]->setTitle(ChannelCaption());
    ShowValue(values[TFrame6::NearLevel], ResultLevelNear[0]);
    ShowValue(values[TFrame6::NearCn], ResultCnNear[0]);
    ShowValue(values[TFrame6::FarLevel], ResultLevelFar[0]);
    ShowValue(values[TFrame6::FarCn], ResultCnFar[0]);
    ShowValue(values[TFrame6::Gain], ResultMinAmpGain);
    JudgeValuePair(ResultLevelNear[0], ResultCnNear[0], values[TFrame6::NearLevel],
                   values[TFrame6::NearCn]);
    // Overwrites the limit registers of the near pair, whose verdict is by now in its labels'
    // colours.
    JudgeValuePair(ResultLevelFar[0], ResultCnFar[0], values[TFrame6::FarLevel],
                   values[TFrame6::FarCn]);
}

void ShowConvertedChannelResults(int k) {
    if (k < 1 || k > 10)
        return;
    TFrame6* page = Form1->Frame61;
    ShowValue(page->VFE[k - 1], ResultMinAmpGain);
    // The title lookup works on ChannelFrequency, so the caller's value is replaced here and again
    // in each row below.
    ChannelFrequency = ResultMuxFreq;
    LookUpChannelNumber(calc::MarkedAnalogue(k - 1));
    page->CH[k - 1]->setTitle(ChannelCaption());
    // Every row is written; the group's height hides those without a programme.
    for (int r = 0; r < 6; ++r) {
        auto& values = page->VF[k - 1][r];
        // Lookup and caption share the channel-plan registers, so a row has to load its frequency
        // and write its caption before the next row starts.
        ChannelFrequency = ResultProgrammeFreq[r];
        ChannelFromVisionCarrier();
        page->VFF[k - 1][r]->SetCaption(ChannelCaption());
        ShowValue(values[TFrame6::RowNearLevel], ResultLevelNear[r]);
        ShowValue(values[TFrame6::RowFarLevel], ResultLevelFar[r]);
        ShowValue(values[TFrame6::RowNearCn], ResultCnNear[r]);
        ShowValue(values[TFrame6::RowFarCn], ResultCnFar[r]);
        // Taken from the row's own frequency, as the programmes of one group can differ in class.
        // It has to precede both judgements, which read it.
        LimitCheckClass = AnalogueSignalClass(ResultProgrammeFreq[r]);
        JudgeValuePair(ResultLevelNear[r], ResultCnNear[r], values[TFrame6::RowNearLevel],
                       values[TFrame6::RowNearCn]);
        JudgeValuePair(ResultLevelFar[r], ResultCnFar[r], values[TFrame6::RowFarLevel],
                       values[TFrame6::RowFarCn]);
    }
}
