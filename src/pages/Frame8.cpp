/*
 * Turns a chosen outlet count into visible gap fields and usable distance modes. The list handlers
 * store the count in OutletCountCombo first, because ShowBranchOutletDistances reads it from there
 * and not from the list. That routine ends in CheckOutletCountsComplete, which looks at the lists
 * themselves, and the handlers redraw the cables last.
 */
#include "pages/Frame8.h"

#include "app/DesignState.h"
#include "app/Main.h"
#include "app/StartValues.h"
#include "pages/CableDrawing.h"
#include "pages/Frame2.h"

#include <algorithm>

using vcl::SetVisible;

int OutletCountCombo[10];

void ResetOutletCountState() { ResetToStart(OutletCountCombo); }

TFrame8::TFrame8(QWidget* parent) : vcl::TScrollingFrame(parent) { CreateComponents(); }

void TFrame8::PocetZasuvekCB1Click() {
    // Item 0 stands for one outlet, so item 3 gives 4; no selection (-1) gives 0.
    const int count = PocetZasuvekCB[0]->ItemIndex() + 1;
    if (Form1->Frame21->RadioButton5->Checked()) {
        // One count for all: every branch gets it, also those beyond the branch count,
        // so that a later, larger branch count finds its gap fields laid out.
        std::fill(std::begin(OutletCountCombo), std::end(OutletCountCombo), count);
        for (int b = 1; b <= 10; ++b)
            ShowBranchOutletDistances(b);
    } else {
        OutletCountCombo[0] = count;
        ShowBranchOutletDistances(1);
    }
    DrawBranchCables();
}

void TFrame8::PocetZasuvekCBClick(int k) {
    // k must be 1..10, as it indexes both arrays unchecked.
    OutletCountCombo[k - 1] = PocetZasuvekCB[k - 1]->ItemIndex() + 1;
    ShowBranchOutletDistances(k);
    DrawBranchCables();
}

void ShowBranchOutletDistances(int branch) {
    const TFrame7* gaps = Form1->Frame21->Frame71;
    const int count = OutletCountCombo[branch - 1];
    // A count of 0 or one outside 1..10 hides all nine gaps.
    const bool known = count >= 1 && count <= 10;
    for (int m = 1; m <= 9; ++m) {
        // A branch has one gap fewer than outlets: a count of 4 shows gaps 1 to 3 and hides 4 to
        // 9.
        const bool shown = known && m < count;
        SetVisible(gaps->VetevPopisA[branch - 1][m - 1], shown);
        SetVisible(gaps->VetevPopisB[branch - 1][m - 1], shown);
        SetVisible(gaps->VetevText[branch - 1][m - 1], shown);
    }
    CheckOutletCountsComplete();
}

namespace {

void SetDistanceRadiosEnabled(TFrame2* page, bool enabled) {
    page->RadioButton1->setEnabled(enabled);
    page->RadioButton2->setEnabled(enabled);
    page->RadioButton6->setEnabled(enabled);
}

}  // namespace

void CheckOutletCountsComplete() {
    TFrame2* page = Form1->Frame21;
    const auto& lists = page->Frame81->PocetZasuvekCB;
    if (page->RadioButton4->Checked()) {
        const auto chosen = std::count_if(lists.begin(), lists.end(), [](const vcl::TComboBox* l) {
            return l->ItemIndex() >= 0;
        });
        // The selections of all ten lists are counted, so with a BranchCount of 3 two chosen lists
        // change nothing yet.
        if (chosen == BranchCount) {
            SetDistanceRadiosEnabled(page, true);
            // Both frames are hidden first; Frame71 returns only if RadioButton1 is checked.
            page->Frame71->hide();
            page->Frame91->hide();
            if (page->RadioButton2->Checked() || page->RadioButton6->Checked())
                page->Frame171->show();
            if (page->RadioButton1->Checked())
                page->Frame71->show();
            if (page->RadioButton2->Checked())
                page->Frame171->SetCommonDistanceVisible(true);
        }
    }
    // With one count for all branches the first list alone decides.
    if (page->RadioButton5->Checked() && lists[0]->ItemIndex() >= 0) {
        SetDistanceRadiosEnabled(page, true);
        if (page->RadioButton2->Checked()) {
            // The common field lives in Frame171, which the per-branch case shows too.
            page->Frame171->show();
            page->Frame171->SetCommonDistanceVisible(true);
        }
    }
    // Index 0 in both lists means a count of one. This test stays last, since it must override the
    // enabling done above.
    if (page->PocetVetviCB->ItemIndex() == 0 && lists[0]->ItemIndex() == 0) {
        // One branch of one outlet has no gap to enter.
        SetDistanceRadiosEnabled(page, false);
        page->Frame71->hide();
        page->Frame91->hide();
        page->Frame171->SetCommonDistanceVisible(false);
    }
}
