/*
 * Builds the input frame of one channel; the same code serves every channel, and Number sets their
 * object names apart. CreateComponents runs four makers: one for the top group with the data of
 * the channel, and three for the converter, preamplifier and demultiplexer groups, which start
 * hidden. Each maker hangs its controls on its own group, so none needs the result of another. The
 * order of the calls still matters for the keyboard, as Qt's default tab order follows creation.
 */
#include "resources/Glyphs.h"
#include "pages/FrameKanal.h"
#include "resources/LayoutHelpers.h"

using namespace vcl;
using namespace layout;

// Puts Number between the two parts: for Number 3, "Kanal" and "RBK" give "Kanal3RBK". Number must
// be set before CreateComponents runs, since it goes into the names and picks the variants of
// frames 1 and 9.
QString TFrameKanal::Numbered(const char* prefix, const char* suffix) const {
    return QString("%1%2%3").arg(prefix).arg(Number).arg(suffix);
}

void TFrameKanal::CreateComponents() {
    setObjectName(Numbered("FrameKanal", "1"));
    // High enough for all groups, hidden ones included: the lowest ends at 385 + 97 = 482.
    resize(555, 485);
    CreateTopGroup();
    CreateConverterGroup();
    CreatePreamplifierGroup();
    CreateDemultiplexerGroup();
}

void TFrameKanal::CreateTopGroup() {
    // Frames 1 and 9 differ from the rest in some object names, and frame 9 in one position too.
    // In frame 1 "GroupBox1" is the distribution group, while in the others it is the top group,
    // so reach these controls by member and not by name.
    const bool first = Number == 1;
    const bool ninth = Number == 9;
    TopGroup = MakeGroup(this, first ? "FrameKanal1GB1" : "GroupBox1", 2, 0, 553, 233, "Kanály");
    // Caption for the list that the page lays over this frame. With the frame at (6, 12) and this
    // group at (2, 0), it starts at (32, 32) in the page's group, right above the list at (32,
    // 48).
    ChooserLabel = MakeLabel(TopGroup, ninth ? "Label2" : "Label5", 24, 20, "Kanály:");

    // This box keeps its two radio buttons apart from the pair in ChannelEntryGroup; under one
    // parent, Qt would by default allow only one choice among all four.
    DistributionGroup = MakeGroup(TopGroup, first ? "GroupBox1" : "GroupBox3", 193, 22, 329, 57,
                                  "Typ rozvodu signálu");
    RadioButton1 = MakeRadio(DistributionGroup, "RadioButton1", 8, 24, 125, "Přímý rozvod DVB-T");
    RadioButton1->setChecked(true);
    RadioButton2 = MakeRadio(DistributionGroup, "RadioButton2", 136, 20, 190,
                             "Převod DVB-T na analogový signál");
    // MakeRadio gives a height of 17. This button is 25 high and starts 4 pixels above its
    // neighbour, so both are centred on the same line: 20 + 12.5 and 24 + 8.5 are both 32.5.
    RadioButton2->resize(190, 25);

    Label6 = MakeLabel(TopGroup, "Label6", 24, 96, "Kanál:");
    KanalNosnaNeboKanalText = MakeEdit(TopGroup, Numbered("Kanal", "NosnaNeboKanalText"), 24, 112);
    // ChooserLabel, this label and ConverterEntryLabel are named "Label5", "Label2" and "Label3",
    // but in frame 9 "Label2", "Label3" and "Label5". The three change together, so that no two of
    // them share a name within a frame.
    ChannelUnitLabel = MakeLabel(TopGroup, ninth ? "Label3" : "Label2", 144, 120, "[-]");
    Label7 = MakeLabel(TopGroup, "Label7", 192, 96, "Úroveň signálu:");
    KanalUrovenText = MakeEdit(TopGroup, Numbered("Kanal", "UrovenText"), 192, 112);
    Label8 = MakeLabel(TopGroup, "Label8", 312, 120, "[dBuV]");
    Label21 = MakeLabel(TopGroup, "Label21", 360, 96, "Délka kabelu od antény k HS:");
    KanalKabelAkHSText = MakeEdit(TopGroup, Numbered("Kanal", "KabelAkHSText"), 360, 112);
    Label10 = MakeLabel(TopGroup, "Label10", 480, 120, "[m]");

    ChannelEntryGroup =
        MakeGroup(TopGroup, first ? "GroupBox3" : "GroupBox4", 24, 152, 121, 65, "Zadáno");
    KanalRBK = MakeRadio(ChannelEntryGroup, Numbered("Kanal", "RBK"), 8, 16, 105, "kanál");
    KanalRBK->setChecked(true);
    KanalRBN =
        MakeRadio(ChannelEntryGroup, Numbered("Kanal", "RBN"), 8, 40, 110, "střední frekvence");

    CheckBox4 = MakeCheck(TopGroup, "CheckBox4", 192, 168, 137, "Analogový signál");
    CheckBox3 = MakeCheck(TopGroup, "CheckBox3", 192, 192, 137, "Zařazen slučovač");
    CheckBox1 = MakeCheck(TopGroup, "CheckBox1", 360, 168, 137, "Předzesilovač");
    CheckBox2 = MakeCheck(TopGroup, "CheckBox2", 360, 192, 137, "Konvertovat kanál");
}

