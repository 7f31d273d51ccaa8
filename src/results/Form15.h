#pragma once
// The detailed results window.
#include "platform/Controls.h"

class TForm15 : public vcl::TForm {
public:
    explicit TForm15(QWidget* parent = nullptr);
};
