#include "catalogue/Form10.h"

TForm10::TForm10(QWidget* parent) : vcl::TForm(parent) {
    setObjectName("Form10");
    setWindowTitle("Komponenty");
    SetClientSize(914, 511);
}
