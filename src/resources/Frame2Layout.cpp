#include "pages/Frame2.h"
#include "resources/PicturePanel.h"

using namespace vcl;

void TFrame2::CreateComponents() {
    setObjectName("Frame21");
    resize(985, 529);
    Ramec1 = Make<TGroupBox>(this, "Ramec1", 16, 16, 569, 57);
    Ramec1->setTitle("Větve");
    Label1 = Make<TLabel>(Ramec1, "Label1", 24, 24, 150, 13);
    Label1->SetCaption("Vyberte počet větví rozvodu:");
    PocetVetviCB = Make<TComboBox>(Ramec1, "PocetVetviCB", 202, 24, 145, 21);
    Ramec2 = Make<TGroupBox>(this, "Ramec2", 16, 80, 569, 185);
    Ramec2->setTitle("Zásuvky");
    GroupBox5 = Make<TGroupBox>(Ramec2, "GroupBox5", 11, 24, 520, 41);
    GroupBox5->setTitle("Stejný počet zásuvek");
    RadioButton5 = Make<TRadioButton>(GroupBox5, "RadioButton5", 8, 16, 150, 17);
    RadioButton5->setText("Ve všech větvích");
    RadioButton5->setChecked(true);
    RadioButton4 = Make<TRadioButton>(GroupBox5, "RadioButton4", 190, 16, 150, 17);
    RadioButton4->setText("Nikde");
    Frame81 = new TFrame8(Ramec2);
    Frame81->setGeometry(1, 64, 558, 114);
    Ramec3 = Make<TGroupBox>(this, "Ramec3", 16, 272, 569, 249);
    Ramec3->setTitle("Vzdálenosti mezi zásuvkami");
    GroupBox6 = Make<TGroupBox>(Ramec3, "GroupBox6", 11, 16, 521, 41);
    GroupBox6->setTitle("Stejná vzdálenost zásuvek");
    RadioButton2 = Make<TRadioButton>(GroupBox6, "RadioButton2", 8, 16, 150, 17);
    RadioButton2->setText("Ve všech větvích");
    RadioButton2->setChecked(true);
    RadioButton6 = Make<TRadioButton>(GroupBox6, "RadioButton6", 190, 16, 150, 17);
    RadioButton6->setText("V jedné větvi");
    RadioButton1 = Make<TRadioButton>(GroupBox6, "RadioButton1", 383, 16, 120, 17);
    RadioButton1->setText("Nikde");
    PicturePanel panel = CreatePicturePanel(this, 592, 16);
    GroupBox4 = panel.GroupBox4;
    Image1 = panel.Image1;
    Image2 = panel.Image2;
}
