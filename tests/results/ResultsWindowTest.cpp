// The results window: its layout, the opening, the two lists and which outlet entry
// each cell of the two tables shows.
#include "ResultsFixture.h"

#include <vector>

using vcl::IsShown;

namespace {

// Entries shown by one table: [row][column], each the index of an outlet entry.
using Entries = std::vector<std::vector<int>>;

class ResultsWindow : public ResultsTest {
protected:
    static TForm15* Window() { return Form15; }

    // "Podrobné výsledky" as the user clicks it; the window stays on screen afterwards
    // so that its lists can be used.
    void Open() {
        ShowResultPage();
        user::Click(Page()->Button1);
        Window()->show();
    }
    // Both counts are taken from what the scripted dialogs recorded, so a window opened twice in
    // one test counts as two showings.
    int ModalShowings() const { return static_cast<int>(dialogs->Of("modal").size()); }
    int Errors() const { return static_cast<int>(dialogs->Of("exception").size()); }

    static QStringList Items(vcl::TComboBox* list) {
        QStringList items;
        for (int i = 0; i < list->Count(); ++i)
            items << list->ItemText(i);
        return items;
    }

    // Checks the whole table, including that the cells outside the given entries are hidden. The
    // texts are decoded by the pattern of EncodeEntryIndexes, which must have filled the tables:
    // entry 8 reads 1008,00 and 2008,00.
    template <int Rows>
    static void ExpectEntries(const results::ResultTableLabels<Rows>& table, const Entries& rows) {
        // The column count comes from the first row, so the rows must be equally long. A list of
        // empty rows means captions without cells, while an empty list means that the captions are
        // hidden too.
        const int columns = rows.empty() ? 0 : static_cast<int>(rows[0].size());
        for (int r = 0; r < Rows; ++r) {
            const bool rowFilled = r < static_cast<int>(rows.size());
            EXPECT_EQ(IsShown(table.RowCaption[r]), rowFilled) << "row " << r + 1;
            for (int c = 0; c < results::kTableColumns; ++c) {
                SCOPED_TRACE(testing::Message() << "row " << r + 1 << ", column " << c + 1);
                const bool filled = rowFilled && c < columns;
                EXPECT_EQ(IsShown(table.LevelCell[r][c]), filled);
                EXPECT_EQ(IsShown(table.CnCell[r][c]), filled);
                if (!filled)
                    continue;
                const int entry = rows[r][c];
                EXPECT_EQ(table.LevelCell[r][c]->text(), QString("%1,00").arg(1000 + entry));
                EXPECT_EQ(table.CnCell[r][c]->text(), QString("%1,00").arg(2000 + entry));
            }
        }
    }
    // A column's heading is three labels that must appear and disappear together. An empty list
    // expects the headings of the whole table to be hidden.
    template <int Rows>
    static void ExpectHeaders(const results::ResultTableLabels<Rows>& table,
                              const QStringList& headers) {
        for (int c = 0; c < results::kTableColumns; ++c) {
            const bool shown = c < headers.size();
            EXPECT_EQ(IsShown(table.Popis[c]), shown) << c + 1;
            EXPECT_EQ(IsShown(table.PopisA[c]), shown) << c + 1;
            EXPECT_EQ(IsShown(table.PopisB[c]), shown) << c + 1;
            if (shown) {
                EXPECT_EQ(table.Popis[c]->text(), headers[c]) << c + 1;
            }
        }
    }
};

TEST_F(ResultsWindow, LaysOutItsListsAndTables) {
    TForm15* w = Window();
    EXPECT_EQ(w->windowTitle(), "Výsledky");
    EXPECT_EQ(w->OuterWidth(), 899);
    EXPECT_EQ(w->OuterHeight(), 295);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    struct Placed {
        QWidget* widget;
        QRect rect;
    };
    // The two tables start at the same corner and are both shown in the bare layout. Opening the
    // window is what hides one of them.
    const Placed placed[] = {
        {w->ComboBox1, {8, 16, 185, 21}},           {w->ComboBox2, {240, 16, 145, 21}},
        {w->Frame291, {8, 48, 873, 449}},           {w->Frame301, {8, 48, 882, 451}},
        {w->Frame301->GroupBox1, {0, 0, 881, 209}},
    };
    for (const Placed& p : placed) {
        EXPECT_EQ(p.widget->geometry(), p.rect) << p.widget->objectName().toStdString();
        EXPECT_TRUE(IsShown(p.widget));
    }
    EXPECT_EQ(w->Label1->pos(), QPoint(8, 0));
    EXPECT_EQ(w->Label1->text(), "Vyberte rozváděný kanál:");
    EXPECT_EQ(w->Label2->pos(), QPoint(240, 0));
    EXPECT_EQ(w->Label2->text(), "Vyberte větev rozvodu:");
    EXPECT_EQ(w->Frame301->GroupBox1->title(), "Větev 1");

    struct Cell {
        QWidget* table;
        const char* name;
        QPoint pos;
        QString text;
    };
    // A cell's name is row, then one column digit, then a for level or b for C/N: Label106b is row
    // 10, column 6. Its top is 48 + 16 * 9 = 192. Columns are 136 pixels apart and the C/N cell
    // stands 80 to the right of the level, so its left is 56 + 5 * 136 + 80 = 816.
    const Cell cells[] = {
        {w->Frame291, "Label1", {8, 48}, "Větev 1:"},
        {w->Frame291, "Label25", {8, 432}, "Větev 25:"},
        {w->Frame291, "Popis1", {56, 8}, "34. kanál"},
        {w->Frame291, "Popis6", {736, 8}, "34. kanál"},
        {w->Frame291, "Popis3a", {328, 24}, "Úroveň [dBuV]"},
        {w->Frame291, "Popis1b", {136, 24}, "C/N [dB]"},
        {w->Frame291, "Label11a", {56, 48}, "."},
        {w->Frame291, "Label106b", {816, 192}, "."},
        {w->Frame291, "Label256b", {816, 432}, "."},
        {w->Frame301->GroupBox1, "Label1", {8, 48}, "Zásuvka 1:"},
        {w->Frame301->GroupBox1, "Label10", {8, 192}, "Zásuvka 10:"},
        {w->Frame301->GroupBox1, "Popis6b", {832, 24}, "C/N [dB]"},
        {w->Frame301->GroupBox1, "Label101a", {72, 192}, "."},
        {w->Frame301->GroupBox1, "Label16b", {832, 48}, "."},
    };
    for (const Cell& c : cells) {
        vcl::TLabel* label = Label(c.table, c.name);
        ASSERT_NE(label, nullptr) << c.name;
        EXPECT_EQ(label->parentWidget(), c.table) << c.name;
        EXPECT_EQ(label->pos(), c.pos) << c.name;
        EXPECT_EQ(label->text(), c.text) << c.name;
    }
    // Row captions, three header lines of six and the cells.
    EXPECT_EQ(w->Frame291->findChildren<QLabel*>().size(), 25 + 18 + 300);
    // Each row has six columns of two cells: 25 * 6 * 2 = 300 in the star's table and 10 * 6 * 2 =
    // 120 in the branch table.
    EXPECT_EQ(w->Frame301->findChildren<QLabel*>().size(), 10 + 18 + 120);
}

TEST_F(ResultsWindow, StarOpeningListsTheChannelsAndHidesTheBranchList) {
    SetStar(12, 10.0, 1.0);
    SetChannel(0, 474.0);
    SetChannel(2, 175.25);
    SetAnalogue(2);
    SetFm(60.0);
    Calculate();
    // Has to follow Calculate, because the tables are sized by the outlet attenuations of the
    // current design.
    EncodeEntryIndexes();
    Open();
    TForm15* w = Window();
    EXPECT_EQ(ModalShowings(), 1);
    EXPECT_EQ(Items(w->ComboBox1), QStringList({"Kanál 21, 474 MHz", "Kanál 6, 175,25 MHz",
                                                "VKV (87,5 MHz - 108 MHz)"}));
    EXPECT_EQ(w->ComboBox1->ItemIndex(), 0);
    // ChannelResultItem leads from a channel's index to its place in the list. Channel 1 is unused
    // and gets no item, so channel 2 moves up to item 1, and the FM band at index 10 comes last.
    EXPECT_EQ(ChannelResultItem[0], 0);
    EXPECT_EQ(ChannelResultItem[2], 1);
    EXPECT_EQ(ChannelResultItem[10], 2);
    EXPECT_TRUE(IsShown(w->Frame291));
    EXPECT_FALSE(IsShown(w->Frame301));
    EXPECT_FALSE(IsShown(w->ComboBox2));
    EXPECT_FALSE(IsShown(w->Label2));
    Entries rows;
    for (int r = 0; r < 12; ++r)
        rows.push_back({r});
    ExpectEntries(*w->Frame291, rows);
    ExpectHeaders(*w->Frame291, {"Kanál 21, 474 MHz"});
    // 16 pixels for each outlet row, here 130 + 192 = 322.
    EXPECT_EQ(w->OuterHeight(), 130 + 16 * 12);
}

TEST_F(ResultsWindow, BranchedOpeningListsTheBranchesAndReopensOnTheFirstItem) {
    SetBranches({2, 3, 1}, 3.0);
    SetChannel(0, 474.0);
    SetChannel(1, 482.0);
    Calculate();
    EncodeEntryIndexes();
    Open();
    TForm15* w = Window();
    EXPECT_EQ(Items(w->ComboBox2), QStringList({"Větev 1", "Větev 2", "Větev 3"}));
    EXPECT_EQ(w->ComboBox2->ItemIndex(), 0);
    EXPECT_TRUE(IsShown(w->ComboBox2));
    EXPECT_TRUE(IsShown(w->Label2));
    EXPECT_TRUE(IsShown(w->Frame301));
    EXPECT_FALSE(IsShown(w->Frame291));
    ExpectEntries(*w->Frame301, {{0}, {1}});

    user::Choose(w->ComboBox1, 1);
    user::Choose(w->ComboBox2, 1);
    // A signal takes 2 + 3 + 1 = 6 entries, so the second channel starts at 6. Its second branch
    // comes after the two outlets of the first, at 8, and has three rows.
    ExpectEntries(*w->Frame301, {{8}, {9}, {10}});
    w->hide();
    Open();
    // Reopening must start from the first channel and branch again, not from the choice made
    // before the window was hidden.
    EXPECT_EQ(w->ComboBox1->ItemIndex(), 0);
    EXPECT_EQ(w->ComboBox2->ItemIndex(), 0);
    EXPECT_EQ(SelectedResultChannel, 0);
    ExpectEntries(*w->Frame301, {{0}, {1}});

    // A star design afterwards leaves the branch list as it was, hidden.
    w->hide();
    SetStar(2, 10.0, 1.0);
    Calculate();
    EncodeEntryIndexes();
    Open();
    EXPECT_FALSE(IsShown(w->ComboBox2));
    EXPECT_EQ(w->ComboBox2->Count(), 3);
    ExpectEntries(*w->Frame291, {{0}, {1}});
}

struct EntryCase {
    int item;
    int branch;  // -1 in the star
    QStringList headers;
    Entries rows;
};

TEST_F(ResultsWindow, StarCellsShowTheirSignalsEntries) {
    SetStar(3, 10.0, 1.0);
    // The programme at 0.0 is skipped: it gets neither a column nor entries, and 175.25 becomes
    // the third column.
    SetMultiplex(0, 626.0, 80.0, {471.25, 223.25, 0.0, 175.25});
    SetChannel(1, 474.0);
    SetChannel(3, 543.25);
    SetAnalogue(3);
    SetFm(60.0);
    Calculate();
    // Three programmes, two direct channels and FM make six signals of three outlets each.
    ASSERT_EQ(OutletAttenuations.size(), 18u);
    EncodeEntryIndexes();
    // Entries are stored signal by signal, so a row of the multiplex steps by the three outlets:
    // 0, 3, 6. The direct channel follows at 9. The last case goes back to the multiplex to show
    // that columns hidden for a single signal come back.
    const EntryCase cases[] = {
        {0,
         -1,
         {"Kanál 21, 471,25 MHz", "Kanál 12, 223,25 MHz", "Kanál 6, 175,25 MHz"},
         {{0, 3, 6}, {1, 4, 7}, {2, 5, 8}}},
        {1, -1, {"Kanál 21, 474 MHz"}, {{9}, {10}, {11}}},
        {2, -1, {"Kanál 30, 543,25 MHz"}, {{12}, {13}, {14}}},
        {3, -1, {"VKV"}, {{15}, {16}, {17}}},
        {0,
         -1,
         {"Kanál 21, 471,25 MHz", "Kanál 12, 223,25 MHz", "Kanál 6, 175,25 MHz"},
         {{0, 3, 6}, {1, 4, 7}, {2, 5, 8}}},
    };
    Open();
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.item);
        // The first case is already selected by the opening, so it checks the fill done there and
        // not one started by a choice.
        if (Window()->ComboBox1->ItemIndex() != c.item)
            user::Choose(Window()->ComboBox1, c.item);
        ExpectHeaders(*Window()->Frame291, c.headers);
        ExpectEntries(*Window()->Frame291, c.rows);
        EXPECT_EQ(Window()->OuterWidth(), c.headers.size() == 3 ? 475 : 205);
        EXPECT_EQ(Window()->OuterHeight(), 178);
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ResultsWindow, BranchCellsShowTheChosenBranchOfEachPass) {
    SetBranches({4, 2, 3}, 3.0);
    SetMultiplex(0, 626.0, 80.0, {471.25, 0.0, 223.25});
    SetChannel(1, 474.0);
    SetChannel(2, 482.0);
    SetFm(60.0);
    Calculate();
    // Five signals, two of them programmes of the multiplex, for nine outlets. FM is the last
    // signal and starts at 4 * 9 = 36.
    ASSERT_EQ(OutletAttenuations.size(), 45u);
    ASSERT_EQ(ChannelStartIndex[10], 36);
    EncodeEntryIndexes();
    const QStringList converted = {"Kanál 21, 471,25 MHz", "Kanál 12, 223,25 MHz"};
    // An entry is the signal's start plus the outlets of the earlier branches plus the row. Branch
    // 2 of the multiplex starts at 4 for the first programme and at 9 + 4 = 13 for the second;
    // branch 3 of FM starts at 36 + 4 + 2 = 42.
    const EntryCase cases[] = {
        {0, 1, converted, {{4, 13}, {5, 14}}},
        {0, 0, converted, {{0, 9}, {1, 10}, {2, 11}, {3, 12}}},
        {0, 2, converted, {{6, 15}, {7, 16}, {8, 17}}},
        {1, 2, {"Kanál 21, 474 MHz"}, {{24}, {25}, {26}}},
        {2, 0, {"Kanál 22, 482 MHz"}, {{27}, {28}, {29}, {30}}},
        {3, 2, {"VKV"}, {{42}, {43}, {44}}},
        {3, 1, {"VKV"}, {{40}, {41}}},
    };
    Open();
    TForm15* w = Window();
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.item << ", branch " << c.branch + 1);
        if (w->ComboBox1->ItemIndex() != c.item)
            user::Choose(w->ComboBox1, c.item);
        if (w->ComboBox2->ItemIndex() != c.branch)
            user::Choose(w->ComboBox2, c.branch);
        ExpectHeaders(*w->Frame301, c.headers);
        ExpectEntries(*w->Frame301, c.rows);
        const int rows = static_cast<int>(c.rows.size());
        EXPECT_EQ(w->Frame301->GroupBox1->height(), 49 + 16 * rows);
        // The window grows with the group box and stays 84 pixels higher: four rows give 113 and
        // 197.
        EXPECT_EQ(w->OuterHeight(), 133 + 16 * rows);
        EXPECT_EQ(SelectedBranchIndex, c.branch);
    }
    // Left by the last case, FM with the second branch: the start of FM plus the four outlets of
    // branch 1.
    EXPECT_EQ(SelectedBranchStart, 36 + 4);
    EXPECT_EQ(Errors(), 0);
}

