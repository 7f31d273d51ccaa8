/*
 * Keeps the input fields of page 1 in step with the topology, the branch count and the chosen
 * outlet and distance modes. Control events arrive at the handlers bound in BindHandlers, which
 * show or hide the frames that fit. BranchCount is shared state read by the layout functions, so
 * it must be up to date before they run. For a star the same list counts outlets, and Frame91
 * takes the place of Frame71 and Frame171.
 */
#include "pages/Frame2.h"

#include "app/DesignState.h"
#include "app/Main.h"
#include "pages/CableDrawing.h"
#include "pages/Frame1.h"
#include "pages/Frame3.h"
#include "pages/Frame4.h"
#include "pages/Frame5.h"

using vcl::SetVisible;

namespace {

bool IsStar() { return Form1->Frame11->StarButton->Checked(); }

void SetStarFieldsVisible(TFrame9* f, int outlet, bool visible) {
    SetVisible(f->StarTextA[outlet - 1], visible);
    SetVisible(f->StarEdit[outlet - 1], visible);
    SetVisible(f->StarTextB[outlet - 1], visible);
}

void ClearOutletCountLists(TFrame8* f) {
    for (vcl::TComboBox* list : f->PocetZasuvekCB)
        list->SetItemIndex(-1);
}

}  // namespace

TFrame2::TFrame2(QWidget* parent) : vcl::TFrame(parent) {
    CreateComponents();
    BindHandlers();
}

// The bindings of the page as the main window has them: each choice in an
// outlet-count list runs exactly one handler.
void TFrame2::BindHandlers() {
    PocetVetviCB->OnChange = [this] { PocetVetviCBChange(); };
    RadioButton4->OnClick = [this] { RadioButton4Click(); };
    RadioButton5->OnClick = [this] { RadioButton5Click(); };
    RadioButton2->OnClick = [this] { RadioButton2Click(); };
    RadioButton6->OnClick = [this] { RadioButton6Click(); };
    RadioButton1->OnClick = [this] { RadioButton1Click(); };
    Frame81->PocetZasuvekCB[0]->OnChange = [this] { Frame81PocetZasuvekCB1Click(); };
    Frame81->PocetZasuvekCB[1]->OnChange = [this] { Frame81PocetZasuvekCB2Change(); };
    // k is captured by value because the handler runs long after the loop variable is gone.
    for (int k = 3; k <= 10; ++k)
        Frame81->PocetZasuvekCB[k - 1]->OnChange = [this, k] { Frame81->PocetZasuvekCBClick(k); };
}

void TFrame2::Frame81PocetZasuvekCB1Click() { Frame81->PocetZasuvekCB1Click(); }

void TFrame2::Frame81PocetZasuvekCB2Change() { Frame81->PocetZasuvekCB2Click(); }

void ShowBranchDistanceTabs() {
    TFrame7* f = Form1->Frame21->Frame71;
    // The page control is hidden while every tab is switched off, and shown again before the first
    // BranchCount tabs return: 3 gives tabs 0 to 2, 0 gives none, and more than 10 gives all ten.
    f->PageControl1->hide();
    for (vcl::TTabSheet* sheet : f->TabSheet)
        f->PageControl1->SetTabVisible(sheet, false);
    f->PageControl1->show();
    for (int n = 1; n <= 10; ++n)
        if (BranchCount >= n)
            f->PageControl1->SetTabVisible(f->TabSheet[n - 1], true);
}

void ShowOutletCountCombos() {
    TFrame2* page = Form1->Frame21;
    TFrame8* f = page->Frame81;
    // Read again from the list, because RadioButton4Click gets here without setting BranchCount
    // itself; no choice gives -1 + 1 = 0.
    BranchCount = page->PocetVetviCB->ItemIndex() + 1;
    f->Label1->SetCaption("Větev 1");
    f->PocetZasuvekCB[0]->show();
    f->Label1->show();
    // A count outside 1 to 10 hides lists 2 to 10 altogether instead of being capped; a count of 4
    // shows lists 2, 3 and 4.
    const bool inRange = BranchCount >= 1 && BranchCount <= 10;
    for (int k = 2; k <= 10; ++k) {
        const bool shown = inRange && k <= BranchCount;
        SetVisible(f->PocetZasuvekCB[k - 1], shown);
        SetVisible(f->Label[k - 1], shown);
    }
}

void ShowStarDistanceFields() {
    TFrame2* page = Form1->Frame21;
    TFrame9* f = page->Frame91;
    if (page->RadioButton1->Checked()) {
        f->StarTextA[0]->SetCaption("Vzdálenost k zásuvce č.1:");
        const bool inRange = BranchCount >= 1 && BranchCount <= 25;
        for (int i = 1; i <= 25; ++i)
            SetStarFieldsVisible(f, i, inRange && i <= BranchCount);
    }
    // One common distance needs a single field, so field 1 is reused under a plural caption; the
    // block above puts the singular caption back when RadioButton1 is chosen.
    if (page->RadioButton2->Checked()) {
        for (int i = 25; i >= 2; --i)
            SetStarFieldsVisible(f, i, false);
        SetStarFieldsVisible(f, 1, true);
        f->StarTextA[0]->SetCaption("Vzdálenost k zásuvkám:");
    }
}

