#pragma once
// Page 1's distance per branch, or one distance common to all branches.
#include "platform/Controls.h"

#include <array>

class TFrame17 : public vcl::TFrame {
    Q_OBJECT

public:
    explicit TFrame17(QWidget* parent);

    // [b]: branch b + 1: "VzdalenostPopis<b+1>a", "VzdalenostText<b+1>", "VzdalenostPopis<b+1>b".
    std::array<vcl::TLabel*, 10> VzdalenostPopisA{};
    std::array<vcl::TEdit*, 10> VzdalenostText{};
    std::array<vcl::TLabel*, 10> VzdalenostPopisB{};
    vcl::TLabel* VzdalenostSpolecnaPopisa;
    vcl::TEdit* VzdalenostSpolecnaText;
    vcl::TLabel* VzdalenostSpolecnaPopisb;

    // Shows or hides an edit with its two labels.
    void SetBranchDistanceVisible(int branch, bool visible);
    void SetCommonDistanceVisible(bool visible);

private:
    void CreateComponents();
};