// With every entry at 81 dBµV and 44 dB the four classes give four verdicts.
struct Verdict {
    bool levelRed;
    bool cnRed;
};
// 81 is above the DVB-T maximum of 75 but inside both analogue ranges. 44 is enough for DVB-T and
// for the lower analogue class, which asks for 43, and too little for the upper one, which asks
// for 45. For FM both values are red.
constexpr Verdict kDvbt{true, false}, kLow{false, false}, kHigh{false, true}, kFm{true, true};

TEST_F(ResultsWindow, EachSignalIsJudgedInTheClassTheResultPageGivesIt) {
    SetStar(2, 10.0, 1.0);
    SetChannel(0, 474.0);
    SetChannel(1, 175.25);
    SetAnalogue(1);
    SetChannel(2, 543.25);
    SetAnalogue(2);
    SetMultiplex(3, 626.0, 80.0, {471.25, 175.25});
    SetFm(60.0);
    Calculate();
    FillTables(OutletAttenuations.size(), 81.0, 44.0);
    struct ClassCase {
        int item;
        std::vector<Verdict> columns;
    };
    // Item 3 is the multiplex: its two columns are judged in different classes, 471.25 MHz in the
    // upper and 175.25 MHz in the lower, although they belong to one list item.
    const ClassCase cases[] = {
        {0, {kDvbt}}, {1, {kLow}}, {2, {kHigh}}, {3, {kHigh, kLow}}, {4, {kFm}},
    };
    Open();
    for (const ClassCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.item);
        if (Window()->ComboBox1->ItemIndex() != c.item)
            user::Choose(Window()->ComboBox1, c.item);
        for (int r = 0; r < 2; ++r)
            for (std::size_t j = 0; j < c.columns.size(); ++j) {
                const auto* table = Window()->Frame291;
                EXPECT_EQ(ColorOf(table->LevelCell[r][j]),
                          c.columns[j].levelRed ? vcl::clRed : vcl::clLime);
                EXPECT_EQ(ColorOf(table->CnCell[r][j]),
                          c.columns[j].cnRed ? vcl::clRed : vcl::clLime);
            }
    }
}

