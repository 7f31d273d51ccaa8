#include "app/Main.h"
#include "catalogue/CatalogueState.h"
#include "catalogue/Form10.h"

// "Komponenty": a browse opening, which also ends an earlier insert opening's
// narrowing of the lists.
void TForm1::Button6Click() {
    for (int c = 1; c <= 6; ++c)
        Form10->CategoryButton(c)->setEnabled(true);
    Form10->Button12->setEnabled(false);
    CatalogueInsertMode = 0;
    CatalogueViewInitialised = 0;
    Form10->ShowModal();
}
