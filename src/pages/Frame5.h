#pragma once
// Page 4: the head-end type, the combiner loss, and the TV and FM amplifiers.
#include "platform/Controls.h"

#include <array>

class TFrame5 : public vcl::TFrame {
    Q_OBJECT

public:
    explicit TFrame5(QWidget* parent);
    ~TFrame5() override;

    static constexpr int TvAmplifierCatalogueCode = 7;
    static constexpr int FmAmplifierCatalogueCode = 8;

    vcl::TGroupBox* GroupBox1;  // "Zesilovače"
    vcl::TGroupBox* GroupBox5;  // "Parametry hlavní stanice"
    vcl::TGroupBox* GroupBox6;  // "Typ hlavní stanice dle použitého zesilovače"
    vcl::TRadioButton* RB1;     // "Selektivní kanálové zesilovače"
    vcl::TRadioButton* RB2;     // "Širokopásmový zesilovač"
    vcl::TRadioButton* RB3;     // "Domovní zesilovač"
    vcl::TLabel* Popis1;        // "Slučovací útlum:" / "Útlum slučovače:"
    vcl::TEdit* SlucovaciUtlumText;
    vcl::TLabel* Popis2;

    // The TV amplifier (the only one of a wideband or house head-end).
    vcl::TGroupBox* GroupBox2;  // "Zesilovač pro TV kanály" / "Zesilovač"
    vcl::TLabel* Label1;
    vcl::TEdit* ZesileniText;
    vcl::TLabel* Label8;
    vcl::TLabel* Label2;
    vcl::TEdit* SumoveCisloText;
    vcl::TLabel* Label6;
    vcl::TLabel* Label3;
    vcl::TEdit* MaxUrovenText;
    vcl::TLabel* Label7;
    vcl::TLabel* Label4;
    vcl::TEdit* RegulaceText;
    vcl::TLabel* Label5;
    vcl::TCheckBox* CheckBox1;   // "Pevné zesílení" of the TV amplifier
    vcl::TButton* SpeedButton1;  // insert
    vcl::TButton* SpeedButton5;  // save
    vcl::TButton* SpeedButton4;  // clear

    // The FM amplifier of a selective head-end.
    vcl::TGroupBox* GroupBox3;  // "Zesilovač pro VKV pásmo"
    vcl::TLabel* Label9;
    vcl::TEdit* ZesileniVKVText;
    vcl::TLabel* Label10;
    vcl::TLabel* Label11;
    vcl::TEdit* SumoveCisloVKVText;
    vcl::TLabel* Label12;
    vcl::TLabel* Label16;
    vcl::TEdit* MaxUrovenVKVText;
    vcl::TLabel* Label15;
    vcl::TLabel* Label13;
    vcl::TEdit* RegulaceVKVText;
    vcl::TLabel* Label14;
    vcl::TCheckBox* CheckBox2;    // "Pevné zesílení" of the FM amplifier
    vcl::TButton* SpeedButton10;  // insert
    vcl::TButton* SpeedButton11;  // save
    vcl::TButton* SpeedButton12;  // clear

    vcl::TGroupBox* GroupBox4;
    vcl::TImage* Image1;
    vcl::TImage* Image2;

    void RB1Click();
    void RB2Click();
    void RB3Click();
    void CheckBox1Click();
    void CheckBox2Click();
    void SpeedButton1Click();
    void SpeedButton5Click();
    void SpeedButton4Click();
    void SpeedButton10Click();
    void SpeedButton11Click();
    void SpeedButton12Click();

    void ResetControls();

    // The FM amplifier serves only a selective head-end with an FM band in use: the
    // band's level as page 3 holds it, which is what the wizard reads into FmInput.
    // The one rule for showing, requiring and reading the FM amplifier.
    bool FmAmplifierInUse() const;
    // The same for a head-end type that may not be checked yet.
    bool FmAmplifierInUse(bool selective) const;
    void UpdateFmAmplifierGroup();

    // The nine edits, in the order the reset empties them.
    std::array<vcl::TEdit*, 9> Edits() const;

private:
    void CreateComponents();
    void BindHandlers();
    void RegisterCatalogueTargets();
    void SetCombinerLossShown(bool shown);
};
