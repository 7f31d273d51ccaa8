#pragma once
// The design state: plain global data that the wizard fills, the design file
// saves and the calculation reads. Everything is zero at start.
#include <array>

class QImage;
class QWidget;

// Losses and distances of the passive network (page 2) and the combiner loss (page 4).
struct NetworkInput {
    double TerminalOutletLoss;                 // 0
    double ThroughOutletLoss;                  // 1
    double ThroughOutletTapLoss;               // 2
    double DistributionCableAttenuation;       // 3, dB/100 m at 200 MHz
    double AntennaCableAttenuation;            // 4
    double SplitterLoss1;                      // 5
    double SplitterLoss2a;                     // 6
    double SplitterLoss2b;                     // 7
    double SplitterSpacing;                    // 8, m
    double HeadEndToSplitterDistance;          // 9, m
    double CombinerLoss;                       // 10
    double SplitterToFirstOutletDistance[10];  // 11..20, m
};

struct AmplifierInput {
    double Gain;
    double NoiseFigure;
    double MaxOutputLevel;
    double GainRange;
};

struct ChannelInput {
    double Frequency;  // MHz; the slot is in use when above 1.0
    double AntennaLevel;
    double AntennaCableLength;
    double ConvertedFrequency;
    double ConverterGain;
    double ConverterMaxLevel;
    double PreampGain;
    double PreampNoiseFigure;
    double ConverterNoiseFigure;  // no control writes it
};

struct FmBandInput {
    double AntennaLevel;  // the band is in use when above 1.0
    double AntennaCableLength;
    double PreampGain;
    double PreampNoiseFigure;
};

enum ChannelErrorCode { ceNone = 0, ceNoSuchFrequency = 1, ceNoSuchChannel = 2 };

// Wizard and check state.
extern int WizardStep;
extern QWidget* WizardPages[6];
extern int InputError;
extern int ChannelError;
extern int OpenedFromFile;

// Network layout and distances.
extern int BranchCount;
extern int OutletsPerBranch[10];
extern int SavedBranchIndex;
extern double StarDistance[25];
extern double OutletGap[10][9];

// Components and signals.
extern NetworkInput NetworkInputs;
extern AmplifierInput TvAmplifier;
extern AmplifierInput FmAmplifier;
extern ChannelInput ChannelInputs[10];
extern FmBandInput FmInput;
extern double DemuxProgramFrequencies[10][6];
extern double DemuxOutputLevels[10];

// Chart item table.
extern int ChartItemCount;
extern int ChartChannelItem[11];

// Cable drawing.
// An image, not a pixmap: it exists before the application object.
extern QImage CableTile;
extern int CableLineAxis;
extern int CableLineCursor;
extern int CableLineEnd;
extern int CableLineStart;
extern int CableSegmentIndex;

// Result-page buffers.
extern double ResultLevelNear[6];
extern double ResultLevelFar[6];
extern double ResultCnNear[6];
extern double ResultCnFar[6];
extern double ResultProgrammeFreq[6];
extern double ResultMuxFreq;
extern double ResultMinAmpGain;
extern int ResultBoxTop;
extern int ResultSlot;
extern int DemuxProgramCount;

// Every global above back to its start value (the program's start, not "Nový").
void ResetDesignState();
// Returns the page controls to their defaults and zeroes the wizard's counters.
void ResetDesign();
// The controls' part of ResetDesign alone: the design state keeps its values.
void ResetPageControls();