void TFrameKanal::CreateConverterGroup() {
    // Takes the same rectangle as FrameKanalGB4, from 232 to 385. That group is created later and
    // would cover this one if both were shown.
    FrameKanalGB2 = MakeGroup(this, Numbered("FrameKanal", "GB2"), 2, 232, 553, 153, "Konverze");
    FrameKanalGB2->hide();
    ConverterEntryLabel =
        MakeLabel(FrameKanalGB2, Number == 9 ? "Label5" : "Label3", 16, 24, "Zadáno:");
    KanalKonverzeRBK =
        MakeRadio(FrameKanalGB2, Numbered("Kanal", "KonverzeRBK"), 56, 24, 57, "Kanál");
    KanalKonverzeRBK->setChecked(true);
    KanalKonverzeRBN =
        MakeRadio(FrameKanalGB2, Numbered("Kanal", "KonverzeRBN"), 120, 24, 65, "Nosná");
    Label11 = MakeLabel(FrameKanalGB2, "Label11", 16, 48, "Zadejte kanál či nosnou obrazu:");
    KanalKonverzeNosnaNeboKanalText =
        MakeEdit(FrameKanalGB2, Numbered("Kanal", "KonverzeNosnaNeboKanalText"), 16, 64);
    Label34 = MakeLabel(FrameKanalGB2, "Label34", 224, 48, "Šumové číslo:");
    Edit2 = MakeEdit(FrameKanalGB2, "Edit2", 224, 64);
    Label35 = MakeLabel(FrameKanalGB2, "Label35", 344, 72, "[dB]");
    SpeedButton1 =
        MakeCatalogueButton(FrameKanalGB2, "SpeedButton1", CatalogueGlyph::Insert, 408, 64);
    SpeedButton5 =
        MakeCatalogueButton(FrameKanalGB2, "SpeedButton5", CatalogueGlyph::Save, 432, 64);
    SpeedButton6 =
        MakeCatalogueButton(FrameKanalGB2, "SpeedButton6", CatalogueGlyph::Clear, 458, 64);
    Label14 = MakeLabel(FrameKanalGB2, "Label14", 16, 96, "Zesílení:");
    KanalKonverzeZesileniText =
        MakeEdit(FrameKanalGB2, Numbered("Kanal", "KonverzeZesileniText"), 16, 112);
    Label12 = MakeLabel(FrameKanalGB2, "Label12", 136, 120, "[dB]");
    Label15 = MakeLabel(FrameKanalGB2, "Label15", 224, 96, "Max. výst. úroveň:");
    KanalKonverzeMaxUrovenText =
        MakeEdit(FrameKanalGB2, Numbered("Kanal", "KonverzeMaxUrovenText"), 224, 112);
    Label13 = MakeLabel(FrameKanalGB2, "Label13", 344, 120, "[dBuV]");
}

