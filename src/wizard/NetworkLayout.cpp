// The layout of page 2 (cables, outlets, splitters, distances) for the topology of
// page 0 and the branch count N that step 2 has just stored.
#include "app/DesignState.h"
#include "app/Main.h"
#include "pages/Frame1.h"
#include "pages/Frame2.h"
#include "pages/Frame3.h"
#include "platform/SysUtils.h"
#include "wizard/PageHelpers.h"
#include "wizard/WizardSteps.h"

using namespace wizard;

namespace {

TFrame3* NetworkPage() { return Form1->Frame31; }

void ShowHeadEndDistance(bool shown) {
    const TFrame3* p = NetworkPage();
    SetShown({p->Popis3a, p->VzdalenostodHSkRText, p->Popis3b}, shown);
}

void ShowSplitterSpacing(bool shown) {
    const TFrame3* p = NetworkPage();
    SetShown({p->Popis3c, p->VzdalenostodRkRText, p->Popis3d}, shown);
}

// The ten edits themselves follow the chosen branch (closing layout).
void ShowBranchDistanceLabels(bool shown) {
    const TFrame3* p = NetworkPage();
    SetShown({p->Popis3e, p->Popis3f, p->VyberVetveCB, p->Popis3g, p->Popis3h}, shown);
}

void ShowPassThroughOutlet(bool shown) {
    const TFrame3* p = NetworkPage();
    SetShown({p->PruchoziPopis1, p->PruchoziPopis2, p->PruchoziPopis3, p->PruchoziPopis4,
              p->PruchoziPopis5, p->PrubeznaPruchoziText, p->PrubeznaVazebniText,
              p->TlacitkoVlozPruchozi, p->TlacitkoUlozPruchozi, p->TlacitkoOdstranPruchozi},
             shown);
}

void ShowFirstSplitter(bool shown) {
    const TFrame3* p = NetworkPage();
    SetShown({p->Popis1, p->Popis1a, p->Param1Text, p->Popis1b, p->TlacitkoVlozParam1,
              p->TlacitkoUlozParam1, p->TlacitkoOdstranParam1},
             shown);
}

void ShowSecondSplitterButtons(bool shown) {
    const TFrame3* p = NetworkPage();
    SetShown({p->TlacitkoVlozParam2, p->TlacitkoUlozParam2, p->TlacitkoOdstranParam2}, shown);
}

// Takes top before left, while move takes left first. The three buttons stand in a row 24 pixels
// apart, so a left of 440 puts them at 440, 464 and 488.
void PlaceSecondSplitterButtons(int top, int left) {
    const TFrame3* p = NetworkPage();
    p->TlacitkoVlozParam2->move(left, top);
    p->TlacitkoUlozParam2->move(left + 24, top);
    p->TlacitkoOdstranParam2->move(left + 48, top);
}

// These controls serve both kinds of second splitter: they hold the tap's through loss or the
// three-way splitter's only loss, and step 3 reads either one into SplitterLoss2a.
void ShowSecondSplitterLoss(bool shown) {
    const TFrame3* p = NetworkPage();
    SetShown({p->Popis2, p->Popis2aa, p->Param2aText, p->Popis2ab}, shown);
}

void ShowTapOffLoss(bool shown) {
    const TFrame3* p = NetworkPage();
    SetShown({p->Popis2ba, p->Param2bText, p->Popis2bb}, shown);
}

void HideSecondSplitter() {
    ShowSecondSplitterLoss(false);
    ShowTapOffLoss(false);
    ShowSecondSplitterButtons(false);
}

// The tap of the riser: through loss and tap-off loss side by side, so its buttons
// move up beside the caption.
void ShowTap() {
    // The caption label is shared with the three-way splitter, so each layout writes its own text;
    // otherwise the one from an earlier pass would remain.
    NetworkPage()->Popis2aa->SetCaption("Průchozí útlum:");
    ShowSecondSplitterLoss(true);
    ShowTapOffLoss(true);
    ShowSecondSplitterButtons(true);
    PlaceSecondSplitterButtons(24, 440);
}

// This splitter has a single loss, so the tap-off fields are hidden. The buttons are placed anew
// because ShowTap may have moved them on an earlier pass.
void ShowThreeWaySplitter() {
    NetworkPage()->Popis2aa->SetCaption("Útlum:");
    ShowSecondSplitterLoss(true);
    ShowTapOffLoss(false);
    ShowSecondSplitterButtons(true);
    PlaceSecondSplitterButtons(64, 408);
}

// AddRiserWithSplitters requires Param2aText for the same counts. The two lists must stay alike,
// or step 3 would demand a loss that the page hides. Counts 2, 3, 4 and 8 get no second splitter.
bool ThreeWaySplitterOnRiser(int n) { return n == 5 || n == 6 || n == 7 || n == 9 || n == 10; }

// The thresholds match those by which step 3 requires SplitterLoss2a. With three branches, for
// example, VerticalButton brings up the tap, while HorizontalButton hides the second splitter and
// relies on the first one alone.
void LayOutSecondSplitter(int n) {
    const TFrame1* topology = Form1->Frame11;
    if (topology->VerticalButton->Checked() && n >= 3)
        ShowTap();
    else if (topology->HorizontalButton->Checked() && n >= 4)
        ShowThreeWaySplitter();
    else if (topology->Vertical2Button->Checked() && ThreeWaySplitterOnRiser(n))
        ShowThreeWaySplitter();
    else
        HideSecondSplitter();
}

// Entry b stands at index b - 1. The list is cleared first because the page can be laid out again
// for another count, and old entries would otherwise pile up.
void FillBranchList(int n) {
    vcl::TComboBox* list = NetworkPage()->VyberVetveCB;
    list->ClearItems();
    for (int b = 1; b <= n; ++b)
        list->AddItem(vcl::IntToStr(b));
}

void SetSplitterCaptions(const QString& group, const QString& first, const QString& second) {
    TFrame3* p = NetworkPage();
    p->Ramec4->setTitle(group);
    p->Popis1->SetCaption(first);
    p->Popis2->SetCaption(second);
}

}  // namespace

