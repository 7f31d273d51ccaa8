#include "pages/CatalogueButtons.h"

#include "catalogue/CatalogueState.h"
#include "catalogue/Form10.h"
#include "app/Main.h"
#include "resources/Glyphs.h"

vcl::TButton* MakeCatalogueButton(QWidget* parent, const QString& name, CatalogueGlyph glyph,
                                  int left, int top) {
    auto* b = vcl::Make<vcl::TButton>(parent, name, left, top, 23, 22);
    b->setIcon(DrawCatalogueGlyph(glyph));
    b->setIconSize(QSize(16, 16));
    b->setFlat(true);
    b->setFocusPolicy(Qt::NoFocus);  // a speed button takes no focus
    static const char* tips[] = {"Vložit z katalogu", "Uložit do katalogu", "Vymazat"};
    b->setToolTip(tips[int(glyph)]);
    return b;
}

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
