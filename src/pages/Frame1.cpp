/*
 * Makes a click on any of the four topology pictures check the radio button that belongs to it, so
 * a picture can be used in place of its button.
 */
#include "pages/Frame1.h"

TFrame1::TFrame1(QWidget* parent) : vcl::TFrame(parent) {
    CreateComponents();
    Image1->OnClick = [this] { Image1Click(); };
    Image2->OnClick = [this] { Image2Click(); };
    Image3->OnClick = [this] { Image3Click(); };
    Image4->OnClick = [this] { Image4Click(); };
}

void TFrame1::Image1Click() { VerticalButton->SetChecked(true); }
void TFrame1::Image2Click() { HorizontalButton->SetChecked(true); }
void TFrame1::Image3Click() { Vertical2Button->SetChecked(true); }
void TFrame1::Image4Click() { StarButton->SetChecked(true); }
