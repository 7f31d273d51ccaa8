// "Graf" after a design entered through the wizard as a user enters it.
#include "ChartFixture.h"
#include "WizardDriver.h"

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

}  // namespace
