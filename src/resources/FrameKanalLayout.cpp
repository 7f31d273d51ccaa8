#include "pages/FrameKanal.h"

using namespace vcl;

void TFrameKanal::CreateComponents() {
    setObjectName(QString("FrameKanal%11").arg(Number));
    resize(577, 521);
    CheckBox1 = Make<TCheckBox>(this, "CheckBox1", 16, 100, 120, 17);
    CheckBox1->setText("Předzesilovač");
    CheckBox2 = Make<TCheckBox>(this, "CheckBox2", 16, 120, 120, 17);
    CheckBox2->setText("Konvertovat kanál");
    CheckBox3 = Make<TCheckBox>(this, "CheckBox3", 16, 140, 120, 17);
    CheckBox3->setText("Zařazen slučovač");
    CheckBox4 = Make<TCheckBox>(this, "CheckBox4", 16, 160, 120, 17);
    CheckBox4->setText("Analogový signál");
    RadioButton1 = Make<TRadioButton>(this, "RadioButton1", 16, 16, 200, 17);
    RadioButton1->setText("Přímý rozvod DVB-T");
    RadioButton1->setChecked(true);
    RadioButton2 = Make<TRadioButton>(this, "RadioButton2", 16, 36, 250, 17);
    RadioButton2->setText("Převod DVB-T na analogový signál");
}
