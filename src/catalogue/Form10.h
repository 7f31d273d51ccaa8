#pragma once
// The component catalogue window.
#include "platform/Controls.h"

class TForm10 : public vcl::TForm {
public:
    explicit TForm10(QWidget* parent = nullptr);
};
