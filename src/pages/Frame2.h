#pragma once
// Page 1: branches, outlets and distances.
#include "pages/Frame8.h"
#include "platform/Controls.h"

class TFrame2 : public vcl::TFrame {
public:
    explicit TFrame2(QWidget* parent);

    vcl::TGroupBox* Ramec1;
    vcl::TLabel* Label1;
    vcl::TComboBox* PocetVetviCB;
    vcl::TGroupBox* Ramec2;
    vcl::TGroupBox* GroupBox5;
    vcl::TRadioButton* RadioButton5;
    vcl::TRadioButton* RadioButton4;
    TFrame8* Frame81;
    vcl::TGroupBox* Ramec3;
    vcl::TGroupBox* GroupBox6;
    vcl::TRadioButton* RadioButton2;
    vcl::TRadioButton* RadioButton6;
    vcl::TRadioButton* RadioButton1;
    vcl::TGroupBox* GroupBox4;
    vcl::TImage* Image1;
    vcl::TImage* Image2;

    // Returns the page's controls to their defaults (part of ResetDesign).
    void ResetControls();

private:
    void CreateComponents();
};
