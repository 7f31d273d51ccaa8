#pragma once
// One channel frame; the ten frames share this class and differ by their number.
#include "platform/Controls.h"

class TFrameKanal : public vcl::TFrame {
public:
    TFrameKanal(QWidget* parent, int number);

    const int Number;  // 1..10

    vcl::TCheckBox* CheckBox1;  // "Předzesilovač"
    vcl::TCheckBox* CheckBox2;  // "Konvertovat kanál"
    vcl::TCheckBox* CheckBox3;  // "Zařazen slučovač"
    vcl::TCheckBox* CheckBox4;  // "Analogový signál"
    vcl::TRadioButton* RadioButton1;  // "Přímý rozvod DVB-T"
    vcl::TRadioButton* RadioButton2;  // "Převod DVB-T na analogový signál"

    void ResetControls();

private:
    void CreateComponents();
};
