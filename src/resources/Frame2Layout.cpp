#include "pages/Frame2.h"
#include "resources/PicturePanel.h"

using namespace vcl;

namespace {
TRadioButton* Radio(QWidget* parent, const QString& name, int left, int width,
                    const QString& caption) {
    TRadioButton* r = Make<TRadioButton>(parent, name, left, 16, width, 17);
    r->setText(caption);
    r->setEnabled(false);
    return r;
}
}  // namespace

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
    RadioButton5 = Radio(GroupBox5, "RadioButton5", 8, 170, "Ve všech větvích");
    RadioButton5->setChecked(true);
    RadioButton4 = Radio(GroupBox5, "RadioButton4", 190, 170, "Nikde");
    Frame81 = new TFrame8(Ramec2);
    Frame81->setGeometry(1, 64, 558, 114);
    Frame81->Label1->move(11, Frame81->Label1->y());

    Ramec3 = Make<TGroupBox>(this, "Ramec3", 16, 272, 569, 249);
    Ramec3->setTitle("Vzdálenosti mezi zásuvkami");
    GroupBox6 = Make<TGroupBox>(Ramec3, "GroupBox6", 11, 16, 521, 41);
    GroupBox6->setTitle("Stejná vzdálenost zásuvek");
    RadioButton2 = Radio(GroupBox6, "RadioButton2", 8, 170, "Ve všech větvích");
    RadioButton2->setChecked(true);
    RadioButton6 = Radio(GroupBox6, "RadioButton6", 190, 170, "V jedné větvi");
    RadioButton1 = Radio(GroupBox6, "RadioButton1", 383, 130, "Nikde");
    // Created in this order, so that the later frame lies on top.
    Frame91 = new TFrame9(Ramec3);
    Frame91->setGeometry(3, 71, 550, 170);
    Frame91->hide();
    Frame71 = new TFrame7(Ramec3);
    Frame71->setGeometry(11, 73, 550, 170);
    Frame71->hide();
    Frame171 = new TFrame17(Ramec3);
    Frame171->setGeometry(9, 62, 552, 185);
    Frame171->VzdalenostSpolecnaPopisa->move(4, 20);
    Frame171->VzdalenostSpolecnaText->move(168, 16);
    Frame171->VzdalenostSpolecnaPopisb->move(292, 20);
    Frame171->hide();

    PicturePanel panel = CreatePicturePanel(this, 592, 16);
    GroupBox4 = panel.GroupBox4;
    Image1 = panel.Image1;
    Image2 = panel.Image2;
}
