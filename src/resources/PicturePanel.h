#pragma once
// The picture panel of pages 1 to 4: the topology picture with the cable overlay in front.
#include "platform/Controls.h"

struct PicturePanel {
    vcl::TGroupBox* GroupBox4;
    vcl::TImage* Image1;
    vcl::TImage* Image2;
};

// Creates GroupBox4 (377 x 505, no caption) at (left, top) with the two stacked images.
PicturePanel CreatePicturePanel(QWidget* frame, int left, int top);
