#include "pages/Frame2.h"

TFrame2::TFrame2(QWidget* parent) : vcl::TFrame(parent) { CreateComponents(); }

void TFrame2::ResetControls() {
    PocetVetviCB->SetItemIndex(-1);
    for (vcl::TComboBox* list : Frame81->PocetZasuvekCB)
        list->SetItemIndex(-1);
    RadioButton5->SetChecked(true);
    RadioButton2->SetChecked(true);
}
