/*
 * Checks pixel by pixel how the topology, branch count and outlet counts on the form turn into
 * cable tiles and topology pictures. Each drawing test sets the controls, runs the drawing code
 * directly or through the wizard's back button, and compares the overlay of four pages with an
 * image composed here from the same bitmaps. A branch with k outlets gets k - 1 tiles, because a
 * tile stands for the cable between two neighbouring outlets. Drawing also leaves the outlet
 * counts and the last run's coordinates in globals, which some tests read afterwards.
 */
#include "AppFixture.h"

#include "pages/CableDrawing.h"
#include "pages/Frame1.h"
#include "pages/Frame2.h"
#include "pages/Frame3.h"
#include "pages/Frame4.h"
#include "pages/Frame5.h"

#include <QPainter>
#include <vector>

using namespace vcl;

namespace {

class CableDrawingTest : public AppTest {
protected:
    // The branch-count list as the step engine fills it, with N chosen.
    void ChooseBranches(int n, int items = 10) {
        TComboBox* list = Form1->Frame21->PocetVetviCB;
        list->ClearItems();
        for (int i = 1; i <= items; ++i)
            list->AddItem(QString::number(i));
        // Item 0 reads "1", so count n sits at index n - 1 and n must not exceed items.
        list->SetItemIndex(n - 1);
    }
    // Gives branch b its own count and clears the selection in the remaining lists, so {2, 5}
    // leaves branches 3 to 10 without one. At most ten counts fit. Call it after ChooseBranches,
    // since a newly chosen branch count clears these lists on the page.
    void SetCounts(std::initializer_list<int> counts) {
        Form1->Frame21->RadioButton4->SetChecked(true);
        int b = 0;
        for (int c : counts)
            Form1->Frame21->Frame81->PocetZasuvekCB[b++]->SetItemIndex(c - 1);
        for (; b < 10; ++b)
            Form1->Frame21->Frame81->PocetZasuvekCB[b]->SetItemIndex(-1);
    }
    static std::array<TImage*, 4> Overlays() {
        return {Form1->Frame21->Image2, Form1->Frame31->Image2, Form1->Frame41->Image2,
                Form1->Frame51->Image2};
    }
    // The blank overlay with the tile drawn at each point.
    static QImage Expected(const std::vector<QPoint>& tiles) {
        // Starting from the blank bitmap makes an empty point list mean an overlay without any
        // cable.
        QImage image = LoadBitmap(ProgramDir() + "Dat/EMPTY.bmp");
        const QImage tile = LoadBitmap(ProgramDir() + "Dat/Z.bmp");
        QPainter painter(&image);
        for (QPoint p : tiles)
            painter.drawImage(p, tile);
        return image;
    }
    static void ExpectTiles(const std::vector<QPoint>& tiles) {
        const QImage expected = Expected(tiles);
        // The overlays are all members called Image2, so a failure names the widget two parents up
        // to tell the pages apart.
        for (TImage* overlay : Overlays())
            EXPECT_TRUE(overlay->Picture() == expected)
                << overlay->parentWidget()->parentWidget()->objectName().toStdString();
    }
    // y grows downwards, so the default step climbs: Column(132, 416, 3) gives y = 416, 400 and
    // 384. A count of 0 gives no points.
    static std::vector<QPoint> Column(int x, int top, int count, int step = -16) {
        std::vector<QPoint> points;
        for (int i = 0; i < count; ++i)
            points.push_back({x, top + step * i});
        return points;
    }
    static std::vector<QPoint> Join(std::initializer_list<std::vector<QPoint>> parts) {
        std::vector<QPoint> all;
        for (const auto& p : parts)
            all.insert(all.end(), p.begin(), p.end());
        return all;
    }
};

TEST_F(CableDrawingTest, VerticalWithTapsThreeBranches) {
    ChooseBranches(3);
    SetCounts({2, 4, 10});
    DrawBranchCables();
    ExpectTiles(Join({Column(103, 416, 1), Column(132, 416, 3), Column(218, 416, 9)}));
    const int expected[10] = {2, 4, 10, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_TRUE(std::equal(expected, expected + 10, OutletsPerBranch));
    // The globals describe branch 3, the last one drawn. Its 9 tiles of 16 px move the cursor from
    // 416 to 272, and the line end is one more, 273.
    EXPECT_EQ(CableLineAxis, 218);
    EXPECT_EQ(CableLineStart, 416);
    EXPECT_EQ(CableLineEnd, 417 - 16 * 9);
    EXPECT_EQ(CableLineCursor, 416 - 16 * 9);
    EXPECT_EQ(CableSegmentIndex, 10);
}

TEST_F(CableDrawingTest, VerticalWithSplittersTwoBranches) {
    Form1->Frame11->Vertical2Button->SetChecked(true);
    ChooseBranches(2);
    SetCounts({3, 3});
    DrawBranchCables();
    // Three outlets give two tiles per branch, again 16 px apart, but this topology starts at y =
    // 423 and has its own axes.
    ExpectTiles({{76, 423}, {76, 407}, {264, 423}, {264, 407}});
}

TEST_F(CableDrawingTest, HorizontalRunsBothWays) {
    Form1->Frame11->HorizontalButton->SetChecked(true);
    ChooseBranches(1);
    SetCounts({3});
    DrawBranchCables();
    // A single horizontal branch is drawn upwards like a riser.
    ExpectTiles({{174, 416}, {174, 400}});
    ChooseBranches(4);
    SetCounts({2, 3, 1, 4});
    DrawBranchCables();
    // From two branches on, odd branches run right from x = 17 and even ones left from x = 334, 14
    // px per tile, with a row for each pair. Branch 4 with 4 outlets yields x = 334, 320, 306 on
    // the second row, y = 266; branch 3 with one outlet yields nothing.
    ExpectTiles({{17, 211}, {334, 211}, {320, 211}, {334, 266}, {320, 266}, {306, 266}});
}

TEST_F(CableDrawingTest, HorizontalBranchBeyondTheCountKeepsItsRun) {
    Form1->Frame11->HorizontalButton->SetChecked(true);
    ChooseBranches(2);
    SetCounts({1, 1, 1, 1, 2});
    DrawBranchCables();
    // Branch 5 lies beyond the two chosen but still has 2 outlets, so its one tile appears on the
    // third row: 211 + 2 * 55 = 321.
    ExpectTiles({{17, 321}});
    Form1->Frame11->VerticalButton->SetChecked(true);
    DrawBranchCables();
    ExpectTiles({});
}

TEST_F(CableDrawingTest, SameCountInAllBranches) {
    ChooseBranches(4);
    Form1->Frame21->RadioButton5->SetChecked(true);
    Form1->Frame21->Frame81->PocetZasuvekCB[0]->SetItemIndex(2);
    DrawBranchCables();
    const int expected[10] = {3, 3, 3, 3, 0, 0, 0, 0, 0, 0};
    EXPECT_TRUE(std::equal(expected, expected + 10, OutletsPerBranch));
    ExpectTiles(
        Join({Column(103, 416, 2), Column(132, 416, 2), Column(218, 416, 2), Column(247, 416, 2)}));
}

TEST_F(CableDrawingTest, CountPerBranchWithAListWithoutSelection) {
    ChooseBranches(3);
    SetCounts({2, 5});
    DrawBranchCables();
    const int expected[10] = {2, 5, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_TRUE(std::equal(expected, expected + 10, OutletsPerBranch));
    ExpectTiles(Join({Column(103, 416, 1), Column(132, 416, 4)}));
}

TEST_F(CableDrawingTest, NoBranchCountStoresZerosAndLeavesTheOverlaysBlank) {
    Form1->Frame21->RadioButton5->SetChecked(true);
    Form1->Frame21->Frame81->PocetZasuvekCB[0]->SetItemIndex(4);
    // Stale sevens prove that the zeros are really written and not just left over.
    std::fill(std::begin(OutletsPerBranch), std::end(OutletsPerBranch), 7);
    DrawBranchCables();
    for (int c : OutletsPerBranch)
        EXPECT_EQ(c, 0);
    ExpectTiles({});
}

TEST_F(CableDrawingTest, StarOverlaysStayBlank) {
    Form1->Frame11->StarButton->SetChecked(true);
    ChooseBranches(25, 25);
    SetCounts({5, 5, 5});
    DrawBranchCables();
    ExpectTiles({});
}

TEST_F(CableDrawingTest, TopologyPictureFollowsTopologyAndCount) {
    struct Case {
        TRadioButton* TFrame1::*button;
        int count;
        int items;
        const char* file;
    };
    // The file name is a topology prefix plus the count, except that the star with 25 branches
    // uses "S_F".
    const Case cases[] = {
        {&TFrame1::VerticalButton, 1, 10, "V1_1"},  {&TFrame1::HorizontalButton, 10, 10, "H_10"},
        {&TFrame1::Vertical2Button, 7, 10, "V2_7"}, {&TFrame1::StarButton, 24, 25, "S_24"},
        {&TFrame1::StarButton, 25, 25, "S_F"},
    };
    for (const Case& c : cases) {
        (Form1->Frame11->*c.button)->SetChecked(true);
        ChooseBranches(c.count, c.items);
        LoadTopologyPicture();
        const QImage expected = LoadBitmap(ProgramDir() + "Dat/" + c.file + ".bmp");
        for (TImage* image : {Form1->Frame21->Image1, Form1->Frame31->Image1,
                              Form1->Frame41->Image1, Form1->Frame51->Image1})
            EXPECT_TRUE(image->Picture() == expected) << c.file;
    }
}

TEST_F(CableDrawingTest, TopologyPictureOutsideTheCountsLoadsNothing) {
    ChooseBranches(11, 25);  // eleven branches exist only for the star
    LoadTopologyPicture();
    EXPECT_TRUE(Form1->Frame21->Image1->Empty());
    Form1->Frame21->PocetVetviCB->SetItemIndex(-1);
    LoadTopologyPicture();
    EXPECT_TRUE(Form1->Frame31->Image1->Empty());
}

TEST_F(CableDrawingTest, ZpetRedrawsPictureAndCables) {
    ChooseBranches(2);
    SetCounts({3, 2});
    WizardStep = 3;
    ShowWizardPage();
    user::Click(Form1->ButtonPrev);
    EXPECT_EQ(WizardStep, 2);
    EXPECT_TRUE(Form1->Frame41->Image1->Picture() == LoadBitmap(ProgramDir() + "Dat/V1_2.bmp"));
    // Axes depend on the branch count: two branches use 132 and 218, while three add 103 on the
    // left.
    ExpectTiles(Join({Column(132, 416, 2), Column(218, 416, 1)}));
    EXPECT_EQ(OutletsPerBranch[0], 3);
    EXPECT_EQ(OutletsPerBranch[1], 2);
}

TEST_F(CableDrawingTest, RunTableCornerCases) {
    struct Case {
        TRadioButton* TFrame1::*button;
        int n, b;
        CableDirection direction;
        int axis, start, endBase;
    };
    // In each row with a direction, endBase is start + 1. The axis is x for runs going up and y
    // for horizontal ones, so branches 9 and 10 share 211 + 4 * 55 = 431.
    const Case cases[] = {
        {&TFrame1::VerticalButton, 10, 10, CableDirection::Up, 332, 416, 417},
        {&TFrame1::VerticalButton, 9, 1, CableDirection::Up, 17, 416, 417},
        {&TFrame1::VerticalButton, 3, 4, CableDirection::None, 0, 0, 0},
        {&TFrame1::Vertical2Button, 10, 8, CableDirection::Up, 272, 423, 424},
        {&TFrame1::Vertical2Button, 8, 8, CableDirection::Up, 313, 423, 424},
        {&TFrame1::HorizontalButton, 1, 1, CableDirection::Up, 174, 416, 417},
        {&TFrame1::HorizontalButton, 0, 1, CableDirection::None, 0, 0, 0},
        {&TFrame1::HorizontalButton, 3, 1, CableDirection::Right, 211, 17, 18},
        {&TFrame1::HorizontalButton, 1, 10, CableDirection::Left, 431, 334, 335},
        {&TFrame1::HorizontalButton, 1, 9, CableDirection::Right, 431, 17, 18},
        {&TFrame1::StarButton, 5, 1, CableDirection::None, 0, 0, 0},
    };
    for (const Case& c : cases) {
        (Form1->Frame11->*c.button)->SetChecked(true);
        const CableRun run = BranchCableRun(c.n, c.b);
        EXPECT_EQ(run.direction, c.direction) << c.n << " " << c.b;
        if (c.direction != CableDirection::None) {
            EXPECT_EQ(run.axis, c.axis);
            EXPECT_EQ(run.start, c.start);
            EXPECT_EQ(run.endBase, c.endBase);
        }
    }
}

}  // namespace
