#pragma once
// The fields each step of "Další >" requires of the page it reads, in its reading
// order, for the controls as they stand. The steps read exactly these; opening a
// design file puts "0" only into these.
#include "platform/Controls.h"
#include "wizard/ReadingRules.h"

namespace wizard {

// Step 2. How page 1 gives the distances and the outlet counts: the checked radio
// of each group.
struct BranchesPageModes {
    vcl::TRadioButton* distances;  // RadioButton1, RadioButton6 or RadioButton2
    vcl::TRadioButton* counts;     // RadioButton4 or RadioButton5
};
BranchesPageModes CheckedBranchesPageModes();
// What step 1 sets up after a design file was opened.
BranchesPageModes OpenedDesignModes();
// The branch count the list gives (0 without a selection), which step 2 stores.
int ChosenBranchCount();
// Nothing when the branch count or an outlet count is not chosen: step 2 ends there.
PageFields BranchesPageFields(const BranchesPageModes& modes);

// Step 3, for the branch count that step 2 stored.
PageFields NetworkPageFields(int branchCount);

// Step 4: the channel frames, then the FM band. A channel value the plan does not
// know ends the step's reading before the fields after it.
PageFields ChannelsPageFields();

// Step 5, for a head-end type: RB1, RB2 or RB3 of page 4.
PageFields AmplifierPageFields(const vcl::TRadioButton* headEnd);
vcl::TRadioButton* CheckedHeadEnd();
// The type checked once step 4 has applied what the channel frames force.
vcl::TRadioButton* HeadEndAfterChannelsPage();

}  // namespace wizard
