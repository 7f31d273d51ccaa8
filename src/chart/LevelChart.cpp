#include "chart/LevelChart.h"

#include "app/DesignState.h"
#include "app/Main.h"
#include "app/StartValues.h"
#include "calc/PageOptions.h"
#include "calc/Vypocet.h"
#include "chart/Form11.h"
#include "platform/Chart.h"
#include "platform/RadioGroup.h"

#include <QString>
#include <algorithm>

int ChartChannelIndex;
double ChartLevels[12];
int ChartBranchStart;
int ChartBranchOutletCount;
int ChartTotalOutletCount;

void ResetChartState() {
    ResetToStart(ChartChannelIndex, ChartLevels, ChartBranchStart, ChartBranchOutletCount,
                 ChartTotalOutletCount);
}

const vcl::TColor ProgrammeSeriesColour[6] = {vcl::clRed,    vcl::clBlue,  vcl::clGreen,
                                              vcl::clMaroon, vcl::clOlive, vcl::clLime};

namespace {

constexpr int kFm = 10;

const char* const kHeadEndOutput = "Výstup z hlavní stanice";

bool ProgrammePresent(int k, int p) { return DemuxProgramFrequencies[k][p] > 0.0; }

// The first point's label and value of a line: the head-end input of a direct
// channel and of the FM band, the converter output of a programme.
struct LineStart {
    const char* label;
    double level;
};
LineStart AntennaStart(int k) { return {"Anténa", HeadEndInputLevels[k]}; }
LineStart ConverterStart(int k) { return {"Transmodulátor", DemuxOutputLevels[k]}; }

// ---- Basic view: head-end input and output, nearest and farthest outlet.

void AddBasicPoints(vcl::TLineSeries* series, const LineStart& start, int slot) {
    series->AddXY(0.0, start.level, start.label);
    series->AddXY(1.0, ChartLevels[1], kHeadEndOutput);
    series->AddXY(2.0, MaxOutletLevel[slot], "Nejbližší ÚZ");
    series->AddXY(3.0, MinOutletLevel[slot], "Nejvzdálenější ÚZ");
}

// The series of programme p: the first one for programme 0, a new one for the others.
vcl::TLineSeries* ProgrammeSeries(vcl::TLineSeries* first, int p) {
    return p == 0 ? first : CreateChartSeries(ProgrammeSeriesColour[p]);
}

void BasicPass(vcl::TLineSeries* first) {
    for (int k = 0; k < 10; ++k) {
        if (!IsChartChannel(k))
            continue;
        if (calc::DirectDistribution(k)) {
            HeadEndOutputLevel(k);
            AddBasicPoints(first, AntennaStart(k), 6 * k);
        }
        if (calc::DemultiplexedDistribution(k)) {
            for (int p = 0; p < 6; ++p) {
                if (!ProgrammePresent(k, p))
                    continue;
                vcl::TLineSeries* series = ProgrammeSeries(first, p);
                ChartLevels[1] = DemuxOutputLevels[k] + OperatingGain(k);
                AddBasicPoints(series, ConverterStart(k), 6 * k + p);
            }
        }
    }
    if (IsChartChannel(kFm)) {
        HeadEndOutputLevel(kFm);
        AddBasicPoints(first, AntennaStart(kFm), 60);
    }
}

// ---- Extended view: head-end input and output and every outlet of one branch.

// The outlet tables as the design lays them out: the entries of one pass and where
// the charted channel's entries end. They are read only while the last
// calculation's tables have that layout; after the design changed without a new
// calculation nothing fits and no outlet is drawn.
struct TableLayout {
    bool fits = false;
    int passLength = 0;
    int channelEnd = 0;
};

bool Star() { return Form1->Frame11->StarButton->Checked(); }

int PassLength() {
    if (Star())
        return BranchCount >= 1 ? BranchCount : -1;
    if (BranchCount < 1 || BranchCount > 10)
        return -1;
    int total = 0;
    for (int b = 0; b < BranchCount; ++b) {
        if (OutletsPerBranch[b] < 0 || OutletsPerBranch[b] > 10)
            return -1;
        total += OutletsPerBranch[b];
    }
    return total;
}

// The passes the calculation makes for slot k (10: the FM band) by the design.
int PassesOf(int k) {
    if (k == kFm)
        return calc::FmPresent() ? 1 : 0;
    if (!calc::ChannelPresent(k))
        return 0;
    int passes = calc::DirectDistribution(k) ? 1 : 0;
    if (calc::DemultiplexedDistribution(k))
        for (int p = 0; p < 6; ++p)
            passes += calc::ProgrammeUsed(k, p) ? 1 : 0;
    return passes;
}

TableLayout LayoutFor(int charted) {
    TableLayout layout;
    layout.passLength = PassLength();
    if (layout.passLength < 0 || OutletLevels.size() != OutletAttenuations.size())
        return layout;
    long long next = 0;
    for (int k = 0; k <= kFm; ++k) {
        const int passes = PassesOf(k);
        const bool present = k == kFm ? calc::FmPresent() : calc::ChannelPresent(k);
        if (!present)
            continue;
        if (ChannelStartIndex[k] != next)
            return layout;
        next += static_cast<long long>(passes) * layout.passLength;
        if (k == charted)
            layout.channelEnd = static_cast<int>(next);
    }
    layout.fits = next == static_cast<long long>(OutletLevels.size());
    return layout;
}

// Sets the start and outlet count of the shown branch in the first pass of slot k;
// a branch that does not fit the tables gets no outlet.
void SelectBranch(int k, const TableLayout& layout) {
    ChartBranchStart = ChannelStartIndex[k];
    ChartBranchOutletCount = 0;
    if (!layout.fits)
        return;
    if (Star()) {
        // The star's first outlets, as many as the chart has room for.
        ChartBranchOutletCount = std::min(BranchCount, 10);
        return;
    }
    const int b = Form11->ComboBox2->ItemIndex();
    if (b < 0 || b >= BranchCount)
        return;
    for (int i = 0; i < b; ++i)
        ChartBranchStart += OutletsPerBranch[i];
    ChartBranchOutletCount = OutletsPerBranch[b];
}

// Copies the shown branch of the current pass into ChartLevels; false when it does
// not lie inside the charted channel's entries.
bool CopyBranch(const TableLayout& layout) {
    const int n = ChartBranchOutletCount;
    if (n < 1 || n > 10 || ChartBranchStart + n > layout.channelEnd)
        return false;
    for (int i = 0; i < n; ++i)
        ChartLevels[2 + i] = OutletLevelAt(ChartBranchStart + i);
    return true;
}

void AddExtendedPoints(vcl::TLineSeries* series, const LineStart& start) {
    series->AddXY(0.0, start.level, start.label);
    series->AddXY(1.0, ChartLevels[1], kHeadEndOutput);
    for (int m = 1; m <= ChartBranchOutletCount; ++m)
        series->AddXY(m + 1.0, ChartLevels[m + 1], "Zásuvka č." + QString::number(m));
}

// A direct channel and the FM band: one line on the first series.
void ExtendedSingleLine(vcl::TLineSeries* first, int k) {
    const TableLayout layout = LayoutFor(k);
    SelectBranch(k, layout);
    const bool fits = CopyBranch(layout);
    HeadEndOutputLevel(k);
    ChartLevels[0] = HeadEndInputLevels[k];
    if (fits)
        AddExtendedPoints(first, AntennaStart(k));
}

// A converted multiplex: one line per programme, each in its own pass.
void ExtendedProgrammes(vcl::TLineSeries* first, int k) {
    const TableLayout layout = LayoutFor(k);
    SelectBranch(k, layout);
    ChartTotalOutletCount = layout.fits ? layout.passLength : 0;
    for (int p = 0; p < 6; ++p) {
        if (!ProgrammePresent(k, p))
            continue;
        const bool fits = CopyBranch(layout);
        vcl::TLineSeries* series = ProgrammeSeries(first, p);
        ChartLevels[1] = DemuxOutputLevels[k] + OperatingGain(k);
        if (fits)
            AddExtendedPoints(series, ConverterStart(k));
        ChartBranchStart += ChartTotalOutletCount;
    }
}

void ExtendedPass(vcl::TLineSeries* first) {
    for (int k = 0; k < 10; ++k) {
        if (!IsChartChannel(k))
            continue;
        if (calc::DirectDistribution(k))
            ExtendedSingleLine(first, k);
        if (calc::DemultiplexedDistribution(k))
            ExtendedProgrammes(first, k);
    }
    if (IsChartChannel(kFm))
        ExtendedSingleLine(first, kFm);
}

}  // namespace

vcl::TLineSeries* CreateChartSeries(vcl::TColor colour) {
    vcl::TLineSeries* series = Form11->Chart1->AddLineSeries();
    series->SetMarksVisible(true);
    series->SetSeriesColor(colour);
    return series;
}

bool IsChartChannel(int k) {
    if (k == kFm)
        return calc::FmPresent() && ChartChannelItem[kFm] == ChartChannelIndex;
    return calc::ChannelPresent(k) && ChartChannelItem[k] == ChartChannelIndex;
}

void HeadEndOutputLevel(int k) { ChartLevels[1] = HeadEndInputLevels[k] + OperatingGain(k); }

void BuildLevelChart() {
    vcl::TChart* chart = Form11->Chart1;
    for (int i = chart->SeriesCount() - 1; i >= 0; --i)
        chart->DeleteSeries(i);
    vcl::TLineSeries* first = CreateChartSeries(vcl::clRed);
    const int view = Form11->RadioGroup1->ItemIndex();
    if (view == cvBasic)
        BasicPass(first);
    if (view == cvExtended)
        ExtendedPass(first);
}