TEST_F(ResultsWindow, LowOutletLevelsAreShownAsTheirOwnValues) {
    SetStar(3, 10.0, 1.0);
    SetChannel(0, 474.0);
    SetChannel(1, 482.0);
    Calculate();
    FillTables(OutletAttenuations.size(), 60.0, 40.0);
    // The second channel's entries start at 3, so 4 and 5 are its rows 2 and 3. A level of 0 and a
    // negative C/N are ordinary values: they must be displayed and judged red, not taken for the
    // end of the data or for a missing entry.
    OutletLevels[4] = 1.0;
    OutletLevels[5] = 0.0;
    OutletCarrierToNoise[5] = -2.5;
    Open();
    user::Choose(Window()->ComboBox1, 1);
    const auto* table = Window()->Frame291;
    const QString levels[] = {"60,00", "1,00", "0,00"};
    const QString cns[] = {"40,00", "40,00", "-2,50"};
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(table->LevelCell[r][0]->text(), levels[r]);
        EXPECT_EQ(table->CnCell[r][0]->text(), cns[r]);
        EXPECT_EQ(ColorOf(table->LevelCell[r][0]), r == 0 ? vcl::clLime : vcl::clRed);
        EXPECT_EQ(ColorOf(table->CnCell[r][0]), r == 2 ? vcl::clRed : vcl::clLime);
    }
    EXPECT_EQ(Window()->OuterHeight(), 130 + 16 * 3);
}

