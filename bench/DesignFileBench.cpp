// Times "Uložit" and "Otevřít" for the largest design file: the branched layout with
// every value non-zero and every option ticked, so that each line is written and read
// and every handler chain of the opening runs.
#include "BenchMain.h"
#include "app/DesignState.h"
#include "app/Main.h"
#include "designfile/DesignFile.h"
#include "pages/Frame1.h"
#include "platform/Files.h"
#include "platform/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

// The process id keeps two runs at the same time from using the same file.
QString BenchFile(const char* name) {
    return QDir::temp().filePath(
        QString("sovelin-bench-%1-%2").arg(QCoreApplication::applicationPid()).arg(name));
}

// Values of fifteen significant digits, the longest texts the format writes.
void FillLargestDesign() {
    Form1->Frame11->VerticalButton->SetChecked(true);
    // Radio flags are left out: checking them in turn would leave only the last of a group set and
    // could replace the layout chosen above.
    for (const designfile::Flag& flag : designfile::HeadFlags())
        if (!flag.radio)
            flag.Check();
    std::fill(std::begin(OutletsPerBranch), std::end(OutletsPerBranch), 10);
    // The first field gets 1/3 + 1/7 = 0.476190..., the next 0.619047... The denominator keeps its
    // factor 3, so no sum is a terminating decimal.
    double value = 1.0 / 3.0;
    for (auto fields : {designfile::GapFields(), designfile::TailFields()})
        for (const designfile::RealField& field : fields) {
            value += 1.0 / 7.0;
            *field.value = value;
        }
}

// The unchecked cast relies on RunBenchmarks having installed the scripted dialogs before a
// benchmark runs.
vcl::ScriptedDialogs& Dialogs() { return static_cast<vcl::ScriptedDialogs&>(vcl::AppDialogs()); }

void BM_SaveLargestDesign(benchmark::State& state) {
    FillLargestDesign();
    const QString path = BenchFile("save.vdp");
    for (auto _ : state) {
        Dialogs().fileNames = {path};
        Form1->Button3Click();
        // The dialogs' records are emptied on each pass so that they do not grow with the number
        // of passes; the pause keeps this out of the measured time.
        state.PauseTiming();
        Dialogs().shown.clear();
        Dialogs().fileRequests.clear();
        state.ResumeTiming();
    }
    if (vcl::LoadStringList(path).size() != designfile::kBranchedLines)
        state.SkipWithError("the saved file is not a whole design file");
    QFile::remove(path);
}
BENCHMARK(BM_SaveLargestDesign)->Unit(benchmark::kMillisecond);

void BM_OpenLargestDesign(benchmark::State& state) {
    FillLargestDesign();
    const QString path = BenchFile("open.vdp");
    // Written once, straight from the state and not through the save handler, so each pass opens
    // the same file.
    vcl::SaveStringList(path, designfile::DesignLines());
    for (auto _ : state) {
        Dialogs().fileNames = {path};
        Form1->Button2Click();
        state.PauseTiming();
        // Checked on each pass, before the records it looks at are cleared for the next one.
        if (OpenedFromFile != 1 || !Dialogs().Of("exception").empty())
            state.SkipWithError("the opening failed");
        Dialogs().shown.clear();
        Dialogs().fileRequests.clear();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    QFile::remove(path);
}
BENCHMARK(BM_OpenLargestDesign)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
