#pragma once
// The steps of "Další >": each reads the page just left into the design state and
// prepares the page now shown. They talk through the design state, the page
// controls and the flags InputError and ChannelError.
#include "wizard/ReadingRules.h"

// Step 1: page 0 left, page 1 prepared for the topology.
void LeaveTopologyPage();
// Step 2: page 1 read, page 2 laid out for the topology and the branch count.
void LeaveBranchesPage();
// Step 3: page 2 read into NetworkInputs.
void LeaveNetworkPage();
// Step 4: page 3 read, page 4's head-end type and FM amplifier prepared.
void LeaveChannelsPage();
// Step 5: page 4 read, the calculation run and the result page laid out.
void LeaveAmplifierPage();

// Passages of step 2 that lay out page 2 (cables, outlets, splitters).
void SetSplitterCaptionsAndOverview();
void ArrangeStarNetworkPage();
void LayOutNetworkPageHead();
void LayOutNetworkPageRest();
void CloseNetworkPageLayout();

// Passages of step 4.
void ApplyHeadEndConstraint();
// False when a channel-plan miss ended the reading of the page.
bool ReadChannelFrames();
void ReadFmBand();
// The FM band's part of the fields step 4 requires.
wizard::PageFields FmBandFields();

// Passages of step 5 that lay out the result page.
void HideResultGroups();
void ResetResultStack();
void LayOutResultPage();

// The programme index while a converted channel's programmes are counted.
extern int ResultLoopIndex;
// The globals of the steps back to their start values.
void ResetWizardState();
