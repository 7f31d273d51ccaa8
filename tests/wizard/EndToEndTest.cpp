// Whole designs entered from page 0 to the result page as a user enters them, for
// every topology and kind of head-end, checked against values worked out from the
// formulas: where each group stands, its caption, its values and their colours.
#include "HandFormulas.h"
#include "WizardDriver.h"

#include "calc/Vypocet.h"
#include "platform/SysUtils.h"
#include "results/Frame6.h"

#include <QScrollBar>
#include <algorithm>
#include <vector>

using namespace wiz;
using vcl::IsEnabledOwn;
using vcl::IsShown;

namespace {

// What one line of a group shows.
struct Line {
    // Near is the outlet with the smallest loss and far the one with the largest, whatever their
    // distances. With a single outlet both halves hold the same values.
    double levelNear, cnNear, levelFar, cnFar, gain;
};

// Level window and least C/N of a signal class.
struct Window {
    // Both level limits belong to the window, and a C/N equal to the least one still passes: with
    // kDvbt a level of 45 is in order and 44.9 is flagged.
    double low, high, cn;
};
constexpr Window kDvbt{45, 75, 35};
constexpr Window kAnalogueLow{58, 83, 43};
constexpr Window kAnalogueHigh{60, 83, 45};
constexpr Window kFmBand{50, 80, 51};

// A line of outlet losses served with one gain from one input level.
Line LineOf(const std::vector<double>& losses, double input, double gain,
            const std::vector<hand::Stage>& stagesAhead, double received, double noiseVoltage) {
    // The list must not be empty, since both iterators are dereferenced. Its order does not
    // matter, so callers may list outlets by branch or by distance.
    const auto [least, most] = std::minmax_element(losses.begin(), losses.end());
    // The level starts from the input, which already has the antenna cable taken off. The C/N
    // starts from the received level, because there the cable is one of the stages ahead; passing
    // the input would count it twice.
    return {input - *least + gain, hand::Cn(stagesAhead, *least, received, noiseVoltage),
            input - *most + gain, hand::Cn(stagesAhead, *most, received, noiseVoltage), gain};
}

// The colour is read from the palette's window role and turned into a TColor so that it compares
// directly with the clRed and clLime of Verdict.
vcl::TColor Background(const vcl::TLabel* label) {
    return vcl::FromRgb(label->palette().color(QPalette::Window).rgb());
}

vcl::TColor Verdict(bool flagged) { return flagged ? vcl::clRed : vcl::clLime; }

// The comparison is made on the formatted text, so a difference too small to be displayed does not
// fail the test, while a wrong number format does.
void ExpectValue(const vcl::TLabel* label, double value) {
    EXPECT_EQ(label->Caption(), vcl::FormatFloat00(value)) << label->objectName().toStdString();
}

// The colours are decided on the unrounded expected values and only the texts on formatted ones. A
// value just outside a limit must therefore be red even if its text reads like the limit.
void ExpectJudged(const vcl::TLabel* level, const vcl::TLabel* cn, double levelValue,
                  double cnValue, const Window& w) {
    ExpectValue(level, levelValue);
    ExpectValue(cn, cnValue);
    EXPECT_EQ(Background(level), Verdict(levelValue < w.low || levelValue > w.high))
        << level->objectName().toStdString();
    EXPECT_EQ(Background(cn), Verdict(cnValue < w.cn)) << cn->objectName().toStdString();
}

// The labels come in the order near level, near C/N, far level, far C/N, gain. The gain is
// compared as text only, as no window applies to it.
void ExpectLine(const std::array<vcl::TLabel*, 5>& labels, const Line& line, const Window& w) {
    ExpectJudged(labels[0], labels[1], line.levelNear, line.cnNear, w);
    ExpectJudged(labels[2], labels[3], line.levelFar, line.cnFar, w);
    ExpectValue(labels[4], line.gain);
}

// A programme row has four values and no gain of its own. The line's gain is not looked at here; a
// caller that wants it checked compares the multiplex's VFE label.
void ExpectRow(int k, int row, const QString& caption, const Line& line, const Window& w) {
    const TFrame6* page = Form1->Frame61;
    EXPECT_EQ(page->VFF[k][row]->Caption(), caption);
    const auto& v = page->VF[k][row];
    ExpectJudged(v[0], v[1], line.levelNear, line.cnNear, w);
    ExpectJudged(v[2], v[3], line.levelFar, line.cnFar, w);
}

// The top is compared as well as the caption because groups are stacked by what is shown: a
// group's place depends on the heights of those above it, not on its index.
void ExpectGroup(const vcl::TGroupBox* group, int top, const QString& caption) {
    EXPECT_TRUE(IsShown(group)) << group->objectName().toStdString();
    EXPECT_EQ(group->y(), top) << group->objectName().toStdString();
    EXPECT_EQ(group->title(), caption);
}

// Every group not named is hidden.
void ExpectOnlyShown(std::initializer_list<const vcl::TGroupBox*> shown) {
    // The ten multiplex groups, the direct channel groups and the FM group are gathered into one
    // list, so a group left over from an earlier pass is noticed as surely as a missing one.
    const TFrame6* page = Form1->Frame61;
    std::vector<const vcl::TGroupBox*> all(page->CH.begin(), page->CH.end());
    all.insert(all.end(), page->CHL.begin(), page->CHL.end());
    all.push_back(page->VKV);
    for (const vcl::TGroupBox* g : all)
        EXPECT_EQ(IsShown(g), std::find(shown.begin(), shown.end(), g) != shown.end())
            << g->objectName().toStdString();
}

// The expected box height is 48 above the first group, the heights of the shown groups, and 8
// below the last. A direct channel or FM group takes 64 and a multiplex 32 plus 16 for each
// programme row, so two direct groups give 48 + 128 + 8 = 184.
void ExpectResultPage(int boxHeight) {
    EXPECT_EQ(WizardStep, 5);
    EXPECT_TRUE(Form1->Frame61->isVisibleTo(Form1));
    EXPECT_EQ(Form1->Frame61->GroupBox1->height(), boxHeight);
    // On the last page there is nothing to step on to, so the Next button is off while Button4
    // becomes available.
    EXPECT_TRUE(IsEnabledOwn(Form1->Button4));
    EXPECT_FALSE(IsEnabledOwn(Form1->ButtonNext));
}

class EndToEnd : public AppTest {
protected:
    TFrame6* Results() const { return Form1->Frame61; }
    // Checked after the last step and before the page itself, so that a design stopped by a
    // message is reported as such and not only as a string of wrong labels.
    void ExpectNoMessage() {
        EXPECT_TRUE(Informations(*dialogs).isEmpty());
        EXPECT_TRUE(Exceptions(*dialogs).isEmpty());
    }
};

// Star of three outlets, selective amplifiers, one DVB-T channel and the FM band.
TEST_F(EndToEnd, StarWithSelectiveAmplifiers) {
    LeaveTopology(Star);
    TFrame2* p1 = Page1();
    // The list counts from one while its items count from zero, so item 2 means three outlets.
    user::Choose(p1->PocetVetviCB, 2);
    Pick(p1->RadioButton1);
    const double distance[] = {10, 20, 30};
    for (int k = 0; k < 3; ++k)
        Enter(p1->Frame91->StarEdit[k], QString::number(distance[k]));
    Next();
    LeaveNetwork({});
    EnterDirectChannel(1, "21", "70", "15");
    EnterFm("60", "10");
    Next();
    EnterTvAmplifier("40", "8", "110", "20");
    Enter(Page4()->SlucovaciUtlumText, "2");
    // An assertion, not an expectation: the FM amplifier is typed in next, which makes no sense
    // unless its group is offered.
    ASSERT_TRUE(IsShown(Page4()->GroupBox3));
    EnterFmAmplifier("30", "6", "100", "10");
    Next();
    ExpectNoMessage();

    // Each loss is the cable at this frequency over the outlet's distance, then 4 for the terminal
    // outlet, 3.5 for the splitter and 2 for the combiner typed on page 4.
    auto losses = [&](double f) {
        std::vector<double> l;
        for (double d : distance)
            l.push_back(hand::PerMetre(f, 10) * d + 4 + 3.5 + 2);
        return l;
    };
    // The distances rise from 10 to 30 m, so the last entry of each list is the greatest loss. The
    // gains below rely on that when they take back().
    const std::vector<double> tv = losses(474), fm = losses(98);
    // The antenna cables are 15 m for the channel and 10 m for FM. No separate antenna cable is
    // entered, so the attenuation of 10 used for the distribution serves here too.
    const double tvCable = hand::PerMetre(474, 10) * 15, fmCable = hand::PerMetre(98, 10) * 10;
    const double tvInput = 70 - tvCable, fmInput = 60 - fmCable;
    // Each selective amplifier is set for its own signal: 45 is wanted at the worst TV outlet and
    // 50 at the worst FM outlet, the lower ends of kDvbt and kFmBand.
    const double tvGain = hand::Regulated(40, 20, tvInput, tv.back(), 45);
    const double fmGain = hand::Regulated(30, 10, fmInput, fm.back(), 50);

    ExpectResultPage(184);
    ExpectOnlyShown({Results()->CHL[0], Results()->VKV});
    ExpectGroup(Results()->CHL[0], 48, "Kanál 21, 474 MHz");
    // V[0] to V[9] belong to the direct channels and V[10] to the FM band. The stages run in
    // signal order, antenna cable before amplifier, since the cable's loss counts against the C/N.
    ExpectLine(Results()->V[0],
               LineOf(tv, tvInput, tvGain, {hand::Loss(tvCable), hand::Amplifier(8, tvGain)}, 70,
                      hand::kTvNoise),
               kDvbt);
    ExpectGroup(Results()->VKV, 112, "VKV");
    ExpectLine(Results()->V[10],
               LineOf(fm, fmInput, fmGain, {hand::Loss(fmCable), hand::Amplifier(6, fmGain)}, 60,
                      hand::kFmNoise),
               kFmBand);
}

// A converted multiplex forces the wideband amplifier, which then serves an
// analogue channel and the FM band too.
TEST_F(EndToEnd, RiserWithTapsAndAWidebandAmplifier) {
    LeaveTopology(Vertical);
    LeaveBranches(2, 1, "");
    LeaveNetwork({});
    // The second programme is left blank, so the two that remain must take rows 0 and 1 of the
    // group, and neither row may be skipped.
    EnterDemultiplexed(1, "30", "80", {"21", "", "6"});
    TFrameKanal* f2 = ShowChannel(2);
    // The tick makes channel 2 analogue. Channel 6 is then calculated at its vision carrier of
    // 175.25 MHz, not at the 178 MHz that a DVB-T multiplex on the same channel uses.
    Tick(f2->CheckBox4, true);
    EnterDirectChannel(2, "6", "65", "10");
    EnterFm("55", "10");
    Next();
    // Nothing has been picked on this page yet, so the check shows that the programme itself chose
    // the wideband amplifier.
    ASSERT_TRUE(Page4()->RB2->Checked());
    EnterTvAmplifier("40", "8", "110", "20");
    Enter(Page4()->SlucovaciUtlumText, "2");
    Next();
    ExpectNoMessage();

    // Two branches of one outlet: the terminal outlet behind the splitter.
    auto losses = [](double f) {
        // Both outlets share 20 m to the splitter and its 3.5; then come 5 m on the first branch
        // and 8 m on the second. Index 1 is thus the greater loss, which the gain below relies on.
        const double a = hand::PerMetre(f, 10);
        return std::vector<double>{4 + (a * 20 + 3.5 + a * 5) + 2, 4 + (a * 20 + 3.5 + a * 8) + 2};
    };
    // Programme 3 and the direct channel are both distributed at 175.25 MHz and so have equal
    // losses. They still differ in level, as one enters the amplifier at 80 and the other at 65
    // less its cable.
    const std::vector<double> p1 = losses(471.25), p3 = losses(175.25), analogue = losses(175.25),
                              fm = losses(98);
    const double aCable = hand::PerMetre(175.25, 10) * 10, fmCable = hand::PerMetre(98, 10) * 10;
    const double aInput = 65 - aCable, fmInput = 55 - fmCable;
    // One gain serves all signals, so the neediest decides. Each term is the worst loss plus the
    // wanted level less the input: 45 for every TV signal, analogue ones included, and 50 for FM.
    const double need = std::max(
        {p1[1] + 45 - 80, p3[1] + 45 - 80, analogue[1] + 45 - aInput, fm[1] + 50 - fmInput});
    const double g = hand::Clamped(need, 40, 20);
    // The programmes reach the amplifier at 80 with no antenna cable ahead of it, so the amplifier
    // is the only stage and the received level equals the input.
    const std::vector<hand::Stage> amplifierOnly = {hand::Amplifier(8, g)};

    ExpectResultPage(248);
    ExpectOnlyShown({Results()->CH[0], Results()->CHL[1], Results()->VKV});
    ExpectGroup(Results()->CH[0], 48, "Kanál 30, 546 MHz");
    // Two programme rows: 32 + 2 * 16 = 64, which puts the next group at 48 + 64 = 112.
    EXPECT_EQ(Results()->CH[0]->height(), 64);
    ExpectRow(0, 0, "Kanál 21, 471,25 MHz", LineOf(p1, 80, g, amplifierOnly, 80, hand::kTvNoise),
              kAnalogueHigh);
    ExpectRow(0, 1, "Kanál 6, 175,25 MHz", LineOf(p3, 80, g, amplifierOnly, 80, hand::kTvNoise),
              kAnalogueLow);
    // The rows share one amplifier, so the gain stands once for the whole multiplex.
    ExpectValue(Results()->VFE[0], g);
    ExpectGroup(Results()->CHL[1], 112, "Kanál 6, 175,25 MHz");
    // The gain and amplifier stage are those of the multiplex; only the antenna cable and the
    // received level of 65 are the channel's own.
    ExpectLine(Results()->V[1],
               LineOf(analogue, aInput, g, {hand::Loss(aCable), hand::Amplifier(8, g)}, 65,
                      hand::kTvNoise),
               kAnalogueLow);
    ExpectGroup(Results()->VKV, 176, "VKV");
    ExpectLine(
        Results()->V[10],
        LineOf(fm, fmInput, g, {hand::Loss(fmCable), hand::Amplifier(8, g)}, 55, hand::kFmNoise),
        kFmBand);
}

// The house amplifier serves a channel converted to band III with its low-band
// gain, though it is received in the UHF band.
TEST_F(EndToEnd, HorizontalNetworkWithAHouseAmplifier) {
    LeaveTopology(Horizontal);
    LeaveBranches(3, 1, "");
    LeaveNetwork({});
    EnterDirectChannel(1, "21", "70", "15");
    EnterConverter(1, "6", "10", "100");
    EnterDirectChannel(2, "30", "35", "10");
    EnterFm("58", "10");
    Next();
    Pick(Page4()->RB3);
    EnterTvAmplifier("40", "8", "110", "20");
    Next();
    ExpectNoMessage();

    // Three branches on one three-way splitter; the house amplifier has no combiner.
    auto losses = [](double f) {
        // The second branch is the longest and the third the shortest, so the greatest loss is in
        // the middle of the list and has to be searched for, not taken from the end.
        const double a = hand::PerMetre(f, 10);
        std::vector<double> l;
        for (double d : {5.0, 8.0, 2.0})
            l.push_back(4 + (a * 20 + 3.5 + a * d));
        return l;
    };
    // Channel 1 is received on 21 but runs through the house on 6, so its distribution losses are
    // taken at 178 MHz. Its antenna cable, ahead of the converter, is still reckoned at 474 MHz.
    const std::vector<double> converted = losses(178), uhf = losses(546), fm = losses(98);
    const double cable1 = hand::PerMetre(474, 10) * 15, cable2 = hand::PerMetre(546, 10) * 10,
                 fmCable = hand::PerMetre(98, 10) * 10;
    // The converter's gain of 10 is added after the cable, as the amplifier sees the converted
    // signal: 70 - cable + 10.
    const double input1 = 70 - cable1 + 10, input2 = 35 - cable2, fmInput = 58 - fmCable;
    const double low =
        hand::Clamped(*std::max_element(converted.begin(), converted.end()) + 45 - input1, 40, 20);
    const double high =
        hand::Clamped(*std::max_element(uhf.begin(), uhf.end()) + 45 - input2, 40, 20);
    // If both bands needed the same gain, the test could not tell which of them was applied to
    // channel 1.
    ASSERT_NE(low, high);
    // FM passes the same amplifier, with the same 40 and 20, but gets a gain of its own aimed at
    // 50.
    const double fmGain =
        hand::Regulated(40, 20, fmInput, *std::max_element(fm.begin(), fm.end()), 50);

    ExpectResultPage(248);
    ExpectOnlyShown({Results()->CHL[0], Results()->CHL[1], Results()->VKV});
    // The caption keeps the received channel and frequency, although the values below it are
    // worked out for the channel it is converted to.
    ExpectGroup(Results()->CHL[0], 48, "Kanál 21, 474 MHz");
    // Cable, converter and amplifier stand in signal order. The converter counts as an amplifier
    // with a gain of 10 and 0 where the house amplifier has 8.
    ExpectLine(Results()->V[0],
               LineOf(converted, input1, low,
                      {hand::Loss(cable1), hand::Amplifier(0, 10), hand::Amplifier(8, low)}, 70,
                      hand::kTvNoise),
               kDvbt);
    ExpectGroup(Results()->CHL[1], 112, "Kanál 30, 546 MHz");
    ExpectLine(Results()->V[1],
               LineOf(uhf, input2, high, {hand::Loss(cable2), hand::Amplifier(8, high)}, 35,
                      hand::kTvNoise),
               kDvbt);
    ExpectGroup(Results()->VKV, 176, "VKV");
    ExpectLine(Results()->V[10],
               LineOf(fm, fmInput, fmGain, {hand::Loss(fmCable), hand::Amplifier(8, fmGain)}, 58,
                      hand::kFmNoise),
               kFmBand);
}

// An analogue channel converted to band III is judged by band III's limits: 59 dBµV
// is within them, though not within those of the UHF band it is received in.
TEST_F(EndToEnd, AConvertedAnalogueChannelIsJudgedInTheBandItIsDistributedIn) {
    LeaveTopology(Star);
    LeaveStar(1, "0");
    Network network;
    // The one outlet has no cable and no splitter ahead of it, so this 31 is the whole
    // distribution loss. It is chosen to bring the level between the two bands' lower limits.
    network.terminal = "31";
    LeaveNetwork(network);
    TFrameKanal* f = ShowChannel(1);
    Tick(f->CheckBox4, true);
    EnterDirectChannel(1, "21", "60", "0");
    EnterConverter(1, "6", "10", "100");
    Next();
    Pick(Page4()->RB3);
    Tick(Page4()->CheckBox1, true);
    EnterTvAmplifier("20", "8", "110", "");
    Next();
    ExpectNoMessage();
    // Were the converted channel taken as DVB-T, its frequency would be 178 MHz and the limits
    // tested below would be the wrong ones.
    ASSERT_EQ(ChannelInputs[0].ConvertedFrequency, 175.25);

    ExpectResultPage(120);
    ExpectGroup(Results()->CHL[0], 48, "Kanál 21, 471,25 MHz");
    const double cn = hand::Cn({hand::Loss(0), hand::Amplifier(0, 10), hand::Amplifier(8, 20)}, 31,
                               60, hand::kTvNoise);
    // The level is 60 + 10 - 31 + 20 = 59, inside 58 to 83 but below the 60 at which kAnalogueHigh
    // begins. With one outlet near and far are the same.
    ExpectLine(Results()->V[0], {59, cn, 59, cn, 20}, kAnalogueLow);
    // The colour is pinned once more without going through a Window, so a changed limit in
    // kAnalogueLow cannot quietly turn the expectation round.
    EXPECT_EQ(Background(Results()->V[0][0]), vcl::clLime);
}

// One branch of two outlets: the pass-through outlet first, the terminal one behind.
TEST_F(EndToEnd, RiserWithSplittersOfOneBranchAndAGapBetweenTheDirectGroups) {
    LeaveTopology(Vertical2);
    LeaveBranches(1, 2, "6");
    LeaveNetwork({});
    EnterDirectChannel(1, "21", "75", "10");
    // Channel 2 stays empty, so the third group has to move up to 112, right under the first.
    EnterDirectChannel(3, "23", "72", "10");
    Next();
    EnterTvAmplifier("40", "8", "110", "20");
    Enter(Page4()->SlucovaciUtlumText, "2");
    Next();
    ExpectNoMessage();

    auto losses = [](double f) {
        const double a = hand::PerMetre(f, 10);
        const double feed = a * 20;
        // The first outlet loses 12 through its tap; the second has 6 m of cable, 1 for passing
        // the first outlet and 4 of its own. While those 6 m lose less than 7, the nearer outlet
        // is the worse one.
        return std::vector<double>{12 + feed + 2, (a * 6 + 1 + 4) + feed + 2};
    };
    // Each channel has its own selective amplifier, so gain, cable and losses are worked out anew
    // for each frequency. The greatest loss is searched for because the farther outlet need not
    // have it.
    auto line = [&](double f, double level) {
        const std::vector<double> l = losses(f);
        const double cable = hand::PerMetre(f, 10) * 10;
        const double input = level - cable;
        const double g = hand::Regulated(40, 20, input, *std::max_element(l.begin(), l.end()), 45);
        return LineOf(l, input, g, {hand::Loss(cable), hand::Amplifier(8, g)}, level,
                      hand::kTvNoise);
    };

    ExpectResultPage(184);
    ExpectOnlyShown({Results()->CHL[0], Results()->CHL[2]});
    ExpectGroup(Results()->CHL[0], 48, "Kanál 21, 474 MHz");
    ExpectLine(Results()->V[0], line(474, 75), kDvbt);
    ExpectGroup(Results()->CHL[2], 112, "Kanál 23, 490 MHz");
    ExpectLine(Results()->V[2], line(490, 72), kDvbt);
}

// Programmes 1, 3 and 5 fill rows 1 to 3; a multiplex without programmes shows its
// heading alone and the next group follows right under it.
TEST_F(EndToEnd, ProgrammeRowsWithoutGapsAndAMultiplexWithoutProgrammes) {
    LeaveTopology(Star);
    LeaveStar(1, "5");
    LeaveNetwork({});
    EnterDemultiplexed(1, "40", "80", {"21", "", "6", "", "30"});
    EnterDemultiplexed(2, "41", "80", {});
    EnterDirectChannel(3, "42", "70", "10");
    Next();
    EnterTvAmplifier("40", "8", "110", "20");
    Enter(Page4()->SlucovaciUtlumText, "2");
    Next();
    ExpectNoMessage();

    // A star of one outlet has no splitter: only 5 m of cable, the outlet's 4 and the combiner's
    // 2.
    auto loss = [](double f) { return hand::PerMetre(f, 10) * 5 + 4 + 2; };
    const double cable = hand::PerMetre(642, 10) * 10;
    const double direct = loss(642), input = 70 - cable;
    // The multiplex without programmes has nothing to distribute and adds no term; the three
    // programmes and the direct channel settle the common gain.
    const double need = std::max({loss(471.25) + 45 - 80, loss(175.25) + 45 - 80,
                                  loss(543.25) + 45 - 80, direct + 45 - input});
    const double g = hand::Clamped(need, 40, 20);
    const std::vector<hand::Stage> amplifierOnly = {hand::Amplifier(8, g)};

    // 48 + 80 + 32 + 64 + 8 = 232, for three rows, a bare heading and one direct channel.
    ExpectResultPage(232);
    ExpectOnlyShown({Results()->CH[0], Results()->CH[1], Results()->CHL[2]});
    ExpectGroup(Results()->CH[0], 48, "Kanál 40, 626 MHz");
    EXPECT_EQ(Results()->CH[0]->height(), 80);
    const double carriers[] = {471.25, 175.25, 543.25};
    const char* captions[] = {"Kanál 21, 471,25 MHz", "Kanál 6, 175,25 MHz",
                              "Kanál 30, 543,25 MHz"};
    // The carriers lie either near 175 MHz or above 470 MHz, so 300 parts the two bands and picks
    // the limits for each row.
    for (int row = 0; row < 3; ++row)
        ExpectRow(0, row, captions[row],
                  LineOf({loss(carriers[row])}, 80, g, amplifierOnly, 80, hand::kTvNoise),
                  carriers[row] < 300 ? kAnalogueLow : kAnalogueHigh);
    ExpectGroup(Results()->CH[1], 128, "Kanál 41, 634 MHz");
    EXPECT_EQ(Results()->CH[1]->height(), 32);
    ExpectGroup(Results()->CHL[2], 160, "Kanál 42, 642 MHz");
    ExpectLine(
        Results()->V[2],
        LineOf({direct}, input, g, {hand::Loss(cable), hand::Amplifier(8, g)}, 70, hand::kTvNoise),
        kDvbt);
}

// A band the calculation ignores gets no group.
TEST_F(EndToEnd, AnFmLevelOfOneOrLessShowsNoGroup) {
    LeaveTopology(Star);
    LeaveStar(1, "5");
    LeaveNetwork({});
    // The decimal comma makes this a valid level of 0.5, so the step goes through without a
    // message and the band is left out by its level alone.
    EnterFm("0,5", "10");
    Next();
    EnterTvAmplifier("40", "8", "110", "20");
    Enter(Page4()->SlucovaciUtlumText, "2");
    Next();
    ExpectNoMessage();
    // With no group at all only the margins remain: 48 + 8 = 56.
    ExpectResultPage(56);
    ExpectOnlyShown({});
}

// Groups placed by an earlier pass must be hidden or moved when the design shrinks, so the page is
// reached twice with one channel fewer the second time.
TEST_F(EndToEnd, SteppingBackAndForwardLaysThePageOutAgain) {
    LeaveTopology(Star);
    LeaveStar(2, "10");
    LeaveNetwork({});
    EnterDirectChannel(1, "21", "70", "15");
    EnterDirectChannel(2, "22", "70", "15");
    EnterFm("60", "10");
    Next();
    EnterTvAmplifier("40", "8", "110", "20");
    Enter(Page4()->SlucovaciUtlumText, "2");
    EnterFmAmplifier("30", "6", "100", "10");
    Next();
    ExpectResultPage(248);

    Back();
    EXPECT_TRUE(IsShown(Results()->CHL[0]));  // going back changes nothing on the page
    Back();
    // Without a channel number the first channel drops out of the design; its level and cable
    // length may stay behind.
    Erase(ShowChannel(1)->KanalNosnaNeboKanalText);
    Next();
    Next();
    ExpectNoMessage();
    ExpectResultPage(184);
    ExpectOnlyShown({Results()->CHL[1], Results()->VKV});
    // The second channel moves from 112 up to 48 and FM from 176 to 112, while both keep their own
    // label sets.
    ExpectGroup(Results()->CHL[1], 48, "Kanál 22, 482 MHz");
    EXPECT_EQ(Results()->VKV->y(), 112);
}

// Ten multiplexes of six programmes each and the FM band on ten branches of ten
// outlets: the tallest page, which scrolls.
TEST_F(EndToEnd, TheLargestDesignStacksEveryGroupAndScrolls) {
    LeaveTopology(Vertical);
    LeaveBranches(10, 10, "3");
    LeaveNetwork({});
    for (int n = 1; n <= 10; ++n) {
        std::vector<QString> programmes;
        // Programmes 1 to 3 take channels 6 to 8 in every multiplex and the others three channels
        // of their own: 24 to 26 for the first multiplex, up to 51 to 53 for the tenth.
        for (int p = 0; p < 6; ++p)
            programmes.push_back(QString::number(p < 3 ? 6 + p : 18 + 3 * n + p));
        EnterDemultiplexed(n, QString::number(40 + n), "85", programmes);
    }
    EnterFm("60", "10");
    Next();
    EnterTvAmplifier("45", "7", "200", "20");
    Enter(Page4()->SlucovaciUtlumText, "2");
    Next();
    ExpectNoMessage();

    // Ten multiplexes of 32 + 6 * 16 = 128 and the FM group of 64 give 48 + 1280 + 64 + 8 = 1400.
    ExpectResultPage(1400);
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(IsShown(Results()->CH[k]));
        EXPECT_EQ(Results()->CH[k]->y(), 48 + 128 * k);
        EXPECT_EQ(Results()->CH[k]->height(), 128);
        EXPECT_FALSE(IsShown(Results()->CHL[k]));
    }
    EXPECT_EQ(Results()->VKV->y(), 1328);
    // The last row of the last group shows that captions are filled to the very end: 18 + 3 * 10 +
    // 5 = 53, and 471.25 + 32 * 8 = 727.25 MHz.
    EXPECT_EQ(Results()->VFF[9][5]->Caption(), "Kanál 53, 727,25 MHz");
    // A range above zero means the content is taller than the visible area, so the lower groups
    // can be reached.
    EXPECT_GT(Results()->ScrollBox()->verticalScrollBar()->maximum(), 0);
}

}  // namespace
