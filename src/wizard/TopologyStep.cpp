// Step 1: leaving the topology page. Nothing is read; page 1 is arranged for the
// star or for the branched topologies, keeping the chosen branch count.
#include "app/DesignState.h"
#include "app/Main.h"
#include "pages/CableDrawing.h"
#include "pages/Frame1.h"
#include "pages/Frame2.h"
#include "pages/Frame3.h"
#include "pages/Frame4.h"
#include "pages/Frame5.h"
#include "platform/SysUtils.h"
#include "wizard/PageHelpers.h"
#include "wizard/StepFields.h"
#include "wizard/WizardSteps.h"

#include <array>

using namespace wizard;

namespace {

void FillBranchCountList(int first, int last) {
    for (int n = first; n <= last; ++n)
        Form1->Frame21->PocetVetviCB->AddItem(vcl::IntToStr(n));
}

void PrepareCommonParts() {
    TFrame2* page = Form1->Frame21;
    page->RadioButton5->SetChecked(true);
    page->PocetVetviCB->ClearItems();
    FillBranchCountList(1, 10);
    page->GroupBox5->setEnabled(true);
    page->Frame81->Label1->SetCaption("Počet zásuvek:");
    page->Frame91->hide();
    page->Frame81->show();
    page->Frame71->hide();
    Form1->Button1->setEnabled(true);
    Form1->Button3->setEnabled(true);
}

void ArrangeStarBranchesPage() {
    TFrame2* page = Form1->Frame21;
    // The star has no cable drawing.
    for (vcl::TImage* overlay :
         {page->Image2, Form1->Frame31->Image2, Form1->Frame41->Image2, Form1->Frame51->Image2})
        overlay->Clear();
    LoadPicture(page->Image1, "Dat/S_F.bmp");
    page->Ramec2->hide();
    FillBranchCountList(11, 25);
    page->RadioButton6->setEnabled(false);
    page->GroupBox5->setEnabled(false);
    page->Frame81->PocetZasuvekCB[0]->hide();
    page->Frame81->Label1->SetCaption("Počet zásuvek odpovídá počtu větví.");
    page->Frame91->show();
    page->Frame71->hide();
    // The per-branch distances would otherwise cover the star fields.
    page->Frame171->hide();
    vcl::SetTop(page->Ramec3, 80);
    vcl::SetTop(page->Ramec2, 335);
    page->Ramec3->setTitle("Vzdálenost od hlavní stanice k zásuvkám");
    // "V jedné větvi" is no star mode: left checked, no star distance would be read.
    if (page->RadioButton6->Checked())
        page->RadioButton2->SetChecked(true);
}

void ArrangeBranchedBranchesPage() {
    TFrame2* page = Form1->Frame21;
    page->Ramec2->show();
    vcl::SetTop(page->Ramec2, 80);
    vcl::SetTop(page->Ramec3, 272);
    page->Ramec3->setTitle("Vzdálenosti mezi zásuvkami");
    // Undo what a star pass took away; "V jedné větvi" follows its siblings. The
    // first outlet-count list comes back once the branch count is restored.
    page->RadioButton6->setEnabled(vcl::IsEnabledOwn(page->RadioButton2));
}

void LoadBranchedOverviewPicture() {
    const TFrame1* topology = Form1->Frame11;
    vcl::TImage* picture = Form1->Frame21->Image1;
    if (topology->VerticalButton->Checked())
        LoadPicture(picture, "Dat/V1_F.bmp");
    if (topology->HorizontalButton->Checked())
        LoadPicture(picture, "Dat/H_F.bmp");
    if (topology->Vertical2Button->Checked())
        LoadPicture(picture, "Dat/V2_F.bmp");
}

// After a design file was opened, the per-branch lists and tabs show its values.
void ShowOpenedDesign() {
    ShowBranchDistanceTabs();
    ShowOutletCountCombos();
    const BranchesPageModes modes = OpenedDesignModes();
    modes.distances->SetChecked(true);
    modes.counts->SetChecked(true);
}

// "Ve všech větvích", checked again on every departure, clears the first list; after
// an opening the lists hold the file's counts, which must survive that.
std::array<int, 10> OutletCountSelections() {
    std::array<int, 10> indexes{};
    for (int b = 0; b < 10; ++b)
        indexes[b] = Form1->Frame21->Frame81->PocetZasuvekCB[b]->ItemIndex();
    return indexes;
}

void RestoreOutletCountSelections(const std::array<int, 10>& indexes) {
    for (int b = 0; b < 10; ++b)
        Form1->Frame21->Frame81->PocetZasuvekCB[b]->SetItemIndex(indexes[b]);
}

}  // namespace

// The file holds every distance and every branch's count on its own.
BranchesPageModes wizard::OpenedDesignModes() {
    TFrame2* page = Form1->Frame21;
    return {page->RadioButton1, page->RadioButton4};
}

void LeaveTopologyPage() {
    TFrame2* page = Form1->Frame21;
    SavedBranchIndex = page->PocetVetviCB->ItemIndex();
    const std::array<int, 10> outletCounts = OutletCountSelections();
    PrepareCommonParts();
    if (IsStarTopology())
        ArrangeStarBranchesPage();
    else
        ArrangeBranchedBranchesPage();
    LoadBranchedOverviewPicture();
    page->PocetVetviCB->SetItemIndex(SavedBranchIndex);
    if (!IsStarTopology())
        page->ShowFirstOutletCountList();
    LoadTopologyPicture();
    if (OpenedFromFile == 1) {
        RestoreOutletCountSelections(outletCounts);
        ShowOpenedDesign();
    }
}
