// "Graf" after a design entered through the wizard as a user enters it.
#include "ChartFixture.h"
#include "WizardDriver.h"

#include <cmath>
#include <vector>

using namespace wiz;

namespace {

class WizardChart : public ChartTest {
protected:
    static QStringList Items() {
        QStringList items;
        for (int i = 0; i < Window()->ComboBox1->Count(); ++i)
            items << Window()->ComboBox1->ItemText(i);
        return items;
    }
    // A riser of three branches of five outlets; a multiplex of channel 40 converted
    // to programmes at positions 0, 2 and 5, channel 42 direct and the FM band.
    static void EnterConvertedDesign() {
        LeaveTopology(Vertical);
        LeaveBranches(3, 5, "3");
        LeaveNetwork({});
        EnterDemultiplexed(1, "40", "80", {"21", "", "6", "", "", "30"});
        EnterDirectChannel(2, "42", "70", "10");
        EnterFm("60", "10");
        Next();
        EnterTvAmplifier("40", "8", "110", "20");
        Enter(Page4()->SlucovaciUtlumText, "2");
        Next();
    }
    // Three branches of five outlets and direct channels 42, 44, … received at the
    // given levels.
    static void EnterDirectDesign(const Network& network, const std::vector<QString>& levels) {
        LeaveTopology(Vertical);
        LeaveBranches(3, 5, "3");
        LeaveNetwork(network);
        for (std::size_t n = 0; n < levels.size(); ++n)
            EnterDirectChannel(static_cast<int>(n) + 1, QString::number(42 + 2 * n), levels[n],
                               "10");
        Next();
        EnterTvAmplifier("40", "8", "110", "20");
        Enter(Page4()->SlucovaciUtlumText, "2");
        Next();
    }
};

TEST_F(WizardChart, ConvertedMultiplexInBothViews) {
    EnterConvertedDesign();
    ASSERT_EQ(WizardStep, 5);
    ASSERT_TRUE(vcl::IsEnabledOwn(Form1->Button4));
    user::Click(Form1->Button4);
    Window()->show();
    EXPECT_EQ(Items(),
              QStringList({"Kanál 40, 626 MHz", "Kanál 42, 642 MHz", "VKV (87,5 MHz - 108 MHz)"}));
    const double output = 80.0 + AmplifierGains[0];
    const int slot[3] = {0, 2, 5};
    const vcl::TColor colour[3] = {vcl::clRed, vcl::clGreen, vcl::clLime};
    std::vector<ChartLine> basic, extended;
    for (int j = 0; j < 3; ++j) {
        basic.push_back({colour[j], Basic("Transmodulátor", 80.0, output, slot[j])});
        // "Větev 2" of pass j: five outlets after the first branch's five.
        extended.push_back({colour[j], Extended("Transmodulátor", 80.0, output, 15 * j + 5, 5)});
    }
    EXPECT_EQ(Lines(), basic);
    PickView(cvExtended);
    user::Choose(Window()->ComboBox2, 1);
    EXPECT_EQ(Lines(), extended);
    EXPECT_EQ(ChannelStartIndex[0], 0);
    EXPECT_TRUE(dialogs->Of("exception").empty());
}

// A level of 400 nines is infinite, and so is every level of its channel: the chart of
// such a channel opens empty, the others as ever, in both views.
TEST_F(WizardChart, ChannelsWithInfiniteLevelsDrawNoPoint) {
    const QString huge(400, '9');
    EnterDirectDesign({}, {huge, "70", huge});
    ASSERT_EQ(WizardStep, 5);
    user::Click(Form1->Button4);
    Window()->show();
    const std::vector<ChartLine> empty{{vcl::clRed, {}}};
    for (int view : {cvBasic, cvExtended}) {
        SCOPED_TRACE(view);
        PickView(view);
        for (int item : {0, 1, 2}) {
            SCOPED_TRACE(item);
            user::Choose(Window()->ComboBox1, item);
            Window()->grab();
            if (item != 1) {
                EXPECT_EQ(Lines(), empty);
                EXPECT_TRUE(Window()->Chart1->BottomLabels().isEmpty());
                continue;
            }
            const double input = HeadEndInputLevels[1];
            ASSERT_TRUE(std::isfinite(input) && std::isfinite(ChartLevels[1]));
            const Points points = view == cvBasic ? Basic("Anténa", input, ChartLevels[1], 6)
                                                  : Extended("Anténa", input, ChartLevels[1],
                                                             ChannelStartIndex[1], 5);
            EXPECT_EQ(Lines(), std::vector<ChartLine>({{vcl::clRed, points}}));
        }
    }
    EXPECT_TRUE(dialogs->Of("exception").empty());
}

// An infinite terminal loss takes the last outlet of every branch to minus infinity:
// the line ends at the outlet before it, and the axis names no outlet beyond.
TEST_F(WizardChart, AnInfiniteTerminalLossEndsEachLineBeforeTheLastOutlet) {
    Network network;
    network.terminal = QString(400, '9');
    EnterDirectDesign(network, {"70"});
    ASSERT_EQ(WizardStep, 5);
    user::Click(Form1->Button4);
    Window()->show();
    Window()->grab();
    const double input = HeadEndInputLevels[0];
    Points basic = Basic("Anténa", input, ChartLevels[1], 0);
    basic.pop_back();
    EXPECT_EQ(Lines(), std::vector<ChartLine>({{vcl::clRed, basic}}));
    EXPECT_EQ(Window()->Chart1->BottomLabels(),
              QStringList({"Anténa", "Výstup z hlavní stanice", "Nejbližší ÚZ"}));
    PickView(cvExtended);
    user::Choose(Window()->ComboBox2, 1);
    Window()->grab();
    const Points extended = Extended("Anténa", input, ChartLevels[1], 5, 4);
    EXPECT_EQ(Lines(), std::vector<ChartLine>({{vcl::clRed, extended}}));
    EXPECT_FALSE(Window()->Chart1->BottomLabels().contains("Zásuvka č.5"));
    EXPECT_TRUE(dialogs->Of("exception").empty());
}

}  // namespace
