#pragma once
// The catalogue's globals that the wizard's catalogue buttons set.

enum ComponentCategory {
    ccCable = 1,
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

// Opens the catalogue restricted to the category of CatalogueTarget, for "Vložit".
void OpenCatalogueForInsert();
