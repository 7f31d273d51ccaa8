#include "catalogue/Form12.h"

TForm12::TForm12(QWidget* parent) : vcl::TForm(parent) {
    setObjectName("Form12");
    SetClientSize(428, 289);
}
