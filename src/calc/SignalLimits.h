#pragma once
// The limits of the four signal classes and the check that colours every shown
// level and C/N.

enum SignalClass {
    scDvbt = 0,        // DVB-T multiplex
    scAnalogLow = 1,   // analogue TV channel below 300 MHz
    scAnalogHigh = 2,  // analogue TV channel above 300 MHz
    scFm = 3,          // FM band
};

// The band of an analogue channel or a house-amplifier section: low iff the band
// frequency (MHz) lies below 300.
constexpr double kBandBoundary = 300.0;
inline bool InLowBand(double bandFrequency) { return bandFrequency < kBandBoundary; }
inline int AnalogueSignalClass(double bandFrequency) {
    return InLowBand(bandFrequency) ? scAnalogLow : scAnalogHigh;
}

// Inputs of CheckSignalLimits.
extern double LimitCheckLevel;  // dBµV
extern double LimitCheckCn;     // dB
extern int LimitCheckClass;     // a SignalClass; any other value leaves the flags alone
// Results: 1 when the level lies outside the class's window, when the C/N lies below
// its minimum.
extern int LevelOutOfLimits;
extern int CnBelowLimit;

// Judges LimitCheckLevel and LimitCheckCn against the limits of LimitCheckClass.
void CheckSignalLimits();
