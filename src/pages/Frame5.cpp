/*
 * Runs the amplifier page: the checked head-end radio button decides the captions and whether the
 * combiner loss and the FM amplifier group are visible. The constructor wires the handlers and
 * enters the edits of both amplifiers in CatalogueTargets, so that the catalogue buttons pass only
 * a code. The FM group also depends on the level typed on page 3, and it follows that level only
 * when UpdateFmAmplifierGroup is called.
 */
#include "pages/Frame5.h"

#include "app/Main.h"
#include "catalogue/CatalogueState.h"
#include "pages/CatalogueButtons.h"
#include "pages/Frame4.h"

namespace {

// The TV amplifier's type by the head-end type.
QString TvAmplifierType() {
    // The table gets this as a function, so the radio buttons are read at the time of the call;
    // Form1 and its Frame51 must exist by then.
    const TFrame5* p = Form1->Frame51;
    if (p->RB1->Checked())
        return "Kanálový-TV";
    if (p->RB2->Checked())
        return "Širokopásmový";
    if (p->RB3->Checked())
        return "Domovní";
    return QString();
}

}  // namespace

TFrame5::TFrame5(QWidget* parent) : vcl::TFrame(parent) {
    // The controls come first: the two calls below dereference them and hand their pointers to the
    // table.
    CreateComponents();
    BindHandlers();
    RegisterCatalogueTargets();
}

TFrame5::~TFrame5() {
    // Both entries refer to this frame's edits, so they are emptied before the edits go away with
    // the frame.
    CatalogueTargets[TvAmplifierCatalogueCode] = {};
    CatalogueTargets[FmAmplifierCatalogueCode] = {};
}

void TFrame5::RegisterCatalogueTargets() {
    // Both entries list their edits in one order, Zesileni, SumoveCislo, MaxUroven, Regulace;
    // Edits() has the last two FM fields the other way round.
    CatalogueTargets[TvAmplifierCatalogueCode] = {
        {ZesileniText, SumoveCisloText, MaxUrovenText, RegulaceText}, TvAmplifierType};
    CatalogueTargets[FmAmplifierCatalogueCode] = {
        {ZesileniVKVText, SumoveCisloVKVText, MaxUrovenVKVText, RegulaceVKVText},
        [] { return QString("Kanálový-VKV"); }};
}

void TFrame5::BindHandlers() {
    RB1->OnClick = [this] { RB1Click(); };
    RB2->OnClick = [this] { RB2Click(); };
    RB3->OnClick = [this] { RB3Click(); };
    CheckBox1->OnClick = [this] { CheckBox1Click(); };
    CheckBox2->OnClick = [this] { CheckBox2Click(); };
    SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
    SpeedButton5->OnClick = [this] { SpeedButton5Click(); };
    SpeedButton4->OnClick = [this] { SpeedButton4Click(); };
    SpeedButton10->OnClick = [this] { SpeedButton10Click(); };
    SpeedButton11->OnClick = [this] { SpeedButton11Click(); };
    SpeedButton12->OnClick = [this] { SpeedButton12Click(); };
    for (vcl::TEdit* edit : Edits())
        vcl::SetNumericFilter(edit);
}

std::array<vcl::TEdit*, 9> TFrame5::Edits() const {
    return {SlucovaciUtlumText, ZesileniText,       SumoveCisloText, MaxUrovenText,   RegulaceText,
            ZesileniVKVText,    SumoveCisloVKVText, RegulaceVKVText, MaxUrovenVKVText};
}

void TFrame5::SetCombinerLossShown(bool shown) {
    SlucovaciUtlumText->setVisible(shown);
    Popis1->setVisible(shown);
    Popis2->setVisible(shown);
}

bool TFrame5::FmAmplifierInUse() const { return FmAmplifierInUse(RB1->Checked()); }

bool TFrame5::FmAmplifierInUse(bool selective) const {
    // Without Form1 or its Frame41 the band counts as unused. A level of "54" gives true here, "1"
    // gives false.
    const bool fmBand = Form1 && Form1->Frame41 && Form1->Frame41->FrameVKV1->LevelInUse();
    return selective && fmBand;
}

void TFrame5::UpdateFmAmplifierGroup() { GroupBox3->setVisible(FmAmplifierInUse()); }

void TFrame5::RB1Click() {
    SetCombinerLossShown(true);
    Popis1->SetCaption("Slučovací útlum:");
    GroupBox2->setTitle("Zesilovač pro TV kanály");
    UpdateFmAmplifierGroup();
}

void TFrame5::RB2Click() {
    SetCombinerLossShown(true);
    Popis1->SetCaption("Útlum slučovače:");
    GroupBox2->setTitle("Zesilovač");
    // Hidden without asking FmAmplifierInUse, which is false for any type but RB1.
    GroupBox3->hide();
}

void TFrame5::RB3Click() {
    // Popis1 keeps its old caption while hidden; RB1Click and RB2Click set it anew when they show
    // it.
    SetCombinerLossShown(false);
    GroupBox2->setTitle("Zesilovač");
    GroupBox3->hide();
}

// A fixed gain has no control range; the field keeps its text while hidden.
void TFrame5::CheckBox1Click() {
    const bool regulated = !CheckBox1->Checked();
    Label4->setVisible(regulated);
    Label5->setVisible(regulated);
    RegulaceText->setVisible(regulated);
}

void TFrame5::CheckBox2Click() {
    const bool regulated = !CheckBox2->Checked();
    Label13->setVisible(regulated);
    Label14->setVisible(regulated);
    RegulaceVKVText->setVisible(regulated);
}

void TFrame5::SpeedButton1Click() { CatalogueInsert(TvAmplifierCatalogueCode); }
void TFrame5::SpeedButton5Click() { CatalogueSave(ccAmplifier, TvAmplifierCatalogueCode); }
void TFrame5::SpeedButton4Click() { CatalogueClear(TvAmplifierCatalogueCode); }

void TFrame5::SpeedButton10Click() { CatalogueInsert(FmAmplifierCatalogueCode); }
void TFrame5::SpeedButton11Click() { CatalogueSave(ccAmplifier, FmAmplifierCatalogueCode); }
void TFrame5::SpeedButton12Click() { CatalogueClear(FmAmplifierCatalogueCode); }

void TFrame5::ResetControls() {
    RB1->SetChecked(true);
    CheckBox1->SetChecked(false);
    CheckBox2->SetChecked(false);
    // Hidden edits are emptied too, so no old text returns when they are shown again.
    for (vcl::TEdit* edit : Edits())
        edit->SetText(QString());
    // RB1 may have been checked already, so that its handler did not run; the FM
    // band of page 3 has just been emptied, which leaves the FM amplifier unused.
    UpdateFmAmplifierGroup();
}
