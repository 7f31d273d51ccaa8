/*
 * Shows the chosen network's picture on four wizard pages and draws the branch cables over it from
 * small tiles. DrawBranchCables first stores the outlet counts from the page, then blanks the
 * overlays, asks BranchCableRun where each branch starts and which way it runs, and hands the run
 * to one of three drawing loops. Those loops take no arguments: they read the axis, start and end
 * from shared globals, which must be set before each call. A branch with c outlets gets c - 1
 * tiles, up to nine.
 */
#include "pages/CableDrawing.h"
#include "pages/CableRuns.h"

#include "app/DesignState.h"
#include "app/Main.h"
#include "pages/Frame1.h"
#include "pages/Frame2.h"
#include "pages/Frame3.h"
#include "pages/Frame4.h"
#include "pages/Frame5.h"
#include "platform/Files.h"

#include <QImage>
#include <algorithm>
#include <array>

using namespace vcl;

namespace {

// The image pointers are fetched from Form1 on each call, so the form and its frames must exist by
// then.
std::array<TImage*, 4> TopologyImages() {
    return {Form1->Frame21->Image1, Form1->Frame31->Image1, Form1->Frame41->Image1,
            Form1->Frame51->Image1};
}

std::array<TImage*, 4> CableOverlays() {
    return {Form1->Frame21->Image2, Form1->Frame31->Image2, Form1->Frame41->Image2,
            Form1->Frame51->Image2};
}

// The index is zero-based and the file names count from one: index 3 with VerticalButton checked
// gives "Dat/V1_4.bmp". An index beyond the topology's pictures gives an empty name, which the
// caller takes as "keep the present picture". The caller has already ruled out negative indexes.
QString TopologyPictureName(int index) {
    const TFrame1* f = Form1->Frame11;
    const QString count = QString::number(index + 1);
    if (f->VerticalButton->Checked())
        return index <= 9 ? "Dat/V1_" + count + ".bmp" : QString();
    if (f->Vertical2Button->Checked())
        return index <= 9 ? "Dat/V2_" + count + ".bmp" : QString();
    if (f->HorizontalButton->Checked())
        return index <= 9 ? "Dat/H_" + count + ".bmp" : QString();
    if (f->StarButton->Checked()) {
        if (index == 24)
            return "Dat/S_F.bmp";
        return index <= 23 ? "Dat/S_" + count + ".bmp" : QString();
    }
    return QString();
}

// A list without a selection has index -1 and so stores 0 outlets, which later means no cable for
// that branch.
void StoreOutletCounts() {
    const TFrame2* page = Form1->Frame21;
    const auto& lists = page->Frame81->PocetZasuvekCB;
    if (page->RadioButton4->Checked())
        for (int b = 0; b < 10; ++b)
            OutletsPerBranch[b] = lists[b]->ItemIndex() + 1;
    if (page->RadioButton5->Checked()) {
        const int i = page->PocetVetviCB->ItemIndex();
        // In this mode the first list serves every branch in use, and branches past the chosen
        // count are zeroed so that old counts don't linger.
        for (int b = 0; b < 10; ++b)
            OutletsPerBranch[b] = b <= i ? lists[0]->ItemIndex() + 1 : 0;
    }
}

void DrawTile(int x, int y) {
    for (TImage* overlay : CableOverlays())
        overlay->Draw(x, y, CableTile);
}

void LoadCableTile() { CableTile = LoadBitmap(ProgramDir() + "DAT/Z.bmp"); }

// The step is the tile pitch, signed by direction because y falls going up and x falls going left.
// It has to match the stride of the drawing loop for that direction.
int EndStep(CableDirection d) {
    switch (d) {
    case CableDirection::Up: return -16;
    case CableDirection::Left: return -14;
    case CableDirection::Right: return 14;
    case CableDirection::None: break;
    }
    return 0;
}

}  // namespace

