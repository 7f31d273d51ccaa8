#pragma once
// The FM band frame of page 3.
#include "platform/Controls.h"

class TFrameVKV : public vcl::TFrame {
public:
    explicit TFrameVKV(QWidget* parent);

    vcl::TCheckBox* CheckBox1;  // "Předzesilovač"
    vcl::TCheckBox* CheckBox3;  // "Zařazen slučovač"

    void ResetControls();

private:
    void CreateComponents();
};
