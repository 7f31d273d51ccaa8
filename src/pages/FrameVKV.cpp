/*
 * Handles the FM band frame: CheckBox1 shows or hides the preamplifier group, and three buttons
 * work on the catalogue entry that refers to this group's two edits. The constructor fills that
 * entry after the controls exist, and the destructor empties it.
 */
#include "pages/FrameVKV.h"

#include "catalogue/CatalogueState.h"
#include "pages/CatalogueButtons.h"
#include "platform/SysUtils.h"

TFrameVKV::TFrameVKV(QWidget* parent) : vcl::TFrame(parent) {
    CreateComponents();
    CheckBox1->OnClick = [this] { CheckBox1Click(); };
    SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
    SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
    SpeedButton4->OnClick = [this] { SpeedButton4Click(); };
    for (vcl::TEdit* edit : Edits())
        vcl::SetNumericFilter(edit);
    RegisterCatalogueTargets();
}

TFrameVKV::~TFrameVKV() { CatalogueTargets[PreamplifierCatalogueCode] = {}; }

void TFrameVKV::RegisterCatalogueTargets() {
    CatalogueTargets[PreamplifierCatalogueCode] = {
        {VKVPredzesilovacSumCisloText, VKVPredzesilovacZesileniText}};
}

std::array<vcl::TEdit*, 4> TFrameVKV::Edits() const {
    return {VKVUrovenText, VKVKabelAkHSText, VKVPredzesilovacZesileniText,
            VKVPredzesilovacSumCisloText};
}

// Hiding the group leaves its texts in place; only ResetControls empties them.
void TFrameVKV::CheckBox1Click() { FrameVKVGB3->setVisible(CheckBox1->Checked()); }

void TFrameVKV::SpeedButton2Click() { CatalogueInsert(PreamplifierCatalogueCode); }
void TFrameVKV::SpeedButton3Click() { CatalogueSave(ccPreamplifier, PreamplifierCatalogueCode); }
void TFrameVKV::SpeedButton4Click() { CatalogueClear(PreamplifierCatalogueCode); }

bool TFrameVKV::LevelInUse() const {
    try {
        // The comparison is strict: "1" is not in use, "1.5" is. The text is converted anew on
        // each call, so the answer follows the field.
        return vcl::StrToFloat(VKVUrovenText->Text()) > 1.0;
    } catch (const vcl::EConvertError&) {
        return false;
    }
}

void TFrameVKV::ResetControls() {
    for (vcl::TEdit* edit : Edits())
        edit->SetText(QString());
    // CheckBox1 has the handler that hides the preamplifier group; CheckBox3 has none here.
    CheckBox1->SetChecked(false);
    CheckBox3->SetChecked(false);
}
