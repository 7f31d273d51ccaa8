#pragma once
// The FM band frame of page 3: the band's level, its antenna cable and an
// optional antenna preamplifier.
#include "platform/Controls.h"

#include <array>

class TFrameVKV : public vcl::TFrame {
    Q_OBJECT

public:
    explicit TFrameVKV(QWidget* parent);
    ~TFrameVKV() override;

    static constexpr int PreamplifierCatalogueCode = 29;

    // Group "Kanály", always shown.
    vcl::TGroupBox* GroupBox1;
    vcl::TLabel* Label5;  // "Kanály:", the caption of the page's chooser
    vcl::TLabel* Label7;
    vcl::TEdit* VKVUrovenText;
    vcl::TLabel* Label8;
    vcl::TLabel* Label21;
    vcl::TEdit* VKVKabelAkHSText;
    vcl::TLabel* Label10;
    vcl::TCheckBox* CheckBox1;  // "Předzesilovač"
    vcl::TCheckBox* CheckBox3;  // "Zařazen slučovač"

    // Group "Předzesilovač".
    vcl::TGroupBox* FrameVKVGB3;
    vcl::TLabel* Label18;
    vcl::TEdit* VKVPredzesilovacZesileniText;
    vcl::TLabel* Label20;
    vcl::TLabel* Label17;
    vcl::TEdit* VKVPredzesilovacSumCisloText;
    vcl::TLabel* Label19;
    vcl::TButton* SpeedButton2;  // insert
    vcl::TButton* SpeedButton3;  // save
    vcl::TButton* SpeedButton4;  // clear

    void CheckBox1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();

    // True when the level field holds a number above 1.0, the level from which the
    // band counts as used. An empty or malformed text is no level; never throws.
    bool LevelInUse() const;

    void ResetControls();

    // The four edits, in the order the reset empties them.
    std::array<vcl::TEdit*, 4> Edits() const;

private:
    void CreateComponents();
    void RegisterCatalogueTargets();
};
