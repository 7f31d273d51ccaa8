// Step 3: reading the network page into NetworkInputs. Which fields are required
// follows the network that page 2 shows for the topology and the branch count N.
#include "app/DesignState.h"
#include "app/Main.h"
#include "pages/Frame1.h"
#include "pages/Frame3.h"
#include "wizard/PageHelpers.h"
#include "wizard/ReadingRules.h"
#include "wizard/StepFields.h"
#include "wizard/WizardSteps.h"

using namespace wizard;

namespace {

TFrame3* NetworkPage() { return Form1->Frame31; }

void AddCablesAndTerminalOutlet(PageFields& fields) {
    const TFrame3* p = NetworkPage();
    Require(fields, p->Kabel1Text, NetworkInputs.DistributionCableAttenuation);
    if (p->CheckBox1->Checked())
        Require(fields, p->Kabel2Text, NetworkInputs.AntennaCableAttenuation);
    Require(fields, p->KoncovaUtlumText, NetworkInputs.TerminalOutletLoss);
}

// Both losses form one group, so if either edit is empty neither is read and InputError is set.
void AddPassThroughOutlet(PageFields& fields) {
    const TFrame3* p = NetworkPage();
    if (SomeBranchHasSeveralOutlets())
        fields.push_back({NumberField(p->PrubeznaPruchoziText, NetworkInputs.ThroughOutletLoss),
                          NumberField(p->PrubeznaVazebniText, NetworkInputs.ThroughOutletTapLoss)});
}

// A single branch has no splitter to measure from; its one distance is read through
// VzdalenostodHSkRText. Edits and targets are both indexed from 0, so branch 1 is element 0.
void AddBranchDistances(PageFields& fields, int n) {
    const TFrame3* p = NetworkPage();
    if (n < 2)
        return;
    for (int b = 0; b < n; ++b)
        Require(fields, p->VzdalenostodRkUZText[b], NetworkInputs.SplitterToFirstOutletDistance[b]);
}

// The first splitter's loss is not required for 5, 7 or 9 branches, although the page shows its
// field. Five branches thus need SplitterLoss2a and the spacing, six need all three values, and
// three need only SplitterLoss1.
void AddHorizontalSplitters(PageFields& fields, int n) {
    const TFrame3* p = NetworkPage();
    if (n == 2 || n == 3 || n == 4 || n == 6 || n == 8 || n == 10)
        Require(fields, p->Param1Text, NetworkInputs.SplitterLoss1);
    if (n >= 4) {
        Require(fields, p->Param2aText, NetworkInputs.SplitterLoss2a);
        Require(fields, p->VzdalenostodRkRText, NetworkInputs.SplitterSpacing);
    }
}

// The tap's two losses are no group: each filled one is read even when the other
// is empty.
void AddRiserWithTaps(PageFields& fields, int n) {
    const TFrame3* p = NetworkPage();
    if (n >= 2)
        Require(fields, p->Param1Text, NetworkInputs.SplitterLoss1);
    if (n >= 3) {
        Require(fields, p->Param2aText, NetworkInputs.SplitterLoss2a);
        Require(fields, p->Param2bText, NetworkInputs.SplitterLoss2b);
        Require(fields, p->VzdalenostodRkRText, NetworkInputs.SplitterSpacing);
    }
}

// The spacing starts at three branches, but the three-way loss depends on the exact count, as in
// ThreeWaySplitterOnRiser. Four or eight branches need SplitterLoss1 and the spacing; five need
// SplitterLoss2a as well.
void AddRiserWithSplitters(PageFields& fields, int n) {
    const TFrame3* p = NetworkPage();
    if (n >= 2)
        Require(fields, p->Param1Text, NetworkInputs.SplitterLoss1);
    if (n == 5 || n == 6 || n == 7 || n == 9 || n == 10)
        Require(fields, p->Param2aText, NetworkInputs.SplitterLoss2a);
    if (n >= 3)
        Require(fields, p->VzdalenostodRkRText, NetworkInputs.SplitterSpacing);
}

// The order of the calls is the reading order. It matters when a text is no number: the conversion
// error ends the reading, so values before that field are already stored and those after it are
// not.
void AddBranchedNetwork(PageFields& fields, int n) {
    const TFrame1* topology = Form1->Frame11;
    AddPassThroughOutlet(fields);
    Require(fields, NetworkPage()->VzdalenostodHSkRText, NetworkInputs.HeadEndToSplitterDistance);
    if (topology->HorizontalButton->Checked())
        AddHorizontalSplitters(fields, n);
    AddBranchDistances(fields, n);
    if (topology->VerticalButton->Checked())
        AddRiserWithTaps(fields, n);
    if (topology->Vertical2Button->Checked())
        AddRiserWithSplitters(fields, n);
}

}  // namespace

// Building the list converts no text; each field keeps its edit and a reference into NetworkInputs
// for later. The star needs a splitter loss from two branches on, and no distances or pass-through
// losses from this page.
PageFields wizard::NetworkPageFields(int branchCount) {
    PageFields fields;
    AddCablesAndTerminalOutlet(fields);
    if (!IsStarTopology()) {
        AddBranchedNetwork(fields, branchCount);
    } else if (branchCount >= 2) {
        Require(fields, NetworkPage()->Param1Text, NetworkInputs.SplitterLoss1);
    }
    return fields;
}

// Uses the count that step 2 stored, the same one page 2 was laid out for. An empty field sets
// InputError, yet the remaining fields are still read.
void LeaveNetworkPage() { ReadFields(NetworkPageFields(BranchCount)); }
