#pragma once
// The catalogue's shared state: what kind of opening this is, which view is shown,
// and which wizard fields the catalogue serves.
#include <QString>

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

// Opens the catalogue restricted to the category of CatalogueTarget, for "Vložit".
void OpenCatalogueForInsert();
// In an insert opening, narrows the list of the view about to be filled to the
// type that fits CatalogueTarget.
void NarrowCatalogueView();
// A save opening: the editor's fields take the values of CatalogueTarget's fields.
void FillEditorFromWizardFields();
