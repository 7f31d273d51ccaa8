// Step 5: reading the amplifier page, then the calculation and the result page.
#include "app/DesignState.h"
#include "app/Main.h"
#include "calc/Vypocet.h"
#include "pages/Frame5.h"
#include "wizard/ReadingRules.h"
#include "wizard/WizardSteps.h"

using namespace wizard;

namespace {

void ReadTvAmplifier() {
    const TFrame5* p = Form1->Frame51;
    ReadFieldGroup({{p->ZesileniText, &TvAmplifier.Gain},
                    {p->SumoveCisloText, &TvAmplifier.NoiseFigure},
                    {p->MaxUrovenText, &TvAmplifier.MaxOutputLevel}});
    if (!p->CheckBox1->Checked())
        ReadRequired(p->RegulaceText, TvAmplifier.GainRange);
}

// The house amplifier has no combiner: a loss kept from an earlier pass must not
// reach the calculation.
void ReadCombinerLoss() {
    const TFrame5* p = Form1->Frame51;
    if (p->RB1->Checked() || p->RB2->Checked())
        ReadRequired(p->SlucovaciUtlumText, NetworkInputs.CombinerLoss);
    else if (p->RB3->Checked())
        NetworkInputs.CombinerLoss = 0.0;
}

void ReadFmAmplifier() {
    const TFrame5* p = Form1->Frame51;
    if (!p->FmAmplifierInUse())
        return;
    ReadFieldGroup({{p->ZesileniVKVText, &FmAmplifier.Gain},
                    {p->SumoveCisloVKVText, &FmAmplifier.NoiseFigure},
                    {p->MaxUrovenVKVText, &FmAmplifier.MaxOutputLevel}});
    if (!p->CheckBox2->Checked())
        ReadRequired(p->RegulaceVKVText, FmAmplifier.GainRange);
}

}  // namespace

void LeaveAmplifierPage() {
    HideResultGroups();
    ReadTvAmplifier();
    ReadCombinerLoss();
    ReadFmAmplifier();
    // Results of a design with unread fields would only mislead.
    if (InputError == 1)
        return;
    ResetResultStack();
    CalculateDesign();
    ResultSlot = 0;
    LayOutResultPage();
}
