#pragma once
// The results window's table fill; the display state it shares with the row
// writers of the two tables is the calculation's to clear.
#include "calc/ResultDisplayState.h"

// Fills the visible table for the chosen item of the channel list (and branch).
void ShowDetailedResults();
// Popis<HeaderColumnIndex + 1> of the star table / of the branch table := the caption
// of the vision carrier in ChannelFrequency.
void ShowBranchTableColumnHeader();
void ShowOutletTableColumnHeader();
// Write row ResultRowNumber from ResultRowValues in the star table / in the branch
// table, colour it, size the window; they leave LimitCheckClass 5 and the values 0.
void FillBranchResultRow();
void FillOutletResultRow();
