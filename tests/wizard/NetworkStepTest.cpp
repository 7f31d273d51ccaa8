// Reading the network page: the fields each topology and branch count require
// and read, and those it leaves alone although the page may show them.
#include "WizardDriver.h"
#include "ParamNames.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace wiz;

namespace {

// No field is ever typed as 99, so a target that still holds this value was not written by the
// step.
constexpr double kOld = 99.0;

// Ties a field on the page to the variable it is read into. The name is what the cases list as
// required and what failures print.
struct Field {
    std::string name;
    vcl::TEdit* edit;
    double* target;
    // Has to agree with the driver's defaults; the two are kept in step by hand.
    double typed;  // what FillNetwork types
};

// The pointers lead into the live page and the global NetworkInputs, so writing through a target
// changes what the program itself works with.
std::vector<Field> AllFields() {
    TFrame3* p = Page2();
    NetworkInput& n = NetworkInputs;
    std::vector<Field> fields = {
        {"Kabel1Text", p->Kabel1Text, &n.DistributionCableAttenuation, 10.0},
        {"Kabel2Text", p->Kabel2Text, &n.AntennaCableAttenuation, 8.0},
        {"KoncovaUtlumText", p->KoncovaUtlumText, &n.TerminalOutletLoss, 4.0},
        {"PrubeznaPruchoziText", p->PrubeznaPruchoziText, &n.ThroughOutletLoss, 1.0},
        {"PrubeznaVazebniText", p->PrubeznaVazebniText, &n.ThroughOutletTapLoss, 12.0},
        {"Param1Text", p->Param1Text, &n.SplitterLoss1, 3.5},
        {"Param2aText", p->Param2aText, &n.SplitterLoss2a, 6.0},
        {"Param2bText", p->Param2bText, &n.SplitterLoss2b, 14.0},
        {"VzdalenostodRkRText", p->VzdalenostodRkRText, &n.SplitterSpacing, 3.0},
        {"VzdalenostodHSkRText", p->VzdalenostodHSkRText, &n.HeadEndToSplitterDistance, 20.0},
    };
    // The ten distances all differ, so a value read into the wrong branch is noticed.
    const double distances[] = {5, 8, 2, 4, 6, 7, 9, 1, 3, 10};
    for (int b = 0; b < 10; ++b)
        fields.push_back({"VzdalenostodRkUZ" + std::to_string(b + 1) + "Text",
                          p->VzdalenostodRkUZText[b], &n.SplitterToFirstOutletDistance[b],
                          distances[b]});
    return fields;
}

struct RequiredCase {
    Topology topology;
    int branches;
    int outlets;
    bool antennaCable;
    // Names as in AllFields. Everything not listed is expected to stay unread, so the list has to
    // be complete.
    std::vector<std::string> required;
};

void PrintTo(const RequiredCase& c, std::ostream* os) {
    *os << TopologyName(c.topology) << " " << c.branches << "x" << c.outlets;
}

// Branches count from one in the names: 2 gives VzdalenostodRkUZ1Text and VzdalenostodRkUZ2Text.
std::vector<std::string> Distances(int n) {
    std::vector<std::string> names;
    for (int b = 1; b <= n; ++b)
        names.push_back("VzdalenostodRkUZ" + std::to_string(b) + "Text");
    return names;
}

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class NetworkStep : public AppTest, public ::testing::WithParamInterface<RequiredCase> {
protected:
    void Reach(const RequiredCase& c) {
        ReachNetworkPage(c.topology, c.branches, c.outlets);
        ASSERT_EQ(WizardStep, 2);
        // The tick makes the antenna cable a field of its own, so its value is typed only when the
        // case asks for it.
        Tick(Page2()->CheckBox1, c.antennaCable);
        Network typed;
        typed.cable = "10";
        FillNetwork(typed);
        if (c.antennaCable)
            Enter(Page2()->Kabel2Text, "8");
    }
    bool Required(const Field& f) const {
        const auto& r = GetParam().required;
        return std::find(r.begin(), r.end(), f.name) != r.end();
    }
};

TEST_P(NetworkStep, EachRequiredFieldAloneStopsTheStepAndOnlyTheyAreRead) {
    Reach(GetParam());
    const std::vector<Field> fields = AllFields();
    int messages = 0;
    // One field at a time is emptied and then restored, so each refusal can be put down to that
    // field alone and must add exactly one message.
    for (const Field& f : fields) {
        if (!Required(f))
            continue;
        SCOPED_TRACE(f.name);
        // Only the chosen branch's distance field is visible. The prefix is 16 characters long, so
        // the number starts at index 16: "10Text" gives 10 and item 9.
        if (f.name.rfind("VzdalenostodRkUZ", 0) == 0)
            user::Choose(Page2()->VyberVetveCB, std::stoi(f.name.substr(16)) - 1);
        ASSERT_TRUE(f.edit->isVisibleTo(Page2())) << "a required field the page hides";
        const QString text = f.edit->Text();
        Erase(f.edit);
        Next();
        EXPECT_EQ(WizardStep, 2);
        EXPECT_EQ(Informations(*dialogs).size(), ++messages);
        Enter(f.edit, text);
    }

    // The marks are set only now, because a refused step may already have stored some of the
    // fields and would blur what the successful one reads.
    for (const Field& f : fields)
        *f.target = kOld;
    Next();
    ASSERT_EQ(WizardStep, 3);
    EXPECT_EQ(Informations(*dialogs).size(), messages);
    // Required fields must arrive with their typed value and the rest must keep the mark, even
    // those that are filled in and visible.
    for (const Field& f : fields)
        EXPECT_EQ(*f.target, Required(f) ? f.typed : kOld) << f.name;

    // What is shown but not read may also stay empty.
    Back();
    // Emptying the unread fields and stepping again shows that they are not merely ignored but not
    // validated either.
    for (const Field& f : fields)
        if (!Required(f) && !f.edit->Text().isEmpty())
            Erase(f.edit);
    Next();
    EXPECT_EQ(WizardStep, 3);
    EXPECT_EQ(Informations(*dialogs).size(), messages);
}

const std::vector<std::string> kCables = {"Kabel1Text", "KoncovaUtlumText"};
const std::vector<std::string> kPassThrough = {"PrubeznaPruchoziText", "PrubeznaVazebniText"};

// Some fields are shown without being needed: two riser branches or three horizontal ones do not
// read the splitter spacing, and five horizontal branches read the second splitter's loss but not
// the first's.
INSTANTIATE_TEST_SUITE_P(
    Cases, NetworkStep,
    ::testing::Values(
        RequiredCase{Star, 1, 1, false, kCables},
        RequiredCase{Star, 5, 1, true, Join(kCables, {"Kabel2Text", "Param1Text"})},
        RequiredCase{Vertical, 1, 1, false, Join(kCables, {"VzdalenostodHSkRText"})},
        RequiredCase{Vertical, 2, 1, true,
                     Join(Join(kCables, {"Kabel2Text", "VzdalenostodHSkRText", "Param1Text"}),
                          Distances(2))},
        RequiredCase{Vertical, 3, 2, false,
                     Join(Join(Join(kCables, kPassThrough), {"VzdalenostodHSkRText"}),
                          Join(Distances(3), {"Param1Text", "Param2aText", "Param2bText",
                                              "VzdalenostodRkRText"}))},
        RequiredCase{Horizontal, 3, 1, false,
                     Join(Join(kCables, {"VzdalenostodHSkRText", "Param1Text"}), Distances(3))},
        RequiredCase{Horizontal, 5, 2, false,
                     Join(Join(Join(kCables, kPassThrough),
                               {"VzdalenostodHSkRText", "Param2aText", "VzdalenostodRkRText"}),
                          Distances(5))},
        RequiredCase{
            Vertical2, 8, 1, false,
            Join(Join(kCables, {"VzdalenostodHSkRText", "Param1Text", "VzdalenostodRkRText"}),
                 Distances(8))},
        RequiredCase{Vertical2, 9, 1, false,
                     Join(Join(kCables, {"VzdalenostodHSkRText", "Param1Text", "Param2aText",
                                         "VzdalenostodRkRText"}),
                          Distances(9))}),
    ByTopologyAndCounts());

class NetworkPairs : public AppTest {};

// The pass-through outlet is one field group; the riser's tap is not.
TEST_F(NetworkPairs, AGroupStoresNothingWhileTheTapStoresItsFilledHalf) {
    // Three riser branches of two outlets are a case that needs both the pass-through outlet and
    // the tap, so both rules can be seen in one step.
    LeaveTopology(Vertical);
    LeaveBranches(3, 2, "3");
    FillNetwork({});
    Erase(Page2()->PrubeznaVazebniText);
    Erase(Page2()->Param2bText);
    // Marked after the fields are filled and just before the step, so any other value found later
    // was stored by this step.
    NetworkInputs.ThroughOutletLoss = kOld;
    NetworkInputs.SplitterLoss2a = kOld;
    NetworkInputs.SplitterLoss2b = kOld;
    Next();
    EXPECT_EQ(WizardStep, 2);
    // Two fields are empty, yet the user gets a single message.
    EXPECT_EQ(Informations(*dialogs).size(), 1u);
    // The outlet's through loss was filled in but is held back because its other half is missing.
    // The tap's first value is stored as 6 in spite of its empty partner, whose target keeps the
    // mark.
    EXPECT_EQ(NetworkInputs.ThroughOutletLoss, kOld);
    EXPECT_EQ(NetworkInputs.SplitterLoss2a, 6.0);
    EXPECT_EQ(NetworkInputs.SplitterLoss2b, kOld);
}

}  // namespace
