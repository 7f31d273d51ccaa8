#pragma once
// Page 2: cables, outlets, splitters and distances.
#include "platform/Controls.h"

class TFrame3 : public vcl::TFrame {
public:
    explicit TFrame3(QWidget* parent);

    vcl::TCheckBox* CheckBox1;  // "Odlišný kabel od antény k HS"
    vcl::TGroupBox* GroupBox4;
    vcl::TImage* Image1;
    vcl::TImage* Image2;

    void ResetControls();

private:
    void CreateComponents();
};
