/*
 * Builds the star table's frame and, as WriteResultRow fills its cells, fits the window to them.
 */
#include "results/Frame29.h"

#include "app/Main.h"
#include "results/Form15.h"

TFrame29::TFrame29(QWidget* parent) : vcl::TFrame(parent) { CreateComponents(); }

namespace {

// The window's outer size as the star table's rows and columns reach.
constexpr int kStarWindowWidth[6] = {205, 339, 475, 611, 747, 884};

// Row 1 alone sets the width and column 1 alone the height: cell (1, 3) makes the window 475 wide,
// cell (4, 1) makes it 130 + 16 * 4 = 194 high.
void SizeStarWindow(int row, int column) {
    TForm15* window = Form15;
    if (row == 1 && column == 1) {
        window->SetOuterSize(window->OuterWidth(), 146);
        window->SetOuterSize(kStarWindowWidth[0], window->OuterHeight());
    } else if (row == 1) {
        window->SetOuterSize(kStarWindowWidth[column - 1], window->OuterHeight());
    } else if (column == 1) {
        window->SetOuterSize(window->OuterWidth(), 130 + 16 * row);
    }
}

}  // namespace

void FillBranchResultRow() { results::WriteResultRow(*Form15->Frame291, SizeStarWindow); }
