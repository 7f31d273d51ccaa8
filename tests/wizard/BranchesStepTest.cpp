// Reading the branches page: the counts, the star distances and the gaps, each
// by the mode its radio buttons choose; entries outside the design keep their values.
#include "WizardDriver.h"
#include "Messages.h"

#include <algorithm>
#include <iterator>

using namespace wiz;

namespace {

constexpr double kOld = 99.0;  // what an earlier design left

class BranchesStep : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        std::fill(std::begin(StarDistance), std::end(StarDistance), kOld);
        // Fills the table as one run of 90 values, 10 branches with 9 gaps each. The number must
        // follow the table's dimensions.
        std::fill(&OutletGap[0][0], &OutletGap[0][0] + 90, kOld);
    }
    TFrame2* p() const { return Page1(); }
    // The message list is compared as a whole, so exactly one message may have appeared since the
    // test began.
    void ExpectBackOnPage1WithMessage() {
        EXPECT_EQ(WizardStep, 1);
        EXPECT_EQ(Informations(*dialogs), QStringList{kMissing});
    }
};

TEST_F(BranchesStep, StarIndividualDistancesStoreTheFilledOnesAndFlagTheEmpty) {
    LeaveTopology(Star);
    // Entry 3 means four outlets, which makes the fourth distance field available for the 40
    // below.
    user::Choose(p()->PocetVetviCB, 3);
    Pick(p()->RadioButton1);
    Enter(p()->Frame91->StarEdit[0], "10");
    Enter(p()->Frame91->StarEdit[2], "30");
    Enter(p()->Frame91->StarEdit[3], "40");
    user::Choose(p()->PocetVetviCB, 2);  // the fourth field is no longer read
    Next();
    ExpectBackOnPage1WithMessage();
    EXPECT_EQ(BranchCount, 3);
    // Outlet 2 was empty and keeps 99. Outlet 4 has 40 in its field but lies beyond the reduced
    // count of 3, so it keeps 99 as well. The refusal doesn't undo the values already stored for
    // outlets 1 and 3.
    const double expected[] = {10.0, kOld, 30.0, kOld, kOld};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(StarDistance[k], expected[k]) << k;
}

// Entry 4 gives five outlets, so the first five distances become 12.5, typed with a decimal comma,
// and the other 20 keep their marks.
TEST_F(BranchesStep, StarCommonDistanceGoesToEveryOutletOfTheStar) {
    LeaveTopology(Star);
    user::Choose(p()->PocetVetviCB, 4);
    Enter(p()->Frame91->StarEdit[0], "12,5");
    Next();
    EXPECT_EQ(WizardStep, 2);
    for (int k = 0; k < 25; ++k)
        EXPECT_EQ(StarDistance[k], k < 5 ? 12.5 : kOld) << k;
}

TEST_F(BranchesStep, StarCommonDistanceEmptyChangesNothing) {
    LeaveTopology(Star);
    user::Choose(p()->PocetVetviCB, 4);
    Next();
    ExpectBackOnPage1WithMessage();
    EXPECT_EQ(StarDistance[0], kOld);
}

// Entries 3 and 2 mean four branches with three outlets each. Three outlets have two gaps, so only
// gaps 0 and 1 of branches 0 to 3 become 2.0.
TEST_F(BranchesStep, SameCountGivesEveryBranchTheFirstListsCount) {
    LeaveTopology(Vertical);
    user::Choose(p()->PocetVetviCB, 3);
    user::Choose(p()->Frame81->PocetZasuvekCB[0], 2);
    Enter(p()->Frame171->VzdalenostSpolecnaText, "2");
    Next();
    EXPECT_EQ(WizardStep, 2);
    for (int b = 0; b < 10; ++b) {
        SCOPED_TRACE(b);
        // SetUp puts no marks into OutletsPerBranch, so nothing is claimed about the branches
        // outside the design.
        if (b < 4) {
            EXPECT_EQ(OutletsPerBranch[b], 3);
        }
        for (int m = 0; m < 9; ++m)
            EXPECT_EQ(OutletGap[b][m], b < 4 && m < 2 ? 2.0 : kOld) << m;
    }
}

