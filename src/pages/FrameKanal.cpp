/*
 * Runs one channel frame: the option controls decide which lower groups are visible and where they
 * stand, and two radio pairs switch captions between channels and frequencies. The layout handlers
 * all call UpdateChannelFrameLayout, which works from the current state of the controls and not
 * from which one was clicked. The catalogue buttons reach the converter's and preamplifier's edits
 * through CatalogueTargets, under codes computed from Number, so the ten frames never share an
 * entry.
 */
#include "pages/FrameKanal.h"

#include "catalogue/CatalogueState.h"
#include "pages/CatalogueButtons.h"

namespace {
// The two places below the top group: directly under it, and under a group of
// the converter's or the demultiplexer's height.
constexpr int kUpperTop = 232;
// The upper group has 385 - 232 = 153 units of height before it would run into the lower one.
constexpr int kLowerTop = 385;

}  // namespace

TFrameKanal::TFrameKanal(QWidget* parent, int number) : vcl::TFrame(parent), Number(number) {
    CreateComponents();
    BindHandlers();
    RegisterCatalogueTargets();
}

TFrameKanal::~TFrameKanal() {
    // Only this frame's two entries are emptied; they refer to edits that go away with it.
    CatalogueTargets[ConverterCatalogueCode()] = {};
    CatalogueTargets[PreamplifierCatalogueCode()] = {};
}

void TFrameKanal::RegisterCatalogueTargets() {
    // Frame 1 owns codes 9 and 10, frame 10 owns 27 and 28. They fit between the amplifier codes 7
    // and 8 and the FM preamplifier's 29, so a Number outside 1..10 would overwrite another page's
    // entry.
    CatalogueTargets[ConverterCatalogueCode()] = {
        {KanalKonverzeZesileniText, KanalKonverzeMaxUrovenText}};
    // SumCislo stands before Zesileni, the same order as in the FM frame's preamplifier entry.
    CatalogueTargets[PreamplifierCatalogueCode()] = {
        {KanalPredzesilovacSumCisloText, KanalPredzesilovacZesileniText}};
}

// CheckBox3, CheckBox4 and the converter's own radio pair get no handler here, as neither the
// layout nor a caption depends on them.
void TFrameKanal::BindHandlers() {
    CheckBox1->OnClick = [this] { CheckBox1Click(); };
    CheckBox2->OnClick = [this] { CheckBox2Click(); };
    RadioButton1->OnClick = [this] { RadioButton1Click(); };
    RadioButton2->OnClick = [this] { RadioButton2Click(); };
    KanalRBK->OnClick = [this] { KanalRBKClick(); };
    KanalRBN->OnClick = [this] { KanalRBNClick(); };
    RadioButton3->OnClick = [this] { RadioButton3Click(); };
    RadioButton4->OnClick = [this] { RadioButton4Click(); };
    SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
    SpeedButton5->OnClick = [this] { SpeedButton5Click(); };
    SpeedButton6->OnClick = [this] { SpeedButton6Click(); };
    SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
    SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
    SpeedButton4->OnClick = [this] { SpeedButton4Click(); };
    // Edit2 is left unfiltered but stays in Edits(), so the reset still empties it.
    for (vcl::TEdit* edit : Edits())
        if (edit != Edit2)
            vcl::SetNumericFilter(edit);
}

std::array<vcl::TEdit*, 16> TFrameKanal::Edits() const {
    return {KanalNosnaNeboKanalText,
            KanalUrovenText,
            KanalKabelAkHSText,
            Edit1,
            Demux[0],
            Demux[1],
            Demux[2],
            Demux[3],
            Demux[4],
            Demux[5],
            KanalPredzesilovacZesileniText,
            KanalPredzesilovacSumCisloText,
            KanalKonverzeNosnaNeboKanalText,
            Edit2,
            KanalKonverzeZesileniText,
            KanalKonverzeMaxUrovenText};
}

void TFrameKanal::CheckBox1Click() { UpdateChannelFrameLayout(); }
void TFrameKanal::CheckBox2Click() { UpdateChannelFrameLayout(); }
void TFrameKanal::RadioButton1Click() { UpdateChannelFrameLayout(); }
void TFrameKanal::RadioButton2Click() { UpdateChannelFrameLayout(); }

