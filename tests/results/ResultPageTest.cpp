// The result page: its groups as the form lays them out, and the two fill routines.
#include "ResultsFixture.h"

#include "platform/ScrollBox.h"

#include <QScrollBar>
#include <QSet>

#include <map>
#include <utility>

using vcl::IsShown;

namespace {

using ResultPage = ResultsTest;

TEST_F(ResultPage, FrameHoldsTheResultGroupAndTheButton) {
    TFrame6* page = Page();
    EXPECT_EQ(page->objectName(), "Frame61");
    EXPECT_EQ(page->GroupBox1->title(), "Výsledky");
    EXPECT_EQ(page->GroupBox1->geometry(), QRect(16, 16, 953, 505));
    EXPECT_EQ(page->Button1->text(), "Podrobné výsledky");
    EXPECT_EQ(page->Button1->geometry(), QRect(832, 16, 105, 25));
    EXPECT_EQ(page->Button1->parentWidget(), page->GroupBox1);

    struct Group {
        QString name;
        QRect rect;
        QString title;
        bool shown;
    };
    // The first and last group of each kind stand for the ten. Groups of a kind share one
    // rectangle, so they lie on top of each other, and the channel groups start hidden while VKV
    // starts shown.
    const Group groups[] = {
        {"CH1L", {8, 184, 937, 65}, "MUX 1", false}, {"CH10L", {8, 184, 937, 65}, "MUX 1", false},
        {"CH1", {8, 48, 937, 129}, "MUX 2", false},  {"CH10", {8, 48, 937, 129}, "MUX 2", false},
        {"VKV", {8, 184, 937, 65}, "VKV", true},
    };
    for (const Group& g : groups) {
        SCOPED_TRACE(g.name.toStdString());
        auto* box = Child<vcl::TGroupBox>(page, g.name.toUtf8().constData());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->parentWidget(), page->GroupBox1);
        EXPECT_EQ(box->geometry(), g.rect);
        EXPECT_EQ(box->title(), g.title);
        EXPECT_EQ(IsShown(box), g.shown);
    }
    // The arrays count from 0 and the object names from 1: CH[0] is CH1 and CHL[9] is CH10L.
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(page->CH[k]->objectName(), QString("CH%1").arg(k + 1));
        EXPECT_EQ(page->CHL[k]->objectName(), QString("CH%1L").arg(k + 1));
    }
}

// Texts and positions of the labels of one group, as (left, top) -> text.
std::map<std::pair<int, int>, QString> LabelsOf(QWidget* group) {
    // Labels are keyed by position, so two at the same spot would collapse into one entry. Only
    // direct children are taken, which keeps the labels of nested groups out.
    std::map<std::pair<int, int>, QString> labels;
    for (auto* label : group->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        labels[{label->x(), label->y()}] = label->text();
    return labels;
}

TEST_F(ResultPage, OneLineGroupsShowTheirCaptionsAndValueLabels) {
    const std::map<std::pair<int, int>, QString> expected = {
        {{8, 24}, "Nejbližší zásuvka:"},
        {{320, 24}, "Nejzvdálenější zásuvka:"},
        {{8, 40}, "Úroveň signálu:"},
        {{83, 40}, "."},
        {{116, 40}, "[dBuV]"},
        {{160, 40}, "Odstup C/N:"},
        {{221, 40}, "."},
        {{252, 40}, "[dB]"},
        {{320, 40}, "Úroveň signálu:"},
        {{395, 40}, "."},
        {{429, 40}, "[dBuV]"},
        {{480, 40}, "Odstup C/N:"},
        {{541, 40}, "."},
        {{572, 40}, "[dB]"},
        {{632, 40}, "Minimální zesílení zesilovače:"},
        {{772, 40}, "."},
        {{803, 40}, "[dB]"},
    };
    struct Value {
        const char* name;
        int left;
    };
    const Value values[] = {{"a", 83}, {"b", 221}, {"c", 395}, {"d", 541}, {"e", 772}};
    for (int g = 1; g <= 11; ++g) {
        // The VKV group has the same layout as the ten one-line groups and is treated as number
        // 11, with its value labels in V[10].
        QWidget* group = g == 11 ? static_cast<QWidget*>(Page()->VKV) : Page()->CHL[g - 1];
        SCOPED_TRACE(group->objectName().toStdString());
        // Comparing whole maps also fails on a label standing at a place that is not listed.
        EXPECT_EQ(LabelsOf(group), expected);
        for (const Value& v : values) {
            vcl::TLabel* label = Label(group, QString("V%1%2").arg(g).arg(v.name));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->pos(), QPoint(v.left, 40));
            // The pointer difference is the index of v in values, so the label named with "c" must
            // be the one in slot 2 of its group.
            EXPECT_EQ(label, Page()->V[g - 1][&v - values]);
        }
    }
    EXPECT_EQ(Page()->V11a, Page()->V[10][0]);
    EXPECT_EQ(Page()->V11e, Page()->V[10][4]);
}