TEST_F(BranchesStep, OwnCountsStopAtTheFirstListWithoutACount) {
    LeaveTopology(Horizontal);
    user::Choose(p()->PocetVetviCB, 4);
    Pick(p()->RadioButton4);
    // Branch index 2 is left without a choice. The two branches before it store their count of 2,
    // and the page is refused although the later ones are filled.
    for (int b : {0, 1, 3, 4})
        user::Choose(p()->Frame81->PocetZasuvekCB[b], 1);
    Next();
    ExpectBackOnPage1WithMessage();
    EXPECT_EQ(OutletsPerBranch[0], 2);
    EXPECT_EQ(OutletsPerBranch[1], 2);
    // The gaps are not read while a count is missing.
    EXPECT_EQ(OutletGap[0][0], kOld);
    // The layout of page 2 stopped after its head; page 1 shows the overview.
    EXPECT_TRUE(ShowsPicture(Page1()->Image1, "Dat/H_F.bmp"));
    EXPECT_EQ(Page2()->VyberVetveCB->Count(), 0);
}

// Branch 1 has one outlet and branch 2 has four. The 7 therefore goes into gaps 0 to 2 of branch
// 2, and the empty distance of branch 1 is no obstacle.
TEST_F(BranchesStep, OneDistancePerBranchFillsEveryGapOfItsBranch) {
    LeaveTopology(Vertical);
    user::Choose(p()->PocetVetviCB, 1);
    Pick(p()->RadioButton4);
    user::Choose(p()->Frame81->PocetZasuvekCB[0], 0);
    user::Choose(p()->Frame81->PocetZasuvekCB[1], 3);
    Pick(p()->RadioButton6);
    Enter(p()->Frame171->VzdalenostText[1], "7");
    Next();
    EXPECT_EQ(WizardStep, 2);
    EXPECT_EQ(OutletsPerBranch[0], 1);
    EXPECT_EQ(OutletsPerBranch[1], 4);
    for (int m = 0; m < 9; ++m) {
        EXPECT_EQ(OutletGap[0][m], kOld) << m;  // one outlet: no gap, its field not required
        EXPECT_EQ(OutletGap[1][m], m < 3 ? 7.0 : kOld) << m;
    }
}

// Three branches with one outlet each have no gaps, so the page passes with its distance field
// empty.
TEST_F(BranchesStep, OneOutletEverywhereNeedsNoDistance) {
    LeaveTopology(Vertical2);
    user::Choose(p()->PocetVetviCB, 2);
    user::Choose(p()->Frame81->PocetZasuvekCB[0], 0);
    Next();
    EXPECT_EQ(WizardStep, 2);
    EXPECT_TRUE(Informations(*dialogs).isEmpty());
}

TEST_F(BranchesStep, ABadGapKeepsWhatWasReadBeforeIt) {
    LeaveTopology(Vertical);
    user::Choose(p()->PocetVetviCB, 1);
    Pick(p()->RadioButton4);
    user::Choose(p()->Frame81->PocetZasuvekCB[0], 1);
    user::Choose(p()->Frame81->PocetZasuvekCB[1], 4);
    Pick(p()->RadioButton1);
    TFrame7* gaps = p()->Frame71;
    Enter(gaps->VetevText[0][0], "1");
    // The third text can't be converted. Gaps are read branch by branch and in order, so 1, 2 and
    // 3 are stored, while the valid "5" after the bad text is never reached.
    const char* branch2[] = {"2", "3", "4,,", "5"};
    for (int m = 0; m < 4; ++m)
        Enter(gaps->VetevText[1][m], branch2[m]);
    Next();
    EXPECT_EQ(WizardStep, 1);
    // A malformed number is reported as an exception with its text, unlike an empty field, which
    // brings the kMissing information.
    EXPECT_EQ(Exceptions(*dialogs), QStringList{"'4,,' is not a valid floating point value."});
    // The counts are read before the gaps, so the 5 outlets of branch 2 are stored despite the
    // failure.
    EXPECT_EQ(OutletsPerBranch[1], 5);
    EXPECT_EQ(OutletGap[0][0], 1.0);
    EXPECT_EQ(OutletGap[1][0], 2.0);
    EXPECT_EQ(OutletGap[1][1], 3.0);
    EXPECT_EQ(OutletGap[1][2], kOld);
    EXPECT_EQ(OutletGap[1][3], kOld);
}

}  // namespace
