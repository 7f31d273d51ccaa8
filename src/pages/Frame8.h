#pragma once
// Page 1's outlet-count lists.
#include "platform/Controls.h"

#include <array>

class TFrame8 : public vcl::TFrame {
public:
    explicit TFrame8(QWidget* parent);

    vcl::TLabel* Label1;
    // PocetZasuvekCB[b] is the list of branch b + 1 ("PocetZasuvekCB1" .. "PocetZasuvekCB10").
    std::array<vcl::TComboBox*, 10> PocetZasuvekCB{};
    std::array<vcl::TLabel*, 10> Label{};

private:
    void CreateComponents();
};
