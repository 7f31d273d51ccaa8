#pragma once
// One channel frame of page 3. The ten frames are ten instances of this class and
// differ only by their number n (1..10): it goes into the objectName of every
// numbered component ("Kanal3UrovenText", "Demux3a", "FrameKanal3GB2") and into
// the catalogue codes (converter 7 + 2n, preamplifier 8 + 2n).
//
// Member names: a numbered component's member is its name without the number
// (KanalUrovenText is "Kanal<n>UrovenText", FrameKanalGB2 is "FrameKanal<n>GB2",
// Demux[0] .. Demux[5] are "Demux<n>a" .. "Demux<n>f"). The few components whose
// names differ between the frames have members named for their role:
//   TopGroup            "FrameKanal1GB1" in frame 1, "GroupBox1" in the others
//   DistributionGroup   "GroupBox1" in frame 1, "GroupBox3" in the others
//   ChannelEntryGroup   "GroupBox3" in frame 1, "GroupBox4" in the others
//   ChooserLabel        "Label5", in frame 9 "Label2"  ("Kanály:")
//   ChannelUnitLabel    "Label2", in frame 9 "Label3"  (unit of the channel field)
//   ConverterEntryLabel "Label3", in frame 9 "Label5"  ("Zadáno:" of "Konverze")
#include "platform/Controls.h"

#include <array>

class TFrameKanal : public vcl::TFrame {
    Q_OBJECT

public:
    TFrameKanal(QWidget* parent, int number);
    ~TFrameKanal() override;

    const int Number;  // 1..10

    int ConverterCatalogueCode() const { return 7 + 2 * Number; }
    int PreamplifierCatalogueCode() const { return 8 + 2 * Number; }

    // Group "Kanály", always shown.
    vcl::TGroupBox* TopGroup;
    vcl::TLabel* ChooserLabel;
    vcl::TGroupBox* DistributionGroup;  // "Typ rozvodu signálu"
    vcl::TRadioButton* RadioButton1;    // "Přímý rozvod DVB-T"
    vcl::TRadioButton* RadioButton2;    // "Převod DVB-T na analogový signál"
    vcl::TLabel* Label6;                // "Kanál:" / "Střední frekvence:"
    vcl::TEdit* KanalNosnaNeboKanalText;
    vcl::TLabel* ChannelUnitLabel;  // "[-]" / "[MHz]"
    vcl::TLabel* Label7;
    vcl::TEdit* KanalUrovenText;
    vcl::TLabel* Label8;
    vcl::TLabel* Label21;
    vcl::TEdit* KanalKabelAkHSText;
    vcl::TLabel* Label10;
    vcl::TGroupBox* ChannelEntryGroup;  // "Zadáno"
    vcl::TRadioButton* KanalRBK;        // "kanál"
    vcl::TRadioButton* KanalRBN;        // "střední frekvence"
    vcl::TCheckBox* CheckBox4;          // "Analogový signál"
    vcl::TCheckBox* CheckBox3;          // "Zařazen slučovač"
    vcl::TCheckBox* CheckBox1;          // "Předzesilovač"
    vcl::TCheckBox* CheckBox2;          // "Konvertovat kanál"

    // Group "Konverze": the channel converter.
    vcl::TGroupBox* FrameKanalGB2;
    vcl::TLabel* ConverterEntryLabel;
    vcl::TRadioButton* KanalKonverzeRBK;  // "Kanál"
    vcl::TRadioButton* KanalKonverzeRBN;  // "Nosná"
    vcl::TLabel* Label11;
    vcl::TEdit* KanalKonverzeNosnaNeboKanalText;
    vcl::TLabel* Label34;
    vcl::TEdit* Edit2;  // converter noise figure: neither filtered nor read
    vcl::TLabel* Label35;
    vcl::TButton* SpeedButton1;  // insert
    vcl::TButton* SpeedButton5;  // save
    vcl::TButton* SpeedButton6;  // clear
    vcl::TLabel* Label14;
    vcl::TEdit* KanalKonverzeZesileniText;
    vcl::TLabel* Label12;
    vcl::TLabel* Label15;
    vcl::TEdit* KanalKonverzeMaxUrovenText;
    vcl::TLabel* Label13;

    // Group "Předzesilovač": the antenna preamplifier.
    vcl::TGroupBox* FrameKanalGB3;
    vcl::TLabel* Label18;
    vcl::TEdit* KanalPredzesilovacZesileniText;
    vcl::TLabel* Label20;
    vcl::TLabel* Label17;
    vcl::TEdit* KanalPredzesilovacSumCisloText;
    vcl::TLabel* Label19;
    vcl::TButton* SpeedButton2;  // insert
    vcl::TButton* SpeedButton3;  // save
    vcl::TButton* SpeedButton4;  // clear

    // Group "Převod DVB-T na analogový signál": the demultiplexer.
    vcl::TGroupBox* FrameKanalGB4;
    vcl::TLabel* Label4;              // the prompt, for channels or for frequencies
    vcl::TGroupBox* GroupBox2;        // "Zadáno"
    vcl::TRadioButton* RadioButton3;  // "kanál"
    vcl::TRadioButton* RadioButton4;  // "frekvence"
    std::array<vcl::TLabel*, 6>
        ProgrammeLabel{};                // Label27, Label30, Label28, Label31, Label29, Label32
    std::array<vcl::TEdit*, 6> Demux{};  // programmes 1..6
    // Unit labels of the programmes 1..6: Label9, Label23, Label25, Label22, Label26, Label16.
    std::array<vcl::TLabel*, 6> ProgrammeUnitLabel{};
    vcl::TLabel* Label24;
    vcl::TEdit* Edit1;  // output level of the demultiplexer
    vcl::TLabel* Label33;

    void CheckBox1Click();
    void CheckBox2Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void KanalRBKClick();
    void KanalRBNClick();
    void RadioButton3Click();
    void RadioButton4Click();
    void SpeedButton1Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();

    // Shows, hides and stacks the lower groups from the option controls.
    void UpdateChannelFrameLayout();
    void ResetControls();

    // The frame's sixteen edits, in the order the reset empties them.
    std::array<vcl::TEdit*, 16> Edits() const;

private:
    void CreateComponents();
    void CreateTopGroup();
    void CreateConverterGroup();
    void CreatePreamplifierGroup();
    void CreateDemultiplexerGroup();
    void BindHandlers();
    void RegisterCatalogueTargets();
    QString Numbered(const char* prefix, const char* suffix) const;
};
