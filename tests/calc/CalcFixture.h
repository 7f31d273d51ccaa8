#pragma once
// A design for the calculation, set up as the wizard leaves it: the design state
// stored, the option controls of the pages set.
#include "AppFixture.h"
#include "DesignInputs.h"
#include "HandFormulas.h"
#include "app/DesignState.h"
#include "calc/Vypocet.h"
#include "pages/Frame1.h"
#include "pages/Frame3.h"
#include "pages/Frame4.h"
#include "pages/Frame5.h"
#include "pages/FrameKanal.h"
#include "pages/FrameVKV.h"

#include <vector>

class CalcTest : public AppTest {
protected:
    static TFrameKanal* Frame(int k) { return Form1->Frame41->FrameKanal[k]; }
    static TFrameVKV* FmFrame() { return Form1->Frame41->FrameVKV1; }
    static TFrame1* TopologyPage() { return Form1->Frame11; }
    static TFrame5* AmplifierPage() { return Form1->Frame51; }

    static void SetOptions(int k, bool preamp, bool convert, bool combiner) {
        Frame(k)->CheckBox1->SetChecked(preamp);
        Frame(k)->CheckBox2->SetChecked(convert);
        Frame(k)->CheckBox3->SetChecked(combiner);
    }
    static std::vector<double> Entries() { return OutletAttenuations; }
};
