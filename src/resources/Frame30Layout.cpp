#include "results/Frame30.h"

using namespace vcl;

void TFrame30::CreateComponents() {
    setObjectName("Frame301");
    resize(883, 212);
    GroupBox1 = Make<TGroupBox>(this, "GroupBox1", 0, 0, 881, 209);
    GroupBox1->setTitle("Větev 1");
    results::CreateTableLabels(*this, GroupBox1, {72, "Zásuvka %1:", 54, 60});
}
