/*
 * Defines the globals of the design state and puts them back to their start values in one call.
 * Having static storage, the plain ones are zero before main runs; the reset is what lets the
 * program start again within one process. A global added here must also join one of the reset's
 * calls, or its value survives into the next start.
 */
#include "app/DesignState.h"

#include "app/StartValues.h"

#include <QImage>

int WizardStep;
// Filled by TForm1's constructor, with page i shown while WizardStep is i.
QWidget* WizardPages[6];
int InputError;
int ChannelError;
int OpenedFromFile;

int BranchCount;
int OutletsPerBranch[10];
int SavedBranchIndex;
double StarDistance[25];
// Ten outlets on a branch have nine gaps between them.
double OutletGap[10][9];

NetworkInput NetworkInputs;
AmplifierInput TvAmplifier;
AmplifierInput FmAmplifier;
ChannelInput ChannelInputs[10];
FmBandInput FmInput;
double DemuxProgramFrequencies[10][6];
double DemuxOutputLevels[10];

int ChartItemCount;
int ChartChannelItem[11];

QImage CableTile;
int CableLineAxis;
int CableLineCursor;
int CableLineEnd;
int CableLineStart;
int CableSegmentIndex;

double ResultLevelNear[6];
double ResultLevelFar[6];
double ResultCnNear[6];
double ResultCnFar[6];
double ResultProgrammeFreq[6];
double ResultMuxFreq;
double ResultMinAmpGain;
int ResultBoxTop;
int ResultSlot;
int DemuxProgramCount;

void ResetDesignState() {
    ResetToStart(WizardStep, WizardPages, InputError, ChannelError, OpenedFromFile);
    ResetToStart(BranchCount, OutletsPerBranch, SavedBranchIndex, StarDistance, OutletGap);
    ResetToStart(NetworkInputs, TvAmplifier, FmAmplifier, ChannelInputs, FmInput,
                 DemuxProgramFrequencies, DemuxOutputLevels);
    ResetToStart(ChartItemCount, ChartChannelItem);
    ResetToStart(CableTile, CableLineAxis, CableLineCursor, CableLineEnd, CableLineStart,
                 CableSegmentIndex);
    ResetToStart(ResultLevelNear, ResultLevelFar, ResultCnNear, ResultCnFar, ResultProgrammeFreq,
                 ResultMuxFreq, ResultMinAmpGain, ResultBoxTop, ResultSlot, DemuxProgramCount);
}
