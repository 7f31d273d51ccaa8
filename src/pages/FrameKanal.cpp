#include "pages/FrameKanal.h"

TFrameKanal::TFrameKanal(QWidget* parent, int number) : vcl::TFrame(parent), Number(number) {
    CreateComponents();
}

void TFrameKanal::ResetControls() {
    RadioButton1->SetChecked(true);
    CheckBox1->SetChecked(false);
    CheckBox2->SetChecked(false);
    CheckBox3->SetChecked(false);
    CheckBox4->SetChecked(false);
}
