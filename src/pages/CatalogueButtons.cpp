#include "pages/CatalogueButtons.h"

#include "catalogue/CatalogueState.h"
#include "catalogue/Form10.h"
#include "app/Main.h"

void CatalogueInsert(int target) {
    CatalogueInsertMode = 1;
    CatalogueTarget = target;
    OpenCatalogueForInsert();
}

void CatalogueSave(int category, int target) {
    CatalogueInsertMode = 0;
    CatalogueSaveFromWizard = 1;
    CatalogueCategory = category;
    CatalogueTarget = target;
    Form10->ShowModal();
}

void CatalogueClear(std::initializer_list<vcl::TEdit*> fields) {
    for (vcl::TEdit* field : fields)
        field->SetText(QString());
}
