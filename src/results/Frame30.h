#pragma once
// The results table of the branched networks: one row per outlet of the chosen
// branch, one column per signal, inside a group box that the rows size.
#include "platform/Controls.h"
#include "results/ResultTable.h"

class TFrame30 : public vcl::TFrame, public results::ResultTableLabels<10> {
    Q_OBJECT

public:
    explicit TFrame30(QWidget* parent);

    vcl::TGroupBox* GroupBox1;  // "Větev 1"

private:
    void CreateComponents();
};
