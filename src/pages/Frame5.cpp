#include "pages/Frame5.h"

TFrame5::TFrame5(QWidget* parent) : vcl::TFrame(parent) { CreateComponents(); }

void TFrame5::ResetControls() {
    RB1->SetChecked(true);
    CheckBox1->SetChecked(false);
    CheckBox2->SetChecked(false);
}
