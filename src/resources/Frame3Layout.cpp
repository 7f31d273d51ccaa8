#include "pages/Frame3.h"
#include "resources/PicturePanel.h"

using namespace vcl;

void TFrame3::CreateComponents() {
    setObjectName("Frame31");
    resize(985, 529);
    CheckBox1 = Make<TCheckBox>(this, "CheckBox1", 16, 16, 200, 17);
    CheckBox1->setText("Odlišný kabel od antény k HS");
    PicturePanel panel = CreatePicturePanel(this, 592, 16);
    GroupBox4 = panel.GroupBox4;
    Image1 = panel.Image1;
    Image2 = panel.Image2;
}
