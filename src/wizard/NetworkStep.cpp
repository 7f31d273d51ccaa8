// Step 3: reading the network page into NetworkInputs. Which fields are required
// follows the network that page 2 shows for the topology and the branch count N.
#include "app/DesignState.h"
#include "app/Main.h"
#include "pages/Frame1.h"
#include "pages/Frame3.h"
#include "wizard/PageHelpers.h"
#include "wizard/ReadingRules.h"
#include "wizard/WizardSteps.h"

using namespace wizard;

namespace {

TFrame3* NetworkPage() { return Form1->Frame31; }

void ReadCablesAndTerminalOutlet() {
    const TFrame3* p = NetworkPage();
    ReadRequired(p->Kabel1Text, NetworkInputs.DistributionCableAttenuation);
    if (p->CheckBox1->Checked())
        ReadRequired(p->Kabel2Text, NetworkInputs.AntennaCableAttenuation);
    ReadRequired(p->KoncovaUtlumText, NetworkInputs.TerminalOutletLoss);
}

void ReadPassThroughOutlet() {
    const TFrame3* p = NetworkPage();
    if (SomeBranchHasSeveralOutlets())
        ReadFieldGroup({{p->PrubeznaPruchoziText, &NetworkInputs.ThroughOutletLoss},
                        {p->PrubeznaVazebniText, &NetworkInputs.ThroughOutletTapLoss}});
}

void ReadBranchDistances(int n) {
    const TFrame3* p = NetworkPage();
    if (n < 2)
        return;
    for (int b = 0; b < n; ++b)
        ReadRequired(p->VzdalenostodRkUZText[b], NetworkInputs.SplitterToFirstOutletDistance[b]);
}

void ReadHorizontalSplitters(int n) {
    const TFrame3* p = NetworkPage();
    if (n == 2 || n == 3 || n == 4 || n == 6 || n == 8 || n == 10)
        ReadRequired(p->Param1Text, NetworkInputs.SplitterLoss1);
    if (n >= 4) {
        ReadRequired(p->Param2aText, NetworkInputs.SplitterLoss2a);
        ReadRequired(p->VzdalenostodRkRText, NetworkInputs.SplitterSpacing);
    }
}

// The tap's two losses are no group: each filled one is read even when the other
// is empty.
void ReadTap() {
    const TFrame3* p = NetworkPage();
    if (IsEmpty(p->Param2aText) || IsEmpty(p->Param2bText))
        MarkInputError();
    if (!IsEmpty(p->Param2aText))
        NetworkInputs.SplitterLoss2a = ReadNumber(p->Param2aText);
    if (!IsEmpty(p->Param2bText))
        NetworkInputs.SplitterLoss2b = ReadNumber(p->Param2bText);
}

void ReadRiserWithTaps(int n) {
    const TFrame3* p = NetworkPage();
    if (n >= 2)
        ReadRequired(p->Param1Text, NetworkInputs.SplitterLoss1);
    if (n >= 3) {
        ReadTap();
        ReadRequired(p->VzdalenostodRkRText, NetworkInputs.SplitterSpacing);
    }
}

void ReadRiserWithSplitters(int n) {
    const TFrame3* p = NetworkPage();
    if (n >= 2)
        ReadRequired(p->Param1Text, NetworkInputs.SplitterLoss1);
    if (n == 5 || n == 6 || n == 7 || n == 9 || n == 10)
        ReadRequired(p->Param2aText, NetworkInputs.SplitterLoss2a);
    if (n >= 3)
        ReadRequired(p->VzdalenostodRkRText, NetworkInputs.SplitterSpacing);
}

void ReadBranchedNetwork(int n) {
    const TFrame1* topology = Form1->Frame11;
    ReadPassThroughOutlet();
    ReadRequired(NetworkPage()->VzdalenostodHSkRText, NetworkInputs.HeadEndToSplitterDistance);
    if (topology->HorizontalButton->Checked())
        ReadHorizontalSplitters(n);
    ReadBranchDistances(n);
    if (topology->VerticalButton->Checked())
        ReadRiserWithTaps(n);
    if (topology->Vertical2Button->Checked())
        ReadRiserWithSplitters(n);
}

}  // namespace

void LeaveNetworkPage() {
    const int n = BranchCount;
    ReadCablesAndTerminalOutlet();
    if (IsStarTopology()) {
        if (n >= 2)
            ReadRequired(NetworkPage()->Param1Text, NetworkInputs.SplitterLoss1);
        return;
    }
    ReadBranchedNetwork(n);
}
