// Page 2 as leaving page 1 lays it out: which groups and fields stand where, with
// which captions, for each topology and branch count.
#include "WizardDriver.h"
#include "ParamNames.h"

using namespace wiz;
using vcl::IsShown;

namespace {

// One expected layout of page 2. The tops are compared for hidden groups too, so a case fixes
// where a group stands even when it cannot be seen.
struct LayoutCase {
    Topology topology;
    int branches;
    int outlets;
    // Tops of Ramec1..Ramec4, and whether Ramec1 and Ramec4 are shown.
    int tops[4];
    bool distancesShown;
    bool splittersShown;
    QString splitterGroup;
    QString firstSplitter;
    // Left empty for the star, where this caption is not compared because the group that carries
    // the distances is hidden.
    QString headEndCaption;
    bool spacingShown;
    bool branchChoiceShown;
    bool passThroughShown;
    bool firstSplitterShown;
    // The second splitter: none, a three-way splitter, or the riser's tap.
    enum Second { NoSecond, ThreeWay, Tap } second;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << TopologyName(c.topology) << " " << c.branches << "x" << c.outlets;
}

// Each case starts from page 0 and is laid out by really leaving page 1, since the layout is made
// in that step.
class NetworkLayout : public AppTest, public ::testing::WithParamInterface<LayoutCase> {
protected:
    void Reach(const LayoutCase& c) {
        ReachNetworkPage(c.topology, c.branches, c.outlets);
        // A failed assertion leaves only this function, so the test body goes on and its own
        // checks fail as well.
        ASSERT_EQ(WizardStep, 2);
    }
};

const QString kToSplitter = "Vzdálenost od hlavní stanice k rozbočovači:";
const QString kToOutlet = "Zadejte vzdálenost od HS k nejbližší zásuvce:";

// The loss field with its captions and buttons is needed by both kinds of second splitter, the
// second value only by the tap. A tap therefore implies everything a three-way splitter shows.
void ExpectSecondSplitter(LayoutCase::Second second) {
    const TFrame3* p = Page2();
    const bool loss = second != LayoutCase::NoSecond;
    const bool tap = second == LayoutCase::Tap;
    for (const QWidget* w : std::initializer_list<const QWidget*>{
             p->Popis2, p->Popis2aa, p->Param2aText, p->Popis2ab, p->TlacitkoVlozParam2,
             p->TlacitkoUlozParam2, p->TlacitkoOdstranParam2})
        EXPECT_EQ(IsShown(w), loss) << w->objectName().toStdString();
    for (const QWidget* w :
         std::initializer_list<const QWidget*>{p->Popis2ba, p->Param2bText, p->Popis2bb})
        EXPECT_EQ(IsShown(w), tap) << w->objectName().toStdString();
    // Captions and positions of the hidden controls are left open, as they may still hold what an
    // earlier layout gave them.
    if (!loss)
        return;
    EXPECT_EQ(p->Popis2aa->Caption(), tap ? "Průchozí útlum:" : "Útlum:");
    // The three buttons stand 24 apart in one row. For the tap they are at x 440, 464 and 488, for
    // the three-way splitter at 408, 432 and 456 and 40 lower.
    const QPoint first = tap ? QPoint(440, 24) : QPoint(408, 64);
    EXPECT_EQ(p->TlacitkoVlozParam2->pos(), first);
    EXPECT_EQ(p->TlacitkoUlozParam2->pos(), first + QPoint(24, 0));
    EXPECT_EQ(p->TlacitkoOdstranParam2->pos(), first + QPoint(48, 0));
}

TEST_P(NetworkLayout, Page2ShowsTheNetworkOfTheTopologyAndBranchCount) {
    const LayoutCase& c = GetParam();
    Reach(c);
    const TFrame3* p = Page2();
    const vcl::TGroupBox* groups[] = {p->Ramec1, p->Ramec2, p->Ramec3, p->Ramec4};
    for (int g = 0; g < 4; ++g)
        EXPECT_EQ(groups[g]->y(), c.tops[g]) << "Ramec" << g + 1;
    EXPECT_EQ(IsShown(p->Ramec1), c.distancesShown);
    EXPECT_TRUE(IsShown(p->Ramec2));
    EXPECT_TRUE(IsShown(p->Ramec3));
    EXPECT_EQ(IsShown(p->Ramec4), c.splittersShown);
    EXPECT_EQ(p->Ramec4->title(), c.splitterGroup);
    EXPECT_EQ(p->Popis1->Caption(), c.firstSplitter);
    // The star has no run from the head-end to a splitter, so neither the caption nor the field is
    // checked there.
    if (c.topology != Star) {
        EXPECT_EQ(p->Popis3a->Caption(), c.headEndCaption);
        EXPECT_TRUE(IsShown(p->VzdalenostodHSkRText));
    }
    EXPECT_EQ(IsShown(p->VzdalenostodRkRText), c.spacingShown);
    EXPECT_EQ(IsShown(p->Popis3e), c.branchChoiceShown);
    EXPECT_EQ(IsShown(p->VyberVetveCB), c.branchChoiceShown);
    EXPECT_EQ(IsShown(p->PrubeznaPruchoziText), c.passThroughShown);
    EXPECT_EQ(IsShown(p->PrubeznaVazebniText), c.passThroughShown);
    EXPECT_EQ(IsShown(p->Param1Text), c.firstSplitterShown);
    ExpectSecondSplitter(c.second);

    // Branch 1's distance is offered first; the list names every branch.
    for (int b = 0; b < 10; ++b)
        EXPECT_EQ(IsShown(p->VzdalenostodRkUZText[b]), c.branchChoiceShown && b == 0) << b;
    // The item count is compared only where the list is offered; a hidden list may keep the items
    // of an earlier branch count.
    if (c.branchChoiceShown) {
        EXPECT_EQ(p->VyberVetveCB->Count(), c.branches);
        EXPECT_EQ(p->VyberVetveCB->ItemIndex(), 0);
        EXPECT_EQ(p->VyberVetveCB->ItemText(c.branches - 1), QString::number(c.branches));
    }
}

using L = LayoutCase;
// Tops of the four groups in order. With several branches the distances come first. With one
// branch or a star the second and third groups move up by 184, from 200 and 304 to 16 and 120, and
// the distances go below them at 240. In the star the splitter group takes that same place, since
// the distances are hidden.
constexpr int kBranched[4] = {16, 200, 304, 424};
constexpr int kOneBranch[4] = {240, 16, 120, 424};
constexpr int kStar[4] = {240, 16, 120, 240};

// An array member cannot be initialised from another array, so the four elements are written out.
#define TOPS(t) \
    { t[0], t[1], t[2], t[3] }

// The counts lie where the layout changes: one branch against several, one outlet against more,
// and the branch counts at which a second kind of splitter joins the first. Vertical2 needs none
// for 4 or 8 branches but a three-way one for 5 and 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, NetworkLayout,
    ::testing::Values(
        L{Star, 1, 1, TOPS(kStar), false, false, "Rozbočovač", "Rozbočovač", "", false, false,
          false, true, L::NoSecond},
        L{Star, 5, 1, TOPS(kStar), false, true, "Rozbočovač", "Rozbočovač", "", false, false, false,
          true, L::NoSecond},
        L{Vertical, 1, 1, TOPS(kOneBranch), true, false, "Rozbočovač, odbočovač",
          "Dvojnásobný rozbočovač", kToOutlet, false, false, false, false, L::NoSecond},
        L{Vertical, 1, 3, TOPS(kOneBranch), true, false, "Rozbočovač, odbočovač",
          "Dvojnásobný rozbočovač", kToOutlet, false, false, true, false, L::NoSecond},
        L{Vertical, 2, 1, TOPS(kBranched), true, true, "Rozbočovač, odbočovač",
          "Dvojnásobný rozbočovač", kToSplitter, true, true, false, true, L::NoSecond},
        L{Vertical, 3, 2, TOPS(kBranched), true, true, "Rozbočovač, odbočovač",
          "Dvojnásobný rozbočovač", kToSplitter, true, true, true, true, L::Tap},
        L{Horizontal, 3, 1, TOPS(kBranched), true, true, "Rozbočovače", "Trojnásobný rozbočovač",
          kToSplitter, true, true, false, true, L::NoSecond},
        L{Horizontal, 4, 1, TOPS(kBranched), true, true, "Rozbočovače", "Dvojnásobný rozbočovač",
          kToSplitter, true, true, false, true, L::ThreeWay},
        L{Vertical2, 4, 1, TOPS(kBranched), true, true, "Rozbočovače", "Dvojnásobný rozbočovač",
          kToSplitter, true, true, false, true, L::NoSecond},
        L{Vertical2, 5, 1, TOPS(kBranched), true, true, "Rozbočovače", "Dvojnásobný rozbočovač",
          kToSplitter, true, true, false, true, L::ThreeWay},
        L{Vertical2, 8, 1, TOPS(kBranched), true, true, "Rozbočovače", "Dvojnásobný rozbočovač",
          kToSplitter, true, true, false, true, L::NoSecond},
        L{Vertical2, 10, 2, TOPS(kBranched), true, true, "Rozbočovače", "Dvojnásobný rozbočovač",
          kToSplitter, true, true, true, true, L::ThreeWay}),
    ByTopologyAndCounts());

