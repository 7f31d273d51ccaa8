// The lines of both views for every kind of line and head-end, checked against the
// results the calculation left: the series, their colours, and their points in order.
#include "ChartFixture.h"

#include "platform/Colors.h"

#include <string>

using vcl::clBlue;
using vcl::clGreen;
using vcl::clLime;
using vcl::clRed;

namespace {

// Three branches of 4, 2 and 5 outlets: the branches start 0, 4 and 6 entries into a
// pass of 11.
constexpr int kOutlets[3] = {4, 2, 5};
// Each value is the sum of the outlets of the branches before it: 0, 4, 4 + 2 = 6. A pass is the
// whole sum, 4 + 2 + 5 = 11. The literals given to SetBranches() in the tests must stay in step
// with these constants.
constexpr int kBefore[3] = {0, 4, 6};
constexpr int kPass = 11;

struct HeadEndCase {
    HeadEnd headEnd;
    const char* name;
    // The AmplifierGains element of channel 0 (474 MHz), channel 1 (178 MHz) and the
    // FM band.
    int gain[3];
};
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the type. Failures then show the case's name instead of its bytes.
void PrintTo(const HeadEndCase& c, std::ostream* os) { *os << c.name; }

class DirectLines : public ChartTest, public testing::WithParamInterface<HeadEndCase> {};

// Runs every item of the list through both views, and every branch through the extended one, for
// one head-end. The expected output is the input level plus the gain element named by the case.
TEST_P(DirectLines, BothViewsOfEveryChannelAndBranch) {
    const HeadEndCase& c = GetParam();
    SetBranches({4, 2, 5}, 3.0, 1.0, 0.5);
    SetChannel(0, 474.0, 62.0);
    SetChannel(1, 178.0, 75.0);
    SetFm(60.0);
    SetHeadEnd(c.headEnd);
    Calculate();
    // The house amplifier uses different elements for the two channels. Equal gains would hide a
    // mix-up between them, so the test stops if they match.
    if (c.headEnd == House) {
        ASSERT_NE(AmplifierGains[0], AmplifierGains[1]);
    }
    Open();
    const int slotOfItem[3] = {0, 1, 10};
    for (int item = 0; item < 3; ++item) {
        SCOPED_TRACE(testing::Message() << c.name << ", item " << item);
        const int k = slotOfItem[item];
        const double input = HeadEndInputLevels[k];
        const double output = input + AmplifierGains[c.gain[item]];
        // Item 0 is already charted by Open() in the basic view. Later items follow a round that
        // ended in the extended view, so the view is switched back first.
        if (item > 0) {
            PickView(cvBasic);
            user::Choose(Window()->ComboBox1, item);
        }
        // A channel owns six neighbouring summary slots, one for each programme position, and a
        // direct channel uses the first: slot 1 reads entry 6. The FM band reads entry 60.
        EXPECT_EQ(Lines(), std::vector<ChartLine>(
                               {{clRed, Basic("Anténa", input, output, k == 10 ? 60 : 6 * k)}}));
        PickView(cvExtended);
        for (int b = 0; b < 3; ++b) {
            SCOPED_TRACE(testing::Message() << "branch " << b + 1);
            user::Choose(Window()->ComboBox2, b);
            // The outlets are read from the channel's start plus the outlets of earlier branches.
            // Branch 3 begins 6 entries into the pass and covers offsets 6 to 10.
            EXPECT_EQ(Lines(),
                      std::vector<ChartLine>(
                          {{clRed, Extended("Anténa", input, output,
                                            ChannelStartIndex[k] + kBefore[b], kOutlets[b])}}));
        }
        user::Choose(Window()->ComboBox2, 0);
    }
    EXPECT_TRUE(dialogs->Of("exception").empty());
}

// Selective gives each item the gain of its own slot, wideband one gain for all. The house
// amplifier splits at 300 MHz: 474 MHz takes element 1, 178 MHz element 0, and FM element 2. The
// name becomes part of the test's name, where GoogleTest accepts no spaces.
INSTANTIATE_TEST_SUITE_P(HeadEnds, DirectLines,
                         testing::Values(HeadEndCase{Selective, "selective", {0, 1, 10}},
                                         HeadEndCase{Wideband, "wideband", {0, 0, 0}},
                                         HeadEndCase{House, "house", {1, 0, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Programme positions of a converted multiplex and the colours of their lines; the
// first series is red and empty when position 0 is empty.
struct MultiplexCase {
    // Used as the suffix of the test's name, so it may hold letters, digits and underscores; the
    // readable text for messages is kept apart in the next field.
    const char* id;
    const char* name;
    // The index is the programme position, and 0 marks an empty one.
    std::vector<double> programmes;
    std::vector<int> drawn;  // positions present
    // Runs parallel to the list of drawn positions: entry j is the colour of the j-th programme
    // present. The colour follows the position, so position 1 is blue even when it is alone.
    std::vector<vcl::TColor> colours;
};
void PrintTo(const MultiplexCase& c, std::ostream* os) { *os << c.name; }

class ConvertedLines : public ChartTest, public testing::WithParamInterface<MultiplexCase> {};

TEST_P(ConvertedLines, OneLinePerProgrammeInItsOwnPass) {
    const MultiplexCase& c = GetParam();
    SetBranches({4, 2, 5}, 3.0, 1.0, 0.5);
    // A direct channel in slot 0 takes the first pass, so the multiplex starts at entry 11 and a
    // forgotten start index would show.
    SetChannel(0, 482.0);
    SetMultiplex(1, 474.0, 81.5, {});
    // The positions are written one by one, zeros included, so that the gaps between programmes
    // are kept.
    for (std::size_t p = 0; p < c.programmes.size(); ++p)
        DemuxProgramFrequencies[1][p] = c.programmes[p];
    SetFm(60.0);
    SetHeadEnd(Wideband);
    Calculate();
    const double output = 81.5 + AmplifierGains[0];
    const int s = ChannelStartIndex[1];
    ASSERT_EQ(s, kPass);
    Open();
    user::Choose(Window()->ComboBox1, 1);
    const bool firstEmpty = c.drawn.front() != 0;

    std::vector<ChartLine> basic;
    if (firstEmpty)
        basic.push_back({clRed, {}});
    // Summary slots go by position, gaps included: the programme at position 5 of slot 1 reads
    // entry 6 + 5 = 11.
    for (std::size_t j = 0; j < c.drawn.size(); ++j)
        basic.push_back({c.colours[j], Basic("Transmodulátor", 81.5, output, 6 + c.drawn[j])});
    EXPECT_EQ(Lines(), basic) << c.name;

    PickView(cvExtended);
    for (int b = 0; b < 3; ++b) {
        SCOPED_TRACE(testing::Message() << c.name << ", branch " << b + 1);
        user::Choose(Window()->ComboBox2, b);
        std::vector<ChartLine> extended;
        if (firstEmpty)
            extended.push_back({clRed, {}});
        for (std::size_t j = 0; j < c.drawn.size(); ++j) {
            // Outlet passes go by the order of the programmes present, without gaps. Position 5 is
            // the third programme, so j = 2 and its branch 2 starts at 11 + 2 * 11 + 4 = 37.
            const int first = s + static_cast<int>(j) * kPass + kBefore[b];
            extended.push_back(
                {c.colours[j], Extended("Transmodulátor", 81.5, output, first, kOutlets[b])});
        }
        EXPECT_EQ(Lines(), extended);
        // The total is the length of one pass, whatever the number of programmes.
        EXPECT_EQ(ChartTotalOutletCount, kPass);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Programmes, ConvertedLines,
    testing::Values(MultiplexCase{"Positions025",
                                  "positions 0, 2 and 5",
                                  {175.25, 0, 183.25, 0, 0, 191.25},
                                  {0, 2, 5},
                                  {clRed, clGreen, clLime}},
                    MultiplexCase{"Position1Only", "position 1 only", {0, 175.25}, {1}, {clBlue}}),
    [](const auto& info) { return std::string(info.param.id); });

// The house amplifier serves a channel in the band of its band frequency: the
// converted one under "Konvertovat kanál", else the received one; 300 MHz is high.
TEST_F(ChartTest, HouseAmplifierOutputFollowsTheBandFrequency) {
    struct Case {
        double received;
        bool convert;
        double converted;
        double output;
    };
    const Case cases[] = {
        {299.99, false, 0.0, 60.0},
        {300.0, false, 0.0, 70.0},
        {474.0, true, 178.0, 60.0},
        {194.0, true, 498.0, 70.0},
    };
    SetBranches({2}, 3.0, 1.0, 0.5);
    SetHeadEnd(House);
    // No calculation runs inside this loop. The levels and gains are written directly, and the
    // chart has to choose the gain from the inputs as they stand when it opens.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.received << " MHz");
        SetChannel(0, c.received);
        Frame(0)->CheckBox2->SetChecked(c.convert);
        ChannelInputs[0].ConvertedFrequency = c.converted;
        // With an input of 50, the low band gives 50 + 10 = 60 and the high band 50 + 20 = 70, so
        // the output alone tells which gain was used.
        HeadEndInputLevels[0] = 50.0;
        AmplifierGains[0] = 10.0;
        AmplifierGains[1] = 20.0;
        Open();
        ASSERT_EQ(Lines().size(), 1u);
        ASSERT_EQ(Lines()[0].points.size(), 4u);
        EXPECT_EQ(Lines()[0].points[1].y, c.output);
        // The level buffer uses the same index as the points, so element 1 is the head-end output.
        EXPECT_EQ(ChartLevels[1], c.output);
    }
}

// After the design changed without a new calculation, or with no branch chosen, the
// extended view reads nothing that does not belong to the charted channel: its line
// gets no point. The basic view reads only the summary slots and still draws.
TEST_F(ChartTest, ExtendedViewDrawsNothingThatDoesNotFitTheTables) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing and change
        // global state.
        void (*change)();
    };
    const Case cases[] = {
        {"more outlets in the last branch", [] { OutletsPerBranch[2] = 10; }},
        {"fewer outlets in the first branch", [] { OutletsPerBranch[0] = 1; }},
        {"one branch less", [] { BranchCount = 2; }},
        {"a channel added", [] { SetChannel(3, 546.0); }},
        {"programmes instead of the direct channel",
         [] {
             SetMultiplex(0, 474.0, 80.0, {175.25, 183.25});
         }},
        {"the FM band dropped", [] { FmInput.AntennaLevel = 0.0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round has to undo what the previous case changed: the branches, the extra channel
        // in slot 3, the multiplex in slot 0 and the FM level. A leftover would be calculated into
        // the tables and no longer count as a mismatch.
        SetBranches({4, 2, 5}, 3.0, 1.0, 0.5);
        SetChannel(0, 474.0);
        SetChannel(3, 0.0);
        Frame(0)->RadioButton1->SetChecked(true);
        SetFm(60.0);
        SetHeadEnd(Wideband);
        Calculate();
        // The change comes after the calculation, so the inputs and the tables disagree when the
        // chart is built.
        c.change();
        Window()->RadioGroup1->SetItemIndex(cvExtended);
        Open();
        // The bound is read from the list because one case leaves two branches. Channel 0 is
        // charted throughout, and its line must stay empty even when the change concerns another
        // channel or the FM band.
        for (int b = 0; b < Window()->ComboBox2->Count(); ++b) {
            user::Choose(Window()->ComboBox2, b);
            for (const ChartLine& line : Lines())
                EXPECT_TRUE(line.points.empty()) << "branch " << b + 1;
        }
        PickView(cvBasic);
        ASSERT_FALSE(Lines().empty());
        // The last line is checked because the case with programmes can draw more than one.
        EXPECT_EQ(Lines().back().points.size(), 4u);
    }
    EXPECT_TRUE(dialogs->Of("exception").empty());
}

TEST_F(ChartTest, ExtendedViewWithoutAChosenBranchDrawsNoOutlet) {
    SetBranches({4, 2, 5}, 3.0, 1.0, 0.5);
    SetChannel(0, 474.0);
    SetHeadEnd(Wideband);
    Calculate();
    Window()->RadioGroup1->SetItemIndex(cvExtended);
    Open();
    // Two head-end points and four outlets show that the tables fit, so the empty line below is
    // due to the missing branch alone.
    ASSERT_EQ(Lines()[0].points.size(), 6u);
    Window()->ComboBox2->SetItemIndex(-1);
    // An index of -1 means no selection; the chart is rebuilt by a direct call, with no user
    // action in between.
    BuildLevelChart();
    EXPECT_EQ(Lines(), std::vector<ChartLine>({{clRed, {}}}));
    EXPECT_EQ(ChartBranchOutletCount, 0);
}

// The star's extended view: its first ten outlets at most, of each programme's pass.
TEST_F(ChartTest, StarExtendedViewShowsTheFirstOutletsOfEachPass) {
    // 12 lies above the limit of ten outlets and 3 below it, so both the cut and the full list are
    // covered.
    for (int outlets : {12, 3}) {
        SCOPED_TRACE(testing::Message() << outlets << " outlets");
        SetStar(outlets, 10.0, 2.0);
        SetChannel(0, 482.0);
        SetMultiplex(1, 474.0, 80.0, {175.25, 183.25});
        SetFm(60.0);
        SetHeadEnd(Wideband);
        Calculate();
        const int shown = std::min(outlets, 10);
        const double output = 80.0 + AmplifierGains[0];
        const int s = ChannelStartIndex[1];
        Window()->RadioGroup1->SetItemIndex(cvExtended);
        Open();
        EXPECT_FALSE(vcl::IsShown(Window()->ComboBox2));
        user::Choose(Window()->ComboBox1, 1);
        // The second programme starts a whole pass later, not after the outlets shown: with 12
        // outlets its line begins at s + 12 although the first line ends at s + 9.
        EXPECT_EQ(Lines(),
                  std::vector<ChartLine>(
                      {{clRed, Extended("Transmodulátor", 80.0, output, s, shown)},
                       {clBlue, Extended("Transmodulátor", 80.0, output, s + outlets, shown)}}));
        EXPECT_EQ(ChartTotalOutletCount, outlets);
        // One buffer serves all lines, so after the build it holds the last programme. Elements 0
        // and 1 are the head-end levels, and the outlets follow from 2.
        for (int i = 0; i < shown; ++i)
            EXPECT_EQ(ChartLevels[2 + i], OutletLevels[s + outlets + i]) << i;
        user::Choose(Window()->ComboBox1, 2);
        const double fmOutput = HeadEndInputLevels[10] + AmplifierGains[0];
        EXPECT_EQ(Lines(), std::vector<ChartLine>(
                               {{clRed, Extended("Anténa", HeadEndInputLevels[10], fmOutput,
                                                 ChannelStartIndex[10], shown)}}));
    }
}

// A branch of ten outlets fills the whole point buffer.
TEST_F(ChartTest, TenOutletsEndAtTheTenthOutlet) {
    SetBranches({3, 10}, 3.0, 1.0, 0.5);
    SetChannel(0, 474.0);
    SetHeadEnd(Selective);
    Calculate();
    Window()->RadioGroup1->SetItemIndex(cvExtended);
    Open();
    user::Choose(Window()->ComboBox2, 1);
    const Points points = Lines()[0].points;
    ASSERT_EQ(points.size(), 12u);
    // Branch 2 starts after three outlets and covers entries 3 to 12. Its tenth outlet is
    // therefore entry 12, drawn at x = 10 + 1 = 11 as the last of 2 + 10 points.
    EXPECT_EQ(points.back(), (ChartPoint{11.0, OutletLevels[12], "Zásuvka č.10"}));
    EXPECT_EQ(ChartLevels[11], OutletLevels[12]);
    EXPECT_EQ(ChartBranchStart, 3);
    EXPECT_EQ(ChartBranchOutletCount, 10);
}

}  // namespace
