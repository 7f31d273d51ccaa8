/*
 * Builds the FM input frame: a group for the signal level, cable length and options, and below it
 * a preamplifier group that starts hidden. The object names are fixed strings, as the page creates
 * a single frame of this kind.
 */
#include "resources/Glyphs.h"
#include "pages/FrameVKV.h"
#include "resources/LayoutHelpers.h"

using namespace vcl;
using namespace layout;

void TFrameVKV::CreateComponents() {
    setObjectName("FrameVKV1");
    // The same size as TFrameKanal, since the page puts both kinds of frame at the same place.
    resize(555, 485);

    GroupBox1 = MakeGroup(this, "GroupBox1", 2, 0, 553, 169, "Kanály");
    Label5 = MakeLabel(GroupBox1, "Label5", 24, 24, "Kanály:");
    Label7 = MakeLabel(GroupBox1, "Label7", 24, 88, "Úroveň signálu:");
    VKVUrovenText = MakeEdit(GroupBox1, "VKVUrovenText", 24, 104);
    Label8 = MakeLabel(GroupBox1, "Label8", 144, 112, "[dBuV]");
    Label21 = MakeLabel(GroupBox1, "Label21", 224, 88, "Délka kabelu od antény k HS:");
    VKVKabelAkHSText = MakeEdit(GroupBox1, "VKVKabelAkHSText", 224, 104);
    Label10 = MakeLabel(GroupBox1, "Label10", 344, 112, "[m]");
    CheckBox1 = MakeCheck(GroupBox1, "CheckBox1", 24, 144, 137, "Předzesilovač");
    CheckBox3 = MakeCheck(GroupBox1, "CheckBox3", 224, 144, 137, "Zařazen slučovač");

    // Starts at 169, where the group above ends. Inside, the controls stand at the same places as
    // in the preamplifier group of TFrameKanal, so a change of layout has to be made in both to
    // keep them alike.
    FrameVKVGB3 = MakeGroup(this, "FrameVKVGB3", 2, 169, 553, 97, "Předzesilovač");
    FrameVKVGB3->hide();
    Label18 = MakeLabel(FrameVKVGB3, "Label18", 16, 32, "Zesílení:");
    VKVPredzesilovacZesileniText = MakeEdit(FrameVKVGB3, "VKVPredzesilovacZesileniText", 16, 48);
    Label20 = MakeLabel(FrameVKVGB3, "Label20", 136, 56, "[dB]");
    Label17 = MakeLabel(FrameVKVGB3, "Label17", 224, 32, "Šumové číslo:");
    VKVPredzesilovacSumCisloText = MakeEdit(FrameVKVGB3, "VKVPredzesilovacSumCisloText", 224, 48);
    Label19 = MakeLabel(FrameVKVGB3, "Label19", 344, 56, "[dB]");
    SpeedButton2 =
        MakeCatalogueButton(FrameVKVGB3, "SpeedButton2", CatalogueGlyph::Insert, 384, 48);
    SpeedButton3 = MakeCatalogueButton(FrameVKVGB3, "SpeedButton3", CatalogueGlyph::Save, 408, 48);
    SpeedButton4 = MakeCatalogueButton(FrameVKVGB3, "SpeedButton4", CatalogueGlyph::Clear, 434, 48);
}
