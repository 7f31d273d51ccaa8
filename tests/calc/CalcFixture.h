#pragma once
// A design for the calculation, set up as the wizard leaves it: the design state
// stored, the option controls of the pages set.
#include "AppFixture.h"
#include "HandFormulas.h"
#include "app/DesignState.h"
#include "calc/Vypocet.h"
#include "pages/Frame1.h"
#include "pages/Frame3.h"
#include "pages/Frame4.h"
#include "pages/Frame5.h"
#include "pages/FrameKanal.h"
#include "pages/FrameVKV.h"

#include <initializer_list>
#include <vector>

class CalcTest : public AppTest {
protected:
    // Each test runs in a process of its own; this keeps a run of the whole program
    // under a debugger honest too.
    void SetUp() override {
        AppTest::SetUp();
        ClearDesignInputs();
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
