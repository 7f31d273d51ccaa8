/*
 * Builds a group box holding two transparent images with one shared rectangle, so the image behind
 * shows through the one in front.
 */
#include "resources/PicturePanel.h"

using namespace vcl;

PicturePanel CreatePicturePanel(QWidget* frame, int left, int top) {
    PicturePanel p;
    p.GroupBox4 = Make<TGroupBox>(frame, "GroupBox4", left, top, 377, 505);
    p.Image1 = Make<TImage>(p.GroupBox4, "Image1", 8, 12, 361, 485);
    p.Image1->Transparent = true;
    p.Image2 = Make<TImage>(p.GroupBox4, "Image2", 8, 12, 361, 485);
    p.Image2->Transparent = true;
    return p;
}
