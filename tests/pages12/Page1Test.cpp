// Page 1: branches, outlet counts and distances, driven as a user does.
#include "AppFixture.h"

#include "pages/CableDrawing.h"
#include "pages/Frame1.h"
#include "pages/Frame2.h"
#include "pages/Frame3.h"

#include <QScrollBar>

using vcl::IsEnabledOwn;
using vcl::IsShown;

namespace {

// Drives page 1 through the form's own controls. The helpers that count or test visible fields
// also check that each edit and its labels are shown or hidden together, so a test calling them
// covers the labels as well.
class Page1Test : public AppTest {
protected:
    TFrame2* page() const { return Form1->Frame21; }
    TFrame8* counts() const { return page()->Frame81; }
    TFrame7* gaps() const { return page()->Frame71; }
    TFrame9* star() const { return page()->Frame91; }
    TFrame17* distances() const { return page()->Frame171; }

    // Page 0 -> page 1 with "Další >", then the branch-count list filled as the
    // step that enters page 1 fills it.
    void EnterPage1(vcl::TRadioButton* topology) {
        // The form has to be on page 0 here, because the click moves one step forward and the next
        // line expects step 1. A test that changes topology clicks back first.
        topology->SetChecked(true);
        user::Click(Form1->ButtonNext);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(WizardStep, 1);
        const bool isStar = topology == Form1->Frame11->StarButton;
        // Clearing first keeps a second entry in the same test from appending a second set of
        // items.
        page()->PocetVetviCB->ClearItems();
        // The star offers 25 branches, the other topologies 10.
        for (int i = 1; i <= (isStar ? 25 : 10); ++i)
            page()->PocetVetviCB->AddItem(QString::number(i));
    }
    void EnterBranched() { EnterPage1(Form1->Frame11->VerticalButton); }
    void EnterStar() { EnterPage1(Form1->Frame11->StarButton); }

    // Takes the count as the user reads it; the list index is one lower. ChooseOutlets does the
    // same for both the branch and the count.
    void ChooseBranches(int n) { user::Choose(page()->PocetVetviCB, n - 1); }
    void ChooseOutlets(int branch, int count) {
        user::Choose(counts()->PocetZasuvekCB[branch - 1], count - 1);
    }

