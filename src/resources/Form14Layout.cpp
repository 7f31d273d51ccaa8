/*
 * Names, titles and sizes the "Nápověda" window; it creates no controls.
 */
#include "app/Main.h"

void TForm14::CreateComponents() {
    setObjectName("Form14");
    setWindowTitle("Nápověda");
    SetClientSize(312, 582);
}