TEST_F(ResultPage, ConvertedGroupsHoldSixProgrammeRows) {
    struct Named {
        const char* name;
        QPoint pos;
        QString text;
    };
    // A name is built from group, row and column letter: V10F6D is group 10, row 6, column D, and
    // its top is 32 + 16 * 5 = 112. Letter F is the row's caption. The gain, letter E, stands at
    // 876 in group 1 but at 874 in group 10.
    const Named named[] = {
        {"V1F1F", {8, 32}, "Kanál 21, (639 MHz)"},
        {"V2F5F", {8, 96}, "Kanál 21, (639 MHz)"},
        {"V1F1A", {204, 32}, "."},
        {"V4F3C", {500, 64}, "."},
        {"V7F2B", {340, 48}, "."},
        {"V10F6D", {644, 112}, "."},
        {"V1F1E", {876, 32}, "."},
        {"V10F1E", {874, 32}, "."},
    };
    for (const Named& n : named) {
        vcl::TLabel* label = Label(Page(), n.name);
        ASSERT_NE(label, nullptr) << n.name;
        EXPECT_EQ(label->pos(), n.pos) << n.name;
        EXPECT_EQ(label->text(), n.text) << n.name;
    }
    // Only row 1 holds a gain.
    EXPECT_EQ(Page()->findChild<QLabel*>("V1F2E"), nullptr);
    // The gain's unit stands a few pixels off in two groups.
    const std::pair<int, int> gainUnits[] = {{1, 908}, {2, 910}, {5, 908}, {10, 904}};
    for (auto [n, left] : gainUnits) {
        const auto labels = LabelsOf(Page()->CH[n - 1]);
        // The unit is looked up by its exact position, so a shift of one pixel makes the find
        // fail. The ASSERT is needed because the iterator is dereferenced next.
        const auto unit = labels.find({left, 32});
        ASSERT_NE(unit, labels.end()) << "CH" << n;
        EXPECT_EQ(unit->second, "[dB]");
        EXPECT_EQ(labels.at({736, 32}), "Minimální zesílení zesilovače:");
    }
    const auto heading = LabelsOf(Page()->CH[3]);
    EXPECT_EQ(heading.at({128, 16}), "Nejbližší zásuvka:");
    EXPECT_EQ(heading.at({424, 16}), "Nejzvdálenější zásuvka:");
    EXPECT_EQ(heading.at({236, 80}), "[dBuV]");
    EXPECT_EQ(heading.at({584, 112}), "Odstup C/N:");
}

