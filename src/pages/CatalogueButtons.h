#pragma once
// The three small glyph buttons (insert, save, clear) at the right of a field group
// whose values can come from the component catalogue.
#include "platform/Controls.h"

#include <initializer_list>

enum class CatalogueGlyph { Insert, Save, Clear };

// A 23 x 22 glyph button without caption.
vcl::TButton* MakeCatalogueButton(QWidget* parent, const QString& name, CatalogueGlyph glyph,
                                  int left, int top);

// Insert: CatalogueInsertMode := 1, CatalogueTarget := target, OpenCatalogueForInsert.
void CatalogueInsert(int target);
// Save: CatalogueInsertMode := 0, CatalogueSaveFromWizard := 1, CatalogueCategory,
// CatalogueTarget, then the catalogue window shown modally.
void CatalogueSave(int category, int target);
// Clear: empties exactly the given fields, in order.
void CatalogueClear(std::initializer_list<vcl::TEdit*> fields);
