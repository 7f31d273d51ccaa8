/*
 * Empties the edits that CatalogueTargets lists under the given target code.
 */
#include "pages/CatalogueButtons.h"

#include "catalogue/CatalogueState.h"
#include "platform/Controls.h"

void CatalogueClear(int target) {
    for (vcl::TEdit* field : CatalogueTargets[target].fields)
        field->SetText(QString());
}