TEST_F(ResultPage, ProgrammeRowsAlternateCreamAndButtonFace) {
    // Row r's labels stand at Top 32 + 16 (r - 1); the heading at 16.
    struct RowColour {
        int top;
        bool own;
        vcl::TColor colour;
    };
    // The sixth row, at 112, breaks the alternation: it has no colour of its own and keeps its
    // parent's, as the heading does.
    const RowColour rows[] = {
        {16, false, 0},           {32, true, vcl::clCream},   {48, true, vcl::clBtnFace},
        {64, true, vcl::clCream}, {80, true, vcl::clBtnFace}, {96, true, vcl::clCream},
        {112, false, 0},
    };
    const QSet<QString> valueLetters = {"A", "B", "C", "D", "E"};
    for (int k : {0, 1, 9}) {
        for (auto* label : Page()->CH[k]->findChildren<QLabel*>()) {
            // The value labels end in A to E. A row caption such as V1F1F also starts with V but
            // ends in F, so it falls through to the row colours below.
            const bool value = label->objectName().startsWith('V') &&
                               valueLetters.contains(label->objectName().right(1));
            SCOPED_TRACE(label->objectName().toStdString() + " " + label->text().toStdString());
            EXPECT_TRUE(label->autoFillBackground());
            if (value) {
                // Values get a colour only when a result is judged, so before any fill they must
                // have none.
                EXPECT_FALSE(HasOwnColor(label));
                continue;
            }
            for (const RowColour& row : rows) {
                // The row is found by the label's top. A label at a height missing from the table
                // would pass unchecked here.
                if (label->y() != row.top)
                    continue;
                EXPECT_EQ(HasOwnColor(label), row.own);
                // Without a colour of its own a label only reflects its parent's palette, so there
                // is no row colour to compare.
                if (row.own) {
                    EXPECT_EQ(ColorOf(label), row.colour);
                }
            }
        }
    }
}

TEST_F(ResultPage, ScrollsWhenTheResultGroupGrowsBelowThePage) {
    ShowResultPage();
    QScrollBar* bar = Page()->ScrollBox()->verticalScrollBar();
    EXPECT_EQ(bar->maximum(), 0);
    Page()->GroupBox1->resize(953, 1400);
    // The group's top is at 16, so its bottom edge moves to 1416 and the bar must reach at least
    // 1416 - 529 = 887. Shrinking the group afterwards must take the range back to 0, without
    // showing the page again.
    EXPECT_GE(bar->maximum(), 1400 + 16 - 529);
    Page()->GroupBox1->resize(953, 56);
    EXPECT_EQ(bar->maximum(), 0);
}

struct DirectCase {
    const char* name;
    int k;  // 1..10
    double frequency;
    bool analogue;
    int signalClass;
    double values[4];  // near level, near C/N, far level, far C/N
    QString caption;
    // Four values in the order above, then the gain.
    QString texts[5];
    // The gain is not judged against limits, so it has no entry here.
    bool red[4];
};

TEST_F(ResultPage, DirectGroupShowsItsChannelAndJudgedValues) {
    // The values sit on the limits and just beside them. DVB-T accepts a level of 45 to 75 and a
    // C/N from 35 up, bounds included. 75.004 is shown as 75,00 and is still red, because the
    // unrounded value is judged. A level of 59.5 is red in the upper analogue class and green in
    // the lower one.
    const DirectCase cases[] = {
        {"DVB-T at the upper bound and just above it",
         1,
         474.0,
         false,
         scDvbt,
         {75.0, 35.0, 75.004, 34.99},
         "Kanál 21, 474 MHz",
         {"75,00", "35,00", "75,00", "34,99", "31,50"},
         {false, false, true, true}},
        {"band I centre frequency, zero and negative C/N",
         2,
         52.5,
         false,
         scDvbt,
         {45.0, 0.0, 44.99, -3.25},
         "Kanál 1, 52,5 MHz",
         {"45,00", "0,00", "44,99", "-3,25", "31,50"},
         {false, true, true, true}},
        {"analogue above 300 MHz",
         3,
         543.25,
         true,
         scAnalogHigh,
         {83.0, 45.0, 59.5, 44.9},
         "Kanál 30, 543,25 MHz",
         {"83,00", "45,00", "59,50", "44,90", "31,50"},
         {false, false, true, true}},
        {"analogue below 300 MHz",
         10,
         175.25,
         true,
         scAnalogLow,
         {83.1, 43.0, 59.5, 42.99},
         "Kanál 6, 175,25 MHz",
         {"83,10", "43,00", "59,50", "42,99", "31,50"},
         {true, false, false, true}},
    };
    for (const DirectCase& c : cases) {
        SCOPED_TRACE(c.name);
        ChannelFrame(c.k - 1)->CheckBox4->SetChecked(c.analogue);
        ChannelFrequency = c.frequency;
        LimitCheckClass = c.signalClass;
        // A direct channel has a single signal, so its results are taken from index 0 of the
        // arrays whatever the channel number k.
        ResultLevelNear[0] = c.values[0];
        ResultCnNear[0] = c.values[1];
        ResultLevelFar[0] = c.values[2];
        ResultCnFar[0] = c.values[3];
        ResultMinAmpGain = 31.5;
        ShowDirectChannelResults(c.k);
        EXPECT_EQ(Page()->CHL[c.k - 1]->title(), c.caption);
        const auto& labels = Page()->V[c.k - 1];
        for (int v = 0; v < 5; ++v)
            EXPECT_EQ(labels[v]->text(), c.texts[v]) << v;
        for (int v = 0; v < 4; ++v)
            EXPECT_EQ(ColorOf(labels[v]), c.red[v] ? vcl::clRed : vcl::clLime) << v;
        EXPECT_FALSE(HasOwnColor(labels[TFrame6::Gain]));
        // The direct routine uses the class it is given and leaves it unchanged, unlike the
        // converted one, which sets it for each programme.
        EXPECT_EQ(LimitCheckClass, c.signalClass);
    }
}

