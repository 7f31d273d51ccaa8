// Which value and which control each line of the design file stands for, and the
// reading of its value kinds; shared by saving and opening.
#include "app/DesignState.h"
#include "app/Main.h"
#include "designfile/DesignFile.h"
#include "pages/Frame2.h"
#include "pages/Frame3.h"
#include "pages/Frame4.h"
#include "pages/Frame5.h"
#include "pages/FrameKanal.h"
#include "pages/FrameVKV.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace designfile {

std::vector<Flag> HeadFlags() {
    const TFrame5* amplifiers = Form1->Frame51;
    // Each entry sets exactly one of its two pointers, because Flag falls back to the radio button
    // when the box is null.
    std::vector<Flag> flags = {
        {Form1->Frame31->CheckBox1, nullptr}, {nullptr, amplifiers->RB1},
        {nullptr, amplifiers->RB2},           {nullptr, amplifiers->RB3},
        {amplifiers->CheckBox1, nullptr},     {amplifiers->CheckBox2, nullptr}};
    for (TFrameKanal* f : Form1->Frame41->FrameKanal) {
        flags.push_back({nullptr, f->RadioButton1});
        for (vcl::TCheckBox* box : {f->CheckBox1, f->CheckBox2, f->CheckBox3, f->CheckBox4})
            flags.push_back({box, nullptr});
    }
    const TFrameVKV* fm = Form1->Frame41->FrameVKV1;
    flags.push_back({fm->CheckBox1, nullptr});
    flags.push_back({fm->CheckBox3, nullptr});
    return flags;
}

std::vector<RealField> GapFields() {
    std::vector<RealField> fields;
    const auto& edits = Form1->Frame21->Frame71->VetevText;
    for (int b = 0; b < 10; ++b)
        for (int j = 0; j < 9; ++j)
            fields.push_back({&OutletGap[b][j], edits[b][j]});
    return fields;
}

std::vector<RealField> StarFields() {
    std::vector<RealField> fields;
    const auto& edits = Form1->Frame21->Frame91->StarEdit;
    for (int s = 0; s < 25; ++s)
        fields.push_back({&StarDistance[s], edits[s]});
    return fields;
}

