#include "pages/Frame4.h"

TFrame4::TFrame4(QWidget* parent) : vcl::TFrame(parent) { CreateComponents(); }

void TFrame4::ResetControls() {
    for (TFrameKanal* frame : FrameKanal)
        frame->ResetControls();
    FrameVKV1->ResetControls();
}
