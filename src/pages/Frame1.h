/*
 * Declares a page where each of four pictures is paired with a radio button; other pages read the
 * checked button to learn the topology, so these members are public.
 */
#pragma once
// Page 0: the topology.
#include "platform/Controls.h"

class TFrame1 : public vcl::TFrame {
    Q_OBJECT

public:
    explicit TFrame1(QWidget* parent);

    vcl::TImage* Image1;
    vcl::TImage* Image2;
    vcl::TImage* Image3;
    vcl::TImage* Image4;
    vcl::TRadioButton* VerticalButton;
    vcl::TRadioButton* HorizontalButton;
    vcl::TRadioButton* Vertical2Button;
    vcl::TRadioButton* StarButton;
    vcl::TLabel* Label1;

    void Image1Click();
    void Image2Click();
    void Image3Click();
    void Image4Click();

private:
    void CreateComponents();
};
