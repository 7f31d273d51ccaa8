/*
 * Holds the globals the results display shares and zeroes them at the start of each calculation
 * run; ColumnSignalClass is not touched by that clear and goes back to its start value through
 * ResetCalculationState instead.
 */
#include "calc/ResultDisplayState.h"

#include <algorithm>
#include <iterator>

int ChannelResultItem[11];
double ResultRowValues[6][2];
unsigned int ResultRowNumber;
int ColumnSignalClass[6];
int ResultColumnCount;
int SelectedBranchStart;
int SelectedBranchIndex;
int ResultEntryIndex;
int ResultColumnSlot;
int HeaderColumnIndex;

void ClearDetailedResultsState() {
    std::fill(std::begin(ChannelResultItem), std::end(ChannelResultItem), 0);
    for (auto& column : ResultRowValues)
        column[0] = column[1] = 0.0;
    ResultRowNumber = 0;
    ResultColumnCount = 0;
    SelectedBranchStart = 0;
    SelectedBranchIndex = 0;
    ResultEntryIndex = 0;
    ResultColumnSlot = 0;
    HeaderColumnIndex = 0;
}
