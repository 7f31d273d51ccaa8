// Step 4, the channel frames: every channel value, typed as a channel number or as
// a frequency, is checked against the channel plan and stored as the plan's
// frequency. A received channel or a programme the plan does not know ends the
// reading of the page; a converter target it does not know does not.
#include "app/DesignState.h"
#include "app/Main.h"
#include "pages/ChannelPlan.h"
#include "pages/Frame4.h"
#include "pages/FrameKanal.h"
#include "wizard/ReadingRules.h"
#include "wizard/StepFields.h"
#include "wizard/WizardSteps.h"

#include <utility>

using namespace wizard;

namespace {

// A typed frequency passes only when it is a plan frequency of the kind asked.
bool LookUpFrequency(const vcl::TEdit* edit, bool visionCarrier, double& target) {
    ChannelFrequency = ReadNumber(edit);
    if (visionCarrier)
        IsVisionCarrierFrequency();
    else
        IsChannelCentreFrequency();
    const bool hit = FrequencyValid == 1;
    if (hit) {
        target = ChannelFrequency;
    } else {
        ChannelError = ceNoSuchFrequency;
        MarkInputError();
    }
    FrequencyValid = 0;
    return hit;
}

bool LookUpChannel(const vcl::TEdit* edit, bool visionCarrier, double& target) {
    ChannelNumber = ReadInteger(edit);
    if (visionCarrier)
        VisionCarrierFromChannel();
    else
        CentreFrequencyFromChannel();
    const bool hit = ChannelFound == 1;
    if (hit) {
        target = ChannelFrequency;
    } else {
        ChannelError = ceNoSuchChannel;
        MarkInputError();
    }
    ChannelFound = 0;
    return hit;
}

// The entry-mode radios form one group, so exactly one of the two lookups applies.
bool LookUpEntry(const vcl::TEdit* edit, const vcl::TRadioButton* byFrequency,
                 const vcl::TRadioButton* byChannel, bool visionCarrier, double& target) {
    if (byFrequency->Checked() && !LookUpFrequency(edit, visionCarrier, target))
        return false;
    if (byChannel->Checked() && !LookUpChannel(edit, visionCarrier, target))
        return false;
    return true;
}

// A target the plan does not know is noted, and the frame reads on.
void AddConverter(PageFields& fields, const TFrameKanal* f, ChannelInput& slot) {
    const vcl::TEdit* target = f->KanalKonverzeNosnaNeboKanalText;
    fields.push_back({{target, [f, target, &slot] {
                           LookUpEntry(target, f->KanalKonverzeRBN, f->KanalKonverzeRBK,
                                       f->CheckBox4->Checked(), slot.ConvertedFrequency);
                       }}});
    Require(fields, f->KanalKonverzeZesileniText, slot.ConverterGain);
    Require(fields, f->KanalKonverzeMaxUrovenText, slot.ConverterMaxLevel);
}

void AddReceivedChannel(PageFields& fields, const TFrameKanal* f, ChannelInput& slot) {
    Require(fields, f->KanalUrovenText, slot.AntennaLevel);
    Require(fields, f->KanalKabelAkHSText, slot.AntennaCableLength);
    if (f->CheckBox2->Checked() && f->RadioButton1->Checked())
        AddConverter(fields, f, slot);
}

// The channel value and the programmes are no required fields: they are looked up
// around these.
PageFields ChannelFrameFields(const TFrameKanal* f, int k) {
    ChannelInput& slot = ChannelInputs[k];
    PageFields fields;
    if (!IsEmpty(f->KanalNosnaNeboKanalText))
        AddReceivedChannel(fields, f, slot);
    if (f->CheckBox1->Checked()) {
        Require(fields, f->KanalPredzesilovacZesileniText, slot.PreampGain);
        Require(fields, f->KanalPredzesilovacSumCisloText, slot.PreampNoiseFigure);
    }
    if (f->RadioButton2->Checked())
        Require(fields, f->Edit1, DemuxOutputLevels[k]);
    return fields;
}

// Programmes are always analogue channels: vision carriers, whatever "Analogový
// signál" says. False when a programme misses the plan.
bool ReadProgrammes(const TFrameKanal* f, int k) {
    for (int p = 0; p < 6; ++p) {
        double& programme = DemuxProgramFrequencies[k][p];
        if (IsEmpty(f->Demux[p])) {
            programme = 0.0;
            continue;
        }
        if (!LookUpEntry(f->Demux[p], f->RadioButton4, f->RadioButton3, true, programme))
            return false;
    }
    return true;
}

// False when the channel value or a programme misses the plan.
bool ReadChannelFrame(const TFrameKanal* f, int k) {
    ChannelInput& slot = ChannelInputs[k];
    if (!IsEmpty(f->KanalNosnaNeboKanalText) &&
        !LookUpEntry(f->KanalNosnaNeboKanalText, f->KanalRBN, f->KanalRBK, f->CheckBox4->Checked(),
                     slot.Frequency))
        return false;
    ReadFields(ChannelFrameFields(f, k));
    if (f->RadioButton2->Checked() && !ReadProgrammes(f, k))
        return false;
    // A frame without a channel leaves its slot unused, whatever was read into it.
    if (IsEmpty(f->KanalNosnaNeboKanalText))
        slot = ChannelInput{};
    return true;
}

}  // namespace

bool ReadChannelFrames() {
    const auto& frames = Form1->Frame41->FrameKanal;
    for (int k = 0; k < 10; ++k)
        if (!ReadChannelFrame(frames[k], k))
            return false;
    return true;
}

PageFields wizard::ChannelsPageFields() {
    PageFields fields;
    const auto& frames = Form1->Frame41->FrameKanal;
    for (int k = 0; k < 10; ++k)
        for (FieldGroup& group : ChannelFrameFields(frames[k], k))
            fields.push_back(std::move(group));
    for (FieldGroup& group : FmBandFields())
        fields.push_back(std::move(group));
    return fields;
}
