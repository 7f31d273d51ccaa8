#include "pages/Frame3.h"

TFrame3::TFrame3(QWidget* parent) : vcl::TFrame(parent) { CreateComponents(); }

void TFrame3::ResetControls() { CheckBox1->SetChecked(false); }
