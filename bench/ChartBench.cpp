// Times "Graf" on the largest design (ten branches of ten outlets, ten multiplexes of
// six programmes each and the FM band): filling the lists, building the chart and
// showing the window, in each view; and one rebuild of the extended view, as a choice
// of branch starts it, with the axes fitted to it.
#include "BenchMain.h"
#include "LargestDesign.h"
#include "app/DesignState.h"
#include "app/Main.h"
#include "calc/Vypocet.h"
#include "chart/Form11.h"
#include "chart/LevelChart.h"
#include "pages/Frame5.h"
#include "platform/Chart.h"
#include "platform/RadioGroup.h"
#include "platform/ScriptedDialogs.h"

#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

// The design state and page options as the wizard leaves them, then the calculation.
void CalculateLargestDesign() {
    bench::FillLargestDesign();
    Form1->Frame51->RB2->SetChecked(true);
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
