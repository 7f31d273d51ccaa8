#include "results/Frame30.h"

#include "app/Main.h"
#include "results/Form15.h"

TFrame30::TFrame30(QWidget* parent) : vcl::TFrame(parent) { CreateComponents(); }

namespace {

// The window's outer width as row 1's columns reach; the group box ends between the
// last column written and the next.
constexpr int kBranchWindowWidth[6] = {400, 400, 492, 628, 764, 902};

void SizeBranchWindow(int row, int column) {
    TForm15* window = Form15;
    vcl::TGroupBox* box = window->Frame301->GroupBox1;
    const int boxWidth = 201 + 136 * (column - 1);
    if (row == 1 && column == 1) {
        box->resize(box->width(), 65);
        window->SetOuterSize(window->OuterWidth(), 149);
        box->resize(boxWidth, box->height());
        window->SetOuterSize(kBranchWindowWidth[0], window->OuterHeight());
    } else if (row == 1) {
        window->SetOuterSize(kBranchWindowWidth[column - 1], window->OuterHeight());
        box->resize(boxWidth, box->height());
    } else if (column == 1) {
        window->SetOuterSize(window->OuterWidth(), row == 10 ? 295 : 133 + 16 * row);
        box->resize(box->width(), 49 + 16 * row);
    }
}

}  // namespace

void FillOutletResultRow() { results::WriteResultRow(*Form15->Frame301, SizeBranchWindow); }
