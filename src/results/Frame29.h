#pragma once
// The star's results table: one row per star outlet, one column per signal.
#include "platform/Controls.h"
#include "results/ResultTable.h"

class TFrame29 : public vcl::TFrame, public results::ResultTableLabels<25> {
    Q_OBJECT

public:
    explicit TFrame29(QWidget* parent);

private:
    void CreateComponents();
};
