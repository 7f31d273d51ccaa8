// The catalogue and the wizard's component fields: the openings by the pages'
// buttons, the narrowing of an insert opening's list, "Vložit", and the editor's
// filling in a save opening.
#include "app/Main.h"
#include "catalogue/CatalogueState.h"
#include "catalogue/ComponentBase.h"
#include "catalogue/Form10.h"
#include "catalogue/Form12.h"

CatalogueTargetFields CatalogueTargets[CatalogueTargetCount + 1];

namespace {

// Where one of a group's fields stands: its grid column and the editor's edit
// (3 for Edit3).
struct FieldPlace {
    int column;
    int edit;
};

// The places of a category's groups' fields, in the order the groups list them
// (CatalogueTargetFields).
const std::vector<FieldPlace>& FieldPlaces(int category) {
    static const std::vector<FieldPlace> none;
    static const std::vector<FieldPlace> places[6] = {
        {{2, 3}},                          // cables
        {{3, 3}, {4, 4}},                  // splitters
        {{3, 3}, {4, 4}},                  // outlets
        {{3, 4}, {2, 3}},                  // preamplifiers
        {{3, 3}, {5, 5}, {6, 6}, {4, 4}},  // amplifiers
        {{2, 3}, {3, 4}},                  // converters
    };
    return category >= 1 && category <= 6 ? places[category - 1] : none;
}

const CatalogueTargetFields& FieldsOf(int target) {
    static const CatalogueTargetFields none;
    return target >= 1 && target <= CatalogueTargetCount ? CatalogueTargets[target] : none;
}

QString FittingType(int target) {
    const CatalogueTargetFields& fields = FieldsOf(target);
    return fields.type ? fields.type() : QString();
}

}  // namespace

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

void OpenCatalogueForInsert() {
    LoadComponentBase();
    TForm10* f = Form10;
    for (int c = 1; c <= 6; ++c)
        f->CategoryButton(c)->setEnabled(false);
    f->Button12->setEnabled(true);
    const int category = TargetCategory(CatalogueTarget);
    if (category != 0) {
        f->CategoryButton(category)->setEnabled(true);
        ShowCatalogueView(category);
    }
    f->ShowModal();
}

void NarrowCatalogueView() {
    if (!CatalogueInsertMode || CatalogueCategory != TargetCategory(CatalogueTarget))
        return;
    // A case with no fitting type lists the whole category.
    const QString type = FittingType(CatalogueTarget);
    if (type.isEmpty())
        return;
    CatalogueFilter = type;
    CatalogueSubtypeFilter = 1;
}

void TForm10::Button12Click() {
    const int row = StringGrid1->Row();
    if (row < 1)
        return;
    // Only a row of the target's own category fits its fields.
    if (CatalogueCategory == TargetCategory(CatalogueTarget)) {
        const std::vector<vcl::TEdit*>& fields = FieldsOf(CatalogueTarget).fields;
        const std::vector<FieldPlace>& places = FieldPlaces(CatalogueCategory);
        for (std::size_t i = 0; i < fields.size() && i < places.size(); ++i)
            fields[i]->SetText(StringGrid1->Cell(places[i].column, row));
    }
    Close();
}

void FillEditorFromWizardFields() {
    TForm12* e = Form12;
    const int category = TargetCategory(CatalogueTarget);
    // Of the types only an outlet's is chosen: it follows from the target alone.
    if (category == ccOutlet)
        e->ComboBox1->SetItemIndex(e->ComboBox1->findText(FittingType(CatalogueTarget)));
    vcl::TEdit* const edits[4] = {e->Edit3, e->Edit4, e->Edit5, e->Edit6};
    const std::vector<vcl::TEdit*>& fields = FieldsOf(CatalogueTarget).fields;
    const std::vector<FieldPlace>& places = FieldPlaces(category);
    for (std::size_t i = 0; i < fields.size() && i < places.size(); ++i)
        edits[places[i].edit - 3]->SetText(fields[i]->Text());
}
