#pragma once
// Page 4: amplifiers and head-end type.
#include "platform/Controls.h"

class TFrame5 : public vcl::TFrame {
public:
    explicit TFrame5(QWidget* parent);

    vcl::TRadioButton* RB1;  // "Selektivní kanálové zesilovače"
    vcl::TRadioButton* RB2;  // "Širokopásmový zesilovač"
    vcl::TRadioButton* RB3;  // "Domovní zesilovač"
    vcl::TCheckBox* CheckBox1;  // "Pevné zesílení" of the TV amplifier
    vcl::TCheckBox* CheckBox2;  // "Pevné zesílení" of the FM amplifier
    vcl::TGroupBox* GroupBox4;
    vcl::TImage* Image1;
    vcl::TImage* Image2;

    void ResetControls();

private:
    void CreateComponents();
};
