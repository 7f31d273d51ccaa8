/*
 * Builds the page for the distances between neighbouring numbered points of a branch: ten tabs,
 * one per branch, with nine fields each in three columns. Every tab and every field starts hidden.
 */
#include "pages/Frame7.h"
#include "resources/LayoutHelpers.h"

using namespace vcl;
using namespace layout;

namespace {
constexpr int kColumnLeft[3] = {0, 188, 381};
constexpr int kUnitLeft[3] = {124, 312, 504};
}  // namespace

void TFrame7::CreateComponents() {
    setObjectName("Frame71");
    resize(544, 219);
    PageControl1 = Make<TPageControl>(Client(), "PageControl1", 6, 8, 529, 209);
    PageControl1->SetButtonStyle();
    for (int b = 0; b < 10; ++b) {
        const QString branch = QString::number(b + 1);
        TabSheet[b] = PageControl1->AddSheet("TabSheet" + branch, "Větev " + branch);
        for (int m = 0; m < 9; ++m) {
            // Fields fill the rows from the left. For m = 4 the column is 1 and top is 64, so the
            // caption for points 5 and 6 stands at (188, 72), the edit at (188, 88) and the unit
            // at (312, 91).
            const int column = m % 3;
            const int top = 64 * (m / 3);
            const QString gap = QString::number(m + 1);
            const QString stem = "Vetev" + branch;
            VetevPopisA[b][m] =
                MakeLabel(TabSheet[b], stem + "Popis" + gap + "a", kColumnLeft[column], 8 + top,
                          QString("Vzdálenost mezi %1. a %2.:").arg(m + 1).arg(m + 2));
            VetevPopisA[b][m]->hide();
            VetevText[b][m] =
                MakeEdit(TabSheet[b], stem + "Text" + gap, kColumnLeft[column], 24 + top);
            VetevText[b][m]->hide();
            VetevPopisB[b][m] = MakeLabel(TabSheet[b], stem + "Popis" + gap + "b",
                                          kUnitLeft[column], 27 + top, "[m]");
            VetevPopisB[b][m]->hide();
        }
    }
    for (TTabSheet* sheet : TabSheet)
        PageControl1->SetTabVisible(sheet, false);
}
