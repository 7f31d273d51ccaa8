#pragma once
// Page 1's gaps between neighbouring outlets, one tab sheet per branch. The frame
// scrolls: its page control is taller than the place it has on page 1.
#include "platform/Controls.h"
#include "platform/PageControl.h"
#include "platform/ScrollBox.h"

#include <array>

class TFrame7 : public vcl::TScrollingFrame {
    Q_OBJECT

public:
    explicit TFrame7(QWidget* parent);

    vcl::TPageControl* PageControl1;
    std::array<vcl::TTabSheet*, 10> TabSheet{};  // "TabSheet1" .. "TabSheet10"
    // [b][m]: gap m + 1 of branch b + 1, between its outlets m + 1 and m + 2:
    // "Vetev<b+1>Text<m+1>" with its labels "Vetev<b+1>Popis<m+1>a" and "...b".
    std::array<std::array<vcl::TEdit*, 9>, 10> VetevText{};
    std::array<std::array<vcl::TLabel*, 9>, 10> VetevPopisA{};
    std::array<std::array<vcl::TLabel*, 9>, 10> VetevPopisB{};

private:
    void CreateComponents();
};
