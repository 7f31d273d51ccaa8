// The row writers of the two results tables: which cells they write, how they judge
// them and the window sizes they set.
#include "ResultsFixture.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// Feeds both row writers through the globals they read. FillBranchResultRow writes the star's
// table in Frame291, FillOutletResultRow the branch table in Frame301. A test sets a row and,
// where the colours matter, LimitCheckClass, then calls one of the two.
class RowWriter : public ResultsTest {
protected:
    // One row of the given columns, each {level, C/N}.
    static void SetRow(unsigned int row, std::vector<std::pair<double, double>> columns,
                       std::vector<int> classes = {}) {
        // Rows count from 1 and the cell arrays from 0, so row 2 lands in LevelCell[1].
        ResultRowNumber = row;
        ResultColumnCount = static_cast<int>(columns.size());
        for (std::size_t c = 0; c < columns.size(); ++c) {
            ResultRowValues[c][0] = columns[c].first;
            ResultRowValues[c][1] = columns[c].second;
            // A column past the end of classes counts as DVB-T, so a class left by an earlier row
            // can't leak into this one.
            ColumnSignalClass[c] = c < classes.size() ? classes[c] : scDvbt;
        }
    }
    static bool RowStateCleared() {
        // What a writer must leave behind: the check class at 5 and the whole value array at zero,
        // not just the columns in use.
        return LimitCheckClass == 5 &&
               std::all_of(std::begin(ResultRowValues), std::end(ResultRowValues),
                           [](const double(&v)[2]) { return v[0] == 0.0 && v[1] == 0.0; });
    }
};

struct SizeCase {
    bool star;
    unsigned int row;
    int columns;
    QSize window;  // outer width x height
    QSize box;     // the branch table's group box
};

TEST_F(RowWriter, SizeTheWindowToTheCellsWritten) {
    // Row 1 sets widths and heights, the later rows tested here only heights. The star's window is
    // 146 high at row 1 and gains 16 a row, so row 25 gives 146 + 24 × 16 = 530. The branch box
    // also grows by 16 a row, but its window by 18 from row 9 to row 10. Rows 0 and 26, and row 11
    // of the branch table, must change nothing.
    const SizeCase cases[] = {
        {true, 1, 1, {205, 146}, {}},          {true, 1, 3, {475, 146}, {}},
        {true, 1, 6, {884, 146}, {}},          {true, 2, 1, {100, 162}, {}},
        {true, 2, 6, {100, 162}, {}},          {true, 25, 1, {100, 530}, {}},
        {true, 26, 1, {100, 100}, {}},         {true, 0, 1, {100, 100}, {}},
        {false, 1, 1, {400, 149}, {201, 65}},  {false, 1, 2, {400, 149}, {337, 65}},
        {false, 1, 3, {492, 149}, {473, 65}},  {false, 1, 6, {902, 149}, {881, 65}},
        {false, 3, 1, {100, 181}, {50, 97}},   {false, 9, 4, {100, 277}, {50, 193}},
        {false, 10, 1, {100, 295}, {50, 209}}, {false, 11, 1, {100, 100}, {50, 50}},
        {false, 0, 2, {100, 100}, {50, 50}},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.star ? "star" : "branch") << " row " << c.row << ", "
                                        << c.columns << " columns");
        // Start sizes that differ from the sizes a writer sets, so a dimension it left alone shows
        // up as 100, or as 50 for the box.
        Form15->SetOuterSize(100, 100);
        vcl::TGroupBox* box = Form15->Frame301->GroupBox1;
        box->resize(50, 50);
        SetRow(c.row, std::vector<std::pair<double, double>>(c.columns, {60.0, 40.0}));
        if (c.star)
            FillBranchResultRow();
        else
            FillOutletResultRow();
        EXPECT_EQ(QSize(Form15->OuterWidth(), Form15->OuterHeight()), c.window);
        EXPECT_EQ(box->size(), c.star ? QSize(50, 50) : c.box);
        EXPECT_EQ(Form15->Frame301->size(), QSize(882, 451));
        EXPECT_TRUE(RowStateCleared());
    }
}

