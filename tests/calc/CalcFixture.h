#pragma once
// A design for the calculation, set up as the wizard leaves it: the design state
// stored, the option controls of the pages set.
#include "AppFixture.h"
#include "app/DesignState.h"
#include "calc/Vypocet.h"
#include "pages/Frame1.h"
#include "pages/Frame3.h"
#include "pages/Frame4.h"
#include "pages/Frame5.h"
#include "pages/FrameKanal.h"
#include "pages/FrameVKV.h"

#include <cmath>
#include <initializer_list>
#include <vector>

class CalcTest : public AppTest {
protected:
    // Each test runs in a process of its own; this keeps a run of the whole program
    // under a debugger honest too.
    void SetUp() override {
        AppTest::SetUp();
        NetworkInputs = {};
        TvAmplifier = {};
        FmAmplifier = {};
        FmInput = {};
        BranchCount = 0;
        for (int k = 0; k < 10; ++k) {
            ChannelInputs[k] = {};
            DemuxOutputLevels[k] = 0.0;
            OutletsPerBranch[k] = 0;
            for (int p = 0; p < 6; ++p)
                DemuxProgramFrequencies[k][p] = 0.0;
            for (int j = 0; j < 9; ++j)
                OutletGap[k][j] = 0.0;
        }
        for (double& d : StarDistance)
            d = 0.0;
    }

    static TFrameKanal* Frame(int k) { return Form1->Frame41->FrameKanal[k]; }
    static TFrameVKV* FmFrame() { return Form1->Frame41->FrameVKV1; }
    static TFrame1* TopologyPage() { return Form1->Frame11; }
    static TFrame5* AmplifierPage() { return Form1->Frame51; }

    static void SetChannel(int k, double frequency, double level, double cableLength) {
        ChannelInputs[k].Frequency = frequency;
        ChannelInputs[k].AntennaLevel = level;
        ChannelInputs[k].AntennaCableLength = cableLength;
    }
    static void SetOptions(int k, bool preamp, bool convert, bool combiner) {
        Frame(k)->CheckBox1->SetChecked(preamp);
        Frame(k)->CheckBox2->SetChecked(convert);
        Frame(k)->CheckBox3->SetChecked(combiner);
    }
    static void Demultiplex(int k, double outputLevel, std::initializer_list<double> programmes) {
        Frame(k)->RadioButton2->SetChecked(true);
        DemuxOutputLevels[k] = outputLevel;
        int p = 0;
        for (double f : programmes)
            DemuxProgramFrequencies[k][p++] = f;
    }
    static void SetFm(double level, double cableLength) {
        FmInput.AntennaLevel = level;
        FmInput.AntennaCableLength = cableLength;
    }
    static void SetBranches(std::initializer_list<int> outlets) {
        BranchCount = static_cast<int>(outlets.size());
        int b = 0;
        for (int n : outlets)
            OutletsPerBranch[b++] = n;
    }
    static void SetStar(std::initializer_list<double> distances) {
        Form1->Frame11->StarButton->SetChecked(true);
        BranchCount = static_cast<int>(distances.size());
        int i = 0;
        for (double d : distances)
            StarDistance[i++] = d;
    }
    static std::vector<double> Entries() { return OutletAttenuations; }
};

// Hand formulas for the expected values.
namespace hand {

inline double Db(double figure) { return std::pow(10.0, 0.1 * figure); }

// Cable attenuation per metre of a figure at 200 MHz, 10 % more from 200 MHz up.
inline double PerMetre(double frequency, double figure) {
    return std::sqrt(frequency * 0.005) * ((frequency >= 200.0 ? 1.1 : 1.0) * figure) * 0.01;
}

// C/N of a received level with the cascade's total noise factor.
inline double Cn(double level, double noiseFactor, double noiseVoltage) {
    return 20.0 * std::log10(std::pow(10.0, 0.05 * level) * 1e-6 /
                             (std::sqrt(noiseFactor) * noiseVoltage));
}

// Friis: the stages ahead of the network as {noise factor, gain}, then the network.
struct Stage {
    double noiseFactor;
    double gain;
};
inline double Cascade(std::initializer_list<Stage> stages, double networkNoiseFactor) {
    double total = 0.0;
    double gainAhead = 1.0;
    bool first = true;
    for (const Stage& s : stages) {
        total = first ? s.noiseFactor : total + (s.noiseFactor - 1.0) / gainAhead;
        gainAhead = gainAhead * s.gain;
        first = false;
    }
    return total + (networkNoiseFactor - 1.0) / gainAhead;
}

// The antenna cable as a stage: its loss is its noise figure.
inline Stage CableStage(double loss) {
    return {std::pow(10.0, 0.1 * loss), std::pow(10.0, -0.1 * loss)};
}
inline Stage GainStage(double noiseFigure, double gain) { return {Db(noiseFigure), Db(gain)}; }

constexpr double kTvNoise = 1.5e-6;
constexpr double kFmNoise = 2.36e-6;

}  // namespace hand

// Numbers must agree with the formulas to 1e-9 relative.
#define EXPECT_CLOSE(actual, expected) \
    EXPECT_NEAR((actual), (expected), 1e-9 * std::fmax(1.0, std::fabs(expected)))
