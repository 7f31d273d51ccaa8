#include "app/Main.h"

void TForm1::Button2Click() {}
void TForm1::Button3Click() {}
