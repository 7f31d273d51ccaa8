#include "pages/Frame4.h"

TFrame4::TFrame4(QWidget* parent) : vcl::TFrame(parent) {
    CreateComponents();
    ComboBox3->OnChange = [this] { ComboBox3Change(); };
}

void TFrame4::ComboBox3Change() {
    for (TFrameKanal* frame : FrameKanal)
        frame->hide();
    FrameVKV1->hide();
    const int item = ComboBox3->ItemIndex();
    if (item >= 0 && item < int(FrameKanal.size()))
        FrameKanal[item]->show();
    else if (item == int(FrameKanal.size()))
        FrameVKV1->show();
}

// The chooser keeps its item, so that it still names the frame shown.
void TFrame4::ResetControls() {
    for (TFrameKanal* frame : FrameKanal)
        frame->ResetControls();
    FrameVKV1->ResetControls();
}
