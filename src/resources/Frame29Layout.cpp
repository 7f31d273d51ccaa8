#include "results/Frame29.h"

void TFrame29::CreateComponents() {
    setObjectName("Frame291");
    resize(868, 451);
    results::CreateTableLabels(*this, this, {56, "Větev %1:", 40, 46});
}
