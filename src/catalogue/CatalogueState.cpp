#include "catalogue/CatalogueState.h"

#include "app/Main.h"
#include "catalogue/Form10.h"

int CatalogueInsertMode;
int CatalogueSaveFromWizard;
int CatalogueCategory;
int CatalogueTarget;
int CatalogueViewInitialised;

void OpenCatalogueForInsert() { Form10->ShowModal(); }
