#pragma once
// Page 1's star distances: head-end to each outlet of the star.
#include "platform/Controls.h"
#include "platform/ScrollBox.h"

#include <array>

class TFrame9 : public vcl::TScrollingFrame {
    Q_OBJECT

public:
    explicit TFrame9(QWidget* parent);

    // [i]: outlet i + 1: "StarText<i+1>a", "StarEdit<i+1>", "StarText<i+1>b".
    std::array<vcl::TLabel*, 25> StarTextA{};
    std::array<vcl::TEdit*, 25> StarEdit{};
    std::array<vcl::TLabel*, 25> StarTextB{};

private:
    void CreateComponents();
};
