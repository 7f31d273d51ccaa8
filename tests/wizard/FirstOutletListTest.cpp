// Page 1 of a branched topology offers its first outlet-count list, with its
// label, once a branch count is chosen, also after a star pass.
#include "ParamNames.h"
#include "WizardDriver.h"

using namespace wiz;
using vcl::IsShown;

namespace {

struct FirstListCase {
    const char* name;
    bool starPass;
    int starChoice;  // the star's branch-count item, -1 for none
    bool shown;      // on page 1 of the branched topology, before any choice there
};

void PrintTo(const FirstListCase& c, std::ostream* os) { *os << c.name; }

class FirstOutletList : public AppTest, public ::testing::WithParamInterface<FirstListCase> {};

void ExpectFirstList(bool shown) {
    const TFrame8* counts = Page1()->Frame81;
    EXPECT_EQ(IsShown(counts->PocetZasuvekCB[0]), shown);
    EXPECT_EQ(IsShown(counts->Label1), shown);
    EXPECT_EQ(counts->Label1->Caption(), "Počet zásuvek:");
}

TEST_P(FirstOutletList, IsShownWithItsLabelOnceABranchCountIsChosen) {
    const FirstListCase& c = GetParam();
    if (c.starPass) {
        LeaveTopology(Star);
        if (c.starChoice >= 0)
            user::Choose(Page1()->PocetVetviCB, c.starChoice);
        Back();
    }
    LeaveTopology(Vertical);
    ExpectFirstList(c.shown);
    user::Choose(Page1()->PocetVetviCB, 0);
    ExpectFirstList(true);
    EXPECT_EQ(Page1()->Frame81->PocetZasuvekCB[0]->ItemIndex(), -1);
}

INSTANTIATE_TEST_SUITE_P(Paths, FirstOutletList,
                         ::testing::Values(FirstListCase{"FirstEntry", false, -1, false},
                                           FirstListCase{"StarWithoutACount", true, -1, false},
                                           FirstListCase{"StarCountLostOnTheWayBack", true, 19,
                                                         false},
                                           FirstListCase{"StarCountKept", true, 3, true}),
                         ByCaseName());

}  // namespace
