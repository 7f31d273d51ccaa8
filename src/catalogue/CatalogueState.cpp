/*
 * Defines the state shared by the catalogue's openings and views, resets it together with the
 * in-memory component table, and maps categories to record tags and wizard field groups to
 * categories.
 */
#include "catalogue/CatalogueState.h"

#include "app/StartValues.h"
#include "catalogue/ComponentBase.h"

int CatalogueInsertMode;
int CatalogueSaveFromWizard;
int CatalogueCategory;
int CatalogueTarget;
int CatalogueViewInitialised;
QString CatalogueFilter;
int CatalogueSubtypeFilter;
int CatalogueSortColumn;
int CatalogueEditMode;
QString CatalogueRowCells[9];

void ResetCatalogueState() {
    ResetToStart(CatalogueInsertMode, CatalogueSaveFromWizard, CatalogueCategory, CatalogueTarget,
                 CatalogueViewInitialised, CatalogueFilter, CatalogueSubtypeFilter,
                 CatalogueSortColumn, CatalogueEditMode, CatalogueRowCells);
    ResetToStart(ComponentBase, ComponentCount, CatalogueFileUnread, CatalogueTargets);
}

// Categories count from 1 and the array from 0, so category 4 reads tags[3], "Pred".
QString CategoryTag(int category) {
    static const char* const tags[6] = {"Koax", "Rozb", "Zasu", "Pred", "Zesi", "Konv"};
    return category >= 1 && category <= 6 ? QString(tags[category - 1]) : QString();
}

int TargetCategory(int target) {
    if (target == 1 || target == 2)
        return ccCoaxialCable;
    if (target == 3 || target == 4)
        return ccOutlet;
    if (target == 5 || target == 6)
        return ccSplitter;
    if (target == 7 || target == 8)
        return ccAmplifier;
    // Converters and preamplifiers alternate here: 9 gives ccConverter, 28 ccPreamplifier. Target
    // 29 is odd, so it needs its own test below.
    if (target >= 9 && target <= 28)
        return target % 2 == 1 ? ccConverter : ccPreamplifier;
    if (target == 29)
        return ccPreamplifier;
    return 0;
}