class NetworkLayoutSequence : public AppTest {};

// A count hidden on page 1 still makes pass-through outlets.
TEST_F(NetworkLayoutSequence, AHiddenCountOfTwoOutletsStillShowsThePassThroughOutlet) {
    LeaveTopology(Vertical);
    TFrame2* p = Page1();
    user::Choose(p->PocetVetviCB, 1);
    // This choice gives each branch a list of its own, so that the second one can be set to two
    // outlets.
    Pick(p->RadioButton4);
    user::Choose(p->Frame81->PocetZasuvekCB[0], 0);
    user::Choose(p->Frame81->PocetZasuvekCB[1], 1);
    // One count for all hides the second list, which keeps its two outlets.
    Pick(p->RadioButton5);
    user::Choose(p->Frame81->PocetZasuvekCB[0], 0);
    // These two assertions guard the situation under test. If the second list were visible or had
    // lost its choice, the final expectation would prove nothing about a hidden count.
    ASSERT_FALSE(IsShown(p->Frame81->PocetZasuvekCB[1]));
    ASSERT_EQ(p->Frame81->PocetZasuvekCB[1]->ItemIndex(), 1);
    Next();
    ASSERT_EQ(WizardStep, 2);
    EXPECT_TRUE(IsShown(Page2()->PrubeznaPruchoziText));
}