TEST_F(ResultsWindow, NothingOfAnEarlierSignalStaysInSight) {
    SetBranches({4, 2}, 3.0);
    SetMultiplex(0, 626.0, 80.0, {471.25, 223.25, 175.25});
    SetChannel(1, 474.0);
    // A multiplex whose only programme is at 0.0 still gets its item in the list but has no signal
    // to show.
    SetMultiplex(2, 490.0, 80.0, {0.0});
    Calculate();
    EncodeEntryIndexes();
    Open();
    TForm15* w = Window();
    // Three programmes over six outlets fill entries 0 to 17, so a row steps by 6 and the direct
    // channel below starts at 18.
    ExpectEntries(*w->Frame301, {{0, 6, 12}, {1, 7, 13}, {2, 8, 14}, {3, 9, 15}});
    // A direct channel: one column, and the converted channel's other two hidden.
    user::Choose(w->ComboBox1, 1);
    ExpectEntries(*w->Frame301, {{18}, {19}, {20}, {21}});
    ExpectHeaders(*w->Frame301, {"Kanál 21, 474 MHz"});
    EXPECT_EQ(w->OuterWidth(), 400);
    EXPECT_EQ(w->Frame301->GroupBox1->width(), 201);
    // A shorter branch: the longer one's last rows are hidden.
    user::Choose(w->ComboBox2, 1);
    // 18 plus the four outlets of the first branch.
    ExpectEntries(*w->Frame301, {{22}, {23}});
    // A converted channel without a programme: an empty table.
    user::Choose(w->ComboBox1, 2);
    // The second branch stays chosen when the channel changes, so its two row captions remain,
    // with no cells beside them.
    ExpectEntries(*w->Frame301, {{}, {}});
    ExpectHeaders(*w->Frame301, {});
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ResultsWindow, AnEmptyChannelListShowsAnEmptyTable) {
    SetStar(2, 10.0, 1.0);
    SetChannel(0, 474.0);
    Calculate();
    EncodeEntryIndexes();
    Open();
    ExpectEntries(*Window()->Frame291, {{0}, {1}});
    Window()->hide();
    // A frequency of zero takes the only channel out of the design, so the list has nothing to
    // select.
    ChannelInputs[0].Frequency = 0.0;
    Calculate();
    Open();
    EXPECT_EQ(Window()->ComboBox1->Count(), 0);
    EXPECT_EQ(Window()->ComboBox1->ItemIndex(), -1);
    // The star still has two outlets, so the row captions stay. The cells written at the first
    // opening must be hidden.
    ExpectEntries(*Window()->Frame291, {{}, {}});
    ExpectHeaders(*Window()->Frame291, {});
    // An empty list does not keep the window from opening.
    EXPECT_EQ(ModalShowings(), 2);
}

