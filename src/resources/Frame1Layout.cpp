#include "pages/Frame1.h"
#include "resources/TopologyPictures.h"

using namespace vcl;

void TFrame1::CreateComponents() {
    setObjectName("Frame11");
    resize(985, 529);
    Image1 = Make<TImage>(this, "Image1", 120, 64, 241, 161);
    Image2 = Make<TImage>(this, "Image2", 120, 304, 241, 161);
    Image3 = Make<TImage>(this, "Image3", 568, 64, 241, 161);
    Image4 = Make<TImage>(this, "Image4", 608, 272, 161, 193);
    TImage* images[] = {Image1, Image2, Image3, Image4};
    for (int code = 1; code <= 4; ++code) {
        images[code - 1]->SetPicture(DrawTopologyChoicePicture(code));
        images[code - 1]->Transparent = true;
        images[code - 1]->setCursor(Qt::PointingHandCursor);
    }
    VerticalButton = Make<TRadioButton>(this, "VerticalButton", 120, 240, 145, 17);
    VerticalButton->setText("Vertikální s odbočovači");
    VerticalButton->setChecked(true);
    HorizontalButton = Make<TRadioButton>(this, "HorizontalButton", 120, 480, 113, 17);
    HorizontalButton->setText("Horizontální");
    Vertical2Button = Make<TRadioButton>(this, "Vertical2Button", 568, 240, 137, 17);
    Vertical2Button->setText("Vertikální s rozbočovači");
    StarButton = Make<TRadioButton>(this, "StarButton", 608, 480, 113, 17);
    StarButton->setText("Hvězdicový rozvod");
    setTabOrder(VerticalButton, HorizontalButton);
    setTabOrder(HorizontalButton, Vertical2Button);
    setTabOrder(Vertical2Button, StarButton);
    Label1 = Make<TLabel>(this, "Label1", 328, 8, 306, 33);
    QFont big("Times New Roman");
    big.setPixelSize(29);
    Label1->setFont(big);
    Label1->SetCaption("Vyberte topologii rozvodu:");
}
