/*
 * Puts the open design back to blank: the controls on the five frames return to their starting
 * state, then the input tables, results and wizard counters held in globals are cleared.
 * ResetDesign is the entry and fixes that order.
 */
#include "app/DesignState.h"
#include "app/Main.h"
#include "pages/Frame1.h"
#include "pages/Frame2.h"
#include "pages/Frame3.h"
#include "pages/Frame4.h"
#include "pages/Frame5.h"

#include <algorithm>
#include <iterator>

namespace {

// The tables a new design must not inherit: a save right after "Nový" would
// otherwise write the old design's values (NetworkInputs is cleared whole).
void ClearStoredTables() {
    TvAmplifier = {};
    FmAmplifier = {};
    std::fill(std::begin(ChannelInputs), std::end(ChannelInputs), ChannelInput{});
    FmInput = {};
    std::fill(&OutletGap[0][0], &OutletGap[0][0] + 10 * 9, 0.0);
    std::fill(std::begin(OutletsPerBranch), std::end(OutletsPerBranch), 0);
    std::fill(&DemuxProgramFrequencies[0][0], &DemuxProgramFrequencies[0][0] + 10 * 6, 0.0);
    std::fill(std::begin(DemuxOutputLevels), std::end(DemuxOutputLevels), 0.0);
}

void ResetGlobals() {
    std::fill(std::begin(StarDistance), std::end(StarDistance), 0.0);
    NetworkInputs = {};
    ResultMinAmpGain = 0.0;
    WizardStep = 0;
    BranchCount = 0;
    InputError = 0;
    ChannelError = 0;
    ResultBoxTop = 0;
    DemuxProgramCount = 0;
    SavedBranchIndex = 0;
    CableLineAxis = 0;
    CableLineCursor = 0;
    CableLineEnd = 0;
    CableLineStart = 0;
    CableSegmentIndex = 0;
    ResultSlot = 0;
    ChartItemCount = 0;
    ClearStoredTables();
}

}  // namespace

// Reaches the frames through Form1, so the main window and its frames must exist before this runs.
void ResetPageControls() {
    Form1->Frame11->VerticalButton->SetChecked(true);
    Form1->Frame21->ResetControls();
    Form1->Frame31->ResetControls();
    Form1->Frame41->ResetControls();
    Form1->Frame51->ResetControls();
}

// The globals go last, so that whatever a control's reset stores in the ones listed is cleared
// too.
void ResetDesign() {
    ResetPageControls();
    ResetGlobals();
}