void SetSplitterCaptionsAndOverview() {
    const TFrame1* topology = Form1->Frame11;
    vcl::TImage* overview = Form1->Frame21->Image1;
    if (topology->VerticalButton->Checked()) {
        SetSplitterCaptions("Rozbočovač, odbočovač", "Dvojnásobný rozbočovač", "Odbočovač");
        LoadPicture(overview, "Dat/V1_F.bmp");
    }
    if (topology->HorizontalButton->Checked()) {
        // The general captions come first, since the case of three branches below overwrites the
        // first of them.
        SetSplitterCaptions("Rozbočovače", "Dvojnásobný rozbočovač", "Trojnásobný rozbočovač");
        LoadPicture(overview, "Dat/H_F.bmp");
        // Three branches hang on one three-way splitter.
        if (BranchCount == 3)
            NetworkPage()->Popis1->SetCaption("Trojnásobný rozbočovač");
    }
    if (topology->Vertical2Button->Checked()) {
        LoadPicture(overview, "Dat/V2_F.bmp");
        SetSplitterCaptions("Rozbočovače", "Dvojnásobný rozbočovač", "Trojnásobný rozbočovač");
    }
}

// The star asks for no distances on this page, so Ramec1 is hidden and Ramec4 takes its place at
// 240, below the cables and outlets. Controls keep their state between passes, so whatever a
// branched layout may have shown is hidden explicitly.
void ArrangeStarNetworkPage() {
    TFrame3* p = NetworkPage();
    p->Ramec1->hide();
    vcl::SetTop(p->Ramec1, 240);
    p->Ramec4->show();
    p->Ramec4->setTitle("Rozbočovač");
    vcl::SetTop(p->Ramec4, 240);
    // One outlet needs no splitter.
    if (BranchCount == 1)
        p->Ramec4->hide();
    vcl::SetTop(p->Ramec2, 16);
    vcl::SetTop(p->Ramec3, 120);
    p->Popis1->SetCaption("Rozbočovač");
    ShowFirstSplitter(true);
    HideSecondSplitter();
    ShowHeadEndDistance(false);
    ShowSplitterSpacing(false);
    ShowBranchDistanceLabels(false);
    ShowPassThroughOutlet(false);
}

// Must run before LayOutNetworkPageRest: the tops set here suit two or more branches, and for a
// single branch the second passage moves three of the groups again.
void LayOutNetworkPageHead() {
    TFrame3* p = NetworkPage();
    const bool oneBranch = BranchCount == 1;
    p->Ramec1->show();
    vcl::SetVisible(p->Ramec4, !oneBranch);
    if (oneBranch) {
        ShowHeadEndDistance(true);
        // Without a splitter the same edit takes the distance to the nearest outlet, so its
        // caption has to be written in both cases.
        p->Popis3a->SetCaption("Zadejte vzdálenost od HS k nejbližší zásuvce:");
    } else {
        p->Popis3a->SetCaption("Vzdálenost od hlavní stanice k rozbočovači:");
    }
    vcl::SetTop(p->Ramec1, 16);
    vcl::SetTop(p->Ramec2, 200);
    vcl::SetTop(p->Ramec3, 304);
    vcl::SetTop(p->Ramec4, 424);
}

void LayOutNetworkPageRest() {
    TFrame3* p = NetworkPage();
    const int n = BranchCount;
    // AddPassThroughOutlet uses the same test, so the two outlet losses are required exactly when
    // they are shown here.
    ShowPassThroughOutlet(SomeBranchHasSeveralOutlets());
    if (n >= 2) {
        ShowHeadEndDistance(true);
        ShowSplitterSpacing(true);
        ShowBranchDistanceLabels(true);
        ShowFirstSplitter(true);
        LayOutSecondSplitter(n);
        FillBranchList(n);
        return;
    }
    // One branch: the cables and outlets first, the one distance below them.
    ShowSplitterSpacing(false);
    ShowBranchDistanceLabels(false);
    ShowFirstSplitter(false);
    HideSecondSplitter();
    // These tops replace the ones from LayOutNetworkPageHead: Ramec2 goes from 200 to 16, Ramec3
    // from 304 to 120 and Ramec1 from 16 to 240.
    vcl::SetTop(p->Ramec2, 16);
    vcl::SetTop(p->Ramec3, 120);
    vcl::SetTop(p->Ramec1, 240);
}

// Has to follow LayOutNetworkPageRest, which clears and refills the list; index 0 then selects
// branch 1.
void CloseNetworkPageLayout() {
    NetworkPage()->VyberVetveCB->SetItemIndex(0);
    ShowFirstOutletDistanceField();
}