void TFrame2::PocetVetviCBChange() {
    // The cable runs on the overlays belong to the previous count, so all four pages lose them
    // before anything else changes.
    Form1->Frame21->Image2->Clear();
    Form1->Frame31->Image2->Clear();
    Form1->Frame41->Image2->Clear();
    Form1->Frame51->Image2->Clear();
    ClearOutletCountLists(Frame81);
    BranchCount = PocetVetviCB->ItemIndex() + 1;
    const bool star = IsStar();
    if (!star)
        ShowFirstOutletCountList();
    if (PocetVetviCB->ItemIndex() >= 0) {
        if (star) {
            RadioButton4->setEnabled(false);
            RadioButton5->setEnabled(false);
            Frame71->hide();
            Frame171->hide();
            Frame91->show();
            GroupBox6->setEnabled(true);
            RadioButton1->setEnabled(true);
            RadioButton2->setEnabled(true);
            ShowStarDistanceFields();
        } else {
            Frame81->PocetZasuvekCB[0]->setEnabled(true);
            RadioButton4->setEnabled(true);
            RadioButton5->setEnabled(true);
            if (RadioButton1->Checked()) {
                Frame71->show();
                Frame171->hide();
            }
            if (RadioButton2->Checked() || RadioButton6->Checked()) {
                Frame171->show();
                Frame71->hide();
            }
            Frame81->Label1->SetCaption("Počet zásuvek:");
            Frame91->hide();
        }
    }
    // Must follow the block above: for separate counts it replaces the caption "Počet zásuvek:"
    // set there with "Větev 1".
    if (RadioButton4->Checked() && !star)
        ShowOutletCountCombos();
    if (RadioButton1->Checked())
        ShowBranchDistanceTabs();
    // Comes after the update of BranchCount, since the picture depends on it.
    LoadTopologyPicture();
}

void TFrame2::ShowFirstOutletCountList() {
    const bool chosen = PocetVetviCB->ItemIndex() >= 0;
    SetVisible(Frame81->PocetZasuvekCB[0], chosen);
    SetVisible(Frame81->Label1, chosen);
}

void TFrame2::RadioButton4Click() {
    // After a design file was opened the lists keep the counts it put there.
    if (OpenedFromFile != 1)
        ClearOutletCountLists(Frame81);
    ShowOutletCountCombos();
}

// One count serves all branches, so only list 1 stays in use; the others are hidden but keep their
// selection until ClearOutletCountLists runs.
void TFrame2::RadioButton5Click() {
    Frame81->PocetZasuvekCB[0]->SetItemIndex(-1);
    for (int k = 2; k <= 10; ++k)
        Frame81->PocetZasuvekCB[k - 1]->hide();
    for (int k = 2; k <= 10; ++k)
        Frame81->Label[k - 1]->hide();
    Frame81->Label1->SetCaption("Počet zásuvek:");
}

void TFrame2::RadioButton2Click() {
    Frame71->hide();
    if (IsStar()) {
        Frame171->hide();
        ShowStarDistanceFields();
        Frame91->show();
        return;
    }
    Frame171->show();
    // Frame171 also serves RadioButton6, so the per-branch fields are hidden before the common one
    // is shown.
    for (int i = 1; i <= 10; ++i)
        Frame171->SetBranchDistanceVisible(i, false);
    Frame171->SetCommonDistanceVisible(true);
}

void TFrame2::RadioButton6Click() {
    Frame71->hide();
    Frame91->hide();
    Frame171->show();
    Frame171->SetCommonDistanceVisible(false);
    // With BranchCount 0 or above 10 no branch field is shown; with 3, fields 1 to 3 are.
    const bool inRange = BranchCount >= 1 && BranchCount <= 10;
    for (int i = 1; i <= 10; ++i)
        Frame171->SetBranchDistanceVisible(i, inRange && i <= BranchCount);
    CheckOutletCountsComplete();
}

void TFrame2::RadioButton1Click() {
    Frame171->hide();
    if (IsStar()) {
        ShowStarDistanceFields();
        Frame91->show();
    } else {
        ShowBranchDistanceTabs();
        Frame71->show();
    }
}

// Clears the fields of all the distance frames, including the hidden ones, so no old value
// reappears when the mode changes.
void TFrame2::ResetControls() {
    PocetVetviCB->SetItemIndex(-1);
    ClearOutletCountLists(Frame81);
    RadioButton5->SetChecked(true);
    RadioButton2->SetChecked(true);
    for (vcl::TEdit* edit : Frame91->StarEdit)
        edit->SetText(QString());
    for (auto& branch : Frame71->VetevText)
        for (vcl::TEdit* edit : branch)
            edit->SetText(QString());
    for (vcl::TEdit* edit : Frame171->VzdalenostText)
        edit->SetText(QString());
    Frame171->VzdalenostSpolecnaText->SetText(QString());
}