TEST_F(ResultsWindow, OpeningADesignThatNoLongerMatchesShowsTheRangeErrorOnce) {
    SetBranches({3, 3}, 3.0);
    SetChannel(0, 474.0);
    Calculate();
    EncodeEntryIndexes();
    // The page's controls as an opened design file sets them: the channel converted.
    DemuxProgramFrequencies[0][0] = 471.25;
    DemuxProgramFrequencies[0][1] = 479.25;
    // The channel becomes converted without a new calculation. The tables still hold one signal
    // for six outlets, while the page now asks for two programmes.
    ChannelFrame(0)->RadioButton2->SetChecked(true);
    // Open() is not used here because it would show the window itself afterwards, while this test
    // expects that it does not appear.
    ShowResultPage();
    user::Click(Page()->Button1);
    ASSERT_EQ(Errors(), 1);
    EXPECT_EQ(dialogs->Of("exception")[0].text, "vector.");
    // The error comes up while the table is being filled, before the window is shown modally.
    EXPECT_EQ(ModalShowings(), 0);
    // Row 1 reads entries 0 and 6 of six; nothing of it is shown.
    ExpectEntries(*Window()->Frame301, {{}, {}, {}});
}

TEST_F(ResultsWindow, ARangeErrorInTheListKeepsTheRowsWrittenBeforeIt) {
    SetStar(4, 10.0, 1.0);
    SetChannel(0, 474.0);
    SetChannel(1, 482.0);
    Calculate();
    EncodeEntryIndexes();
    // Two channels with four outlets need eight entries. With six left, the first channel's 0 to 3
    // are complete and the opening succeeds; the second reads 4 and 5 and fails at 6, its third
    // row.
    OutletLevels.resize(6);
    OutletCarrierToNoise.resize(6);
    Open();
    user::Choose(Window()->ComboBox1, 1);
    ASSERT_EQ(Errors(), 1);
    EXPECT_EQ(dialogs->Of("exception")[0].text, "vector.");
    const auto* table = Window()->Frame291;
    EXPECT_EQ(table->LevelCell[1][0]->text(), "1005,00");
    for (int r = 0; r < 4; ++r) {
        // Cells appear as their rows are written, so the two rows done before the error stay in
        // sight and the two after it stay hidden.
        EXPECT_EQ(IsShown(table->LevelCell[r][0]), r < 2) << r + 1;
        EXPECT_EQ(IsShown(table->CnCell[r][0]), r < 2) << r + 1;
    }
}

}  // namespace
