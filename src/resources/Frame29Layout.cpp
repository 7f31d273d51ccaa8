/*
 * Names and sizes the frame and lets CreateTableLabels fill it with branch captions.
 */
#include "results/Frame29.h"
#include "resources/ResultTableLayout.h"

void TFrame29::CreateComponents() {
    setObjectName("Frame291");
    resize(868, 451);
    layout::CreateTableLabels(*this, this, {56, "Větev %1:"});
}
