#pragma once
// What the three small glyph buttons (insert, save, clear) at the right of a field
// group whose values can come from the component catalogue do.
#include "platform/Controls.h"

#include <initializer_list>

// Insert: CatalogueInsertMode := 1, CatalogueTarget := target, OpenCatalogueForInsert.
void CatalogueInsert(int target);
// Save: CatalogueInsertMode := 0, CatalogueSaveFromWizard := 1, CatalogueCategory,
// CatalogueTarget, then the catalogue window shown modally.
void CatalogueSave(int category, int target);
// Clear: empties exactly the given fields, in order.
void CatalogueClear(std::initializer_list<vcl::TEdit*> fields);
