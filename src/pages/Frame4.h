#pragma once
// Page 3: the received channels. Ten channel frames and the FM band frame lie on
// top of one another; the chooser shows one of them.
#include "pages/FrameKanal.h"
#include "pages/FrameVKV.h"
#include "platform/Controls.h"

#include <array>

class TFrame4 : public vcl::TFrame {
    Q_OBJECT

public:
    explicit TFrame4(QWidget* parent);

    vcl::TGroupBox* GroupBox2;  // "Rozváděné kanály"
    // FrameKanal[k] is channel frame k + 1 ("FrameKanal11" .. "FrameKanal101").
    std::array<TFrameKanal*, 10> FrameKanal{};
    TFrameKanal*& FrameKanal11 = FrameKanal[0];
    TFrameKanal*& FrameKanal21 = FrameKanal[1];
    TFrameKanal*& FrameKanal31 = FrameKanal[2];
    TFrameKanal*& FrameKanal41 = FrameKanal[3];
    TFrameKanal*& FrameKanal51 = FrameKanal[4];
    TFrameKanal*& FrameKanal61 = FrameKanal[5];
    TFrameKanal*& FrameKanal71 = FrameKanal[6];
    TFrameKanal*& FrameKanal81 = FrameKanal[7];
    TFrameKanal*& FrameKanal91 = FrameKanal[8];
    TFrameKanal*& FrameKanal101 = FrameKanal[9];
    TFrameVKV* FrameVKV1;
    // Items "1.kanál" .. "10.kanál" choose the channel frames, "VKV" the FM band.
    vcl::TComboBox* ComboBox3;
    vcl::TGroupBox* GroupBox4;
    vcl::TImage* Image1;
    vcl::TImage* Image2;

    void ComboBox3Change();
    void ResetControls();

private:
    void CreateComponents();
};
