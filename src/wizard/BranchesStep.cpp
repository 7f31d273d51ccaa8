// Step 2: reading the branches page. The reading is interleaved with the layout of
// page 2, so that a missing outlet count leaves page 2 half prepared, as it must
// be when the wizard returns to page 1.
#include "app/DesignState.h"
#include "app/Main.h"
#include "pages/Frame2.h"
#include "wizard/PageHelpers.h"
#include "wizard/ReadingRules.h"
#include "wizard/StepFields.h"
#include "wizard/WizardSteps.h"

using namespace wizard;

namespace {

TFrame2* BranchesPage() { return Form1->Frame21; }

// The list that gives branch b its outlet count.
const vcl::TComboBox* OutletCountList(const BranchesPageModes& modes, int b) {
    const TFrame2* page = BranchesPage();
    const auto& lists = page->Frame81->PocetZasuvekCB;
    return b > 0 && modes.counts == page->RadioButton5 ? lists[0] : lists[b];
}

// 0 when the list has no selection.
int OutletCountOf(const BranchesPageModes& modes, int b) {
    return OutletCountList(modes, b)->ItemIndex() + 1;
}

// False when a list without a selection ends the step.
bool ReadOutletCounts(const BranchesPageModes& modes) {
    for (int b = 0; b < BranchCount; ++b) {
        if (!HasSelection(OutletCountList(modes, b)))
            return false;
        OutletsPerBranch[b] = OutletCountOf(modes, b);
    }
    return true;
}

// One common distance is read for every outlet.
void AddStarDistances(PageFields& fields, const BranchesPageModes& modes, int n) {
    const TFrame2* page = BranchesPage();
    const auto& edits = page->Frame91->StarEdit;
    for (int k = 0; k < n; ++k) {
        if (modes.distances == page->RadioButton1)
            Require(fields, edits[k], StarDistance[k]);
        if (modes.distances == page->RadioButton2)
            Require(fields, edits[0], StarDistance[k]);
    }
}

// Each gap has one field, chosen by the distance mode.
const vcl::TEdit* GapEdit(const BranchesPageModes& modes, int b, int m) {
    const TFrame2* page = BranchesPage();
    if (modes.distances == page->RadioButton1)
        return page->Frame71->VetevText[b][m];
    if (modes.distances == page->RadioButton6)
        return page->Frame171->VzdalenostText[b];
    if (modes.distances == page->RadioButton2)
        return page->Frame171->VzdalenostSpolecnaText;
    return nullptr;
}

void AddOutletGaps(PageFields& fields, const BranchesPageModes& modes, int n) {
    for (int b = 0; b < n; ++b)
        if (OutletCountOf(modes, b) == 0)
            return;
    for (int b = 0; b < n; ++b)
        for (int m = 0; m < OutletCountOf(modes, b) - 1; ++m)
            if (const vcl::TEdit* edit = GapEdit(modes, b, m))
                Require(fields, edit, OutletGap[b][m]);
}

}  // namespace

namespace wizard {

BranchesPageModes CheckedBranchesPageModes() {
    TFrame2* page = BranchesPage();
    BranchesPageModes modes{nullptr, nullptr};
    for (vcl::TRadioButton* r : {page->RadioButton1, page->RadioButton6, page->RadioButton2})
        if (r->Checked())
            modes.distances = r;
    for (vcl::TRadioButton* r : {page->RadioButton4, page->RadioButton5})
        if (r->Checked())
            modes.counts = r;
    return modes;
}

int ChosenBranchCount() { return BranchesPage()->PocetVetviCB->ItemIndex() + 1; }

PageFields BranchesPageFields(const BranchesPageModes& modes) {
    const int n = ChosenBranchCount();
    PageFields fields;
    if (IsStarTopology())
        AddStarDistances(fields, modes, n);
    else
        AddOutletGaps(fields, modes, n);
    return fields;
}

}  // namespace wizard

void LeaveBranchesPage() {
    if (!HasSelection(BranchesPage()->PocetVetviCB))
        return;
    BranchCount = ChosenBranchCount();
    const BranchesPageModes modes = CheckedBranchesPageModes();
    SetSplitterCaptionsAndOverview();
    if (IsStarTopology()) {
        ArrangeStarNetworkPage();
        ReadFields(BranchesPageFields(modes));
        CloseNetworkPageLayout();
        return;
    }
    LayOutNetworkPageHead();
    if (!ReadOutletCounts(modes))
        return;
    ReadFields(BranchesPageFields(modes));
    LayOutNetworkPageRest();
    CloseNetworkPageLayout();
}
