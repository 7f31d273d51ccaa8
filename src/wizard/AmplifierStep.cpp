// Step 5: reading the amplifier page, then the calculation and the result page.
#include "app/DesignState.h"
#include "app/Main.h"
#include "calc/Vypocet.h"
#include "pages/Frame5.h"
#include "wizard/ReadingRules.h"
#include "wizard/StepFields.h"
#include "wizard/WizardSteps.h"

using namespace wizard;

vcl::TRadioButton* wizard::CheckedHeadEnd() {
    const TFrame5* p = Form1->Frame51;
    for (vcl::TRadioButton* type : {p->RB1, p->RB2, p->RB3})
        if (type->Checked())
            return type;
    return nullptr;
}

PageFields wizard::AmplifierPageFields(const vcl::TRadioButton* headEnd) {
    const TFrame5* p = Form1->Frame51;
    PageFields fields;
    fields.push_back({NumberField(p->ZesileniText, TvAmplifier.Gain),
                      NumberField(p->SumoveCisloText, TvAmplifier.NoiseFigure),
                      NumberField(p->MaxUrovenText, TvAmplifier.MaxOutputLevel)});
    if (!p->CheckBox1->Checked())
        Require(fields, p->RegulaceText, TvAmplifier.GainRange);
    if (headEnd == p->RB1 || headEnd == p->RB2)
        Require(fields, p->SlucovaciUtlumText, NetworkInputs.CombinerLoss);
    if (!p->FmAmplifierInUse(headEnd == p->RB1))
        return fields;
    fields.push_back({NumberField(p->ZesileniVKVText, FmAmplifier.Gain),
                      NumberField(p->SumoveCisloVKVText, FmAmplifier.NoiseFigure),
                      NumberField(p->MaxUrovenVKVText, FmAmplifier.MaxOutputLevel)});
    if (!p->CheckBox2->Checked())
        Require(fields, p->RegulaceVKVText, FmAmplifier.GainRange);
    return fields;
}

void LeaveAmplifierPage() {
    HideResultGroups();
    const vcl::TRadioButton* headEnd = CheckedHeadEnd();
    ReadFields(AmplifierPageFields(headEnd));
    // The house amplifier has no combiner: a loss kept from an earlier pass must not
    // reach the calculation. Nothing after the combiner loss is read for it.
    if (headEnd == Form1->Frame51->RB3)
        NetworkInputs.CombinerLoss = 0.0;
    // Results of a design with unread fields would only mislead.
    if (InputError == 1)
        return;
    ResetResultStack();
    CalculateDesign();
    ResultSlot = 0;
    LayOutResultPage();
}