TEST_F(ResultPage, DirectGroupFillsOnlyItsOwnChannel) {
    ChannelFrequency = 490.0;
    ResultLevelNear[0] = 60.0;
    ShowDirectChannelResults(3);
    EXPECT_EQ(Page()->CHL[2]->title(), "Kanál 23, 490 MHz");
    for (int k : {0, 1, 3, 9}) {
        EXPECT_EQ(Page()->CHL[k]->title(), "MUX 1");
        EXPECT_EQ(Page()->V[k][0]->text(), ".");
        EXPECT_FALSE(HasOwnColor(Page()->V[k][0]));
    }
    // Numbers outside 1 to 10 must be ignored by both routines. 11 is the tempting one, since
    // V[10] exists and belongs to the VKV group; the check below shows that group untouched.
    for (int k : {0, 11, -1}) {
        ShowDirectChannelResults(k);
        ShowConvertedChannelResults(k);
    }
    EXPECT_EQ(Page()->V[10][0]->text(), ".");
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(Page()->CH[k]->title(), "MUX 2");
}

TEST_F(ResultPage, ConvertedGroupJudgesEachProgrammeByItsOwnBand) {
    // The converted routine takes the group's caption from ResultMuxFreq and the row captions from
    // ResultProgrammeFreq.
    ResultMuxFreq = 626.0;
    ResultMinAmpGain = 31.5;
    struct Row {
        double frequency;
        double values[4];  // near level, near C/N, far level, far C/N
        QString caption;
        QString texts[4];  // A, B, C, D
        bool red[4];
    };
    // The order of the rows matters. 300 and 0 MHz are no vision carriers either, so rows 3 and 4
    // repeat the 12 found for 223.25 MHz. The class changes from row to row: a level of 59 is red
    // at 471.25 MHz and green at 223.25 MHz. 300 MHz itself counts as the upper class, since 59.9
    // is red there.
    const Row rows[6] = {
        {471.25,
         {59.0, 45.0, 60.0, 44.99},
         "Kanál 21, 471,25 MHz",
         {"59,00", "45,00", "60,00", "44,99"},
         {true, false, false, true}},
        {223.25,
         {59.0, 43.0, 57.0, 50.0},
         "Kanál 12, 223,25 MHz",
         {"59,00", "43,00", "57,00", "50,00"},
         {false, false, true, false}},
        {300.0,
         {60.0, 45.0, 59.9, 44.9},
         "Kanál 12, 300 MHz",
         {"60,00", "45,00", "59,90", "44,90"},
         {false, false, true, true}},
        {0.0,
         {0.0, 0.0, 0.0, 0.0},
         "Kanál 12, 0 MHz",
         {"0,00", "0,00", "0,00", "0,00"},
         {true, true, true, true}},
        {495.25,
         {83.0, 60.0, 83.004, 60.0},
         "Kanál 24, 495,25 MHz",
         {"83,00", "60,00", "83,00", "60,00"},
         {false, false, true, false}},
        // 48.25 MHz is no vision carrier: the row keeps the number of the lookup before.
        {48.25,
         {57.99, 42.99, 58.0, 43.0},
         "Kanál 24, 48,25 MHz",
         {"57,99", "42,99", "58,00", "43,00"},
         {true, true, false, false}},
    };
    for (int r = 0; r < 6; ++r) {
        ResultProgrammeFreq[r] = rows[r].frequency;
        ResultLevelNear[r] = rows[r].values[0];
        ResultCnNear[r] = rows[r].values[1];
        ResultLevelFar[r] = rows[r].values[2];
        ResultCnFar[r] = rows[r].values[3];
    }
    // Unticked, the multiplex frequency is read as a channel centre: 21 + (626 - 474) / 8 = 40.
    // The programmes are still looked up as vision carriers, as 471.25 giving 21 shows.
    ChannelFrame(4)->CheckBox4->SetChecked(false);
    ShowConvertedChannelResults(5);
    TFrame6* page = Page();
    EXPECT_EQ(page->CH[4]->title(), "Kanál 40, 626 MHz");
    EXPECT_EQ(page->VFE[4]->text(), "31,50");
    EXPECT_FALSE(HasOwnColor(page->VFE[4]));
    for (int r = 0; r < 6; ++r) {
        SCOPED_TRACE(r + 1);
        EXPECT_EQ(page->VFF[4][r]->text(), rows[r].caption);
        // Filling must leave the caption colours as laid out: rows 1 to 5 have their own and the
        // sixth has none.
        EXPECT_EQ(HasOwnColor(page->VFF[4][r]), r != 5);
        for (int v = 0; v < 4; ++v) {
            EXPECT_EQ(page->VF[4][r][v]->text(), rows[r].texts[v]) << v;
            EXPECT_EQ(ColorOf(page->VF[4][r][v]), rows[r].red[v] ? vcl::clRed : vcl::clLime) << v;
        }
    }
    // The routine works through these globals and leaves the last row's values in them. Code that
    // runs after it must set them again before relying on them.
    EXPECT_EQ(ChannelFrequency, 48.25);
    EXPECT_EQ(LimitCheckClass, scAnalogLow);
}

