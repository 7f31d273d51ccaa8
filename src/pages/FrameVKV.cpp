#include "pages/FrameVKV.h"

TFrameVKV::TFrameVKV(QWidget* parent) : vcl::TFrame(parent) { CreateComponents(); }

void TFrameVKV::ResetControls() {
    CheckBox1->SetChecked(false);
    CheckBox3->SetChecked(false);
}
