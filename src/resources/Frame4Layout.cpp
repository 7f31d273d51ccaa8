#include "pages/Frame4.h"
#include "resources/PicturePanel.h"

using namespace vcl;

void TFrame4::CreateComponents() {
    setObjectName("Frame41");
    resize(985, 529);
    ComboBox3 = Make<TComboBox>(this, "ComboBox3", 16, 8, 145, 21);
    for (int n = 1; n <= 10; ++n)
        ComboBox3->AddItem(QString("%1.kanál").arg(n));
    ComboBox3->AddItem("VKV");
    ComboBox3->SetItemIndex(0);
    for (int k = 0; k < 10; ++k) {
        FrameKanal[k] = new TFrameKanal(this, k + 1);
        FrameKanal[k]->move(8, 0);
        FrameKanal[k]->setVisible(k == 0);
    }
    FrameVKV1 = new TFrameVKV(this);
    FrameVKV1->move(8, 0);
    FrameVKV1->hide();
    PicturePanel panel = CreatePicturePanel(this, 592, 16);
    GroupBox4 = panel.GroupBox4;
    Image1 = panel.Image1;
    Image2 = panel.Image2;
}
