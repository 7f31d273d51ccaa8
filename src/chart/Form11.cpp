#include "chart/Form11.h"

#include "app/Main.h"

TForm11::TForm11(QWidget* parent) : vcl::TForm(parent) {
    setObjectName("Form11");
    setWindowTitle("Graf");
    SetClientSize(870, 552);
}

void TForm1::Button4Click() { Form11->ShowModal(); }
