#include "results/Frame6.h"

using namespace vcl;

void TFrame6::CreateComponents() {
    setObjectName("Frame61");
    resize(985, 529);
    Button1 = Make<TButton>(this, "Button1", 16, 8, 121, 25);
    Button1->setText("Podrobné výsledky");
}
