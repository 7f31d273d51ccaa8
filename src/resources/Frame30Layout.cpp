/*
 * Names and sizes the frame and lets CreateTableLabels fill its group box with outlet captions;
 * the box title starts at branch 1.
 */
#include "results/Frame30.h"
#include "resources/ResultTableLayout.h"

using namespace vcl;

void TFrame30::CreateComponents() {
    setObjectName("Frame301");
    resize(883, 212);
    GroupBox1 = layout::MakeGroup(this, "GroupBox1", 0, 0, 881, 209, "Větev 1");
    layout::CreateTableLabels(*this, GroupBox1, {72, "Zásuvka %1:"});
}
