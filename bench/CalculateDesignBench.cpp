// Times one calculation of the largest design the wizard allows: ten branches of ten
// outlets, ten channels demultiplexed into six programmes each and the FM band.
#include "BenchMain.h"
#include "LargestDesign.h"
#include "app/DesignState.h"
#include "app/Main.h"
#include "calc/Vypocet.h"
#include "pages/Frame5.h"
#include "platform/ScriptedDialogs.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void BM_CalculateDesign(benchmark::State& state, int headEnd) {
    bench::FillLargestDesign();
    vcl::TRadioButton* radios[] = {Form1->Frame51->RB1, Form1->Frame51->RB2, Form1->Frame51->RB3};
    radios[headEnd]->SetChecked(true);
    for (auto _ : state) {
        CalculateDesign();
        benchmark::DoNotOptimize(OutletCarrierToNoise.data());
    }
    state.counters["entries"] = static_cast<double>(OutletAttenuations.size());
    if (OutletLevels.size() != 6100 || OutletCarrierToNoise.size() != 6100)
        state.SkipWithError("the design did not give 6100 entries");
}

BENCHMARK_CAPTURE(BM_CalculateDesign, selective, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CalculateDesign, wideband, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CalculateDesign, house, 2)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