    // Visible gap fields of branch b (edit with both labels, checked together).
    int ShownGaps(int branch) const {
        // Ten outlets leave at most nine gaps, hence nine fields per branch. The result is a plain
        // count, so tests that care which field is hidden check it separately.
        int shown = 0;
        for (int m = 0; m < 9; ++m) {
            const bool edit = IsShown(gaps()->VetevText[branch - 1][m]);
            EXPECT_EQ(IsShown(gaps()->VetevPopisA[branch - 1][m]), edit);
            EXPECT_EQ(IsShown(gaps()->VetevPopisB[branch - 1][m]), edit);
            shown += edit;
        }
        return shown;
    }
    int ShownStarFields() const {
        int shown = 0;
        for (int i = 0; i < 25; ++i) {
            const bool edit = IsShown(star()->StarEdit[i]);
            EXPECT_EQ(IsShown(star()->StarTextA[i]), edit);
            EXPECT_EQ(IsShown(star()->StarTextB[i]), edit);
            shown += edit;
        }
        return shown;
    }
    // Counts the tabs the page control shows. This is independent of ShownGaps, since the fields
    // on a hidden tab can still count as shown themselves.
    int VisibleTabs() const {
        int visible = 0;
        for (vcl::TTabSheet* sheet : gaps()->TabSheet)
            visible += gaps()->PageControl1->TabVisible(sheet);
        return visible;
    }
    // Expects the three distance buttons to agree and reports their common state. It therefore
    // doesn't suit the star, where RadioButton6 stays disabled while the other two are enabled.
    bool DistanceRadiosEnabled() const {
        const bool one = IsEnabledOwn(page()->RadioButton1);
        EXPECT_EQ(IsEnabledOwn(page()->RadioButton2), one);
        EXPECT_EQ(IsEnabledOwn(page()->RadioButton6), one);
        return one;
    }
    bool CommonDistanceShown() const {
        const bool edit = IsShown(distances()->VzdalenostSpolecnaText);
        EXPECT_EQ(IsShown(distances()->VzdalenostSpolecnaPopisa), edit);
        EXPECT_EQ(IsShown(distances()->VzdalenostSpolecnaPopisb), edit);
        return edit;
    }
};

QRect Geometry(QWidget* w) { return w->geometry(); }

TEST_F(Page1Test, StartsAsTheFormDefinesIt) {
    TFrame2* p = page();
    EXPECT_EQ(p->size(), QSize(985, 529));
    EXPECT_EQ(Geometry(p->Ramec1), QRect(16, 16, 569, 57));
    EXPECT_EQ(p->Ramec1->title(), "Větve");
    EXPECT_EQ(p->Label1->Caption(), "Vyberte počet větví rozvodu:");
    EXPECT_EQ(p->Label1->pos(), QPoint(24, 24));
    EXPECT_EQ(Geometry(p->PocetVetviCB).topLeft(), QPoint(202, 24));
    EXPECT_EQ(p->PocetVetviCB->width(), 145);
    // The list has no items until the step that enters page 1 fills it, which EnterPage1 imitates.
    EXPECT_EQ(p->PocetVetviCB->Count(), 0);
    EXPECT_EQ(p->PocetVetviCB->ItemIndex(), -1);
    EXPECT_EQ(Geometry(p->Ramec2), QRect(16, 80, 569, 185));
    EXPECT_EQ(p->Ramec2->title(), "Zásuvky");
    EXPECT_EQ(Geometry(p->GroupBox5), QRect(11, 24, 520, 41));
    EXPECT_EQ(p->GroupBox5->title(), "Stejný počet zásuvek");
    EXPECT_EQ(Geometry(p->Frame81), QRect(1, 64, 558, 114));
    EXPECT_EQ(Geometry(p->Ramec3), QRect(16, 272, 569, 249));
    EXPECT_EQ(p->Ramec3->title(), "Vzdálenosti mezi zásuvkami");
    EXPECT_EQ(Geometry(p->GroupBox6), QRect(11, 16, 521, 41));
    EXPECT_EQ(p->GroupBox6->title(), "Stejná vzdálenost zásuvek");
    EXPECT_EQ(Geometry(p->Frame91), QRect(3, 71, 550, 170));
    EXPECT_EQ(Geometry(p->Frame71), QRect(11, 73, 550, 170));
    EXPECT_EQ(Geometry(p->Frame171), QRect(9, 62, 552, 185));
    EXPECT_EQ(Geometry(p->GroupBox4), QRect(592, 16, 377, 505));
    EXPECT_EQ(Geometry(p->Image1), QRect(8, 12, 361, 485));
    EXPECT_EQ(Geometry(p->Image2), QRect(8, 12, 361, 485));
    EXPECT_TRUE(p->Image1->Empty());

    struct Radio {
        vcl::TRadioButton* button;
        QString caption;
        QPoint pos;
        bool checked;
    };
    // The first two buttons choose the outlet mode and the last three the distance mode, with one
    // checked in each group. Positions are relative to the parent widget, so {8, 16} can occur in
    // both groups.
    const Radio radios[] = {
        {p->RadioButton5, "Ve všech větvích", {8, 16}, true},
        {p->RadioButton4, "Nikde", {190, 16}, false},
        {p->RadioButton2, "Ve všech větvích", {8, 16}, true},
        {p->RadioButton6, "V jedné větvi", {190, 16}, false},
        {p->RadioButton1, "Nikde", {383, 16}, false},
    };
    for (const Radio& r : radios) {
        SCOPED_TRACE(r.button->objectName().toStdString());
        EXPECT_EQ(r.button->text(), r.caption);
        EXPECT_EQ(r.button->pos(), r.pos);
        EXPECT_EQ(r.button->Checked(), r.checked);
        EXPECT_FALSE(IsEnabledOwn(r.button));
    }
    // IsShown looks at the control's own state: Frame81 counts as shown here although the wizard
    // is still on page 0.
    EXPECT_TRUE(IsShown(p->Frame81));
    EXPECT_FALSE(IsShown(p->Frame91));
    EXPECT_FALSE(IsShown(p->Frame71));
    EXPECT_FALSE(IsShown(p->Frame171));
    for (int b = 0; b < 10; ++b) {
        EXPECT_FALSE(IsShown(counts()->PocetZasuvekCB[b]));
        EXPECT_FALSE(IsShown(counts()->Label[b]));
    }
    EXPECT_EQ(VisibleTabs(), 0);

    // Within Ramec3 the later sub-frame lies on top.
    const QObjectList& stack = p->Ramec3->children();
    // The three sub-frames overlap in Ramec3, so their order decides which one covers the others
    // if more than one is left shown.
    EXPECT_LT(stack.indexOf(p->Frame91), stack.indexOf(p->Frame71));
    EXPECT_LT(stack.indexOf(p->Frame71), stack.indexOf(p->Frame171));
    // Positions the page gives its sub-frames' controls.
    EXPECT_EQ(counts()->Label1->pos(), QPoint(11, 8));
    EXPECT_EQ(distances()->VzdalenostSpolecnaPopisa->pos(), QPoint(4, 20));
    EXPECT_EQ(distances()->VzdalenostSpolecnaText->pos(), QPoint(168, 16));
    EXPECT_EQ(distances()->VzdalenostSpolecnaPopisb->pos(), QPoint(292, 20));
}

TEST_F(Page1Test, SubFrameGridsFollowTheirFormulas) {
    TFrame8* f8 = counts();
    // Label1 is the same object as Label[0], so a caption changed through one name is seen through
    // the other.
    EXPECT_EQ(f8->Label1, f8->Label[0]);
    for (int b = 0; b < 10; ++b) {
        // Lists run in three columns, row by row: b = 9 is column 0, row 3, which puts its list at
        // (11, 24 + 64 * 3) = (11, 216).
        const int left = std::array{11, 200, 393}[b % 3];
        const int row = b / 3;
        const QString n = QString::number(b + 1);
        EXPECT_EQ(f8->PocetZasuvekCB[b]->objectName(), "PocetZasuvekCB" + n);
        EXPECT_EQ(f8->PocetZasuvekCB[b]->geometry().topLeft(), QPoint(left, 24 + 64 * row));
        EXPECT_EQ(f8->PocetZasuvekCB[b]->width(), 137);
        ASSERT_EQ(f8->PocetZasuvekCB[b]->Count(), 10);
        EXPECT_EQ(f8->PocetZasuvekCB[b]->ItemText(9), "10");
        EXPECT_EQ(f8->PocetZasuvekCB[b]->ItemIndex(), -1);
        EXPECT_EQ(f8->Label[b]->objectName(), "Label" + n);
        EXPECT_EQ(f8->Label[b]->Caption(), "Větev " + n);
        EXPECT_EQ(f8->Label[b]->pos(), QPoint(left, 8 + 64 * row));
    }
    TFrame9* f9 = star();
    // The sample takes each column of the first row, one field in the middle and the last one: i =
    // 24 lies in column 0, row 8, at y = 24 + 512 = 536.
    for (int i : {0, 1, 2, 13, 24}) {
        const int column = i % 3;
        const int row = i / 3;
        const QString n = QString::number(i + 1);
        EXPECT_EQ(f9->StarEdit[i]->objectName(), "StarEdit" + n);
        EXPECT_EQ(f9->StarEdit[i]->geometry().topLeft(),
                  QPoint(std::array{10, 198, 391}[column], 24 + 64 * row));
        EXPECT_EQ(f9->StarEdit[i]->width(), 121);
        EXPECT_EQ(f9->StarTextA[i]->objectName(), "StarText" + n + "a");
        EXPECT_EQ(f9->StarTextA[i]->Caption(), "Vzdálenost k zásuvce č." + n + ":");
        EXPECT_EQ(f9->StarTextA[i]->pos(), QPoint(std::array{11, 199, 392}[column], 8 + 64 * row));
        EXPECT_EQ(f9->StarTextB[i]->Caption(), "[m]");
        EXPECT_EQ(f9->StarTextB[i]->pos(),
                  QPoint(std::array{134, 322, 514}[column], 30 + 64 * row));
    }
    TFrame7* f7 = gaps();
    EXPECT_EQ(f7->PageControl1->geometry(), QRect(6, 8, 529, 209));
    ASSERT_EQ(f7->PageControl1->count(), 10);
    for (int b : {0, 4, 9}) {
        EXPECT_EQ(f7->TabSheet[b]->objectName(), QString("TabSheet%1").arg(b + 1));
        EXPECT_EQ(f7->PageControl1->tabText(b), QString("Větev %1").arg(b + 1));
        for (int m : {0, 4, 8}) {
            const QString stem = QString("Vetev%1").arg(b + 1);
            const int column = m % 3;
            const int row = m / 3;
            EXPECT_EQ(f7->VetevText[b][m]->objectName(), stem + QString("Text%1").arg(m + 1));
            EXPECT_EQ(f7->VetevText[b][m]->parentWidget(), f7->TabSheet[b]);
            EXPECT_EQ(f7->VetevText[b][m]->geometry().topLeft(),
                      QPoint(std::array{0, 188, 381}[column], 24 + 64 * row));
            // Gap m lies between outlets m + 1 and m + 2, so the last one, m = 8, is between
            // outlets 9 and 10.
            EXPECT_EQ(f7->VetevPopisA[b][m]->Caption(),
                      QString("Vzdálenost mezi %1. a %2.:").arg(m + 1).arg(m + 2));
            EXPECT_EQ(f7->VetevPopisA[b][m]->pos(),
                      QPoint(std::array{0, 188, 381}[column], 8 + 64 * row));
            EXPECT_EQ(f7->VetevPopisB[b][m]->pos(),
                      QPoint(std::array{124, 312, 504}[column], 27 + 64 * row));
        }
    }
    TFrame17* f17 = distances();
    for (int b : {0, 1, 8, 9}) {
        // Branches fill two columns in pairs: even b on the left, odd b on the right. For b = 9
        // the edit is at x = 328, y = 16 + 32 * 4 = 144.
        const bool right = b % 2 == 1;
        const int row = b / 2;
        EXPECT_EQ(f17->VzdalenostPopisA[b]->Caption(), QString("Větev %1:").arg(b + 1));
        EXPECT_TRUE(f17->VzdalenostPopisA[b]->font().bold());
        EXPECT_EQ(f17->VzdalenostPopisA[b]->pos(), QPoint(right ? 272 : 48, 20 + 32 * row));
        EXPECT_EQ(f17->VzdalenostText[b]->geometry().topLeft(),
                  QPoint(right ? 328 : 104, 16 + 32 * row));
        EXPECT_EQ(f17->VzdalenostPopisB[b]->pos().x(), right ? 456 : 232);
        EXPECT_FALSE(IsShown(f17->VzdalenostText[b]));
    }
    EXPECT_EQ(f17->VzdalenostSpolecnaPopisa->Caption(), "Vzdálenost mezi zásuvkami:");
    EXPECT_TRUE(f17->VzdalenostSpolecnaPopisa->font().bold());
}

TEST_F(Page1Test, ChoosingABranchCountEnablesTheOutletModesAndLoadsThePicture) {
    EnterBranched();
    ChooseBranches(3);
    EXPECT_EQ(BranchCount, 3);
    EXPECT_TRUE(IsEnabledOwn(page()->RadioButton4));
    EXPECT_TRUE(IsEnabledOwn(page()->RadioButton5));
    EXPECT_FALSE(DistanceRadiosEnabled());  // until every branch has a count
    EXPECT_TRUE(IsShown(counts()->PocetZasuvekCB[0]));
    EXPECT_TRUE(IsShown(counts()->Label1));
    EXPECT_EQ(counts()->Label1->Caption(), "Počet zásuvek:");
    EXPECT_TRUE(IsShown(page()->Frame171));  // the common distance is the default mode
    EXPECT_FALSE(IsShown(page()->Frame71));
    EXPECT_FALSE(IsShown(page()->Frame91));
    // The choice updates the topology picture on the next page too, not just on the page where it
    // was made.
    for (vcl::TImage* image : {page()->Image1, Form1->Frame31->Image1})
        EXPECT_FALSE(image->Empty());
    // No outlet count is chosen yet, so there is no cable to draw over the picture.
    EXPECT_TRUE(page()->Image2->Empty());
}

TEST_F(Page1Test, OneCountForAllBranchesLaysOutEveryBranch) {
    EnterBranched();
    page()->RadioButton1->SetChecked(true);  // gaps on their own, as a reset or file would leave it
    ChooseBranches(3);
    ChooseOutlets(1, 5);
    // In this mode the single count goes to all ten entries, not just to the three chosen
    // branches. OutletsPerBranch, checked below, is the array that stops at the branch count.
    for (int b = 0; b < 10; ++b)
        EXPECT_EQ(OutletCountCombo[b], 5) << b;
    // Five outlets give four gaps, laid out even for branches 4 to 10, whose tabs stay hidden.
    // Only the tab count follows the chosen number of branches.
    for (int b = 1; b <= 10; ++b)
        EXPECT_EQ(ShownGaps(b), 4) << b;
    EXPECT_EQ(VisibleTabs(), 3);
    EXPECT_TRUE(DistanceRadiosEnabled());
    EXPECT_TRUE(IsShown(page()->Frame71));
    EXPECT_EQ(OutletsPerBranch[0], 5);
    EXPECT_EQ(OutletsPerBranch[2], 5);
    EXPECT_EQ(OutletsPerBranch[3], 0);
}

TEST_F(Page1Test, CountPerBranchEnablesDistancesWhenTheLastBranchGetsOne) {
    EnterBranched();
    ChooseBranches(3);
    user::Click(page()->RadioButton4);
    EXPECT_EQ(counts()->Label1->Caption(), "Větev 1");
    for (int b = 1; b <= 10; ++b)
        EXPECT_EQ(IsShown(counts()->PocetZasuvekCB[b - 1]), b <= 3) << b;
    // The lists are filled one by one to show that the distance buttons stay disabled while a
    // chosen branch still lacks a count.
    ChooseOutlets(1, 2);
    EXPECT_FALSE(DistanceRadiosEnabled());
    ChooseOutlets(2, 3);
    EXPECT_FALSE(DistanceRadiosEnabled());
    ChooseOutlets(3, 4);
    EXPECT_TRUE(DistanceRadiosEnabled());
    EXPECT_TRUE(CommonDistanceShown());
    EXPECT_TRUE(IsShown(page()->Frame171));

    // Branch 3 with 4 outlets: three gaps, the fourth and later hidden.
    EXPECT_EQ(ShownGaps(3), 3);
    EXPECT_EQ(gaps()->VetevPopisA[2][2]->Caption(), "Vzdálenost mezi 3. a 4.:");
    EXPECT_FALSE(IsShown(gaps()->VetevText[2][3]));
    EXPECT_EQ(ShownGaps(1), 1);
    // With a count per branch, entries beyond the third stay 0, unlike the single-count mode,
    // which fills all ten.
    const int expected[10] = {2, 3, 4, 0, 0, 0, 0, 0, 0, 0};
    for (int b = 0; b < 10; ++b)
        EXPECT_EQ(OutletCountCombo[b], expected[b]) << b;

    // A new branch count clears the lists but keeps the stored counts and gap fields.
    ChooseBranches(4);
    for (int b = 1; b <= 10; ++b) {
        EXPECT_EQ(counts()->PocetZasuvekCB[b - 1]->ItemIndex(), -1);
        EXPECT_EQ(IsShown(counts()->PocetZasuvekCB[b - 1]), b <= 4) << b;
        EXPECT_EQ(IsShown(counts()->Label[b - 1]), b <= 4) << b;
    }
    EXPECT_EQ(OutletCountCombo[2], 4);
    EXPECT_EQ(ShownGaps(3), 3);
}

TEST_F(Page1Test, ABranchWithOneOutletHasNoGapAndOneOutletAloneNoDistance) {
    EnterBranched();
    ChooseBranches(2);
    ChooseOutlets(1, 1);
    EXPECT_EQ(ShownGaps(1), 0);
    EXPECT_TRUE(DistanceRadiosEnabled());  // two branches of one outlet still wire a splitter

    // One branch with one outlet has no cable between outlets, so the buttons, the common distance
    // and the gap fields all have to go, including what the two-branch design before it had
    // enabled.
    ChooseBranches(1);
    ChooseOutlets(1, 1);
    EXPECT_FALSE(DistanceRadiosEnabled());
    EXPECT_FALSE(CommonDistanceShown());
    EXPECT_FALSE(IsShown(page()->Frame71));
    EXPECT_FALSE(IsShown(page()->Frame91));
}

TEST_F(Page1Test, DistanceModesShowTheirFields) {
    EnterBranched();
    ChooseBranches(4);
    ChooseOutlets(1, 3);

    // One distance per branch: Frame171 stays, but the common field gives way to one field for
    // each of the four branches.
    user::Click(page()->RadioButton6);
    EXPECT_TRUE(IsShown(page()->Frame171));
    EXPECT_FALSE(IsShown(page()->Frame71));
    EXPECT_FALSE(CommonDistanceShown());
    for (int b = 1; b <= 10; ++b) {
        EXPECT_EQ(IsShown(distances()->VzdalenostText[b - 1]), b <= 4) << b;
        EXPECT_EQ(IsShown(distances()->VzdalenostPopisA[b - 1]), b <= 4) << b;
        EXPECT_EQ(IsShown(distances()->VzdalenostPopisB[b - 1]), b <= 4) << b;
    }
    EXPECT_EQ(distances()->VzdalenostPopisA[3]->Caption(), "Větev 4:");

    user::Click(page()->RadioButton1);
    EXPECT_FALSE(IsShown(page()->Frame171));
    EXPECT_TRUE(IsShown(page()->Frame71));
    // Separate gaps get one tab per chosen branch, so tab index 3 is the last visible and index 4
    // the first hidden.
    EXPECT_EQ(VisibleTabs(), 4);
    EXPECT_TRUE(gaps()->PageControl1->TabVisible(gaps()->TabSheet[3]));
    EXPECT_FALSE(gaps()->PageControl1->TabVisible(gaps()->TabSheet[4]));

    // Returning to the default mode checks that the per-branch fields shown earlier are hidden
    // again, since both kinds share Frame171.
    user::Click(page()->RadioButton2);
    EXPECT_FALSE(IsShown(page()->Frame71));
    EXPECT_TRUE(IsShown(page()->Frame171));
    EXPECT_TRUE(CommonDistanceShown());
    for (vcl::TEdit* edit : distances()->VzdalenostText)
        EXPECT_FALSE(IsShown(edit));
}

TEST_F(Page1Test, StarShowsOneDistanceFieldPerOutletOrOneForAll) {
    EnterStar();
    ChooseBranches(25);
    EXPECT_EQ(BranchCount, 25);
    EXPECT_TRUE(IsShown(page()->Frame91));
    EXPECT_FALSE(IsShown(page()->Frame171));
    EXPECT_FALSE(IsShown(page()->Frame71));
    EXPECT_TRUE(IsEnabledOwn(page()->RadioButton1));
    EXPECT_TRUE(IsEnabledOwn(page()->RadioButton2));
    // Outlet counts and a distance per branch have no use in the star, so these three buttons stay
    // disabled while the other two are usable at once, without any outlet count chosen.
    EXPECT_FALSE(IsEnabledOwn(page()->RadioButton6));
    EXPECT_FALSE(IsEnabledOwn(page()->RadioButton4));
    EXPECT_FALSE(IsEnabledOwn(page()->RadioButton5));
    for (vcl::TComboBox* list : counts()->PocetZasuvekCB)
        EXPECT_FALSE(IsShown(list));
    // "Ve všech větvích": the first field alone.
    EXPECT_EQ(ShownStarFields(), 1);
    EXPECT_TRUE(IsShown(star()->StarEdit[0]));
    EXPECT_EQ(star()->StarTextA[0]->Caption(), "Vzdálenost k zásuvkám:");

    user::Click(page()->RadioButton1);
    EXPECT_EQ(ShownStarFields(), 25);
    // The first field serves both modes, so its caption has to switch between the common text and
    // its own number. The clicks below go back and forth once more to catch a caption that changes
    // only the first time.
    EXPECT_EQ(star()->StarTextA[0]->Caption(), "Vzdálenost k zásuvce č.1:");
    EXPECT_TRUE(IsShown(page()->Frame91));

    user::Click(page()->RadioButton2);
    EXPECT_EQ(ShownStarFields(), 1);
    EXPECT_EQ(star()->StarTextA[0]->Caption(), "Vzdálenost k zásuvkám:");
    user::Click(page()->RadioButton1);
    EXPECT_EQ(star()->StarTextA[0]->Caption(), "Vzdálenost k zásuvce č.1:");

    ChooseBranches(7);
    EXPECT_EQ(ShownStarFields(), 7);
    // The scroll range follows the visible fields: seven reach below the 170 px
    // high area, three do not.
    QScrollBar* bar = star()->ScrollBox()->verticalScrollBar();
    // The seventh field is in the third row: top 24 + 128 = 152, plus its height of 21, ends at
    // 173, which leaves 3 px to scroll.
    EXPECT_EQ(bar->maximum(), 24 + 64 * 2 + 21 - 170);
    ChooseBranches(3);
    // Three fields fill a single row ending at 24 + 21 = 45, so the range has to shrink back to
    // nothing.
    EXPECT_EQ(bar->maximum(), 0);
}

TEST_F(Page1Test, StarAfterABranchedDesignHidesTheBranchDistances) {
    // Builds a branched design first so that Frame171 is really shown before the topology changes.
    EnterBranched();
    ChooseBranches(2);
    ChooseOutlets(1, 3);
    ASSERT_TRUE(IsShown(page()->Frame171));
    user::Click(Form1->ButtonPrev);
    EnterStar();
    ChooseBranches(5);
    // Frame171 lies above Frame91 in the stacking order and overlaps it, so leaving it shown would
    // cover the star's fields.
    EXPECT_FALSE(IsShown(page()->Frame171));
    EXPECT_TRUE(IsShown(page()->Frame91));
    EXPECT_EQ(ShownStarFields(), 1);
    // The star has no cable runs: its overlays stay blank.
    EXPECT_TRUE(page()->Image2->Empty());
}

TEST_F(Page1Test, AfterADesignFileCountPerBranchKeepsTheLoadedCounts) {
    EnterBranched();
    ChooseBranches(3);
    // Indexes 4 and 6 stand for 5 and 7 outlets.
    counts()->PocetZasuvekCB[1]->SetItemIndex(4);  // as the design-file reader sets it
    counts()->PocetZasuvekCB[2]->SetItemIndex(6);
    // The flag has to be set before the click, because the click is what must leave the selections
    // alone.
    OpenedFromFile = 1;
    user::Click(page()->RadioButton4);
    EXPECT_EQ(counts()->PocetZasuvekCB[1]->ItemIndex(), 4);
    EXPECT_EQ(counts()->PocetZasuvekCB[2]->ItemIndex(), 6);
    EXPECT_TRUE(IsShown(counts()->PocetZasuvekCB[2]));
}

TEST_F(Page1Test, LoadedCountsLayOutEveryBranchsGaps) {
    // What the design-file reader runs after it set the counts, whatever page is shown.
    const int loaded[10] = {1, 10, 0, 11, 4, 2, 2, 2, 2, 2};
    // Writes the stored counts directly, without touching the lists, because the layout of the
    // gaps is to follow this array.
    std::copy(std::begin(loaded), std::end(loaded), OutletCountCombo);
    // Counts 2 to 10 give one gap less than outlets. A count of 1 or 0 gives none, and so does 11,
    // which is out of range, instead of running past the nine fields.
    const int expected[10] = {0, 9, 0, 0, 3, 1, 1, 1, 1, 1};
    for (int b = 1; b <= 10; ++b) {
        ShowBranchOutletDistances(b);
        EXPECT_EQ(ShownGaps(b), expected[b - 1]) << b;
    }
}

// The cable overlay is redrawn after every choice in an outlet-count list.
TEST_F(Page1Test, EveryOutletCountChoiceRedrawsTheCables) {
    EnterBranched();
    ChooseBranches(3);
    user::Click(page()->RadioButton4);
    struct Step {
        int branch, count;
        int perBranch[3];
        int axis, start, end, cursor;
    };
    // Each step adds to the ones before, and the coordinates belong to the branch just chosen, as
    // later ones have no outlets yet. For branch 2 with 4 outlets, three tiles of 16 px move the
    // cursor from 416 to 368, and the end is 369.
    const Step steps[] = {
        {1, 2, {2, 0, 0}, 103, 416, 401, 400},
        {2, 4, {2, 4, 0}, 132, 416, 369, 368},
        {3, 10, {2, 4, 10}, 218, 416, 273, 272},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.branch);
        ChooseOutlets(s.branch, s.count);
        for (int b = 0; b < 3; ++b)
            EXPECT_EQ(OutletsPerBranch[b], s.perBranch[b]);
        for (int b = 3; b < 10; ++b)
            EXPECT_EQ(OutletsPerBranch[b], 0);
        EXPECT_EQ(CableLineAxis, s.axis);
        EXPECT_EQ(CableLineStart, s.start);
        EXPECT_EQ(CableLineEnd, s.end);
        EXPECT_EQ(CableLineCursor, s.cursor);
        // The index ends at 10 for 2, 4 and 10 outlets alike, so it can't be read as the number of
        // outlets or tiles.
        EXPECT_EQ(CableSegmentIndex, 10);
        for (vcl::TImage* overlay : {page()->Image2, Form1->Frame31->Image2})
            EXPECT_FALSE(overlay->Empty());
    }
    // The same count for all, horizontal topology: four runs of two tiles each.
    user::Click(Form1->ButtonPrev);
    // EnterPage1 refills the branch list, so the count has to be chosen again afterwards.
    EnterPage1(Form1->Frame11->HorizontalButton);
    ChooseBranches(4);
    // The per-branch mode was chosen above, so the common mode has to be selected before one
    // choice can serve all four branches.
    user::Click(page()->RadioButton5);
    ChooseOutlets(1, 3);
    const int same[10] = {3, 3, 3, 3, 0, 0, 0, 0, 0, 0};
    for (int b = 0; b < 10; ++b)
        EXPECT_EQ(OutletsPerBranch[b], same[b]) << b;
    EXPECT_EQ(CableLineAxis, 266);  // branch 4 runs left on the second row
    EXPECT_EQ(CableLineStart, 334);
    // Horizontal tiles are 14 px wide, so two of them going left from 334 give an end of 335 - 28
    // = 307.
    EXPECT_EQ(CableLineEnd, 335 - 2 * 14);
}

}  // namespace
