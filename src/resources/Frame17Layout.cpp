/*
 * Builds the distance fields for ten branches in two columns of five, plus one shared distance
 * field. Both sets use the same area and start hidden.
 */
#include "pages/Frame17.h"
#include "resources/LayoutHelpers.h"

using namespace vcl;
using namespace layout;

void TFrame17::CreateComponents() {
    setObjectName("Frame171");
    resize(544, 187);
    for (int b = 0; b < 10; ++b) {
        // Even b goes left and odd b right, two to a row: b = 3 is branch 4, in the right column
        // with top 32.
        const bool right = b % 2 == 1;
        const int top = 32 * (b / 2);
        const QString n = QString::number(b + 1);
        VzdalenostPopisA[b] = MakeBoldLabel(this, "VzdalenostPopis" + n + "a", right ? 272 : 48,
                                            20 + top, "Větev " + n + ":");
        VzdalenostText[b] = MakeEdit(this, "VzdalenostText" + n, right ? 328 : 104, 16 + top);
        VzdalenostPopisB[b] =
            MakeLabel(this, "VzdalenostPopis" + n + "b", right ? 456 : 232, 20 + top, "[m]");
    }
    // Stands on the first branch row, so showing it together with the fields of branches 1 and 2
    // would overlap them.
    VzdalenostSpolecnaPopisa =
        MakeBoldLabel(this, "VzdalenostSpolecnaPopisa", 8, 20, "Vzdálenost mezi zásuvkami:");
    VzdalenostSpolecnaText = MakeEdit(this, "VzdalenostSpolecnaText", 200, 16);
    VzdalenostSpolecnaPopisb = MakeLabel(this, "VzdalenostSpolecnaPopisb", 328, 20, "[m]");
    // Every control starts hidden: the distance mode shows its own.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->hide();
}