TEST_F(ResultPage, GroupCaptionFollowsTheKindOfTheStoredFrequency) {
    struct CaptionCase {
        double stored;
        bool analogue;
        QString caption;
    };
    // A vision carrier lies 2.75 MHz below the centre of its channel here, so 543.25 and 546 both
    // give 30, and 49.75 and 52.5 both give 1. The tick decides which of the two readings is used.
    const CaptionCase cases[] = {
        {543.25, true, "Kanál 30, 543,25 MHz"},
        {546.0, false, "Kanál 30, 546 MHz"},
        {52.5, false, "Kanál 1, 52,5 MHz"},
        {49.75, true, "Kanál 1, 49,75 MHz"},
    };
    for (const CaptionCase& c : cases) {
        ChannelFrame(6)->CheckBox4->SetChecked(c.analogue);
        // A lookup that finds nothing keeps the previous number. Clearing it before each call
        // stops one routine from passing with the number left by the case or routine before it.
        ChannelNumber = 0;
        ResultMuxFreq = c.stored;
        ShowConvertedChannelResults(7);
        EXPECT_EQ(Page()->CH[6]->title(), c.caption);
        ChannelNumber = 0;
        // Set only now, because the converted routine above overwrites ChannelFrequency with its
        // programme frequencies.
        ChannelFrequency = c.stored;
        ShowDirectChannelResults(7);
        EXPECT_EQ(Page()->CHL[6]->title(), c.caption);
    }
}

}  // namespace
