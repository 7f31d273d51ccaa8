#pragma once
// The clear button of the three small glyph buttons (insert, save, clear) at the
// right of a field group whose values can come from the component catalogue;
// insert and save are the catalogue's CatalogueInsert and CatalogueSave.

// Clear: empties exactly the fields of the target's group, in order.
void CatalogueClear(int target);
