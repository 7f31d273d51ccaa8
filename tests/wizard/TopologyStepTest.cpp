// Leaving the topology page: page 1 arranged for the star or the branched
// topologies, the branch-count list rebuilt with its selection kept.
#include "WizardDriver.h"
#include "ParamNames.h"

using namespace wiz;
using vcl::IsEnabledOwn;
using vcl::IsShown;

namespace {

// Leaves the topology page and checks how page 1 is laid out afterwards: its count list, picture,
// groups and modes. Arrangement does this once per topology with nothing entered yet. The
// TopologyStep tests enter something on page 1, go Back and leave the topology page again, to see
// which entries survive the rebuilt list. Items and Numbers turn a list and its expected content
// into strings that can be compared whole.
QStringList Items(const vcl::TComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->Count(); ++i)
        items << list->ItemText(i);
    return items;
}

// Gives "1" up to and including last, so the entry at index i reads i + 1: index 2 stands for a
// count of three.
QStringList Numbers(int last) {
    QStringList n;
    for (int i = 1; i <= last; ++i)
        n << QString::number(i);
    return n;
}

struct ArrangementCase {
    Topology topology;
    const char* overview;
    int listLength;
    // Also the expected enabled state of GroupBox5, which goes with the outlet group.
    bool outletsShown;
    int outletsTop;
    // With the star the distance group moves up from 272 to 80, the place the outlet group has in
    // the branched topologies.
    int distancesTop;
    QString distancesTitle;
    QString countLabel;
    bool starFieldsShown;
};

void PrintTo(const ArrangementCase& c, std::ostream* os) { *os << TopologyName(c.topology); }

class Arrangement : public AppTest, public ::testing::WithParamInterface<ArrangementCase> {};

// Nothing has been chosen yet, so the list has no selection (-1) and the picture is the topology's
// overview, not one for a count.
TEST_P(Arrangement, FirstDepartureArrangesPage1ForTheTopology) {
    const ArrangementCase& c = GetParam();
    LeaveTopology(c.topology);
    TFrame2* p = Page1();
    EXPECT_EQ(WizardStep, 1);
    EXPECT_EQ(Items(p->PocetVetviCB), Numbers(c.listLength));
    EXPECT_EQ(p->PocetVetviCB->ItemIndex(), -1);
    EXPECT_TRUE(ShowsPicture(p->Image1, c.overview));
    EXPECT_EQ(IsShown(p->Ramec2), c.outletsShown);
    EXPECT_EQ(p->Ramec2->y(), c.outletsTop);
    EXPECT_EQ(p->Ramec3->y(), c.distancesTop);
    EXPECT_EQ(p->Ramec3->title(), c.distancesTitle);
    EXPECT_EQ(p->Frame81->Label1->Caption(), c.countLabel);
    EXPECT_EQ(IsEnabledOwn(p->GroupBox5), c.outletsShown);
    EXPECT_TRUE(p->RadioButton5->Checked());
    EXPECT_EQ(IsShown(p->Frame91), c.starFieldsShown);
    EXPECT_FALSE(IsShown(p->Frame71));
    EXPECT_TRUE(IsEnabledOwn(Form1->Button1));
    EXPECT_TRUE(IsEnabledOwn(Form1->Button3));
    EXPECT_TRUE(dialogs->shown.empty());
}

// The three branched topologies differ only in their picture; the star changes the list length,
// both positions and the texts.
INSTANTIATE_TEST_SUITE_P(
    Topologies, Arrangement,
    ::testing::Values(ArrangementCase{Vertical, "Dat/V1_F.bmp", 10, true, 80, 272,
                                      "Vzdálenosti mezi zásuvkami", "Počet zásuvek:", false},
                      ArrangementCase{Horizontal, "Dat/H_F.bmp", 10, true, 80, 272,
                                      "Vzdálenosti mezi zásuvkami", "Počet zásuvek:", false},
                      ArrangementCase{Vertical2, "Dat/V2_F.bmp", 10, true, 80, 272,
                                      "Vzdálenosti mezi zásuvkami", "Počet zásuvek:", false},
                      ArrangementCase{Star, "Dat/S_F.bmp", 25, false, 335, 80,
                                      "Vzdálenost od hlavní stanice k zásuvkám",
                                      "Počet zásuvek odpovídá počtu větví.", true}),
    ByTopology());

class TopologyStep : public AppTest {};

TEST_F(TopologyStep, ACountBeyondTenIsLostOnTheWayBackToABranchedTopology) {
    LeaveTopology(Star);
    // Index 19 is a count of 20, which the star's list of 25 offers and the branched list of 10
    // does not.
    user::Choose(Page1()->PocetVetviCB, 19);
    Back();
    LeaveTopology(Vertical);
    EXPECT_EQ(Items(Page1()->PocetVetviCB), Numbers(10));
    EXPECT_EQ(Page1()->PocetVetviCB->ItemIndex(), -1);
    EXPECT_TRUE(ShowsPicture(Page1()->Image1, "Dat/V1_F.bmp"));
}

