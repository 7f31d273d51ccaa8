#pragma once
// The level chart window.
#include "platform/Controls.h"

class TForm11 : public vcl::TForm {
public:
    explicit TForm11(QWidget* parent = nullptr);
};
