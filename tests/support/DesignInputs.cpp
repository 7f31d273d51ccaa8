/*
 * Writes a design straight into the program's globals and checks the matching radio buttons on
 * Form1, so the windows must exist before the star and channel helpers are called. Values a helper
 * doesn't set stay as they were.
 */
#include "DesignInputs.h"

#include "app/DesignState.h"
#include "app/Main.h"
#include "pages/Frame1.h"
#include "pages/Frame4.h"
#include "pages/FrameKanal.h"

namespace {

TFrameKanal* ChannelFrame(int k) { return Form1->Frame41->FrameKanal[k]; }

}  // namespace

// With gap 5, perBranch 1 and perOutlet 0.5, gap 2 of branch 1 is 5 + 1 + 2 × 0.5 = 7. All nine
// gaps of a branch are filled, however few outlets it has.
void SetBranches(std::initializer_list<int> outlets, double gap, double perBranch,
                 double perOutlet) {
    BranchCount = static_cast<int>(outlets.size());
    int b = 0;
    for (int n : outlets) {
        OutletsPerBranch[b] = n;
        for (int j = 0; j < 9; ++j)
            OutletGap[b][j] = gap + b * perBranch + j * perOutlet;
        ++b;
    }
}

void SetStar(int outlets, double nearest, double spacing) {
    Form1->Frame11->StarButton->SetChecked(true);
    BranchCount = outlets;
    for (int i = 0; i < outlets; ++i)
        StarDistance[i] = nearest + i * spacing;
}

void SetChannel(int k, double frequency, double level, double cableLength) {
    ChannelInputs[k].Frequency = frequency;
    ChannelInputs[k].AntennaLevel = level;
    ChannelInputs[k].AntennaCableLength = cableLength;
    ChannelFrame(k)->RadioButton1->SetChecked(true);
}

// Programmes fill the positions from 0; those past the end of the list keep their values.
void Demultiplex(int k, double outputLevel, std::initializer_list<double> programmes) {
    ChannelFrame(k)->RadioButton2->SetChecked(true);
    DemuxOutputLevels[k] = outputLevel;
    int p = 0;
    for (double f : programmes)
        DemuxProgramFrequencies[k][p++] = f;
}

void SetMultiplex(int k, double frequency, double outputLevel,
                  std::initializer_list<double> programmes) {
    // Must come first: SetChannel checks the radio button for direct distribution, and Demultiplex
    // then checks the other.
    SetChannel(k, frequency);
    Demultiplex(k, outputLevel, programmes);
}

void SetFm(double level, double cableLength) {
    FmInput.AntennaLevel = level;
    FmInput.AntennaCableLength = cableLength;
}
