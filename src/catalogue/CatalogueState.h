#pragma once
// The catalogue's shared state: what kind of opening this is, which view is shown,
// and which wizard fields the catalogue serves.
#include <QString>

#include <vector>

namespace vcl {
class TEdit;
}

enum ComponentCategory {
    ccCoaxialCable = 1,
    ccCable = ccCoaxialCable,
    ccSplitter = 2,
    ccOutlet = 3,
    ccPreamplifier = 4,
    ccAmplifier = 5,
    ccConverter = 6,
};

extern int CatalogueInsertMode;
extern int CatalogueSaveFromWizard;
extern int CatalogueCategory;
extern int CatalogueTarget;
extern int CatalogueViewInitialised;
extern QString CatalogueFilter;
extern int CatalogueSubtypeFilter;
extern int CatalogueSortColumn;
extern int CatalogueEditMode;
extern QString CatalogueRowCells[9];

// Every global above, and the table in memory of ComponentBase.h, back to its start
// value; the catalogue's directory stays.
void ResetCatalogueState();

// The record tag of a category ("Koax" .. "Konv"), empty for none.
QString CategoryTag(int category);
// The category that serves a wizard field group (CatalogueTargetCode 1..29), 0 for none.
int TargetCategory(int target);

// A wizard field group the catalogue serves, as the frame that holds it registers it.
struct CatalogueTargetFields {
    // In the order "Vložit" fills them: a cable's attenuation; an outlet's or a
    // splitter's through loss, then its tap loss; an amplifier's gain, noise figure,
    // maximum output level and control range; a preamplifier's noise figure, then its
    // gain; a converter's gain, then its maximum output level.
    std::vector<vcl::TEdit*> fields;
    // The type that fits the group now; none where null or empty.
    QString (*type)() = nullptr;
};

constexpr int CatalogueTargetCount = 29;
// By CatalogueTargetCode 1..29 (entry 0 serves nothing): set by the frames when
// they are built, emptied when they go.
extern CatalogueTargetFields CatalogueTargets[CatalogueTargetCount + 1];

// An insert button: CatalogueInsertMode := 1, CatalogueTarget := target, then
// OpenCatalogueForInsert.
void CatalogueInsert(int target);
// A save button: CatalogueInsertMode := 0, CatalogueSaveFromWizard := 1,
// CatalogueCategory, CatalogueTarget, then the catalogue window shown modally.
void CatalogueSave(int category, int target);

// Opens the catalogue restricted to the category of CatalogueTarget, for "Vložit".
void OpenCatalogueForInsert();
// In an insert opening, narrows the list of the view about to be filled to the
// type that fits CatalogueTarget.
void NarrowCatalogueView();
// A save opening: the editor's fields take the values of CatalogueTarget's fields.
void FillEditorFromWizardFields();
