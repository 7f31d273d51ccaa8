#include "pages/FrameVKV.h"

using namespace vcl;

void TFrameVKV::CreateComponents() {
    setObjectName("FrameVKV1");
    resize(577, 521);
    CheckBox1 = Make<TCheckBox>(this, "CheckBox1", 16, 100, 120, 17);
    CheckBox1->setText("Předzesilovač");
    CheckBox3 = Make<TCheckBox>(this, "CheckBox3", 16, 140, 120, 17);
    CheckBox3->setText("Zařazen slučovač");
}
