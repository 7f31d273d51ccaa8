// Step 2: reading the branches page. The reading is interleaved with the layout of
// page 2, so that a missing outlet count leaves page 2 half prepared, as it must
// be when the wizard returns to page 1.
#include "app/DesignState.h"
#include "app/Main.h"
#include "pages/Frame2.h"
#include "wizard/PageHelpers.h"
#include "wizard/ReadingRules.h"
#include "wizard/WizardSteps.h"

using namespace wizard;

namespace {

TFrame2* BranchesPage() { return Form1->Frame21; }

void ReadStarDistances() {
    const TFrame2* page = BranchesPage();
    const auto& edits = page->Frame91->StarEdit;
    if (page->RadioButton1->Checked())
        for (int k = 0; k < BranchCount; ++k)
            ReadRequired(edits[k], StarDistance[k]);
    if (page->RadioButton2->Checked()) {
        if (IsEmpty(edits[0])) {
            MarkInputError();
            return;
        }
        for (int k = 0; k < BranchCount; ++k)
            StarDistance[k] = ReadNumber(edits[0]);
    }
}

// False when a list without a selection ends the step.
bool ReadOutletCounts() {
    const TFrame2* page = BranchesPage();
    const auto& lists = page->Frame81->PocetZasuvekCB;
    if (!HasSelection(lists[0]))
        return false;
    OutletsPerBranch[0] = lists[0]->ItemIndex() + 1;
    for (int b = 1; b < BranchCount; ++b) {
        if (page->RadioButton4->Checked()) {
            if (!HasSelection(lists[b]))
                return false;
            OutletsPerBranch[b] = lists[b]->ItemIndex() + 1;
        }
        if (page->RadioButton5->Checked())
            OutletsPerBranch[b] = lists[0]->ItemIndex() + 1;
    }
    return true;
}

// Each gap has one required field, chosen by the distance mode.
void ReadOutletGap(int b, int m) {
    const TFrame2* page = BranchesPage();
    double& gap = OutletGap[b][m];
    if (page->RadioButton1->Checked())
        ReadRequired(page->Frame71->VetevText[b][m], gap);
    if (page->RadioButton6->Checked())
        ReadRequired(page->Frame171->VzdalenostText[b], gap);
    if (page->RadioButton2->Checked())
        ReadRequired(page->Frame171->VzdalenostSpolecnaText, gap);
}

void ReadOutletGaps() {
    for (int b = 0; b < BranchCount; ++b)
        for (int m = 0; m < OutletsPerBranch[b] - 1; ++m)
            ReadOutletGap(b, m);
}

}  // namespace

void LeaveBranchesPage() {
    if (!HasSelection(BranchesPage()->PocetVetviCB))
        return;
    BranchCount = BranchesPage()->PocetVetviCB->ItemIndex() + 1;
    SetSplitterCaptionsAndOverview();
    if (IsStarTopology()) {
        ArrangeStarNetworkPage();
        ReadStarDistances();
        CloseNetworkPageLayout();
        return;
    }
    LayOutNetworkPageHead();
    if (!ReadOutletCounts())
        return;
    ReadOutletGaps();
    LayOutNetworkPageRest();
    CloseNetworkPageLayout();
}
