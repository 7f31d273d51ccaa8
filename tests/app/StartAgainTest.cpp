// The start-up run again in the same process, as each test's fixture does.
#include "AppFixture.h"
#include "WizardDriver.h"

#include "calc/ResultDisplayState.h"
#include "calc/Vypocet.h"
#include "catalogue/CatalogueState.h"
#include "catalogue/ComponentBase.h"
#include "chart/LevelChart.h"
#include "pages/ChannelPlan.h"
#include "pages/Frame8.h"
#include "results/Form15.h"
#include "wizard/WizardSteps.h"

using namespace vcl;
using namespace wiz;

namespace {

// A design computed through the wizard, and a global of each subsystem set that the
// session above does not reach.
void LeaveASessionBehind() {
    ReachChannelsPage();
    EnterDirectChannel(1, "21", "60", "10");
    Next();
    EnterTvAmplifier("40", "8", "110", "20");
    Enter(Page4()->SlucovaciUtlumText, "2");
    Next();
    // These two checks make sure that the wizard got to the last page and produced results.
    // Without them the later checks for empty tables could pass with nothing to clear.
    ASSERT_EQ(WizardStep, 5);
    ASSERT_FALSE(OutletLevels.empty());
    OutletCountCombo[4] = 5;
    ChannelNumber = 21;
    ResultLoopIndex = 3;
    SelectedResultChannel = 2;
    ChartChannelIndex = 1;
    ColumnSignalClass[0] = scFm;
    CatalogueTarget = 7;
    CatalogueFilter = "Koax";
    // The vector and its separate count are set together so that they agree.
    ComponentBase.resize(2);
    ComponentCount = 2;
}

// Goes further than ResetDesign, which keeps ChannelNumber: a new start has to bring that back to
// 0 too.
TEST_F(AppTest, StartingAgainLeavesNothingOfTheLastSession) {
    LeaveASessionBehind();
    // The fixture has already started the application once, so this is the second start in the
    // process and meets the state left behind above.
    StartApplication();

    EXPECT_EQ(WizardStep, 0);
    EXPECT_TRUE(IsShown(WizardPages[0]));
    EXPECT_FALSE(IsShown(WizardPages[5]));
    EXPECT_TRUE(Page0()->VerticalButton->Checked());
    // A new design leaves this button as it was, but a new start disables it again.
    EXPECT_FALSE(IsEnabledOwn(Form1->Button4));
    EXPECT_EQ(BranchCount, 0);
    EXPECT_EQ(NetworkInputs.CombinerLoss, 0.0);
    EXPECT_EQ(TvAmplifier.Gain, 0.0);
    EXPECT_EQ(ChannelInputs[0].Frequency, 0.0);
    EXPECT_TRUE(OutletLevels.empty());
    EXPECT_TRUE(OutletAttenuations.empty());
    EXPECT_EQ(HeadEndInputLevels[0], 0.0);
    EXPECT_EQ(AmplifierGains[0], 0.0);
    EXPECT_EQ(MaxOutletLevel[0], 0.0);
    EXPECT_EQ(OutletCountCombo[4], 0);
    EXPECT_EQ(ChannelNumber, 0);
    EXPECT_EQ(ResultLoopIndex, 0);
    EXPECT_EQ(SelectedResultChannel, 0);
    EXPECT_EQ(ChartChannelIndex, 0);
    EXPECT_EQ(ColumnSignalClass[0], 0);
    EXPECT_EQ(CatalogueTarget, 0);
    EXPECT_TRUE(CatalogueFilter.isEmpty());
    EXPECT_TRUE(ComponentBase.empty());
    EXPECT_EQ(ComponentCount, 0);
}

}  // namespace
