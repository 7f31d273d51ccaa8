#pragma once
// Page 3: the ten channel frames and the FM band.
#include "pages/FrameKanal.h"
#include "pages/FrameVKV.h"
#include "platform/Controls.h"

#include <array>

class TFrame4 : public vcl::TFrame {
public:
    explicit TFrame4(QWidget* parent);

    vcl::TComboBox* ComboBox3;
    // FrameKanal[k] is channel frame k + 1 ("FrameKanal11" .. "FrameKanal101").
    std::array<TFrameKanal*, 10> FrameKanal{};
    TFrameVKV* FrameVKV1;
    vcl::TGroupBox* GroupBox4;
    vcl::TImage* Image1;
    vcl::TImage* Image2;

    void ResetControls();

private:
    void CreateComponents();
};