TEST_F(RowWriter, WriteEveryColumnOfTheSignalWhateverItsLevel) {
    const auto* star = Form15->Frame291;
    SetRow(2, {{60.0, 40.0}, {60.0, 40.0}, {60.0, 40.0}});
    FillBranchResultRow();
    // One column shorter than the row written before, so the third column must keep its old 60,00.
    // The zeros of the second column count as values and must be written and judged too.
    SetRow(2, {{1.0, 40.0}, {0.0, 0.0}});
    // The call above left 5 here, which would judge each column by its own class.
    LimitCheckClass = scDvbt;
    FillBranchResultRow();
    EXPECT_EQ(star->LevelCell[1][0]->text(), "1,00");
    EXPECT_EQ(ColorOf(star->LevelCell[1][0]), vcl::clRed);
    EXPECT_EQ(ColorOf(star->CnCell[1][0]), vcl::clLime);
    EXPECT_EQ(star->LevelCell[1][1]->text(), "0,00");
    EXPECT_EQ(star->CnCell[1][1]->text(), "0,00");
    EXPECT_EQ(ColorOf(star->CnCell[1][1]), vcl::clRed);
    // Beyond the signal's columns nothing is written.
    EXPECT_EQ(star->LevelCell[1][2]->text(), "60,00");
    EXPECT_EQ(star->LevelCell[1][3]->text(), ".");
    EXPECT_EQ(star->LevelCell[0][0]->text(), ".");
    EXPECT_TRUE(RowStateCleared());
}

// At 81 dBµV and 44 dB each class gives its own pair of verdicts.
struct Verdict {
    bool levelRed;
    bool cnRed;
};
// The four pairs all differ, so the two colours of a column are enough to tell which class it was
// judged by.
constexpr Verdict kDvbt{true, false}, kLow{false, false}, kHigh{false, true}, kFm{true, true};

struct ClassCase {
    const char* name;
    int entryClass;
    std::vector<int> columnClasses;
    std::vector<Verdict> verdicts;
};

TEST_F(RowWriter, JudgeTheRowAsDvbtOrEachColumnByItsClass) {
    // In the second case the entry class 5 hands the choice to the columns. Column 1 has class 1
    // and is judged low, column 2 has class 0 and switches to DVB-T, and column 3 stays DVB-T
    // although its own class is 2.
    const ClassCase cases[] = {
        {"0 judges the whole row as DVB-T", scDvbt, {2, 2, 2}, {kDvbt, kDvbt, kDvbt}},
        {"a class of 0 in a column holds for the rest of the row",
         5,
         {1, 0, 2},
         {kLow, kDvbt, kDvbt}},
        {"each column its own class", 3, {3, 2, 1, 3}, {kFm, kHigh, kLow, kFm}},
    };
    for (bool star : {true, false}) {
        for (const ClassCase& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (star ? " (star)" : " (branch)"));
            const std::vector<std::pair<double, double>> row(c.columnClasses.size(), {81.0, 44.0});
            SetRow(1, row, c.columnClasses);
            LimitCheckClass = c.entryClass;
            star ? FillBranchResultRow() : FillOutletResultRow();
            for (std::size_t j = 0; j < c.verdicts.size(); ++j) {
                const QLabel* level =
                    star ? Form15->Frame291->LevelCell[0][j] : Form15->Frame301->LevelCell[0][j];
                const QLabel* cn =
                    star ? Form15->Frame291->CnCell[0][j] : Form15->Frame301->CnCell[0][j];
                EXPECT_EQ(level->text(), "81,00");
                EXPECT_EQ(cn->text(), "44,00");
                EXPECT_EQ(ColorOf(level), c.verdicts[j].levelRed ? vcl::clRed : vcl::clLime) << j;
                EXPECT_EQ(ColorOf(cn), c.verdicts[j].cnRed ? vcl::clRed : vcl::clLime) << j;
            }
            EXPECT_TRUE(RowStateCleared());
        }
    }
}

TEST_F(RowWriter, TheNextRowTakesTheColumnClassesAgain) {
    LimitCheckClass = scDvbt;
    // Row 1 is judged as DVB-T throughout, so its C/N of 44 is lime even under scAnalogHigh. The
    // writer then leaves the class at 5, and row 2 goes by its columns: a red C/N for
    // scAnalogHigh, a red level for scFm.
    for (unsigned int row : {1u, 2u}) {
        SetRow(row, {{81.0, 44.0}, {81.0, 44.0}}, {scAnalogHigh, scFm});
        FillOutletResultRow();
    }
    const auto* table = Form15->Frame301;
    EXPECT_EQ(ColorOf(table->CnCell[0][0]), vcl::clLime);
    EXPECT_EQ(ColorOf(table->CnCell[0][1]), vcl::clLime);
    EXPECT_EQ(ColorOf(table->CnCell[1][0]), vcl::clRed);
    EXPECT_EQ(ColorOf(table->LevelCell[1][1]), vcl::clRed);
}

}  // namespace
