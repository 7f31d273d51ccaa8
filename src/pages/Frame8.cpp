#include "pages/Frame8.h"

TFrame8::TFrame8(QWidget* parent) : vcl::TFrame(parent) { CreateComponents(); }