void TFrameKanal::CreatePreamplifierGroup() {
    // Starts at 232 + 153 = 385, right below the place shared by the converter and demultiplexer
    // groups, so it can be shown along with either.
    FrameKanalGB3 =
        MakeGroup(this, Numbered("FrameKanal", "GB3"), 2, 385, 553, 97, "Předzesilovač");
    FrameKanalGB3->hide();
    Label18 = MakeLabel(FrameKanalGB3, "Label18", 16, 32, "Zesílení:");
    KanalPredzesilovacZesileniText =
        MakeEdit(FrameKanalGB3, Numbered("Kanal", "PredzesilovacZesileniText"), 16, 48);
    Label20 = MakeLabel(FrameKanalGB3, "Label20", 136, 56, "[dB]");
    Label17 = MakeLabel(FrameKanalGB3, "Label17", 224, 32, "Šumové číslo:");
    KanalPredzesilovacSumCisloText =
        MakeEdit(FrameKanalGB3, Numbered("Kanal", "PredzesilovacSumCisloText"), 224, 48);
    Label19 = MakeLabel(FrameKanalGB3, "Label19", 344, 56, "[dB]");
    SpeedButton2 =
        MakeCatalogueButton(FrameKanalGB3, "SpeedButton2", CatalogueGlyph::Insert, 384, 48);
    SpeedButton3 =
        MakeCatalogueButton(FrameKanalGB3, "SpeedButton3", CatalogueGlyph::Save, 408, 48);
    SpeedButton4 =
        MakeCatalogueButton(FrameKanalGB3, "SpeedButton4", CatalogueGlyph::Clear, 434, 48);
}

void TFrameKanal::CreateDemultiplexerGroup() {
    FrameKanalGB4 = MakeGroup(this, Numbered("FrameKanal", "GB4"), 2, 232, 553, 153,
                              "Převod DVB-T na analogový signál");
    FrameKanalGB4->hide();
    Label4 = MakeLabel(FrameKanalGB4, "Label4", 8, 24,
                       "Zadejte kanály, na kterých budou po demultiplexaci programy rozváděny:");

    // Programmes 1..6 stand in two columns of three rows.
    // Created in keyboard order: the programmes, the entry mode, the output level.
    static const char* captionLabels[6] = {"Label27", "Label30", "Label28",
                                           "Label31", "Label29", "Label32"};
    // Both name tables are read row by row, left field first. That is why the caption names look
    // shuffled: they run from 27 to 29 down the left column and from 30 to 32 down the right.
    static const char* unitLabels[6] = {"Label9",  "Label23", "Label25",
                                        "Label22", "Label26", "Label16"};
    for (int p = 0; p < 6; ++p) {
        // For p = 3 left is 364 and top is 80: the caption "4. :" stands at (364, 84), the edit at
        // (384, 80) and the unit at (504, 88).
        const int left = p % 2 == 0 ? 188 : 364;
        const int top = 48 + 32 * (p / 2);
        ProgrammeLabel[p] =
            MakeLabel(FrameKanalGB4, captionLabels[p], left, top + 4, QString("%1. :").arg(p + 1));
        // The name ends in a letter for the programme, so the fourth edit of frame 2 is "Demux2d".
        // The sum u'a' + p is an int, hence the cast back to a character for QChar.
        Demux[p] = MakeEdit(FrameKanalGB4, Numbered("Demux", "") + QChar(char16_t(u'a' + p)),
                            left + 20, top);
        ProgrammeUnitLabel[p] = MakeLabel(FrameKanalGB4, unitLabels[p], left + 140, top + 8, "[-]");
    }

    GroupBox2 = MakeGroup(FrameKanalGB4, "GroupBox2", 16, 40, 153, 41, "Zadáno");
    RadioButton3 = MakeRadio(GroupBox2, "RadioButton3", 8, 16, 53, "kanál");
    RadioButton3->setChecked(true);
    RadioButton4 = MakeRadio(GroupBox2, "RadioButton4", Number == 9 ? 72 : 64, 16, 73, "frekvence");

    Label24 = MakeLabel(FrameKanalGB4, "Label24", 16, 96, "Úroveň signálu na výstupu:");
    Edit1 = MakeEdit(FrameKanalGB4, "Edit1", 16, 112);
    Label33 = MakeLabel(FrameKanalGB4, "Label33", 136, 120, "[dBuV]");
}
