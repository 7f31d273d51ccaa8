#pragma once
// The level chart: the level along the signal path of the chosen channel, from the
// head-end input through the head-end output to the outlets, drawn from the results
// of the last calculation.
#include "platform/Colors.h"

namespace vcl {
class TLineSeries;
}

// The views of RadioGroup1.
enum ChartView { cvBasic = 0, cvExtended = 1 };

// The ComboBox1 item whose channel is drawn.
extern int ChartChannelIndex;
// Point buffer, dBµV: [0] the head-end input, [1] the head-end output, [2 + i] outlet i + 1
// of the shown branch.
extern double ChartLevels[12];
// The extended view's branch: its first entry in the outlet tables in the pass being
// drawn, its outlet count, and the entries of one pass (set for a converted multiplex).
extern int ChartBranchStart;
extern int ChartBranchOutletCount;
extern int ChartTotalOutletCount;
// The globals above back to their start values.
void ResetChartState();

// The line colour of programme p (0..5) of a converted multiplex; programme 0 and
// every other line are red.
extern const vcl::TColor ProgrammeSeriesColour[6];

// Rebuilds Form11's chart for the channel of ChartChannelIndex in the chosen view.
void BuildLevelChart();
// A new line series on the chart, with value marks, in the given colour.
vcl::TLineSeries* CreateChartSeries(vcl::TColor colour);
// Channel slot k (0..9), or the FM band for 10, is in use and has the charted item.
bool IsChartChannel(int k);
// ChartLevels[1] := the head-end output level of direct channel k, or of the FM band
// for 10, by the head-end type of page 4.
void HeadEndOutputLevel(int k);
