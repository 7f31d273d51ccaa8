#pragma once
// The results window's working state: the table fill and the row writers share it,
// and every calculation run starts it afresh, so it is kept below both.

// [k]: the item of channel k in the channel list of the results window; [10] the
// FM band's. Set only for what has an item.
extern int ChannelResultItem[11];
// The row being written: [c][0] the level in dBµV, [c][1] the C/N in dB of column c + 1.
extern double ResultRowValues[6][2];
// The table row being written, from 1; a row outside the table writes no cell.
extern unsigned int ResultRowNumber;
// The signal class of column c + 1.
extern int ColumnSignalClass[6];
// The number of columns of the signal shown: its programmes, or 1.
extern int ResultColumnCount;
extern int SelectedBranchStart;
extern int SelectedBranchIndex;
extern int ResultEntryIndex;
// The next column to fill, counted in doubles of ResultRowValues.
extern int ResultColumnSlot;
// The column (0-based) whose header the header routines set.
extern int HeaderColumnIndex;

// Part of every calculation run: the display state of the last run means nothing to
// the next. The column classes stay.
void ClearDetailedResultsState();
