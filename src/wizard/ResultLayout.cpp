// The result page: one group per used channel, stacked from the top of "Výsledky"
// in channel order, then the FM band's group. The fill routines of the result
// page fill a channel's group from the result buffers set here.
#include "app/DesignState.h"
#include "app/Main.h"
#include "app/StartValues.h"
#include "calc/PageOptions.h"
#include "calc/SignalLimits.h"
#include "calc/Vypocet.h"
#include "pages/ChannelPlan.h"
#include "platform/SysUtils.h"
#include "results/Frame6.h"
#include "results/ResultCaptions.h"
#include "wizard/PageHelpers.h"
#include "wizard/WizardSteps.h"

using namespace wizard;

int ResultLoopIndex;

void ResetWizardState() { ResetToStart(ResultLoopIndex); }

namespace {

constexpr int kFirstGroupTop = 48;
constexpr int kLineGroupStep = 64;  // one less than the group's height: neighbours share a line
constexpr int kFormHeight = 505;

TFrame6* ResultPage() { return Form1->Frame61; }

void PlaceGroup(vcl::TGroupBox* group) {
    vcl::SetTop(group, ResultBoxTop);
    group->show();
}

void TakeSummarySlot(int row, int slot) {
    ResultLevelNear[row] = MaxOutletLevel[slot];
    ResultLevelFar[row] = MinOutletLevel[slot];
    ResultCnNear[row] = MaxCarrierToNoise[slot];
    ResultCnFar[row] = MinCarrierToNoise[slot];
}

void LayOutDirectChannel(int k) {
    PlaceGroup(ResultPage()->CHL[k]);
    ResultBoxTop += kLineGroupStep;
    ChannelFrequency = ChannelInputs[k].Frequency;
    TakeSummarySlot(0, 6 * k);
    LimitCheckClass = results::DirectChannelClass(k);
    ResultMinAmpGain = OperatingGain(k);
    ResultSlot = k;
    ShowDirectChannelResults(ResultSlot + 1);
}

void CountProgrammes(int k) {
    for (ResultLoopIndex = 0; ResultLoopIndex < 6; ++ResultLoopIndex)
        if (calc::ProgrammeUsed(k, ResultLoopIndex))
            DemuxProgramCount += 1;
}

// Rows without a gap: programmes 1, 3 and 5 fill rows 0, 1 and 2.
void TakeProgrammeRows(int k) {
    int row = 0;
    for (int p = 0; p < 6; ++p) {
        if (!calc::ProgrammeUsed(k, p))
            continue;
        TakeSummarySlot(row, 6 * k + p);
        ResultProgrammeFreq[row] = DemuxProgramFrequencies[k][p];
        ++row;
    }
}

// The group's height shows its heading and one row per programme; the rows
// below, filled from whatever the buffers hold, are cut off. A multiplex without
// programmes shows its heading alone.
void SizeConvertedGroup(vcl::TGroupBox* group) {
    const int height = 32 + 16 * DemuxProgramCount;
    group->resize(group->width(), height);
    ResultBoxTop += height;
}

void LayOutConvertedChannel(int k) {
    vcl::TGroupBox* group = ResultPage()->CH[k];
    PlaceGroup(group);
    CountProgrammes(k);
    ResultMinAmpGain = OperatingGain(k);
    ResultMuxFreq = ChannelInputs[k].Frequency;
    TakeProgrammeRows(k);
    SizeConvertedGroup(group);
    ResultSlot = k;
    ShowConvertedChannelResults(ResultSlot + 1);
    DemuxProgramCount = 0;
}

void LayOutChannels() {
    for (int k = 0; k < 10; ++k) {
        if (!calc::ChannelPresent(k))
            continue;
        if (calc::DirectDistribution(k))
            LayOutDirectChannel(k);
        if (calc::DemultiplexedDistribution(k))
            LayOutConvertedChannel(k);
    }
}

void FillFmGroup() {
    TFrame6* page = ResultPage();
    page->V11a->SetCaption(vcl::FormatFloat00(ResultLevelNear[0]));
    page->V11b->SetCaption(vcl::FormatFloat00(ResultCnNear[0]));
    page->V11c->SetCaption(vcl::FormatFloat00(ResultLevelFar[0]));
    page->V11d->SetCaption(vcl::FormatFloat00(ResultCnFar[0]));
    page->V11e->SetCaption(vcl::FormatFloat00(ResultMinAmpGain));
    results::JudgeValuePair(ResultLevelNear[0], ResultCnNear[0], page->V11a, page->V11b);
    results::JudgeValuePair(ResultLevelFar[0], ResultCnFar[0], page->V11c, page->V11d);
}

// Shown only when the calculation used the band.
void LayOutFmBand() {
    if (!calc::FmPresent())
        return;
    PlaceGroup(ResultPage()->VKV);
    ResultBoxTop += kLineGroupStep;
    TakeSummarySlot(0, 60);
    LimitCheckClass = scFm;
    ResultMinAmpGain = OperatingGain(10);
    FillFmGroup();
}

}  // namespace

void HideResultGroups() {
    TFrame6* page = ResultPage();
    for (int k = 0; k < 10; ++k) {
        page->CH[k]->hide();
        page->CHL[k]->hide();
    }
    page->VKV->hide();
}

void ResetResultStack() {
    ResultBoxTop = kFirstGroupTop;
    vcl::TGroupBox* box = ResultPage()->GroupBox1;
    box->resize(box->width(), kFormHeight);
}

void LayOutResultPage() {
    LayOutChannels();
    LayOutFmBand();
    vcl::TGroupBox* box = ResultPage()->GroupBox1;
    box->resize(box->width(), ResultBoxTop + 8);
    Form1->Button4->setEnabled(true);
}
