/*
 * Builds the amplifier page: a group for the type of head-end, a group of amplifier fields for the
 * TV channels, another for the FM band, and the picture panel beside them. Both amplifier groups
 * go through MakeAmplifierFields, which creates four sets of label, edit and unit from a table and
 * returns them by position. CreateComponents then stores each control in its own member, so the
 * order of a table and the order of the assignments after it must agree.
 */
#include "resources/Glyphs.h"
#include "pages/Frame5.h"
#include "resources/LayoutHelpers.h"
#include "resources/PicturePanel.h"

using namespace vcl;
using namespace layout;

namespace {

// One field of an amplifier group: caption label, edit and unit label.
struct AmplifierField {
    const char* label;
    const char* caption;
    const char* edit;
    const char* unit;
    const char* unitCaption;
};

// Plain pointers to the controls of one field. The controls are created as children of the group,
// so this struct may be dropped once the pointers are copied out.
struct FieldControls {
    TLabel* label;
    TEdit* edit;
    TLabel* unit;
};

// The four fields stand in two rows of two: gain, noise figure; maximum level, range.
std::array<FieldControls, 4> MakeAmplifierFields(TGroupBox* group,
                                                 const std::array<AmplifierField, 4>& fields) {
    std::array<FieldControls, 4> made{};
    for (int i = 0; i < 4; ++i) {
        // Even indexes stand on the left, and the first two on top. For i = 3 the caption lands at
        // (216, 104), the edit at (216, 120) and the unit at (336, 128), by the right end of the
        // edit.
        const int left = i % 2 == 0 ? 24 : 216;
        const int top = i < 2 ? 32 : 104;
        const AmplifierField& f = fields[i];
        made[i].label = MakeLabel(group, f.label, left, top, f.caption);
        made[i].edit = MakeEdit(group, f.edit, left, top + 16);
        made[i].unit = MakeLabel(group, f.unit, left + 120, top + 24, f.unitCaption);
    }
    return made;
}

}  // namespace

void TFrame5::CreateComponents() {
    setObjectName("Frame51");
    resize(985, 527);

    GroupBox1 = MakeGroup(this, "GroupBox1", 16, 16, 569, 505, "Zesilovače");
    GroupBox5 = MakeGroup(GroupBox1, "GroupBox5", 8, 16, 553, 145, "Parametry hlavní stanice");
    // The three radio buttons have a box of their own, as Qt by default makes radio buttons with
    // the same parent exclude each other.
    GroupBox6 = MakeGroup(GroupBox5, "GroupBox6", 11, 24, 520, 41,
                          "Typ hlavní stanice dle použitého zesilovače");
    RB1 = MakeRadio(GroupBox6, "RB1", 16, 16, 177, "Selektivní kanálové zesilovače");
    RB1->setChecked(true);
    RB2 = MakeRadio(GroupBox6, "RB2", 200, 16, 150, "Širokopásmový zesilovač");
    RB3 = MakeRadio(GroupBox6, "RB3", 358, 16, 150, "Domovní zesilovač");
    Popis1 = MakeLabel(GroupBox5, "Popis1", 24, 80, "Slučovací útlum:");
    SlucovaciUtlumText = MakeEdit(GroupBox5, "SlucovaciUtlumText", 24, 100);
    Popis2 = MakeLabel(GroupBox5, "Popis2", 144, 108, "[dB]");

    GroupBox2 = MakeGroup(GroupBox1, "GroupBox2", 8, 160, 553, 169, "Zesilovač pro TV kanály");
    // Position, not name, ties a table row to its field: the unit of the first field is "Label8"
    // and that of the second "Label6", so the numbers in the names give no order.
    const auto tv = MakeAmplifierFields(
        GroupBox2, {{{"Label1", "Zesílení:", "ZesileniText", "Label8", "[dB]"},
                     {"Label2", "Šumové číslo:", "SumoveCisloText", "Label6", "[dB]"},
                     {"Label3", "Max. výst. úroveň:", "MaxUrovenText", "Label7", "[dBuV]"},
                     {"Label4", "Rozsah regulace zesílení:", "RegulaceText", "Label5", "[dB]"}}});
    // The indexes follow the table above. Swapping two rows there without swapping them here would
    // leave ZesileniText pointing at the edit of another field.
    Label1 = tv[0].label;
    ZesileniText = tv[0].edit;
    Label8 = tv[0].unit;
    Label2 = tv[1].label;
    SumoveCisloText = tv[1].edit;
    Label6 = tv[1].unit;
    Label3 = tv[2].label;
    MaxUrovenText = tv[2].edit;
    Label7 = tv[2].unit;
    Label4 = tv[3].label;
    RegulaceText = tv[3].edit;
    Label5 = tv[3].unit;
    CheckBox1 = MakeCheck(GroupBox2, "CheckBox1", 432, 120, 97, "Pevné zesílení");
    SpeedButton1 = MakeCatalogueButton(GroupBox2, "SpeedButton1", CatalogueGlyph::Insert, 424, 48);
    SpeedButton5 = MakeCatalogueButton(GroupBox2, "SpeedButton5", CatalogueGlyph::Save, 448, 48);
    SpeedButton4 = MakeCatalogueButton(GroupBox2, "SpeedButton4", CatalogueGlyph::Clear, 474, 48);

    GroupBox3 = MakeGroup(GroupBox1, "GroupBox3", 8, 328, 553, 169, "Zesilovač pro VKV pásmo");
    // Hiding the group is enough for the whole block, since Qt does not show children while their
    // parent is hidden.
    GroupBox3->hide();
    const auto fm = MakeAmplifierFields(
        GroupBox3,
        {{{"Label9", "Zesílení:", "ZesileniVKVText", "Label10", "[dB]"},
          {"Label11", "Šumové číslo:", "SumoveCisloVKVText", "Label12", "[dB]"},
          {"Label16", "Max. výst. úroveň:", "MaxUrovenVKVText", "Label15", "[dBuV]"},
          {"Label13", "Rozsah regulace zesílení:", "RegulaceVKVText", "Label14", "[dB]"}}});
    Label9 = fm[0].label;
    ZesileniVKVText = fm[0].edit;
    Label10 = fm[0].unit;
    Label11 = fm[1].label;
    SumoveCisloVKVText = fm[1].edit;
    Label12 = fm[1].unit;
    Label16 = fm[2].label;
    MaxUrovenVKVText = fm[2].edit;
    Label15 = fm[2].unit;
    Label13 = fm[3].label;
    RegulaceVKVText = fm[3].edit;
    Label14 = fm[3].unit;
    CheckBox2 = MakeCheck(GroupBox3, "CheckBox2", 432, 128, 97, "Pevné zesílení");
    SpeedButton10 =
        MakeCatalogueButton(GroupBox3, "SpeedButton10", CatalogueGlyph::Insert, 424, 48);
    SpeedButton11 = MakeCatalogueButton(GroupBox3, "SpeedButton11", CatalogueGlyph::Save, 448, 48);
    SpeedButton12 = MakeCatalogueButton(GroupBox3, "SpeedButton12", CatalogueGlyph::Clear, 474, 48);

    PicturePanel panel = CreatePicturePanel(this, 592, 16);
    GroupBox4 = panel.GroupBox4;
    Image1 = panel.Image1;
    Image2 = panel.Image2;
}
