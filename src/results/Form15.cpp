#include "results/Form15.h"

TForm15::TForm15(QWidget* parent) : vcl::TForm(parent) {
    setObjectName("Form15");
    setWindowTitle("Výsledky");
    SetOuterSize(899, 295);
}
