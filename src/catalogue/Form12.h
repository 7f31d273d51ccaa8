#pragma once
// The component editor.
#include "platform/Controls.h"

class TForm12 : public vcl::TForm {
public:
    explicit TForm12(QWidget* parent = nullptr);
};
