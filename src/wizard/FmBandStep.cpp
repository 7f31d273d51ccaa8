// Step 4 around the channel frames: the head-end type that converted multiplexes
// force, the FM band, and whether page 4 offers the FM amplifier.
#include "app/DesignState.h"
#include "app/Main.h"
#include "pages/Frame4.h"
#include "pages/Frame5.h"
#include "pages/FrameKanal.h"
#include "pages/FrameVKV.h"
#include "wizard/ReadingRules.h"
#include "wizard/StepFields.h"
#include "wizard/WizardSteps.h"

#include <algorithm>

using namespace wizard;

namespace {

bool SomeMultiplexConverted() {
    const auto& frames = Form1->Frame41->FrameKanal;
    return std::any_of(frames.begin(), frames.end(),
                       [](const TFrameKanal* f) { return f->RadioButton2->Checked(); });
}

// Converted multiplexes go with the wideband amplifier only.
vcl::TRadioButton* ForcedHeadEnd() {
    return SomeMultiplexConverted() ? Form1->Frame51->RB2 : nullptr;
}

}  // namespace

void ApplyHeadEndConstraint() {
    TFrame5* page = Form1->Frame51;
    vcl::TRadioButton* forced = ForcedHeadEnd();
    page->RB1->setEnabled(!forced);
    page->RB3->setEnabled(!forced);
    if (forced)
        forced->SetChecked(true);
}

vcl::TRadioButton* wizard::HeadEndAfterChannelsPage() {
    vcl::TRadioButton* forced = ForcedHeadEnd();
    return forced ? forced : CheckedHeadEnd();
}

// An empty level means no FM band at all.
PageFields FmBandFields() {
    const TFrameVKV* f = Form1->Frame41->FrameVKV1;
    PageFields fields;
    if (IsEmpty(f->VKVUrovenText))
        return fields;
    Require(fields, f->VKVKabelAkHSText, FmInput.AntennaCableLength);
    if (f->CheckBox1->Checked()) {
        Require(fields, f->VKVPredzesilovacZesileniText, FmInput.PreampGain);
        Require(fields, f->VKVPredzesilovacSumCisloText, FmInput.PreampNoiseFigure);
    }
    return fields;
}

void ReadFmBand() {
    const TFrameVKV* f = Form1->Frame41->FrameVKV1;
    if (IsEmpty(f->VKVUrovenText)) {
        FmInput = FmBandInput{};
        return;
    }
    FmInput.AntennaLevel = ReadNumber(f->VKVUrovenText);
    ReadFields(FmBandFields());
}

void LeaveChannelsPage() {
    ApplyHeadEndConstraint();
    if (ReadChannelFrames())
        ReadFmBand();
    Form1->Frame51->UpdateFmAmplifierGroup();
}
