/*
 * Builds the topology page: four pictures, each with its radio button below, under a large
 * heading. The pictures are drawn by code 1 to 4 in the order of the images.
 */
#include "pages/Frame1.h"
#include "resources/LayoutHelpers.h"
#include "resources/TopologyPictures.h"

using namespace vcl;
using namespace layout;

void TFrame1::CreateComponents() {
    setObjectName("Frame11");
    resize(985, 529);
    Image1 = Make<TImage>(this, "Image1", 120, 64, 241, 161);
    Image2 = Make<TImage>(this, "Image2", 120, 304, 241, 161);
    Image3 = Make<TImage>(this, "Image3", 568, 64, 241, 161);
    Image4 = Make<TImage>(this, "Image4", 608, 272, 161, 193);
    TImage* images[] = {Image1, Image2, Image3, Image4};
    // The code is one more than the array index. By position, 1 belongs to VerticalButton, 2 to
    // HorizontalButton, 3 to Vertical2Button and 4 to StarButton, so the array order must not
    // change.
    for (int code = 1; code <= 4; ++code) {
        images[code - 1]->SetPicture(DrawTopologyChoicePicture(code));
        images[code - 1]->Transparent = true;
        images[code - 1]->setCursor(Qt::PointingHandCursor);
    }
    VerticalButton = MakeRadio(this, "VerticalButton", 120, 240, 145, "Vertikální s odbočovači");
    // Gives the page a valid topology from the start.
    VerticalButton->setChecked(true);
    HorizontalButton = MakeRadio(this, "HorizontalButton", 120, 480, 113, "Horizontální");
    Vertical2Button = MakeRadio(this, "Vertical2Button", 568, 240, 137, "Vertikální s rozbočovači");
    StarButton = MakeRadio(this, "StarButton", 608, 480, 113, "Hvězdicový rozvod");
    setTabOrder(VerticalButton, HorizontalButton);
    setTabOrder(HorizontalButton, Vertical2Button);
    setTabOrder(Vertical2Button, StarButton);
    QFont big("Times New Roman");
    // A size in pixels keeps the heading in step with the fixed pixel layout, whatever the
    // screen's resolution setting.
    big.setPixelSize(29);
    Label1 = MakeFontLabel(this, "Label1", 328, 8, "Vyberte topologii rozvodu:", big);
}
