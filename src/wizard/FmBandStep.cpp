// Step 4 around the channel frames: the head-end type that converted multiplexes
// force, the FM band, and whether page 4 offers the FM amplifier.
#include "app/DesignState.h"
#include "app/Main.h"
#include "pages/Frame4.h"
#include "pages/Frame5.h"
#include "pages/FrameKanal.h"
#include "pages/FrameVKV.h"
#include "wizard/ReadingRules.h"
#include "wizard/WizardSteps.h"

#include <algorithm>

using namespace wizard;

namespace {

bool SomeMultiplexConverted() {
    const auto& frames = Form1->Frame41->FrameKanal;
    return std::any_of(frames.begin(), frames.end(),
                       [](const TFrameKanal* f) { return f->RadioButton2->Checked(); });
}

}  // namespace

// Converted multiplexes go with the wideband amplifier only.
void ApplyHeadEndConstraint() {
    TFrame5* page = Form1->Frame51;
    if (SomeMultiplexConverted()) {
        page->RB1->setEnabled(false);
        page->RB3->setEnabled(false);
        page->RB2->SetChecked(true);
    } else {
        page->RB1->setEnabled(true);
        page->RB3->setEnabled(true);
    }
}

// An empty level means no FM band at all.
void ReadFmBand() {
    const TFrameVKV* f = Form1->Frame41->FrameVKV1;
    if (IsEmpty(f->VKVUrovenText)) {
        FmInput = FmBandInput{};
        return;
    }
    FmInput.AntennaLevel = ReadNumber(f->VKVUrovenText);
    ReadRequired(f->VKVKabelAkHSText, FmInput.AntennaCableLength);
    if (f->CheckBox1->Checked()) {
        ReadRequired(f->VKVPredzesilovacZesileniText, FmInput.PreampGain);
        ReadRequired(f->VKVPredzesilovacSumCisloText, FmInput.PreampNoiseFigure);
    }
}

void LeaveChannelsPage() {
    ApplyHeadEndConstraint();
    if (ReadChannelFrames())
        ReadFmBand();
    Form1->Frame51->UpdateFmAmplifierGroup();
}
