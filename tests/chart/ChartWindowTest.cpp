// The chart window: its layout, the opening by "Graf", and its handlers.
#include "ChartFixture.h"

#include "pages/ChannelPlan.h"
#include "platform/Colors.h"
#include "results/Form15.h"
#include "results/Frame6.h"

using vcl::IsShown;

namespace {

// The tests of this class press "Graf", work the controls through the user:: helpers, and compare
// the lists, the chart globals and the drawn lines with the levels the calculation left in its
// tables.
class ChartWindow : public ChartTest {
protected:
    static QStringList Items(const vcl::TComboBox* list) {
        QStringList items;
        for (int i = 0; i < list->Count(); ++i)
            items << list->ItemText(i);
        return items;
    }
    int ModalShowings() const { return static_cast<int>(dialogs->Of("modal").size()); }
    // A design of two branches, channels in slots 1 and 3 and the FM band.
    static void TwoChannelsAndFm() {
        // The inputs must be set before Calculate(), which turns them into the tables the chart
        // reads. Leaving slot 1 empty makes list items and slots differ: item 1 is slot 2, and
        // item 2 is the FM band in slot 10.
        SetBranches({3, 2}, 3.0, 1.0, 0.5);
        SetChannel(0, 474.0);
        SetChannel(2, 546.0);
        SetFm(60.0);
        SetHeadEnd(Wideband);
        Calculate();
    }
    // The first point of a line is the head-end input level, so this value tells which channel is
    // charted. at() throws when the line or the point is absent.
    static double FirstY() { return Lines().at(0).points.at(0).y; }
};

TEST_F(ChartWindow, LaysOutItsControls) {
    TForm11* w = Window();
    EXPECT_EQ(w->windowTitle(), "Graf");
    EXPECT_EQ(w->size(), QSize(870, 552));
    EXPECT_EQ(w->Chart1->geometry(), QRect(8, 56, 849, 393));
    EXPECT_EQ(w->RadioGroup1->title(), "Vyberte typ zobrazení grafu:");
    ASSERT_EQ(w->RadioGroup1->Count(), 2);
    EXPECT_EQ(w->RadioGroup1->Button(0)->text(), "Základní graf");
    EXPECT_EQ(w->RadioGroup1->Button(1)->text(), "Rozšířený graf");
    EXPECT_EQ(w->RadioGroup1->ItemIndex(), cvBasic);
    EXPECT_EQ(w->Button1->text(), "Zavřít");
    EXPECT_EQ(w->Label1->text(), "Vyberte kanál:");
    EXPECT_EQ(w->Label2->text(), "Vyberte větev pro zobrazení hodnot:");
    EXPECT_EQ(w->Label3->text(), "Změna úrovně signálu při průchodu rozvodem");
    EXPECT_EQ(w->Label3->font().pixelSize(), 21);
    // The window has not been opened by "Graf" here, so the channel list is still empty and the
    // branch list holds its initial three entries.
    EXPECT_EQ(w->ComboBox1->Count(), 0);
    EXPECT_EQ(Items(w->ComboBox2), QStringList({"1", "2", "3"}));
    EXPECT_FALSE(IsShown(w->ComboBox2));
    EXPECT_FALSE(IsShown(w->Label2));
    EXPECT_EQ(w->Chart1->LeftAxisTitle(), "[dBµV]");
    EXPECT_EQ(w->Chart1->TitleText(), "Změna úrovně signálu při průchodu rozvodem");
    // The wrapper keeps the title text, but the chart it wraps has an empty title and a hidden
    // legend; the heading is shown by Label3.
    EXPECT_FALSE(w->Chart1->chart()->legend()->isVisible());
    EXPECT_TRUE(w->Chart1->chart()->title().isEmpty());
    // Everything below the chart, inside the window, side by side.
    for (QWidget* c : std::initializer_list<QWidget*>{w->RadioGroup1, w->ComboBox1, w->ComboBox2,
                                                      w->Label1, w->Label2, w->Button1}) {
        // The chart starts at y = 56 and is 393 high, so 56 + 393 = 449 is the first row below it.
        EXPECT_GE(c->y(), 449) << c->objectName().toStdString();
        EXPECT_TRUE(w->rect().contains(c->geometry())) << c->objectName().toStdString();
    }
    // QRect::right() is x + width - 1, so the strict comparison lets neighbours touch but not
    // overlap.
    EXPECT_LT(w->RadioGroup1->geometry().right(), w->ComboBox1->x());
    EXPECT_LT(w->ComboBox1->geometry().right(), w->ComboBox2->x());
    EXPECT_LT(w->ComboBox2->geometry().right(), w->Button1->x());
}

TEST_F(ChartWindow, GrafFillsTheListsAndOpensOnTheFirstItem) {
    TwoChannelsAndFm();
    ChartChannelItem[1] = 7;  // not in use: keeps its value
    Open();
    TForm11* w = Window();
    EXPECT_EQ(ModalShowings(), 1);
    EXPECT_EQ(Items(w->ComboBox1),
              QStringList({"Kanál 21, 474 MHz", "Kanál 30, 546 MHz", "VKV (87,5 MHz - 108 MHz)"}));
    // Items are numbered over the slots in use, without gaps: slots 0, 2 and 10 become items 0, 1
    // and 2. The 7 planted in slot 1 must survive, which shows that unused slots are not written.
    EXPECT_EQ(ChartChannelItem[0], 0);
    EXPECT_EQ(ChartChannelItem[1], 7);
    EXPECT_EQ(ChartChannelItem[2], 1);
    EXPECT_EQ(ChartChannelItem[10], 2);
    EXPECT_EQ(ChartItemCount, 3);
    EXPECT_EQ(Items(w->ComboBox2), QStringList({"Větev 1", "Větev 2"}));
    EXPECT_EQ(w->ComboBox1->ItemIndex(), 0);
    EXPECT_EQ(w->ComboBox2->ItemIndex(), 0);
    // Opening shows the branch list even though the basic view is selected; it is picking the
    // basic view that hides it.
    EXPECT_TRUE(IsShown(w->ComboBox2));
    EXPECT_TRUE(IsShown(w->Label2));
    EXPECT_EQ(FirstY(), HeadEndInputLevels[0]);
    // Naming the list items must leave both channel-plan registers at zero.
    EXPECT_EQ(ChannelFrequency, 0.0);
    EXPECT_EQ(ChannelNumber, 0);
}

// A channel stored at its vision carrier is named by its channel, whatever the
// channel-plan registers held: in the chart's list as in the results window's.
TEST_F(ChartWindow, BothChannelListsNameAnAnalogueChannelByItsVisionCarrier) {
    SetBranches({2}, 3.0, 1.0, 0.5);
    SetChannel(0, 175.25);
    Frame(0)->CheckBox4->SetChecked(true);
    SetChannel(1, 474.0);
    // Channel 30 is 8 MHz wide around 546 MHz, and its vision carrier lies 1.25 MHz above the
    // lower edge: 546 - 4 + 1.25 = 543.25.
    SetChannel(2, 543.25);
    Frame(2)->CheckBox4->SetChecked(true);
    Calculate();
    const QStringList expected{"Kanál 6, 175,25 MHz", "Kanál 21, 474 MHz", "Kanál 30, 543,25 MHz"};
    ChannelNumber = 44;
    Open();
    EXPECT_EQ(Items(Window()->ComboBox1), expected);
    // The register is set again because opening the chart may have changed it; the results window
    // must face the same stale number.
    ChannelNumber = 44;
    // The results window is opened from the result page, so the wizard is first moved to that
    // page.
    WizardStep = 5;
    ShowWizardPage();
    user::Click(Form1->Frame61->Button1);
    EXPECT_EQ(Items(Form15->ComboBox1), expected);
}

TEST_F(ChartWindow, PickingAViewAChannelOrABranchRebuildsTheChart) {
    TwoChannelsAndFm();
    Open();
    TForm11* w = Window();
    // The lines of item 0 in the basic view are the reference for the two later comparisons.
    const std::vector<ChartLine> basicFirst = Lines();
    ASSERT_EQ(basicFirst.at(0).points.size(), 4u);

    user::Choose(w->ComboBox1, 1);
    EXPECT_EQ(ChartChannelIndex, 1);
    EXPECT_EQ(FirstY(), HeadEndInputLevels[2]);

    user::Choose(w->ComboBox1, 2);
    EXPECT_EQ(FirstY(), HeadEndInputLevels[10]);

    // A branch in the basic view draws the same lines again.
    user::Choose(w->ComboBox1, 0);
    user::Choose(w->ComboBox2, 1);
    EXPECT_EQ(Lines(), basicFirst);

    // The branch chosen in the basic view still counts after the switch, so the line has two
    // head-end points plus the two outlets of branch 2. Choosing branch 1 then gives 2 + 3.
    PickView(cvExtended);
    EXPECT_EQ(Lines().at(0).points.size(), 2u + 2u);  // branch 2: two outlets
    EXPECT_TRUE(IsShown(w->ComboBox2));
    user::Choose(w->ComboBox2, 0);
    EXPECT_EQ(Lines().at(0).points.size(), 2u + 3u);

    PickView(cvBasic);
    EXPECT_EQ(Lines(), basicFirst);
    EXPECT_FALSE(IsShown(w->ComboBox2));
    EXPECT_FALSE(IsShown(w->Label2));
    EXPECT_TRUE(dialogs->Of("exception").empty());
}

TEST_F(ChartWindow, ReopeningStartsOnTheFirstItemAndKeepsTheView) {
    TwoChannelsAndFm();
    Open();
    TForm11* w = Window();
    PickView(cvExtended);
    user::Choose(w->ComboBox1, 2);
    user::Choose(w->ComboBox2, 1);
    // All three choices differ from the defaults at this point, so the reopening below shows which
    // of them are reset and which is kept.
    user::Click(w->Button1);
    EXPECT_FALSE(IsShown(w));
    // Closing rebuilds nothing.
    EXPECT_EQ(FirstY(), HeadEndInputLevels[10]);

    Open();
    EXPECT_EQ(w->RadioGroup1->ItemIndex(), cvExtended);
    EXPECT_EQ(w->ComboBox1->ItemIndex(), 0);
    EXPECT_EQ(w->ComboBox2->ItemIndex(), 0);
    EXPECT_EQ(ChartChannelIndex, 0);
    // The line must match the reset lists: input and output of slot 0, then the three outlets of
    // branch 1 from entry 0. The wideband head-end takes its gain from element 0.
    EXPECT_EQ(Lines(),
              std::vector<ChartLine>(
                  {{vcl::clRed, Extended("Anténa", HeadEndInputLevels[0],
                                         HeadEndInputLevels[0] + AmplifierGains[0], 0, 3)}}));
}

TEST_F(ChartWindow, StarHidesTheBranchListInBothViews) {
    SetStar(4, 10.0, 2.0);
    SetChannel(0, 474.0);
    SetHeadEnd(Wideband);
    Calculate();
    Open();
    TForm11* w = Window();
    EXPECT_FALSE(IsShown(w->ComboBox2));
    EXPECT_FALSE(IsShown(w->Label2));
    // A star has no branches to list, so opening leaves the initial entries as they were and
    // merely selects the first.
    EXPECT_EQ(Items(w->ComboBox2), QStringList({"1", "2", "3"}));
    EXPECT_EQ(w->ComboBox2->ItemIndex(), 0);
    // The order covers the switch in both directions and ends in the extended view, where the line
    // has two head-end points and the four outlets.
    for (int view : {cvExtended, cvBasic, cvExtended}) {
        PickView(view);
        EXPECT_FALSE(IsShown(w->ComboBox2)) << view;
        EXPECT_FALSE(IsShown(w->Label2)) << view;
    }
    EXPECT_EQ(Lines().at(0).points.size(), 2u + 4u);
}

TEST_F(ChartWindow, NothingInUseDrawsOneEmptyRedSeries) {
    SetBranches({2}, 3.0, 1.0, 0.5);
    Calculate();
    Open();
    EXPECT_EQ(Window()->ComboBox1->Count(), 0);
    EXPECT_EQ(ChartItemCount, 0);
    // With no item to chart, both views still create the first series, so code that reads series 0
    // finds one.
    EXPECT_EQ(Lines(), std::vector<ChartLine>({{vcl::clRed, {}}}));
    PickView(cvExtended);
    EXPECT_EQ(Lines(), std::vector<ChartLine>({{vcl::clRed, {}}}));
}

TEST_F(ChartWindow, GrafIsEnabledByTheResultPageAndOpensTheWindowModally) {
    // SetUp() has already run a calculation, so calculating alone does not enable the button.
    EXPECT_FALSE(vcl::IsEnabledOwn(Form1->Button4));
    bool shownWhileModal = false;
    // The script runs while the window is modal. Visibility has to be sampled there, because
    // Open() shows the window again afterwards and a later check would pass in any case.
    dialogs->modalScripts["Form11"] = [&](vcl::TForm* form) {
        shownWhileModal = form == Window() && Window()->isVisible();
    };
    TwoChannelsAndFm();
    Open();
    EXPECT_TRUE(shownWhileModal);
    ASSERT_EQ(ModalShowings(), 1);
    EXPECT_EQ(dialogs->Of("modal")[0].caption, "Graf");
}

}  // namespace