// Index 2, a count of three, exists in both lists, so the selection outlives the change and the
// picture becomes the star's for three branches, S_3.bmp.
TEST_F(TopologyStep, AKeptCountLoadsItsPictureOnPages1To4) {
    LeaveTopology(Vertical);
    user::Choose(Page1()->PocetVetviCB, 2);
    Back();
    LeaveTopology(Star);
    EXPECT_EQ(Items(Page1()->PocetVetviCB), Numbers(25));
    EXPECT_EQ(Page1()->PocetVetviCB->ItemIndex(), 2);
    for (const vcl::TImage* image :
         {Page1()->Image1, Page2()->Image1, Page3()->Image1, Page4()->Image1})
        EXPECT_TRUE(ShowsPicture(image, "Dat/S_3.bmp"));
    // The overlays must hold no picture, or they would still show something belonging to the
    // earlier topology.
    for (const vcl::TImage* overlay :
         {Page1()->Image2, Page2()->Image2, Page3()->Image2, Page4()->Image2})
        EXPECT_TRUE(overlay->Empty());
}

// "V jedné větvi" is no star mode; the star falls back on the common distance,
// whose field the per-branch frame must not cover.
TEST_F(TopologyStep, TheStarTakesTheCommonDistanceInPlaceOfOnePerBranch) {
    LeaveTopology(Vertical);
    TFrame2* p = Page1();
    user::Choose(p->PocetVetviCB, 1);
    user::Choose(p->Frame81->PocetZasuvekCB[0], 1);
    Pick(p->RadioButton6);
    // Makes sure the per-branch frame is really up first; otherwise finding it hidden later would
    // prove nothing.
    ASSERT_TRUE(IsShown(p->Frame171));
    Back();
    LeaveTopology(Star);
    EXPECT_TRUE(p->RadioButton2->Checked());
    EXPECT_FALSE(IsShown(p->Frame171));
    EXPECT_TRUE(IsShown(p->Frame91));
    EXPECT_TRUE(p->Frame91->StarEdit[0]->isVisibleTo(p));
    EXPECT_EQ(p->Frame91->StarTextA[0]->Caption(), "Vzdálenost k zásuvkám:");

    // The star distance is now read.
    user::Choose(p->PocetVetviCB, 2);
    Enter(p->Frame91->StarEdit[0], "15");
    Next();
    EXPECT_EQ(WizardStep, 2);
    EXPECT_EQ(StarDistance[2], 15.0);
}

TEST_F(TopologyStep, ABranchedTopologyAfterTheStarGetsItsCountListAndModesBack) {
    LeaveTopology(Star);
    TFrame2* p = Page1();
    user::Choose(p->PocetVetviCB, 3);
    // These two record the star's state, so that the same controls found enabled and shown below
    // must have been restored by the second departure.
    ASSERT_FALSE(IsEnabledOwn(p->RadioButton6));
    ASSERT_FALSE(IsShown(p->Frame81->PocetZasuvekCB[0]));
    Back();
    LeaveTopology(Horizontal);
    EXPECT_TRUE(IsShown(p->Frame81->PocetZasuvekCB[0]));
    EXPECT_TRUE(IsEnabledOwn(p->RadioButton6));
    // So the user can enter the design without choosing the count again.
    user::Choose(p->Frame81->PocetZasuvekCB[0], 1);
    Pick(p->RadioButton6);
    // Branch b gets the distance b + 1, a different value for each. With two outlets per branch
    // there is one gap, so the fourth branch must hold 4 in OutletGap[3][0].
    for (int b = 0; b < 4; ++b)
        Enter(p->Frame171->VzdalenostText[b], QString::number(b + 1));
    Next();
    EXPECT_EQ(WizardStep, 2);
    EXPECT_EQ(OutletGap[3][0], 4.0);
}

// After a design file, the lists and tabs of every branch stay in view; the list
// of branch 1 loses its count to "Ve všech větvích", which is checked first.
TEST_F(TopologyStep, AfterAnOpenedDesignThePerBranchListsAndTabsAreShown) {
    LeaveTopology(Vertical);
    TFrame2* p = Page1();
    user::Choose(p->PocetVetviCB, 3);
    Pick(p->RadioButton4);
    // Branch b gets index b + 1, so the counts 2, 3, 4 and 5 all differ and a list cleared or
    // copied from another would show.
    for (int b = 0; b < 4; ++b)
        user::Choose(p->Frame81->PocetZasuvekCB[b], b + 1);
    Back();
    // Set after going Back and before Next, so that this departure is handled as one following an
    // opened design.
    OpenedFromFile = 1;
    Next();
    EXPECT_EQ(p->PocetVetviCB->ItemIndex(), 3);
    EXPECT_TRUE(p->RadioButton4->Checked());
    EXPECT_TRUE(p->RadioButton1->Checked());
    EXPECT_EQ(BranchCount, 4);
    // Every list keeps its count, the first one too: the departure's "Ve všech
    // větvích" would otherwise have cleared it.
    for (int b = 0; b < 10; ++b) {
        // Adds the branch index to any failure inside the loop.
        SCOPED_TRACE(b);
        // Only the four chosen branches of the ten have a list and a tab in view.
        EXPECT_EQ(IsShown(p->Frame81->PocetZasuvekCB[b]), b < 4);
        EXPECT_EQ(p->Frame71->PageControl1->TabVisible(p->Frame71->TabSheet[b]), b < 4);
        if (b < 4) {
            EXPECT_EQ(p->Frame81->PocetZasuvekCB[b]->ItemIndex(), b + 1);
        }
    }
    EXPECT_EQ(p->Frame81->Label1->Caption(), "Větev 1");
    EXPECT_TRUE(IsShown(p->Frame71));
}

}  // namespace
