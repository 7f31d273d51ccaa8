// Times "Graf" on the largest design (ten branches of ten outlets, ten multiplexes of
// six programmes each and the FM band): filling the lists, building the chart and
// showing the window, in each view; and one rebuild of the extended view, as a choice
// of branch starts it, with the axes fitted to it.
#include "BenchMain.h"
#include "app/DesignState.h"
#include "app/Main.h"
#include "calc/Vypocet.h"
#include "chart/Form11.h"
#include "chart/LevelChart.h"
#include "pages/Frame1.h"
#include "pages/Frame4.h"
#include "pages/Frame5.h"
#include "pages/FrameKanal.h"
#include "platform/Chart.h"
#include "platform/RadioGroup.h"
#include "platform/ScriptedDialogs.h"

#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

// The design state and page options as the wizard leaves them, then the calculation.
void CalculateLargestDesign() {
    Form1->Frame11->VerticalButton->SetChecked(true);
    Form1->Frame51->RB2->SetChecked(true);
    BranchCount = 10;
    for (int b = 0; b < 10; ++b) {
        OutletsPerBranch[b] = 10;
        for (double& gap : OutletGap[b])
            gap = 3.5;
        NetworkInputs.SplitterToFirstOutletDistance[b] = 4.0 + b;
    }
    NetworkInputs.DistributionCableAttenuation = 12.0;
    NetworkInputs.TerminalOutletLoss = 4.0;
    NetworkInputs.ThroughOutletLoss = 1.2;
    NetworkInputs.ThroughOutletTapLoss = 14.0;
    NetworkInputs.SplitterLoss1 = 3.8;
    NetworkInputs.SplitterSpacing = 3.0;
    NetworkInputs.HeadEndToSplitterDistance = 15.0;
    for (int k = 0; k < 10; ++k) {
        Form1->Frame41->FrameKanal[k]->RadioButton2->SetChecked(true);
        ChannelInputs[k].Frequency = 474.0 + 8.0 * k;
        ChannelInputs[k].AntennaLevel = 65.0;
        ChannelInputs[k].AntennaCableLength = 20.0;
        DemuxOutputLevels[k] = 85.0;
        for (int p = 0; p < 6; ++p)
            DemuxProgramFrequencies[k][p] = p < 3 ? 175.25 + 8.0 * p : 479.25 + 8.0 * (k + p);
    }
    FmInput.AntennaLevel = 60.0;
    FmInput.AntennaCableLength = 20.0;
    TvAmplifier = {45.0, 7.0, 200.0, 20.0};
    CalculateDesign();
    if (OutletLevels.size() != 10 * 6 * 100 + 100)
        throw std::runtime_error("the largest design has not its outlet tables");
}

vcl::ScriptedDialogs& Dialogs() { return static_cast<vcl::ScriptedDialogs&>(vcl::AppDialogs()); }

void CheckLines(benchmark::State& state, int points) {
    const vcl::TChart* chart = Form11->Chart1;
    if (chart->SeriesCount() != 6 || chart->Series(5)->Count() != points)
        state.SkipWithError("the chart has not six full lines");
}

// "Graf" with the window painted while it is shown.
void BM_Graf(benchmark::State& state) {
    CalculateLargestDesign();
    const int view = static_cast<int>(state.range(0));
    Form11->RadioGroup1->SetItemIndex(view);
    Dialogs().modalScripts["Form11"] = [](vcl::TForm* form) {
        QCoreApplication::processEvents();
        form->repaint();
    };
    for (auto _ : state) {
        Form1->Button4Click();
        state.PauseTiming();
        CheckLines(state, view == cvBasic ? 4 : 12);
        Dialogs().shown.clear();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Graf)->Arg(cvBasic)->Arg(cvExtended)->Unit(benchmark::kMillisecond);

void BM_ExtendedRebuild(benchmark::State& state) {
    CalculateLargestDesign();
    Form11->RadioGroup1->SetItemIndex(cvExtended);
    Dialogs().modalScripts["Form11"] = nullptr;
    Form1->Button4Click();
    int branch = 0;
    for (auto _ : state) {
        state.PauseTiming();
        branch = (branch + 1) % 10;
        Form11->ComboBox2->SetItemIndex(branch);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        Form11->ComboBox2Change();
        QCoreApplication::processEvents();
    }
    CheckLines(state, 12);
}
BENCHMARK(BM_ExtendedRebuild)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
