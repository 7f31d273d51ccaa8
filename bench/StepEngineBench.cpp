// Times "Další >" on the amplifier page for the largest design the wizard takes:
// reading the page, the calculation and the layout of the result page. The design
// is entered into the page controls and stepped through the wizard once first.
#include "BenchMain.h"
#include "app/DesignState.h"
#include "app/Main.h"
#include "pages/Frame1.h"
#include "pages/Frame2.h"
#include "pages/Frame3.h"
#include "pages/Frame4.h"
#include "pages/Frame5.h"
#include "pages/FrameKanal.h"
#include "pages/FrameVKV.h"
#include "platform/ScriptedDialogs.h"
#include "results/Frame6.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <stdexcept>

namespace {

void Step() { Form1->ButtonNextClick(); }

// Ten branches of ten outlets, one count and one distance for all.
void EnterBranches() {
    TFrame2* p = Form1->Frame21;
    p->PocetVetviCB->SetItemIndex(9);
    p->RadioButton5->SetChecked(true);
    p->Frame81->PocetZasuvekCB[0]->SetItemIndex(9);
    p->RadioButton2->SetChecked(true);
    p->Frame171->VzdalenostSpolecnaText->SetText("3,5");
}

void EnterNetwork() {
    TFrame3* p = Form1->Frame31;
    p->Kabel1Text->SetText("12");
    p->CheckBox1->SetChecked(true);
    p->Kabel2Text->SetText("8");
    p->KoncovaUtlumText->SetText("4");
    p->PrubeznaPruchoziText->SetText("1,2");
    p->PrubeznaVazebniText->SetText("14");
    p->Param1Text->SetText("3,8");
    p->Param2aText->SetText("1,5");
    p->Param2bText->SetText("12");
    p->VzdalenostodRkRText->SetText("3");
    p->VzdalenostodHSkRText->SetText("15");
    for (int b = 0; b < 10; ++b)
        p->VzdalenostodRkUZText[b]->SetText(QString::number(4 + b));
}

// Every channel's multiplex turned into six analogue programmes, in bands III and IV/V.
void EnterChannels() {
    for (int k = 0; k < 10; ++k) {
        TFrameKanal* f = Form1->Frame41->FrameKanal[k];
        f->RadioButton2->SetChecked(true);
        f->CheckBox1->SetChecked(true);
        f->CheckBox3->SetChecked(true);
        f->KanalNosnaNeboKanalText->SetText(QString::number(21 + k));
        f->KanalUrovenText->SetText("65");
        f->KanalKabelAkHSText->SetText("20");
        f->KanalPredzesilovacZesileniText->SetText("18");
        f->KanalPredzesilovacSumCisloText->SetText("3");
        f->Edit1->SetText("85");
        for (int p = 0; p < 6; ++p)
            f->Demux[p]->SetText(QString::number(p < 3 ? 6 + (k * 3 + p) % 7 : 31 + k * 3 + p));
    }
    TFrameVKV* fm = Form1->Frame41->FrameVKV1;
    fm->CheckBox1->SetChecked(true);
    fm->VKVUrovenText->SetText("60");
    fm->VKVKabelAkHSText->SetText("20");
    fm->VKVPredzesilovacZesileniText->SetText("15");
    fm->VKVPredzesilovacSumCisloText->SetText("3");
}

// Maxima high enough that no run warns of an overload.
void EnterAmplifiers() {
    TFrame5* p = Form1->Frame51;
    p->ZesileniText->SetText("45");
    p->SumoveCisloText->SetText("7");
    p->MaxUrovenText->SetText("200");
    p->RegulaceText->SetText("20");
    p->SlucovaciUtlumText->SetText("2");
}

void EnterLargestDesign() {
    Form1->Frame11->VerticalButton->SetChecked(true);
    Step();
    EnterBranches();
    Step();
    EnterNetwork();
    Step();
    EnterChannels();
    Step();
    EnterAmplifiers();
    Step();
    // Ten groups of six programmes and the FM band's group.
    if (WizardStep != 5 || Form1->Frame61->GroupBox1->height() != 1400)
        throw std::runtime_error("the largest design did not reach a full result page");
}

void BM_NextOnAmplifierPage(benchmark::State& state) {
    EnterLargestDesign();
    for (auto _ : state) {
        WizardStep = 4;
        Step();
        state.PauseTiming();
        if (WizardStep != 5)
            state.SkipWithError("the step failed");
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NextOnAmplifierPage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