// The returned end lies one pixel past the start and stands for a single outlet; DrawBranchCables
// moves it by one step per further outlet. A direction of None means there is nothing to draw.
CableRun BranchCableRun(int branchCount, int branch) {
    const TFrame1* f = Form1->Frame11;
    if (branch < 1 || branch > 10)
        return {};
    if (f->VerticalButton->Checked() || f->Vertical2Button->Checked()) {
        if (branchCount < 1 || branchCount > 10 || branch > branchCount)
            return {};
        const bool taps = f->VerticalButton->Checked();
        const int axis = taps ? kVerticalTapAxes[branchCount - 1][branch - 1]
                              : kVerticalSplitterAxes[branchCount - 1][branch - 1];
        const int start = taps ? kTapRiserStart : kSplitterRiserStart;
        return {CableDirection::Up, axis, start, start + 1};
    }
    if (f->HorizontalButton->Checked()) {
        // A single horizontal branch is drawn as a riser, not as a sideways run.
        if (branch == 1) {
            if (branchCount == 1)
                return {CableDirection::Up, kSingleRiserAxis, kTapRiserStart, kTapRiserStart + 1};
            if (branchCount < 2)
                return {};
        }
        // Branches share rows in pairs, odd ones to the right and even ones to the left: branches
        // 3 and 4 both get (b - 1) / 2 = 1, the second row.
        const int row = kHorizontalFirstRow + kHorizontalRowStep * ((branch - 1) / 2);
        if (branch % 2 == 1)
            return {CableDirection::Right, row, kRightRunStart, kRightRunStart + 1};
        return {CableDirection::Left, row, kLeftRunStart, kLeftRunStart + 1};
    }
    return {};
}

void LoadTopologyPicture() {
    const int index = Form1->Frame21->PocetVetviCB->ItemIndex();
    if (index < 0)
        return;
    const QString name = TopologyPictureName(index);
    if (name.isEmpty())
        return;
    for (TImage* image : TopologyImages())
        image->LoadFromFile(ProgramDir() + name);
}

void DrawBranchCables() {
    // The counts must be stored first, since the loop below reads OutletsPerBranch. This happens
    // for a star too, although it gets no cables.
    StoreOutletCounts();
    for (TImage* overlay : CableOverlays())
        overlay->Clear();
    for (TImage* overlay : CableOverlays())
        overlay->LoadFromFile(ProgramDir() + "Dat/EMPTY.bmp");
    if (Form1->Frame11->StarButton->Checked())
        return;
    const int n = Form1->Frame21->PocetVetviCB->ItemIndex() + 1;
    for (int b = 1; b <= 10; ++b) {
        const int c = OutletsPerBranch[b - 1];
        const CableRun run = BranchCableRun(n, b);
        if (c < 1 || run.direction == CableDirection::None)
            continue;
        CableLineAxis = run.axis;
        CableLineEnd = run.endBase;
        CableLineStart = run.start;
        // Adds c - 1 steps, at most nine. Going up with c = 3, the end becomes start + 1 - 32 =
        // start - 31.
        for (CableSegmentIndex = 1; CableSegmentIndex <= 9; ++CableSegmentIndex)
            if (c - 1 >= CableSegmentIndex)
                CableLineEnd += EndStep(run.direction);
        switch (run.direction) {
        case CableDirection::Up: DrawCableUp(); break;
        case CableDirection::Left: DrawCableLeft(); break;
        case CableDirection::Right: DrawCableRight(); break;
        case CableDirection::None: break;
        }
    }
}

void DrawCableUp() {
    LoadCableTile();
    // With the end at start - 31, tiles land at start and start - 16, two for three outlets. For
    // one outlet the end is start + 1 and the loop doesn't run.
    for (CableLineCursor = CableLineStart; CableLineCursor >= CableLineEnd; CableLineCursor -= 16)
        DrawTile(CableLineAxis, CableLineCursor);
}

void DrawCableLeft() {
    LoadCableTile();
    // For sideways runs the cursor is x and the axis is y, the reverse of DrawCableUp.
    for (CableLineCursor = CableLineStart; CableLineCursor >= CableLineEnd; CableLineCursor -= 14)
        DrawTile(CableLineCursor, CableLineAxis);
}

void DrawCableRight() {
    LoadCableTile();
    // The 5 makes up for the end base lying past the start in the running direction. One outlet
    // gives a limit of start - 4 and no tile, two give start + 10 and one tile; without it each
    // run would be one tile too long.
    for (CableLineCursor = CableLineStart; CableLineCursor <= CableLineEnd - 5;
         CableLineCursor += 14)
        DrawTile(CableLineCursor, CableLineAxis);
}