void TFrameKanal::KanalRBKClick() {
    // Only the checked button of the pair may set the captions; a call for the unchecked one must
    // not overwrite its partner's texts.
    if (!KanalRBK->Checked())
        return;
    Label6->SetCaption("Kanál:");
    ChannelUnitLabel->SetCaption("[-]");
}

void TFrameKanal::KanalRBNClick() {
    if (!KanalRBN->Checked())
        return;
    Label6->SetCaption("Střední frekvence:");
    ChannelUnitLabel->SetCaption("[MHz]");
}

void TFrameKanal::RadioButton3Click() {
    // The same guard as for KanalRBK; the prompt and the six unit labels have to change together.
    if (!RadioButton3->Checked())
        return;
    Label4->SetCaption("Zadejte kanály, na kterých budou po demultiplexaci programy rozváděny:");
    for (vcl::TLabel* unit : ProgrammeUnitLabel)
        unit->SetCaption("[-]");
}

void TFrameKanal::RadioButton4Click() {
    if (!RadioButton4->Checked())
        return;
    Label4->SetCaption(
        "Zadejte střední frekveci kanálů, na kterých budou po demultiplexaci programy rozváděny:");
    for (vcl::TLabel* unit : ProgrammeUnitLabel)
        unit->SetCaption("[MHz]");
}

void TFrameKanal::SpeedButton1Click() { CatalogueInsert(ConverterCatalogueCode()); }
void TFrameKanal::SpeedButton5Click() { CatalogueSave(ccConverter, ConverterCatalogueCode()); }
void TFrameKanal::SpeedButton6Click() { CatalogueClear(ConverterCatalogueCode()); }

void TFrameKanal::SpeedButton2Click() { CatalogueInsert(PreamplifierCatalogueCode()); }
void TFrameKanal::SpeedButton3Click() {
    CatalogueSave(ccPreamplifier, PreamplifierCatalogueCode());
}
void TFrameKanal::SpeedButton4Click() { CatalogueClear(PreamplifierCatalogueCode()); }

void TFrameKanal::UpdateChannelFrameLayout() {
    const bool preamp = CheckBox1->Checked();
    const bool convert = CheckBox2->Checked();
    // With only the preamplifier checked, FrameKanalGB3 stands at 232; with both checked, the
    // converter takes 232 and the preamplifier moves to 385.
    if (RadioButton1->Checked()) {
        FrameKanalGB4->hide();
        CheckBox2->show();
        if (preamp || convert) {
            // The converter takes the upper place whenever it is shown.
            vcl::SetTop(FrameKanalGB2, convert ? kUpperTop : kLowerTop);
            vcl::SetTop(FrameKanalGB3, convert ? kLowerTop : kUpperTop);
        }
        // Visibility is set after the move, so a group appears in its final place.
        FrameKanalGB2->setVisible(convert);
        FrameKanalGB3->setVisible(preamp);
    }
    if (RadioButton2->Checked()) {
        // A hidden "Konvertovat kanál" keeps its state for the direct layout.
        FrameKanalGB2->hide();
        CheckBox2->hide();
        FrameKanalGB4->show();
        // The demultiplexer group fills the upper place here, so the preamplifier goes to the
        // lower one even when it is the only option checked.
        if (preamp)
            vcl::SetTop(FrameKanalGB3, kLowerTop);
        FrameKanalGB3->setVisible(preamp);
    }
}

void TFrameKanal::ResetControls() {
    for (vcl::TEdit* edit : Edits())
        edit->SetText(QString());
    KanalKonverzeRBK->SetChecked(true);
    RadioButton3->SetChecked(true);
    KanalRBK->SetChecked(true);
    // The direct layout with both boxes cleared leaves the converter, preamplifier and
    // demultiplexer groups hidden.
    RadioButton1->SetChecked(true);
    CheckBox1->SetChecked(false);
    CheckBox2->SetChecked(false);
    CheckBox3->SetChecked(false);
    CheckBox4->SetChecked(false);
}
