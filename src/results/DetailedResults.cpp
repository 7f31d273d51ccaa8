/*
 * Fills one of two results tables for the signal picked in the channel list: the star's table with
 * a row per branch, or the chosen branch's table with a row per outlet. The signal decides the
 * columns, and both tables go through FillTable, which hides old cells, sets the headers, then
 * reads, writes and reveals row by row. The row writers and header callbacks take no arguments, so
 * the shared globals must be set before each call.
 */
#include "results/DetailedResults.h"

#include "app/DesignState.h"
#include "app/Main.h"
#include "calc/PageOptions.h"
#include "calc/Vypocet.h"
#include "pages/Frame1.h"
#include "results/Form15.h"
#include "results/Frame29.h"
#include "results/Frame30.h"
#include "results/ResultCaptions.h"

#include <algorithm>
#include <iterator>
#include <numeric>

using namespace results;

namespace {

constexpr int kNoSignal = -1;
constexpr int kFmSignal = 10;
constexpr int kMaxBranches = 10;

// The signal of the chosen list item: channel 0..9, the FM band, or none (an empty list).
int ShownSignal() {
    // Presence is tested first, so an item number left over from an absent channel cannot match
    // the selection.
    for (int k = 0; k < 10; ++k)
        if (calc::ChannelPresent(k) && ChannelResultItem[k] == SelectedResultChannel)
            return k;
    if (calc::FmPresent() && ChannelResultItem[kFmSignal] == SelectedResultChannel)
        return kFmSignal;
    return kNoSignal;
}

// The columns of a signal: one for a direct channel and the FM band, one per used
// programme of a converted channel, in programme order.
struct SignalColumns {
    int count = 0;
    int signalClass[6] = {};
    double programmeFrequency[6] = {};
};

// A signal that fits no case gives zero columns, which FillTable takes as nothing to fill.
SignalColumns ColumnsOf(int signal) {
    SignalColumns columns;
    if (signal == kFmSignal) {
        columns.count = 1;
        columns.signalClass[0] = scFm;
    } else if (signal != kNoSignal && calc::DirectDistribution(signal)) {
        columns.count = 1;
        columns.signalClass[0] = DirectChannelClass(signal);
    } else if (signal != kNoSignal && calc::DemultiplexedDistribution(signal)) {
        for (int p = 0; p < 6; ++p) {
            if (!calc::ProgrammeUsed(signal, p))
                continue;
            const double f = DemuxProgramFrequencies[signal][p];
            // Used programmes are packed without gaps: if only programmes 1 and 4 are used, they
            // take columns 0 and 1.
            columns.programmeFrequency[columns.count] = f;
            columns.signalClass[columns.count] = AnalogueSignalClass(f);
            ++columns.count;
        }
    }
    return columns;
}

// The callback finds its frequency and column in ChannelFrequency and HeaderColumnIndex, so both
// are set anew before each call.
template <int Rows>
void ShowColumnHeaders(ResultTableLabels<Rows>& table, int signal, const SignalColumns& columns,
                       void (*showProgrammeHeader)()) {
    if (signal == kFmSignal) {
        table.Popis[0]->SetCaption("VKV");
    } else if (signal != kNoSignal && calc::DirectDistribution(signal)) {
        ChannelFrequency = ChannelInputs[signal].Frequency;
        LookUpChannelNumber(calc::MarkedAnalogue(signal));
        table.Popis[0]->SetCaption(ChannelCaption());
    } else {
        for (int j = 0; j < columns.count; ++j) {
            ChannelFrequency = columns.programmeFrequency[j];
            HeaderColumnIndex = j;
            showProgrammeHeader();
        }
    }
}

// Only what this fill writes is shown: the cells appear row by row as they are
// written, so a table that a failed read cuts short shows no earlier signal's values.
template <int Rows>
void HideBeyondFill(ResultTableLabels<Rows>& table, int rows, int columns) {
    for (int r = 0; r < Rows; ++r) {
        table.RowCaption[r]->setVisible(r < rows);
        for (int c = 0; c < kTableColumns; ++c) {
            table.LevelCell[r][c]->hide();
            table.CnCell[r][c]->hide();
        }
    }
    for (int c = 0; c < kTableColumns; ++c) {
        table.Popis[c]->setVisible(c < columns);
        table.PopisA[c]->setVisible(c < columns);
        table.PopisB[c]->setVisible(c < columns);
    }
}

template <int Rows>
void RevealRow(ResultTableLabels<Rows>& table, int row, int columns) {
    for (int c = 0; c < columns; ++c) {
        table.LevelCell[row][c]->show();
        table.CnCell[row][c]->show();
    }
}

// What one fill needs to know of its table and of the shown signal's entries.
struct TableFill {
    void (*writeRow)();
    void (*showProgrammeHeader)();
    int signal;
    int rows;        // outlets of the star or of the chosen branch
    int firstEntry;  // the first row's entry of the first pass
    int passLength;  // entries of one pass
};

// Every value is read, checked, before the row's display state is set.
template <int Rows>
void FillTable(ResultTableLabels<Rows>& table, const TableFill& fill) {
    const SignalColumns columns = ColumnsOf(fill.signal);
    // Limits the rows to the labels the table has; a negative count becomes zero.
    const int rows = std::clamp(fill.rows, 0, Rows);
    HideBeyondFill(table, rows, columns.count);
    ShowColumnHeaders(table, fill.signal, columns, fill.showProgrammeHeader);
    ResultColumnCount = columns.count;
    // Leaving only here means that a table without columns has already been blanked and
    // ResultColumnCount is 0.
    if (columns.count == 0)
        return;
    // Entries lie pass after pass, one pass per column. With firstEntry 20, passLength 8 and three
    // columns, row 0 reads entries 20, 28 and 36, and row 1 starts again at 21.
    ResultEntryIndex = fill.firstEntry;
    int rowsWritten = 0;
    for (int r = 0; r < rows; ++r) {
        double values[6][2] = {};
        for (int j = 0; j < columns.count; ++j) {
            values[j][0] = OutletLevelAt(ResultEntryIndex);
            values[j][1] = OutletCarrierToNoiseAt(ResultEntryIndex);
            ResultColumnSlot += 2;
            ResultEntryIndex += fill.passLength;
        }
        // A separate loop, so a read that fails midway leaves the previous row's values whole in
        // the globals.
        for (int j = 0; j < columns.count; ++j) {
            ResultRowValues[j][0] = values[j][0];
            ResultRowValues[j][1] = values[j][1];
            ColumnSignalClass[j] = columns.signalClass[j];
        }
        LimitCheckClass = ColumnSignalClass[0];
        fill.writeRow();
        RevealRow(table, r, columns.count);
        ++rowsWritten;
        ResultEntryIndex = fill.firstEntry + rowsWritten;
        ResultColumnSlot = 0;
        ++ResultRowNumber;
    }
    // After an FM fill ResultRowNumber stays one past the last row written; ShowDetailedResults
    // sets it back to 1 before the next fill.
    if (fill.signal != kFmSignal) {
        ResultColumnSlot = 0;
        ResultRowNumber = 1;
    }
}

int FirstEntryOf(int signal) { return signal == kNoSignal ? 0 : ChannelStartIndex[signal]; }

// Each branch counts as one row here, so BranchCount is both the number of rows and the distance
// between columns.
void FillStarTable(int signal) {
    TableFill fill{FillBranchResultRow, ShowBranchTableColumnHeader, signal,
                   BranchCount,         FirstEntryOf(signal),        BranchCount};
    FillTable(*Form15->Frame291, fill);
}

// The pass length spans the outlets of all branches, not just the chosen one. With outlets 4, 3, 5
// and branch index 1, the fill has 3 rows, starts 4 entries after the signal's first, and steps 12
// per column. An index outside the branches leaves zero rows, so only headers appear.
void FillBranchTable(int signal) {
    const int branches = std::clamp(BranchCount, 0, kMaxBranches);
    const int b = Form15->ComboBox2->ItemIndex();
    TableFill fill{FillOutletResultRow, ShowOutletTableColumnHeader, signal, 0, 0, 0};
    if (b >= 0 && b < branches) {
        const int* outlets = OutletsPerBranch;
        const int before = std::accumulate(outlets, outlets + b, 0);
        SelectedBranchIndex = b;
        SelectedBranchStart = FirstEntryOf(signal) + before;
        fill.rows = outlets[b];
        fill.firstEntry = SelectedBranchStart;
        fill.passLength = std::accumulate(outlets, outlets + branches, 0);
    }
    FillTable(*Form15->Frame301, fill);
}

// Relies on ShowColumnHeaders having set the frequency and column; an index outside the table
// changes no caption.
template <int Rows>
void ShowProgrammeHeader(ResultTableLabels<Rows>& table) {
    ChannelFromVisionCarrier();
    if (HeaderColumnIndex >= 0 && HeaderColumnIndex < kTableColumns)
        table.Popis[HeaderColumnIndex]->SetCaption(ChannelCaption());
}

}  // namespace

// With no layout button checked, it returns before touching the table or the counters.
void ShowDetailedResults() {
    TFrame1* topology = Form1->Frame11;
    const bool star = topology->StarButton->Checked();
    const bool branched = topology->VerticalButton->Checked() ||
                          topology->HorizontalButton->Checked() ||
                          topology->Vertical2Button->Checked();
    if (!star && !branched)
        return;
    ResultEntryIndex = 0;
    ResultColumnSlot = 0;
    ResultRowNumber = 1;
    const int signal = ShownSignal();
    if (star)
        FillStarTable(signal);
    else
        FillBranchTable(signal);
}

// Serves the star's table, while the outlet version below serves the chosen branch's table.
void ShowBranchTableColumnHeader() { ShowProgrammeHeader(*Form15->Frame291); }

void ShowOutletTableColumnHeader() { ShowProgrammeHeader(*Form15->Frame301); }
