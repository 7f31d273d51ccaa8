/*
 * Builds 25 distance fields, one per socket, three to a row, all hidden at first.
 */
#include "pages/Frame9.h"
#include "resources/LayoutHelpers.h"

using namespace vcl;
using namespace layout;

namespace {
constexpr int kCaptionLeft[3] = {11, 199, 392};
constexpr int kEditLeft[3] = {10, 198, 391};
constexpr int kUnitLeft[3] = {134, 322, 514};
}  // namespace

void TFrame9::CreateComponents() {
    setObjectName("Frame91");
    resize(544, 564);
    QWidget* client = Client();
    for (int i = 0; i < 25; ++i) {
        const int column = i % 3;
        // The last field, i = 24, falls in column 0 with top 512. Its edit ends at 24 + 512 + 21 =
        // 557, just inside the frame's height of 564, so another row would need a taller frame.
        const int top = 64 * (i / 3);
        const QString n = QString::number(i + 1);
        StarTextA[i] = MakeLabel(client, "StarText" + n + "a", kCaptionLeft[column], 8 + top,
                                 "Vzdálenost k zásuvce č." + n + ":");
        StarTextA[i]->hide();
        StarEdit[i] = MakeEdit(client, "StarEdit" + n, kEditLeft[column], 24 + top);
        StarEdit[i]->hide();
        StarTextB[i] = MakeLabel(client, "StarText" + n + "b", kUnitLeft[column], 30 + top, "[m]");
        StarTextB[i]->hide();
    }
}