TEST_F(NetworkLayoutSequence, BackToOneBranchKeepsTheBranchListHiddenWithItsItems) {
    LeaveTopology(Horizontal);
    LeaveBranches(4, 1, "");
    Back();
    LeaveBranches(1, 1, "");
    ASSERT_EQ(WizardStep, 2);
    const TFrame3* p = Page2();
    // The four items come from the first pass. They do no harm while the list is hidden, and the
    // distance fields it switches between must be hidden with it.
    EXPECT_EQ(p->VyberVetveCB->Count(), 4);
    EXPECT_FALSE(IsShown(p->VyberVetveCB));
    for (const vcl::TEdit* edit : p->VzdalenostodRkUZText)
        EXPECT_FALSE(IsShown(edit));
}

TEST_F(NetworkLayoutSequence, AFailedStepShowsTheOverviewPictureOnPage1) {
    LeaveTopology(Vertical2);
    TFrame2* p = Page1();
    // Item 1 is the second entry in both lists, so this is two branches of two outlets, which also
    // needs a distance between outlets.
    user::Choose(p->PocetVetviCB, 1);
    user::Choose(p->Frame81->PocetZasuvekCB[0], 1);
    Next();  // the common distance is empty
    EXPECT_EQ(WizardStep, 1);
    EXPECT_TRUE(ShowsPicture(p->Image1, "Dat/V2_F.bmp"));
    // Page 2's branch list has already been filled for two branches although the step was refused,
    // so a failed step is not without effect on the next page.
    EXPECT_EQ(Page2()->VyberVetveCB->Count(), 2);
}

}  // namespace
