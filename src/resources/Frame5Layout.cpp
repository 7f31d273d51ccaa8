#include "pages/Frame5.h"
#include "resources/PicturePanel.h"

using namespace vcl;

void TFrame5::CreateComponents() {
    setObjectName("Frame51");
    resize(985, 529);
    RB1 = Make<TRadioButton>(this, "RB1", 16, 16, 200, 17);
    RB1->setText("Selektivní kanálové zesilovače");
    RB1->setChecked(true);
    RB2 = Make<TRadioButton>(this, "RB2", 16, 36, 200, 17);
    RB2->setText("Širokopásmový zesilovač");
    RB3 = Make<TRadioButton>(this, "RB3", 16, 56, 200, 17);
    RB3->setText("Domovní zesilovač");
    CheckBox1 = Make<TCheckBox>(this, "CheckBox1", 16, 100, 120, 17);
    CheckBox1->setText("Pevné zesílení");
    CheckBox2 = Make<TCheckBox>(this, "CheckBox2", 16, 300, 120, 17);
    CheckBox2->setText("Pevné zesílení");
    PicturePanel panel = CreatePicturePanel(this, 592, 16);
    GroupBox4 = panel.GroupBox4;
    Image1 = panel.Image1;
    Image2 = panel.Image2;
}
