/*
 * Switches the distance fields on and off, an edit always together with its two labels. Branches
 * are numbered from 1, so branch 1 uses index 0, and callers must pass 1 to 10.
 */
#include "pages/Frame17.h"

TFrame17::TFrame17(QWidget* parent) : vcl::TFrame(parent) {
    CreateComponents();
    for (vcl::TEdit* edit : VzdalenostText)
        vcl::SetNumericFilter(edit);
    vcl::SetNumericFilter(VzdalenostSpolecnaText);
}

void TFrame17::SetBranchDistanceVisible(int branch, bool visible) {
    vcl::SetVisible(VzdalenostText[branch - 1], visible);
    vcl::SetVisible(VzdalenostPopisA[branch - 1], visible);
    vcl::SetVisible(VzdalenostPopisB[branch - 1], visible);
}

void TFrame17::SetCommonDistanceVisible(bool visible) {
    vcl::SetVisible(VzdalenostSpolecnaText, visible);
    vcl::SetVisible(VzdalenostSpolecnaPopisa, visible);
    vcl::SetVisible(VzdalenostSpolecnaPopisb, visible);
}