namespace {

void AddChannelFields(std::vector<RealField>& fields) {
    for (int k = 0; k < 10; ++k) {
        ChannelInput& c = ChannelInputs[k];
        const TFrameKanal* f = Form1->Frame41->FrameKanal[k];
        // The null edit keeps the converter noise figure's place: saving still writes the value,
        // opening skips the line, and the next channel stays at a multiple of nine.
        fields.insert(fields.end(), {{&c.Frequency, f->KanalNosnaNeboKanalText},
                                     {&c.AntennaLevel, f->KanalUrovenText},
                                     {&c.AntennaCableLength, f->KanalKabelAkHSText},
                                     {&c.ConvertedFrequency, f->KanalKonverzeNosnaNeboKanalText},
                                     {&c.ConverterGain, f->KanalKonverzeZesileniText},
                                     {&c.ConverterMaxLevel, f->KanalKonverzeMaxUrovenText},
                                     {&c.PreampGain, f->KanalPredzesilovacZesileniText},
                                     {&c.PreampNoiseFigure, f->KanalPredzesilovacSumCisloText},
                                     {&c.ConverterNoiseFigure, nullptr}});
    }
}

void AddFmAndDemultiplexerFields(std::vector<RealField>& fields) {
    const TFrameVKV* fm = Form1->Frame41->FrameVKV1;
    fields.insert(fields.end(), {{&FmInput.AntennaLevel, fm->VKVUrovenText},
                                 {&FmInput.AntennaCableLength, fm->VKVKabelAkHSText},
                                 {&FmInput.PreampGain, fm->VKVPredzesilovacZesileniText},
                                 {&FmInput.PreampNoiseFigure, fm->VKVPredzesilovacSumCisloText}});
    const auto& frames = Form1->Frame41->FrameKanal;
    for (int k = 0; k < 10; ++k)
        for (int p = 0; p < 6; ++p)
            fields.push_back({&DemuxProgramFrequencies[k][p], frames[k]->Demux[p]});
    // The output levels come after all 60 programme frequencies, not channel by channel, so
    // merging the two loops would reorder the file.
    for (int k = 0; k < 10; ++k)
        fields.push_back({&DemuxOutputLevels[k], frames[k]->Edit1});
}

void AddAmplifierFields(std::vector<RealField>& fields) {
    const TFrame5* p = Form1->Frame51;
    fields.insert(fields.end(), {{&TvAmplifier.Gain, p->ZesileniText},
                                 {&TvAmplifier.NoiseFigure, p->SumoveCisloText},
                                 {&TvAmplifier.MaxOutputLevel, p->MaxUrovenText},
                                 {&TvAmplifier.GainRange, p->RegulaceText},
                                 {&FmAmplifier.Gain, p->ZesileniVKVText},
                                 {&FmAmplifier.NoiseFigure, p->SumoveCisloVKVText},
                                 {&FmAmplifier.MaxOutputLevel, p->MaxUrovenVKVText},
                                 {&FmAmplifier.GainRange, p->RegulaceVKVText}});
}

// CombinerLoss belongs to the network values although its edit sits on the amplifier page, hence
// the detour to Frame51.
void AddNetworkFields(std::vector<RealField>& fields) {
    const TFrame3* p = Form1->Frame31;
    NetworkInput& n = NetworkInputs;
    fields.insert(fields.end(), {{&n.TerminalOutletLoss, p->KoncovaUtlumText},
                                 {&n.ThroughOutletLoss, p->PrubeznaPruchoziText},
                                 {&n.ThroughOutletTapLoss, p->PrubeznaVazebniText},
                                 {&n.DistributionCableAttenuation, p->Kabel1Text},
                                 {&n.AntennaCableAttenuation, p->Kabel2Text},
                                 {&n.SplitterLoss1, p->Param1Text},
                                 {&n.SplitterLoss2a, p->Param2aText},
                                 {&n.SplitterLoss2b, p->Param2bText},
                                 {&n.SplitterSpacing, p->VzdalenostodRkRText},
                                 {&n.HeadEndToSplitterDistance, p->VzdalenostodHSkRText},
                                 {&n.CombinerLoss, Form1->Frame51->SlucovaciUtlumText}});
    // These ten distances close the tail as entries 183 to 192. The last line index is therefore
    // 160 + 192 = 352 for a branched file and 85 + 192 = 277 for a star, in step with
    // kBranchedLines and kStarLines.
    for (int b = 0; b < 10; ++b)
        fields.push_back({&n.SplitterToFirstOutletDistance[b], p->VzdalenostodRkUZText[b]});
}

bool IsBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f'; }
// Only ASCII digits pass, so subtracting u'0' in WholeNumber yields 0 to 9.
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

// The groups add 90, 74, 8 and 21 fields, 193 in all. Their call order fixes the line numbers, and
// both file layouts share it.
std::vector<RealField> TailFields() {
    std::vector<RealField> fields;
    fields.reserve(193);
    AddChannelFields(fields);
    AddFmAndDemultiplexerFields(fields);
    AddAmplifierFields(fields);
    AddNetworkFields(fields);
    return fields;
}

// For example, "  -12abc" gives -12 and "x5" gives 0; the text after the digits is ignored without
// an error.
int WholeNumber(const QString& line) {
    qsizetype i = 0;
    while (i < line.size() && IsBlank(line[i]))
        ++i;
    bool negative = false;
    // The post-increment steps over either sign, while only a minus sets the flag.
    if (i < line.size() && (line[i] == u'+' || line[i] == u'-'))
        negative = line[i++] == u'-';
    // Far beyond the 32-bit range the value only saturates, so it is capped early.
    constexpr std::int64_t kCap = std::int64_t(std::numeric_limits<int>::max()) + 1;
    // With the cap at 2147483648, value * 10 stays far inside 64 bits however many digits follow.
    std::int64_t value = 0;
    for (; i < line.size() && IsDigit(line[i]); ++i)
        value = std::min(kCap, value * 10 + (line[i].unicode() - u'0'));
    if (negative)
        value = -value;
    // The cap is one above the largest int, so a huge negative line reaches exactly the smallest
    // int, while a huge positive one is clamped down to 2147483647.
    return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max()));
}

// A decimal number is zero exactly when all of its mantissa digits are zero; the
// exponent cannot change that.
bool LeadingNumberNonZero(const QString& line) {
    // Opening uses this test to choose between copying a line verbatim and treating it as zero.
    // "0,05" counts as non-zero, while "0,00E7", an empty line and "abc" do not.
    qsizetype i = 0;
    while (i < line.size() && IsBlank(line[i]))
        ++i;
    if (i < line.size() && (line[i] == u'+' || line[i] == u'-'))
        ++i;
    bool nonZero = false;
    for (; i < line.size() && IsDigit(line[i]); ++i)
        nonZero = nonZero || line[i] != u'0';
    // Comma and point are both accepted, whatever the locale. The scan stops at an exponent, which
    // is never looked at.
    if (i < line.size() && (line[i] == u',' || line[i] == u'.'))
        for (++i; i < line.size() && IsDigit(line[i]); ++i)
            nonZero = nonZero || line[i] != u'0';
    return nonZero;
}

}  // namespace designfile
