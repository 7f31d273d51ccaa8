#pragma once
// Page 5: the results.
#include "platform/Controls.h"

class TFrame6 : public vcl::TFrame {
public:
    explicit TFrame6(QWidget* parent);

    vcl::TButton* Button1;  // "Podrobné výsledky"

    void Button1Click();

private:
    void CreateComponents();
};
