#include "results/Frame6.h"

TFrame6::TFrame6(QWidget* parent) : vcl::TFrame(parent) { CreateComponents(); }

void TFrame6::Button1Click() {}
