#include "app/Main.h"
#include "catalogue/Form10.h"

void TForm1::Button6Click() { Form10->ShowModal(); }
